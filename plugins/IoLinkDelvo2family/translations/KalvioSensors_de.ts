<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CorvelSensorPlugin::Core::ChartSensorWindow</name>
    <message>
        <source> Speed</source>
        <translation> Geschwindigkeit</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source> Speed</source>
        <translation> Geschwindigkeit</translation>
    </message>
</context>
</TS>
