<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>The sensor takes 0, 1 or %1 and more; %2 to %3 cannot be set.</source>
        <translation>Der Sensor nimmt 0, 1 oder ab %1; %2 bis %3 lassen sich nicht einstellen.</translation>
    </message>
</context>
</TS>
