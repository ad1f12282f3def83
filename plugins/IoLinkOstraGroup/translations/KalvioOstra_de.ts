<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CorvelSensorPlugin::Core::RfidStatusDock</name>
    <message>
        <source>Process data</source>
        <translation>Prozessdaten</translation>
    </message>
    <message>
        <source>Device to Master</source>
        <translation>Gerät an Master</translation>
    </message>
</context>
<context>
    <name>RfidProcessData</name>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Auto-Read</source>
        <translation>Auto-Lesen</translation>
    </message>
    <message>
        <source>Auto-Write</source>
        <translation>Auto-Schreiben</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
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
    <name>CorvelSensorPlugin::Core::RfidProcessPanel</name>
    <message>
        <source>Process data output Tag-&gt;Reader</source>
        <translation>Prozessdaten Ausgang Tag-&gt;Leser</translation>
    </message>
    <message>
        <source>Process data input  Reader-&gt;Tag</source>
        <translation>Prozessdaten Eingang  Leser-&gt;Tag</translation>
    </message>
    <message>
        <source>Ready flag</source>
        <translation>Bereit-Flag</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Antenna State</source>
        <translation>Antennenzustand</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>Set all</source>
        <translation>Alle setzen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle löschen</translation>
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
        <source>Antena On</source>
        <translation>Antenne ein</translation>
    </message>
    <message>
        <source>Antena Off</source>
        <translation>Antenne aus</translation>
    </message>
</context>
<context>
    <name>OstraRecords</name>
    <message>
        <source>The password must be a whole number from 0 to 4294967295.</source>
        <translation>Das Passwort muss eine ganze Zahl von 0 bis 4294967295 sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no hexadecimal number.</source>
        <translation>&quot;%1&quot; enthält keine Hexadezimalzahl.</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>The password was not taken: a password is a number from 0 to %1.</source>
        <translation>Das Passwort wurde nicht übernommen: Ein Passwort ist eine Zahl von 0 bis %1.</translation>
    </message>
    <message>
        <source>Type the password to write the security settings.</source>
        <translation>Geben Sie das Passwort ein, um die Sicherheitseinstellungen zu schreiben.</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>Werkseinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>The sensor's settings will be replaced by its factory settings. Continue?</source>
        <translation>Die Einstellungen des Sensors werden durch die Werkseinstellungen ersetzt. Fortfahren?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written: the text takes %2 bytes; the sensor keeps at most %3.</source>
        <translation>&quot;%1&quot; wurde nicht geschrieben: Der Text belegt %2 Bytes; der Sensor speichert höchstens %3.</translation>
    </message>
</context>
</TS>
