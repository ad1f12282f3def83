<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ExportDialog</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>ExportDialogUi</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Separated by</source>
        <translation>Getrennt durch</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Output Preview</source>
        <translation>Ausgabevorschau</translation>
    </message>
</context>
<context>
    <name>Utils::ExportDialog</name>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>The data could not be exported to %1:
%2</source>
        <translation>Die Daten konnten nicht nach %1 exportiert werden:
%2</translation>
    </message>
</context>
<context>
    <name>SessionBulkRun</name>
    <message>
        <source>The sensor stopped answering while its parameters were read: %1 of %2 parameters were not read. Please make sure it is properly connected.</source>
        <translation>Der Sensor antwortete nicht mehr, während seine Parameter gelesen wurden: %1 von %2 Parametern wurden nicht gelesen. Bitte prüfen Sie, ob er richtig angeschlossen ist.</translation>
    </message>
    <message>
        <source>The sensor stopped answering while its parameters were written: %1 of %2 parameters were not written; the %3 written before stay written in the sensor. Please make sure it is properly connected.</source>
        <translation>Der Sensor antwortete nicht mehr, während seine Parameter geschrieben wurden: %1 von %2 Parametern wurden nicht geschrieben; die %3 zuvor geschriebenen bleiben im Sensor gespeichert. Bitte prüfen Sie, ob er richtig angeschlossen ist.</translation>
    </message>
    <message>
        <source>The sensor did not give these values; they show their previous values: %1.</source>
        <translation>Diese Werte hat der Sensor nicht geliefert; sie zeigen ihre bisherigen Werte: %1.</translation>
    </message>
    <message>
        <source>Reading was cancelled: %1 of %2 parameters were not read; they show their previous values.</source>
        <translation>Das Lesen wurde abgebrochen: %1 von %2 Parametern wurden nicht gelesen; sie zeigen ihre bisherigen Werte.</translation>
    </message>
    <message>
        <source>Writing was cancelled: %1 of %2 parameters were written and stay written in the sensor; %3 were not written.</source>
        <translation>Das Schreiben wurde abgebrochen: %1 von %2 Parametern wurden geschrieben und bleiben im Sensor gespeichert; %3 wurden nicht geschrieben.</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::IoLinkProgressDialog</name>
    <message>
        <source>updating...</source>
        <translation>wird aktualisiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::ChartSensorWindow</name>
    <message>
        <source>Object information</source>
        <translation>Objektinformation</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::RecordSensorWindow</name>
    <message>
        <source>Connecting to sensor</source>
        <translation>Verbindung zum Sensor</translation>
    </message>
    <message>
        <source>The sensor stopped answering before its parameter record was transferred; nothing more was read or written. Please make sure it is properly connected.</source>
        <translation>Der Sensor antwortete nicht mehr, bevor sein Parametersatz übertragen war; es wurde nichts mehr gelesen oder geschrieben. Bitte prüfen Sie, ob er richtig angeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Object information</source>
        <translation>Objektinformation</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::UltrasonicWindow</name>
    <message>
        <source>Object %1</source>
        <translation>Objekt %1</translation>
    </message>
    <message>
        <source>Object too close</source>
        <translation>Objekt zu nah</translation>
    </message>
    <message>
        <source>Object too far</source>
        <translation>Objekt zu weit</translation>
    </message>
    <message>
        <source> No data</source>
        <translation> Keine Daten</translation>
    </message>
</context>
<context>
    <name>Utils::ValueMarkerBase</name>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
</context>
<context>
    <name>WebAddress</name>
    <message>
        <source>Sensor information</source>
        <translation>Sensorinformationen</translation>
    </message>
    <message>
        <source>No web browser could show the sensor&apos;s information. It is on the page:
%1</source>
        <translation>Kein Webbrowser konnte die Informationen zum Sensor anzeigen. Sie stehen auf der Seite:
%1</translation>
    </message>
</context>
<context>
    <name>Utils::ConnectionStatus</name>
    <message>
        <source>Sensor Connected</source>
        <translation>Sensor verbunden</translation>
    </message>
    <message>
        <source>Sensor disconnected</source>
        <translation>Sensor getrennt</translation>
    </message>
</context>
<context>
    <name>timeLine</name>
    <message>
        <source>First</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>TimeLineIndependent</name>
    <message>
        <source>First</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>independentTimeLine</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>Utils::Plot</name>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Date + Time</source>
        <translation>Datum + Uhrzeit</translation>
    </message>
</context>
<context>
    <name>Utils::Charts::GenericChart</name>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
</context>
<context>
    <name>Utils::Charts::GenericChartMultiBase</name>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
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
</context>
<context>
    <name>Utils::ColorRenderer</name>
    <message>
        <source>Red :</source>
        <translation>Rot :</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>Reset calibration</source>
        <translation>Kalibrierung zurücksetzen</translation>
    </message>
    <message>
        <source>White level calibration</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Black level calibration</source>
        <translation>Schwarzabgleich</translation>
    </message>
    <message>
        <source>Color calibration</source>
        <translation>Farbkalibrierung</translation>
    </message>
    <message>
        <source>Please put a black object in front of the sensor and close this window</source>
        <translation>Bitte legen Sie ein schwarzes Objekt vor den Sensor und schließen Sie dieses Fenster</translation>
    </message>
    <message>
        <source>Please put a white object in front of the sensor and close this window</source>
        <translation>Bitte legen Sie ein weißes Objekt vor den Sensor und schließen Sie dieses Fenster</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>DataFrameSenderUi</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
</context>
</TS>
