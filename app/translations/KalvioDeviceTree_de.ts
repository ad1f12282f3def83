<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppCore::DeviceManagerSystem::DeviceManagerGui</name>
    <message>
        <source>Laser Sensors for Distance Measurement</source>
        <translation>Lasersensoren zur Abstandsmessung</translation>
    </message>
    <message>
        <source>Reflex Senors Energetic</source>
        <translation>Energetische Reflextaster</translation>
    </message>
    <message>
        <source>Reflex Sensors with Background Suppresion</source>
        <translation>Reflextaster mit Hintergrundausblendung</translation>
    </message>
    <message>
        <source>Luminiscence Sensors</source>
        <translation>Lumineszenzsensoren</translation>
    </message>
    <message>
        <source>Color Sensors</source>
        <translation>Farbsensoren</translation>
    </message>
    <message>
        <source>Print Mark Readers</source>
        <translation>Druckmarkenleser</translation>
    </message>
    <message>
        <source>Universal Retro-Reflex Sensors</source>
        <translation>Universelle Reflexlichtschranken</translation>
    </message>
    <message>
        <source>Sensors for Roller Conveyor Systems</source>
        <translation>Sensoren für Rollenförderer</translation>
    </message>
    <message>
        <source>Retro-Reflex Sensors for Transparent Objects</source>
        <translation>Reflexlichtschranken für transparente Objekte</translation>
    </message>
    <message>
        <source>Through-Beam Sensors</source>
        <translation>Einweglichtschranken</translation>
    </message>
    <message>
        <source>Temperature Sensors for Contactless Messurement</source>
        <translation>Temperatursensoren zur berührungslosen Messung</translation>
    </message>
    <message>
        <source>Fiber-Optic Cable Sensors</source>
        <translation>Lichtleitersensoren</translation>
    </message>
    <message>
        <source>Gloss Sensors</source>
        <translation>Glanzsensoren</translation>
    </message>
    <message>
        <source>Contrast Sensors</source>
        <translation>Kontrastsensoren</translation>
    </message>
    <message>
        <source>Evaluation Technology</source>
        <translation>Auswertetechnik</translation>
    </message>
    <message>
        <source>Distance Sensors</source>
        <translation>Abstandssensoren</translation>
    </message>
    <message>
        <source>Flow Sensors</source>
        <translation>Strömungssensoren</translation>
    </message>
    <message>
        <source>Temperature Sensors</source>
        <translation>Temperatursensoren</translation>
    </message>
    <message>
        <source>Fill-level Sensors</source>
        <translation>Füllstandsensoren</translation>
    </message>
    <message>
        <source>Pressure Sensors</source>
        <translation>Drucksensoren</translation>
    </message>
    <message>
        <source>Safety Light Curtain</source>
        <translation>Sicherheitslichtvorhang</translation>
    </message>
    <message>
        <source>Safety Light Arrays</source>
        <translation>Sicherheitslichtgitter</translation>
    </message>
    <message>
        <source>Industrial RFID Reader</source>
        <translation>Industrielles RFID-Lesegerät</translation>
    </message>
    <message>
        <source>Inductive Ring Sensors</source>
        <translation>Induktive Ringsensoren</translation>
    </message>
</context>
</TS>
