<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>NovraProcessData</name>
    <message>
        <source>Red / Low</source>
        <translation>Rot / Niedrig</translation>
    </message>
    <message>
        <source>Red / Medium</source>
        <translation>Rot / Mittel</translation>
    </message>
    <message>
        <source>Red / High</source>
        <translation>Rot / Hoch</translation>
    </message>
    <message>
        <source>Green / Low</source>
        <translation>Grün / Niedrig</translation>
    </message>
    <message>
        <source>Green / Medium</source>
        <translation>Grün / Mittel</translation>
    </message>
    <message>
        <source>Green / High</source>
        <translation>Grün / Hoch</translation>
    </message>
    <message>
        <source>Blue / Low</source>
        <translation>Blau / Niedrig</translation>
    </message>
    <message>
        <source>Blue / Medium</source>
        <translation>Blau / Mittel</translation>
    </message>
    <message>
        <source>Blue / High</source>
        <translation>Blau / Hoch</translation>
    </message>
    <message>
        <source>Lightness / Low</source>
        <translation>Helligkeit / Niedrig</translation>
    </message>
    <message>
        <source>Lightness / Medium</source>
        <translation>Helligkeit / Mittel</translation>
    </message>
    <message>
        <source>Lightness / High</source>
        <translation>Helligkeit / Hoch</translation>
    </message>
    <message>
        <source>Color / Low</source>
        <translation>Farbe / Niedrig</translation>
    </message>
    <message>
        <source>Color / Medium</source>
        <translation>Farbe / Mittel</translation>
    </message>
    <message>
        <source>Color / High</source>
        <translation>Farbe / Hoch</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::IoLinkDockSelector</name>
    <message>
        <source>No selection</source>
        <translation>Keine Auswahl</translation>
    </message>
    <message>
        <source>Bank 0</source>
        <translation>Bank 0</translation>
    </message>
    <message>
        <source>Bank 1</source>
        <translation>Bank 1</translation>
    </message>
    <message>
        <source>Bank 2</source>
        <translation>Bank 2</translation>
    </message>
    <message>
        <source>Bank 3</source>
        <translation>Bank 3</translation>
    </message>
    <message>
        <source>Bank 4</source>
        <translation>Bank 4</translation>
    </message>
    <message>
        <source>Bank 5</source>
        <translation>Bank 5</translation>
    </message>
    <message>
        <source>Bank 6</source>
        <translation>Bank 6</translation>
    </message>
    <message>
        <source>Bank 7</source>
        <translation>Bank 7</translation>
    </message>
    <message>
        <source>Bank 8</source>
        <translation>Bank 8</translation>
    </message>
    <message>
        <source>Bank 9</source>
        <translation>Bank 9</translation>
    </message>
</context>
</TS>
