<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AmselSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Mode faster without led display</source>
        <translation>Schnellerer Modus ohne LED-Anzeige</translation>
    </message>
    <message>
        <source>Data Sheet</source>
        <translation>Datenblatt</translation>
    </message>
    <message>
        <source>Output LED</source>
        <translation>Ausgangs-LED</translation>
    </message>
    <message>
        <source>Pinout</source>
        <translation>Anschlussbelegung</translation>
    </message>
    <message>
        <source>Print current view</source>
        <translation>Aktuelle Ansicht drucken</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Export current view to file</source>
        <translation>Aktuelle Ansicht in Datei exportieren</translation>
    </message>
    <message>
        <source>PDF export</source>
        <translation>PDF-Export</translation>
    </message>
    <message>
        <source>ReadAll</source>
        <translation>Alles lesen</translation>
    </message>
    <message>
        <source>Reall all settings form sensor</source>
        <translation>Alle Einstellungen vom Sensor lesen</translation>
    </message>
    <message>
        <source>Teach the sensor</source>
        <translation>Sensor einlernen</translation>
    </message>
    <message>
        <source>Export current view</source>
        <translation>Aktuelle Ansicht exportieren</translation>
    </message>
    <message>
        <source>Connection :</source>
        <translation>Verbindung :</translation>
    </message>
    <message>
        <source>Connect or disconnet from sensor</source>
        <translation>Mit dem Sensor verbinden oder trennen</translation>
    </message>
    <message>
        <source>In faster mode, only the signal transmission occurs, so the LED display is inactive</source>
        <translation>Im schnelleren Modus wird nur das Signal übertragen, die LED-Anzeige ist dann inaktiv</translation>
    </message>
    <message>
        <source>Sensor connections</source>
        <translation>Sensorverbindungen</translation>
    </message>
    <message>
        <source>Successfuly connected </source>
        <translation>Erfolgreich verbunden </translation>
    </message>
</context>
</TS>
