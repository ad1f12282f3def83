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
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
</context>
</TS>
