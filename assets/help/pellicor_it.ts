<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Pellicor#about</name>
    <message>
        <source>The About box</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>La finestra Informazioni</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;rarr; About&lt;/b&gt; shows Varnelo&apos;s name and version over a globe that turns eastward, hour by hour, round and round. Close it with its close box; until then the main window waits.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Aiuto &amp;rarr; Informazioni&lt;/b&gt; mostra il nome e la versione di Varnelo sopra un globo che ruota verso est, ora dopo ora, senza fine. Chiudila con il suo pulsante di chiusura; fino ad allora la finestra principale resta in attesa.</translation>
    </message>
</context>
<context>
    <name>Pellicor#choosing</name>
    <message>
        <source>Choosing a place</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Scegliere un luogo</translation>
    </message>
    <message>
        <source>There are four ways; each ends the same way: the banner names the place, the time, the daylight state, the marker and the bias strip all follow at once.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Ci sono quattro modi, e finiscono tutti allo stesso modo: l&apos;intestazione nomina il luogo, e l&apos;ora, l&apos;indicazione dell&apos;ora legale, l&apos;indicatore e la striscia delle differenze si aggiornano subito.</translation>
    </message>
    <message>
        <source>From the list</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Dall&apos;elenco</translation>
    </message>
    <message>
        <source>Click the down arrow or the place&apos;s name in the banner. The list of places opens over the map; click a place. Clicking the arrow or the name again closes the list without a change.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Fai clic sulla freccia o sul nome del luogo nell&apos;intestazione. L&apos;elenco dei luoghi si apre sopra la mappa; fai clic su un luogo. Un altro clic sulla freccia o sul nome chiude l&apos;elenco senza cambiare nulla.</translation>
    </message>
    <message>
        <source>By its initial letter</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Con l&apos;iniziale</translation>
    </message>
    <message>
        <source>Click the map once so that it has the keyboard focus, then press a letter: the first place in the list whose name begins with that letter is chosen. Pressing the same letter again chooses that same first place, not the next one.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Fai clic una volta sulla mappa perché riceva la tastiera, poi premi una lettera: viene scelto il primo luogo dell&apos;elenco il cui nome comincia con quella lettera. La stessa lettera premuta di nuovo sceglie ancora quel primo luogo, non il successivo.</translation>
    </message>
    <message>
        <source>With the arrow keys</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Con i tasti freccia</translation>
    </message>
    <message>
        <source>While the map has the keyboard focus, &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; chooses the place before the present one in the list and &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; the place after it. At the top or the bottom of the list nothing happens.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Mentre la mappa riceve la tastiera, &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; sceglie il luogo che precede quello attuale nell&apos;elenco e &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; quello che lo segue. In cima o in fondo all&apos;elenco non succede nulla.</translation>
    </message>
    <message>
        <source>By a click on the map</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Con un clic sulla mappa</translation>
    </message>
    <message>
        <source>Click near a place&apos;s marker: the place whose marker lies within 10 pixels above or below the click and less than 30 pixels to either side is chosen; among several, the one horizontally nearest. A click far from every marker changes nothing. Turn on &lt;i&gt;World Location Markers&lt;/i&gt; (see below) to see where the places are.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Fai clic vicino all&apos;indicatore di un luogo: viene scelto il luogo il cui indicatore si trova al massimo 10 pixel sopra o sotto il clic e a meno di 30 pixel a destra o a sinistra; se sono più d&apos;uno, il più vicino in orizzontale. Un clic lontano da ogni indicatore non cambia nulla. Attiva &lt;i&gt;Indicatori dei luoghi sulla mappa&lt;/i&gt; (vedi sotto) per vedere dove sono i luoghi.</translation>
    </message>
    <message>
        <source>While the wakeup-call panel is shown, the list cannot be opened and the keys do nothing; hide the panel first.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Mentre è visibile il pannello della sveglia, l&apos;elenco non si apre e i tasti non hanno effetto; nascondi prima il pannello.</translation>
    </message>
    <message>
        <source>Whether a place is on daylight saving time is worked out from its own rules (for example &quot;the last Sunday of March at 01:00&quot;), not from your computer&apos;s. A place without daylight saving time always shows &lt;i&gt;Standard Time&lt;/i&gt;.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Se in un luogo vige l&apos;ora legale si ricava dalle sue regole (per esempio «l&apos;ultima domenica di marzo alle 01:00»), non da quelle del tuo computer. Un luogo senza ora legale mostra sempre &lt;i&gt;Ora solare&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#cities</name>
    <message>
        <source>Any city of the world</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Qualsiasi città del mondo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Add a City…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;F&lt;/kbd&gt;) opens a find box over the map. Type a city&apos;s name, in your language or in English: case and accents do not matter, and the start of any word of the name will do (&quot;york&quot; finds New York). Up to twelve cities show, each with its region, country and time now. &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; move through them, &lt;kbd&gt;Enter&lt;/kbd&gt; or a double-click adds the selected one, and &lt;kbd&gt;Esc&lt;/kbd&gt; closes the box.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opzioni &amp;rarr; Aggiungi una città…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;F&lt;/kbd&gt;) apre una casella di ricerca sopra la mappa. Digitate il nome di una città, nella vostra lingua o in inglese: maiuscole e accenti non contano, e basta l’inizio di una qualsiasi parola del nome («york» trova New York). Compaiono fino a dodici città, ciascuna con la sua regione, il suo paese e l’ora attuale. &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; e &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; le scorrono, &lt;kbd&gt;Enter&lt;/kbd&gt; o un doppio clic aggiunge quella selezionata, e &lt;kbd&gt;Esc&lt;/kbd&gt; chiude la casella.</translation>
    </message>
    <message>
        <source>An added city goes to the end of the list and is chosen. It is a place like the others: it has its marker, its sunrise and sunset, and it can be pinned. Up to 50 cities can be added; they are kept for the next start. &lt;b&gt;Options &amp;rarr; Remove This City&lt;/b&gt; takes the chosen added city out of the list again.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Una città aggiunta va in fondo all’elenco e viene scelta. È un luogo come gli altri: ha il suo indicatore, l’alba e il tramonto, e si può fissare. Si possono aggiungere fino a 50 città, che restano per il prossimo avvio. &lt;b&gt;Opzioni &amp;rarr; Rimuovi questa città&lt;/b&gt; toglie dall’elenco la città aggiunta scelta.</translation>
    </message>
</context>
<context>
    <name>Pellicor#daynight</name>
    <message>
        <source>Day and night</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Giorno e notte</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Day and Night&lt;/b&gt; (&lt;kbd&gt;Alt&lt;/kbd&gt;+&lt;kbd&gt;O&lt;/kbd&gt;, then &lt;kbd&gt;D&lt;/kbd&gt;) shades the part of the map where it is night now, so you see at a glance where the sun is up. Where the sun is above the horizon the map is as usual; through civil twilight, while the sun is up to 6 degrees below the horizon, the shade deepens gradually; beyond that it is night, and the map is evenly darkened. In June the far north stays lit all day and in December it stays dark. The markers and names stay bright on top of the shade, and the strip of offsets under the map is never shaded.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opzioni &amp;rarr; Giorno e notte&lt;/b&gt; (&lt;kbd&gt;Alt&lt;/kbd&gt;+&lt;kbd&gt;O&lt;/kbd&gt;, poi &lt;kbd&gt;G&lt;/kbd&gt;) ombreggia la parte della mappa dove ora è notte, così vedi a colpo d&apos;occhio dove c&apos;è il sole. Dove il sole è sopra l&apos;orizzonte la mappa è come sempre; durante il crepuscolo civile, finché il sole è fino a 6 gradi sotto l&apos;orizzonte, l&apos;ombra si fa via via più scura; oltre è notte, e la mappa è scurita in modo uniforme. A giugno l&apos;estremo nord resta illuminato tutto il giorno e a dicembre resta al buio. Gli indicatori e i nomi restano chiari sopra l&apos;ombra, e la striscia delle differenze sotto la mappa non viene mai ombreggiata.</translation>
    </message>
    <message>
        <source>The shading follows the sun minute by minute from your computer&apos;s clock. The sun&apos;s position is worked out to well within a pixel of the map; the line between day and night is that of the sun&apos;s centre, without the bending of its light by the air, so sunrise and sunset in the almanac come a few minutes earlier and later. Choose the item again to take the shading away. Varnelo remembers the choice for the next start.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>L&apos;ombra segue il sole minuto per minuto secondo l&apos;orologio del tuo computer. La posizione del sole è calcolata con un errore ben inferiore a un pixel della mappa; la linea tra il giorno e la notte è quella del centro del sole, senza la rifrazione della sua luce nell&apos;aria, per cui l&apos;alba e il tramonto dell&apos;almanacco cadono qualche minuto prima e dopo. Scegli di nuovo la voce per togliere l&apos;ombra. Varnelo ricorda la scelta per il prossimo avvio.</translation>
    </message>
    <message>
        <source>With Day and Night on, a line under the place&apos;s name gives its &lt;b&gt;sunrise&lt;/b&gt; that day and the &lt;b&gt;sunset&lt;/b&gt; that follows it, in the place&apos;s time: &lt;i&gt;Sunrise 07:12 am &amp;middot; Sunset 04:48 pm&lt;/i&gt;. These are the almanac&apos;s times: the moment the top of the sun&apos;s disc meets a level horizon, with the usual allowance for the bending of its light by the air. They are worked out for the point of the place&apos;s marker on the map, which may lie a few kilometres from the town itself, so they can differ from a local almanac by a minute or two. Near the poles the line says &lt;i&gt;Sun up all day&lt;/i&gt; or &lt;i&gt;Sun down all day&lt;/i&gt;; in the far north in early summer the sunset may fall after midnight, and on the first day of the midnight sun it says &lt;i&gt;No sunset&lt;/i&gt;.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Con Giorno e notte attivo, una riga sotto il nome del luogo indica la sua &lt;b&gt;alba&lt;/b&gt; di quel giorno e il &lt;b&gt;tramonto&lt;/b&gt; che segue, nell&apos;ora del luogo: &lt;i&gt;Alba 07:12 · Tramonto 16:48&lt;/i&gt;. Sono gli orari dell&apos;almanacco: l&apos;istante in cui il bordo superiore del disco solare tocca un orizzonte libero, con la consueta correzione per la rifrazione della sua luce nell&apos;aria. Sono calcolati per il punto dell&apos;indicatore del luogo sulla mappa, che può trovarsi a qualche chilometro dalla città stessa, quindi possono differire di un minuto o due da un almanacco locale. Vicino ai poli la riga dice &lt;i&gt;Il sole non tramonta&lt;/i&gt; o &lt;i&gt;Il sole non sorge&lt;/i&gt;; nell&apos;estremo nord a inizio estate il tramonto può cadere dopo mezzanotte, e il primo giorno del sole di mezzanotte dice &lt;i&gt;Nessun tramonto&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#files</name>
    <message>
        <source>Files</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>File</translation>
    </message>
    <message>
        <source>Varnelo&apos;s folder (after installing, &lt;code&gt;/usr/lib/varnelo&lt;/code&gt;) holds, beside the program itself:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>La cartella di Varnelo (dopo l&apos;installazione, &lt;code&gt;/usr/lib/varnelo&lt;/code&gt;) contiene, oltre al programma:</translation>
    </message>
    <message>
        <source>&lt;code&gt;maindata.dat&lt;/code&gt;: the list of places with their offsets, daylight-saving rules and map positions. Varnelo only reads it.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;maindata.dat&lt;/code&gt;: l&apos;elenco dei luoghi con le loro differenze orarie, le regole dell&apos;ora legale e le posizioni sulla mappa. Varnelo si limita a leggerlo.</translation>
    </message>
    <message>
        <source>&lt;code&gt;alarm.wav&lt;/code&gt;: the wakeup-call sound.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;alarm.wav&lt;/code&gt;: il suono della sveglia.</translation>
    </message>
    <message>
        <source>&lt;code&gt;Pellicor.html&lt;/code&gt;: this page in English, and beside it the same page in each of Varnelo&apos;s other languages, named for the language (&lt;code&gt;Pellicor_de.html&lt;/code&gt; in German, &lt;code&gt;Pellicor_pt_BR.html&lt;/code&gt; in Brazilian Portuguese, and so on).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;Pellicor.html&lt;/code&gt;: questa pagina in inglese, e accanto la stessa pagina in ciascuna delle altre lingue di Varnelo, con il nome della lingua (&lt;code&gt;Pellicor_de.html&lt;/code&gt; in tedesco, &lt;code&gt;Pellicor_pt_BR.html&lt;/code&gt; in portoghese brasiliano e così via).</translation>
    </message>
</context>
<context>
    <name>Pellicor#formats</name>
    <message>
        <source>Time formats</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Formati dell&apos;ora</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Options&lt;/b&gt; menu offers three ways to show the time; the one with the check mark is in use:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Il menu &lt;b&gt;Opzioni&lt;/b&gt; offre tre modi di mostrare l&apos;ora; quello con il segno di spunta è in uso:</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Format (Regional Settings)&lt;/b&gt;: the date and the time with seconds, laid out as your desktop&apos;s regional settings say.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Formato di sistema (impostazioni regionali)&lt;/b&gt;: la data e l&apos;ora con i secondi, disposte come dicono le impostazioni regionali del tuo desktop.</translation>
    </message>
    <message>
        <source>&lt;b&gt;12 Hour Format (AM or PM)&lt;/b&gt;: the weekday and the time in hours and minutes with am or pm, for example &lt;i&gt;Tuesday:&amp;nbsp; 06:15 pm&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Formato a 12 ore (AM o PM)&lt;/b&gt;: il giorno della settimana e l&apos;ora in ore e minuti con am o pm, per esempio &lt;i&gt;martedì:&amp;nbsp; 06:15 pm&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;24 Hour Format&lt;/b&gt;: the weekday and the time in hours and minutes from 00:00 to 23:59, for example &lt;i&gt;Tuesday:&amp;nbsp; 18:15&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Formato a 24 ore&lt;/b&gt;: il giorno della settimana e l&apos;ora in ore e minuti da 00:00 a 23:59, per esempio &lt;i&gt;martedì:&amp;nbsp; 18:15&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>The choice also sets how the wakeup-call time is written: 12-hour with am or pm for the first two, 24-hour for the third.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>La scelta stabilisce anche come si scrive l&apos;ora della sveglia: a 12 ore con am o pm per i primi due, a 24 ore per il terzo.</translation>
    </message>
    <message>
        <source>A press with any mouse button on the time in the banner opens the Options menu right there.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Una pressione con qualsiasi tasto del mouse sull&apos;ora nell&apos;intestazione apre il menu Opzioni proprio lì.</translation>
    </message>
</context>
<context>
    <name>Pellicor#globe</name>
    <message>
        <source>The globe</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Il globo</translation>
    </message>
    <message>
        <source>The globe in the top-left corner turns with the hours of GMT, one step of 15 degrees each hour, eastward as the Earth turns, so the meridian it faces moves west and it always faces the part of the world where it is now about noon. At 12:00 GMT it faces Europe and Africa.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Il globo nell&apos;angolo in alto a sinistra ruota con le ore di GMT, un passo di 15 gradi ogni ora, verso est come la Terra, così il meridiano verso cui è rivolto si sposta verso ovest ed è sempre rivolto verso la parte del mondo dove ora è circa mezzogiorno. Alle 12:00 GMT è rivolto verso l&apos;Europa e l&apos;Africa.</translation>
    </message>
</context>
<context>
    <name>Pellicor#markers</name>
    <message>
        <source>Markers on the map</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Gli indicatori sulla mappa</translation>
    </message>
    <message>
        <source>The chosen place always has its marker, a small ring (&amp;deg;), with its name beside it. Names of places in the right third of the map are written to the left of the ring, so they stay on the map.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Il luogo scelto ha sempre il suo indicatore, un piccolo anello (&amp;deg;), con il nome accanto. I nomi dei luoghi nel terzo destro della mappa sono scritti a sinistra dell&apos;anello, così restano sulla mappa.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; World Location Markers&lt;/b&gt; adds a ring for every place in the list. Choose it again to take the rings away; only the chosen place&apos;s marker and name, and the pinned places&apos; rings with their labels, stay.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opzioni &amp;rarr; Indicatori dei luoghi sulla mappa&lt;/b&gt; aggiunge un anello per ogni luogo dell&apos;elenco. Sceglila di nuovo per togliere gli anelli; restano solo l&apos;indicatore e il nome del luogo scelto, e gli anelli dei luoghi fissati con le loro etichette.</translation>
    </message>
</context>
<context>
    <name>Pellicor#menus</name>
    <message>
        <source>Menus and keys</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Menu e tasti</translation>
    </message>
    <message>
        <source>Menu item</source>
        <extracomment>A table&apos;s column heading.</extracomment>
        <translation>Voce di menu</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>A table&apos;s column heading.</extracomment>
        <translation>Che cosa fa</translation>
    </message>
    <message>
        <source>File &amp;rarr; System Date &amp;amp; Time Settings</source>
        <extracomment>A table cell.</extracomment>
        <translation>File &amp;rarr; Impostazioni di data e ora del sistema</translation>
    </message>
    <message>
        <source>Opens your desktop&apos;s own date and time settings (for example those of GNOME, KDE Plasma or Cinnamon). If none is installed, nothing happens.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Apre le impostazioni di data e ora del tuo desktop (per esempio quelle di GNOME, KDE Plasma o Cinnamon). Se non ce n&apos;è nessuna installata, non succede nulla.</translation>
    </message>
    <message>
        <source>File &amp;rarr; Wakeup Call</source>
        <extracomment>A table cell.</extracomment>
        <translation>File &amp;rarr; Sveglia</translation>
    </message>
    <message>
        <source>Shows or hides the wakeup-call panel.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Mostra o nasconde il pannello della sveglia.</translation>
    </message>
    <message>
        <source>File &amp;rarr; Exit</source>
        <extracomment>A table cell.</extracomment>
        <translation>File &amp;rarr; Esci</translation>
    </message>
    <message>
        <source>Closes Varnelo, keeping its settings (as does the window&apos;s close box).</source>
        <extracomment>A table cell.</extracomment>
        <translation>Chiude Varnelo conservandone le impostazioni (come il pulsante di chiusura della finestra).</translation>
    </message>
    <message>
        <source>Options &amp;rarr; the three formats</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opzioni &amp;rarr; i tre formati</translation>
    </message>
    <message>
        <source>See &lt;a href=&quot;#formats&quot;&gt;Time formats&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Vedi &lt;a href=&quot;#formats&quot;&gt;Formati dell&apos;ora&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; World Location Markers</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opzioni &amp;rarr; Indicatori dei luoghi sulla mappa</translation>
    </message>
    <message>
        <source>Marks every place on the map.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Segna ogni luogo sulla mappa.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Pin This Place (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opzioni &amp;rarr; Fissa questo luogo (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Pins or unpins the chosen place; see &lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Fissa o sblocca il luogo scelto; vedi &lt;a href=&quot;#pinned&quot;&gt;Più luoghi a colpo d&apos;occhio&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Day and Night</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opzioni &amp;rarr; Giorno e notte</translation>
    </message>
    <message>
        <source>Shades the night side of the map; see &lt;a href=&quot;#daynight&quot;&gt;Day and night&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Ombreggia il lato notturno della mappa; vedi &lt;a href=&quot;#daynight&quot;&gt;Giorno e notte&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Next Shared Working Hour (&lt;kbd&gt;F3&lt;/kbd&gt;), Previous Shared Working Hour (&lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opzioni &amp;rarr; Prossima ora lavorativa comune (&lt;kbd&gt;F3&lt;/kbd&gt;), Ora lavorativa comune precedente (&lt;kbd&gt;Maiusc&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Move the clock to the next or previous whole hour of the chosen place&apos;s or a pinned place&apos;s clock that begins an hour within every pinned place&apos;s working hours; see &lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;. Inactive while no place is chosen.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Spostano l&apos;orologio all&apos;ora intera successiva o precedente, dell&apos;orologio del luogo scelto o di un luogo fissato, con cui comincia un&apos;ora compresa nell&apos;orario di lavoro di tutti i luoghi fissati; vedi &lt;a href=&quot;#pinned&quot;&gt;Più luoghi a colpo d&apos;occhio&lt;/a&gt;. Non disponibili finché non è scelto nessun luogo.</translation>
    </message>
    <message>
        <source>Help &amp;rarr; Help Topics (&lt;kbd&gt;F1&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Aiuto &amp;rarr; Sommario della guida (&lt;kbd&gt;F1&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Opens this page in your desktop&apos;s viewer for web pages, in the language Varnelo speaks (in English where there is no page in that language).</source>
        <extracomment>A table cell.</extracomment>
        <translation>Apre questa pagina nel browser del tuo desktop, nella lingua di Varnelo (in inglese se in quella lingua la pagina non c&apos;è).</translation>
    </message>
    <message>
        <source>Help &amp;rarr; About</source>
        <extracomment>A table cell.</extracomment>
        <translation>Aiuto &amp;rarr; Informazioni</translation>
    </message>
    <message>
        <source>Shows the About box.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Mostra la finestra Informazioni.</translation>
    </message>
    <message>
        <source>Keys on the map (after a click on it): &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; move through the list, a letter chooses the first place beginning with it; &lt;kbd&gt;&amp;rarr;&lt;/kbd&gt;, &lt;kbd&gt;&amp;larr;&lt;/kbd&gt;, &lt;kbd&gt;Page Down&lt;/kbd&gt;, &lt;kbd&gt;Page Up&lt;/kbd&gt;, &lt;kbd&gt;Home&lt;/kbd&gt; and &lt;kbd&gt;Esc&lt;/kbd&gt; move the clock (see &lt;a href=&quot;#moment&quot;&gt;Another moment&lt;/a&gt;). The underlined letters of the menus work with &lt;kbd&gt;Alt&lt;/kbd&gt;, as usual.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Tasti sulla mappa (dopo averci fatto clic): &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; e &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; scorrono l&apos;elenco, una lettera sceglie il primo luogo che comincia con essa; &lt;kbd&gt;&amp;rarr;&lt;/kbd&gt;, &lt;kbd&gt;&amp;larr;&lt;/kbd&gt;, &lt;kbd&gt;Pag&amp;darr;&lt;/kbd&gt;, &lt;kbd&gt;Pag&amp;uarr;&lt;/kbd&gt;, &lt;kbd&gt;Home&lt;/kbd&gt; ed &lt;kbd&gt;Esc&lt;/kbd&gt; spostano l&apos;orologio (vedi &lt;a href=&quot;#moment&quot;&gt;Un altro momento&lt;/a&gt;). Le lettere sottolineate dei menu funzionano con &lt;kbd&gt;Alt&lt;/kbd&gt;, come al solito.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Show in the Panel</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opzioni &amp;rarr; Mostra nel pannello</translation>
    </message>
    <message>
        <source>Shows the places&apos; times in the desktop&apos;s panel; see &lt;a href=&quot;#panel&quot;&gt;Your places in the panel&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Mostra gli orari dei luoghi nel pannello del desktop; vedi &lt;a href="#panel"&gt;I tuoi luoghi nel pannello&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Copy the Times (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;), Save as Calendar Event… (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opzioni &amp;rarr; Copia gli orari (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;), Salva come evento del calendario… (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Hand on the moment shown; see &lt;a href=&quot;#sharing&quot;&gt;Handing on an hour&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Condividono il momento mostrato; vedi &lt;a href="#sharing"&gt;Condividere un orario&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#moment</name>
    <message>
        <source>Another moment</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Un altro momento</translation>
    </message>
    <message>
        <source>To see what time it will be somewhere when it is, say, 3 pm at the chosen place, move the clock: click the map, then</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Per vedere che ore saranno da qualche parte quando, poniamo, nel luogo scelto saranno le 15, sposta l&apos;orologio: fai clic sulla mappa, poi</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;&amp;rarr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;larr;&lt;/kbd&gt; step to the next and the previous whole hour of the chosen place (an hour its clocks skip is passed over);</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;&amp;rarr;&lt;/kbd&gt; e &lt;kbd&gt;&amp;larr;&lt;/kbd&gt; vanno all&apos;ora intera successiva e precedente del luogo scelto (un&apos;ora che i suoi orologi saltano viene passata);</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Page Down&lt;/kbd&gt; and &lt;kbd&gt;Page Up&lt;/kbd&gt; move a day later and earlier;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;Pag&amp;darr;&lt;/kbd&gt; e &lt;kbd&gt;Pag&amp;uarr;&lt;/kbd&gt; vanno avanti e indietro di un giorno;</translation>
    </message>
    <message>
        <source>the mouse wheel over the map steps the hours too (turned towards you: later);</source>
        <extracomment>A list item.</extracomment>
        <translation>anche la rotellina del mouse sulla mappa sposta le ore (girata verso di te: più tardi);</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Home&lt;/kbd&gt; or &lt;kbd&gt;Esc&lt;/kbd&gt; come back to now.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;Home&lt;/kbd&gt; o &lt;kbd&gt;Esc&lt;/kbd&gt; tornano ad adesso.</translation>
    </message>
    <message>
        <source>While you look at another moment, the place&apos;s time, its daylight label, the offsets in the strip, the globe, the night shading and the sun&apos;s times all show that moment, and a line under the place&apos;s name says how far it is from now and what your own clock says then: &lt;i&gt;in 3 h 23 min &amp;middot; here Monday 06:00 pm&lt;/i&gt;. The moment stands still until you move it; choosing another place keeps it, so you can compare places at the same moment. Opening the wakeup panel comes back to now; the wakeup call, its countdown and the time in the minimised window&apos;s title always follow the real time. The moment is not remembered for the next start.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Mentre guardi un altro momento, l&apos;ora del luogo, l&apos;indicazione dell&apos;ora legale, le differenze della striscia, il globo, l&apos;ombra della notte e gli orari del sole mostrano tutti quel momento, e una riga sotto il nome del luogo dice quanto dista da adesso e che cosa segna allora il tuo orologio: &lt;i&gt;tra 3 ore e 23 minuti &amp;middot; qui lunedì 18:00&lt;/i&gt;. Il momento resta fermo finché non lo sposti; scegliere un altro luogo lo mantiene, così puoi confrontare luoghi nello stesso momento. Aprire il pannello della sveglia torna ad adesso; la sveglia, il suo conto alla rovescia e l&apos;ora nel titolo della finestra ridotta a icona seguono sempre l&apos;ora reale. Il momento non viene ricordato per il prossimo avvio.</translation>
    </message>
    <message>
        <source>Rest the pointer on a marker and a tooltip gives that place&apos;s time at the moment shown and its offset from GMT: &lt;i&gt;Osaka (Japan) &amp;middot; Monday 03:31 pm &amp;middot; GMT+09:00&lt;/i&gt;. With World Location Markers on, every marker has one; otherwise the chosen place&apos;s and each pinned place&apos;s.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Appoggia il puntatore su un indicatore e un suggerimento mostra l&apos;ora di quel luogo nel momento mostrato e la sua differenza da GMT: &lt;i&gt;Osaka (Japan) &amp;middot; lunedì 15:31 &amp;middot; GMT+09:00&lt;/i&gt;. Con gli indicatori dei luoghi sulla mappa attivi, ogni indicatore ne ha uno; altrimenti quello del luogo scelto e quello di ogni luogo fissato.</translation>
    </message>
</context>
<context>
    <name>Pellicor#panel</name>
    <message>
        <source>Your places in the panel</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>I tuoi luoghi nel pannello</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Show in the Panel&lt;/b&gt; puts the globe in your desktop&apos;s panel (KDE Plasma, Xfce, Cinnamon, MATE and Budgie show it, GNOME with the AppIndicator extension). Its tooltip and its menu list the chosen place and the pinned places with their times now, the pinned ones with their working hours, off hours or night. A click on the globe shows or hides the window; its menu also finds the next shared working hour, copies the times and ends Varnelo.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opzioni &amp;rarr; Mostra nel pannello&lt;/b&gt; mette il globo nel pannello del desktop (lo mostrano KDE Plasma, Xfce, Cinnamon, MATE e Budgie, e GNOME con l’estensione AppIndicator). Il suo suggerimento e il suo menu elencano il luogo scelto e i luoghi fissati con l’ora attuale, quelli fissati con l’orario di lavoro, fuori orario o notte. Un clic sul globo mostra o nasconde la finestra; il suo menu trova anche la prossima ora lavorativa comune, copia gli orari e chiude Varnelo.</translation>
    </message>
    <message>
        <source>While the globe is in the panel, closing the window only hides it: the clock, the wakeup call and its notices go on, and Exit ends Varnelo. Where no panel takes such icons the item is inactive and closing ends Varnelo as usual. Starting Varnelo again while it runs shows the running window.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Mentre il globo è nel pannello, chiudere la finestra la nasconde soltanto: l’orologio, la sveglia e le sue notifiche proseguono, ed Esci chiude Varnelo. Dove nessun pannello accetta queste icone, la voce è inattiva e chiudere la finestra chiude Varnelo come sempre. Avviare di nuovo Varnelo mentre è in esecuzione mostra la finestra già aperta.</translation>
    </message>
</context>
<context>
    <name>Pellicor#pinned</name>
    <message>
        <source>Several places at a glance</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Più luoghi a colpo d&apos;occhio</translation>
    </message>
    <message>
        <source>To keep an eye on the people you work with in other places, pin their places: choose a place, then &lt;b&gt;Options &amp;rarr; Pin This Place&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;). The same item unpins the chosen place; its check mark shows whether it is pinned. Up to eight places can be pinned.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Per tenere d&apos;occhio le persone con cui lavori in altri luoghi, fissa i loro luoghi: scegli un luogo, poi &lt;b&gt;Opzioni &amp;rarr; Fissa questo luogo&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;). La stessa voce sblocca il luogo scelto; il suo segno di spunta mostra se è fissato. Si possono fissare fino a otto luoghi.</translation>
    </message>
    <message>
        <source>While a place is pinned, the window is one row taller: under the bias strip, a row shows each pinned place, in the order you pinned them, with its weekday and time. On the map each pinned place has its marker and a label with its time, for example &lt;i&gt;Tokyo 09:00 am&lt;/i&gt;, with the weekday when it is not the chosen place&apos;s (&lt;i&gt;Tokyo Wed 09:00 am&lt;/i&gt;). Rest the pointer on a pinned place&apos;s ring for its tooltip (the place, its weekday and time, its offset), whether World Location Markers is on or off. The colour says what the time is there, and the row&apos;s mark says it too:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Finché c&apos;è un luogo fissato, la finestra ha una riga in più: sotto la striscia delle differenze, una riga mostra ogni luogo fissato, nell&apos;ordine in cui li hai fissati, con il giorno della settimana e l&apos;ora. Sulla mappa ogni luogo fissato ha il suo indicatore e un&apos;etichetta con la sua ora, per esempio &lt;i&gt;Tokyo 09:00&lt;/i&gt;, con il giorno della settimana quando non è quello del luogo scelto (&lt;i&gt;Tokyo mer 09:00&lt;/i&gt;). Appoggia il puntatore sull&apos;anello di un luogo fissato per il suo suggerimento (il luogo, il giorno e l&apos;ora, la differenza), che gli indicatori dei luoghi sulla mappa siano attivi o no. Il colore dice che momento è lì, e lo dice anche il segno nella riga:</translation>
    </message>
    <message>
        <source>&lt;b&gt;working hours&lt;/b&gt; (green, a filled square): 9:00 am up to 5:00 pm on a working day there;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;orario di lavoro&lt;/b&gt; (verde, un quadrato pieno): dalle 9:00 alle 17:00 in un giorno lavorativo del luogo;</translation>
    </message>
    <message>
        <source>&lt;b&gt;night&lt;/b&gt; (blue, a crescent): 10:00 pm up to 7:00 am, any day;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;notte&lt;/b&gt; (blu, una falce di luna): dalle 22:00 alle 7:00, ogni giorno;</translation>
    </message>
    <message>
        <source>&lt;b&gt;off hours&lt;/b&gt; (yellow, a ring): any other time.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;fuori orario&lt;/b&gt; (giallo, un anello): ogni altro momento.</translation>
    </message>
    <message>
        <source>Working days follow the place&apos;s country: Saturday and Sunday in most of the world, Friday and Saturday in Saudi Arabia or Israel, Thursday and Friday in Afghanistan, Friday alone in Iran, Sunday alone in India. Public holidays are not known to Varnelo: on a holiday a place shows working hours all the same.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>I giorni lavorativi seguono il paese del luogo: sabato e domenica liberi in gran parte del mondo, venerdì e sabato in Arabia Saudita o in Israele, giovedì e venerdì in Afghanistan, solo il venerdì in Iran, solo la domenica in India. Varnelo non conosce le festività: in un giorno festivo un luogo mostra comunque l&apos;orario di lavoro.</translation>
    </message>
    <message>
        <source>To find an hour that suits everyone, press &lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Options &amp;rarr; Next Shared Working Hour&lt;/b&gt;): the clock moves to the next hour, from its start to its end, in which every pinned place is within its working hours. A meeting starts on somebody&apos;s whole hour, so the clock steps through the whole hours of the chosen place&apos;s clock and of every pinned place&apos;s clock: a place whose clock is a quarter or half an hour off adds its own whole hours. &lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Previous Shared Working Hour&lt;/b&gt;) looks back the same way. Only the pinned places&apos; working hours count; pin the chosen place too if it should. Both look 14 days ahead or back; when no hour suits everyone, a message names the place that shares the fewest working hours with the others, and the clock stays where it was. With no place chosen, both items are inactive. As with the arrow keys, &lt;kbd&gt;Home&lt;/kbd&gt; comes back to now.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Per trovare un&apos;ora che vada bene a tutti, premi &lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Opzioni &amp;rarr; Prossima ora lavorativa comune&lt;/b&gt;): l&apos;orologio va all&apos;ora successiva, dall&apos;inizio alla fine, in cui ogni luogo fissato è nel suo orario di lavoro. Una riunione comincia all&apos;ora intera di qualcuno, così l&apos;orologio scorre le ore intere dell&apos;orologio del luogo scelto e di quello di ogni luogo fissato: un luogo il cui orologio è sfasato di un quarto d&apos;ora o di mezz&apos;ora aggiunge le sue ore intere. &lt;kbd&gt;Maiusc&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Ora lavorativa comune precedente&lt;/b&gt;) cerca allo stesso modo all&apos;indietro. Conta solo l&apos;orario di lavoro dei luoghi fissati; fissa anche il luogo scelto se deve contare. Entrambi cercano 14 giorni avanti o indietro; se nessuna ora va bene a tutti, un messaggio nomina il luogo che ha meno ore di lavoro in comune con gli altri, e l&apos;orologio resta dov&apos;era. Se non è scelto nessun luogo, entrambe le voci non sono disponibili. Come con i tasti freccia, &lt;kbd&gt;Home&lt;/kbd&gt; torna ad adesso.</translation>
    </message>
    <message>
        <source>For example, with Kathmandu and London pinned and London chosen, from Monday 1 March 2027 at 17:30 GMT, &lt;kbd&gt;F3&lt;/kbd&gt; goes to Tuesday 09:00, then 09:15 (15:00 in Kathmandu), then 10:00, London time.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Per esempio, con Kathmandu e London fissati e London scelto, da lunedì 1 marzo 2027 alle 17:30 GMT &lt;kbd&gt;F3&lt;/kbd&gt; va a martedì alle 09:00, poi alle 09:15 (le 15:00 a Kathmandu), poi alle 10:00, ora di Londra.</translation>
    </message>
</context>
<context>
    <name>Pellicor#settings</name>
    <message>
        <source>What Varnelo remembers</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Che cosa ricorda Varnelo</translation>
    </message>
    <message>
        <source>When you close Varnelo it keeps, for the next start:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Quando chiudi Varnelo, conserva per il prossimo avvio:</translation>
    </message>
    <message>
        <source>the chosen place;</source>
        <extracomment>A list item.</extracomment>
        <translation>il luogo scelto;</translation>
    </message>
    <message>
        <source>the time format;</source>
        <extracomment>A list item.</extracomment>
        <translation>il formato dell&apos;ora;</translation>
    </message>
    <message>
        <source>Day and Night, and the pinned places;</source>
        <extracomment>A list item.</extracomment>
        <translation>Giorno e notte, e i luoghi fissati;</translation>
    </message>
    <message>
        <source>the window&apos;s position on the screen (not when it was closed while minimised: then the last position from a normal close is kept).</source>
        <extracomment>A list item.</extracomment>
        <translation>la posizione della finestra sullo schermo (non se è stata chiusa mentre era ridotta a icona: allora resta l&apos;ultima posizione di una chiusura normale).</translation>
    </message>
    <message>
        <source>The wakeup call and World Location Markers are not kept: both start off. On the very first start the window is centred on the screen, the first place in the list is chosen and the 12-hour format is used. A window whose stored position would reach past the right or bottom edge of the screen (for example after a change to a smaller screen) opens at the top-left corner.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>La sveglia e gli indicatori dei luoghi sulla mappa non vengono conservati: cominciano entrambi disattivati. Al primissimo avvio la finestra è al centro dello schermo, è scelto il primo luogo dell&apos;elenco ed è in uso il formato a 12 ore. Una finestra la cui posizione salvata andrebbe oltre il bordo destro o inferiore dello schermo (per esempio dopo il passaggio a uno schermo più piccolo) si apre nell&apos;angolo in alto a sinistra.</translation>
    </message>
    <message>
        <source>The settings live in &lt;code&gt;~/.config/VizuvOrev/VizuvOrev.ini&lt;/code&gt; (or under &lt;code&gt;$XDG_CONFIG_HOME&lt;/code&gt; when that is set). Delete the file to start afresh.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Le impostazioni stanno in &lt;code&gt;~/.config/VizuvOrev/VizuvOrev.ini&lt;/code&gt; (o sotto &lt;code&gt;$XDG_CONFIG_HOME&lt;/code&gt;, se è impostata). Elimina il file per ricominciare da capo.</translation>
    </message>
    <message>
        <source>whether Varnelo shows in the panel;</source>
        <extracomment>A list item.</extracomment>
        <translation>se Varnelo compare nel pannello;</translation>
    </message>
    <message>
        <source>A logout, a shutdown or a TERM signal keeps them as closing does.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Una disconnessione, uno spegnimento o un segnale TERM li conservano come la chiusura.</translation>
    </message>
</context>
<context>
    <name>Pellicor#sharing</name>
    <message>
        <source>Handing on an hour</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Condividere un orario</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Copy the Times&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;) puts the moment the clock shows on the clipboard as plain text, ready to paste into a message: a line for the chosen place, then one for each pinned place, each with its date, its time and its offset from GMT, as in &lt;code&gt;Tokyo (Japan): Thursday 14 January 2027, 23:00 (GMT+09:00)&lt;/code&gt;. After &lt;kbd&gt;F3&lt;/kbd&gt; it copies the hour found, not now.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opzioni &amp;rarr; Copia gli orari&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;) mette negli appunti, come testo semplice, il momento mostrato dall’orologio, pronto da incollare in un messaggio: una riga per il luogo scelto, poi una per ogni luogo fissato, ciascuna con data, ora e differenza da GMT, come in &lt;code&gt;Tokyo (Giappone): giovedì 14 gennaio 2027, 23:00 (GMT+09:00)&lt;/code&gt;. Dopo &lt;kbd&gt;F3&lt;/kbd&gt; copia l’ora trovata, non quella attuale.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Save as Calendar Event…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;) saves the same moment as an event an hour long in a file that calendar programs open (iCalendar, &lt;code&gt;.ics&lt;/code&gt;), the copied lines as its description. Its times are written in UTC, so the event lands at the same instant in every zone. Both items are inactive while the wakeup-call panel is shown.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opzioni &amp;rarr; Salva come evento del calendario…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;) salva lo stesso momento come evento di un’ora in un file che i programmi di calendario aprono (iCalendar, &lt;code&gt;.ics&lt;/code&gt;), con le righe copiate come descrizione. I suoi orari sono scritti in UTC, così l’evento cade nello stesso istante in ogni fuso. Entrambe le voci sono inattive mentre è mostrato il pannello della sveglia.</translation>
    </message>
</context>
<context>
    <name>Pellicor#sources</name>
    <message>
        <source>Data sources and credits</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Fonti dei dati e riconoscimenti</translation>
    </message>
    <message>
        <source>The land on the map, on the globes and on the icon: &lt;b&gt;Natural Earth&lt;/b&gt; 1:50m country shapes, public domain. Made with Natural Earth.</source>
        <extracomment>A list item.</extracomment>
        <translation>Le terre emerse sulla mappa, sui globi e sull&apos;icona: le forme dei paesi 1:50m di &lt;b&gt;Natural Earth&lt;/b&gt;, di pubblico dominio. Made with Natural Earth.</translation>
    </message>
    <message>
        <source>The time-zone bands of the map: time-zone boundaries derived from OpenStreetMap data, &lt;b&gt;&amp;copy; OpenStreetMap contributors, ODbL&lt;/b&gt; (Open Database License 1.0).</source>
        <extracomment>A list item.</extracomment>
        <translation>Le fasce dei fusi orari della mappa: confini dei fusi orari derivati dai dati di OpenStreetMap, &lt;b&gt;&amp;copy; OpenStreetMap contributors, ODbL&lt;/b&gt; (Open Database License 1.0).</translation>
    </message>
    <message>
        <source>The offsets and daylight-saving rules of the places, and the coordinates of most of them: the &lt;b&gt;tz database&lt;/b&gt; (IANA time zone database), public domain.</source>
        <extracomment>A list item.</extracomment>
        <translation>Le differenze orarie e le regole dell&apos;ora legale dei luoghi, e le coordinate della maggior parte di essi: il &lt;b&gt;database tz&lt;/b&gt; (il database dei fusi orari della IANA), di pubblico dominio.</translation>
    </message>
    <message>
        <source>A few places&apos; daylight-saving rules are more intricate than Varnelo&apos;s rule texts can say (for example Cairo, Jerusalem, Santiago and Casablanca); for those the nearest rule is used, and on a few days a year the daylight state shown may be off.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Le regole dell&apos;ora legale di alcuni luoghi sono più complicate di quanto possano dire i testi delle regole di Varnelo (per esempio Il Cairo, Gerusalemme, Santiago e Casablanca); per questi si usa la regola più vicina, e in pochi giorni all&apos;anno l&apos;indicazione dell&apos;ora legale mostrata può essere sbagliata.</translation>
    </message>
    <message>
        <source>The cities that can be added, with their regions, countries, time zones and coordinates: &lt;b&gt;GeoNames&lt;/b&gt;, Creative Commons Attribution 4.0 (CC BY 4.0), as Debian&apos;s libgeonames packages them.</source>
        <extracomment>A list item.</extracomment>
        <translation>Le città che si possono aggiungere, con regione, paese, fuso orario e coordinate: &lt;b&gt;GeoNames&lt;/b&gt;, Creative Commons Attribuzione 4.0 (CC BY 4.0), come le fornisce libgeonames di Debian.</translation>
    </message>
</context>
<context>
    <name>Pellicor#strip</name>
    <message>
        <source>The bias strip</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>La striscia delle differenze</translation>
    </message>
    <message>
        <source>The strip at the bottom reads, for the chosen place, as signed hours and minutes:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>La striscia in basso indica, per il luogo scelto, ore e minuti con il segno:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Std. GMT Bias&lt;/b&gt;: the place&apos;s standard offset from GMT (Greenwich Mean Time), without daylight saving time.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Differenza con GMT (ora solare)&lt;/b&gt;: la differenza dell&apos;ora solare del luogo da GMT (Greenwich Mean Time), senza ora legale.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Current GMT Bias&lt;/b&gt;: its offset from GMT now, with daylight saving time when it is in force.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Differenza attuale con GMT&lt;/b&gt;: la sua differenza da GMT adesso, con l&apos;ora legale quando è in vigore.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Local Time Bias&lt;/b&gt;: how far the place&apos;s clock is ahead of (+) or behind (&amp;minus;) your own computer&apos;s clock now.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Differenza col tuo orologio&lt;/b&gt;: di quanto l&apos;orologio del luogo è avanti (+) o indietro (&amp;minus;) rispetto all&apos;orologio del tuo computer adesso.</translation>
    </message>
    <message>
        <source>For example, Chicago in summer seen from New York reads &lt;i&gt;Std. GMT Bias: -06:00 Hours&lt;/i&gt;, &lt;i&gt;Current GMT Bias: -05:00 Hours&lt;/i&gt;, &lt;i&gt;Local Time Bias: -01:00 Hours&lt;/i&gt;. Offsets of half or three quarters of an hour show as, for example, -03:30.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Per esempio, Chicago d&apos;estate vista da New York dà &lt;i&gt;Differenza con GMT (ora solare): -06:00&lt;/i&gt;, &lt;i&gt;Differenza attuale con GMT: -05:00&lt;/i&gt;, &lt;i&gt;Differenza col tuo orologio: -01:00&lt;/i&gt;. Le differenze di mezz&apos;ora o di tre quarti d&apos;ora appaiono, per esempio, come -03:30.</translation>
    </message>
</context>
<context>
    <name>Pellicor#timesource</name>
    <message>
        <source>Where the times come from</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Da dove vengono gli orari</translation>
    </message>
    <message>
        <source>Your computer&apos;s own time and offset come from its clock and its time-zone setting, read afresh every second, so the hour that repeats when the clocks go back shows right in both halves, and a change of the computer&apos;s time zone shows within a minute. Each place&apos;s time, offset and daylight saving time come from the system&apos;s &lt;b&gt;tz database&lt;/b&gt; (the zone named in &lt;code&gt;maindata.dat&lt;/code&gt;, read from &lt;code&gt;/usr/share/zoneinfo&lt;/code&gt;), which the &lt;code&gt;tzdata&lt;/code&gt; package keeps current when governments move their clocks; a newer database is picked up within a minute, without a restart.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>L&apos;ora e la differenza del tuo computer vengono dal suo orologio e dalla sua impostazione del fuso orario, rilette ogni secondo, così l&apos;ora che si ripete quando gli orologi tornano indietro appare giusta in entrambe le metà, e un cambio del fuso orario del computer si vede entro un minuto. L&apos;ora, la differenza e l&apos;ora legale di ogni luogo vengono dal &lt;b&gt;database tz&lt;/b&gt; del sistema (il fuso indicato in &lt;code&gt;maindata.dat&lt;/code&gt;, letto da &lt;code&gt;/usr/share/zoneinfo&lt;/code&gt;), che il pacchetto &lt;code&gt;tzdata&lt;/code&gt; tiene aggiornato quando i governi spostano i loro orologi; un database più recente viene usato entro un minuto, senza riavviare.</translation>
    </message>
    <message>
        <source>&quot;Daylight Savings Time&quot; means the place&apos;s clock is ahead of its standard time as people there know it, by however much the database says (half an hour on Lord Howe Island). Ireland&apos;s winter is its standard time. Casablanca keeps standard time all year: its standard offset is +01:00, and during the month around Ramadan its clock reads +00:00, still shown as Standard Time.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>«Ora legale» significa che l&apos;orologio del luogo è avanti rispetto alla sua ora solare come la conoscono lì, di quanto dice il database (mezz&apos;ora sull&apos;isola di Lord Howe). L&apos;inverno irlandese è la sua ora solare. Casablanca mantiene l&apos;ora solare tutto l&apos;anno: la sua differenza solare è +01:00, e nel mese intorno al Ramadan il suo orologio segna +00:00, mostrato ancora come ora solare.</translation>
    </message>
    <message>
        <source>Without the tz database, or for a zone it lacks, Varnelo falls back on the rules written in &lt;code&gt;maindata.dat&lt;/code&gt;: one hour of daylight saving time on the dates the six rule codes can say, which for a few places (such as Casablanca, Cairo, Jerusalem, Santiago or Lord Howe Island) is off on some days or by some minutes.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Senza il database tz, o per un fuso che gli manca, Varnelo ricorre alle regole scritte in &lt;code&gt;maindata.dat&lt;/code&gt;: un&apos;ora di ora legale nelle date che i sei codici di regola sanno esprimere, il che per alcuni luoghi (come Casablanca, Il Cairo, Gerusalemme, Santiago o l&apos;isola di Lord Howe) sbaglia in alcuni giorni o di qualche minuto.</translation>
    </message>
</context>
<context>
    <name>Pellicor#top</name>
    <message>
        <source>Varnelo Help</source>
        <extracomment>The page&apos;s title, shown by the browser.
----------
The page&apos;s heading.</extracomment>
        <translatorcomment>Si dà del tu, come nel catalogo del programma. Le voci dei menu, i pulsanti, le etichette e i messaggi esattamente come li mostra il catalogo del programma (assets/translations/varnelo_it.ts); il test della pagina di aiuto lo verifica. Nessuna unità dopo una differenza come «-06:00».</translatorcomment>
        <translation>Guida di Varnelo</translation>
    </message>
    <message>
        <source>Varnelo is a world clock. Pick a place and the window shows the time there, whether the place is on daylight saving time, and how far its clock is from GMT and from your own. A map of the world&apos;s time zones marks the place, a small globe turns with the hours, and a wakeup call can ring at a time on the chosen place&apos;s clock.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Varnelo è un orologio mondiale. Scegli un luogo e la finestra mostra l&apos;ora che è lì, se il luogo è in ora legale e quanto il suo orologio si discosta da GMT e dal tuo. Una mappa dei fusi orari del mondo segna il luogo, un piccolo globo ruota con le ore e una sveglia può suonare a un&apos;ora dell&apos;orologio del luogo scelto.</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#window&quot;&gt;The window&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#window&quot;&gt;La finestra&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#choosing&quot;&gt;Choosing a place&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#choosing&quot;&gt;Scegliere un luogo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#formats&quot;&gt;Time formats&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#formats&quot;&gt;Formati dell&apos;ora&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#markers&quot;&gt;Markers on the map&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#markers&quot;&gt;Gli indicatori sulla mappa&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#daynight&quot;&gt;Day and night&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#daynight&quot;&gt;Giorno e notte&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#moment&quot;&gt;Another moment&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#moment&quot;&gt;Un altro momento&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#pinned&quot;&gt;Più luoghi a colpo d&apos;occhio&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#strip&quot;&gt;The bias strip&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#strip&quot;&gt;La striscia delle differenze&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#globe&quot;&gt;The globe&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#globe&quot;&gt;Il globo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#wakeup&quot;&gt;The wakeup call&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#wakeup&quot;&gt;La sveglia&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#unseen&quot;&gt;When the window is hidden, or the computer slept&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#unseen&quot;&gt;Quando la finestra è nascosta o il computer dormiva&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#menus&quot;&gt;Menus and keys&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#menus&quot;&gt;Menu e tasti&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#about&quot;&gt;The About box&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#about&quot;&gt;La finestra Informazioni&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#settings&quot;&gt;What Varnelo remembers&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#settings&quot;&gt;Che cosa ricorda Varnelo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#files&quot;&gt;Files&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#files&quot;&gt;File&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#timesource&quot;&gt;Where the times come from&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#timesource&quot;&gt;Da dove vengono gli orari&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#sources&quot;&gt;Data sources and credits&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#sources&quot;&gt;Fonti dei dati e riconoscimenti&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#cities&quot;&gt;Any city of the world&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#cities&quot;&gt;Qualsiasi città del mondo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#sharing&quot;&gt;Handing on an hour&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href="#sharing"&gt;Condividere un orario&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#panel&quot;&gt;Your places in the panel&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href="#panel"&gt;I tuoi luoghi nel pannello&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Pellicor#unseen</name>
    <message>
        <source>When the window is hidden, or the computer slept</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Quando la finestra è nascosta o il computer dormiva</translation>
    </message>
    <message>
        <source>The wakeup call reaches you even when you are not looking at Varnelo:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>La sveglia ti raggiunge anche quando non stai guardando Varnelo:</translation>
    </message>
    <message>
        <source>When it starts ringing, your desktop shows a notice &lt;i&gt;Wakeup Call&lt;/i&gt; with the time and the place, for example &lt;i&gt;07:00 am in Osaka (Japan)&lt;/i&gt;, marked urgent, so it shows even where other notices are held back. Its &lt;b&gt;Snooze&lt;/b&gt; and &lt;b&gt;Cancel&lt;/b&gt; buttons do what the panel&apos;s buttons do. The notice goes away when you snooze or cancel the alarm, or when its minute is over. Without a notification service on your desktop the alarm simply rings as before.</source>
        <extracomment>A list item.</extracomment>
        <translation>Quando comincia a suonare, il desktop mostra una notifica &lt;i&gt;Sveglia&lt;/i&gt; con l&apos;ora e il luogo, per esempio &lt;i&gt;07:00, ora di Osaka (Japan)&lt;/i&gt;, segnata come urgente, così appare anche dove le altre notifiche sono trattenute. I suoi pulsanti &lt;b&gt;Posticipa&lt;/b&gt; e &lt;b&gt;Annulla&lt;/b&gt; fanno ciò che fanno quelli del pannello. La notifica sparisce quando posticipi o annulli la sveglia, o quando il suo minuto è passato. Senza un servizio di notifiche sul desktop, la sveglia suona semplicemente come prima.</translation>
    </message>
    <message>
        <source>If the window is minimised or behind other windows, it asks for attention: the taskbar or window list marks it until you bring it to the front.</source>
        <extracomment>A list item.</extracomment>
        <translation>Se la finestra è ridotta a icona o dietro altre finestre, chiede attenzione: la barra delle applicazioni o l&apos;elenco delle finestre la segnala finché non la porti in primo piano.</translation>
    </message>
    <message>
        <source>The sound plays as your desktop&apos;s alarm sound, so the volume you set for alarms and your do-not-disturb settings apply to it.</source>
        <extracomment>A list item.</extracomment>
        <translation>Il suono viene riprodotto come suono di allarme del desktop, quindi valgono il volume che hai impostato per gli allarmi e le tue impostazioni di «Non disturbare».</translation>
    </message>
    <message>
        <source>If the computer was asleep at the alarm minute (suspended, or its clock was set forward past it), Varnelo notices as soon as it runs again:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Se il computer dormiva al minuto della sveglia (sospeso, o il suo orologio è stato portato avanti oltre quel minuto), Varnelo se ne accorge appena torna a funzionare:</translation>
    </message>
    <message>
        <source>If that minute began at most an hour ago, the alarm rings at once, for a minute, and the notice says how late it is: &lt;i&gt;Wakeup Call 07:00 am (4 minutes late)&lt;/i&gt;. Snooze then rings again ten minutes after that late ring.</source>
        <extracomment>A list item.</extracomment>
        <translation>Se quel minuto è cominciato al massimo un&apos;ora fa, la sveglia suona subito, per un minuto, e la notifica dice quanto è in ritardo: &lt;i&gt;Sveglia delle 07:00 (4 minuti di ritardo)&lt;/i&gt;. Posticipa suona poi di nuovo dieci minuti dopo quel suono in ritardo.</translation>
    </message>
    <message>
        <source>If it began more than an hour ago, the alarm stays silent but a notice says so (&lt;i&gt;Wakeup Call 07:00 am missed&lt;/i&gt;), the panel shows the time since the alarm, and it rings at the same time the next day.</source>
        <extracomment>A list item.</extracomment>
        <translation>Se è cominciato più di un&apos;ora fa, la sveglia resta muta ma una notifica lo dice (&lt;i&gt;Sveglia delle 07:00 persa&lt;/i&gt;), il pannello mostra il tempo trascorso dalla sveglia, e suona alla stessa ora il giorno dopo.</translation>
    </message>
    <message>
        <source>An alarm rings once for each day: if the clock is set back over a time that has already rung, it does not ring that time again.</source>
        <extracomment>A list item.</extracomment>
        <translation>Una sveglia suona una volta al giorno: se l&apos;orologio viene portato indietro oltre un&apos;ora che ha già suonato, a quell&apos;ora non suona di nuovo.</translation>
    </message>
    <message>
        <source>When the place&apos;s clocks go forward and skip the alarm time (02:30 on the night summer time begins, say), the alarm rings when the clocks skip it, at 03:00. When they go back and show the alarm time twice, it rings the first time only. The countdown is always the real time left.</source>
        <extracomment>A list item.</extracomment>
        <translation>Quando gli orologi del luogo vanno avanti e saltano l&apos;ora della sveglia (le 02:30 della notte in cui comincia l&apos;ora legale, per esempio), la sveglia suona quando gli orologi la saltano, alle 03:00. Quando tornano indietro e mostrano due volte l&apos;ora della sveglia, suona solo la prima volta. Il conto alla rovescia è sempre il tempo reale che manca.</translation>
    </message>
    <message>
        <source>Choosing another place is not sleeping: an alarm minute the new place&apos;s clock has already passed does not ring late.</source>
        <extracomment>A list item.</extracomment>
        <translation>Scegliere un altro luogo non è dormire: un minuto di sveglia che l&apos;orologio del nuovo luogo ha già passato non suona in ritardo.</translation>
    </message>
</context>
<context>
    <name>Pellicor#wakeup</name>
    <message>
        <source>The wakeup call</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>La sveglia</translation>
    </message>
    <message>
        <source>The wakeup call is an alarm on the chosen place&apos;s clock: set 07:00 with Tokyo chosen and it rings when it is 07:00 in Tokyo.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>La sveglia è un allarme sull&apos;orologio del luogo scelto: impostala alle 07:00 con Tokyo scelto e suona quando a Tokyo sono le 07:00.</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;rarr; Wakeup Call&lt;/b&gt; shows the wakeup-call panel in place of the map (choose it again to bring the map back).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;File &amp;rarr; Sveglia&lt;/b&gt; mostra il pannello della sveglia al posto della mappa (sceglila di nuovo per tornare alla mappa).</translation>
    </message>
    <message>
        <source>Type the time in the box, for example &lt;i&gt;06:30 am&lt;/i&gt; or &lt;i&gt;18:45&lt;/i&gt;, or move the scroll bar below it: its arrows step one minute, a click beside the thumb steps half an hour, from 00:00 to 23:59.</source>
        <extracomment>A list item.</extracomment>
        <translation>Scrivi l&apos;ora nella casella, per esempio &lt;i&gt;06:30 am&lt;/i&gt; o &lt;i&gt;18:45&lt;/i&gt;, oppure sposta la barra di scorrimento sotto: le sue frecce avanzano di un minuto, un clic accanto al cursore di mezz&apos;ora, da 00:00 a 23:59.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Set&lt;/b&gt;. The alarm is armed for the next time the place&apos;s clock shows that hour and minute, later today or tomorrow, and the panel counts down the time remaining (hh:mm:ss). Setting the present minute arms it for tomorrow, yet it rings at once, for the rest of this minute. A text that is not a time gives the message &lt;i&gt;Invalid Alarm Time Specified&lt;/i&gt; and leaves the alarm as it was.</source>
        <extracomment>A list item.</extracomment>
        <translation>Premi &lt;b&gt;Imposta&lt;/b&gt;. La sveglia è impostata per la prossima volta in cui l&apos;orologio del luogo segna quell&apos;ora e quel minuto, più tardi oggi o domani, e il pannello conta alla rovescia il tempo che manca (hh:mm:ss). Impostare il minuto in corso la imposta per domani, ma suona subito, per il resto di quel minuto. Un testo che non è un orario dà il messaggio &lt;i&gt;L&apos;ora della sveglia indicata non è valida&lt;/i&gt; e lascia la sveglia com&apos;era.</translation>
    </message>
    <message>
        <source>When the place&apos;s clock reaches that minute, Varnelo plays its alarm sound, again and again until the minute is over.</source>
        <extracomment>A list item.</extracomment>
        <translation>Quando l&apos;orologio del luogo arriva a quel minuto, Varnelo riproduce il suo suono di allarme, ancora e ancora finché il minuto non è finito.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Snooze&lt;/b&gt; (available once the alarm has rung) moves the alarm ten minutes on, and the snoozed time becomes the alarm&apos;s daily time: snoozed from 07:00, it rings at 07:10 the next day too. &lt;b&gt;Cancel&lt;/b&gt; disarms the alarm and hides the panel.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Posticipa&lt;/b&gt; (disponibile dopo che la sveglia ha suonato) sposta la sveglia di dieci minuti, e l&apos;ora posticipata diventa l&apos;ora quotidiana della sveglia: posticipata dalle 07:00, suona alle 07:10 anche il giorno dopo. &lt;b&gt;Annulla&lt;/b&gt; disattiva la sveglia e nasconde il pannello.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound Test&lt;/b&gt; plays the alarm sound once, so you can set your volume.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Prova suono&lt;/b&gt; riproduce una volta il suono di allarme, per regolare il volume.</translation>
    </message>
    <message>
        <source>Good to know:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Buono a sapersi:</translation>
    </message>
    <message>
        <source>Hiding the panel does not disarm the alarm: it rings while the map is shown.</source>
        <extracomment>A list item.</extracomment>
        <translation>Nascondere il pannello non disattiva la sveglia: suona mentre è mostrata la mappa.</translation>
    </message>
    <message>
        <source>An alarm that is not cancelled rings again at the same time the next day.</source>
        <extracomment>A list item.</extracomment>
        <translation>Una sveglia non annullata suona di nuovo alla stessa ora il giorno dopo.</translation>
    </message>
    <message>
        <source>The alarm follows whatever place is chosen: choosing another place moves the moment it rings to that place&apos;s clock.</source>
        <extracomment>A list item.</extracomment>
        <translation>La sveglia segue il luogo scelto, qualunque sia: scegliere un altro luogo sposta il momento in cui suona sull&apos;orologio di quel luogo.</translation>
    </message>
    <message>
        <source>The alarm rings only while Varnelo is running (minimised is fine).</source>
        <extracomment>A list item.</extracomment>
        <translation>La sveglia suona solo mentre Varnelo è in esecuzione (anche ridotto a icona).</translation>
    </message>
    <message>
        <source>The sound is &lt;code&gt;alarm.wav&lt;/code&gt; from Varnelo&apos;s own folder, played through your desktop&apos;s sound system. If that file is missing or cannot be played, the desktop&apos;s own alarm sound plays instead; without that, a chime built into Varnelo; and with no sound system at all, the system bell.</source>
        <extracomment>A list item.</extracomment>
        <translation>Il suono è &lt;code&gt;alarm.wav&lt;/code&gt; dalla cartella di Varnelo, riprodotto attraverso il sistema audio del desktop. Se il file manca o non si può riprodurre, suona al suo posto il suono di allarme del desktop; in mancanza di questo, un rintocco incorporato in Varnelo; e senza alcun sistema audio, il segnale acustico di sistema.</translation>
    </message>
</context>
<context>
    <name>Pellicor#window</name>
    <message>
        <source>The window</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>La finestra</translation>
    </message>
    <message>
        <source>From top to bottom:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Dall&apos;alto in basso:</translation>
    </message>
    <message>
        <source>&lt;b&gt;The banner.&lt;/b&gt; On the left, the globe. Beside it, the chosen place with a small down arrow that opens the list of places. On the right, the place&apos;s present time and, below it, &lt;i&gt;Standard Time&lt;/i&gt; or &lt;i&gt;Daylight Savings Time&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;L&apos;intestazione.&lt;/b&gt; A sinistra, il globo. Accanto, il luogo scelto con una piccola freccia in giù che apre l&apos;elenco dei luoghi. A destra, l&apos;ora attuale del luogo e, sotto, &lt;i&gt;Ora solare&lt;/i&gt; o &lt;i&gt;Ora legale&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The map.&lt;/b&gt; The world&apos;s time zones, each band of the same standard offset in one colour, with the offsets from &amp;minus;11 to +12 hours written along the bottom. The chosen place is marked with a small ring and its name.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;La mappa.&lt;/b&gt; I fusi orari del mondo, ogni fascia della stessa differenza solare di un colore, con le differenze da &amp;minus;11 a +12 ore scritte in basso. Il luogo scelto è segnato con un piccolo anello e il suo nome.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The bias strip&lt;/b&gt; along the bottom edge: three offsets of the chosen place (see &lt;a href=&quot;#strip&quot;&gt;The bias strip&lt;/a&gt;).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;La striscia delle differenze&lt;/b&gt; lungo il bordo inferiore: tre differenze del luogo scelto (vedi &lt;a href=&quot;#strip&quot;&gt;La striscia delle differenze&lt;/a&gt;).</translation>
    </message>
    <message>
        <source>When the window is minimised, its title in the task bar shows the chosen place&apos;s time, so you can read it without opening the window.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Quando la finestra è ridotta a icona, il suo titolo nella barra delle applicazioni mostra l&apos;ora del luogo scelto, così puoi leggerla senza aprire la finestra.</translation>
    </message>
</context>
</TS>
