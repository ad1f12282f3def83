<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SensorWindow</name>
    <message>
        <source>Output error</source>
        <translation>Fehlerausgang</translation>
    </message>
    <message>
        <source>Output error led</source>
        <translation>LED Fehlerausgang</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>The value %1 of "%2" cannot be sent to the sensor.</source>
        <translation>Der Wert %1 von „%2“ kann nicht an den Sensor gesendet werden.</translation>
    </message>
    <message>
        <source>the sensor takes no such setting</source>
        <translation>der Sensor kennt diese Einstellung nicht</translation>
    </message>
    <message>
        <source>Reading parameters</source>
        <translation>Parameter lesen</translation>
    </message>
    <message>
        <source>the analogue outputs</source>
        <translation>die Analogausgänge</translation>
    </message>
    <message>
        <source>the configuration</source>
        <translation>die Konfiguration</translation>
    </message>
    <message>
        <source>the switching and output parameters</source>
        <translation>die Schalt- und Ausgangsparameter</translation>
    </message>
    <message>
        <source>The sensor's reply was cut short: the values it carried were not changed.</source>
        <translation>Die Antwort des Sensors war unvollständig: die Werte, die sie enthielt, wurden nicht geändert.</translation>
    </message>
    <message>
        <source>Switching points</source>
        <translation>Schaltpunkte</translation>
    </message>
    <message>
        <source>The sensor did not confirm the switching point of output %1.</source>
        <translation>Der Sensor hat den Schaltpunkt von Ausgang %1 nicht bestätigt.</translation>
    </message>
</context>
</TS>
