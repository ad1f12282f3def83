<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CorvelSensorPlugin::Core::SensorWindow</name>
    <message>
        <source>The sensor&apos;s measurement stream could not be read, not even after %1 restarts. Please make sure that the address belongs to the sensor and that it is properly connected.</source>
        <translation>Der Messdatenstrom des Sensors konnte auch nach %1 Neustarts nicht gelesen werden. Bitte prüfen Sie, ob die Adresse zum Sensor gehört und ob er richtig angeschlossen ist.</translation>
    </message>
</context>
</TS>
