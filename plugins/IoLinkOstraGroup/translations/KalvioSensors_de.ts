<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CorvelSensorPlugin::Core::ZarkoProcessDock</name>
    <message>
        <source>Process data</source>
        <translation>Prozessdaten</translation>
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
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>CorvelSensorPlugin::Core::ZarkoChannelPanel</name>
    <message>
        <source>CH </source>
        <translation>K </translation>
    </message>
    <message>
        <source>Module </source>
        <translation>Modul </translation>
    </message>
</context>
</TS>
