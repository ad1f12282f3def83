<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SensorNames</name>
    <message>
        <source>Torna roller sensor</source>
        <translation>Torna Rollensensor</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Connection Diagramm</source>
        <translation>Anschlussbild</translation>
    </message>
    <message>
        <source>Infobox</source>
        <translation>Infofeld</translation>
    </message>
    <message>
        <source>The settings file was incomplete: nothing was written to the sensor.</source>
        <translation>Die Einstellungsdatei war unvollständig: Es wurde nichts auf den Sensor geschrieben.</translation>
    </message>
    <message>
        <source>Read mode</source>
        <translation>Lesemodus</translation>
    </message>
    <message>
        <source>Write mode</source>
        <translation>Schreibmodus</translation>
    </message>
    <message>
        <source>writing...</source>
        <translation>schreiben...</translation>
    </message>
    <message>
        <source>Transmission successfully</source>
        <translation>Übertragung erfolgreich</translation>
    </message>
    <message>
        <source>the reader could not write the tag.</source>
        <translation>der Leser konnte den Tag nicht beschreiben.</translation>
    </message>
    <message>
        <source>the sensor did not confirm the transmission.</source>
        <translation>der Sensor hat die Übertragung nicht bestätigt.</translation>
    </message>
    <message>
        <source>The sensor&apos;s parameters could not be read from the tag.</source>
        <translation>Die Parameter des Sensors konnten nicht vom Tag gelesen werden.</translation>
    </message>
    <message>
        <source>The reader could not write the tag.</source>
        <translation>Der Leser konnte den Tag nicht beschreiben.</translation>
    </message>
    <message>
        <source>The sensor did not confirm the transmission.</source>
        <translation>Der Sensor hat die Übertragung nicht bestätigt.</translation>
    </message>
    <message>
        <source>The parameters were not written: %1</source>
        <translation>Die Parameter wurden nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>the sensor knows no such command</source>
        <translation>der Sensor kennt diesen Befehl nicht</translation>
    </message>
    <message>
        <source>Please place the sensor on the reader: the factory settings were not restored.</source>
        <translation>Bitte legen Sie den Sensor auf den Leser: die Werkseinstellungen wurden nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>The selected settings are not for the current sensor!</source>
        <translation>Die gewählten Einstellungen sind nicht für den aktuellen Sensor!</translation>
    </message>
    <message>
        <source>A delay of %1 s does not fit the sensor (0 ... %2 s).</source>
        <translation>Eine Verzögerung von %1 s passt nicht in den Sensor (0 ... %2 s).</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::TornaSenderUi</name>
    <message>
        <source>writing...</source>
        <translation>schreiben...</translation>
    </message>
    <message>
        <source>Connecting with the sensor. Please put the USB stick closer to the sensor!</source>
        <translation>Verbindung zum Sensor wird aufgebaut. Bitte halten Sie den USB-Stick näher an den Sensor!</translation>
    </message>
</context>
</TS>
