<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>The switching function %1 cannot be sent to this sensor.</source>
        <translation>Die Schaltfunktion %1 kann nicht an diesen Sensor gesendet werden.</translation>
    </message>
    <message>
        <source>Error in Teach</source>
        <translation>Fehler beim Einlernen</translation>
    </message>
    <message>
        <source>Signal diffrence is too small</source>
        <translation>Der Signalunterschied ist zu klein</translation>
    </message>
</context>
</TS>
