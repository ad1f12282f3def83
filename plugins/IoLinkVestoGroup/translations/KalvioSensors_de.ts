<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CorvelSensorPlugin::Core::ChartSensorWindow</name>
    <message>
        <source>Measurement Data</source>
        <translation>Messdaten</translation>
    </message>
    <message>
        <source>Measured Value Settings</source>
        <translation>Messwerteinstellungen</translation>
    </message>
</context>
<context>
    <name>SensorWindow</name>
    <message>
        <source>NOK</source>
        <translation>NOK</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::VestoxLWindow</name>
    <message>
        <source>LED off</source>
        <translation>LED aus</translation>
    </message>
</context>
</TS>
