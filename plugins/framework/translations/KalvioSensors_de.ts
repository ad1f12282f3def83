<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CorvelSensorPlugin::Core::ChartSensorWindow</name>
    <message>
        <source>Measured value</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Loaded settings will override the current project</source>
        <translation>Die geladenen Einstellungen ersetzen das aktuelle Projekt</translation>
    </message>
    <message>
        <source>Property tree</source>
        <translation>Parameterbaum</translation>
    </message>
    <message>
        <source>Output 1</source>
        <translation>Ausgang 1</translation>
    </message>
    <message>
        <source>Output 2</source>
        <translation>Ausgang 2</translation>
    </message>
    <message>
        <source>Observation</source>
        <translation>Beobachtung</translation>
    </message>
    <message>
        <source> Process data</source>
        <translation> Prozessdaten</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Process data</source>
        <translation>Prozessdaten</translation>
    </message>
    <message>
        <source> Observation</source>
        <translation> Beobachtung</translation>
    </message>
    <message>
        <source>Measurement Value</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Device to Master</source>
        <translation>Gerät an Master</translation>
    </message>
    <message>
        <source>Master to Device</source>
        <translation>Master an Gerät</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Clear chart history</source>
        <translation>Diagrammverlauf löschen</translation>
    </message>
    <message>
        <source>Do you really want to clear chart history ?</source>
        <translation>Möchten Sie den Diagrammverlauf wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Do you really want to clear chart history ?</source>
        <translation>Möchten Sie den Diagrammverlauf wirklich löschen?</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <source>Teached</source>
        <translation>Eingelernt</translation>
    </message>
    <message>
        <source>ON Delay</source>
        <translation>Einschaltverzögerung</translation>
    </message>
    <message>
        <source>OFF Delay</source>
        <translation>Ausschaltverzögerung</translation>
    </message>
    <message>
        <source>Expert menu warning</source>
        <translation>Warnung Expertenmenü</translation>
    </message>
    <message>
        <source>If you switch from expert menu on to off, you have to Teach-in the outputs again and set new windows sizes.</source>
        <translation>Wenn Sie das Expertenmenü ausschalten, müssen Sie die Ausgänge neu einlernen (Teach-in) und neue Fenstergrößen setzen.</translation>
    </message>
    <message>
        <source>Teach-in</source>
        <translation>Teach-in</translation>
    </message>
    <message>
        <source>The selected settings are incomplete; nothing was written to the sensor.</source>
        <translation>Die gewählten Einstellungen sind unvollständig; es wurde nichts in den Sensor geschrieben.</translation>
    </message>
    <message>
        <source>Successfuly connected to sensor</source>
        <translation>Erfolgreich mit dem Sensor verbunden</translation>
    </message>
    <message>
        <source>Output %1 led</source>
        <translation>LED Ausgang %1</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Expert menu</source>
        <translation>Expertenmenü</translation>
    </message>
    <message>
        <source>Impulse</source>
        <translation>Impuls</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation>Ausgang %1</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Connecting to sensor...</source>
        <translation>Verbindung zum Sensor wird hergestellt...</translation>
    </message>
    <message>
        <source>The connected sensor does not match currently selected sensor, please try again with the proper sensor</source>
        <translation>Der angeschlossene Sensor passt nicht zum gewählten Sensor. Bitte versuchen Sie es mit dem richtigen Sensor erneut.</translation>
    </message>
    <message>
        <source>Connecting to sensor</source>
        <translation>Verbindung zum Sensor</translation>
    </message>
    <message>
        <source>The sensor did not respond, please make sure it is properly connected.</source>
        <translation>Der Sensor antwortet nicht. Bitte prüfen Sie, ob er richtig angeschlossen ist.</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written: %2</source>
        <translation>„%1“ wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Loaded settings will override the current project</source>
        <translation>Die geladenen Einstellungen ersetzen das aktuelle Projekt</translation>
    </message>
    <message>
        <source>updating...</source>
        <translation>wird aktualisiert...</translation>
    </message>
    <message>
        <source>4 mA</source>
        <translation>4 mA</translation>
    </message>
    <message>
        <source>20 mA</source>
        <translation>20 mA</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>Strom (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Spannung (V)</translation>
    </message>
    <message>
        <source>0 volt</source>
        <translation>0 Volt</translation>
    </message>
    <message>
        <source>10 volt</source>
        <translation>10 Volt</translation>
    </message>
    <message>
        <source>Read Thresholds</source>
        <translation>Schaltschwellen lesen</translation>
    </message>
    <message>
        <source>Opening settings...</source>
        <translation>Einstellungen werden geöffnet...</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>infoSensor</source>
        <translation>Sensorinfo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>DefaultSettings</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Restore sensor&apos;s default settings</source>
        <translation>Werkseinstellungen des Sensors wiederherstellen</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Clear chart history</source>
        <translation>Diagrammverlauf löschen</translation>
    </message>
    <message>
        <source>Export chart view</source>
        <translation>Diagrammansicht exportieren</translation>
    </message>
    <message>
        <source>Export current chart view</source>
        <translation>Aktuelle Diagrammansicht exportieren</translation>
    </message>
    <message>
        <source>Open a saved sensor from file</source>
        <translation>Gespeicherten Sensor aus Datei öffnen</translation>
    </message>
    <message>
        <source>Save sensor settings to file</source>
        <translation>Sensoreinstellungen in Datei speichern</translation>
    </message>
    <message>
        <source>Export Chart Data</source>
        <translation>Diagrammdaten exportieren</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindowBase</name>
    <message>
        <source>Property tree</source>
        <translation>Parameterbaum</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes values from %2 to %3. %4 lies outside these limits and was not taken.</source>
        <translation>&quot;%1&quot; nimmt Werte von %2 bis %3 an. %4 liegt außerhalb dieser Grenzen und wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes whole numbers only. %2 was not taken.</source>
        <translation>&quot;%1&quot; nimmt nur ganze Zahlen an. %2 wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes numbers with at most %2 decimals. %3 was not taken.</source>
        <translation>&quot;%1&quot; nimmt Zahlen mit höchstens %2 Nachkommastellen an. %3 wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Sensor settings will be overwritten with the ones from PC</source>
        <translation>Die Sensoreinstellungen werden mit denen vom PC überschrieben</translation>
    </message>
</context>
<context>
    <name>EskarSettingsFile</name>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Sensor Settings (*.wts)</source>
        <translation>Sensoreinstellungen (*.wts)</translation>
    </message>
    <message>
        <source>Opening settings...</source>
        <translation>Einstellungen werden geöffnet...</translation>
    </message>
    <message>
        <source>These values lie outside the limits of the current sensor: %1. Nothing was loaded.</source>
        <translation>Diese Werte liegen außerhalb der Grenzen des aktuellen Sensors: %1. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>These values lie outside the limits of the current sensor and were not loaded: %1</source>
        <translation>Diese Werte liegen außerhalb der Grenzen des aktuellen Sensors und wurden nicht geladen: %1</translation>
    </message>
</context>
<context>
    <name>SettingsEntryCheck</name>
    <message>
        <source>Opening settings...</source>
        <translation>Einstellungen werden geöffnet...</translation>
    </message>
    <message>
        <source>These values lie outside the limits of the current sensor: %1. Nothing was loaded.</source>
        <translation>Diese Werte liegen außerhalb der Grenzen des aktuellen Sensors: %1. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>These values lie outside the limits of the current sensor and were not loaded: %1</source>
        <translation>Diese Werte liegen außerhalb der Grenzen des aktuellen Sensors und wurden nicht geladen: %1</translation>
    </message>
    <message>
        <source>These values are not valid numbers: %1. Nothing was loaded.</source>
        <translation>Diese Werte sind keine gültigen Zahlen: %1. Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>These values are not valid numbers and were not loaded: %1</source>
        <translation>Diese Werte sind keine gültigen Zahlen und wurden nicht geladen: %1</translation>
    </message>
</context>
<context>
    <name>IoLinkFrame</name>
    <message>
        <source>Unsupported parameter size %1</source>
        <translation>Nicht unterstützte Parametergröße %1</translation>
    </message>
    <message>
        <source>Invalid parameter address %1/%2</source>
        <translation>Ungültige Parameteradresse %1/%2</translation>
    </message>
    <message>
        <source>The value %1 does not fit into %2 byte(s)</source>
        <translation>Der Wert %1 passt nicht in %2 Byte(s)</translation>
    </message>
</context>
<context>
    <name>SensorWindow</name>
    <message>
        <source>The selected settings are incomplete; nothing was written to the sensor.</source>
        <translation>Die gewählten Einstellungen sind unvollständig; es wurde nichts in den Sensor geschrieben.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Too high</source>
        <translation>Zu hoch</translation>
    </message>
    <message>
        <source>Signal too low</source>
        <translation>Signal zu schwach</translation>
    </message>
    <message>
        <source>No signal</source>
        <translation>Kein Signal</translation>
    </message>
    <message>
        <source>%1 is no tag</source>
        <translation>%1 ist kein Tag</translation>
    </message>
    <message>
        <source>The text takes %1 bytes; the sensor keeps at most %2.</source>
        <translation>Der Text belegt %1 Bytes; der Sensor speichert höchstens %2.</translation>
    </message>
    <message>
        <source>Restore factory defaults</source>
        <translation>Werkseinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>All settings will be restored to factory defaults, continue ?</source>
        <translation>Alle Einstellungen werden auf die Werkseinstellungen zurückgesetzt. Fortfahren?</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Save sensor settings to file</source>
        <translation>Sensoreinstellungen in Datei speichern</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Open a saved sensor from file</source>
        <translation>Gespeicherten Sensor aus Datei öffnen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Supported sensors</source>
        <translation>Unterstützte Sensoren</translation>
    </message>
    <message>
        <source>DefaultSettings</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Restore sensor's default settings</source>
        <translation>Werkseinstellungen des Sensors wiederherstellen</translation>
    </message>
    <message>
        <source>Export Chart Data</source>
        <translation>Diagrammdaten exportieren</translation>
    </message>
    <message>
        <source>Export chart data to file</source>
        <translation>Diagrammdaten in eine Datei exportieren</translation>
    </message>
    <message>
        <source>Enable live data</source>
        <translation>Live-Daten einschalten</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Clear chart history</source>
        <translation>Diagrammverlauf löschen</translation>
    </message>
    <message>
        <source>Print chart view</source>
        <translation>Diagrammansicht drucken</translation>
    </message>
    <message>
        <source>Print current chart view</source>
        <translation>Aktuelle Diagrammansicht drucken</translation>
    </message>
    <message>
        <source>Export chart view</source>
        <translation>Diagrammansicht exportieren</translation>
    </message>
    <message>
        <source>Export current chart view</source>
        <translation>Aktuelle Diagrammansicht exportieren</translation>
    </message>
    <message>
        <source>Output 1</source>
        <translation>Ausgang 1</translation>
    </message>
    <message>
        <source>read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>write </source>
        <translation>Schreiben </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Switch to Fyrn</source>
        <translation>Zu Fyrn wechseln</translation>
    </message>
    <message>
        <source>writings</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Calibration protocol</source>
        <translation>Kalibrierprotokoll</translation>
    </message>
    <message>
        <source>File Tool Bar</source>
        <translation>Werkzeugleiste Datei</translation>
    </message>
    <message>
        <source>Sensor Operations Tool Bar</source>
        <translation>Werkzeugleiste Sensor</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Restart</source>
        <translation>Speichern &amp;&amp; Neustart</translation>
    </message>
    <message>
        <source>Cancel &amp;&amp; Restart</source>
        <translation>Verwerfen &amp;&amp; Neustart</translation>
    </message>
    <message>
        <source>Save &amp; Restart</source>
        <translation>Speichern &amp; Neustart</translation>
    </message>
    <message>
        <source>Cancel &amp; Restart</source>
        <translation>Verwerfen &amp; Neustart</translation>
    </message>
    <message>
        <source>Connecting to sensor...</source>
        <translation>Verbindung zum Sensor wird hergestellt...</translation>
    </message>
    <message>
        <source>The connected sensor does not match currently selected sensor, please try again with the proper sensor</source>
        <translation>Der angeschlossene Sensor passt nicht zum ausgewählten Sensor. Bitte mit dem passenden Sensor erneut versuchen.</translation>
    </message>
    <message>
        <source> Process data</source>
        <translation> Prozessdaten</translation>
    </message>
    <message>
        <source>Process data</source>
        <translation>Prozessdaten</translation>
    </message>
    <message>
        <source>Reset to default settings</source>
        <translation>Auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Do you really want to clear chart history ?</source>
        <translation>Möchten Sie den Diagrammverlauf wirklich löschen?</translation>
    </message>
    <message>
        <source>Loaded settings will override the current project</source>
        <translation>Die geladenen Einstellungen überschreiben das aktuelle Projekt</translation>
    </message>
    <message>
        <source>Sensor Settings (*.wts)</source>
        <translation>Sensoreinstellungen (*.wts)</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>updating...</source>
        <translation>wird aktualisiert...</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Opening settings...</source>
        <translation>Einstellungen öffnen...</translation>
    </message>
    <message>
        <source>Output 2</source>
        <translation>Ausgang 2</translation>
    </message>
    <message>
        <source>Output 3</source>
        <translation>Ausgang 3</translation>
    </message>
    <message>
        <source>Output 1 led</source>
        <translation>LED Ausgang 1</translation>
    </message>
    <message>
        <source>Output 2 led</source>
        <translation>LED Ausgang 2</translation>
    </message>
    <message>
        <source>Output 3 led</source>
        <translation>LED Ausgang 3</translation>
    </message>
    <message>
        <source>Read Thresholds</source>
        <translation>Schaltschwellen lesen</translation>
    </message>
    <message>
        <source>Write temporarily</source>
        <translation>Temporär schreiben</translation>
    </message>
    <message>
        <source>infoSensor</source>
        <translation>Sensorinfo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Opening settings...</source>
        <translation>Einstellungen werden geöffnet...</translation>
    </message>
    <message>
        <source>The selected settings are corupted</source>
        <translation>Die gewählten Einstellungen sind beschädigt</translation>
    </message>
    <message>
        <source>The selected settings are not for the current sensor</source>
        <translation>Die gewählten Einstellungen gehören nicht zum aktuellen Sensor</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>File Tool Bar</source>
        <translation>Datei-Werkzeugleiste</translation>
    </message>
    <message>
        <source>Sensor Operations Tool Bar</source>
        <translation>Sensor-Werkzeugleiste</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Enable live data</source>
        <translation>Live-Daten einschalten</translation>
    </message>
    <message>
        <source>read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Restore factory defaults</source>
        <translation>Werkseinstellungen wiederherstellen</translation>
    </message>
</context>
<context>
    <name>IoLinkDeviceCommand</name>
    <message>
        <source>The sensor did not confirm the command.</source>
        <translation>Der Sensor hat den Befehl nicht bestätigt.</translation>
    </message>
    <message>
        <source>The sensor refused the command (error %1).</source>
        <translation>Der Sensor hat den Befehl abgelehnt (Fehler %1).</translation>
    </message>
</context>
<context>
    <name>IoLinkOutputByte</name>
    <message>
        <source>The sensor did not take the new output state.</source>
        <translation>Der Sensor hat den neuen Ausgangszustand nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>DeviceSession</name>
    <message>
        <source>The sensor did not respond, please make sure it is properly connected to the selected port and try again</source>
        <translation>Der Sensor antwortet nicht. Bitte prüfen Sie, ob er richtig am gewählten Anschluss angeschlossen ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The sensor did not answer. Please make sure it is properly connected.</source>
        <translation>Der Sensor hat nicht geantwortet. Bitte prüfen Sie, ob er richtig angeschlossen ist.</translation>
    </message>
    <message>
        <source>The connected sensor does not match currently selected sensor, please try again with the proper sensor</source>
        <translation>Der angeschlossene Sensor passt nicht zum ausgewählten Sensor, bitte mit dem richtigen Sensor erneut versuchen</translation>
    </message>
    <message>
        <source>Restore factory defaults</source>
        <translation>Werkseinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>All settings will be restored to factory defaults, continue ?</source>
        <translation>Alle Einstellungen werden auf die Werkseinstellungen zurückgesetzt, fortfahren ?</translation>
    </message>
    <message>
        <source>The sensor did not confirm the factory reset.</source>
        <translation>Der Sensor hat das Zurücksetzen auf Werkseinstellungen nicht bestätigt.</translation>
    </message>
    <message>
        <source>The sensor refused the factory reset (%1).</source>
        <translation>Der Sensor hat das Zurücksetzen auf Werkseinstellungen abgelehnt (%1).</translation>
    </message>
    <message>
        <source>The sensor did not respond, please make sure it is properly connected.</source>
        <translation>Der Sensor antwortet nicht, bitte prüfen, ob er richtig angeschlossen ist.</translation>
    </message>
    <message>
        <source>Not every parameter was written:</source>
        <translation>Nicht alle Parameter wurden geschrieben:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written: %2</source>
        <translation>„%1“ wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>The sensor did not confirm the command.</source>
        <translation>Der Sensor hat den Befehl nicht bestätigt.</translation>
    </message>
    <message>
        <source>The sensor refused the command (%1).</source>
        <translation>Der Sensor hat den Befehl abgelehnt (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written: the sensor did not answer.</source>
        <translation>„%1“ wurde nicht geschrieben: der Sensor hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The sensor did not confirm the new value of &quot;%1&quot;.</source>
        <translation>Der Sensor hat den neuen Wert von „%1“ nicht bestätigt.</translation>
    </message>
    <message>
        <source>The sensor refused the new value of &quot;%1&quot; (error %2).</source>
        <translation>Der Sensor hat den neuen Wert von „%1“ abgelehnt (Fehler %2).</translation>
    </message>
    <message>
        <source>It could not be read back; the last value read from the sensor is shown.</source>
        <translation>Er konnte nicht zurückgelesen werden; angezeigt wird der zuletzt vom Sensor gelesene Wert.</translation>
    </message>
    <message>
        <source>It could not be read back; the value shown may differ from the sensor's.</source>
        <translation>Er konnte nicht zurückgelesen werden; der angezeigte Wert kann von dem des Sensors abweichen.</translation>
    </message>
</context>
<context>
    <name>IoLinkSessionExchange</name>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::IoLinkChartWindow</name>
    <message>
        <source>Successfuly connected to sensor</source>
        <translation>Erfolgreich mit dem Sensor verbunden</translation>
    </message>
    <message>
        <source>Connecting to sensor...</source>
        <translation>Verbindung zum Sensor wird hergestellt...</translation>
    </message>
    <message>
        <source>The connected sensor does not match currently selected sensor, please try again with the proper sensor</source>
        <translation>Der angeschlossene Sensor passt nicht zum ausgewählten Sensor, bitte mit dem richtigen Sensor erneut versuchen</translation>
    </message>
    <message>
        <source>Back To Box defaults</source>
        <translation>Auslieferungszustand</translation>
    </message>
    <message>
        <source>The sensor will be disconnected (offline mode) , and can be accessed again, only after it is removed and reconnected to the adapter, continue?</source>
        <translation>Der Sensor wird getrennt (Offline-Modus) und ist erst wieder erreichbar, nachdem er vom Adapter abgezogen und wieder angeschlossen wurde. Fortfahren?</translation>
    </message>
    <message>
        <source>Connecting to sensor</source>
        <translation>Verbindung zum Sensor</translation>
    </message>
    <message>
        <source>The sensor did not respond, please make sure it is properly connected.</source>
        <translation>Der Sensor antwortet nicht, bitte prüfen, ob er richtig angeschlossen ist.</translation>
    </message>
    <message>
        <source>updating...</source>
        <translation>wird aktualisiert...</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>The sensor did not confirm the parameter download.</source>
        <translation>Der Sensor hat die Parameterübertragung nicht bestätigt.</translation>
    </message>
    <message>
        <source>The sensor refused the parameter download (error %1).</source>
        <translation>Der Sensor hat die Parameterübertragung abgelehnt (Fehler %1).</translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation>Wahr</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::ChartSensorWindow</name>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Measurement Value</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Device to Master</source>
        <translation>Gerät an Master</translation>
    </message>
</context>
<context>
    <name>SensorWindow</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::UltrasonicWindow</name>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Lightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>SCC</source>
        <translation>SCC</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::ColourWords</name>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::ColourToolDock</name>
    <message>
        <source>Color tool</source>
        <translation>Farbwerkzeug</translation>
    </message>
</context>
<context>
    <name>SettingsLoadFlow</name>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Loaded settings will override the current project</source>
        <translation>Die geladenen Einstellungen ersetzen das aktuelle Projekt</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::RecordSensorWindow</name>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>The text of &quot;%1&quot; is not one of its choices; nothing was written.</source>
        <translation>Der Text von &quot;%1&quot; gehört nicht zu seiner Auswahl; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The connected sensor model has no factory value for %1; nothing was written.</source>
        <translation>Das angeschlossene Sensormodell hat keinen Werkswert für %1; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Signal too low</source>
        <translation>Signal zu schwach</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>No Value</source>
        <translation>Kein Wert</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Kalvio 2</source>
        <translation>Kalvio 2</translation>
    </message>
    <message>
        <source>The settings have not been stored to the sensor. Would you like to permanently write the settings to the sensor before exiting ? </source>
        <translation>Die Einstellungen wurden nicht im Sensor gespeichert. Möchten Sie die Einstellungen vor dem Beenden dauerhaft in den Sensor schreiben? </translation>
    </message>
    <message>
        <source>Connecting to sensor...</source>
        <translation>Verbindung zum Sensor...</translation>
    </message>
    <message>
        <source>The connected sensor does not match currently selected sensor, please try again with the proper sensor</source>
        <translation>Der angeschlossene Sensor passt nicht zum ausgewählten Sensor, bitte versuchen Sie es mit dem richtigen Sensor erneut</translation>
    </message>
    <message>
        <source>Connecting to sensor</source>
        <translation>Verbindung zum Sensor</translation>
    </message>
    <message>
        <source>The sensor did not respond, please make sure it is properly connected.</source>
        <translation>Der Sensor hat nicht geantwortet, bitte prüfen Sie, ob er richtig angeschlossen ist.</translation>
    </message>
    <message>
        <source> Process data</source>
        <translation> Prozessdaten</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation>Kein Signal</translation>
    </message>
    <message>
        <source>Writing parameters</source>
        <translation>Parameter schreiben</translation>
    </message>
    <message>
        <source>The parameter record could not be read from the sensor completely; nothing was written.</source>
        <translation>Der Parametersatz konnte nicht vollständig aus dem Sensor gelesen werden; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The sensor did not confirm the parameter record; the values it holds are read back.</source>
        <translation>Der Sensor hat den Parametersatz nicht bestätigt; seine Werte werden zurückgelesen.</translation>
    </message>
    <message>
        <source>The sensor refused the parameter record (error %1); the values it holds are read back.</source>
        <translation>Der Sensor hat den Parametersatz abgelehnt (Fehler %1); seine Werte werden zurückgelesen.</translation>
    </message>
    <message>
        <source>The settings could not be stored in the sensor. Close anyway?</source>
        <translation>Die Einstellungen konnten nicht im Sensor gespeichert werden. Trotzdem schließen?</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Loaded settings will override the current project</source>
        <translation>Die geladenen Einstellungen überschreiben das aktuelle Projekt</translation>
    </message>
    <message>
        <source>Sensor Settings (*.wts)</source>
        <translation>Sensoreinstellungen (*.wts)</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Restore factory defaults</source>
        <translation>Werkseinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::RecordImageWriter</name>
    <message>
        <source>The value of &quot;%1&quot; does not fit its place in the parameter record; nothing was written.</source>
        <translation>Der Wert von &quot;%1&quot; passt nicht an seinen Platz im Parametersatz; es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::RecordChart</name>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Clear chart history</source>
        <translation>Diagrammverlauf löschen</translation>
    </message>
    <message>
        <source>Do you really want to clear chart history ?</source>
        <translation>Möchten Sie den Diagrammverlauf wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::RecordProgressPopup</name>
    <message>
        <source>updating...</source>
        <translation>wird aktualisiert...</translation>
    </message>
</context>
<context>
    <name>SensorWindow</name>
    <message>
        <source>No Signal</source>
        <translation>Kein Signal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The sensor did not respond, please make sure it is properly connected to the selected port and try again</source>
        <translation>Der Sensor antwortet nicht. Bitte prüfen Sie, ob er richtig am gewählten Anschluss angeschlossen ist, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>The sensor did not respond, please make sure it is properly connected to the selected port and try again</source>
        <translation>Der Sensor hat nicht geantwortet. Bitte prüfen Sie, ob er richtig am gewählten Anschluss angeschlossen ist, und versuchen Sie es erneut</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::RecordSensorWindow</name>
    <message>
        <source>Too high</source>
        <translation>Zu hoch</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>IoLinkAnalogPoints</name>
    <message>
        <source>Current (mA)</source>
        <translation>Strom (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Spannung (V)</translation>
    </message>
    <message>
        <source>0 volt</source>
        <translation>0 Volt</translation>
    </message>
    <message>
        <source>10 volt</source>
        <translation>10 Volt</translation>
    </message>
    <message>
        <source>4mA</source>
        <translation>4 mA</translation>
    </message>
    <message>
        <source>20mA</source>
        <translation>20 mA</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Teach-In</source>
        <translation>Einlernen</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::FluidUnitWindow</name>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Spannung (V)</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>Strom (mA)</translation>
    </message>
    <message>
        <source>0 volt</source>
        <translation>0 Volt</translation>
    </message>
    <message>
        <source>10 volt</source>
        <translation>10 Volt</translation>
    </message>
    <message>
        <source>4 mA</source>
        <translation>4 mA</translation>
    </message>
    <message>
        <source>20 mA</source>
        <translation>20 mA</translation>
    </message>
</context>
<context>
    <name>FolvarrSessionExchange</name>
    <message>
        <source>the sensor's reply was cut short (%1 of %2 bytes)</source>
        <translation>die Antwort des Sensors war unvollständig (%1 von %2 Bytes)</translation>
    </message>
    <message>
        <source>the sensor's reply was not understood (%1 bytes)</source>
        <translation>die Antwort des Sensors war unverständlich (%1 Bytes)</translation>
    </message>
    <message>
        <source>unusable reply to request %1/%2</source>
        <translation>unbrauchbare Antwort auf die Anfrage %1/%2</translation>
    </message>
</context>
<context>
    <name>AsciiSessionExchange</name>
    <message>
        <source>unusable answer "%1"</source>
        <translation>unbrauchbare Antwort „%1“</translation>
    </message>
    <message>
        <source>the sensor answered "%1"</source>
        <translation>der Sensor antwortete „%1“</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::HelpPageBox</name>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>The page could not be saved to %1.</source>
        <translation>Die Seite konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <source>Info Actions</source>
        <translation>Info-Aktionen</translation>
    </message>
    <message>
        <source>&amp;Save as PDF</source>
        <translation>Als &amp;PDF speichern</translation>
    </message>
    <message>
        <source>&amp;Print info</source>
        <translation>Info &amp;drucken</translation>
    </message>
    <message>
        <source>Print info</source>
        <translation>Info drucken</translation>
    </message>
    <message>
        <source>Format Actions</source>
        <translation>Formataktionen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Blocksatz</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Farbe...</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SecondBuildSettingsFile</name>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Sensor Settings (*.wts)</source>
        <translation>Sensoreinstellungen (*.wts)</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SecondBuildSerialWindow</name>
    <message>
        <source>The new baud rate is activated after the power supply voltage is applied anew and reconnected with Kalvio.</source>
        <translation>Die neue Baudrate wird wirksam, nachdem die Versorgungsspannung neu angelegt und der Sensor wieder mit Kalvio verbunden wurde.</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Sensor Settings (*.wts)</source>
        <translation>Sensoreinstellungen (*.wts)</translation>
    </message>
    <message>
        <source>Loaded settings will override the current project !</source>
        <translation>Die geladenen Einstellungen ersetzen das aktuelle Projekt!</translation>
    </message>
    <message>
        <source>Output 1</source>
        <translation>Ausgang 1</translation>
    </message>
    <message>
        <source>Output 2</source>
        <translation>Ausgang 2</translation>
    </message>
    <message>
        <source>Connecting to sensor...</source>
        <translation>Verbindung zum Sensor...</translation>
    </message>
    <message>
        <source>The sensor did not respond, please make sure it is properly connected to the selected port and try again</source>
        <translation>Der Sensor antwortet nicht. Bitte prüfen Sie, ob er richtig am gewählten Anschluss angeschlossen ist, und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>The connected sensor does not match currently selected sensor, please try again with the proper sensor</source>
        <translation>Der angeschlossene Sensor passt nicht zum gewählten Sensor. Bitte versuchen Sie es mit dem richtigen Sensor erneut</translation>
    </message>
    <message>
        <source>Kalvio</source>
        <translation>Kalvio</translation>
    </message>
    <message>
        <source>Sensor settings will be overwritten with the ones from PC</source>
        <translation>Die Sensoreinstellungen werden mit denen des PCs überschrieben</translation>
    </message>
    <message>
        <source>Sensor connections...</source>
        <translation>Sensorverbindungen...</translation>
    </message>
    <message>
        <source>Successfuly connected ... </source>
        <translation>Erfolgreich verbunden ... </translation>
    </message>
    <message>
        <source>Clear chart history</source>
        <translation>Diagrammverlauf löschen</translation>
    </message>
    <message>
        <source>Do you really want to clear chart history ?</source>
        <translation>Wollen Sie den Diagrammverlauf wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SerialSensorWindow</name>
    <message>
        <source>Error connecting to sensor!</source>
        <translation>Fehler beim Verbinden mit dem Sensor!</translation>
    </message>
    <message>
        <source>Connecting to sensor...</source>
        <translation>Verbindung zum Sensor wird hergestellt...</translation>
    </message>
    <message>
        <source>The sensor did not respond, please make sure it is properly connected to the selected port and try again</source>
        <translation>Der Sensor hat nicht geantwortet. Bitte prüfen Sie, ob er richtig am gewählten Anschluss angeschlossen ist, und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>The connected sensor does not match currently selected sensor, please try again with the proper sensor</source>
        <translation>Der angeschlossene Sensor passt nicht zum gewählten Sensor. Bitte versuchen Sie es mit dem richtigen Sensor erneut.</translation>
    </message>
    <message>
        <source>Successfuly connected to sensor</source>
        <translation>Erfolgreich mit dem Sensor verbunden</translation>
    </message>
</context>
<context>
    <name>RegisterSessionExchange</name>
    <message>
        <source>unusable answer "%1"</source>
        <translation>unbrauchbare Antwort „%1“</translation>
    </message>
    <message>
        <source>the sensor answered "%1"</source>
        <translation>der Sensor antwortete „%1“</translation>
    </message>
</context>
<context>
    <name>AmselSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Connecting to sensor...</source>
        <translation>Verbindung zum Sensor wird hergestellt...</translation>
    </message>
    <message>
        <source>Sensor Operations Tool Bar</source>
        <translation>Werkzeugleiste Sensor</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NC</source>
        <translation>NC</translation>
    </message>
    <message>
        <source>All settings will be restored to factory defaults, continue ?</source>
        <translation>Alle Einstellungen werden auf die Werkseinstellungen zurückgesetzt. Fortfahren?</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Clear chart history</source>
        <translation>Diagrammverlauf löschen</translation>
    </message>
    <message>
        <source>DefaultSettings</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Do you really want to clear chart history ?</source>
        <translation>Möchten Sie den Diagrammverlauf wirklich löschen?</translation>
    </message>
    <message>
        <source>Enable live data</source>
        <translation>Live-Daten einschalten</translation>
    </message>
    <message>
        <source>File Tool Bar</source>
        <translation>Datei-Werkzeugleiste</translation>
    </message>
    <message>
        <source>Loaded settings will override the current project</source>
        <translation>Die geladenen Einstellungen überschreiben das aktuelle Projekt</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Opening settings...</source>
        <translation>Einstellungen werden geöffnet...</translation>
    </message>
    <message>
        <source>Restore factory defaults</source>
        <translation>Werkseinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Restore sensor&apos;s default settings</source>
        <translation>Werkseinstellungen des Sensors wiederherstellen</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Sensor Settings (*.wts)</source>
        <translation>Sensoreinstellungen (*.wts)</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>Einlernen</translation>
    </message>
    <message>
        <source>OFF Delay</source>
        <translation>Ausschaltverzögerung</translation>
    </message>
    <message>
        <source>ON Delay</source>
        <translation>Einschaltverzögerung</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>SessionWork</name>
    <message>
        <source>Connecting to the sensor</source>
        <translation>Das Verbinden mit dem Sensor</translation>
    </message>
    <message>
        <source>Reading the parameters</source>
        <translation>Das Lesen der Parameter</translation>
    </message>
    <message>
        <source>Writing the parameters</source>
        <translation>Das Schreiben der Parameter</translation>
    </message>
    <message>
        <source>The teach-in</source>
        <translation>Das Einlernen</translation>
    </message>
    <message>
        <source>%1 has not finished yet.
Stop it and close the window?</source>
        <translation>%1 ist noch nicht beendet.
Abbrechen und das Fenster schließen?</translation>
    </message>
</context>
</TS>
