<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SensorWindow</name>
    <message>
        <source>a button carries no value</source>
        <translation>eine Schaltfläche trägt keinen Wert</translation>
    </message>
</context>
</TS>
