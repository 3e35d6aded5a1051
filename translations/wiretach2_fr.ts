<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutText</name>
    <message>
        <source>Wiretach Version %1</source>
        <translation>Wiretach version %1</translation>
    </message>
    <message>
        <source>Written by the Wiretach 2 developers</source>
        <translation>Écrit par les développeurs de Wiretach 2</translation>
    </message>
    <message>
        <source>Website : not published yet</source>
        <translation>Site web : pas encore publié</translation>
    </message>
    <message>
        <source>Email      : not published yet</source>
        <translation>E-mail     : pas encore publié</translation>
    </message>
    <message>
        <source>Check my website for more usefull stuff.</source>
        <translation>D’autres outils utiles sur mon site web.</translation>
    </message>
</context>
<context>
    <name>AppsText</name>
    <message>
        <source>Other users&apos; programs</source>
        <translation>Programmes d’autres utilisateurs</translation>
    </message>
    <message>
        <source>Not attributed (UDP, QUIC, closed connections)</source>
        <translation>Non attribué (UDP, QUIC, connexions fermées)</translation>
    </message>
    <message>
        <source>The system gives the bytes of each connection only to an administrator: the programs are listed with their connections, and their bytes count as not attributed. Start Wiretach as administrator to count them.</source>
        <translation>Le système ne donne les octets de chaque connexion qu’à un administrateur&#xa0;: les programmes sont listés avec leurs connexions, et leurs octets comptent comme non attribués. Lancez Wiretach en tant qu’administrateur pour les compter.</translation>
    </message>
</context>
<context>
    <name>CaptionLines</name>
    <message>
        <source>Upload-(out)</source>
        <translation>Envoi-(sortant)</translation>
    </message>
    <message>
        <source>Download-(in)</source>
        <translation>Réception-(entrant)</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total(Win)</source>
        <translation>Total(Win)</translation>
    </message>
</context>
<context>
    <name>ProgramCommand</name>
    <message>
        <source>all adapters</source>
        <translation>toutes les cartes réseau</translation>
    </message>
    <message>
        <source>Usage of %1 by program, %2:</source>
        <translation>Consommation de %1 par programme, %2 :</translation>
    </message>
    <message>
        <source>Usage of %1 by program, %2 to %3:</source>
        <translation>Consommation de %1 par programme, du %2 au %3 :</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Part</translation>
    </message>
</context>
<context>
    <name>ProgramReport</name>
    <message>
        <source>Other users&apos; programs</source>
        <translation>Programmes d’autres utilisateurs</translation>
    </message>
    <message>
        <source>Not attributed</source>
        <translation>Non attribué</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Wiretach cannot read its settings from &quot;%1&quot;: it is not a regular file.
The program goes on with its default settings and leaves that file alone.</source>
        <translation>Wiretach ne peut pas lire ses paramètres dans «&#xa0;%1&#xa0;»&#xa0;: ce n’est pas un fichier ordinaire.
Le programme continue avec ses paramètres par défaut et ne touche pas à ce fichier.</translation>
    </message>
    <message>
        <source>Wiretach cannot save its settings to &quot;%1&quot;.
Changes will be lost when the program ends.</source>
        <translation>Wiretach ne peut pas enregistrer ses paramètres dans «&#xa0;%1&#xa0;».
Les modifications seront perdues à la fin du programme.</translation>
    </message>
</context>
<context>
    <name>SqliteUsageReader</name>
    <message>
        <source>No usage has been recorded yet (there is no %1).</source>
        <translation>Aucune utilisation n’a encore été enregistrée (%1 n’existe pas).</translation>
    </message>
    <message>
        <source>Reading the usage history needs Qt&apos;s SQLite driver (Debian&apos;s package libqt6sql6-sqlite), which is not installed.</source>
        <translation>La lecture de l’historique d’utilisation nécessite le pilote SQLite de Qt (paquet Debian libqt6sql6-sqlite), qui n’est pas installé.</translation>
    </message>
    <message>
        <source>The usage history %1 could not be read: %2.</source>
        <translation>L’historique d’utilisation %1 n’a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No usage has been recorded yet (%1 holds no history).</source>
        <translation>Aucune utilisation n’a encore été enregistrée (%1 ne contient aucun historique).</translation>
    </message>
</context>
<context>
    <name>SqliteUsageStore</name>
    <message>
        <source>Wiretach goes on measuring and tries again in a minute.</source>
        <translation>Wiretach continue de mesurer et réessaie dans une minute.</translation>
    </message>
    <message>
        <source>The usage history %1 is in use by another program and could not be %2.
%3</source>
        <translation>L’historique d’utilisation %1 est utilisé par un autre programme et n’a pas pu être %2.
%3</translation>
    </message>
    <message>
        <source>The disk that holds the usage history %1 is full; the history could not be %2.
%3</source>
        <translation>Le disque qui contient l’historique d’utilisation %1 est plein&#xa0;; l’historique n’a pas pu être %2.
%3</translation>
    </message>
    <message>
        <source>The usage history %1 could not be %2: %3.
%4</source>
        <translation>L’historique d’utilisation %1 n’a pas pu être %2&#xa0;: %3.
%4</translation>
    </message>
    <message>
        <source>Usage history needs Qt&apos;s SQLite driver (Debian&apos;s package libqt6sql6-sqlite), which is not installed.
%1</source>
        <translation>L’historique d’utilisation a besoin du pilote SQLite de Qt (paquet Debian libqt6sql6-sqlite), qui n’est pas installé.
%1</translation>
    </message>
    <message>
        <source>The folder %1 for the usage history cannot be made.
%2</source>
        <translation>Le dossier %1 de l’historique d’utilisation ne peut pas être créé.
%2</translation>
    </message>
    <message>
        <source>opened</source>
        <comment>the usage history could not be ...</comment>
        <translation>ouvert</translation>
    </message>
    <message>
        <source>read</source>
        <comment>the usage history could not be ...</comment>
        <translation>lu</translation>
    </message>
    <message>
        <source>The usage history %1 was written by a newer version of Wiretach; it is left as it is and no usage is recorded.</source>
        <translation>L’historique d’utilisation %1 a été écrit par une version plus récente de Wiretach&#xa0;; il est laissé tel quel et aucune utilisation n’est enregistrée.</translation>
    </message>
    <message>
        <source>prepared</source>
        <comment>the usage history could not be ...</comment>
        <translation>préparé</translation>
    </message>
    <message>
        <source>The usage history %1 is not a valid database and could not be moved aside.
%2</source>
        <translation>L’historique d’utilisation %1 n’est pas une base de données valide et n’a pas pu être mis de côté.
%2</translation>
    </message>
    <message>
        <source>The usage history %1 was not a valid database. It was moved aside to %2 and a new history was started.</source>
        <translation>L’historique d’utilisation %1 n’était pas une base de données valide. Il a été mis de côté sous %2 et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <source>saved</source>
        <comment>the usage history could not be ...</comment>
        <translation>enregistré</translation>
    </message>
</context>
<context>
    <name>StepRunner</name>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TopCommand</name>
    <message>
        <source>No adapter is chosen: name one with --adapter.</source>
        <translation>Aucune carte réseau n’est choisie : indiquez-en une avec --adapter.</translation>
    </message>
    <message>
        <source>There is no adapter %1 on this system.</source>
        <translation>Il n’y a pas de carte réseau %1 sur ce système.</translation>
    </message>
    <message>
        <source>The system&apos;s table of connections could not be read.</source>
        <translation>La table des connexions du système n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>All of %1</source>
        <translation>Total de %1</translation>
    </message>
    <message>
        <source>What each program moved on %1 in %2 s, the most first:</source>
        <translation>Ce que chaque programme a transféré sur %1 en %2 s, le plus en premier :</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
</context>
<context>
    <name>TrayFeedback</name>
    <message>
        <source>In: %1  Out: %2</source>
        <translation>Réception&#xa0;: %1  Envoi&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Reset Totals</source>
        <translation>Remettre les totaux à zéro</translation>
    </message>
    <message>
        <source>Use Windows Session Totals</source>
        <translation>Totaux de la session Windows</translation>
    </message>
    <message>
        <source>Usage History...</source>
        <translation>Historique d’utilisation...</translation>
    </message>
    <message>
        <source>About Wiretach</source>
        <translation>À propos de Wiretach</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; was not found.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>No program to show the help file &quot;%1&quot; was found.
Install a viewer for .chm files (for example xchm) and try again.</source>
        <translation>Aucun programme n’a été trouvé pour afficher le fichier d’aide «&#xa0;%1&#xa0;».
Installez une visionneuse de fichiers .chm (par exemple xchm) et réessayez.</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>Applications...</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Laisser passer les clics</translation>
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
Réception&#xa0;: %2
Envoi&#xa0;: %3
Total&#xa0;: %4</translation>
    </message>
    <message>
        <source>d MMM</source>
        <comment>date under a day&apos;s bar</comment>
        <translation>d MMM</translation>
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
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>d MMM HH:mm</source>
        <comment>start of an hour&apos;s tip</comment>
        <translation>d MMM HH:mm</translation>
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
        <translation>Étiquettes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Marked: %1.</source>
        <translation>Marqué&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Not measured: %1.</source>
        <translation>Non mesuré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1
Not measured: the meter did not read the counters then.</source>
        <comment>a bar&apos;s heading, then why it has no figures</comment>
        <translation>%1
Non mesuré&#xa0;: Wiretach n’a pas lu les compteurs à ce moment-là.</translation>
    </message>
</context>
<context>
    <name>UsageCommand</name>
    <message>
        <source>The history has no usage of %1 in this time.</source>
        <translation>L’historique ne contient aucune utilisation de %1 sur cette période.</translation>
    </message>
    <message>
        <source>The history has no usage of %1 in this time; it has usage of %2.</source>
        <translation>L’historique ne contient aucune utilisation de %1 sur cette période&#xa0;; il contient l’utilisation de %2.</translation>
    </message>
    <message>
        <source>all adapters</source>
        <translation>toutes les cartes réseau</translation>
    </message>
    <message>
        <source>Usage of %1 by calendar month, newest first:</source>
        <translation>Utilisation de %1 par mois civil, le plus récent d’abord&#xa0;:</translation>
    </message>
    <message>
        <source>Usage of %1 by day, newest first:</source>
        <translation>Utilisation de %1 par jour, le plus récent d’abord&#xa0;:</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Usage of %1 by hour, newest first:</source>
        <translation>Utilisation de %1 par heure, la plus récente d’abord&#xa0;:</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>UsageRecorder</name>
    <message>
        <source>Monthly limit reached</source>
        <translation>Limite mensuelle atteinte</translation>
    </message>
    <message>
        <source>90% of the monthly limit used</source>
        <translation>90 % de la limite mensuelle utilisés</translation>
    </message>
    <message>
        <source>%1 of %2 used since %3.</source>
        <translation>%1 sur %2 utilisés depuis le %3.</translation>
    </message>
    <message>
        <source>Month: %1 of %2, %3 at this pace</source>
        <translation>Mois&#xa0;: %1 sur %2, %3 à ce rythme</translation>
    </message>
    <message>
        <source>Month: %1 of %2</source>
        <translation>Mois&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Heading past the monthly limit</source>
        <translation>En route pour dépasser la limite mensuelle</translation>
    </message>
    <message>
        <source>%1 of %2 used since %3; at this pace %4 by %5.</source>
        <translation>%1 sur %2 utilisés depuis le %3&#xa0;; à ce rythme %4 d’ici le %5.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a program and what it used</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Most: %1</source>
        <comment>the programs that used most this month</comment>
        <translation>Le plus : %1</translation>
    </message>
</context>
<context>
    <name>frmApps</name>
    <message>
        <source>Wiretach Applications</source>
        <translation>Applications Wiretach</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Measuring from the next tick of the meter...</source>
        <translation>La mesure commence au prochain relevé du compteur...</translation>
    </message>
    <message>
        <source>No adapter is measured now.</source>
        <translation>Aucune carte réseau n’est mesurée pour l’instant.</translation>
    </message>
    <message>
        <source>The system&apos;s table of connections could not be read.</source>
        <translation>La table des connexions du système n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>TCP connections on %1 since this window opened. Programs of other users are shown together; UDP, QUIC, connections too short to be seen and the packets&apos; headers are not attributed.</source>
        <translation>Connexions TCP sur %1 depuis l’ouverture de cette fenêtre. Les programmes des autres utilisateurs sont regroupés ; UDP, QUIC, les connexions trop brèves pour être vues et les en-têtes des paquets ne sont pas attribués.</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
</context>
<context>
    <name>frmGraph</name>
    <message>
        <source>Right-click to hide</source>
        <translation>Clic droit pour masquer</translation>
    </message>
    <message>
        <source>Wiretach is already running!
Click on the icon in the taskbar to activate</source>
        <translation>Wiretach est déjà en cours d’exécution&#xa0;!
Cliquez sur l’icône dans la barre des tâches pour l’activer</translation>
    </message>
    <message>
        <source>No adapter selected</source>
        <translation>Aucune carte choisie</translation>
    </message>
    <message>
        <source>Click to choose one</source>
        <translation>Cliquez pour en choisir une</translation>
    </message>
    <message>
        <source>No adapter selected or adapter is no longer available</source>
        <translation>Aucune carte réseau sélectionnée ou la carte n’est plus disponible</translation>
    </message>
    <message>
        <source>Please select LAN adapter</source>
        <translation>Veuillez sélectionner une carte réseau</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Automatic (active connection)</source>
        <translation>Automatique (connexion active)</translation>
    </message>
    <message>
        <source>Current Out</source>
        <translation>Envoi actuel</translation>
    </message>
    <message>
        <source>Maximum Out</source>
        <translation>Envoi maximum</translation>
    </message>
    <message>
        <source>Average Out</source>
        <translation>Envoi moyen</translation>
    </message>
    <message>
        <source>Total Out</source>
        <translation>Envoi total</translation>
    </message>
    <message>
        <source>Current In</source>
        <translation>Réception actuelle</translation>
    </message>
    <message>
        <source>Maximum In</source>
        <translation>Réception maximum</translation>
    </message>
    <message>
        <source>Average In</source>
        <translation>Réception moyenne</translation>
    </message>
    <message>
        <source>Total In</source>
        <translation>Réception totale</translation>
    </message>
    <message>
        <source>Wiretach Options</source>
        <translation>Options de Wiretach</translation>
    </message>
    <message>
        <source>Select Lan Adapter:</source>
        <translation>Carte réseau&#xa0;:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Refresh Time:</source>
        <translation>Actualiser toutes les&#xa0;:</translation>
    </message>
    <message>
        <source>Calculate average over last:</source>
        <translation>Moyenne calculée sur les derniers&#xa0;:</translation>
    </message>
    <message>
        <source>Show Labels for:</source>
        <translation>Lignes affichées&#xa0;:</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Démarrer réduit</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Toujours visible</translation>
    </message>
    <message>
        <source>Graph options</source>
        <translation>Options du graphique</translation>
    </message>
    <message>
        <source>Show Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Show Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Show Download</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Draw Type:</source>
        <translation>Tracé&#xa0;:</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Update Speed:</source>
        <translation>Défilement&#xa0;:</translation>
    </message>
    <message>
        <source>&lt; Pick color</source>
        <translation>&lt; Choisir</translation>
    </message>
    <message>
        <source>Graph backcolor:</source>
        <translation>Fond&#xa0;:</translation>
    </message>
    <message>
        <source>Grid color:</source>
        <translation>Grille&#xa0;:</translation>
    </message>
    <message>
        <source>Label Colors</source>
        <translation>Couleurs de l’affichage</translation>
    </message>
    <message>
        <source>Upload :</source>
        <translation>Envoi&#xa0;:</translation>
    </message>
    <message>
        <source>Upload backcolor:</source>
        <translation>Fond de l’envoi&#xa0;:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Réception&#xa0;:</translation>
    </message>
    <message>
        <source>Download backcolor:</source>
        <translation>Fond de la réception&#xa0;:</translation>
    </message>
    <message>
        <source> Note: You can resize the Wiretach window by dragging its edges !</source>
        <translation> Remarque&#xa0;: faites glisser les bords de la fenêtre de Wiretach pour la redimensionner&#xa0;!</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Show rates in bits per second</source>
        <translation>Débits en bits/s</translation>
    </message>
    <message>
        <source>Monthly usage limit:</source>
        <translation>Limite mensuelle&#xa0;:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Month starts on day:</source>
        <translation>Le mois commence le&#xa0;:</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Très lent</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>No enabled Lan Adapters found, You can not use Wiretach on this computer</source>
        <translation>Aucune carte réseau active n’a été trouvée, vous ne pouvez pas utiliser Wiretach sur cet ordinateur</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>2 Second</source>
        <translation>2 secondes</translation>
    </message>
    <message>
        <source>3 Second</source>
        <translation>3 secondes</translation>
    </message>
    <message>
        <source>4 Second</source>
        <translation>4 secondes</translation>
    </message>
    <message>
        <source>5 Second</source>
        <translation>5 secondes</translation>
    </message>
    <message>
        <source>10% of total graph</source>
        <translation>10 % du graphique</translation>
    </message>
    <message>
        <source>25% of total graph</source>
        <translation>25 % du graphique</translation>
    </message>
    <message>
        <source>50% of total graph</source>
        <translation>50 % du graphique</translation>
    </message>
    <message>
        <source>75% of total graph</source>
        <translation>75 % du graphique</translation>
    </message>
    <message>
        <source>100% of total graph</source>
        <translation>100 % du graphique</translation>
    </message>
    <message>
        <source>Automatic: no default route</source>
        <translation>Automatique&#xa0;: pas de route par défaut</translation>
    </message>
    <message>
        <source>Automatic follows: %1</source>
        <translation>Automatique suit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please select an adapter first</source>
        <translation>Veuillez d’abord sélectionner une carte réseau</translation>
    </message>
    <message>
        <source>No adapter selected!</source>
        <translation>Aucune carte réseau sélectionnée&#xa0;!</translation>
    </message>
    <message>
        <source>Do you want to restore the default settings?</source>
        <translation>Voulez-vous rétablir les paramètres par défaut&#xa0;?</translation>
    </message>
    <message>
        <source>Default Settings have been restored
Click &apos;Apply&apos; to commit the changes</source>
        <translation>Les paramètres par défaut ont été rétablis
Cliquez sur «&#xa0;Appliquer&#xa0;» pour valider les modifications</translation>
    </message>
    <message>
        <source>Start Wiretach when I log in</source>
        <translation>Démarrer Wiretach à l’ouverture de session</translation>
    </message>
    <message>
        <source>The login start entry &quot;%1&quot; could not be written: %2</source>
        <translation>L’entrée de démarrage à l’ouverture de session «&#xa0;%1&#xa0;» n’a pas pu être écrite&#xa0;: %2</translation>
    </message>
    <message>
        <source>The login start entry &quot;%1&quot; could not be removed: %2</source>
        <translation>L’entrée de démarrage à l’ouverture de session «&#xa0;%1&#xa0;» n’a pas pu être supprimée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Débits</translation>
    </message>
    <message>
        <source>Usage history</source>
        <translation>Historique d’utilisation</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Icône de notification</translation>
    </message>
    <message>
        <source>Tray icon shows:</source>
        <translation>L&apos;icône affiche&#xa0;:</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Keep a history per program</source>
        <translation>Garder un historique par programme</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Lock position</source>
        <translation>Position fixe</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Laisser passer les clics</translation>
    </message>
    <message>
        <source>Hide while a program is full screen on its screen</source>
        <translation>Masquer quand un programme est en plein écran sur son écran</translation>
    </message>
    <message>
        <source>This desktop does not tell programs which window is full screen.</source>
        <translation>Ce bureau n’indique pas aux programmes quelle fenêtre est en plein écran.</translation>
    </message>
    <message>
        <source>Clicks can pass through the window only while a notification area shows Wiretach&apos;s icon: its menu is the way back to the window.</source>
        <translation>Les clics ne traversent la fenêtre que si une zone de notification affiche l’icône de Wiretach : son menu est le chemin de retour vers la fenêtre.</translation>
    </message>
    <message>
        <source>Show the rates beside the tray icon (panels that support it)</source>
        <translation>Afficher les débits à côté de l&apos;icône (panneaux qui le permettent)</translation>
    </message>
</context>
<context>
    <name>frmUsage</name>
    <message>
        <source>All adapters</source>
        <translation>Toutes les cartes réseau</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Wiretach Usage History</source>
        <translation>Historique d’utilisation de Wiretach</translation>
    </message>
    <message>
        <source>Adapter:</source>
        <translation>Carte réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Usage of the last 31 days</source>
        <translation>Utilisation des 31 derniers jours</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Last 31 days</source>
        <translation>31 derniers jours</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>12 derniers mois</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <comment>date format of a month row</comment>
        <translation>MMMM yyyy</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Le fichier %1 n’a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>d MMM HH:mm</source>
        <comment>date and time of a gap&apos;s start and end</comment>
        <translation>d MMM HH:mm</translation>
    </message>
    <message>
        <source>%1 includes %2 counted after a gap from %3 to %4</source>
        <translation>%1 comprend %2 comptés après une interruption du %3 au %4</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>24 dernières heures</translation>
    </message>
    <message>
        <source>d MMM HH:mm</source>
        <comment>date and time of an hour&apos;s row</comment>
        <translation>d MMM HH:mm</translation>
    </message>
    <message>
        <source>At this pace: known after a day</source>
        <translation>À ce rythme&#xa0;: connu après un jour</translation>
    </message>
    <message>
        <source>At this pace (days measured: %1)</source>
        <comment>this month&apos;s forecast</comment>
        <translation>À ce rythme (jours mesurés&#xa0;: %1)</translation>
    </message>
    <message>
        <source>Where this month is heading at the pace of the days the meter read so far; days it did not read are left out of the pace.</source>
        <translation>Où va ce mois au rythme des jours mesurés jusqu’ici&#xa0;; les jours non mesurés ne comptent pas dans le rythme.</translation>
    </message>
    <message>
        <source>Usage of the last 12 months</source>
        <translation>Utilisation des 12 derniers mois</translation>
    </message>
    <message>
        <source>Usage of the last 24 hours</source>
        <translation>Utilisation des 24 dernières heures</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>What each program used, %1 (choose a day, a month or an hour in the other tabs):</source>
        <translation>Ce que chaque programme a utilisé, %1 (choisissez un jour, un mois ou une heure dans les autres onglets) :</translation>
    </message>
    <message>
        <source>Keeping a history per program is off in Options: nothing new is recorded.</source>
        <translation>L&apos;historique par programme est désactivé dans les Options : rien de nouveau n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>Windows gives the connections&apos; bytes only to an administrator: what the programs move is not attributed while Wiretach runs without those rights.</source>
        <translation>Windows ne donne les octets des connexions qu&apos;à un administrateur : ce que les programmes transfèrent n&apos;est pas attribué tant que Wiretach s&apos;exécute sans ces droits.</translation>
    </message>
</context>
</TS>
