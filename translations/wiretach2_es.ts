<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutText</name>
    <message>
        <source>Wiretach Version %1</source>
        <translation>Wiretach versión %1</translation>
    </message>
    <message>
        <source>Written by the Wiretach 2 developers</source>
        <translation>Escrito por los desarrolladores de Wiretach 2</translation>
    </message>
    <message>
        <source>Website : not published yet</source>
        <translation>Sitio web : aún no publicado</translation>
    </message>
    <message>
        <source>Email      : not published yet</source>
        <translation>Correo     : aún no publicado</translation>
    </message>
    <message>
        <source>Check my website for more usefull stuff.</source>
        <translation>Visite mi sitio web para encontrar más cosas útiles.</translation>
    </message>
</context>
<context>
    <name>AppsText</name>
    <message>
        <source>Other users&apos; programs</source>
        <translation>Programas de otros usuarios</translation>
    </message>
    <message>
        <source>Not attributed (UDP, QUIC, closed connections)</source>
        <translation>Sin atribuir (UDP, QUIC, conexiones cerradas)</translation>
    </message>
    <message>
        <source>The system gives the bytes of each connection only to an administrator: the programs are listed with their connections, and their bytes count as not attributed. Start Wiretach as administrator to count them.</source>
        <translation>El sistema solo da los bytes de cada conexión a un administrador: los programas se muestran con sus conexiones y sus bytes cuentan como no atribuidos. Inicie Wiretach como administrador para contarlos.</translation>
    </message>
</context>
<context>
    <name>CaptionLines</name>
    <message>
        <source>Upload-(out)</source>
        <translation>Subida-(salida)</translation>
    </message>
    <message>
        <source>Download-(in)</source>
        <translation>Descarga-(entrada)</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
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
        <translation>todos los adaptadores</translation>
    </message>
    <message>
        <source>Usage of %1 by program, %2:</source>
        <translation>Consumo de %1 por programa, %2:</translation>
    </message>
    <message>
        <source>Usage of %1 by program, %2 to %3:</source>
        <translation>Consumo de %1 por programa, del %2 al %3:</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Parte</translation>
    </message>
</context>
<context>
    <name>ProgramReport</name>
    <message>
        <source>Other users&apos; programs</source>
        <translation>Programas de otros usuarios</translation>
    </message>
    <message>
        <source>Not attributed</source>
        <translation>Sin atribuir</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Wiretach cannot read its settings from &quot;%1&quot;: it is not a regular file.
The program goes on with its default settings and leaves that file alone.</source>
        <translation>Wiretach no puede leer su configuración de «%1»: no es un archivo normal.
El programa sigue con la configuración predeterminada y deja ese archivo como está.</translation>
    </message>
    <message>
        <source>Wiretach cannot save its settings to &quot;%1&quot;.
Changes will be lost when the program ends.</source>
        <translation>Wiretach no puede guardar su configuración en «%1».
Los cambios se perderán cuando el programa termine.</translation>
    </message>
</context>
<context>
    <name>SqliteUsageReader</name>
    <message>
        <source>No usage has been recorded yet (there is no %1).</source>
        <translation>Todavía no se ha registrado ningún uso (no existe %1).</translation>
    </message>
    <message>
        <source>Reading the usage history needs Qt&apos;s SQLite driver (Debian&apos;s package libqt6sql6-sqlite), which is not installed.</source>
        <translation>Para leer el historial de uso hace falta el controlador SQLite de Qt (paquete de Debian libqt6sql6-sqlite), que no está instalado.</translation>
    </message>
    <message>
        <source>The usage history %1 could not be read: %2.</source>
        <translation>No se pudo leer el historial de uso %1: %2.</translation>
    </message>
    <message>
        <source>No usage has been recorded yet (%1 holds no history).</source>
        <translation>Todavía no se ha registrado ningún uso (%1 no contiene historial).</translation>
    </message>
</context>
<context>
    <name>SqliteUsageStore</name>
    <message>
        <source>Wiretach goes on measuring and tries again in a minute.</source>
        <translation>Wiretach sigue midiendo y lo vuelve a intentar dentro de un minuto.</translation>
    </message>
    <message>
        <source>The usage history %1 is in use by another program and could not be %2.
%3</source>
        <translation>Otro programa está usando el historial de uso %1 y no se pudo %2.
%3</translation>
    </message>
    <message>
        <source>The disk that holds the usage history %1 is full; the history could not be %2.
%3</source>
        <translation>El disco que contiene el historial de uso %1 está lleno; no se pudo %2 el historial.
%3</translation>
    </message>
    <message>
        <source>The usage history %1 could not be %2: %3.
%4</source>
        <translation>No se pudo %2 el historial de uso %1: %3.
%4</translation>
    </message>
    <message>
        <source>Usage history needs Qt&apos;s SQLite driver (Debian&apos;s package libqt6sql6-sqlite), which is not installed.
%1</source>
        <translation>El historial de uso necesita el controlador SQLite de Qt (paquete de Debian libqt6sql6-sqlite), que no está instalado.
%1</translation>
    </message>
    <message>
        <source>The folder %1 for the usage history cannot be made.
%2</source>
        <translation>No se puede crear la carpeta %1 del historial de uso.
%2</translation>
    </message>
    <message>
        <source>opened</source>
        <comment>the usage history could not be ...</comment>
        <translation>abrir</translation>
    </message>
    <message>
        <source>read</source>
        <comment>the usage history could not be ...</comment>
        <translation>leer</translation>
    </message>
    <message>
        <source>The usage history %1 was written by a newer version of Wiretach; it is left as it is and no usage is recorded.</source>
        <translation>El historial de uso %1 lo escribió una versión más reciente de Wiretach; se deja como está y no se registra el uso.</translation>
    </message>
    <message>
        <source>prepared</source>
        <comment>the usage history could not be ...</comment>
        <translation>preparar</translation>
    </message>
    <message>
        <source>The usage history %1 is not a valid database and could not be moved aside.
%2</source>
        <translation>El historial de uso %1 no es una base de datos válida y no se pudo apartar.
%2</translation>
    </message>
    <message>
        <source>The usage history %1 was not a valid database. It was moved aside to %2 and a new history was started.</source>
        <translation>El historial de uso %1 no era una base de datos válida. Se apartó como %2 y se empezó un historial nuevo.</translation>
    </message>
    <message>
        <source>saved</source>
        <comment>the usage history could not be ...</comment>
        <translation>guardar</translation>
    </message>
</context>
<context>
    <name>StepRunner</name>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>TopCommand</name>
    <message>
        <source>No adapter is chosen: name one with --adapter.</source>
        <translation>No hay ningún adaptador elegido: indique uno con --adapter.</translation>
    </message>
    <message>
        <source>There is no adapter %1 on this system.</source>
        <translation>No hay ningún adaptador %1 en este sistema.</translation>
    </message>
    <message>
        <source>The system&apos;s table of connections could not be read.</source>
        <translation>No se pudo leer la tabla de conexiones del sistema.</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Subido</translation>
    </message>
    <message>
        <source>All of %1</source>
        <translation>Todo %1</translation>
    </message>
    <message>
        <source>What each program moved on %1 in %2 s, the most first:</source>
        <translation>Lo que cada programa transfirió por %1 en %2 s, el que más primero:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
</context>
<context>
    <name>TrayFeedback</name>
    <message>
        <source>In: %1  Out: %2</source>
        <translation>Descarga: %1  Subida: %2</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Reset Totals</source>
        <translation>Restablecer totales</translation>
    </message>
    <message>
        <source>Use Windows Session Totals</source>
        <translation>Usar totales de la sesión de Windows</translation>
    </message>
    <message>
        <source>Usage History...</source>
        <translation>Historial de uso...</translation>
    </message>
    <message>
        <source>About Wiretach</source>
        <translation>Acerca de Wiretach</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; was not found.</source>
        <translation>No se encontró el archivo de ayuda «%1».</translation>
    </message>
    <message>
        <source>No program to show the help file &quot;%1&quot; was found.
Install a viewer for .chm files (for example xchm) and try again.</source>
        <translation>No se encontró ningún programa para mostrar el archivo de ayuda «%1».
Instale un visor de archivos .chm (por ejemplo xchm) e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>Aplicaciones...</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Dejar pasar los clics</translation>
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
Descarga: %2
Subida: %3
Total: %4</translation>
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
        <translation>MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>an hour: its start and end</comment>
        <translation>%1 a %2</translation>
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
        <translation>Etiquetas: %1.</translation>
    </message>
    <message>
        <source>Marked: %1.</source>
        <translation>Marcado: %1.</translation>
    </message>
    <message>
        <source>Not measured: %1.</source>
        <translation>Sin medir: %1.</translation>
    </message>
    <message>
        <source>%1
Not measured: the meter did not read the counters then.</source>
        <comment>a bar&apos;s heading, then why it has no figures</comment>
        <translation>%1
Sin medir: Wiretach no leyó los contadores en ese momento.</translation>
    </message>
</context>
<context>
    <name>UsageCommand</name>
    <message>
        <source>The history has no usage of %1 in this time.</source>
        <translation>El historial no tiene uso de %1 en este periodo.</translation>
    </message>
    <message>
        <source>The history has no usage of %1 in this time; it has usage of %2.</source>
        <translation>El historial no tiene uso de %1 en este periodo; tiene uso de %2.</translation>
    </message>
    <message>
        <source>all adapters</source>
        <translation>todos los adaptadores</translation>
    </message>
    <message>
        <source>Usage of %1 by calendar month, newest first:</source>
        <translation>Uso de %1 por mes natural, el más reciente primero:</translation>
    </message>
    <message>
        <source>Usage of %1 by day, newest first:</source>
        <translation>Uso de %1 por día, el más reciente primero:</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Usage of %1 by hour, newest first:</source>
        <translation>Uso de %1 por hora, la más reciente primero:</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>UsageRecorder</name>
    <message>
        <source>Monthly limit reached</source>
        <translation>Límite mensual alcanzado</translation>
    </message>
    <message>
        <source>90% of the monthly limit used</source>
        <translation>90 % del límite mensual usado</translation>
    </message>
    <message>
        <source>%1 of %2 used since %3.</source>
        <translation>%1 de %2 usados desde el %3.</translation>
    </message>
    <message>
        <source>Month: %1 of %2, %3 at this pace</source>
        <translation>Mes: %1 de %2, %3 a este ritmo</translation>
    </message>
    <message>
        <source>Month: %1 of %2</source>
        <translation>Mes: %1 de %2</translation>
    </message>
    <message>
        <source>Heading past the monthly limit</source>
        <translation>En camino de superar el límite mensual</translation>
    </message>
    <message>
        <source>%1 of %2 used since %3; at this pace %4 by %5.</source>
        <translation>%1 de %2 usados desde el %3; a este ritmo, %4 hasta el %5.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a program and what it used</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Most: %1</source>
        <comment>the programs that used most this month</comment>
        <translation>Más: %1</translation>
    </message>
</context>
<context>
    <name>frmApps</name>
    <message>
        <source>Wiretach Applications</source>
        <translation>Aplicaciones de Wiretach</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Subido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Measuring from the next tick of the meter...</source>
        <translation>La medición empieza con la próxima lectura del medidor...</translation>
    </message>
    <message>
        <source>No adapter is measured now.</source>
        <translation>Ahora no se mide ningún adaptador.</translation>
    </message>
    <message>
        <source>The system&apos;s table of connections could not be read.</source>
        <translation>No se pudo leer la tabla de conexiones del sistema.</translation>
    </message>
    <message>
        <source>TCP connections on %1 since this window opened. Programs of other users are shown together; UDP, QUIC, connections too short to be seen and the packets&apos; headers are not attributed.</source>
        <translation>Conexiones TCP por %1 desde que se abrió esta ventana. Los programas de otros usuarios se muestran juntos; UDP, QUIC, las conexiones demasiado breves para verse y las cabeceras de los paquetes no se atribuyen.</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
</context>
<context>
    <name>frmGraph</name>
    <message>
        <source>Right-click to hide</source>
        <translation>Clic derecho para ocultar</translation>
    </message>
    <message>
        <source>Wiretach is already running!
Click on the icon in the taskbar to activate</source>
        <translation>¡Wiretach ya se está ejecutando!
Haga clic en el icono de la barra de tareas para activarlo</translation>
    </message>
    <message>
        <source>No adapter selected</source>
        <translation>Ningún adaptador elegido</translation>
    </message>
    <message>
        <source>Click to choose one</source>
        <translation>Haga clic para elegir uno</translation>
    </message>
    <message>
        <source>No adapter selected or adapter is no longer available</source>
        <translation>No hay ningún adaptador de red seleccionado o el adaptador ya no está disponible</translation>
    </message>
    <message>
        <source>Please select LAN adapter</source>
        <translation>Seleccione un adaptador de red</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Automatic (active connection)</source>
        <translation>Automático (conexión activa)</translation>
    </message>
    <message>
        <source>Current Out</source>
        <translation>Subida actual</translation>
    </message>
    <message>
        <source>Maximum Out</source>
        <translation>Subida máxima</translation>
    </message>
    <message>
        <source>Average Out</source>
        <translation>Subida promedio</translation>
    </message>
    <message>
        <source>Total Out</source>
        <translation>Subida total</translation>
    </message>
    <message>
        <source>Current In</source>
        <translation>Descarga actual</translation>
    </message>
    <message>
        <source>Maximum In</source>
        <translation>Descarga máxima</translation>
    </message>
    <message>
        <source>Average In</source>
        <translation>Descarga promedio</translation>
    </message>
    <message>
        <source>Total In</source>
        <translation>Descarga total</translation>
    </message>
    <message>
        <source>Wiretach Options</source>
        <translation>Opciones de Wiretach</translation>
    </message>
    <message>
        <source>Select Lan Adapter:</source>
        <translation>Adaptador de red:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Refresh Time:</source>
        <translation>Actualizar cada:</translation>
    </message>
    <message>
        <source>Calculate average over last:</source>
        <translation>Promedio sobre el último:</translation>
    </message>
    <message>
        <source>Show Labels for:</source>
        <translation>Líneas visibles:</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Graph options</source>
        <translation>Opciones del gráfico</translation>
    </message>
    <message>
        <source>Show Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Show Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Show Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Draw Type:</source>
        <translation>Trazo:</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Update Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>&lt; Pick color</source>
        <translation>&lt; Elegir</translation>
    </message>
    <message>
        <source>Graph backcolor:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Grid color:</source>
        <translation>Cuadrícula:</translation>
    </message>
    <message>
        <source>Label Colors</source>
        <translation>Colores de las etiquetas</translation>
    </message>
    <message>
        <source>Upload :</source>
        <translation>Subida:</translation>
    </message>
    <message>
        <source>Upload backcolor:</source>
        <translation>Fondo de subida:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Descarga:</translation>
    </message>
    <message>
        <source>Download backcolor:</source>
        <translation>Fondo de descarga:</translation>
    </message>
    <message>
        <source> Note: You can resize the Wiretach window by dragging its edges !</source>
        <translation> Nota: ¡arrastre los bordes de la ventana de Wiretach para cambiar su tamaño!</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Show rates in bits per second</source>
        <translation>Velocidades en bit/s</translation>
    </message>
    <message>
        <source>Monthly usage limit:</source>
        <translation>Límite mensual:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Month starts on day:</source>
        <translation>El mes empieza el día:</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Muy lenta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Muy rápida</translation>
    </message>
    <message>
        <source>No enabled Lan Adapters found, You can not use Wiretach on this computer</source>
        <translation>No se encontró ningún adaptador de red activo, no puede usar Wiretach en este equipo</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>2 Second</source>
        <translation>2 segundos</translation>
    </message>
    <message>
        <source>3 Second</source>
        <translation>3 segundos</translation>
    </message>
    <message>
        <source>4 Second</source>
        <translation>4 segundos</translation>
    </message>
    <message>
        <source>5 Second</source>
        <translation>5 segundos</translation>
    </message>
    <message>
        <source>10% of total graph</source>
        <translation>10 % del gráfico</translation>
    </message>
    <message>
        <source>25% of total graph</source>
        <translation>25 % del gráfico</translation>
    </message>
    <message>
        <source>50% of total graph</source>
        <translation>50 % del gráfico</translation>
    </message>
    <message>
        <source>75% of total graph</source>
        <translation>75 % del gráfico</translation>
    </message>
    <message>
        <source>100% of total graph</source>
        <translation>100 % del gráfico</translation>
    </message>
    <message>
        <source>Automatic: no default route</source>
        <translation>Automático: sin ruta predeterminada</translation>
    </message>
    <message>
        <source>Automatic follows: %1</source>
        <translation>Automático sigue: %1</translation>
    </message>
    <message>
        <source>Please select an adapter first</source>
        <translation>Seleccione primero un adaptador de red</translation>
    </message>
    <message>
        <source>No adapter selected!</source>
        <translation>¡Ningún adaptador de red seleccionado!</translation>
    </message>
    <message>
        <source>Do you want to restore the default settings?</source>
        <translation>¿Desea restablecer la configuración predeterminada?</translation>
    </message>
    <message>
        <source>Default Settings have been restored
Click &apos;Apply&apos; to commit the changes</source>
        <translation>Se ha restablecido la configuración predeterminada
Haga clic en «Aplicar» para confirmar los cambios</translation>
    </message>
    <message>
        <source>Start Wiretach when I log in</source>
        <translation>Iniciar Wiretach al iniciar sesión</translation>
    </message>
    <message>
        <source>The login start entry &quot;%1&quot; could not be written: %2</source>
        <translation>No se pudo escribir la entrada de inicio de sesión «%1»: %2</translation>
    </message>
    <message>
        <source>The login start entry &quot;%1&quot; could not be removed: %2</source>
        <translation>No se pudo eliminar la entrada de inicio de sesión «%1»: %2</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Velocidades</translation>
    </message>
    <message>
        <source>Usage history</source>
        <translation>Historial de uso</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Tray icon</source>
        <translation>Icono de la bandeja</translation>
    </message>
    <message>
        <source>Tray icon shows:</source>
        <translation>El icono muestra:</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Keep a history per program</source>
        <translation>Guardar un historial por programa</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Lock position</source>
        <translation>Posición fija</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Dejar pasar los clics</translation>
    </message>
    <message>
        <source>Hide while a program is full screen on its screen</source>
        <translation>Ocultar si un programa ocupa su pantalla completa</translation>
    </message>
    <message>
        <source>This desktop does not tell programs which window is full screen.</source>
        <translation>Este escritorio no indica a los programas qué ventana está a pantalla completa.</translation>
    </message>
    <message>
        <source>Clicks can pass through the window only while a notification area shows Wiretach&apos;s icon: its menu is the way back to the window.</source>
        <translation>Los clics solo atraviesan la ventana mientras un área de notificación muestra el icono de Wiretach: su menú es el camino de vuelta a la ventana.</translation>
    </message>
    <message>
        <source>Show the rates beside the tray icon (panels that support it)</source>
        <translation>Mostrar las velocidades junto al icono (paneles compatibles)</translation>
    </message>
</context>
<context>
    <name>frmUsage</name>
    <message>
        <source>All adapters</source>
        <translation>Todos los adaptadores</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Wiretach Usage History</source>
        <translation>Historial de uso de Wiretach</translation>
    </message>
    <message>
        <source>Adapter:</source>
        <translation>Adaptador de red:</translation>
    </message>
    <message>
        <source>Usage of the last 31 days</source>
        <translation>Uso de los últimos 31 días</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Last 31 days</source>
        <translation>Últimos 31 días</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Últimos 12 meses</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <comment>date format of a month row</comment>
        <translation>MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>d MMM HH:mm</source>
        <comment>date and time of a gap&apos;s start and end</comment>
        <translation>d MMM HH:mm</translation>
    </message>
    <message>
        <source>%1 includes %2 counted after a gap from %3 to %4</source>
        <translation>%1 incluye %2 contados tras un hueco del %3 al %4</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Last 24 hours</source>
        <translation>Últimas 24 horas</translation>
    </message>
    <message>
        <source>d MMM HH:mm</source>
        <comment>date and time of an hour&apos;s row</comment>
        <translation>d MMM HH:mm</translation>
    </message>
    <message>
        <source>At this pace: known after a day</source>
        <translation>A este ritmo: se sabrá tras un día</translation>
    </message>
    <message>
        <source>At this pace (days measured: %1)</source>
        <comment>this month&apos;s forecast</comment>
        <translation>A este ritmo (días medidos: %1)</translation>
    </message>
    <message>
        <source>Where this month is heading at the pace of the days the meter read so far; days it did not read are left out of the pace.</source>
        <translation>Hacia dónde va este mes al ritmo de los días medidos hasta ahora; los días sin medir no cuentan para el ritmo.</translation>
    </message>
    <message>
        <source>Usage of the last 12 months</source>
        <translation>Uso de los últimos 12 meses</translation>
    </message>
    <message>
        <source>Usage of the last 24 hours</source>
        <translation>Uso de las últimas 24 horas</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>What each program used, %1 (choose a day, a month or an hour in the other tabs):</source>
        <translation>Lo que usó cada programa, %1 (elija un día, un mes o una hora en las otras pestañas):</translation>
    </message>
    <message>
        <source>Keeping a history per program is off in Options: nothing new is recorded.</source>
        <translation>El historial por programa está desactivado en Opciones: no se registra nada nuevo.</translation>
    </message>
    <message>
        <source>Windows gives the connections&apos; bytes only to an administrator: what the programs move is not attributed while Wiretach runs without those rights.</source>
        <translation>Windows solo da los bytes de las conexiones a un administrador: lo que mueven los programas queda sin atribuir mientras Wiretach se ejecute sin esos derechos.</translation>
    </message>
</context>
</TS>
