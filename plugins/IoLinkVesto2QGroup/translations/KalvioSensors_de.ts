<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CorvelSensorPlugin::Core::VestoWindow</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Strömung</translation>
    </message>
</context>
<context>
    <name>SensorWindow</name>
    <message>
        <source>Flow too low</source>
        <translation>Strömung zu gering</translation>
    </message>
    <message>
        <source>Flow strenght</source>
        <translation>Strömungsstärke</translation>
    </message>
    <message>
        <source>Steady</source>
        <translation>Stabil</translation>
    </message>
</context>
</TS>
