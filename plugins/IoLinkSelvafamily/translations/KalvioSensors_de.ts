<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SensorWindow</name>
    <message>
        <source>%1 was not read from the sensor; it is not written.</source>
        <translation>%1 wurde nicht vom Sensor gelesen; der Wert wird nicht geschrieben.</translation>
    </message>
</context>
<context>
    <name>SelvaTeach</name>
    <message>
        <source>Teach Step: Do Step 1</source>
        <translation>Schritt 1 einlernen</translation>
    </message>
    <message>
        <source>Teach Step: Do Step 2</source>
        <translation>Schritt 2 einlernen</translation>
    </message>
</context>
<context>
    <name>SelvaTreeRules</name>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Last Teach Failed</source>
        <translation>Letztes Einlernen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Last Teach Successful</source>
        <translation>Letztes Einlernen erfolgreich</translation>
    </message>
    <message>
        <source>Last Teach Warning</source>
        <translation>Letztes Einlernen mit Warnung</translation>
    </message>
    <message>
        <source>Last Teach Changed</source>
        <translation>Letztes Einlernen geändert</translation>
    </message>
    <message>
        <source>Last Teach Canceled</source>
        <translation>Letztes Einlernen abgebrochen</translation>
    </message>
    <message>
        <source>Last Teach not posible emmiter disabled</source>
        <translation>Letztes Einlernen nicht möglich: Sender ausgeschaltet</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Last teach not possible.Jump detection enabled</source>
        <translation>Letztes Einlernen nicht möglich: Sprungerkennung eingeschaltet</translation>
    </message>
    <message>
        <source>Jump detection enabled</source>
        <translation>Sprungerkennung eingeschaltet</translation>
    </message>
</context>
</TS>
