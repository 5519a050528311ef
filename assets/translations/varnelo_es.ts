<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Varnelo</source>
        <translatorcomment>Reglas para todo el catálogo. Terminología: «hora del lugar» (o «hora de %1») es la hora del lugar elegido; «hora del sistema» es el reloj del propio ordenador (en la línea del momento mostrado, «aquí»). No usar «hora local», que puede referirse a cualquiera de las dos. «Despertador» para la función (Wakeup Call). Signos de apertura ¿ y ¡ donde haya pregunta o exclamación; comillas «…». Nombres accesibles (lectores de pantalla) con palabras completas, sin abreviaturas como «Dif.». Textos breves: las etiquetas tienen anchura fija.</translatorcomment>
        <translation>Acerca de Varnelo</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation>Licencia: GNU GPL 3 o posterior</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Ayuda: %1</translation>
    </message>
    <message>
        <source>Report problems: reportbug varnelo</source>
        <translatorcomment>Una sola línea (9,75 pt en negrita); si no cabe, la ventana se ensancha: mejor breve.</translatorcomment>
        <translation>Informar de problemas: reportbug varnelo</translation>
    </message>
    <message>
        <source>Version:  %1</source>
        <translation>Versión:  %1</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Globe facing the noon meridian</source>
        <translation>Globo orientado hacia el meridiano del mediodía</translation>
    </message>
    <message>
        <source>Shown moment</source>
        <translation>Momento mostrado</translation>
    </message>
    <message>
        <source>Sunrise and sunset</source>
        <translation>Salida y puesta del sol</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Place time</source>
        <translatorcomment>La hora del lugar elegido: siempre «hora del lugar».</translatorcomment>
        <translation>Hora del lugar</translation>
    </message>
    <message>
        <source>Daylight saving</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Open the list of places</source>
        <translation>Abrir la lista de lugares</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lugares</translation>
    </message>
</context>
<context>
    <name>BiasStrip</name>
    <message>
        <source>Std. GMT Bias</source>
        <translatorcomment>Nombres accesibles de los tres campos de la barra; el lector de pantalla lee después el texto del campo. Palabras completas.</translatorcomment>
        <translation>Diferencia con GMT en horario estándar</translation>
    </message>
    <message>
        <source>Current GMT Bias</source>
        <translation>Diferencia actual con GMT</translation>
    </message>
    <message>
        <source>Local Time Bias</source>
        <translatorcomment>El reloj del propio ordenador: siempre «hora del sistema», nunca «hora local».</translatorcomment>
        <translation>Diferencia con la hora del sistema</translation>
    </message>
    <message>
        <source>Offsets of the place</source>
        <translation>Diferencias horarias del lugar</translation>
    </message>
</context>
<context>
    <name>CityFinder</name>
    <message>
        <source>Find a city</source>
        <translation>Buscar una ciudad</translation>
    </message>
    <message>
        <source>The city data is not installed.</source>
        <translation>Los datos de las ciudades no están instalados.</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>bold</source>
        <extracomment>The weight of the windows&apos; bold captions: &quot;bold&quot; as in English, or &quot;regular&quot; where the script&apos;s glyphs fill in when set bold at 8 to 10 points (Japanese). Any other text counts as &quot;bold&quot;.</extracomment>
        <translation>bold</translation>
    </message>
</context>
<context>
    <name>MenuCommands</name>
    <message>
        <source>The date and time settings could not be opened.</source>
        <translation>No se pudo abrir la configuración de fecha y hora.</translation>
    </message>
    <message>
        <source>No program for the date and time settings was found.</source>
        <translation>No se encontró ningún programa para la configuración de fecha y hora.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file
%1</source>
        <translatorcomment>%1 es la ruta de la página de ayuda en el idioma del programa. «Está en el archivo», no el calco «Es el archivo».</translatorcomment>
        <translation>No se pudo abrir la página de ayuda. Está en el archivo
%1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translatorcomment>Teclas de acceso de la barra de menús: A, O, U (la A ya la tiene Archivo).</translatorcomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>System Date &amp;&amp; Time Settings</source>
        <translation>Configuración de fecha y hora del sistema</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>Despertador</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>System Format (Regional Settings)</source>
        <translation>Formato del sistema (configuración regional)</translation>
    </message>
    <message>
        <source>12 Hour Format (AM or PM)</source>
        <translation>Formato de 12 horas (a. m. o p. m.)</translation>
    </message>
    <message>
        <source>24 Hour Format</source>
        <translation>Formato de 24 horas</translation>
    </message>
    <message>
        <source>World Location Markers</source>
        <translation>Marcadores de lugares en el mapa</translation>
    </message>
    <message>
        <source>&amp;Day and Night</source>
        <translation>&amp;Día y noche</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Pin This Place</source>
        <translatorcomment>«Anclar», como en los escritorios («Fijar» podría confundirse con el botón que activa el despertador); los elementos de este menú no tienen tecla de acceso.</translatorcomment>
        <translation>Anclar este lugar</translation>
    </message>
    <message>
        <source>Next Shared Working Hour</source>
        <translation>Hora laboral común siguiente</translation>
    </message>
    <message>
        <source>Previous Shared Working Hour</source>
        <translation>Hora laboral común anterior</translation>
    </message>
    <message>
        <source>Add a City…</source>
        <translation>Añadir una ciudad…</translation>
    </message>
    <message>
        <source>Remove This City</source>
        <translation>Quitar esta ciudad</translation>
    </message>
    <message>
        <source>Copy the Times</source>
        <translation>Copiar las horas</translation>
    </message>
    <message>
        <source>Save as Calendar Event…</source>
        <translation>Guardar como evento de calendario…</translation>
    </message>
    <message>
        <source>Show in the Panel</source>
        <translation>Mostrar en el panel</translation>
    </message>
</context>
<context>
    <name>PinnedRow</name>
    <message>
        <source>Pinned places</source>
        <translation>Lugares anclados</translation>
    </message>
</context>
<context>
    <name>Timebox</name>
    <message>
        <source>World Time</source>
        <translatorcomment>Título de la ventana, como el nombre genérico de la entrada del escritorio.</translatorcomment>
        <translation>Reloj mundial</translation>
    </message>
    <message>
        <source>Save as Calendar Event</source>
        <translation>Guardar como evento de calendario</translation>
    </message>
    <message>
        <source>Calendar events (*.ics)</source>
        <translation>Eventos de calendario (*.ics)</translation>
    </message>
</context>
<context>
    <name>WakeupPanel</name>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Wakeup call</source>
        <translation>Despertador</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>Reloj despertador</translation>
    </message>
    <message>
        <source>Wakeup time</source>
        <translation>Hora del despertador</translation>
    </message>
    <message>
        <source>Wakeup time in minutes after midnight</source>
        <translation>Hora del despertador en minutos desde la medianoche</translation>
    </message>
    <message>
        <source>Time Remaining Until Wakeup Call: (hh:mm:ss)</source>
        <translation>Tiempo hasta que suene el despertador: (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Time remaining until the wakeup call</source>
        <translation>Tiempo restante hasta que suene el despertador</translation>
    </message>
    <message>
        <source>Set</source>
        <translatorcomment>El botón activa el despertador a la hora indicada.</translatorcomment>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translatorcomment>El botón reproduce una vez el sonido del despertador, como prueba; unos 70 píxeles de texto como máximo.</translatorcomment>
        <translation>Probar sonido</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Std. GMT Bias: %1 Hours</source>
        <translatorcomment>Los tres textos de la barra inferior (negrita de 8,25 pt) van uno al lado del otro: breves, pero frases completas («Con GMT» solo se lee como «junto con GMT»). También forman parte de los nombres accesibles. %1 es la diferencia en la forma «-06:00»: sin unidad detrás (se lee como en «GMT-06:00», sin «horas»), a propósito distinto del inglés.</translatorcomment>
        <translation>Diferencia con GMT (estándar): %1</translation>
    </message>
    <message>
        <source>Current GMT Bias: %1 Hours</source>
        <translation>Diferencia con GMT (actual): %1</translation>
    </message>
    <message>
        <source>Local Time Bias: %1 Hours</source>
        <translatorcomment>Diferencia entre el lugar y el reloj del propio ordenador: «hora del sistema».</translatorcomment>
        <translation>Diferencia con la hora del sistema: %1</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Standard Time</source>
        <translation>Horario estándar</translation>
    </message>
    <message>
        <source>Wakeup Call will occur at:</source>
        <translatorcomment>Primera línea del rótulo del despertador; a su derecha está el campo con la hora. La segunda línea es «%1 time» con el nombre inglés del lugar, así que esta línea debe tener sentido sola (nada de «a las:»).</translatorcomment>
        <translation>Hora del despertador:</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translatorcomment>Segunda línea del rótulo: la hora del despertador es la del lugar elegido. %1 es el nombre inglés de la lista, por ejemplo «Marquesas Islands (French Polynesia)».</translatorcomment>
        <translation>según la hora de %1</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>Despertador</translation>
    </message>
    <message numerus="yes">
        <source>Wakeup Call %1 (%n minutes late)</source>
        <translatorcomment>Título de la notificación del escritorio, para cualquier retraso desde 1 minuto.</translatorcomment>
        <translation>
            <numerusform>Despertador %1 (%n minuto de retraso)</numerusform>
            <numerusform>Despertador %1 (%n minutos de retraso)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wakeup Call %1 missed</source>
        <translation>Despertador %1 perdido</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>dentro de %1</translation>
    </message>
    <message>
        <source>%1 ago</source>
        <translation>hace %1</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <translatorcomment>Palabras completas en lugar de abreviaturas: la línea es también el nombre accesible de una etiqueta. Dos unidades se unen con «%1 %2» (two units of a span): «dentro de 1 día y 2 horas», «hace 3 horas y 23 minutos».</translatorcomment>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>here %1</source>
        <translatorcomment>«aquí»: el momento en la hora del sistema, por ejemplo «aquí lunes 18:00».</translatorcomment>
        <translation>aquí %1</translation>
    </message>
    <message>
        <source>Sunrise %1 · Sunset %2</source>
        <translatorcomment>«Amanecer» y «atardecer», como en las aplicaciones del tiempo: «Salida» sola se lee también como la salida de un programa.</translatorcomment>
        <translation>Amanecer %1 · Atardecer %2</translation>
    </message>
    <message>
        <source>Sunrise %1 · No sunset</source>
        <translation>Amanecer %1 · Sin atardecer</translation>
    </message>
    <message>
        <source>Sun up all day</source>
        <translation>El sol no se pone</translation>
    </message>
    <message>
        <source>Sun down all day</source>
        <translation>El sol no sale</translation>
    </message>
    <message>
        <source>Pinned place, %1, %2 %3, %4</source>
        <translatorcomment>Nombre accesible de un lugar anclado: %1 nombre de la lista (en inglés), %2 día de la semana, %3 hora, %4 una de las tres palabras «horario laboral», «fuera del horario laboral», «noche».</translatorcomment>
        <translation>Lugar anclado, %1, %2 %3, %4</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>horario laboral</translation>
    </message>
    <message>
        <source>off hours</source>
        <translation>fuera del horario laboral</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noche</translation>
    </message>
    <message>
        <source>Invalid Alarm Time Specified</source>
        <translation>La hora del despertador indicada no es válida</translation>
    </message>
    <message numerus="yes">
        <source>At most %n places can be pinned.</source>
        <translation>
            <numerusform>Se puede anclar %n lugar como máximo.</numerusform>
            <numerusform>Se pueden anclar %n lugares como máximo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the next %n days: %1 shares the fewest.</source>
        <translatorcomment>%1 es el nombre inglés del lugar en la lista, por ejemplo «Nairobi (Kenya)». El programa busca 14 días; el singular solo está por completar.</translatorcomment>
        <translation>
            <numerusform>No hay ninguna hora laboral común en el próximo %n día: %1 es el lugar que menos coincide.</numerusform>
            <numerusform>No hay ninguna hora laboral común en los próximos %n días: %1 es el lugar que menos coincide.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the previous %n days: %1 shares the fewest.</source>
        <translation>
            <numerusform>No hay ninguna hora laboral común en el %n día anterior: %1 es el lugar que menos coincide.</numerusform>
            <numerusform>No hay ninguna hora laboral común en los %n días anteriores: %1 es el lugar que menos coincide.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n cities can be added.</source>
        <translation>
            <numerusform>Se puede añadir %n ciudad como máximo.</numerusform>
            <numerusform>Se pueden añadir %n ciudades como máximo.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 %3 %4 %5, %6 (GMT%7)</source>
        <translation>%1: %2, %3 de %4 de %5, %6 (GMT%7)</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>The calendar event could not be saved: %1.</source>
        <translation>No se pudo guardar el evento de calendario: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two units of a span</comment>
        <extracomment>Two units of a span of time joined, in the shown moment&apos;s line: %1 the larger (&quot;1 d&quot;), %2 the smaller (&quot;2 h&quot;), the whole in &quot;in %1&quot; or &quot;%1 ago&quot; (&quot;in 1 d 2 h&quot;). English sets them side by side; a language that joins them with a word puts it here (&quot;%1 e %2&quot;).</extracomment>
        <translatorcomment>Dos unidades de un lapso, unidas con «y» como se escribe: «dentro de 1 día y 2 horas», «hace 3 horas y 23 minutos». Siempre «y»: ninguna unidad empieza por «i» ni «hi».</translatorcomment>
        <translation>%1 y %2</translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <source>World time-zone map</source>
        <translation>Mapa mundial de zonas horarias</translation>
    </message>
</context>
</TS>
