<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
  <context>
    <name>AboutDialog</name>
    <message>
      <source>About</source>
      <translation>Über</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Schließen</translation>
    </message>
  </context>
  <context>
    <name>AppCore::AboutDialog</name>
    <message>
      <source>Version: %1</source>
      <translation>Version: %1</translation>
    </message>
    <message>
      <source>Kalvio finds, connects and configures industrial sensors and shows their values live.</source>
      <translation>Kalvio findet, verbindet und konfiguriert Industriesensoren und zeigt ihre Werte live.</translation>
    </message>
    <message>
      <source>It is built with these libraries:</source>
      <translation>Es verwendet diese Bibliotheken:</translation>
    </message>
    <message>
      <source>GNU LGPL version 3</source>
      <translation>GNU LGPL Version 3</translation>
    </message>
    <message>
      <source>Qwt License 1.0 (GNU LGPL 2.1 with exceptions)</source>
      <translation>Qwt-Lizenz 1.0 (GNU LGPL 2.1 mit Ausnahmen)</translation>
    </message>
    <message>
      <source>zlib License</source>
      <translation>zlib-Lizenz</translation>
    </message>
    <message>
      <source>Boost Software License 1.0</source>
      <translation>Boost Software License 1.0</translation>
    </message>
    <message>
      <source>Breeze icons</source>
      <translation>Breeze-Symbole</translation>
    </message>
  </context>
  <context>
    <name>AppCore::DeviceManagerSystem::DeviceDetectedGui</name>
    <message>
      <source>1 device found</source>
      <translation>1 Gerät gefunden</translation>
    </message>
    <message>
      <source>%1 devices found</source>
      <translation>%1 Geräte gefunden</translation>
    </message>
    <message>
      <source>Detected Devices</source>
      <translation>Gefundene Geräte</translation>
    </message>
    <message>
      <source>Start Searching</source>
      <translation>Suche starten</translation>
    </message>
    <message>
      <source>Stop Searching</source>
      <translation>Suche beenden</translation>
    </message>
    <message>
      <source>Change IP</source>
      <translation>IP ändern</translation>
    </message>
  </context>
  <context>
    <name>DeviceDetectedUi</name>
    <message>
      <source>Form</source>
      <translation>Formular</translation>
    </message>
    <message>
      <source>Product Name</source>
      <translation>Produktname</translation>
    </message>
    <message>
      <source>Communication information</source>
      <translation>Kommunikationsinformation</translation>
    </message>
    <message>
      <source>All interfaces</source>
      <translation>Alle Schnittstellen</translation>
    </message>
    <message>
      <source>TCP/IP</source>
      <translation>TCP/IP</translation>
    </message>
    <message>
      <source>SERIAL/IO-Link</source>
      <translation>SERIELL/IO-Link</translation>
    </message>
    <message>
      <source>Start Searching</source>
      <translation>Suche starten</translation>
    </message>
    <message>
      <source>Connect to all </source>
      <translation>Mit allen verbinden </translation>
    </message>
    <message>
      <source>Clear list</source>
      <translation>Liste leeren</translation>
    </message>
    <message>
      <source>Detected Devices</source>
      <translation>Gefundene Geräte</translation>
    </message>
  </context>
  <context>
    <name>AppCore::DeviceManagerSystem::DeviceManager</name>
    <message>
      <source>The port %1 could not be opened.</source>
      <translation>Der Port %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
      <source>The port %1 is in use by another program.</source>
      <translation>Der Port %1 wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
      <source>The port %1 is in use by the window &quot;%2&quot;.</source>
      <translation>Der Port %1 wird vom Fenster &quot;%2&quot; verwendet.</translation>
    </message>
    <message>
      <source>Connecting to sensor...</source>
      <translation>Verbindung zum Sensor wird hergestellt...</translation>
    </message>
  </context>
  <context>
    <name>AppCore::DeviceManagerSystem::DeviceManagerGui</name>
    <message>
      <source>Photoelectronic Sensors</source>
      <translation>Optoelektronische Sensoren</translation>
    </message>
    <message>
      <source>Fluid sensors</source>
      <translation>Fluidsensoren</translation>
    </message>
    <message>
      <source>Ultrasonic Sensors</source>
      <translation>Ultraschallsensoren</translation>
    </message>
    <message>
      <source>Safety Technology</source>
      <translation>Sicherheitstechnik</translation>
    </message>
    <message>
      <source>Industrial RFID</source>
      <translation>Industrielles RFID</translation>
    </message>
    <message>
      <source>Inductive Sensors</source>
      <translation>Induktive Sensoren</translation>
    </message>
    <message>
      <source>Device Manager</source>
      <translation>Geräteverwaltung</translation>
    </message>
  </context>
  <context>
    <name>AppCore::HelpSystem::HelpBrowser</name>
    <message>
      <source>Help</source>
      <translation>Hilfe</translation>
    </message>
    <message>
      <source>The help viewer %1 could not be started: %2</source>
      <translation>Der Hilfebetrachter %1 konnte nicht gestartet werden: %2</translation>
    </message>
  </context>
  <context>
    <name>AppCore::MainWindow</name>
    <message>
      <source>Connect to Device</source>
      <translation>Mit Gerät verbinden</translation>
    </message>
    <message>
      <source>Detect Devices</source>
      <translation>Geräte suchen</translation>
    </message>
    <message>
      <source>Exit</source>
      <translation>Beenden</translation>
    </message>
    <message>
      <source>Cl&amp;ose</source>
      <translation>&amp;Schließen</translation>
    </message>
    <message>
      <source>Close the active window</source>
      <translation>Das aktive Fenster schließen</translation>
    </message>
    <message>
      <source>Close &amp;All</source>
      <translation>&amp;Alle schließen</translation>
    </message>
    <message>
      <source>Close all the windows</source>
      <translation>Alle Fenster schließen</translation>
    </message>
    <message>
      <source>Ta&amp;bbed</source>
      <translation>Als Rei&amp;ter</translation>
    </message>
    <message>
      <source>Tabb the windows</source>
      <translation>Die Fenster als Reiter zeigen</translation>
    </message>
    <message>
      <source>&amp;Tile</source>
      <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
      <source>Tile the windows</source>
      <translation>Die Fenster nebeneinander anordnen</translation>
    </message>
    <message>
      <source>&amp;Cascade</source>
      <translation>&amp;Überlappend</translation>
    </message>
    <message>
      <source>Cascade the windows</source>
      <translation>Die Fenster überlappend anordnen</translation>
    </message>
    <message>
      <source>&amp;Presentation Mode</source>
      <translation>&amp;Präsentationsmodus</translation>
    </message>
    <message>
      <source>Presentation Mode</source>
      <translation>Präsentationsmodus</translation>
    </message>
    <message>
      <source>Ne&amp;xt</source>
      <translation>&amp;Nächstes</translation>
    </message>
    <message>
      <source>Move the focus to the next window</source>
      <translation>Zum nächsten Fenster wechseln</translation>
    </message>
    <message>
      <source>Pre&amp;vious</source>
      <translation>&amp;Vorheriges</translation>
    </message>
    <message>
      <source>Move the focus to the previous window</source>
      <translation>Zum vorherigen Fenster wechseln</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Öffnen</translation>
    </message>
    <message>
      <source>Sensor Settings (*.wts)</source>
      <translation>Sensoreinstellungen (*.wts)</translation>
    </message>
    <message>
      <source>Opening file...</source>
      <translation>Datei wird geöffnet...</translation>
    </message>
    <message>
      <source>The selected file is corrupted and cannot be loaded</source>
      <translation>Die gewählte Datei ist beschädigt und kann nicht geladen werden</translation>
    </message>
    <message>
      <source>Detected Devices</source>
      <translation>Gefundene Geräte</translation>
    </message>
    <message>
      <source>Are you sure you want to clear the sensors list ?</source>
      <translation>Möchten Sie die Sensorliste wirklich leeren?</translation>
    </message>
    <message>
      <source>Changing settings</source>
      <translation>Einstellungen ändern</translation>
    </message>
    <message>
      <source>The settings will be active only after manually restarting the sensor, and make a new scan</source>
      <translation>Die Einstellungen werden erst wirksam, wenn der Sensor neu gestartet und erneut gesucht wurde</translation>
    </message>
    <message>
      <source>The connected Varnholt Sensor is not included in Kalvio yet. Please contact our Support-Team.</source>
      <translation>Der angeschlossene Varnholt-Sensor wird von Kalvio noch nicht unterstützt. Bitte wenden Sie sich an unser Support-Team.</translation>
    </message>
    <message>
      <source>An unknown IO-Link device was detected that is not supported by Kalvio.</source>
      <translation>Es wurde ein unbekanntes IO-Link-Gerät gefunden, das Kalvio nicht unterstützt.</translation>
    </message>
    <message>
      <source>Detected IO-Link Sensor</source>
      <translation>Gefundener IO-Link-Sensor</translation>
    </message>
    <message>
      <source>About to close</source>
      <translation>Programm beenden</translation>
    </message>
    <message>
      <source>Are you sure do you want to close ?</source>
      <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
      <source>&quot;%1&quot; is not a regular file and cannot be opened as a settings file.</source>
      <translation>„%1“ ist keine reguläre Datei und kann nicht als Einstellungsdatei geöffnet werden.</translation>
    </message>
    <message>
      <source>Operating instructions</source>
      <translation>Betriebsanleitung</translation>
    </message>
    <message>
      <source>The operating instructions were not found:
%1</source>
      <translation>Die Betriebsanleitung wurde nicht gefunden:
%1</translation>
    </message>
    <message>
      <source>No program to show PDF documents was found. The operating instructions are in the file:
%1</source>
      <translation>Es wurde kein Programm gefunden, das PDF-Dokumente anzeigt. Die Betriebsanleitung steht in der Datei:
%1</translation>
    </message>
    <message>
      <source>The program that showed the operating instructions ended with an error. The operating instructions are in the file:
%1</source>
      <translation>Das Programm, das die Betriebsanleitung zeigte, endete mit einem Fehler. Die Betriebsanleitung steht in der Datei:
%1</translation>
    </message>
  </context>
  <context>
    <name>MainWindow</name>
    <message>
      <source>Contents</source>
      <translation>Inhalt</translation>
    </message>
    <message>
      <source>Index</source>
      <translation>Index</translation>
    </message>
    <message>
      <source>Context Sensitive Help</source>
      <translation>Kontexthilfe</translation>
    </message>
    <message>
      <source>Load Style Sheet</source>
      <translation>Stylesheet laden</translation>
    </message>
    <message>
      <source>View as Tabbed</source>
      <translation>Als Reiter anzeigen</translation>
    </message>
    <message>
      <source>Sensor Module Manager</source>
      <translation>Sensormodulverwaltung</translation>
    </message>
    <message>
      <source>About</source>
      <translation>Über</translation>
    </message>
    <message>
      <source>Window Manager</source>
      <translation>Fensterverwaltung</translation>
    </message>
    <message>
      <source>Cascade Windows</source>
      <translation>Fenster überlappend</translation>
    </message>
    <message>
      <source>Tile Windows</source>
      <translation>Fenster nebeneinander</translation>
    </message>
    <message>
      <source>Log Window</source>
      <translation>Protokollfenster</translation>
    </message>
    <message>
      <source>Export Chart Data</source>
      <translation>Diagrammdaten exportieren</translation>
    </message>
    <message>
      <source>Export chart data to file</source>
      <translation>Diagrammdaten in eine Datei exportieren</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Öffnen</translation>
    </message>
    <message>
      <source>Open a saved sensor</source>
      <translation>Gespeicherten Sensor öffnen</translation>
    </message>
    <message>
      <source>Language</source>
      <translation>Sprache</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Optionen</translation>
    </message>
    <message>
      <source>Exit</source>
      <translation>Beenden</translation>
    </message>
    <message>
      <source>Ctrl+X</source>
      <comment>Exits the applications</comment>
      <translation type="unfinished" />
    </message>
    <message>
      <source>Startup Screen</source>
      <translation>Startbildschirm</translation>
    </message>
    <message>
      <source>Close</source>
      <translation>Schließen</translation>
    </message>
    <message>
      <source>Close All</source>
      <translation>Alle schließen</translation>
    </message>
    <message>
      <source>Tabbed</source>
      <translation>Reiter</translation>
    </message>
    <message>
      <source>Tile</source>
      <translation>Nebeneinander</translation>
    </message>
    <message>
      <source>Cascade</source>
      <translation>Überlappend</translation>
    </message>
    <message>
      <source>Operating instructions</source>
      <translation>Betriebsanleitung</translation>
    </message>
    <message>
      <source>SearchSensors</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>StopSearching</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>ConnectToAll</source>
      <translation type="unfinished" />
    </message>
    <message>
      <source>File</source>
      <translation>Datei</translation>
    </message>
    <message>
      <source>Window</source>
      <translation>Fenster</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Hilfe</translation>
    </message>
    <message>
      <source>Open Style</source>
      <translation>Stil öffnen</translation>
    </message>
    <message>
      <source>Style Files (*.css)</source>
      <translation>Stildateien (*.css)</translation>
    </message>
  </context>
  <context>
    <name>AppCore::PluginSystem::PluginManagerGui</name>
    <message>
      <source>Sensor Module (%1)</source>
      <translation>Sensormodul (%1)</translation>
    </message>
  </context>
  <context>
    <name>DeviceManagerUi</name>
    <message>
      <source>Form</source>
      <translation>Formular</translation>
    </message>
    <message>
      <source>Search</source>
      <translation>Suchen</translation>
    </message>
    <message>
      <source>Product Name</source>
      <translation>Produktname</translation>
    </message>
    <message>
      <source>Device Manager</source>
      <translation>Geräteverwaltung</translation>
    </message>
    <message>
      <source>Description</source>
      <translation>Beschreibung</translation>
    </message>
  </context>
  <context>
    <name>PluginManagerForm</name>
    <message>
      <source>Plugin Manager</source>
      <comment>Plugin Manager Form</comment>
      <translation>Modulverwaltung</translation>
    </message>
    <message>
      <source>Install Module</source>
      <translation>Modul installieren</translation>
    </message>
    <message>
      <source>Uninstall module</source>
      <translation>Modul entfernen</translation>
    </message>
  </context>
  <context>
    <name>QObject</name>
    <message>
      <source>Loading Plugin error</source>
      <translation>Fehler beim Laden des Moduls</translation>
    </message>
    <message>
      <source>This module is already registered !</source>
      <translation>Dieses Modul ist bereits registriert!</translation>
    </message>
    <message>
      <source>Loading Plugin warning</source>
      <translation>Warnung beim Laden des Moduls</translation>
    </message>
    <message>
      <source>The selected file is not a Varnholt Plugin.</source>
      <translation>Die gewählte Datei ist kein Varnholt-Modul.</translation>
    </message>
    <message>
      <source>Loading Plugin</source>
      <translation>Modul laden</translation>
    </message>
    <message>
      <source>The Plugin cannot be copied into programs's plugin folder.</source>
      <translation>Das Modul kann nicht in den Modulordner des Programms kopiert werden.</translation>
    </message>
  </context>
  <context>
    <name>StartScreenUi</name>
    <message>
      <source>Start Screen</source>
      <translation>Startbildschirm</translation>
    </message>
    <message>
      <source>Connect to Device</source>
      <translation>Mit Gerät verbinden</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Öffnen</translation>
    </message>
    <message>
      <source>Open project</source>
      <translation>Projekt öffnen</translation>
    </message>
    <message>
      <source>Find, connect and configure industrial sensors; watch their values live in charts.</source>
      <translation>Industriesensoren finden, verbinden und konfigurieren; ihre Werte live im Diagramm verfolgen.</translation>
    </message>
  </context>
  <context>
    <name>WindowManagerUi</name>
    <message>
      <source>Active Windows</source>
      <translation>Aktive Fenster</translation>
    </message>
    <message>
      <source>Index</source>
      <translation>Index</translation>
    </message>
    <message>
      <source>Window Name</source>
      <translation>Fenstername</translation>
    </message>
    <message>
      <source>Com Port</source>
      <translation>COM-Port</translation>
    </message>
    <message>
      <source>Activate</source>
      <translation>Aktivieren</translation>
    </message>
    <message>
      <source>Close Window</source>
      <translation>Fenster schließen</translation>
    </message>
    <message>
      <source>Close All</source>
      <translation>Alle schließen</translation>
    </message>
  </context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alles speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Voreinstellungen</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>Tab schließen</translation>
    </message>
</context>
</TS>