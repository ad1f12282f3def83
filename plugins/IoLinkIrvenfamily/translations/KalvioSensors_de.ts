<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>0 V</source>
        <translation>0 V</translation>
    </message>
    <message>
        <source>10 V</source>
        <translation>10 V</translation>
    </message>
    <message>
        <source>Teach-in 0 V</source>
        <translation>Einlernen 0 V</translation>
    </message>
    <message>
        <source>Teach-in 4 mA</source>
        <translation>Einlernen 4 mA</translation>
    </message>
    <message>
        <source>Teach-in 10 V</source>
        <translation>Einlernen 10 V</translation>
    </message>
    <message>
        <source>Teach-in 20 mA</source>
        <translation>Einlernen 20 mA</translation>
    </message>
</context>
</TS>
