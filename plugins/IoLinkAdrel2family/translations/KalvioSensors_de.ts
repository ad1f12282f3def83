<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Process Data Sub Unit Sensors</source>
        <translation>Prozessdaten der Untereinheiten</translation>
    </message>
    <message>
        <source>Hide signal</source>
        <translation>Signal ausblenden</translation>
    </message>
    <message>
        <source>Change line color on graphic</source>
        <translation>Linienfarbe im Diagramm ändern</translation>
    </message>
    <message>
        <source>Sub Unit 1</source>
        <translation>Untereinheit 1</translation>
    </message>
    <message>
        <source>Sub Unit 2</source>
        <translation>Untereinheit 2</translation>
    </message>
    <message>
        <source>Sub Unit 3</source>
        <translation>Untereinheit 3</translation>
    </message>
    <message>
        <source>Sub Unit 4</source>
        <translation>Untereinheit 4</translation>
    </message>
    <message>
        <source>Sub Unit 5</source>
        <translation>Untereinheit 5</translation>
    </message>
    <message>
        <source>Sub Unit 6</source>
        <translation>Untereinheit 6</translation>
    </message>
    <message>
        <source>Sub Unit 7</source>
        <translation>Untereinheit 7</translation>
    </message>
    <message>
        <source>Sub Unit 8</source>
        <translation>Untereinheit 8</translation>
    </message>
    <message>
        <source>Sub Unit 9</source>
        <translation>Untereinheit 9</translation>
    </message>
    <message>
        <source>Sub Unit 10</source>
        <translation>Untereinheit 10</translation>
    </message>
    <message>
        <source>Sub Unit 11</source>
        <translation>Untereinheit 11</translation>
    </message>
    <message>
        <source>Sub Unit 12</source>
        <translation>Untereinheit 12</translation>
    </message>
    <message>
        <source>Sub Unit 13</source>
        <translation>Untereinheit 13</translation>
    </message>
</context>
</TS>
