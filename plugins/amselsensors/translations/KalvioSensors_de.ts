<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AmselSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Open a saved sensor from file</source>
        <translation>Gespeicherten Sensor aus Datei öffnen</translation>
    </message>
    <message>
        <source>Save sensor settings to file</source>
        <translation>Sensoreinstellungen in Datei speichern</translation>
    </message>
    <message>
        <source>The selected settings are not for the current sensor</source>
        <translation>Die gewählten Einstellungen gehören nicht zum aktuellen Sensor</translation>
    </message>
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
    <message>
        <source> Sensor</source>
        <translation> Sensor</translation>
    </message>
    <message>
        <source> Output</source>
        <translation> Ausgang</translation>
    </message>
    <message>
        <source>Readjustment time</source>
        <translation>Nachführzeit</translation>
    </message>
    <message>
        <source> Operate Sensor</source>
        <translation> Betriebsart</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source> Modus</source>
        <translation> Modus</translation>
    </message>
    <message>
        <source> Value (ms)</source>
        <translation> Wert (ms)</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Aus</translation>
    </message>
    <message>
        <source> On</source>
        <translation> Ein</translation>
    </message>
    <message>
        <source> Filter</source>
        <translation> Filter</translation>
    </message>
    <message>
        <source> Switching point</source>
        <translation> Schaltpunkt</translation>
    </message>
    <message>
        <source>Window width</source>
        <translation>Fensterbreite</translation>
    </message>
    <message>
        <source>Two points</source>
        <translation>Zwei Punkte</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <source>Dynamic start</source>
        <translation>Dynamisch Start</translation>
    </message>
    <message>
        <source>Dynamic stop</source>
        <translation>Dynamisch Stopp</translation>
    </message>
    <message>
        <source>Two-point object</source>
        <translation>Zweipunkt Objekt</translation>
    </message>
    <message>
        <source>Two-point background</source>
        <translation>Zweipunkt Hintergrund</translation>
    </message>
    <message>
        <source> Delay</source>
        <translation> Verzögerung</translation>
    </message>
    <message>
        <source> Threshold</source>
        <translation> Schaltschwelle</translation>
    </message>
    <message>
        <source>Single-Stage</source>
        <translation>Einstufig</translation>
    </message>
    <message>
        <source>2-Stage</source>
        <translation>Zweistufig</translation>
    </message>
    <message>
        <source>The selected file is corupted !</source>
        <translation>Die gewählte Datei ist beschädigt !</translation>
    </message>
    <message>
        <source>The settings could not be written to %1</source>
        <translation>Die Einstellungen konnten nicht nach %1 geschrieben werden</translation>
    </message>
    <message>
        <source>If the delay is activated, no data from the sensor will be processed. A graphical representation in this mode is not possible.</source>
        <translation>Wenn die Verzögerung aktiviert ist, werden keine Daten des Sensors verarbeitet. Eine grafische Darstellung ist in diesem Modus nicht möglich.</translation>
    </message>
    <message>
        <source>Export Chart Data</source>
        <translation>Diagrammdaten exportieren</translation>
    </message>
    <message>
        <source>Export chart data to file</source>
        <translation>Diagrammdaten in eine Datei exportieren</translation>
    </message>
</context>
</TS>
