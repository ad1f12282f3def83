<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SensorWindow</name>
    <message>
        <source>%1 was not read from the sensor; it is not written.</source>
        <translation>%1 wurde nicht vom Sensor gelesen; der Wert wird nicht geschrieben.</translation>
    </message>
</context>
</TS>
