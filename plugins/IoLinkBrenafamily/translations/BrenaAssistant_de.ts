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
    <message>
        <source>&lt;u&gt;Restart inhibit (RES):&lt;/u&gt;&lt;br&gt;After reaching into the safety field, the outputs stay off until the restart button is pressed, even when the field is free again.</source>
        <translation>&lt;u&gt;Wiederanlaufsperre (RES):&lt;/u&gt;&lt;br&gt;Nach einem Eingriff in das Schutzfeld bleiben die Sicherheitsausgänge abgeschaltet, bis die Wiederanlauftaste betätigt wird, auch wenn das Schutzfeld wieder frei ist.</translation>
    </message>
    <message>
        <source>&lt;u&gt;Contactor monitoring (EDM):&lt;/u&gt;&lt;br&gt;Contactor monitoring conducts dynamic monitoring of the contactors switched by the safety outputs.</source>
        <translation>&lt;u&gt;Schützkontrolle (EDM):&lt;/u&gt;&lt;br&gt;Die Schützkontrolle überwacht dynamisch die Schütze, die von den Sicherheitsausgängen geschaltet werden.</translation>
    </message>
    <message>
        <source>&lt;u&gt;Beam coding:&lt;/u&gt;&lt;br&gt;The receiver only reacts to the light beams of the corresponding emitter.</source>
        <translation>&lt;u&gt;Strahlcodierung:&lt;/u&gt;&lt;br&gt;Der Empfänger reagiert nur auf die Lichtstrahlen des zugehörigen Senders.</translation>
    </message>
    <message>
        <source>&lt;u&gt;Cascading:&lt;/u&gt;&lt;br&gt;Cascading is used to monitor several safety fields with one pair of curtains.</source>
        <translation>&lt;u&gt;Kaskadierung:&lt;/u&gt;&lt;br&gt;Mit der Kaskadierung werden mehrere Schutzfelder mit einem einzigen Sender-Empfänger-Paar überwacht.</translation>
    </message>
    <message>
        <source>&lt;u&gt;Muting :&lt;/u&gt;&lt;br&gt;Muting is a function which temporarily and safely shunts out the protective function so that material can pass through the safety field.</source>
        <translation>&lt;u&gt;Muting :&lt;/u&gt;&lt;br&gt;Muting ist eine Funktion, die die Schutzfunktion vorübergehend und sicher überbrückt, damit Material durch das Schutzfeld transportiert werden kann.</translation>
    </message>
    <message>
        <source>&lt;u&gt;Blanking :&lt;/u&gt;&lt;br&gt;Blanking is required for applications in which objects protrude into the safety field as part of the process.</source>
        <translation>&lt;u&gt;Ausblendung :&lt;/u&gt;&lt;br&gt;Die Ausblendung wird für Anwendungen benötigt, bei denen Objekte prozessbedingt in das Schutzfeld hineinragen.</translation>
    </message>
    <message>
        <source>&lt;u&gt;Display :&lt;/u&gt;&lt;br&gt;The display can be adjusted such that it does not interfere with running operations (e.g. at manual workstations). </source>
        <translation>&lt;u&gt;Anzeige :&lt;/u&gt;&lt;br&gt;Die Anzeige lässt sich so einstellen, dass sie den laufenden Betrieb nicht stört (z. B. an Handarbeitsplätzen). </translation>
    </message>
    <message>
        <source>&lt;u&gt;Signal output :&lt;/u&gt;&lt;br&gt; Pin 6 is the IO-Link output at the receiver&#x27;s system connector. It can also report a chosen state.</source>
        <translation>&lt;u&gt;Signalausgang :&lt;/u&gt;&lt;br&gt; Pin 6 ist der IO-Link-Ausgang am Systemstecker des Empfängers. Er kann zusätzlich einen gewählten Zustand melden.</translation>
    </message>
    <message>
        <source>&lt;u&gt;Lamp :&lt;/u&gt;&lt;br&gt; Depending on how the parameters are configured, the sensor and the situation, the various statuses of the protective device are displayed.</source>
        <translation>&lt;u&gt;Leuchtmelder :&lt;/u&gt;&lt;br&gt; Je nach Parametrierung, Sensor und Situation werden die verschiedenen Zustände der Schutzeinrichtung angezeigt.</translation>
    </message>
    <message>
        <source>&lt;u&gt;MicroSD :&lt;/u&gt;&lt;br&gt;The protective device can be supplemented with a readable, writable microSD memory card.</source>
        <translation>&lt;u&gt;MicroSD :&lt;/u&gt;&lt;br&gt;Die Schutzeinrichtung kann um eine les- und beschreibbare microSD-Speicherkarte ergänzt werden.</translation>
    </message>
    <message>
        <source>&lt;u&gt;Create password :&lt;/u&gt;&lt;br&gt; Password protection prevents unauthorized or inadvertent changes to the protective device.</source>
        <translation>&lt;u&gt;Passwort anlegen :&lt;/u&gt;&lt;br&gt; Der Passwortschutz verhindert unbefugte oder versehentliche Änderungen an der Schutzeinrichtung.</translation>
    </message>
    <message>
        <source>&lt;u&gt;Reduced resolution :&lt;/u&gt;&lt;br&gt; This function electronically reduces the resolution of the protective device: up to the set number of beams may be interrupted.</source>
        <translation>&lt;u&gt;Reduzierte Auflösung :&lt;/u&gt;&lt;br&gt; Diese Funktion verringert die Auflösung der Schutzeinrichtung elektronisch: bis zur eingestellten Anzahl von Strahlen dürfen unterbrochen sein.</translation>
    </message>
    <message>
        <source>&lt;u&gt;Teach-in value:&lt;/u&gt;&lt;br&gt;The number of interrupted beams is saved here as a value.&lt;br&gt;Select Start in order to start the teach-in process.&lt;br&gt;Select Stop in order to end the teach-in process.</source>
        <translation>&lt;u&gt;Teach-in-Wert:&lt;/u&gt;&lt;br&gt;Hier wird die Anzahl der unterbrochenen Strahlen als Wert gespeichert.&lt;br&gt;Wählen Sie Start, um den Teach-in-Vorgang zu starten.&lt;br&gt;Wählen Sie Stopp, um den Teach-in-Vorgang zu beenden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Muting:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Muting is a function which temporarily and safely shunts out the protective function while material passes through the safety field.</source>
        <translation>&lt;b&gt;&lt;u&gt;Muting:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Muting ist eine Funktion, die die Schutzfunktion vorübergehend und sicher überbrückt, während Material durch das Schutzfeld transportiert wird.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Muting:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Cross muting&lt;/u&gt;&lt;br&gt;Cross muting makes it possible to move objects through the safety field with two crossed muting sensors.</source>
        <translation>&lt;b&gt;&lt;u&gt;Muting:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Kreuz-Muting&lt;/u&gt;&lt;br&gt;Beim Kreuz-Muting werden Objekte mit zwei gekreuzten Muting-Sensoren durch das Schutzfeld transportiert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Muting:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;2-sensor linear muting&lt;/u&gt;&lt;br&gt;2-sensor linear muting makes it possible to move objects out of a danger zone with two sensors in a row.</source>
        <translation>&lt;b&gt;&lt;u&gt;Muting:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;2-Sensor-Linear-Muting&lt;/u&gt;&lt;br&gt;Beim 2-Sensor-Linear-Muting werden Objekte mit zwei hintereinander angeordneten Sensoren aus einem Gefahrbereich heraus transportiert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Muting:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;4-sensor linear muting (sequence monitoring)&lt;/u&gt;&lt;br&gt;Four sensors in a row; the order in which they are interrupted is monitored.</source>
        <translation>&lt;b&gt;&lt;u&gt;Muting:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;4-Sensor-Linear-Muting (Sequenzüberwachung)&lt;/u&gt;&lt;br&gt;Vier hintereinander angeordnete Sensoren; die Reihenfolge, in der sie unterbrochen werden, wird überwacht.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Muting:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;4-sensor linear muting (time monitoring)&lt;/u&gt;&lt;br&gt;Four sensors in a row; the time between the sensors of a pair is monitored.</source>
        <translation>&lt;b&gt;&lt;u&gt;Muting:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;4-Sensor-Linear-Muting (Zeitüberwachung)&lt;/u&gt;&lt;br&gt;Vier hintereinander angeordnete Sensoren; die Zeit zwischen den beiden Sensoren eines Paares wird überwacht.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Blanking:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Blanking is required for applications in which objects protrude into the safety field as part of the process.</source>
        <translation>&lt;b&gt;&lt;u&gt;Ausblendung:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Die Ausblendung wird für Anwendungen benötigt, bei denen Objekte prozessbedingt in das Schutzfeld hineinragen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Blanking:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Reduced resolution&lt;/u&gt;&lt;br&gt;This function electronically reduces the resolution: a set number of interrupted beams anywhere in the field is tolerated.</source>
        <translation>&lt;b&gt;&lt;u&gt;Ausblendung:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Reduzierte Auflösung&lt;/u&gt;&lt;br&gt;Diese Funktion verringert die Auflösung elektronisch: eine eingestellte Anzahl unterbrochener Strahlen wird an beliebiger Stelle im Schutzfeld toleriert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Blanking:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Fix Blanking&lt;/u&gt;&lt;br&gt;If a fixed object is always at the same place in the field, its beams can be blanked.</source>
        <translation>&lt;b&gt;&lt;u&gt;Ausblendung:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Feste Ausblendung&lt;/u&gt;&lt;br&gt;Befindet sich ein feststehendes Objekt immer an derselben Stelle im Schutzfeld, lassen sich seine Strahlen ausblenden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Blanking:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Fix blanking with edge tolerance&lt;/u&gt;&lt;br&gt;Like fix blanking; the object&#x27;s edges may move by one beam.</source>
        <translation>&lt;b&gt;&lt;u&gt;Ausblendung:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Feste Ausblendung mit Randtoleranz&lt;/u&gt;&lt;br&gt;Wie die feste Ausblendung; die Ränder des Objekts dürfen sich um einen Strahl verschieben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Blanking:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Floating blanking&lt;/u&gt;&lt;br&gt;The floating blanking function tolerates an object of a taught size anywhere in the field.</source>
        <translation>&lt;b&gt;&lt;u&gt;Ausblendung:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Bewegliche Ausblendung&lt;/u&gt;&lt;br&gt;Die bewegliche Ausblendung toleriert ein Objekt eingelernter Größe an beliebiger Stelle im Schutzfeld.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Muting settings:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Muting duration&lt;/u&gt;&lt;br&gt;The maximum duration of a valid muting sequence is limited in order to avoid manipulation. It is either 300 seconds or 8 hours.</source>
        <translation>&lt;b&gt;&lt;u&gt;Muting-Einstellungen:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Muting-Dauer&lt;/u&gt;&lt;br&gt;Die maximale Dauer eines gültigen Muting-Vorgangs ist begrenzt, um Manipulationen zu verhindern. Sie beträgt entweder 300 Sekunden oder 8 Stunden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Muting settings:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Belt stop&lt;/u&gt;&lt;br&gt;The belt stop signal function permits high system availability: the muting duration stops while the belt stands.</source>
        <translation>&lt;b&gt;&lt;u&gt;Muting-Einstellungen:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Bandstopp&lt;/u&gt;&lt;br&gt;Das Bandstoppsignal ermöglicht eine hohe Anlagenverfügbarkeit: die Muting-Dauer wird angehalten, solange das Förderband steht.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Muting settings:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Muting enable&lt;/u&gt;&lt;br&gt;The muting enable function provides the user with additional safety when working with muting: muting only starts while the enable signal is present.</source>
        <translation>&lt;b&gt;&lt;u&gt;Muting-Einstellungen:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Muting-Freigabe&lt;/u&gt;&lt;br&gt;Die Muting-Freigabe bietet zusätzliche Sicherheit beim Arbeiten mit Muting: das Muting beginnt nur, solange das Freigabesignal anliegt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Muting settings:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Direction setting&lt;/u&gt;&lt;br&gt;This function can be used to enhance safety during muting: objects may only pass in the set direction.</source>
        <translation>&lt;b&gt;&lt;u&gt;Muting-Einstellungen:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Richtungsvorgabe&lt;/u&gt;&lt;br&gt;Mit dieser Funktion lässt sich die Sicherheit beim Muting erhöhen: Objekte dürfen das Schutzfeld nur in der vorgegebenen Richtung passieren.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Muting settings:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;End of muting upon clearing the ESPE&lt;/u&gt;&lt;br&gt;The end muting function makes it possible to deactivate muting as soon as the safety field is free again.</source>
        <translation>&lt;b&gt;&lt;u&gt;Muting-Einstellungen:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Muting-Ende bei Freiwerden der BWS&lt;/u&gt;&lt;br&gt;Mit dieser Funktion wird das Muting beendet, sobald das Schutzfeld wieder frei ist.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Muting settings:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Partial muting&lt;/u&gt;&lt;br&gt;In the case of partial muting, only a portion of the protective device is muted; the rest keeps protecting.</source>
        <translation>&lt;b&gt;&lt;u&gt;Muting-Einstellungen:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Partielles Muting&lt;/u&gt;&lt;br&gt;Beim partiellen Muting wird nur ein Teil der Schutzeinrichtung überbrückt; der übrige Teil schützt weiter.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Muting settings:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Full muting enable&lt;/u&gt;&lt;br&gt;In applications in which object height varies, full muting can be enabled for the whole field.</source>
        <translation>&lt;b&gt;&lt;u&gt;Muting-Einstellungen:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Freigabe volles Muting&lt;/u&gt;&lt;br&gt;In Anwendungen mit wechselnder Objekthöhe kann das volle Muting für das ganze Schutzfeld freigegeben werden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Muting settings:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Gap suppression&lt;/u&gt;&lt;br&gt;The gap suppression function is used to ensure that a brief interruption of a muting signal does not end muting.</source>
        <translation>&lt;b&gt;&lt;u&gt;Muting-Einstellungen:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Lückenunterdrückung&lt;/u&gt;&lt;br&gt;Die Lückenunterdrückung sorgt dafür, dass eine kurze Unterbrechung eines Muting-Signals das Muting nicht beendet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Muting settings:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Override&lt;/u&gt;&lt;br&gt;The override function makes it possible to transport objects out of the muting area despite interruption of the safety field.</source>
        <translation>&lt;b&gt;&lt;u&gt;Muting-Einstellungen:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Override&lt;/u&gt;&lt;br&gt;Mit der Override-Funktion lassen sich Objekte trotz unterbrochenem Schutzfeld aus dem Muting-Bereich heraus transportieren.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Save:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Save device configuration to memory card&lt;/u&gt;&lt;br&gt;The protective device can be supplemented with a readable, writable microSD memory card.</source>
        <translation>&lt;b&gt;&lt;u&gt;Speichern:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Gerätekonfiguration auf Speicherkarte sichern&lt;/u&gt;&lt;br&gt;Die Schutzeinrichtung kann um eine les- und beschreibbare microSD-Speicherkarte ergänzt werden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;Copy:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Copy configuration from memory card to device&lt;/u&gt;&lt;br&gt;The protective device can be supplemented with a readable, writable microSD memory card.</source>
        <translation>&lt;b&gt;&lt;u&gt;Kopieren:&lt;/u&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;&lt;u&gt;Konfiguration von Speicherkarte auf Gerät kopieren&lt;/u&gt;&lt;br&gt;Die Schutzeinrichtung kann um eine les- und beschreibbare microSD-Speicherkarte ergänzt werden.</translation>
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
