<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SensorWindow</name>
    <message>
        <source>Led temperature</source>
        <translation>LED-Temperatur</translation>
    </message>
</context>
</TS>
