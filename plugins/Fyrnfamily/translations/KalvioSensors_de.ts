<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Error connecting to sensor!</source>
        <translation>Fehler beim Verbinden mit dem Sensor!</translation>
    </message>
</context>
</TS>
