<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SensorWindow</name>
    <message>
        <source>These settings could not be written to the sensor: %1</source>
        <translation>Diese Einstellungen konnten nicht in den Sensor geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::DovChart</name>
    <message>
        <source> Measurement Rate</source>
        <translation> Messrate</translation>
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
        <source>Peak (line)</source>
        <translation>Peak (Linie)</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Intensity (%)</source>
        <translation>Intensität (%)</translation>
    </message>
    <message>
        <source>Measurement Rate(Hz)</source>
        <translation>Messrate (Hz)</translation>
    </message>
    <message>
        <source>Distance (mm)</source>
        <translation>Abstand (mm)</translation>
    </message>
    <message>
        <source>Distance (mm) per Encoder Values</source>
        <translation>Abstand (mm) je Encoderwert</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation>Ausgang %1</translation>
    </message>
</context>
<context>
    <name>DovLaserEntries</name>
    <message>
        <source> (Laser Class 1)</source>
        <translation> (Laserklasse 1)</translation>
    </message>
    <message>
        <source> (Laser Class 2)</source>
        <translation> (Laserklasse 2)</translation>
    </message>
    <message>
        <source>Laser off</source>
        <translation>Laser aus</translation>
    </message>
</context>
<context>
    <name>DovLog</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The measurement log cannot be created in %1: %2</source>
        <translation>Das Messprotokoll kann in %1 nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>"%1" is not an IPv4 address. Please enter the sensor's address as four numbers separated by dots, for example 192.168.0.225.</source>
        <translation>„%1“ ist keine IPv4-Adresse. Bitte geben Sie die Adresse des Sensors als vier durch Punkte getrennte Zahlen ein, zum Beispiel 192.168.0.225.</translation>
    </message>
    <message>
        <source>The sensor found reported no usable IPv4 address ("%1").</source>
        <translation>Der gefundene Sensor meldet keine verwendbare IPv4-Adresse („%1“).</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>These settings could not be written to the sensor: %1</source>
        <translation>Diese Einstellungen konnten nicht in den Sensor geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>networkSettingsDialog</name>
    <message>
        <source>"%1" is not a valid IP address. Please enter four numbers from 0 to 255 separated by dots, for example 192.168.0.225.</source>
        <translation>„%1“ ist keine gültige IP-Adresse. Bitte geben Sie vier durch Punkte getrennte Zahlen von 0 bis 255 ein, zum Beispiel 192.168.0.225.</translation>
    </message>
    <message>
        <source>"%1" is not a valid netmask. A netmask is four numbers from 0 to 255 separated by dots whose bits are ones followed by zeros, for example 255.255.255.0.</source>
        <translation>„%1“ ist keine gültige Netzmaske. Eine Netzmaske besteht aus vier durch Punkte getrennten Zahlen von 0 bis 255, deren Bits erst Einsen und dann Nullen sind, zum Beispiel 255.255.255.0.</translation>
    </message>
    <message>
        <source>"%1" is not a valid gateway address. Please enter four numbers from 0 to 255 separated by dots, or 0.0.0.0 for no gateway.</source>
        <translation>„%1“ ist keine gültige Gateway-Adresse. Bitte geben Sie vier durch Punkte getrennte Zahlen von 0 bis 255 ein, oder 0.0.0.0 für kein Gateway.</translation>
    </message>
    <message>
        <source>The gateway %1 does not lie in the network of %2 with the netmask %3.</source>
        <translation>Das Gateway %1 liegt nicht im Netz von %2 mit der Netzmaske %3.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Changing settings</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>The settings change failed</source>
        <translation>Die Änderung der Einstellungen ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The settings will be active only after manually restarting the sensor</source>
        <translation>Die Einstellungen werden erst nach einem manuellen Neustart des Sensors wirksam</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::NetworkSettingsDialog</name>
    <message>
        <source>Network Settings</source>
        <translation>Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>You can change the sensor IP address from this field</source>
        <translation>Hier können Sie die IP-Adresse des Sensors ändern</translation>
    </message>
    <message>
        <source>Netmask:</source>
        <translation>Netzmaske:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Validate IP address</source>
        <translation>IP-Adresse prüfen</translation>
    </message>
    <message>
        <source>The IP address you entered will not be accessible from your connected network interfaces. Are you sure you want to continue ?</source>
        <translation>Die eingegebene IP-Adresse ist über die verbundenen Netzwerkschnittstellen nicht erreichbar. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>The sensor will restart. Are you sure you want to continue ?</source>
        <translation>Der Sensor wird neu gestartet. Möchten Sie fortfahren?</translation>
    </message>
</context>
</TS>
