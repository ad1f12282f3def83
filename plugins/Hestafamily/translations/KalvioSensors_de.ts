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
<context>
    <name>CommandDescription</name>
    <message>
        <source>The value %1 of %2 cannot be sent.</source>
        <translation>Der Wert %1 von %2 kann nicht gesendet werden.</translation>
    </message>
    <message>
        <source>The value %1 of %2 cannot be sent: it must not be negative.</source>
        <translation>Der Wert %1 von %2 kann nicht gesendet werden: er darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>The value %1 of %2 cannot be sent: it must lie between 0 and %3.</source>
        <translation>Der Wert %1 von %2 kann nicht gesendet werden: er muss zwischen 0 und %3 liegen.</translation>
    </message>
    <message>
        <source>The value %1 of %2 cannot be sent: the sensor takes whole numbers only.</source>
        <translation>Der Wert %1 von %2 kann nicht gesendet werden: der Sensor nimmt nur ganze Zahlen an.</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Initializing parameters. Please wait...</source>
        <translation>Parameter werden initialisiert. Bitte warten...</translation>
    </message>
    <message>
        <source>Reading the thresholds</source>
        <translation>Die Schwellen werden gelesen</translation>
    </message>
    <message>
        <source>Writing the thresholds</source>
        <translation>Die Schwellen werden geschrieben</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Hue R</source>
        <translation>Farbton R</translation>
    </message>
    <message>
        <source>Hue O</source>
        <translation>Farbton O</translation>
    </message>
    <message>
        <source>Hue Y</source>
        <translation>Farbton Y</translation>
    </message>
    <message>
        <source>Hue G</source>
        <translation>Farbton G</translation>
    </message>
    <message>
        <source>Hue B</source>
        <translation>Farbton B</translation>
    </message>
    <message>
        <source>Hue V</source>
        <translation>Farbton V</translation>
    </message>
    <message>
        <source>The window size %1 of output %2 cannot be sent: it must not be negative.</source>
        <translation>Die Fenstergröße %1 von Ausgang %2 kann nicht gesendet werden: sie darf nicht negativ sein.</translation>
    </message>
</context>
<context>
    <name>HestaChartPages</name>
    <message>
        <source>HSL Simple</source>
        <translation>HSL einfach</translation>
    </message>
    <message>
        <source>HUE</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Helligkeit</translation>
    </message>
</context>
</TS>
