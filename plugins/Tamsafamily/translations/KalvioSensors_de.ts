<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>The settings file&apos;s &quot;%1&quot; of %2 lies outside %3 to %4: nothing was sent.</source>
        <translation>&quot;%1&quot; der Einstellungsdatei liegt mit %2 außerhalb von %3 bis %4: es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Temperature in °C</source>
        <translation>Temperatur in °C</translation>
    </message>
    <message>
        <source>Temperature in °F</source>
        <translation>Temperatur in °F</translation>
    </message>
    <message>
        <source>The sensor did not take the switching point of output %1; it was read again.</source>
        <translation>Der Sensor hat den Schaltpunkt von Ausgang %1 nicht übernommen; er wurde erneut gelesen.</translation>
    </message>
    <message>
        <source>A1: </source>
        <translation>A1: </translation>
    </message>
    <message>
        <source>A2: </source>
        <translation>A2: </translation>
    </message>
</context>
</TS>
