<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutText</name>
    <message>
        <source>Wiretach Version %1</source>
        <translation>Wiretach Version %1</translation>
    </message>
    <message>
        <source>Written by the Wiretach 2 developers</source>
        <translation>Geschrieben von den Entwicklern von Wiretach 2</translation>
    </message>
    <message>
        <source>Website : not published yet</source>
        <translation>Website : noch nicht veröffentlicht</translation>
    </message>
    <message>
        <source>Email      : not published yet</source>
        <translation>E-Mail     : noch nicht veröffentlicht</translation>
    </message>
    <message>
        <source>Check my website for more usefull stuff.</source>
        <translation>Weitere nützliche Programme gibt es auf meiner Website.</translation>
    </message>
</context>
<context>
    <name>AppsText</name>
    <message>
        <source>Other users&apos; programs</source>
        <translation>Programme anderer Benutzer</translation>
    </message>
    <message>
        <source>Not attributed (UDP, QUIC, closed connections)</source>
        <translation>Nicht zugeordnet (UDP, QUIC, geschlossene Verbindungen)</translation>
    </message>
    <message>
        <source>The system gives the bytes of each connection only to an administrator: the programs are listed with their connections, and their bytes count as not attributed. Start Wiretach as administrator to count them.</source>
        <translation>Das System gibt die Bytes jeder Verbindung nur einem Administrator heraus: Die Programme werden mit ihren Verbindungen aufgeführt, ihre Bytes zählen als nicht zugeordnet. Starten Sie Wiretach als Administrator, um sie zu zählen.</translation>
    </message>
</context>
<context>
    <name>CaptionLines</name>
    <message>
        <source>Upload-(out)</source>
        <translation>Upload-(aus)</translation>
    </message>
    <message>
        <source>Download-(in)</source>
        <translation>Download-(ein)</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Total(Win)</source>
        <translation>Ges.(Win)</translation>
    </message>
</context>
<context>
    <name>ProgramCommand</name>
    <message>
        <source>all adapters</source>
        <translation>allen Netzwerkadaptern</translation>
    </message>
    <message>
        <source>Usage of %1 by program, %2:</source>
        <translation>Verbrauch von %1 nach Programm, %2:</translation>
    </message>
    <message>
        <source>Usage of %1 by program, %2 to %3:</source>
        <translation>Verbrauch von %1 nach Programm, %2 bis %3:</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
</context>
<context>
    <name>ProgramReport</name>
    <message>
        <source>Other users&apos; programs</source>
        <translation>Programme anderer Benutzer</translation>
    </message>
    <message>
        <source>Not attributed</source>
        <translation>Nicht zugeordnet</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Wiretach cannot read its settings from &quot;%1&quot;: it is not a regular file.
The program goes on with its default settings and leaves that file alone.</source>
        <translation>Wiretach kann seine Einstellungen nicht aus „%1“ lesen: Das ist keine normale Datei.
Das Programm arbeitet mit den Standardeinstellungen weiter und lässt diese Datei unverändert.</translation>
    </message>
    <message>
        <source>Wiretach cannot save its settings to &quot;%1&quot;.
Changes will be lost when the program ends.</source>
        <translation>Wiretach kann seine Einstellungen nicht in „%1“ speichern.
Änderungen gehen verloren, wenn das Programm endet.</translation>
    </message>
</context>
<context>
    <name>SqliteUsageReader</name>
    <message>
        <source>No usage has been recorded yet (there is no %1).</source>
        <translation>Es wurde noch keine Nutzung aufgezeichnet (%1 gibt es nicht).</translation>
    </message>
    <message>
        <source>Reading the usage history needs Qt&apos;s SQLite driver (Debian&apos;s package libqt6sql6-sqlite), which is not installed.</source>
        <translation>Zum Lesen des Nutzungsverlaufs wird der SQLite-Treiber von Qt benötigt (Debian-Paket libqt6sql6-sqlite), der nicht installiert ist.</translation>
    </message>
    <message>
        <source>The usage history %1 could not be read: %2.</source>
        <translation>Der Nutzungsverlauf %1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>No usage has been recorded yet (%1 holds no history).</source>
        <translation>Es wurde noch keine Nutzung aufgezeichnet (%1 enthält keinen Verlauf).</translation>
    </message>
</context>
<context>
    <name>SqliteUsageStore</name>
    <message>
        <source>Wiretach goes on measuring and tries again in a minute.</source>
        <translation>Wiretach misst weiter und versucht es in einer Minute erneut.</translation>
    </message>
    <message>
        <source>The usage history %1 is in use by another program and could not be %2.
%3</source>
        <translation>Der Nutzungsverlauf %1 wird von einem anderen Programm verwendet und konnte nicht %2 werden.
%3</translation>
    </message>
    <message>
        <source>The disk that holds the usage history %1 is full; the history could not be %2.
%3</source>
        <translation>Der Datenträger mit dem Nutzungsverlauf %1 ist voll; der Verlauf konnte nicht %2 werden.
%3</translation>
    </message>
    <message>
        <source>The usage history %1 could not be %2: %3.
%4</source>
        <translation>Der Nutzungsverlauf %1 konnte nicht %2 werden: %3.
%4</translation>
    </message>
    <message>
        <source>Usage history needs Qt&apos;s SQLite driver (Debian&apos;s package libqt6sql6-sqlite), which is not installed.
%1</source>
        <translation>Der Nutzungsverlauf braucht den SQLite-Treiber von Qt (Debian-Paket libqt6sql6-sqlite), der nicht installiert ist.
%1</translation>
    </message>
    <message>
        <source>The folder %1 for the usage history cannot be made.
%2</source>
        <translation>Der Ordner %1 für den Nutzungsverlauf kann nicht angelegt werden.
%2</translation>
    </message>
    <message>
        <source>opened</source>
        <comment>the usage history could not be ...</comment>
        <translation>geöffnet</translation>
    </message>
    <message>
        <source>read</source>
        <comment>the usage history could not be ...</comment>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>The usage history %1 was written by a newer version of Wiretach; it is left as it is and no usage is recorded.</source>
        <translation>Der Nutzungsverlauf %1 wurde von einer neueren Version von Wiretach geschrieben; er bleibt, wie er ist, und es wird keine Nutzung aufgezeichnet.</translation>
    </message>
    <message>
        <source>prepared</source>
        <comment>the usage history could not be ...</comment>
        <translation>vorbereitet</translation>
    </message>
    <message>
        <source>The usage history %1 is not a valid database and could not be moved aside.
%2</source>
        <translation>Der Nutzungsverlauf %1 ist keine gültige Datenbank und konnte nicht beiseitegelegt werden.
%2</translation>
    </message>
    <message>
        <source>The usage history %1 was not a valid database. It was moved aside to %2 and a new history was started.</source>
        <translation>Der Nutzungsverlauf %1 war keine gültige Datenbank. Er wurde nach %2 verschoben, und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>saved</source>
        <comment>the usage history could not be ...</comment>
        <translation>gespeichert</translation>
    </message>
</context>
<context>
    <name>StepRunner</name>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>TopCommand</name>
    <message>
        <source>No adapter is chosen: name one with --adapter.</source>
        <translation>Kein Netzwerkadapter gewählt: Geben Sie einen mit --adapter an.</translation>
    </message>
    <message>
        <source>There is no adapter %1 on this system.</source>
        <translation>Auf diesem System gibt es keinen Netzwerkadapter %1.</translation>
    </message>
    <message>
        <source>The system&apos;s table of connections could not be read.</source>
        <translation>Die Verbindungstabelle des Systems konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>All of %1</source>
        <translation>%1 insgesamt</translation>
    </message>
    <message>
        <source>What each program moved on %1 in %2 s, the most first:</source>
        <translation>Was jedes Programm in %2 s über %1 übertragen hat, das meiste zuerst:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
</context>
<context>
    <name>TrayFeedback</name>
    <message>
        <source>In: %1  Out: %2</source>
        <translation>Download: %1  Upload: %2</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Reset Totals</source>
        <translation>Gesamtwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Use Windows Session Totals</source>
        <translation>Gesamtwerte der Windows-Sitzung verwenden</translation>
    </message>
    <message>
        <source>Usage History...</source>
        <translation>Nutzungsverlauf...</translation>
    </message>
    <message>
        <source>About Wiretach</source>
        <translation>Über Wiretach</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; was not found.</source>
        <translation>Die Hilfedatei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>No program to show the help file &quot;%1&quot; was found.
Install a viewer for .chm files (for example xchm) and try again.</source>
        <translation>Es wurde kein Programm gefunden, das die Hilfedatei „%1“ anzeigen kann.
Installieren Sie einen Betrachter für .chm-Dateien (zum Beispiel xchm) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>Anwendungen...</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Klicks durchlassen</translation>
    </message>
</context>
<context>
    <name>UsageChart</name>
    <message>
        <source>%1
Download: %2
Upload: %3
Total: %4</source>
        <comment>a day&apos;s figures: its date, then amounts</comment>
        <translation>%1
Download: %2
Upload: %3
Gesamt: %4</translation>
    </message>
    <message>
        <source>d MMM</source>
        <comment>date under a day&apos;s bar</comment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>MMM</source>
        <comment>month under a month&apos;s bar</comment>
        <translation>MMM</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <comment>date format of a month row</comment>
        <translation>MMMM yyyy</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>an hour: its start and end</comment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>d MMM HH:mm</source>
        <comment>start of an hour&apos;s tip</comment>
        <translation>d. MMM HH:mm</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <comment>end of an hour&apos;s tip</comment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <comment>time under an hour&apos;s bar</comment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Labels: %1.</source>
        <translation>Beschriftungen: %1.</translation>
    </message>
    <message>
        <source>Marked: %1.</source>
        <translation>Markiert: %1.</translation>
    </message>
    <message>
        <source>Not measured: %1.</source>
        <translation>Nicht gemessen: %1.</translation>
    </message>
    <message>
        <source>%1
Not measured: the meter did not read the counters then.</source>
        <comment>a bar&apos;s heading, then why it has no figures</comment>
        <translation>%1
Nicht gemessen: Wiretach hat die Zähler in dieser Zeit nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>UsageCommand</name>
    <message>
        <source>The history has no usage of %1 in this time.</source>
        <translation>Der Verlauf enthält in diesem Zeitraum keine Nutzung von %1.</translation>
    </message>
    <message>
        <source>The history has no usage of %1 in this time; it has usage of %2.</source>
        <translation>Der Verlauf enthält in diesem Zeitraum keine Nutzung von %1; er enthält Nutzung von %2.</translation>
    </message>
    <message>
        <source>all adapters</source>
        <translation>allen Netzwerkadaptern</translation>
    </message>
    <message>
        <source>Usage of %1 by calendar month, newest first:</source>
        <translation>Nutzung von %1 nach Kalendermonaten, neueste zuerst:</translation>
    </message>
    <message>
        <source>Usage of %1 by day, newest first:</source>
        <translation>Nutzung von %1 nach Tagen, neueste zuerst:</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Usage of %1 by hour, newest first:</source>
        <translation>Nutzung von %1 nach Stunden, neueste zuerst:</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
</context>
<context>
    <name>UsageRecorder</name>
    <message>
        <source>Monthly limit reached</source>
        <translation>Monatliches Limit erreicht</translation>
    </message>
    <message>
        <source>90% of the monthly limit used</source>
        <translation>90 % des monatlichen Limits verbraucht</translation>
    </message>
    <message>
        <source>%1 of %2 used since %3.</source>
        <translation>%1 von %2 seit %3 verbraucht.</translation>
    </message>
    <message>
        <source>Month: %1 of %2, %3 at this pace</source>
        <translation>Monat: %1 von %2, bei diesem Tempo %3</translation>
    </message>
    <message>
        <source>Month: %1 of %2</source>
        <translation>Monat: %1 von %2</translation>
    </message>
    <message>
        <source>Heading past the monthly limit</source>
        <translation>Monatliches Limit wird voraussichtlich überschritten</translation>
    </message>
    <message>
        <source>%1 of %2 used since %3; at this pace %4 by %5.</source>
        <translation>%1 von %2 seit %3 verbraucht; bei diesem Tempo %4 bis zum %5.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a program and what it used</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Most: %1</source>
        <comment>the programs that used most this month</comment>
        <translation>Am meisten: %1</translation>
    </message>
</context>
<context>
    <name>frmApps</name>
    <message>
        <source>Wiretach Applications</source>
        <translation>Wiretach-Anwendungen</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Measuring from the next tick of the meter...</source>
        <translation>Die Messung beginnt mit dem nächsten Takt des Messgeräts...</translation>
    </message>
    <message>
        <source>No adapter is measured now.</source>
        <translation>Zurzeit wird kein Netzwerkadapter gemessen.</translation>
    </message>
    <message>
        <source>The system&apos;s table of connections could not be read.</source>
        <translation>Die Verbindungstabelle des Systems konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>TCP connections on %1 since this window opened. Programs of other users are shown together; UDP, QUIC, connections too short to be seen and the packets&apos; headers are not attributed.</source>
        <translation>TCP-Verbindungen über %1, seit dieses Fenster geöffnet ist. Programme anderer Benutzer werden zusammen gezeigt; UDP, QUIC, zu kurze Verbindungen und die Kopfdaten der Pakete werden nicht zugeordnet.</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
</context>
<context>
    <name>frmGraph</name>
    <message>
        <source>Right-click to hide</source>
        <translation>Rechtsklick zum Ausblenden</translation>
    </message>
    <message>
        <source>Wiretach is already running!
Click on the icon in the taskbar to activate</source>
        <translation>Wiretach läuft bereits!
Klicken Sie auf das Symbol in der Taskleiste, um es zu aktivieren</translation>
    </message>
    <message>
        <source>No adapter selected</source>
        <translation>Kein Adapter ausgewählt</translation>
    </message>
    <message>
        <source>Click to choose one</source>
        <translation>Zum Auswählen klicken</translation>
    </message>
    <message>
        <source>No adapter selected or adapter is no longer available</source>
        <translation>Kein Netzwerkadapter ausgewählt oder der Adapter ist nicht mehr verfügbar</translation>
    </message>
    <message>
        <source>Please select LAN adapter</source>
        <translation>Bitte Netzwerkadapter auswählen</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Automatic (active connection)</source>
        <translation>Automatisch (aktive Verbindung)</translation>
    </message>
    <message>
        <source>Current Out</source>
        <translation>Upload aktuell</translation>
    </message>
    <message>
        <source>Maximum Out</source>
        <translation>Upload Maximum</translation>
    </message>
    <message>
        <source>Average Out</source>
        <translation>Upload Mittel</translation>
    </message>
    <message>
        <source>Total Out</source>
        <translation>Upload gesamt</translation>
    </message>
    <message>
        <source>Current In</source>
        <translation>Download aktuell</translation>
    </message>
    <message>
        <source>Maximum In</source>
        <translation>Download Maximum</translation>
    </message>
    <message>
        <source>Average In</source>
        <translation>Download Mittel</translation>
    </message>
    <message>
        <source>Total In</source>
        <translation>Download gesamt</translation>
    </message>
    <message>
        <source>Wiretach Options</source>
        <translation>Wiretach-Optionen</translation>
    </message>
    <message>
        <source>Select Lan Adapter:</source>
        <translation>Netzwerkadapter auswählen:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Refresh Time:</source>
        <translation>Aktualisieren alle:</translation>
    </message>
    <message>
        <source>Calculate average over last:</source>
        <translation>Durchschnitt über die letzten:</translation>
    </message>
    <message>
        <source>Show Labels for:</source>
        <translation>Zeilen anzeigen für:</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Graph options</source>
        <translation>Diagrammoptionen</translation>
    </message>
    <message>
        <source>Show Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Show Upload</source>
        <translation>Upload zeigen</translation>
    </message>
    <message>
        <source>Show Download</source>
        <translation>Download zeigen</translation>
    </message>
    <message>
        <source>Draw Type:</source>
        <translation>Darstellung:</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Update Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>&lt; Pick color</source>
        <translation>&lt; Farbe</translation>
    </message>
    <message>
        <source>Graph backcolor:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Grid color:</source>
        <translation>Gitterfarbe:</translation>
    </message>
    <message>
        <source>Label Colors</source>
        <translation>Farben der Anzeige</translation>
    </message>
    <message>
        <source>Upload :</source>
        <translation>Upload:</translation>
    </message>
    <message>
        <source>Upload backcolor:</source>
        <translation>Upload-Hintergrund:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Download:</translation>
    </message>
    <message>
        <source>Download backcolor:</source>
        <translation>Download-Hintergrund:</translation>
    </message>
    <message>
        <source> Note: You can resize the Wiretach window by dragging its edges !</source>
        <translation> Hinweis: Die Größe des Wiretach-Fensters ändern Sie an seinen Rändern!</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show rates in bits per second</source>
        <translation>Raten in Bit/s anzeigen</translation>
    </message>
    <message>
        <source>Monthly usage limit:</source>
        <translation>Monatliches Limit:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Month starts on day:</source>
        <translation>Monat beginnt am Tag:</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>No enabled Lan Adapters found, You can not use Wiretach on this computer</source>
        <translation>Keine aktiven Netzwerkadapter gefunden, Wiretach kann auf diesem Computer nicht verwendet werden</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>2 Second</source>
        <translation>2 Sekunden</translation>
    </message>
    <message>
        <source>3 Second</source>
        <translation>3 Sekunden</translation>
    </message>
    <message>
        <source>4 Second</source>
        <translation>4 Sekunden</translation>
    </message>
    <message>
        <source>5 Second</source>
        <translation>5 Sekunden</translation>
    </message>
    <message>
        <source>10% of total graph</source>
        <translation>10 % der Breite</translation>
    </message>
    <message>
        <source>25% of total graph</source>
        <translation>25 % der Breite</translation>
    </message>
    <message>
        <source>50% of total graph</source>
        <translation>50 % der Breite</translation>
    </message>
    <message>
        <source>75% of total graph</source>
        <translation>75 % der Breite</translation>
    </message>
    <message>
        <source>100% of total graph</source>
        <translation>100 % der Breite</translation>
    </message>
    <message>
        <source>Automatic: no default route</source>
        <translation>Automatisch: keine Standardroute</translation>
    </message>
    <message>
        <source>Automatic follows: %1</source>
        <translation>Automatisch folgt: %1</translation>
    </message>
    <message>
        <source>Please select an adapter first</source>
        <translation>Bitte wählen Sie zuerst einen Netzwerkadapter aus</translation>
    </message>
    <message>
        <source>No adapter selected!</source>
        <translation>Kein Netzwerkadapter ausgewählt!</translation>
    </message>
    <message>
        <source>Do you want to restore the default settings?</source>
        <translation>Möchten Sie die Standardeinstellungen wiederherstellen?</translation>
    </message>
    <message>
        <source>Default Settings have been restored
Click &apos;Apply&apos; to commit the changes</source>
        <translation>Die Standardeinstellungen wurden wiederhergestellt
Klicken Sie auf „Anwenden“, um die Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Start Wiretach when I log in</source>
        <translation>Wiretach bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>The login start entry &quot;%1&quot; could not be written: %2</source>
        <translation>Der Autostart-Eintrag „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The login start entry &quot;%1&quot; could not be removed: %2</source>
        <translation>Der Autostart-Eintrag „%1“ konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>Usage history</source>
        <translation>Nutzungsverlauf</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Symbol im Infobereich</translation>
    </message>
    <message>
        <source>Tray icon shows:</source>
        <translation>Das Symbol zeigt:</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Keep a history per program</source>
        <translation>Verlauf pro Programm führen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Lock position</source>
        <translation>Fixieren</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Klicks durchlassen</translation>
    </message>
    <message>
        <source>Hide while a program is full screen on its screen</source>
        <translation>Bei Vollbild eines Programms auf seinem Bildschirm ausblenden</translation>
    </message>
    <message>
        <source>This desktop does not tell programs which window is full screen.</source>
        <translation>Diese Arbeitsumgebung teilt Programmen nicht mit, welches Fenster im Vollbild ist.</translation>
    </message>
    <message>
        <source>Clicks can pass through the window only while a notification area shows Wiretach&apos;s icon: its menu is the way back to the window.</source>
        <translation>Klicks können nur durch das Fenster gehen, solange ein Infobereich das Symbol von Wiretach zeigt: sein Menü ist der Weg zurück zum Fenster.</translation>
    </message>
    <message>
        <source>Show the rates beside the tray icon (panels that support it)</source>
        <translation>Die Raten neben dem Symbol zeigen (wo die Leiste es kann)</translation>
    </message>
</context>
<context>
    <name>frmUsage</name>
    <message>
        <source>All adapters</source>
        <translation>Alle Netzwerkadapter</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Wiretach Usage History</source>
        <translation>Wiretach-Nutzungsverlauf</translation>
    </message>
    <message>
        <source>Adapter:</source>
        <translation>Netzwerkadapter:</translation>
    </message>
    <message>
        <source>Usage of the last 31 days</source>
        <translation>Nutzung der letzten 31 Tage</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Last 31 days</source>
        <translation>Letzte 31 Tage</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <comment>date format of a month row</comment>
        <translation>MMMM yyyy</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>d MMM HH:mm</source>
        <comment>date and time of a gap&apos;s start and end</comment>
        <translation>d. MMM HH:mm</translation>
    </message>
    <message>
        <source>%1 includes %2 counted after a gap from %3 to %4</source>
        <translation>%1 enthält %2, gezählt nach einer Lücke von %3 bis %4</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>Letzte 24 Stunden</translation>
    </message>
    <message>
        <source>d MMM HH:mm</source>
        <comment>date and time of an hour&apos;s row</comment>
        <translation>d. MMM HH:mm</translation>
    </message>
    <message>
        <source>At this pace: known after a day</source>
        <translation>Bei diesem Tempo: nach einem Tag bekannt</translation>
    </message>
    <message>
        <source>At this pace (days measured: %1)</source>
        <comment>this month&apos;s forecast</comment>
        <translation>Bei diesem Tempo (gemessene Tage: %1)</translation>
    </message>
    <message>
        <source>Where this month is heading at the pace of the days the meter read so far; days it did not read are left out of the pace.</source>
        <translation>Wohin dieser Monat beim Tempo der bisher gemessenen Tage führt; nicht gemessene Tage zählen nicht zum Tempo.</translation>
    </message>
    <message>
        <source>Usage of the last 12 months</source>
        <translation>Nutzung der letzten 12 Monate</translation>
    </message>
    <message>
        <source>Usage of the last 24 hours</source>
        <translation>Nutzung der letzten 24 Stunden</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>What each program used, %1 (choose a day, a month or an hour in the other tabs):</source>
        <translation>Was jedes Programm verbraucht hat, %1 (einen Tag, Monat oder eine Stunde in den anderen Registern wählen):</translation>
    </message>
    <message>
        <source>Keeping a history per program is off in Options: nothing new is recorded.</source>
        <translation>Der Verlauf pro Programm ist in den Optionen ausgeschaltet: Neues wird nicht aufgezeichnet.</translation>
    </message>
    <message>
        <source>Windows gives the connections&apos; bytes only to an administrator: what the programs move is not attributed while Wiretach runs without those rights.</source>
        <translation>Windows nennt die Bytes der Verbindungen nur einem Administrator: Was die Programme übertragen, bleibt nicht zugeordnet, solange Wiretach ohne diese Rechte läuft.</translation>
    </message>
</context>
</TS>
