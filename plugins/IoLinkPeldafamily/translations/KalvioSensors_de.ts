<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SensorWindow</name>
    <message>
        <source>Too high</source>
        <translation>Zu hoch</translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation>Kein Signal</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>The sensor did not respond, please make sure it is properly connected to the selected port and try again</source>
        <translation>Der Sensor hat nicht geantwortet. Bitte prüfen Sie, ob er richtig am gewählten Anschluss angeschlossen ist, und versuchen Sie es erneut</translation>
    </message>
</context>
</TS>
