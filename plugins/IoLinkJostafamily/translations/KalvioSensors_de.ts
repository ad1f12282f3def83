<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CorvelSensorPlugin::Core::ChartSensorWindow</name>
    <message>
        <source>Hue </source>
        <translation>Farbton </translation>
    </message>
    <message>
        <source>Saturation </source>
        <translation>Sättigung </translation>
    </message>
    <message>
        <source>Lightness </source>
        <translation>Helligkeit </translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Hue </source>
        <translation>Farbton </translation>
    </message>
    <message>
        <source>Saturation </source>
        <translation>Sättigung </translation>
    </message>
    <message>
        <source>Lightness </source>
        <translation>Helligkeit </translation>
    </message>
    <message>
        <source>  RGB</source>
        <translation>  RGB</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::ChartSensorWindow</name>
    <message>
        <source>Lightness</source>
        <translation>Helligkeit</translation>
    </message>
</context>
</TS>
