<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AmselSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Mode faster without led display</source>
        <translation>Schnellerer Modus ohne LED-Anzeige</translation>
    </message>
</context>
</TS>
