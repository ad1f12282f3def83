<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>The sensor did not confirm the switching point of output %1; it was read again.</source>
        <translation>Der Sensor hat den Schaltpunkt von Ausgang %1 nicht bestätigt; er wurde neu gelesen.</translation>
    </message>
    <message>
        <source>The switching point of output %1 was not written: %2</source>
        <translation>Der Schaltpunkt von Ausgang %1 wurde nicht geschrieben: %2</translation>
    </message>
</context>
<context>
    <name>SensorWindow</name>
    <message>
        <source>The value %1 is finer than 0.01 and cannot be sent.</source>
        <translation>Der Wert %1 ist feiner als 0,01 und kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>The value %1 is outside of what the sensor can take.</source>
        <translation>Der Wert %1 liegt außerhalb dessen, was der Sensor annehmen kann.</translation>
    </message>
</context>
</TS>
