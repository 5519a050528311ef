<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Pellicor#about</name>
    <message>
        <source>The About box</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>La ventana Acerca de</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;rarr; About&lt;/b&gt; shows Varnelo&apos;s name and version over a globe that turns eastward, hour by hour, round and round. Close it with its close box; until then the main window waits.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Ayuda &amp;rarr; Acerca de&lt;/b&gt; muestra el nombre y la versión de Varnelo sobre un globo que gira hacia el este, hora a hora, sin parar. Ciérrela con su botón de cierre; hasta entonces, la ventana principal espera.</translation>
    </message>
</context>
<context>
    <name>Pellicor#choosing</name>
    <message>
        <source>Choosing a place</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Elegir un lugar</translation>
    </message>
    <message>
        <source>There are four ways; each ends the same way: the banner names the place, the time, the daylight state, the marker and the bias strip all follow at once.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Hay cuatro maneras, y todas terminan igual: el rótulo nombra el lugar, y la hora, el horario de verano, el marcador y la barra de diferencias lo siguen al instante.</translation>
    </message>
    <message>
        <source>From the list</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>De la lista</translation>
    </message>
    <message>
        <source>Click the down arrow or the place&apos;s name in the banner. The list of places opens over the map; click a place. Clicking the arrow or the name again closes the list without a change.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Haga clic en la flecha o en el nombre del lugar en el rótulo. La lista de lugares se abre sobre el mapa; haga clic en un lugar. Otro clic en la flecha o en el nombre cierra la lista sin cambiar nada.</translation>
    </message>
    <message>
        <source>By its initial letter</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Por su inicial</translation>
    </message>
    <message>
        <source>Click the map once so that it has the keyboard focus, then press a letter: the first place in the list whose name begins with that letter is chosen. Pressing the same letter again chooses that same first place, not the next one.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Haga clic una vez en el mapa para que reciba el teclado y pulse una letra: se elige el primer lugar de la lista cuyo nombre empieza por esa letra. La misma letra otra vez elige de nuevo ese primer lugar, no el siguiente.</translation>
    </message>
    <message>
        <source>With the arrow keys</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Con las flechas</translation>
    </message>
    <message>
        <source>While the map has the keyboard focus, &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; chooses the place before the present one in the list and &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; the place after it. At the top or the bottom of the list nothing happens.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Mientras el mapa recibe el teclado, &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; elige el lugar anterior al actual en la lista y &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; el siguiente. Al principio o al final de la lista no pasa nada.</translation>
    </message>
    <message>
        <source>By a click on the map</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Con un clic en el mapa</translation>
    </message>
    <message>
        <source>Click near a place&apos;s marker: the place whose marker lies within 10 pixels above or below the click and less than 30 pixels to either side is chosen; among several, the one horizontally nearest. A click far from every marker changes nothing. Turn on &lt;i&gt;World Location Markers&lt;/i&gt; (see below) to see where the places are.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Haga clic cerca del marcador de un lugar: se elige el lugar cuyo marcador está a 10 píxeles como mucho por encima o por debajo del clic y a menos de 30 píxeles a cada lado; si hay varios, el más cercano en horizontal. Un clic lejos de todos los marcadores no cambia nada. Active &lt;i&gt;Marcadores de lugares en el mapa&lt;/i&gt; (más abajo) para ver dónde están los lugares.</translation>
    </message>
    <message>
        <source>While the wakeup-call panel is shown, the list cannot be opened and the keys do nothing; hide the panel first.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Mientras se muestra el panel del despertador, la lista no se abre y las teclas no hacen nada; oculte antes el panel.</translation>
    </message>
    <message>
        <source>Whether a place is on daylight saving time is worked out from its own rules (for example &quot;the last Sunday of March at 01:00&quot;), not from your computer&apos;s. A place without daylight saving time always shows &lt;i&gt;Standard Time&lt;/i&gt;.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Si un lugar tiene horario de verano se calcula con sus propias reglas (por ejemplo, «el último domingo de marzo a las 01:00»), no con las de su ordenador. Un lugar sin horario de verano muestra siempre &lt;i&gt;Horario estándar&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#cities</name>
    <message>
        <source>Any city of the world</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Cualquier ciudad del mundo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Add a City…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;F&lt;/kbd&gt;) opens a find box over the map. Type a city&apos;s name, in your language or in English: case and accents do not matter, and the start of any word of the name will do (&quot;york&quot; finds New York). Up to twelve cities show, each with its region, country and time now. &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; move through them, &lt;kbd&gt;Enter&lt;/kbd&gt; or a double-click adds the selected one, and &lt;kbd&gt;Esc&lt;/kbd&gt; closes the box.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opciones &amp;rarr; Añadir una ciudad…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;F&lt;/kbd&gt;) abre un cuadro de búsqueda sobre el mapa. Escriba el nombre de una ciudad, en su idioma o en inglés: las mayúsculas y los acentos dan igual, y basta con el comienzo de cualquier palabra del nombre («york» encuentra Nueva York). Aparecen hasta doce ciudades, cada una con su región, su país y su hora actual. &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; y &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; recorren la lista, &lt;kbd&gt;Enter&lt;/kbd&gt; o un doble clic añade la seleccionada, y &lt;kbd&gt;Esc&lt;/kbd&gt; cierra el cuadro.</translation>
    </message>
    <message>
        <source>An added city goes to the end of the list and is chosen. It is a place like the others: it has its marker, its sunrise and sunset, and it can be pinned. Up to 50 cities can be added; they are kept for the next start. &lt;b&gt;Options &amp;rarr; Remove This City&lt;/b&gt; takes the chosen added city out of the list again.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Una ciudad añadida va al final de la lista y queda elegida. Es un lugar como los demás: tiene su marcador, su salida y puesta del sol, y se puede anclar. Se pueden añadir hasta 50 ciudades, que se conservan para el próximo inicio. &lt;b&gt;Opciones &amp;rarr; Quitar esta ciudad&lt;/b&gt; saca de la lista la ciudad añadida que está elegida.</translation>
    </message>
</context>
<context>
    <name>Pellicor#daynight</name>
    <message>
        <source>Day and night</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Día y noche</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Day and Night&lt;/b&gt; (&lt;kbd&gt;Alt&lt;/kbd&gt;+&lt;kbd&gt;O&lt;/kbd&gt;, then &lt;kbd&gt;D&lt;/kbd&gt;) shades the part of the map where it is night now, so you see at a glance where the sun is up. Where the sun is above the horizon the map is as usual; through civil twilight, while the sun is up to 6 degrees below the horizon, the shade deepens gradually; beyond that it is night, and the map is evenly darkened. In June the far north stays lit all day and in December it stays dark. The markers and names stay bright on top of the shade, and the strip of offsets under the map is never shaded.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opciones &amp;rarr; Día y noche&lt;/b&gt; (&lt;kbd&gt;Alt&lt;/kbd&gt;+&lt;kbd&gt;O&lt;/kbd&gt; y luego &lt;kbd&gt;D&lt;/kbd&gt;) sombrea la parte del mapa donde ahora es de noche, para ver de un vistazo dónde está el sol. Donde el sol está sobre el horizonte, el mapa se ve como siempre; durante el crepúsculo civil, mientras el sol está hasta 6 grados bajo el horizonte, la sombra se oscurece poco a poco; más allá es de noche, y el mapa se oscurece por igual. En junio el extremo norte queda iluminado todo el día y en diciembre queda a oscuras. Los marcadores y los nombres siguen claros sobre la sombra, y la barra de diferencias bajo el mapa nunca se sombrea.</translation>
    </message>
    <message>
        <source>The shading follows the sun minute by minute from your computer&apos;s clock. The sun&apos;s position is worked out to well within a pixel of the map; the line between day and night is that of the sun&apos;s centre, without the bending of its light by the air, so sunrise and sunset in the almanac come a few minutes earlier and later. Choose the item again to take the shading away. Varnelo remembers the choice for the next start.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>La sombra sigue al sol minuto a minuto según el reloj de su ordenador. La posición del sol se calcula con mucha menos de un píxel del mapa de error; la línea entre el día y la noche es la del centro del sol, sin la refracción de su luz en el aire, así que el amanecer y el atardecer del almanaque llegan unos minutos antes y después. Elija de nuevo el elemento para quitar la sombra. Varnelo recuerda la elección para el próximo inicio.</translation>
    </message>
    <message>
        <source>With Day and Night on, a line under the place&apos;s name gives its &lt;b&gt;sunrise&lt;/b&gt; that day and the &lt;b&gt;sunset&lt;/b&gt; that follows it, in the place&apos;s time: &lt;i&gt;Sunrise 07:12 am &amp;middot; Sunset 04:48 pm&lt;/i&gt;. These are the almanac&apos;s times: the moment the top of the sun&apos;s disc meets a level horizon, with the usual allowance for the bending of its light by the air. They are worked out for the point of the place&apos;s marker on the map, which may lie a few kilometres from the town itself, so they can differ from a local almanac by a minute or two. Near the poles the line says &lt;i&gt;Sun up all day&lt;/i&gt; or &lt;i&gt;Sun down all day&lt;/i&gt;; in the far north in early summer the sunset may fall after midnight, and on the first day of the midnight sun it says &lt;i&gt;No sunset&lt;/i&gt;.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Con Día y noche activado, una línea bajo el nombre del lugar da su &lt;b&gt;amanecer&lt;/b&gt; de ese día y el &lt;b&gt;atardecer&lt;/b&gt; que le sigue, en la hora del lugar: &lt;i&gt;Amanecer 07:12 · Atardecer 16:48&lt;/i&gt;. Son las horas del almanaque: el momento en que el borde superior del disco solar toca un horizonte despejado, con la corrección habitual por la refracción de su luz en el aire. Se calculan para el punto del marcador del lugar en el mapa, que puede estar a unos kilómetros de la propia ciudad, así que pueden diferir en un minuto o dos de un almanaque local. Cerca de los polos la línea dice &lt;i&gt;El sol no se pone&lt;/i&gt; o &lt;i&gt;El sol no sale&lt;/i&gt;; en el extremo norte a comienzos del verano el atardecer puede caer después de medianoche, y el primer día del sol de medianoche dice &lt;i&gt;Sin atardecer&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#files</name>
    <message>
        <source>Files</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Varnelo&apos;s folder (after installing, &lt;code&gt;/usr/lib/varnelo&lt;/code&gt;) holds, beside the program itself:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>La carpeta de Varnelo (tras instalarlo, &lt;code&gt;/usr/lib/varnelo&lt;/code&gt;) contiene, junto al propio programa:</translation>
    </message>
    <message>
        <source>&lt;code&gt;maindata.dat&lt;/code&gt;: the list of places with their offsets, daylight-saving rules and map positions. Varnelo only reads it.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;maindata.dat&lt;/code&gt;: la lista de lugares con sus diferencias horarias, sus reglas de horario de verano y sus posiciones en el mapa. Varnelo solo la lee.</translation>
    </message>
    <message>
        <source>&lt;code&gt;alarm.wav&lt;/code&gt;: the wakeup-call sound.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;alarm.wav&lt;/code&gt;: el sonido del despertador.</translation>
    </message>
    <message>
        <source>&lt;code&gt;Pellicor.html&lt;/code&gt;: this page in English, and beside it the same page in each of Varnelo&apos;s other languages, named for the language (&lt;code&gt;Pellicor_de.html&lt;/code&gt; in German, &lt;code&gt;Pellicor_pt_BR.html&lt;/code&gt; in Brazilian Portuguese, and so on).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;Pellicor.html&lt;/code&gt;: esta página en inglés, y a su lado la misma página en cada uno de los otros idiomas de Varnelo, con el nombre del idioma (&lt;code&gt;Pellicor_de.html&lt;/code&gt; en alemán, &lt;code&gt;Pellicor_pt_BR.html&lt;/code&gt; en portugués de Brasil, etc.).</translation>
    </message>
</context>
<context>
    <name>Pellicor#formats</name>
    <message>
        <source>Time formats</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Formatos de hora</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Options&lt;/b&gt; menu offers three ways to show the time; the one with the check mark is in use:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>El menú &lt;b&gt;Opciones&lt;/b&gt; ofrece tres maneras de mostrar la hora; la marcada es la que se usa:</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Format (Regional Settings)&lt;/b&gt;: the date and the time with seconds, laid out as your desktop&apos;s regional settings say.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Formato del sistema (configuración regional)&lt;/b&gt;: la fecha y la hora con segundos, dispuestas según la configuración regional de su escritorio.</translation>
    </message>
    <message>
        <source>&lt;b&gt;12 Hour Format (AM or PM)&lt;/b&gt;: the weekday and the time in hours and minutes with am or pm, for example &lt;i&gt;Tuesday:&amp;nbsp; 06:15 pm&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Formato de 12 horas (a. m. o p. m.)&lt;/b&gt;: el día de la semana y la hora en horas y minutos con am o pm, por ejemplo &lt;i&gt;martes:&amp;nbsp; 06:15 pm&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;24 Hour Format&lt;/b&gt;: the weekday and the time in hours and minutes from 00:00 to 23:59, for example &lt;i&gt;Tuesday:&amp;nbsp; 18:15&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Formato de 24 horas&lt;/b&gt;: el día de la semana y la hora en horas y minutos de 00:00 a 23:59, por ejemplo &lt;i&gt;martes:&amp;nbsp; 18:15&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>The choice also sets how the wakeup-call time is written: 12-hour with am or pm for the first two, 24-hour for the third.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>La elección decide también cómo se escribe la hora del despertador: en 12 horas con am o pm en los dos primeros, en 24 horas en el tercero.</translation>
    </message>
    <message>
        <source>A press with any mouse button on the time in the banner opens the Options menu right there.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Una pulsación con cualquier botón del ratón sobre la hora del rótulo abre el menú Opciones allí mismo.</translation>
    </message>
</context>
<context>
    <name>Pellicor#globe</name>
    <message>
        <source>The globe</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>El globo</translation>
    </message>
    <message>
        <source>The globe in the top-left corner turns with the hours of GMT, one step of 15 degrees each hour, eastward as the Earth turns, so the meridian it faces moves west and it always faces the part of the world where it is now about noon. At 12:00 GMT it faces Europe and Africa.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>El globo de la esquina superior izquierda gira con las horas de GMT, un paso de 15 grados cada hora, hacia el este como la Tierra, de modo que el meridiano al que mira se desplaza hacia el oeste y mira siempre a la parte del mundo donde ahora es más o menos mediodía. A las 12:00 GMT mira a Europa y África.</translation>
    </message>
</context>
<context>
    <name>Pellicor#markers</name>
    <message>
        <source>Markers on the map</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Los marcadores del mapa</translation>
    </message>
    <message>
        <source>The chosen place always has its marker, a small ring (&amp;deg;), with its name beside it. Names of places in the right third of the map are written to the left of the ring, so they stay on the map.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>El lugar elegido tiene siempre su marcador, un pequeño anillo (&amp;deg;), con su nombre al lado. Los nombres de los lugares del tercio derecho del mapa se escriben a la izquierda del anillo, para que queden dentro del mapa.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; World Location Markers&lt;/b&gt; adds a ring for every place in the list. Choose it again to take the rings away; only the chosen place&apos;s marker and name, and the pinned places&apos; rings with their labels, stay.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opciones &amp;rarr; Marcadores de lugares en el mapa&lt;/b&gt; añade un anillo por cada lugar de la lista. Elíjalo de nuevo para quitar los anillos; solo quedan el marcador y el nombre del lugar elegido, y los anillos de los lugares anclados con sus etiquetas.</translation>
    </message>
</context>
<context>
    <name>Pellicor#menus</name>
    <message>
        <source>Menus and keys</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Menús y teclas</translation>
    </message>
    <message>
        <source>Menu item</source>
        <extracomment>A table&apos;s column heading.</extracomment>
        <translation>Elemento del menú</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>A table&apos;s column heading.</extracomment>
        <translation>Qué hace</translation>
    </message>
    <message>
        <source>File &amp;rarr; System Date &amp;amp; Time Settings</source>
        <extracomment>A table cell.</extracomment>
        <translation>Archivo &amp;rarr; Configuración de fecha y hora del sistema</translation>
    </message>
    <message>
        <source>Opens your desktop&apos;s own date and time settings (for example those of GNOME, KDE Plasma or Cinnamon). If none is installed, nothing happens.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Abre la configuración de fecha y hora de su escritorio (por ejemplo, la de GNOME, KDE Plasma o Cinnamon). Si no hay ninguna instalada, no pasa nada.</translation>
    </message>
    <message>
        <source>File &amp;rarr; Wakeup Call</source>
        <extracomment>A table cell.</extracomment>
        <translation>Archivo &amp;rarr; Despertador</translation>
    </message>
    <message>
        <source>Shows or hides the wakeup-call panel.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Muestra u oculta el panel del despertador.</translation>
    </message>
    <message>
        <source>File &amp;rarr; Exit</source>
        <extracomment>A table cell.</extracomment>
        <translation>Archivo &amp;rarr; Salir</translation>
    </message>
    <message>
        <source>Closes Varnelo, keeping its settings (as does the window&apos;s close box).</source>
        <extracomment>A table cell.</extracomment>
        <translation>Cierra Varnelo y conserva su configuración (igual que el botón de cierre de la ventana).</translation>
    </message>
    <message>
        <source>Options &amp;rarr; the three formats</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opciones &amp;rarr; los tres formatos</translation>
    </message>
    <message>
        <source>See &lt;a href=&quot;#formats&quot;&gt;Time formats&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Vea &lt;a href=&quot;#formats&quot;&gt;Formatos de hora&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; World Location Markers</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opciones &amp;rarr; Marcadores de lugares en el mapa</translation>
    </message>
    <message>
        <source>Marks every place on the map.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Marca todos los lugares en el mapa.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Pin This Place (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opciones &amp;rarr; Anclar este lugar (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Pins or unpins the chosen place; see &lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Ancla o desancla el lugar elegido; vea &lt;a href=&quot;#pinned&quot;&gt;Varios lugares de un vistazo&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Day and Night</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opciones &amp;rarr; Día y noche</translation>
    </message>
    <message>
        <source>Shades the night side of the map; see &lt;a href=&quot;#daynight&quot;&gt;Day and night&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Sombrea el lado nocturno del mapa; vea &lt;a href=&quot;#daynight&quot;&gt;Día y noche&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Next Shared Working Hour (&lt;kbd&gt;F3&lt;/kbd&gt;), Previous Shared Working Hour (&lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opciones &amp;rarr; Hora laboral común siguiente (&lt;kbd&gt;F3&lt;/kbd&gt;), Hora laboral común anterior (&lt;kbd&gt;Mayús&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Move the clock to the next or previous whole hour of the chosen place&apos;s or a pinned place&apos;s clock that begins an hour within every pinned place&apos;s working hours; see &lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;. Inactive while no place is chosen.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Llevan el reloj a la siguiente o anterior hora en punto, del reloj del lugar elegido o de un lugar anclado, con la que empieza una hora dentro del horario laboral de todos los lugares anclados; vea &lt;a href=&quot;#pinned&quot;&gt;Varios lugares de un vistazo&lt;/a&gt;. Inactivos mientras no hay ningún lugar elegido.</translation>
    </message>
    <message>
        <source>Help &amp;rarr; Help Topics (&lt;kbd&gt;F1&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Ayuda &amp;rarr; Temas de ayuda (&lt;kbd&gt;F1&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Opens this page in your desktop&apos;s viewer for web pages, in the language Varnelo speaks (in English where there is no page in that language).</source>
        <extracomment>A table cell.</extracomment>
        <translation>Abre esta página en el navegador de su escritorio, en el idioma de Varnelo (en inglés si no hay página en ese idioma).</translation>
    </message>
    <message>
        <source>Help &amp;rarr; About</source>
        <extracomment>A table cell.</extracomment>
        <translation>Ayuda &amp;rarr; Acerca de</translation>
    </message>
    <message>
        <source>Shows the About box.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Muestra la ventana Acerca de.</translation>
    </message>
    <message>
        <source>Keys on the map (after a click on it): &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; move through the list, a letter chooses the first place beginning with it; &lt;kbd&gt;&amp;rarr;&lt;/kbd&gt;, &lt;kbd&gt;&amp;larr;&lt;/kbd&gt;, &lt;kbd&gt;Page Down&lt;/kbd&gt;, &lt;kbd&gt;Page Up&lt;/kbd&gt;, &lt;kbd&gt;Home&lt;/kbd&gt; and &lt;kbd&gt;Esc&lt;/kbd&gt; move the clock (see &lt;a href=&quot;#moment&quot;&gt;Another moment&lt;/a&gt;). The underlined letters of the menus work with &lt;kbd&gt;Alt&lt;/kbd&gt;, as usual.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Teclas en el mapa (tras un clic en él): &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; y &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; recorren la lista, una letra elige el primer lugar que empieza por ella; &lt;kbd&gt;&amp;rarr;&lt;/kbd&gt;, &lt;kbd&gt;&amp;larr;&lt;/kbd&gt;, &lt;kbd&gt;Av Pág&lt;/kbd&gt;, &lt;kbd&gt;Re Pág&lt;/kbd&gt;, &lt;kbd&gt;Inicio&lt;/kbd&gt; y &lt;kbd&gt;Esc&lt;/kbd&gt; mueven el reloj (vea &lt;a href=&quot;#moment&quot;&gt;Otro momento&lt;/a&gt;). Las letras subrayadas de los menús funcionan con &lt;kbd&gt;Alt&lt;/kbd&gt;, como siempre.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Show in the Panel</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opciones &amp;rarr; Mostrar en el panel</translation>
    </message>
    <message>
        <source>Shows the places&apos; times in the desktop&apos;s panel; see &lt;a href=&quot;#panel&quot;&gt;Your places in the panel&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Muestra las horas de los lugares en el panel del escritorio; vea &lt;a href="#panel"&gt;Sus lugares en el panel&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Copy the Times (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;), Save as Calendar Event… (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opciones &amp;rarr; Copiar las horas (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;), Guardar como evento de calendario… (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Hand on the moment shown; see &lt;a href=&quot;#sharing&quot;&gt;Handing on an hour&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Comparten el momento mostrado; vea &lt;a href="#sharing"&gt;Compartir una hora&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#moment</name>
    <message>
        <source>Another moment</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Otro momento</translation>
    </message>
    <message>
        <source>To see what time it will be somewhere when it is, say, 3 pm at the chosen place, move the clock: click the map, then</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Para ver qué hora será en algún sitio cuando sean, por ejemplo, las 3 de la tarde en el lugar elegido, mueva el reloj: haga clic en el mapa y luego</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;&amp;rarr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;larr;&lt;/kbd&gt; step to the next and the previous whole hour of the chosen place (an hour its clocks skip is passed over);</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;&amp;rarr;&lt;/kbd&gt; y &lt;kbd&gt;&amp;larr;&lt;/kbd&gt; van a la siguiente y a la anterior hora en punto del lugar elegido (una hora que sus relojes se saltan se omite);</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Page Down&lt;/kbd&gt; and &lt;kbd&gt;Page Up&lt;/kbd&gt; move a day later and earlier;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;Av Pág&lt;/kbd&gt; y &lt;kbd&gt;Re Pág&lt;/kbd&gt; avanzan y retroceden un día;</translation>
    </message>
    <message>
        <source>the mouse wheel over the map steps the hours too (turned towards you: later);</source>
        <extracomment>A list item.</extracomment>
        <translation>la rueda del ratón sobre el mapa también mueve las horas (girada hacia usted: más tarde);</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Home&lt;/kbd&gt; or &lt;kbd&gt;Esc&lt;/kbd&gt; come back to now.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;Inicio&lt;/kbd&gt; o &lt;kbd&gt;Esc&lt;/kbd&gt; vuelven a ahora.</translation>
    </message>
    <message>
        <source>While you look at another moment, the place&apos;s time, its daylight label, the offsets in the strip, the globe, the night shading and the sun&apos;s times all show that moment, and a line under the place&apos;s name says how far it is from now and what your own clock says then: &lt;i&gt;in 3 h 23 min &amp;middot; here Monday 06:00 pm&lt;/i&gt;. The moment stands still until you move it; choosing another place keeps it, so you can compare places at the same moment. Opening the wakeup panel comes back to now; the wakeup call, its countdown and the time in the minimised window&apos;s title always follow the real time. The moment is not remembered for the next start.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Mientras mira otro momento, la hora del lugar, su horario de verano, las diferencias de la barra, el globo, la sombra de la noche y las horas del sol muestran todos ese momento, y una línea bajo el nombre del lugar dice a qué distancia está de ahora y qué dice entonces su propio reloj: &lt;i&gt;dentro de 3 horas y 23 minutos &amp;middot; aquí lunes 18:00&lt;/i&gt;. El momento se queda quieto hasta que lo mueva; elegir otro lugar lo conserva, para comparar lugares en el mismo momento. Abrir el panel del despertador vuelve a ahora; el despertador, su cuenta atrás y la hora del título de la ventana minimizada siguen siempre la hora real. El momento no se recuerda para el próximo inicio.</translation>
    </message>
    <message>
        <source>Rest the pointer on a marker and a tooltip gives that place&apos;s time at the moment shown and its offset from GMT: &lt;i&gt;Osaka (Japan) &amp;middot; Monday 03:31 pm &amp;middot; GMT+09:00&lt;/i&gt;. With World Location Markers on, every marker has one; otherwise the chosen place&apos;s and each pinned place&apos;s.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Deje el puntero sobre un marcador y una información emergente da la hora de ese lugar en el momento mostrado y su diferencia con GMT: &lt;i&gt;Osaka (Japan) &amp;middot; lunes 15:31 &amp;middot; GMT+09:00&lt;/i&gt;. Con los marcadores de lugares en el mapa activados, cada marcador tiene la suya; si no, el del lugar elegido y el de cada lugar anclado.</translation>
    </message>
</context>
<context>
    <name>Pellicor#panel</name>
    <message>
        <source>Your places in the panel</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Sus lugares en el panel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Show in the Panel&lt;/b&gt; puts the globe in your desktop&apos;s panel (KDE Plasma, Xfce, Cinnamon, MATE and Budgie show it, GNOME with the AppIndicator extension). Its tooltip and its menu list the chosen place and the pinned places with their times now, the pinned ones with their working hours, off hours or night. A click on the globe shows or hides the window; its menu also finds the next shared working hour, copies the times and ends Varnelo.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opciones &amp;rarr; Mostrar en el panel&lt;/b&gt; pone el globo en el panel de su escritorio (lo muestran KDE Plasma, Xfce, Cinnamon, MATE y Budgie, y GNOME con la extensión AppIndicator). Su información emergente y su menú muestran el lugar elegido y los lugares fijados con su hora actual, los fijados con su horario laboral, fuera de horario o noche. Un clic en el globo muestra u oculta la ventana; su menú también busca la siguiente hora laboral común, copia las horas y cierra Varnelo.</translation>
    </message>
    <message>
        <source>While the globe is in the panel, closing the window only hides it: the clock, the wakeup call and its notices go on, and Exit ends Varnelo. Where no panel takes such icons the item is inactive and closing ends Varnelo as usual. Starting Varnelo again while it runs shows the running window.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Mientras el globo está en el panel, cerrar la ventana solo la oculta: el reloj, la alarma y sus avisos siguen, y Salir cierra Varnelo. Donde ningún panel admite estos iconos, el elemento está inactivo y cerrar la ventana cierra Varnelo como siempre. Abrir Varnelo de nuevo mientras se ejecuta muestra la ventana abierta.</translation>
    </message>
</context>
<context>
    <name>Pellicor#pinned</name>
    <message>
        <source>Several places at a glance</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Varios lugares de un vistazo</translation>
    </message>
    <message>
        <source>To keep an eye on the people you work with in other places, pin their places: choose a place, then &lt;b&gt;Options &amp;rarr; Pin This Place&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;). The same item unpins the chosen place; its check mark shows whether it is pinned. Up to eight places can be pinned.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Para no perder de vista a las personas con las que trabaja en otros lugares, ancle sus lugares: elija un lugar y luego &lt;b&gt;Opciones &amp;rarr; Anclar este lugar&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;). El mismo elemento desancla el lugar elegido; su marca indica si está anclado. Se pueden anclar hasta ocho lugares.</translation>
    </message>
    <message>
        <source>While a place is pinned, the window is one row taller: under the bias strip, a row shows each pinned place, in the order you pinned them, with its weekday and time. On the map each pinned place has its marker and a label with its time, for example &lt;i&gt;Tokyo 09:00 am&lt;/i&gt;, with the weekday when it is not the chosen place&apos;s (&lt;i&gt;Tokyo Wed 09:00 am&lt;/i&gt;). Rest the pointer on a pinned place&apos;s ring for its tooltip (the place, its weekday and time, its offset), whether World Location Markers is on or off. The colour says what the time is there, and the row&apos;s mark says it too:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Mientras haya un lugar anclado, la ventana tiene una fila más: bajo la barra de diferencias, una fila muestra cada lugar anclado, en el orden en que los ancló, con su día de la semana y su hora. En el mapa cada lugar anclado tiene su marcador y una etiqueta con su hora, por ejemplo &lt;i&gt;Tokyo 09:00&lt;/i&gt;, con el día de la semana cuando no es el del lugar elegido (&lt;i&gt;Tokyo mié 09:00&lt;/i&gt;). Deje el puntero sobre el anillo de un lugar anclado para ver su información emergente (el lugar, su día y su hora, su diferencia), estén los marcadores de lugares en el mapa activados o no. El color dice qué momento del día es allí, y el signo de la fila lo dice también:</translation>
    </message>
    <message>
        <source>&lt;b&gt;working hours&lt;/b&gt; (green, a filled square): 9:00 am up to 5:00 pm on a working day there;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;horario laboral&lt;/b&gt; (verde, un cuadrado relleno): de 9:00 a 17:00 en un día laborable allí;</translation>
    </message>
    <message>
        <source>&lt;b&gt;night&lt;/b&gt; (blue, a crescent): 10:00 pm up to 7:00 am, any day;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;noche&lt;/b&gt; (azul, una media luna): de 22:00 a 7:00, cualquier día;</translation>
    </message>
    <message>
        <source>&lt;b&gt;off hours&lt;/b&gt; (yellow, a ring): any other time.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;fuera del horario laboral&lt;/b&gt; (amarillo, un anillo): cualquier otro momento.</translation>
    </message>
    <message>
        <source>Working days follow the place&apos;s country: Saturday and Sunday in most of the world, Friday and Saturday in Saudi Arabia or Israel, Thursday and Friday in Afghanistan, Friday alone in Iran, Sunday alone in India. Public holidays are not known to Varnelo: on a holiday a place shows working hours all the same.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Los días laborables siguen al país del lugar: sábado y domingo libres en casi todo el mundo, viernes y sábado en Arabia Saudí o Israel, jueves y viernes en Afganistán, solo el viernes en Irán, solo el domingo en la India. Varnelo no conoce los festivos: en un festivo, un lugar muestra igualmente horario laboral.</translation>
    </message>
    <message>
        <source>To find an hour that suits everyone, press &lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Options &amp;rarr; Next Shared Working Hour&lt;/b&gt;): the clock moves to the next hour, from its start to its end, in which every pinned place is within its working hours. A meeting starts on somebody&apos;s whole hour, so the clock steps through the whole hours of the chosen place&apos;s clock and of every pinned place&apos;s clock: a place whose clock is a quarter or half an hour off adds its own whole hours. &lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Previous Shared Working Hour&lt;/b&gt;) looks back the same way. Only the pinned places&apos; working hours count; pin the chosen place too if it should. Both look 14 days ahead or back; when no hour suits everyone, a message names the place that shares the fewest working hours with the others, and the clock stays where it was. With no place chosen, both items are inactive. As with the arrow keys, &lt;kbd&gt;Home&lt;/kbd&gt; comes back to now.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Para encontrar una hora que convenga a todos, pulse &lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Opciones &amp;rarr; Hora laboral común siguiente&lt;/b&gt;): el reloj va a la siguiente hora, de principio a fin, en la que todos los lugares anclados están dentro de su horario laboral. Una reunión empieza a la hora en punto de alguien, así que el reloj recorre las horas en punto del reloj del lugar elegido y del de cada lugar anclado: un lugar cuyo reloj va desfasado un cuarto o media hora añade sus propias horas en punto. &lt;kbd&gt;Mayús&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Hora laboral común anterior&lt;/b&gt;) busca igual hacia atrás. Solo cuenta el horario laboral de los lugares anclados; ancle también el lugar elegido si debe contar. Ambos buscan 14 días hacia delante o hacia atrás; si ninguna hora conviene a todos, un mensaje nombra el lugar que comparte menos horas laborales con los demás, y el reloj se queda donde estaba. Sin ningún lugar elegido, ambos elementos están inactivos. Como con las flechas, &lt;kbd&gt;Inicio&lt;/kbd&gt; vuelve a ahora.</translation>
    </message>
    <message>
        <source>For example, with Kathmandu and London pinned and London chosen, from Monday 1 March 2027 at 17:30 GMT, &lt;kbd&gt;F3&lt;/kbd&gt; goes to Tuesday 09:00, then 09:15 (15:00 in Kathmandu), then 10:00, London time.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Por ejemplo, con Kathmandu y London anclados y London elegido, desde el lunes 1 de marzo de 2027 a las 17:30 GMT, &lt;kbd&gt;F3&lt;/kbd&gt; va al martes a las 09:00, luego a las 09:15 (las 15:00 en Kathmandu) y luego a las 10:00, hora de Londres.</translation>
    </message>
</context>
<context>
    <name>Pellicor#settings</name>
    <message>
        <source>What Varnelo remembers</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Qué recuerda Varnelo</translation>
    </message>
    <message>
        <source>When you close Varnelo it keeps, for the next start:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Al cerrar Varnelo, este conserva para el próximo inicio:</translation>
    </message>
    <message>
        <source>the chosen place;</source>
        <extracomment>A list item.</extracomment>
        <translation>el lugar elegido;</translation>
    </message>
    <message>
        <source>the time format;</source>
        <extracomment>A list item.</extracomment>
        <translation>el formato de hora;</translation>
    </message>
    <message>
        <source>Day and Night, and the pinned places;</source>
        <extracomment>A list item.</extracomment>
        <translation>Día y noche, y los lugares anclados;</translation>
    </message>
    <message>
        <source>the window&apos;s position on the screen (not when it was closed while minimised: then the last position from a normal close is kept).</source>
        <extracomment>A list item.</extracomment>
        <translation>la posición de la ventana en la pantalla (no si se cerró estando minimizada: entonces se conserva la última posición de un cierre normal).</translation>
    </message>
    <message>
        <source>The wakeup call and World Location Markers are not kept: both start off. On the very first start the window is centred on the screen, the first place in the list is chosen and the 12-hour format is used. A window whose stored position would reach past the right or bottom edge of the screen (for example after a change to a smaller screen) opens at the top-left corner.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>El despertador y los marcadores de lugares en el mapa no se conservan: ambos empiezan desactivados. En el primer inicio de todos, la ventana aparece centrada en la pantalla, se elige el primer lugar de la lista y se usa el formato de 12 horas. Una ventana cuya posición guardada sobrepasaría el borde derecho o inferior de la pantalla (por ejemplo, tras cambiar a una pantalla más pequeña) se abre en la esquina superior izquierda.</translation>
    </message>
    <message>
        <source>The settings live in &lt;code&gt;~/.config/VizuvOrev/VizuvOrev.ini&lt;/code&gt; (or under &lt;code&gt;$XDG_CONFIG_HOME&lt;/code&gt; when that is set). Delete the file to start afresh.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>La configuración se guarda en &lt;code&gt;~/.config/VizuvOrev/VizuvOrev.ini&lt;/code&gt; (o bajo &lt;code&gt;$XDG_CONFIG_HOME&lt;/code&gt; si está definido). Borre el archivo para empezar de cero.</translation>
    </message>
    <message>
        <source>whether Varnelo shows in the panel;</source>
        <extracomment>A list item.</extracomment>
        <translation>si Varnelo se muestra en el panel;</translation>
    </message>
    <message>
        <source>A logout, a shutdown or a TERM signal keeps them as closing does.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Un cierre de sesión, un apagado o una señal TERM los guardan igual que cerrar la ventana.</translation>
    </message>
</context>
<context>
    <name>Pellicor#sharing</name>
    <message>
        <source>Handing on an hour</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Compartir una hora</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Copy the Times&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;) puts the moment the clock shows on the clipboard as plain text, ready to paste into a message: a line for the chosen place, then one for each pinned place, each with its date, its time and its offset from GMT, as in &lt;code&gt;Tokyo (Japan): Thursday 14 January 2027, 23:00 (GMT+09:00)&lt;/code&gt;. After &lt;kbd&gt;F3&lt;/kbd&gt; it copies the hour found, not now.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opciones &amp;rarr; Copiar las horas&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;) copia al portapapeles, como texto sin formato, el momento que muestra el reloj, listo para pegarlo en un mensaje: una línea para el lugar elegido y otra para cada lugar fijado, cada una con su fecha, su hora y su diferencia con GMT, como en &lt;code&gt;Tokio (Japón): jueves, 14 de enero de 2027, 23:00 (GMT+09:00)&lt;/code&gt;. Después de &lt;kbd&gt;F3&lt;/kbd&gt; copia la hora encontrada, no la actual.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Save as Calendar Event…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;) saves the same moment as an event an hour long in a file that calendar programs open (iCalendar, &lt;code&gt;.ics&lt;/code&gt;), the copied lines as its description. Its times are written in UTC, so the event lands at the same instant in every zone. Both items are inactive while the wakeup-call panel is shown.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opciones &amp;rarr; Guardar como evento de calendario…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;) guarda ese mismo momento como un evento de una hora en un archivo que abren los programas de calendario (iCalendar, &lt;code&gt;.ics&lt;/code&gt;), con las líneas copiadas como descripción. Sus horas se escriben en UTC, de modo que el evento cae en el mismo instante en cualquier zona. Ambos elementos están inactivos mientras se muestra el panel de la alarma.</translation>
    </message>
</context>
<context>
    <name>Pellicor#sources</name>
    <message>
        <source>Data sources and credits</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Fuentes de datos y créditos</translation>
    </message>
    <message>
        <source>The land on the map, on the globes and on the icon: &lt;b&gt;Natural Earth&lt;/b&gt; 1:50m country shapes, public domain. Made with Natural Earth.</source>
        <extracomment>A list item.</extracomment>
        <translation>La tierra del mapa, de los globos y del icono: los contornos de países 1:50m de &lt;b&gt;Natural Earth&lt;/b&gt;, de dominio público. Made with Natural Earth.</translation>
    </message>
    <message>
        <source>The time-zone bands of the map: time-zone boundaries derived from OpenStreetMap data, &lt;b&gt;&amp;copy; OpenStreetMap contributors, ODbL&lt;/b&gt; (Open Database License 1.0).</source>
        <extracomment>A list item.</extracomment>
        <translation>Las franjas horarias del mapa: límites de zonas horarias derivados de datos de OpenStreetMap, &lt;b&gt;&amp;copy; OpenStreetMap contributors, ODbL&lt;/b&gt; (Open Database License 1.0).</translation>
    </message>
    <message>
        <source>The offsets and daylight-saving rules of the places, and the coordinates of most of them: the &lt;b&gt;tz database&lt;/b&gt; (IANA time zone database), public domain.</source>
        <extracomment>A list item.</extracomment>
        <translation>Las diferencias horarias y las reglas de horario de verano de los lugares, y las coordenadas de la mayoría: la &lt;b&gt;base de datos tz&lt;/b&gt; (base de datos de zonas horarias de la IANA), de dominio público.</translation>
    </message>
    <message>
        <source>A few places&apos; daylight-saving rules are more intricate than Varnelo&apos;s rule texts can say (for example Cairo, Jerusalem, Santiago and Casablanca); for those the nearest rule is used, and on a few days a year the daylight state shown may be off.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Las reglas de horario de verano de unos pocos lugares son más complicadas de lo que pueden decir los textos de reglas de Varnelo (por ejemplo, El Cairo, Jerusalén, Santiago y Casablanca); para ellos se usa la regla más cercana, y unos pocos días al año el horario de verano mostrado puede ser erróneo.</translation>
    </message>
    <message>
        <source>The cities that can be added, with their regions, countries, time zones and coordinates: &lt;b&gt;GeoNames&lt;/b&gt;, Creative Commons Attribution 4.0 (CC BY 4.0), as Debian&apos;s libgeonames packages them.</source>
        <extracomment>A list item.</extracomment>
        <translation>Las ciudades que se pueden añadir, con su región, país, zona horaria y coordenadas: &lt;b&gt;GeoNames&lt;/b&gt;, Creative Commons Reconocimiento 4.0 (CC BY 4.0), tal como las empaqueta libgeonames de Debian.</translation>
    </message>
</context>
<context>
    <name>Pellicor#strip</name>
    <message>
        <source>The bias strip</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>La barra de diferencias</translation>
    </message>
    <message>
        <source>The strip at the bottom reads, for the chosen place, as signed hours and minutes:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>La barra inferior da, para el lugar elegido, horas y minutos con signo:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Std. GMT Bias&lt;/b&gt;: the place&apos;s standard offset from GMT (Greenwich Mean Time), without daylight saving time.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Diferencia con GMT (estándar)&lt;/b&gt;: la diferencia del horario estándar del lugar con GMT (Greenwich Mean Time), sin horario de verano.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Current GMT Bias&lt;/b&gt;: its offset from GMT now, with daylight saving time when it is in force.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Diferencia con GMT (actual)&lt;/b&gt;: su diferencia con GMT ahora, con el horario de verano cuando está en vigor.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Local Time Bias&lt;/b&gt;: how far the place&apos;s clock is ahead of (+) or behind (&amp;minus;) your own computer&apos;s clock now.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Diferencia con la hora del sistema&lt;/b&gt;: cuánto va el reloj del lugar por delante (+) o por detrás (&amp;minus;) del reloj de su ordenador ahora.</translation>
    </message>
    <message>
        <source>For example, Chicago in summer seen from New York reads &lt;i&gt;Std. GMT Bias: -06:00 Hours&lt;/i&gt;, &lt;i&gt;Current GMT Bias: -05:00 Hours&lt;/i&gt;, &lt;i&gt;Local Time Bias: -01:00 Hours&lt;/i&gt;. Offsets of half or three quarters of an hour show as, for example, -03:30.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Por ejemplo, Chicago en verano vista desde Nueva York da &lt;i&gt;Diferencia con GMT (estándar): -06:00&lt;/i&gt;, &lt;i&gt;Diferencia con GMT (actual): -05:00&lt;/i&gt;, &lt;i&gt;Diferencia con la hora del sistema: -01:00&lt;/i&gt;. Las diferencias de media hora o tres cuartos de hora se muestran, por ejemplo, como -03:30.</translation>
    </message>
</context>
<context>
    <name>Pellicor#timesource</name>
    <message>
        <source>Where the times come from</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>De dónde salen las horas</translation>
    </message>
    <message>
        <source>Your computer&apos;s own time and offset come from its clock and its time-zone setting, read afresh every second, so the hour that repeats when the clocks go back shows right in both halves, and a change of the computer&apos;s time zone shows within a minute. Each place&apos;s time, offset and daylight saving time come from the system&apos;s &lt;b&gt;tz database&lt;/b&gt; (the zone named in &lt;code&gt;maindata.dat&lt;/code&gt;, read from &lt;code&gt;/usr/share/zoneinfo&lt;/code&gt;), which the &lt;code&gt;tzdata&lt;/code&gt; package keeps current when governments move their clocks; a newer database is picked up within a minute, without a restart.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>La hora y la diferencia de su propio ordenador salen de su reloj y de su zona horaria, leídos de nuevo cada segundo, de modo que la hora que se repite al atrasar los relojes se muestra bien en sus dos mitades, y un cambio de zona horaria del ordenador se ve en menos de un minuto. La hora, la diferencia y el horario de verano de cada lugar salen de la &lt;b&gt;base de datos tz&lt;/b&gt; del sistema (la zona indicada en &lt;code&gt;maindata.dat&lt;/code&gt;, leída de &lt;code&gt;/usr/share/zoneinfo&lt;/code&gt;), que el paquete &lt;code&gt;tzdata&lt;/code&gt; mantiene al día cuando los gobiernos cambian sus relojes; una base más reciente se tiene en cuenta en menos de un minuto, sin reiniciar.</translation>
    </message>
    <message>
        <source>&quot;Daylight Savings Time&quot; means the place&apos;s clock is ahead of its standard time as people there know it, by however much the database says (half an hour on Lord Howe Island). Ireland&apos;s winter is its standard time. Casablanca keeps standard time all year: its standard offset is +01:00, and during the month around Ramadan its clock reads +00:00, still shown as Standard Time.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>«Horario de verano» significa que el reloj del lugar va adelantado respecto a su horario estándar tal como lo conocen allí, tanto como diga la base (media hora en la isla de Lord Howe). El invierno de Irlanda es su horario estándar. Casablanca mantiene el horario estándar todo el año: su diferencia estándar es +01:00, y durante el mes en torno al ramadán su reloj marca +00:00, mostrado aún como horario estándar.</translation>
    </message>
    <message>
        <source>Without the tz database, or for a zone it lacks, Varnelo falls back on the rules written in &lt;code&gt;maindata.dat&lt;/code&gt;: one hour of daylight saving time on the dates the six rule codes can say, which for a few places (such as Casablanca, Cairo, Jerusalem, Santiago or Lord Howe Island) is off on some days or by some minutes.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Sin la base de datos tz, o para una zona que le falte, Varnelo recurre a las reglas escritas en &lt;code&gt;maindata.dat&lt;/code&gt;: una hora de horario de verano en las fechas que los seis códigos de regla pueden expresar, lo que para unos pocos lugares (como Casablanca, El Cairo, Jerusalén, Santiago o la isla de Lord Howe) falla algunos días o por algunos minutos.</translation>
    </message>
</context>
<context>
    <name>Pellicor#top</name>
    <message>
        <source>Varnelo Help</source>
        <extracomment>The page&apos;s title, shown by the browser.
----------
The page&apos;s heading.</extracomment>
        <translatorcomment>Tratamiento de usted. Los elementos de menú, botones, etiquetas y mensajes exactamente como los muestra el catálogo del programa (assets/translations/varnelo_es.ts); la prueba de la página de ayuda lo comprueba. Sin unidad tras una diferencia como «-06:00».</translatorcomment>
        <translation>Ayuda de Varnelo</translation>
    </message>
    <message>
        <source>Varnelo is a world clock. Pick a place and the window shows the time there, whether the place is on daylight saving time, and how far its clock is from GMT and from your own. A map of the world&apos;s time zones marks the place, a small globe turns with the hours, and a wakeup call can ring at a time on the chosen place&apos;s clock.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Varnelo es un reloj mundial. Elija un lugar y la ventana muestra la hora que es allí, si el lugar tiene horario de verano y cuánto se diferencia su reloj de GMT y del suyo. Un mapa de las zonas horarias del mundo marca el lugar, un pequeño globo gira con las horas y un despertador puede sonar a una hora del reloj del lugar elegido.</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#window&quot;&gt;The window&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#window&quot;&gt;La ventana&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#choosing&quot;&gt;Choosing a place&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#choosing&quot;&gt;Elegir un lugar&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#formats&quot;&gt;Time formats&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#formats&quot;&gt;Formatos de hora&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#markers&quot;&gt;Markers on the map&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#markers&quot;&gt;Los marcadores del mapa&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#daynight&quot;&gt;Day and night&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#daynight&quot;&gt;Día y noche&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#moment&quot;&gt;Another moment&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#moment&quot;&gt;Otro momento&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#pinned&quot;&gt;Varios lugares de un vistazo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#strip&quot;&gt;The bias strip&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#strip&quot;&gt;La barra de diferencias&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#globe&quot;&gt;The globe&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#globe&quot;&gt;El globo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#wakeup&quot;&gt;The wakeup call&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#wakeup&quot;&gt;El despertador&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#unseen&quot;&gt;When the window is hidden, or the computer slept&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#unseen&quot;&gt;Cuando la ventana está oculta o el ordenador dormía&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#menus&quot;&gt;Menus and keys&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#menus&quot;&gt;Menús y teclas&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#about&quot;&gt;The About box&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#about&quot;&gt;La ventana Acerca de&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#settings&quot;&gt;What Varnelo remembers&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#settings&quot;&gt;Qué recuerda Varnelo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#files&quot;&gt;Files&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#files&quot;&gt;Archivos&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#timesource&quot;&gt;Where the times come from&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#timesource&quot;&gt;De dónde salen las horas&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#sources&quot;&gt;Data sources and credits&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#sources&quot;&gt;Fuentes de datos y créditos&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#cities&quot;&gt;Any city of the world&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#cities&quot;&gt;Cualquier ciudad del mundo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#sharing&quot;&gt;Handing on an hour&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href="#sharing"&gt;Compartir una hora&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#panel&quot;&gt;Your places in the panel&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href="#panel"&gt;Sus lugares en el panel&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Pellicor#unseen</name>
    <message>
        <source>When the window is hidden, or the computer slept</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Cuando la ventana está oculta o el ordenador dormía</translation>
    </message>
    <message>
        <source>The wakeup call reaches you even when you are not looking at Varnelo:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>El despertador le avisa aunque no esté mirando Varnelo:</translation>
    </message>
    <message>
        <source>When it starts ringing, your desktop shows a notice &lt;i&gt;Wakeup Call&lt;/i&gt; with the time and the place, for example &lt;i&gt;07:00 am in Osaka (Japan)&lt;/i&gt;, marked urgent, so it shows even where other notices are held back. Its &lt;b&gt;Snooze&lt;/b&gt; and &lt;b&gt;Cancel&lt;/b&gt; buttons do what the panel&apos;s buttons do. The notice goes away when you snooze or cancel the alarm, or when its minute is over. Without a notification service on your desktop the alarm simply rings as before.</source>
        <extracomment>A list item.</extracomment>
        <translation>Cuando empieza a sonar, su escritorio muestra una notificación &lt;i&gt;Despertador&lt;/i&gt; con la hora y el lugar, por ejemplo &lt;i&gt;07:00 en Osaka (Japan)&lt;/i&gt;, marcada como urgente para que aparezca incluso donde se retienen otras notificaciones. Sus botones &lt;b&gt;Posponer&lt;/b&gt; y &lt;b&gt;Cancelar&lt;/b&gt; hacen lo mismo que los del panel. La notificación desaparece cuando pospone o cancela el despertador, o cuando pasa su minuto. Sin servicio de notificaciones en su escritorio, el despertador suena sin más, como antes.</translation>
    </message>
    <message>
        <source>If the window is minimised or behind other windows, it asks for attention: the taskbar or window list marks it until you bring it to the front.</source>
        <extracomment>A list item.</extracomment>
        <translation>Si la ventana está minimizada o detrás de otras ventanas, pide atención: la barra de tareas o la lista de ventanas la marca hasta que la traiga al frente.</translation>
    </message>
    <message>
        <source>The sound plays as your desktop&apos;s alarm sound, so the volume you set for alarms and your do-not-disturb settings apply to it.</source>
        <extracomment>A list item.</extracomment>
        <translation>El sonido se reproduce como sonido de alarma de su escritorio, así que el volumen que haya fijado para las alarmas y su configuración de «No molestar» se le aplican.</translation>
    </message>
    <message>
        <source>If the computer was asleep at the alarm minute (suspended, or its clock was set forward past it), Varnelo notices as soon as it runs again:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Si el ordenador dormía en el minuto del despertador (en suspensión, o su reloj se adelantó más allá de él), Varnelo se da cuenta en cuanto vuelve a funcionar:</translation>
    </message>
    <message>
        <source>If that minute began at most an hour ago, the alarm rings at once, for a minute, and the notice says how late it is: &lt;i&gt;Wakeup Call 07:00 am (4 minutes late)&lt;/i&gt;. Snooze then rings again ten minutes after that late ring.</source>
        <extracomment>A list item.</extracomment>
        <translation>Si ese minuto empezó hace una hora como mucho, el despertador suena enseguida, durante un minuto, y la notificación dice cuánto retraso lleva: &lt;i&gt;Despertador 07:00 (4 minutos de retraso)&lt;/i&gt;. Posponer vuelve a sonar diez minutos después de ese aviso tardío.</translation>
    </message>
    <message>
        <source>If it began more than an hour ago, the alarm stays silent but a notice says so (&lt;i&gt;Wakeup Call 07:00 am missed&lt;/i&gt;), the panel shows the time since the alarm, and it rings at the same time the next day.</source>
        <extracomment>A list item.</extracomment>
        <translation>Si empezó hace más de una hora, el despertador no suena, pero una notificación lo dice (&lt;i&gt;Despertador 07:00 perdido&lt;/i&gt;), el panel muestra el tiempo transcurrido desde la alarma y suena a la misma hora al día siguiente.</translation>
    </message>
    <message>
        <source>An alarm rings once for each day: if the clock is set back over a time that has already rung, it does not ring that time again.</source>
        <extracomment>A list item.</extracomment>
        <translation>Un despertador suena una vez al día: si el reloj se atrasa más allá de una hora que ya sonó, no vuelve a sonar a esa hora.</translation>
    </message>
    <message>
        <source>When the place&apos;s clocks go forward and skip the alarm time (02:30 on the night summer time begins, say), the alarm rings when the clocks skip it, at 03:00. When they go back and show the alarm time twice, it rings the first time only. The countdown is always the real time left.</source>
        <extracomment>A list item.</extracomment>
        <translation>Cuando los relojes del lugar se adelantan y se saltan la hora del despertador (las 02:30 de la noche en que empieza el horario de verano, por ejemplo), el despertador suena cuando los relojes se la saltan, a las 03:00. Cuando se atrasan y muestran dos veces la hora del despertador, suena solo la primera vez. La cuenta atrás es siempre el tiempo real que falta.</translation>
    </message>
    <message>
        <source>Choosing another place is not sleeping: an alarm minute the new place&apos;s clock has already passed does not ring late.</source>
        <extracomment>A list item.</extracomment>
        <translation>Elegir otro lugar no es dormir: un minuto de despertador que el reloj del nuevo lugar ya ha pasado no suena con retraso.</translation>
    </message>
</context>
<context>
    <name>Pellicor#wakeup</name>
    <message>
        <source>The wakeup call</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>El despertador</translation>
    </message>
    <message>
        <source>The wakeup call is an alarm on the chosen place&apos;s clock: set 07:00 with Tokyo chosen and it rings when it is 07:00 in Tokyo.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>El despertador es una alarma en el reloj del lugar elegido: póngalo a las 07:00 con Tokyo elegido y sonará cuando sean las 07:00 en Tokyo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;rarr; Wakeup Call&lt;/b&gt; shows the wakeup-call panel in place of the map (choose it again to bring the map back).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Archivo &amp;rarr; Despertador&lt;/b&gt; muestra el panel del despertador en lugar del mapa (elíjalo de nuevo para volver al mapa).</translation>
    </message>
    <message>
        <source>Type the time in the box, for example &lt;i&gt;06:30 am&lt;/i&gt; or &lt;i&gt;18:45&lt;/i&gt;, or move the scroll bar below it: its arrows step one minute, a click beside the thumb steps half an hour, from 00:00 to 23:59.</source>
        <extracomment>A list item.</extracomment>
        <translation>Escriba la hora en el cuadro, por ejemplo &lt;i&gt;06:30 am&lt;/i&gt; o &lt;i&gt;18:45&lt;/i&gt;, o mueva la barra de desplazamiento de debajo: sus flechas avanzan un minuto, un clic junto al cursor media hora, de 00:00 a 23:59.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Set&lt;/b&gt;. The alarm is armed for the next time the place&apos;s clock shows that hour and minute, later today or tomorrow, and the panel counts down the time remaining (hh:mm:ss). Setting the present minute arms it for tomorrow, yet it rings at once, for the rest of this minute. A text that is not a time gives the message &lt;i&gt;Invalid Alarm Time Specified&lt;/i&gt; and leaves the alarm as it was.</source>
        <extracomment>A list item.</extracomment>
        <translation>Pulse &lt;b&gt;Activar&lt;/b&gt;. El despertador queda activado para la próxima vez que el reloj del lugar marque esa hora y ese minuto, más tarde hoy o mañana, y el panel cuenta hacia atrás el tiempo que falta (hh:mm:ss). Activarlo en el minuto en curso lo deja para mañana, pero suena enseguida, durante el resto de ese minuto. Un texto que no es una hora da el mensaje &lt;i&gt;La hora del despertador indicada no es válida&lt;/i&gt; y deja el despertador como estaba.</translation>
    </message>
    <message>
        <source>When the place&apos;s clock reaches that minute, Varnelo plays its alarm sound, again and again until the minute is over.</source>
        <extracomment>A list item.</extracomment>
        <translation>Cuando el reloj del lugar llega a ese minuto, Varnelo reproduce su sonido de alarma, una y otra vez hasta que acaba el minuto.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Snooze&lt;/b&gt; (available once the alarm has rung) moves the alarm ten minutes on, and the snoozed time becomes the alarm&apos;s daily time: snoozed from 07:00, it rings at 07:10 the next day too. &lt;b&gt;Cancel&lt;/b&gt; disarms the alarm and hides the panel.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Posponer&lt;/b&gt; (disponible una vez que el despertador ha sonado) lo retrasa diez minutos, y la hora pospuesta pasa a ser la hora diaria del despertador: pospuesto desde las 07:00, suena también a las 07:10 al día siguiente. &lt;b&gt;Cancelar&lt;/b&gt; desactiva el despertador y oculta el panel.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound Test&lt;/b&gt; plays the alarm sound once, so you can set your volume.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Probar sonido&lt;/b&gt; reproduce una vez el sonido de alarma, para ajustar el volumen.</translation>
    </message>
    <message>
        <source>Good to know:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Conviene saber:</translation>
    </message>
    <message>
        <source>Hiding the panel does not disarm the alarm: it rings while the map is shown.</source>
        <extracomment>A list item.</extracomment>
        <translation>Ocultar el panel no desactiva el despertador: suena mientras se muestra el mapa.</translation>
    </message>
    <message>
        <source>An alarm that is not cancelled rings again at the same time the next day.</source>
        <extracomment>A list item.</extracomment>
        <translation>Un despertador que no se cancela vuelve a sonar a la misma hora al día siguiente.</translation>
    </message>
    <message>
        <source>The alarm follows whatever place is chosen: choosing another place moves the moment it rings to that place&apos;s clock.</source>
        <extracomment>A list item.</extracomment>
        <translation>El despertador sigue al lugar que esté elegido: elegir otro lugar lleva el momento en que suena al reloj de ese lugar.</translation>
    </message>
    <message>
        <source>The alarm rings only while Varnelo is running (minimised is fine).</source>
        <extracomment>A list item.</extracomment>
        <translation>El despertador solo suena mientras Varnelo está en marcha (minimizado vale).</translation>
    </message>
    <message>
        <source>The sound is &lt;code&gt;alarm.wav&lt;/code&gt; from Varnelo&apos;s own folder, played through your desktop&apos;s sound system. If that file is missing or cannot be played, the desktop&apos;s own alarm sound plays instead; without that, a chime built into Varnelo; and with no sound system at all, the system bell.</source>
        <extracomment>A list item.</extracomment>
        <translation>El sonido es &lt;code&gt;alarm.wav&lt;/code&gt; de la propia carpeta de Varnelo, reproducido por el sistema de sonido de su escritorio. Si ese archivo falta o no se puede reproducir, suena en su lugar el sonido de alarma del escritorio; si no lo hay, un carillón incorporado en Varnelo; y sin ningún sistema de sonido, el timbre del sistema.</translation>
    </message>
</context>
<context>
    <name>Pellicor#window</name>
    <message>
        <source>The window</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>La ventana</translation>
    </message>
    <message>
        <source>From top to bottom:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>De arriba abajo:</translation>
    </message>
    <message>
        <source>&lt;b&gt;The banner.&lt;/b&gt; On the left, the globe. Beside it, the chosen place with a small down arrow that opens the list of places. On the right, the place&apos;s present time and, below it, &lt;i&gt;Standard Time&lt;/i&gt; or &lt;i&gt;Daylight Savings Time&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;El rótulo.&lt;/b&gt; A la izquierda, el globo. A su lado, el lugar elegido con una pequeña flecha hacia abajo que abre la lista de lugares. A la derecha, la hora actual del lugar y, debajo, &lt;i&gt;Horario estándar&lt;/i&gt; u &lt;i&gt;Horario de verano&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The map.&lt;/b&gt; The world&apos;s time zones, each band of the same standard offset in one colour, with the offsets from &amp;minus;11 to +12 hours written along the bottom. The chosen place is marked with a small ring and its name.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;El mapa.&lt;/b&gt; Las zonas horarias del mundo, cada franja de la misma diferencia estándar de un color, con las diferencias de &amp;minus;11 a +12 horas escritas abajo. El lugar elegido está marcado con un pequeño anillo y su nombre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The bias strip&lt;/b&gt; along the bottom edge: three offsets of the chosen place (see &lt;a href=&quot;#strip&quot;&gt;The bias strip&lt;/a&gt;).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;La barra de diferencias&lt;/b&gt; a lo largo del borde inferior: tres diferencias del lugar elegido (vea &lt;a href=&quot;#strip&quot;&gt;La barra de diferencias&lt;/a&gt;).</translation>
    </message>
    <message>
        <source>When the window is minimised, its title in the task bar shows the chosen place&apos;s time, so you can read it without opening the window.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Cuando la ventana está minimizada, su título en la barra de tareas muestra la hora del lugar elegido, para leerla sin abrir la ventana.</translation>
    </message>
</context>
</TS>
