<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SensorNames</name>
    <message>
        <source>FC 30 colour sensor</source>
        <translation>FC 30 Farbsensor</translation>
    </message>
    <message>
        <source>FC 50 colour sensor</source>
        <translation>FC 50 Farbsensor</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Pin Function</source>
        <translation>Pin-Funktion</translation>
    </message>
    <message>
        <source>IOConfig</source>
        <translation>IO-Konfiguration</translation>
    </message>
    <message>
        <source>Deactivated</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Switching Output</source>
        <translation>Schaltausgang</translation>
    </message>
    <message>
        <source>Error Output</source>
        <translation>Fehlerausgang</translation>
    </message>
    <message>
        <source>Dirty Output</source>
        <translation>Verschmutzungsausgang</translation>
    </message>
    <message>
        <source>ISender Light</source>
        <translation>ISenderlicht</translation>
    </message>
    <message>
        <source>IExt TAx</source>
        <translation>IExt TAx</translation>
    </message>
    <message>
        <source>ITrigger</source>
        <translation>ITrigger</translation>
    </message>
    <message>
        <source>Window Teach</source>
        <translation>Fenster-Teach</translation>
    </message>
    <message>
        <source>Teach sample</source>
        <translation>Teach-Probe</translation>
    </message>
    <message>
        <source>Teach Ok</source>
        <translation>Teach Gut</translation>
    </message>
    <message>
        <source>Teach Nok</source>
        <translation>Teach Schlecht</translation>
    </message>
    <message>
        <source>Assignment Teach</source>
        <translation>Zuordnungs-Teach</translation>
    </message>
    <message>
        <source>Windows Size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>Windows Size H</source>
        <translation>Fenstergröße H</translation>
    </message>
    <message>
        <source>Windows Size S</source>
        <translation>Fenstergröße S</translation>
    </message>
    <message>
        <source>Windows Size L</source>
        <translation>Fenstergröße L</translation>
    </message>
    <message>
        <source>Windows Size R</source>
        <translation>Fenstergröße R</translation>
    </message>
    <message>
        <source>Windows Size G</source>
        <translation>Fenstergröße G</translation>
    </message>
    <message>
        <source>Windows Size B</source>
        <translation>Fenstergröße B</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>Am kleinsten</translation>
    </message>
    <message>
        <source>Very small</source>
        <translation>Sehr klein</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Very large</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>Largest</source>
        <translation>Am größten</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>Schließer</translation>
    </message>
    <message>
        <source>Normal Closed</source>
        <translation>Öffner</translation>
    </message>
    <message>
        <source>Input Mode</source>
        <translation>Eingangsmodus</translation>
    </message>
    <message>
        <source>Ub active</source>
        <translation>Ub aktiv</translation>
    </message>
    <message>
        <source>0V active</source>
        <translation>0V aktiv</translation>
    </message>
    <message>
        <source>Operation Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Detection RGB</source>
        <translation>Erkennung RGB</translation>
    </message>
    <message>
        <source>Detection HSL</source>
        <translation>Erkennung HSL</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>1 sample</source>
        <translation>1 Messung</translation>
    </message>
    <message>
        <source>Sender Light</source>
        <translation>Senderlicht</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>If an impulse length has been set, no Off-Delay can be set</source>
        <translation>Ist eine Impulslänge gesetzt, kann keine Ausschaltverzögerung gesetzt werden</translation>
    </message>
    <message>
        <source>2 samples</source>
        <translation>2 Messungen</translation>
    </message>
    <message>
        <source>4 samples</source>
        <translation>4 Messungen</translation>
    </message>
    <message>
        <source>8 samples</source>
        <translation>8 Messungen</translation>
    </message>
    <message>
        <source>16 samples</source>
        <translation>16 Messungen</translation>
    </message>
    <message>
        <source>32 samples</source>
        <translation>32 Messungen</translation>
    </message>
    <message>
        <source>64 samples</source>
        <translation>64 Messungen</translation>
    </message>
    <message>
        <source>128 samples</source>
        <translation>128 Messungen</translation>
    </message>
    <message>
        <source>256 samples</source>
        <translation>256 Messungen</translation>
    </message>
    <message>
        <source>512 samples</source>
        <translation>512 Messungen</translation>
    </message>
    <message>
        <source>1024 samples</source>
        <translation>1024 Messungen</translation>
    </message>
    <message>
        <source>2048 samples</source>
        <translation>2048 Messungen</translation>
    </message>
    <message>
        <source>4096 samples</source>
        <translation>4096 Messungen</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Erweiterter Modus</translation>
    </message>
    <message>
        <source>Signal Strength: Too high</source>
        <translation>Signalstärke: zu hoch</translation>
    </message>
    <message>
        <source>Signal Strength: OK</source>
        <translation>Signalstärke: OK</translation>
    </message>
    <message>
        <source>Signal Strength: No signal</source>
        <translation>Signalstärke: kein Signal</translation>
    </message>
    <message>
        <source>Signal Strength: Too low</source>
        <translation>Signalstärke: zu niedrig</translation>
    </message>
    <message>
        <source>PushPull</source>
        <translation>Gegentakt</translation>
    </message>
</context>
<context>
    <name>FennoCommands</name>
    <message>
        <source>%1 does not fit the sensor&apos;s register (0 to 65535); nothing was sent.</source>
        <translation>%1 passt nicht in das Register des Sensors (0 bis 65535); es wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::FennoColourCharts</name>
    <message>
        <source>HUE Red</source>
        <translation>Farbton Rot</translation>
    </message>
    <message>
        <source>HUE Green</source>
        <translation>Farbton Grün</translation>
    </message>
    <message>
        <source>HUE Blue</source>
        <translation>Farbton Blau</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>HUE</source>
        <translation>Farbton</translation>
    </message>
</context>
<context>
    <name>HSLManagerUi</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Selected Output</source>
        <translation>Gewählter Ausgang</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::HSLManager</name>
    <message>
        <source>Output %1</source>
        <translation>Ausgang %1</translation>
    </message>
</context>
</TS>
