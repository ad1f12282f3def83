<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>Not used</source>
        <translation>Nicht benutzt</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Leise</translation>
    </message>
    <message>
        <source>Barrier Emitter</source>
        <translation>Schranke Sender</translation>
    </message>
    <message>
        <source>Barrier Receiver</source>
        <translation>Schranke Empfänger</translation>
    </message>
    <message>
        <source>Teach-in not possible. The far switching point has to be higher than the near switching point.</source>
        <translation>Einlernen nicht möglich. Der ferne Schaltpunkt muss größer als der nahe Schaltpunkt sein.</translation>
    </message>
    <message>
        <source>Teach-in not possible. The near switching point has to be smaller than the far switching point.</source>
        <translation>Einlernen nicht möglich. Der nahe Schaltpunkt muss kleiner als der ferne Schaltpunkt sein.</translation>
    </message>
    <message>
        <source>Operating Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>In the selected operating mode is no distance value available.</source>
        <translation>In der gewählten Betriebsart ist kein Abstandswert verfügbar.</translation>
    </message>
    <message>
        <source>Synchronous operation is only possible if the operating mode is on synchronous slaves or master mode !</source>
        <translation>Synchronbetrieb ist nur in den Betriebsarten Synchron-Master und Synchron-Slave möglich!</translation>
    </message>
</context>
</TS>
