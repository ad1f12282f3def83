<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AssistantManager</name>
    <message>
        <source>Password entry</source>
        <translation>Passworteingabe</translation>
    </message>
    <message>
        <source>Please enter your device password.</source>
        <translation>Bitte geben Sie Ihr Gerätepasswort ein.</translation>
    </message>
    <message>
        <source>Create password</source>
        <translation>Passwort anlegen</translation>
    </message>
    <message>
        <source>Please enter your new password</source>
        <translation>Bitte geben Sie Ihr neues Passwort ein</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <source>Check the alignment of your device and make any necessary changes.</source>
        <translation>Prüfen Sie die Ausrichtung Ihres Geräts und korrigieren Sie sie bei Bedarf.</translation>
    </message>
    <message>
        <source>Signal strength indicator</source>
        <translation>Signalstärkeanzeige</translation>
    </message>
    <message>
        <source>Settings functions</source>
        <translation>Einstellfunktionen</translation>
    </message>
    <message>
        <source>Which settings functions should be used?</source>
        <translation>Welche Einstellfunktionen sollen verwendet werden?</translation>
    </message>
    <message>
        <source>Operating function</source>
        <translation>Betriebsfunktion</translation>
    </message>
    <message>
        <source>Muting</source>
        <translation>Muting</translation>
    </message>
    <message>
        <source>Blanking</source>
        <translation>Ausblendung</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Expert Menu</source>
        <translation>Expertenmenü</translation>
    </message>
    <message>
        <source>Operating functions</source>
        <translation>Betriebsfunktionen</translation>
    </message>
    <message>
        <source>Which operating functions should be used?</source>
        <translation>Welche Betriebsfunktionen sollen verwendet werden?</translation>
    </message>
    <message>
        <source>Restart inhibit &lt;br&gt;(RES)</source>
        <translation>Wiederanlaufsperre &lt;br&gt;(RES)</translation>
    </message>
    <message>
        <source>Contactor monitoring &lt;br&gt;(EDM)</source>
        <translation>Schützkontrolle &lt;br&gt;(EDM)</translation>
    </message>
    <message>
        <source>Beam coding &lt;br&gt;(CODE)</source>
        <translation>Strahlcodierung &lt;br&gt;(CODE)</translation>
    </message>
    <message>
        <source>Cascading &lt;br&gt;(CASC)</source>
        <translation>Kaskadierung &lt;br&gt;(CASC)</translation>
    </message>
    <message>
        <source>Which type of muting should be used?</source>
        <translation>Welche Muting-Art soll verwendet werden?</translation>
    </message>
    <message>
        <source>Cross muting</source>
        <translation>Kreuz-Muting</translation>
    </message>
    <message>
        <source>2-sensor linear muting</source>
        <translation>2-Sensor-Linear-Muting</translation>
    </message>
    <message>
        <source>4-sensor linear muting (sequence monitoring)</source>
        <translation>4-Sensor-Linear-Muting (Sequenzüberwachung)</translation>
    </message>
    <message>
        <source>4-sensor linear muting (time monitoring)</source>
        <translation>4-Sensor-Linear-Muting (Zeitüberwachung)</translation>
    </message>
    <message>
        <source>Which mode of operation should be used for blanking?</source>
        <translation>Welche Betriebsart soll für die Ausblendung verwendet werden?</translation>
    </message>
    <message>
        <source>Reduced resolution</source>
        <translation>Reduzierte Auflösung</translation>
    </message>
    <message>
        <source>Fix Blanking</source>
        <translation>Feste Ausblendung</translation>
    </message>
    <message>
        <source>Fix blanking with edge tolerance</source>
        <translation>Feste Ausblendung mit Randtoleranz</translation>
    </message>
    <message>
        <source>Floating blanking</source>
        <translation>Bewegliche Ausblendung</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Anzeigeeinstellungen</translation>
    </message>
    <message>
        <source>Which display setting should be used ?</source>
        <translation>Welche Anzeigeeinstellung soll verwendet werden ?</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Energy saving mode</source>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <source>Expert menu</source>
        <translation>Expertenmenü</translation>
    </message>
    <message>
        <source>Which settings should be used in the expert menu?</source>
        <translation>Welche Einstellungen sollen im Expertenmenü verwendet werden?</translation>
    </message>
    <message>
        <source>Signal output</source>
        <translation>Signalausgang</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Leuchtmelder</translation>
    </message>
    <message>
        <source>MicroSD (CARD)</source>
        <translation>MicroSD (CARD)</translation>
    </message>
    <message>
        <source>Password settings</source>
        <translation>Passworteinstellungen</translation>
    </message>
    <message>
        <source>Muting settings</source>
        <translation>Muting-Einstellungen</translation>
    </message>
    <message>
        <source>Muting duration</source>
        <translation>Muting-Dauer</translation>
    </message>
    <message>
        <source>Belt stop</source>
        <translation>Bandstopp</translation>
    </message>
    <message>
        <source>Muting enable</source>
        <translation>Muting-Freigabe</translation>
    </message>
    <message>
        <source>Direction setting</source>
        <translation>Richtungsvorgabe</translation>
    </message>
    <message>
        <source>End of muting upon clearing the ESPE</source>
        <translation>Muting-Ende bei Freiwerden der BWS</translation>
    </message>
    <message>
        <source>Partial muting</source>
        <translation>Partielles Muting</translation>
    </message>
    <message>
        <source>Full muting enable</source>
        <translation>Freigabe volles Muting</translation>
    </message>
    <message>
        <source>Gap suppression</source>
        <translation>Lückenunterdrückung</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Override</translation>
    </message>
    <message>
        <source>Which signal output functions should be used?</source>
        <translation>Welche Funktionen des Signalausgangs sollen verwendet werden?</translation>
    </message>
    <message>
        <source>Acknowledgement</source>
        <translation>Quittierung</translation>
    </message>
    <message>
        <source>OSSD</source>
        <translation>OSSD</translation>
    </message>
    <message>
        <source>Weak signal</source>
        <translation>Schwaches Signal</translation>
    </message>
    <message>
        <source>Synchronous running</source>
        <translation>Gleichlauf</translation>
    </message>
    <message>
        <source>Betriebsbereitschaft (RDY)</source>
        <translation>Betriebsbereitschaft (RDY)</translation>
    </message>
    <message>
        <source>For which switching states should the indicator lamp provide information?</source>
        <translation>Über welche Schaltzustände soll der Leuchtmelder informieren?</translation>
    </message>
    <message>
        <source>Muting activ</source>
        <translation>Muting aktiv</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>microSD (CARD)</source>
        <translation>microSD (CARD)</translation>
    </message>
    <message>
        <source>What operation should be performed with the microSD memory card?</source>
        <translation>Welche Aktion soll mit der microSD-Speicherkarte ausgeführt werden?</translation>
    </message>
    <message>
        <source>Save device configuration to memory card</source>
        <translation>Gerätekonfiguration auf Speicherkarte sichern</translation>
    </message>
    <message>
        <source>Copy configuration from memory card to device</source>
        <translation>Konfiguration von Speicherkarte auf Gerät kopieren</translation>
    </message>
    <message>
        <source>Please enter the value</source>
        <translation>Bitte geben Sie den Wert ein</translation>
    </message>
    <message>
        <source>Teach-In</source>
        <translation>Teach-In</translation>
    </message>
    <message>
        <source>Teach-in value</source>
        <translation>Teach-in-Wert</translation>
    </message>
    <message>
        <source>Teach - in value</source>
        <translation>Teach-in-Wert</translation>
    </message>
    <message>
        <source>Teach - in value - Reduced resolution</source>
        <translation>Teach-in-Wert - Reduzierte Auflösung</translation>
    </message>
    <message>
        <source>Teach - in value - Fix blanking</source>
        <translation>Teach-in-Wert - Feste Ausblendung</translation>
    </message>
    <message>
        <source>Teach-in value - Fix blanking with edge tolerance</source>
        <translation>Teach-in-Wert - Feste Ausblendung mit Randtoleranz</translation>
    </message>
    <message>
        <source>Teach-in value - Floating blanking</source>
        <translation>Teach-in-Wert - Bewegliche Ausblendung</translation>
    </message>
    <message>
        <source>Teach - in value - Partial muting </source>
        <translation>Teach-in-Wert - Partielles Muting </translation>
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
        <source>&lt;u&gt;Operating function :&lt;/u&gt;&lt;br&gt; Basic settings for use can be entered under operating functions.</source>
        <translation>&lt;u&gt;Betriebsfunktion :&lt;/u&gt;&lt;br&gt; Unter Betriebsfunktionen werden die Grundeinstellungen für den Einsatz vorgenommen.</translation>
    </message>
    <message>
        <source>&lt;u&gt;Expert Menu :&lt;/u&gt;&lt;br&gt;Settings used in the expert menu</source>
        <translation>&lt;u&gt;Expertenmenü :&lt;/u&gt;&lt;br&gt;Einstellungen des Expertenmenüs</translation>
    </message>
    <message>
        <source>&lt;u&gt;Reset to default settings :&lt;/u&gt;&lt;br&gt; Do you want to reset the device to its default settings?</source>
        <translation>&lt;u&gt;Auf Werkseinstellungen zurücksetzen :&lt;/u&gt;&lt;br&gt; Möchten Sie das Gerät auf seine Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>&lt;u&gt;Password:&lt;/u&gt;&lt;br&gt;The 4-place device password must first be entered in order to enter and save changes</source>
        <translation>&lt;u&gt;Passwort:&lt;/u&gt;&lt;br&gt;Das 4-stellige Gerätepasswort muss zuerst eingegeben werden, um Änderungen vorzunehmen und zu speichern</translation>
    </message>
    <message>
        <source>&lt;u&gt;Password:&lt;/u&gt;&lt;br&gt;The 4-place device password must first be entered in order to enter and save changes.</source>
        <translation>&lt;u&gt;Passwort:&lt;/u&gt;&lt;br&gt;Das 4-stellige Gerätepasswort muss zuerst eingegeben werden, um Änderungen vorzunehmen und zu speichern.</translation>
    </message>
</context>
<context>
    <name>Assistant</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Save &amp; Restart</source>
        <translation>Speichern &amp; Neustart</translation>
    </message>
    <message>
        <source>Reset value</source>
        <translation>Wert zurücksetzen</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel &amp; Restart</source>
        <translation>Abbrechen &amp; Neustart</translation>
    </message>
</context>
<context>
    <name>WelcomeAssistant</name>
    <message>
        <source>Welcome to Kalvio!</source>
        <translation>Willkommen bei Kalvio!</translation>
    </message>
    <message>
        <source>The Kalvio Assistant will guide you step by step through the configuration of your project.</source>
        <translation>Der Kalvio-Assistent führt Sie Schritt für Schritt durch die Konfiguration Ihres Projekts.</translation>
    </message>
    <message>
        <source>Find More!</source>
        <translation>Mehr erfahren!</translation>
    </message>
    <message>
        <source>Tips, Help and Software on:</source>
        <translation>Tipps, Hilfe und Software auf:</translation>
    </message>
    <message>
        <source>Don&#x27;t show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>ElementLoader</name>
    <message>
        <source>Close Assistant</source>
        <translation>Assistent schließen</translation>
    </message>
    <message>
        <source>Go to next module</source>
        <translation>Zum nächsten Modul</translation>
    </message>
</context>
</TS>
