<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Successfuly connected to sensor</source>
        <translation>Erfolgreich mit dem Sensor verbunden</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Erweiterter Modus</translation>
    </message>
</context>
<context>
    <name>FennoCommands</name>
    <message>
        <source>%1 does not fit the sensor&apos;s register (0 to 65535); nothing was sent.</source>
        <translation>%1 passt nicht in das Register des Sensors (0 bis 65535); es wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::FennoColourCharts</name>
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
        <source>HUE Red</source>
        <translation>Farbton Rot</translation>
    </message>
    <message>
        <source>HUE Green</source>
        <translation>Farbton Grün</translation>
    </message>
    <message>
        <source>HUE Blue</source>
        <translation>Farbton Blau</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>HUE</source>
        <translation>Farbton</translation>
    </message>
</context>
</TS>
