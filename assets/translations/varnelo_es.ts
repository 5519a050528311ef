<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Varnelo</source>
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
        <translation>Dif. estándar GMT</translation>
    </message>
    <message>
        <source>Current GMT Bias</source>
        <translation>Dif. actual GMT</translation>
    </message>
    <message>
        <source>Local Time Bias</source>
        <translation>Dif. hora local</translation>
    </message>
    <message>
        <source>Offsets of the place</source>
        <translation>Diferencias horarias del lugar</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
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
        <translation>Marcadores de lugares del mundo</translation>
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
</context>
<context>
    <name>Timebox</name>
    <message>
        <source>World Time</source>
        <translation>Hora mundial</translation>
    </message>
    <message>
        <source>Invalid Alarm Time Specified</source>
        <translation>La hora de alarma indicada no es válida</translation>
    </message>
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
        <translation>No se pudo abrir la página de ayuda. Es el archivo
%1</translation>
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
        <translation>Tiempo restante hasta despertar: (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Time remaining until the wakeup call</source>
        <translation>Tiempo restante hasta el despertador</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translation>Probar</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Std. GMT Bias: %1 Hours</source>
        <translation>Dif. estándar GMT: %1 h</translation>
    </message>
    <message>
        <source>Current GMT Bias: %1 Hours</source>
        <translation>Dif. actual GMT: %1 h</translation>
    </message>
    <message>
        <source>Local Time Bias: %1 Hours</source>
        <translation>Dif. hora local: %1 h</translation>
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
        <translation>El despertador sonará a las:</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translation>hora de %1</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>Despertador</translation>
    </message>
    <message>
        <source>Wakeup Call %1 (1 minute late)</source>
        <translation>Despertador %1 (1 minuto de retraso)</translation>
    </message>
    <message>
        <source>Wakeup Call %1 (%2 minutes late)</source>
        <translation>Despertador %1 (%2 minutos de retraso)</translation>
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
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>here %1</source>
        <translation>aquí %1</translation>
    </message>
    <message>
        <source>Sunrise %1 · Sunset %2</source>
        <translation>Amanecer %1 · Ocaso %2</translation>
    </message>
    <message>
        <source>Sunrise %1 · No sunset</source>
        <translation>Amanecer %1 · Sin ocaso</translation>
    </message>
    <message>
        <source>Sun up all day</source>
        <translation>Sol todo el día</translation>
    </message>
    <message>
        <source>Sun down all day</source>
        <translation>Sin sol todo el día</translation>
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
