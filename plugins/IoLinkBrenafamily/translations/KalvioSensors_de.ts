<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SensorWindow</name>
    <message>
        <source>Teach in</source>
        <translation>Einlernen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Cancel Teach-In</source>
        <translation>Einlernen abbrechen</translation>
    </message>
    <message>
        <source>Teach-in-value</source>
        <translation>Einlernwert</translation>
    </message>
    <message>
        <source>The password was not sent: %1</source>
        <translation>Das Passwort wurde nicht gesendet: %1</translation>
    </message>
    <message>
        <source>A password is a number from 0 to %1.</source>
        <translation>Ein Passwort ist eine Zahl von 0 bis %1.</translation>
    </message>
    <message>
        <source>IO-L</source>
        <translation>IO-L</translation>
    </message>
    <message>
        <source>Device State</source>
        <translation>Gerätezustand</translation>
    </message>
    <message>
        <source>Output State</source>
        <translation>Ausgangszustand</translation>
    </message>
    <message>
        <source>Input State</source>
        <translation>Eingangszustand</translation>
    </message>
    <message>
        <source>Password entry successful</source>
        <translation>Passworteingabe erfolgreich</translation>
    </message>
    <message>
        <source>Access denied! Error code 8023</source>
        <translation>Zugriff verweigert! Fehlercode 8023</translation>
    </message>
    <message>
        <source>The entered password is incorrect. Please try again.</source>
        <translation>Das eingegebene Passwort ist falsch. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The sensor did not answer the password: it was not checked. Please make sure the sensor is connected and try again.</source>
        <translation>Der Sensor hat auf das Passwort nicht geantwortet: es wurde nicht geprüft. Bitte prüfen Sie die Verbindung zum Sensor und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Do you want to reset the device to its default settings ?</source>
        <translation>Möchten Sie das Gerät auf seine Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Low Signal</source>
        <translation>Schwaches Signal</translation>
    </message>
    <message>
        <source>Medium Signal</source>
        <translation>Mittleres Signal</translation>
    </message>
    <message>
        <source>Good Signal</source>
        <translation>Gutes Signal</translation>
    </message>
    <message>
        <source>High Signal</source>
        <translation>Starkes Signal</translation>
    </message>
    <message>
        <source>Adjustment mandatory</source>
        <translation>Ausrichtung erforderlich</translation>
    </message>
    <message>
        <source>Adjustment recommended</source>
        <translation>Ausrichtung empfohlen</translation>
    </message>
    <message>
        <source>Minor adjustment recommended</source>
        <translation>Geringe Nachjustierung empfohlen</translation>
    </message>
    <message>
        <source>No adjustment needed</source>
        <translation>Keine Ausrichtung nötig</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::AssistantDock</name>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::AssistantUnavailableDock</name>
    <message>
        <source>The assistant cannot be shown: %1</source>
        <translation>Der Assistent kann nicht angezeigt werden: %1</translation>
    </message>
</context>
</TS>
