<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Pellicor#about</name>
    <message>
        <source>The About box</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Het venster Over</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;rarr; About&lt;/b&gt; shows Varnelo&apos;s name and version over a globe that turns eastward, hour by hour, round and round. Close it with its close box; until then the main window waits.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Hulp &amp;rarr; Over&lt;/b&gt; toont de naam en de versie van Varnelo boven een globe die uur na uur naar het oosten draait, rond en rond. Sluit het met de sluitknop; tot dan wacht het hoofdvenster.</translation>
    </message>
</context>
<context>
    <name>Pellicor#choosing</name>
    <message>
        <source>Choosing a place</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Een plaats kiezen</translation>
    </message>
    <message>
        <source>There are four ways; each ends the same way: the banner names the place, the time, the daylight state, the marker and the bias strip all follow at once.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Er zijn vier manieren, en ze eindigen allemaal hetzelfde: de kop noemt de plaats, en de tijd, de zomertijdaanduiding, de markering en de balk met tijdsverschillen volgen meteen.</translation>
    </message>
    <message>
        <source>From the list</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Uit de lijst</translation>
    </message>
    <message>
        <source>Click the down arrow or the place&apos;s name in the banner. The list of places opens over the map; click a place. Clicking the arrow or the name again closes the list without a change.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Klik op het pijltje of op de naam van de plaats in de kop. De lijst met plaatsen opent over de kaart; klik op een plaats. Nog een klik op het pijltje of de naam sluit de lijst zonder iets te veranderen.</translation>
    </message>
    <message>
        <source>By its initial letter</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Met de beginletter</translation>
    </message>
    <message>
        <source>Click the map once so that it has the keyboard focus, then press a letter: the first place in the list whose name begins with that letter is chosen. Pressing the same letter again chooses that same first place, not the next one.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Klik één keer op de kaart zodat die het toetsenbord krijgt, en druk op een letter: de eerste plaats in de lijst waarvan de naam met die letter begint, wordt gekozen. Dezelfde letter nog eens kiest opnieuw die eerste plaats, niet de volgende.</translation>
    </message>
    <message>
        <source>With the arrow keys</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Met de pijltjestoetsen</translation>
    </message>
    <message>
        <source>While the map has the keyboard focus, &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; chooses the place before the present one in the list and &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; the place after it. At the top or the bottom of the list nothing happens.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Zolang de kaart het toetsenbord heeft, kiest &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; de plaats vóór de huidige in de lijst en &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; de plaats erna. Bovenaan of onderaan de lijst gebeurt er niets.</translation>
    </message>
    <message>
        <source>By a click on the map</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Met een klik op de kaart</translation>
    </message>
    <message>
        <source>Click near a place&apos;s marker: the place whose marker lies within 10 pixels above or below the click and less than 30 pixels to either side is chosen; among several, the one horizontally nearest. A click far from every marker changes nothing. Turn on &lt;i&gt;World Location Markers&lt;/i&gt; (see below) to see where the places are.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Klik bij de markering van een plaats: gekozen wordt de plaats waarvan de markering hoogstens 10 pixels boven of onder de klik ligt en minder dan 30 pixels links of rechts ervan; bij meerdere de horizontaal dichtstbijzijnde. Een klik ver van elke markering verandert niets. Zet &lt;i&gt;Plaatsmarkeringen op de wereldkaart&lt;/i&gt; aan (zie verderop) om te zien waar de plaatsen liggen.</translation>
    </message>
    <message>
        <source>While the wakeup-call panel is shown, the list cannot be opened and the keys do nothing; hide the panel first.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Zolang het wekkerpaneel getoond wordt, gaat de lijst niet open en doen de toetsen niets; verberg eerst het paneel.</translation>
    </message>
    <message>
        <source>Whether a place is on daylight saving time is worked out from its own rules (for example &quot;the last Sunday of March at 01:00&quot;), not from your computer&apos;s. A place without daylight saving time always shows &lt;i&gt;Standard Time&lt;/i&gt;.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Of een plaats zomertijd heeft, volgt uit haar eigen regels (bijvoorbeeld ‘de laatste zondag van maart om 01:00’), niet uit die van je computer. Een plaats zonder zomertijd toont altijd &lt;i&gt;Standaardtijd&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#cities</name>
    <message>
        <source>Any city of the world</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Elke stad ter wereld</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Add a City…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;F&lt;/kbd&gt;) opens a find box over the map. Type a city&apos;s name, in your language or in English: case and accents do not matter, and the start of any word of the name will do (&quot;york&quot; finds New York). Up to twelve cities show, each with its region, country and time now. &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; move through them, &lt;kbd&gt;Enter&lt;/kbd&gt; or a double-click adds the selected one, and &lt;kbd&gt;Esc&lt;/kbd&gt; closes the box.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opties &amp;rarr; Een stad toevoegen…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;F&lt;/kbd&gt;) opent een zoekvak boven de kaart. Typ de naam van een stad, in je eigen taal of in het Engels: hoofdletters en accenten maken niet uit, en het begin van elk woord van de naam is genoeg (&amp;quot;york&amp;quot; vindt New York). Er verschijnen tot twaalf steden, elk met de regio, het land en de tijd daar nu. &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; en &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; lopen erdoor, &lt;kbd&gt;Enter&lt;/kbd&gt; of dubbelklikken voegt de geselecteerde toe, en &lt;kbd&gt;Esc&lt;/kbd&gt; sluit het vak.</translation>
    </message>
    <message>
        <source>An added city goes to the end of the list and is chosen. It is a place like the others: it has its marker, its sunrise and sunset, and it can be pinned. Up to 50 cities can be added; they are kept for the next start. &lt;b&gt;Options &amp;rarr; Remove This City&lt;/b&gt; takes the chosen added city out of the list again.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Een toegevoegde stad komt achteraan in de lijst en wordt gekozen. Het is een plaats als de andere: ze heeft haar markering, haar zonsopkomst en zonsondergang, en ze kan worden vastgemaakt. Er kunnen tot 50 steden worden toegevoegd; ze blijven bewaard voor de volgende start. &lt;b&gt;Opties &amp;rarr; Deze stad verwijderen&lt;/b&gt; haalt de gekozen toegevoegde stad weer uit de lijst.</translation>
    </message>
</context>
<context>
    <name>Pellicor#daynight</name>
    <message>
        <source>Day and night</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Dag en nacht</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Day and Night&lt;/b&gt; (&lt;kbd&gt;Alt&lt;/kbd&gt;+&lt;kbd&gt;O&lt;/kbd&gt;, then &lt;kbd&gt;D&lt;/kbd&gt;) shades the part of the map where it is night now, so you see at a glance where the sun is up. Where the sun is above the horizon the map is as usual; through civil twilight, while the sun is up to 6 degrees below the horizon, the shade deepens gradually; beyond that it is night, and the map is evenly darkened. In June the far north stays lit all day and in December it stays dark. The markers and names stay bright on top of the shade, and the strip of offsets under the map is never shaded.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opties &amp;rarr; Dag en nacht&lt;/b&gt; (&lt;kbd&gt;Alt&lt;/kbd&gt;+&lt;kbd&gt;O&lt;/kbd&gt;, dan &lt;kbd&gt;D&lt;/kbd&gt;) verduistert het deel van de kaart waar het nu nacht is, zodat je in één oogopslag ziet waar de zon op is. Waar de zon boven de horizon staat, is de kaart zoals altijd; tijdens de burgerlijke schemering, zolang de zon tot 6 graden onder de horizon staat, wordt de schaduw geleidelijk dieper; daarna is het nacht en is de kaart gelijkmatig donker. In juni blijft het hoge noorden de hele dag licht en in december donker. De markeringen en namen blijven helder boven de schaduw, en de balk met tijdsverschillen onder de kaart wordt nooit verduisterd.</translation>
    </message>
    <message>
        <source>The shading follows the sun minute by minute from your computer&apos;s clock. The sun&apos;s position is worked out to well within a pixel of the map; the line between day and night is that of the sun&apos;s centre, without the bending of its light by the air, so sunrise and sunset in the almanac come a few minutes earlier and later. Choose the item again to take the shading away. Varnelo remembers the choice for the next start.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>De schaduw volgt de zon minuut voor minuut volgens de klok van je computer. De stand van de zon wordt tot ruim binnen een pixel van de kaart berekend; de grens tussen dag en nacht is die van het midden van de zon, zonder de breking van haar licht in de lucht, zodat zonsopgang en zonsondergang in de almanak een paar minuten vroeger en later vallen. Kies het item nog eens om de schaduw weg te halen. Varnelo onthoudt de keuze voor de volgende start.</translation>
    </message>
    <message>
        <source>With Day and Night on, a line under the place&apos;s name gives its &lt;b&gt;sunrise&lt;/b&gt; that day and the &lt;b&gt;sunset&lt;/b&gt; that follows it, in the place&apos;s time: &lt;i&gt;Sunrise 07:12 am &amp;middot; Sunset 04:48 pm&lt;/i&gt;. These are the almanac&apos;s times: the moment the top of the sun&apos;s disc meets a level horizon, with the usual allowance for the bending of its light by the air. They are worked out for the point of the place&apos;s marker on the map, which may lie a few kilometres from the town itself, so they can differ from a local almanac by a minute or two. Near the poles the line says &lt;i&gt;Sun up all day&lt;/i&gt; or &lt;i&gt;Sun down all day&lt;/i&gt;; in the far north in early summer the sunset may fall after midnight, and on the first day of the midnight sun it says &lt;i&gt;No sunset&lt;/i&gt;.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Met Dag en nacht aan geeft een regel onder de naam van de plaats haar &lt;b&gt;zonsopgang&lt;/b&gt; die dag en de &lt;b&gt;zonsondergang&lt;/b&gt; die erop volgt, in de plaatselijke tijd: &lt;i&gt;Zonsopgang 07:12 · Zonsondergang 16:48&lt;/i&gt;. Dit zijn de tijden van de almanak: het moment waarop de bovenrand van de zonneschijf een vlakke horizon raakt, met de gebruikelijke correctie voor de breking van haar licht in de lucht. Ze gelden voor het punt van de markering op de kaart, dat enkele kilometers van de stad zelf kan liggen, en kunnen dus een minuut of twee van een plaatselijke almanak afwijken. Dicht bij de polen zegt de regel &lt;i&gt;De zon gaat niet onder&lt;/i&gt; of &lt;i&gt;De zon komt niet op&lt;/i&gt;; in het hoge noorden kan de zonsondergang in de vroege zomer na middernacht vallen, en op de eerste dag van de middernachtzon staat er &lt;i&gt;Geen zonsondergang&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#files</name>
    <message>
        <source>Files</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Varnelo&apos;s folder (after installing, &lt;code&gt;/usr/lib/varnelo&lt;/code&gt;) holds, beside the program itself:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>De map van Varnelo (na installatie &lt;code&gt;/usr/lib/varnelo&lt;/code&gt;) bevat naast het programma zelf:</translation>
    </message>
    <message>
        <source>&lt;code&gt;maindata.dat&lt;/code&gt;: the list of places with their offsets, daylight-saving rules and map positions. Varnelo only reads it.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;maindata.dat&lt;/code&gt;: de lijst met plaatsen met hun tijdsverschillen, zomertijdregels en posities op de kaart. Varnelo leest die alleen.</translation>
    </message>
    <message>
        <source>&lt;code&gt;alarm.wav&lt;/code&gt;: the wakeup-call sound.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;alarm.wav&lt;/code&gt;: het geluid van de wekker.</translation>
    </message>
    <message>
        <source>&lt;code&gt;Pellicor.html&lt;/code&gt;: this page in English, and beside it the same page in each of Varnelo&apos;s other languages, named for the language (&lt;code&gt;Pellicor_de.html&lt;/code&gt; in German, &lt;code&gt;Pellicor_pt_BR.html&lt;/code&gt; in Brazilian Portuguese, and so on).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;Pellicor.html&lt;/code&gt;: deze pagina in het Engels, en ernaast dezelfde pagina in elk van de andere talen van Varnelo, genoemd naar de taal (&lt;code&gt;Pellicor_de.html&lt;/code&gt; in het Duits, &lt;code&gt;Pellicor_pt_BR.html&lt;/code&gt; in het Braziliaans-Portugees, enzovoort).</translation>
    </message>
</context>
<context>
    <name>Pellicor#formats</name>
    <message>
        <source>Time formats</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Tijdnotaties</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Options&lt;/b&gt; menu offers three ways to show the time; the one with the check mark is in use:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Het menu &lt;b&gt;Opties&lt;/b&gt; biedt drie manieren om de tijd te tonen; die met het vinkje is in gebruik:</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Format (Regional Settings)&lt;/b&gt;: the date and the time with seconds, laid out as your desktop&apos;s regional settings say.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Systeemnotatie (regionale instellingen)&lt;/b&gt;: de datum en de tijd met seconden, zoals de regionale instellingen van je bureaublad die schrijven.</translation>
    </message>
    <message>
        <source>&lt;b&gt;12 Hour Format (AM or PM)&lt;/b&gt;: the weekday and the time in hours and minutes with am or pm, for example &lt;i&gt;Tuesday:&amp;nbsp; 06:15 pm&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;12-uursnotatie (AM of PM)&lt;/b&gt;: de weekdag en de tijd in uren en minuten met am of pm, bijvoorbeeld &lt;i&gt;dinsdag:&amp;nbsp; 06:15 pm&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;24 Hour Format&lt;/b&gt;: the weekday and the time in hours and minutes from 00:00 to 23:59, for example &lt;i&gt;Tuesday:&amp;nbsp; 18:15&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;24-uursnotatie&lt;/b&gt;: de weekdag en de tijd in uren en minuten van 00:00 tot 23:59, bijvoorbeeld &lt;i&gt;dinsdag:&amp;nbsp; 18:15&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>The choice also sets how the wakeup-call time is written: 12-hour with am or pm for the first two, 24-hour for the third.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>De keuze bepaalt ook hoe de wektijd geschreven wordt: 12-uurs met am of pm bij de eerste twee, 24-uurs bij de derde.</translation>
    </message>
    <message>
        <source>A press with any mouse button on the time in the banner opens the Options menu right there.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Een druk met een willekeurige muisknop op de tijd in de kop opent het menu Opties op die plek.</translation>
    </message>
</context>
<context>
    <name>Pellicor#globe</name>
    <message>
        <source>The globe</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>De globe</translation>
    </message>
    <message>
        <source>The globe in the top-left corner turns with the hours of GMT, one step of 15 degrees each hour, eastward as the Earth turns, so the meridian it faces moves west and it always faces the part of the world where it is now about noon. At 12:00 GMT it faces Europe and Africa.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>De globe linksboven draait mee met de uren van GMT, elk uur een stap van 15 graden, naar het oosten zoals de aarde; de meridiaan waarop hij gericht is schuift dus naar het westen, en hij is altijd gericht op het deel van de wereld waar het nu ongeveer 12 uur &apos;s middags is. Om 12:00 GMT kijkt hij naar Europa en Afrika.</translation>
    </message>
</context>
<context>
    <name>Pellicor#markers</name>
    <message>
        <source>Markers on the map</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Markeringen op de kaart</translation>
    </message>
    <message>
        <source>The chosen place always has its marker, a small ring (&amp;deg;), with its name beside it. Names of places in the right third of the map are written to the left of the ring, so they stay on the map.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>De gekozen plaats heeft altijd haar markering, een ringetje (&amp;deg;), met haar naam ernaast. Namen van plaatsen in het rechterderde van de kaart staan links van het ringetje, zodat ze op de kaart blijven.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; World Location Markers&lt;/b&gt; adds a ring for every place in the list. Choose it again to take the rings away; only the chosen place&apos;s marker and name, and the pinned places&apos; rings with their labels, stay.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opties &amp;rarr; Plaatsmarkeringen op de wereldkaart&lt;/b&gt; zet een ringetje bij elke plaats in de lijst. Kies het nog eens om de ringetjes weg te halen; alleen de markering en de naam van de gekozen plaats, en de ringetjes van de vastgemaakte plaatsen met hun labels, blijven staan.</translation>
    </message>
</context>
<context>
    <name>Pellicor#menus</name>
    <message>
        <source>Menus and keys</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Menu&apos;s en toetsen</translation>
    </message>
    <message>
        <source>Menu item</source>
        <extracomment>A table&apos;s column heading.</extracomment>
        <translation>Menu-item</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>A table&apos;s column heading.</extracomment>
        <translation>Wat het doet</translation>
    </message>
    <message>
        <source>File &amp;rarr; System Date &amp;amp; Time Settings</source>
        <extracomment>A table cell.</extracomment>
        <translation>Bestand &amp;rarr; Systeeminstellingen voor datum en tijd</translation>
    </message>
    <message>
        <source>Opens your desktop&apos;s own date and time settings (for example those of GNOME, KDE Plasma or Cinnamon). If none is installed, nothing happens.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opent de instellingen voor datum en tijd van je bureaublad (bijvoorbeeld die van GNOME, KDE Plasma of Cinnamon). Is er geen geïnstalleerd, dan gebeurt er niets.</translation>
    </message>
    <message>
        <source>File &amp;rarr; Wakeup Call</source>
        <extracomment>A table cell.</extracomment>
        <translation>Bestand &amp;rarr; Wekker</translation>
    </message>
    <message>
        <source>Shows or hides the wakeup-call panel.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Toont of verbergt het wekkerpaneel.</translation>
    </message>
    <message>
        <source>File &amp;rarr; Exit</source>
        <extracomment>A table cell.</extracomment>
        <translation>Bestand &amp;rarr; Afsluiten</translation>
    </message>
    <message>
        <source>Closes Varnelo, keeping its settings (as does the window&apos;s close box).</source>
        <extracomment>A table cell.</extracomment>
        <translation>Sluit Varnelo en bewaart de instellingen (zoals de sluitknop van het venster).</translation>
    </message>
    <message>
        <source>Options &amp;rarr; the three formats</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opties &amp;rarr; de drie notaties</translation>
    </message>
    <message>
        <source>See &lt;a href=&quot;#formats&quot;&gt;Time formats&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Zie &lt;a href=&quot;#formats&quot;&gt;Tijdnotaties&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; World Location Markers</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opties &amp;rarr; Plaatsmarkeringen op de wereldkaart</translation>
    </message>
    <message>
        <source>Marks every place on the map.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Markeert elke plaats op de kaart.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Pin This Place (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opties &amp;rarr; Deze plaats vastmaken (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Pins or unpins the chosen place; see &lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Maakt de gekozen plaats vast of los; zie &lt;a href=&quot;#pinned&quot;&gt;Meerdere plaatsen in één oogopslag&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Day and Night</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opties &amp;rarr; Dag en nacht</translation>
    </message>
    <message>
        <source>Shades the night side of the map; see &lt;a href=&quot;#daynight&quot;&gt;Day and night&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Verduistert de nachtkant van de kaart; zie &lt;a href=&quot;#daynight&quot;&gt;Dag en nacht&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Next Shared Working Hour (&lt;kbd&gt;F3&lt;/kbd&gt;), Previous Shared Working Hour (&lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opties &amp;rarr; Volgend gemeenschappelijk werkuur (&lt;kbd&gt;F3&lt;/kbd&gt;), Vorig gemeenschappelijk werkuur (&lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Move the clock to the next or previous whole hour of the chosen place&apos;s or a pinned place&apos;s clock that begins an hour within every pinned place&apos;s working hours; see &lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;. Inactive while no place is chosen.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Zetten de klok op het volgende of vorige hele uur, op de klok van de gekozen plaats of van een vastgemaakte plaats, waarmee een uur begint binnen de werktijd van alle vastgemaakte plaatsen; zie &lt;a href=&quot;#pinned&quot;&gt;Meerdere plaatsen in één oogopslag&lt;/a&gt;. Niet beschikbaar zolang er geen plaats gekozen is.</translation>
    </message>
    <message>
        <source>Help &amp;rarr; Help Topics (&lt;kbd&gt;F1&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Hulp &amp;rarr; Hulponderwerpen (&lt;kbd&gt;F1&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Opens this page in your desktop&apos;s viewer for web pages, in the language Varnelo speaks (in English where there is no page in that language).</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opent deze pagina in de webbrowser van je bureaublad, in de taal die Varnelo spreekt (in het Engels als er in die taal geen pagina is).</translation>
    </message>
    <message>
        <source>Help &amp;rarr; About</source>
        <extracomment>A table cell.</extracomment>
        <translation>Hulp &amp;rarr; Over</translation>
    </message>
    <message>
        <source>Shows the About box.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Toont het venster Over.</translation>
    </message>
    <message>
        <source>Keys on the map (after a click on it): &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; move through the list, a letter chooses the first place beginning with it; &lt;kbd&gt;&amp;rarr;&lt;/kbd&gt;, &lt;kbd&gt;&amp;larr;&lt;/kbd&gt;, &lt;kbd&gt;Page Down&lt;/kbd&gt;, &lt;kbd&gt;Page Up&lt;/kbd&gt;, &lt;kbd&gt;Home&lt;/kbd&gt; and &lt;kbd&gt;Esc&lt;/kbd&gt; move the clock (see &lt;a href=&quot;#moment&quot;&gt;Another moment&lt;/a&gt;). The underlined letters of the menus work with &lt;kbd&gt;Alt&lt;/kbd&gt;, as usual.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Toetsen op de kaart (na een klik erop): &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; en &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; gaan door de lijst, een letter kiest de eerste plaats die ermee begint; &lt;kbd&gt;&amp;rarr;&lt;/kbd&gt;, &lt;kbd&gt;&amp;larr;&lt;/kbd&gt;, &lt;kbd&gt;Page Down&lt;/kbd&gt;, &lt;kbd&gt;Page Up&lt;/kbd&gt;, &lt;kbd&gt;Home&lt;/kbd&gt; en &lt;kbd&gt;Esc&lt;/kbd&gt; verzetten de klok (zie &lt;a href=&quot;#moment&quot;&gt;Een ander moment&lt;/a&gt;). De onderstreepte letters van de menu&apos;s werken zoals gewoonlijk met &lt;kbd&gt;Alt&lt;/kbd&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Show in the Panel</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opties &amp;rarr; In het paneel tonen</translation>
    </message>
    <message>
        <source>Shows the places&apos; times in the desktop&apos;s panel; see &lt;a href=&quot;#panel&quot;&gt;Your places in the panel&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Toont de tijden van de plaatsen in het paneel van het bureaublad; zie &lt;a href="#panel"&gt;Je plaatsen in het paneel&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Copy the Times (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;), Save as Calendar Event… (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opties &amp;rarr; Tijden kopiëren (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;), Opslaan als agenda-afspraak… (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Hand on the moment shown; see &lt;a href=&quot;#sharing&quot;&gt;Handing on an hour&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Geven het getoonde moment door; zie &lt;a href="#sharing"&gt;Een tijdstip doorgeven&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#moment</name>
    <message>
        <source>Another moment</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Een ander moment</translation>
    </message>
    <message>
        <source>To see what time it will be somewhere when it is, say, 3 pm at the chosen place, move the clock: click the map, then</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Om te zien hoe laat het ergens is als het op de gekozen plaats bijvoorbeeld 15:00 uur is, verzet je de klok: klik op de kaart, dan</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;&amp;rarr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;larr;&lt;/kbd&gt; step to the next and the previous whole hour of the chosen place (an hour its clocks skip is passed over);</source>
        <extracomment>A list item.</extracomment>
        <translation>gaan &lt;kbd&gt;&amp;rarr;&lt;/kbd&gt; en &lt;kbd&gt;&amp;larr;&lt;/kbd&gt; naar het volgende en het vorige hele uur van de gekozen plaats (een uur dat haar klokken overslaan, wordt overgeslagen);</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Page Down&lt;/kbd&gt; and &lt;kbd&gt;Page Up&lt;/kbd&gt; move a day later and earlier;</source>
        <extracomment>A list item.</extracomment>
        <translation>gaan &lt;kbd&gt;Page Down&lt;/kbd&gt; en &lt;kbd&gt;Page Up&lt;/kbd&gt; een dag later en eerder;</translation>
    </message>
    <message>
        <source>the mouse wheel over the map steps the hours too (turned towards you: later);</source>
        <extracomment>A list item.</extracomment>
        <translation>verzet ook het muiswiel boven de kaart de uren (naar je toe gedraaid: later);</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Home&lt;/kbd&gt; or &lt;kbd&gt;Esc&lt;/kbd&gt; come back to now.</source>
        <extracomment>A list item.</extracomment>
        <translation>gaan &lt;kbd&gt;Home&lt;/kbd&gt; of &lt;kbd&gt;Esc&lt;/kbd&gt; terug naar nu.</translation>
    </message>
    <message>
        <source>While you look at another moment, the place&apos;s time, its daylight label, the offsets in the strip, the globe, the night shading and the sun&apos;s times all show that moment, and a line under the place&apos;s name says how far it is from now and what your own clock says then: &lt;i&gt;in 3 h 23 min &amp;middot; here Monday 06:00 pm&lt;/i&gt;. The moment stands still until you move it; choosing another place keeps it, so you can compare places at the same moment. Opening the wakeup panel comes back to now; the wakeup call, its countdown and the time in the minimised window&apos;s title always follow the real time. The moment is not remembered for the next start.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Zolang je naar een ander moment kijkt, tonen de tijd van de plaats, haar zomertijdaanduiding, de verschillen in de balk, de globe, de nachtschaduw en de zonnetijden allemaal dat moment, en een regel onder de naam van de plaats zegt hoe ver het van nu af ligt en wat je eigen klok dan zegt: &lt;i&gt;over 3 uur en 23 minuten &amp;middot; hier maandag 18:00&lt;/i&gt;. Het moment blijft staan tot je het verzet; een andere plaats kiezen houdt het vast, zodat je plaatsen op hetzelfde moment kunt vergelijken. Het wekkerpaneel openen gaat terug naar nu; de wekker, zijn aftelling en de tijd in de titel van het geminimaliseerde venster volgen altijd de echte tijd. Het moment wordt niet onthouden voor de volgende start.</translation>
    </message>
    <message>
        <source>Rest the pointer on a marker and a tooltip gives that place&apos;s time at the moment shown and its offset from GMT: &lt;i&gt;Osaka (Japan) &amp;middot; Monday 03:31 pm &amp;middot; GMT+09:00&lt;/i&gt;. With World Location Markers on, every marker has one; otherwise the chosen place&apos;s and each pinned place&apos;s.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Laat de aanwijzer op een markering rusten en een knopinfo geeft de tijd van die plaats op het getoonde moment en haar verschil met GMT: &lt;i&gt;Osaka (Japan) &amp;middot; maandag 15:31 &amp;middot; GMT+09:00&lt;/i&gt;. Met de plaatsmarkeringen op de wereldkaart aan heeft elke markering er een; anders die van de gekozen plaats en die van elke vastgemaakte plaats.</translation>
    </message>
</context>
<context>
    <name>Pellicor#panel</name>
    <message>
        <source>Your places in the panel</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Je plaatsen in het paneel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Show in the Panel&lt;/b&gt; puts the globe in your desktop&apos;s panel (KDE Plasma, Xfce, Cinnamon, MATE and Budgie show it, GNOME with the AppIndicator extension). Its tooltip and its menu list the chosen place and the pinned places with their times now, the pinned ones with their working hours, off hours or night. A click on the globe shows or hides the window; its menu also finds the next shared working hour, copies the times and ends Varnelo.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opties &amp;rarr; In het paneel tonen&lt;/b&gt; zet de wereldbol in het paneel van je bureaublad (KDE Plasma, Xfce, Cinnamon, MATE en Budgie tonen hem, GNOME met de extensie AppIndicator). De tooltip en het menu noemen de gekozen plaats en de vastgezette plaatsen met hun tijd nu, de vastgezette met werktijd, vrije tijd of nacht. Een klik op de bol toont of verbergt het venster; het menu zoekt ook het volgende gedeelde werkuur, kopieert de tijden en sluit Varnelo af.</translation>
    </message>
    <message>
        <source>While the globe is in the panel, closing the window only hides it: the clock, the wakeup call and its notices go on, and Exit ends Varnelo. Where no panel takes such icons the item is inactive and closing ends Varnelo as usual. Starting Varnelo again while it runs shows the running window.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Zolang de bol in het paneel staat, verbergt sluiten het venster alleen: de klok, de wekker en zijn meldingen gaan door, en Afsluiten sluit Varnelo af. Waar geen paneel zulke pictogrammen aanneemt, is het onderdeel niet beschikbaar en sluit het venster Varnelo zoals gewoonlijk af. Varnelo opnieuw starten terwijl het draait, toont het draaiende venster.</translation>
    </message>
</context>
<context>
    <name>Pellicor#pinned</name>
    <message>
        <source>Several places at a glance</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Meerdere plaatsen in één oogopslag</translation>
    </message>
    <message>
        <source>To keep an eye on the people you work with in other places, pin their places: choose a place, then &lt;b&gt;Options &amp;rarr; Pin This Place&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;). The same item unpins the chosen place; its check mark shows whether it is pinned. Up to eight places can be pinned.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Om de mensen met wie je op andere plaatsen werkt in het oog te houden, maak je hun plaatsen vast: kies een plaats en dan &lt;b&gt;Opties &amp;rarr; Deze plaats vastmaken&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;). Hetzelfde item maakt de gekozen plaats weer los; het vinkje toont of ze vastgemaakt is. Er kunnen tot acht plaatsen worden vastgemaakt.</translation>
    </message>
    <message>
        <source>While a place is pinned, the window is one row taller: under the bias strip, a row shows each pinned place, in the order you pinned them, with its weekday and time. On the map each pinned place has its marker and a label with its time, for example &lt;i&gt;Tokyo 09:00 am&lt;/i&gt;, with the weekday when it is not the chosen place&apos;s (&lt;i&gt;Tokyo Wed 09:00 am&lt;/i&gt;). Rest the pointer on a pinned place&apos;s ring for its tooltip (the place, its weekday and time, its offset), whether World Location Markers is on or off. The colour says what the time is there, and the row&apos;s mark says it too:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Zolang er een plaats vastgemaakt is, is het venster een rij hoger: onder de balk met tijdsverschillen toont een rij elke vastgemaakte plaats, in de volgorde waarin je ze vastmaakte, met haar weekdag en tijd. Op de kaart heeft elke vastgemaakte plaats haar markering en een label met haar tijd, bijvoorbeeld &lt;i&gt;Tokyo 09:00&lt;/i&gt;, met de weekdag als die niet die van de gekozen plaats is (&lt;i&gt;Tokyo wo 09:00&lt;/i&gt;). Laat de aanwijzer op het ringetje van een vastgemaakte plaats rusten voor haar knopinfo (de plaats, haar weekdag en tijd, haar verschil), of de plaatsmarkeringen op de wereldkaart nu aan of uit staan. De kleur zegt wat voor tijd het daar is, en het teken in de rij zegt het ook:</translation>
    </message>
    <message>
        <source>&lt;b&gt;working hours&lt;/b&gt; (green, a filled square): 9:00 am up to 5:00 pm on a working day there;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;werktijd&lt;/b&gt; (groen, een gevuld vierkant): van 9:00 tot 17:00 op een werkdag daar;</translation>
    </message>
    <message>
        <source>&lt;b&gt;night&lt;/b&gt; (blue, a crescent): 10:00 pm up to 7:00 am, any day;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;nacht&lt;/b&gt; (blauw, een maansikkel): van 22:00 tot 7:00, elke dag;</translation>
    </message>
    <message>
        <source>&lt;b&gt;off hours&lt;/b&gt; (yellow, a ring): any other time.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;buiten werktijd&lt;/b&gt; (geel, een ringetje): elke andere tijd.</translation>
    </message>
    <message>
        <source>Working days follow the place&apos;s country: Saturday and Sunday in most of the world, Friday and Saturday in Saudi Arabia or Israel, Thursday and Friday in Afghanistan, Friday alone in Iran, Sunday alone in India. Public holidays are not known to Varnelo: on a holiday a place shows working hours all the same.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>De werkdagen volgen het land van de plaats: zaterdag en zondag vrij in het grootste deel van de wereld, vrijdag en zaterdag in Saudi-Arabië of Israël, donderdag en vrijdag in Afghanistan, alleen vrijdag in Iran, alleen zondag in India. Feestdagen kent Varnelo niet: op een feestdag toont een plaats toch werktijd.</translation>
    </message>
    <message>
        <source>To find an hour that suits everyone, press &lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Options &amp;rarr; Next Shared Working Hour&lt;/b&gt;): the clock moves to the next hour, from its start to its end, in which every pinned place is within its working hours. A meeting starts on somebody&apos;s whole hour, so the clock steps through the whole hours of the chosen place&apos;s clock and of every pinned place&apos;s clock: a place whose clock is a quarter or half an hour off adds its own whole hours. &lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Previous Shared Working Hour&lt;/b&gt;) looks back the same way. Only the pinned places&apos; working hours count; pin the chosen place too if it should. Both look 14 days ahead or back; when no hour suits everyone, a message names the place that shares the fewest working hours with the others, and the clock stays where it was. With no place chosen, both items are inactive. As with the arrow keys, &lt;kbd&gt;Home&lt;/kbd&gt; comes back to now.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Om een uur te vinden dat iedereen past, druk je op &lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Opties &amp;rarr; Volgend gemeenschappelijk werkuur&lt;/b&gt;): de klok gaat naar het volgende uur, van begin tot eind, waarin elke vastgemaakte plaats binnen haar werktijd is. Een vergadering begint op iemands hele uur, dus de klok gaat langs de hele uren van de klok van de gekozen plaats en van de klok van elke vastgemaakte plaats: een plaats waarvan de klok een kwartier of een half uur verschoven is, voegt haar eigen hele uren toe. &lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Vorig gemeenschappelijk werkuur&lt;/b&gt;) zoekt op dezelfde manier terug. Alleen de werktijden van de vastgemaakte plaatsen tellen; maak de gekozen plaats ook vast als die moet meetellen. Beide zoeken 14 dagen vooruit of terug; past geen enkel uur iedereen, dan noemt een melding de plaats die de minste werkuren met de andere deelt, en blijft de klok waar hij was. Zonder gekozen plaats zijn beide items niet beschikbaar. Net als bij de pijltjestoetsen gaat &lt;kbd&gt;Home&lt;/kbd&gt; terug naar nu.</translation>
    </message>
    <message>
        <source>For example, with Kathmandu and London pinned and London chosen, from Monday 1 March 2027 at 17:30 GMT, &lt;kbd&gt;F3&lt;/kbd&gt; goes to Tuesday 09:00, then 09:15 (15:00 in Kathmandu), then 10:00, London time.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Een voorbeeld: met Kathmandu en London vastgemaakt en London gekozen gaat &lt;kbd&gt;F3&lt;/kbd&gt; vanaf maandag 1 maart 2027 om 17:30 GMT naar dinsdag 09:00, dan 09:15 (15:00 in Kathmandu), dan 10:00, Londense tijd.</translation>
    </message>
</context>
<context>
    <name>Pellicor#settings</name>
    <message>
        <source>What Varnelo remembers</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Wat Varnelo onthoudt</translation>
    </message>
    <message>
        <source>When you close Varnelo it keeps, for the next start:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Als je Varnelo sluit, bewaart het voor de volgende start:</translation>
    </message>
    <message>
        <source>the chosen place;</source>
        <extracomment>A list item.</extracomment>
        <translation>de gekozen plaats;</translation>
    </message>
    <message>
        <source>the time format;</source>
        <extracomment>A list item.</extracomment>
        <translation>de tijdnotatie;</translation>
    </message>
    <message>
        <source>Day and Night, and the pinned places;</source>
        <extracomment>A list item.</extracomment>
        <translation>Dag en nacht, en de vastgemaakte plaatsen;</translation>
    </message>
    <message>
        <source>the window&apos;s position on the screen (not when it was closed while minimised: then the last position from a normal close is kept).</source>
        <extracomment>A list item.</extracomment>
        <translation>de positie van het venster op het scherm (niet als het geminimaliseerd gesloten werd: dan blijft de laatste positie van een gewone sluiting).</translation>
    </message>
    <message>
        <source>The wakeup call and World Location Markers are not kept: both start off. On the very first start the window is centred on the screen, the first place in the list is chosen and the 12-hour format is used. A window whose stored position would reach past the right or bottom edge of the screen (for example after a change to a smaller screen) opens at the top-left corner.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>De wekker en de plaatsmarkeringen op de wereldkaart worden niet bewaard: beide beginnen uit. Bij de allereerste start staat het venster midden op het scherm, is de eerste plaats in de lijst gekozen en is de 12-uursnotatie in gebruik. Een venster waarvan de opgeslagen positie over de rechter- of onderrand van het scherm zou reiken (bijvoorbeeld na een overstap naar een kleiner scherm), opent in de linkerbovenhoek.</translation>
    </message>
    <message>
        <source>The settings live in &lt;code&gt;~/.config/VizuvOrev/VizuvOrev.ini&lt;/code&gt; (or under &lt;code&gt;$XDG_CONFIG_HOME&lt;/code&gt; when that is set). Delete the file to start afresh.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>De instellingen staan in &lt;code&gt;~/.config/VizuvOrev/VizuvOrev.ini&lt;/code&gt; (of onder &lt;code&gt;$XDG_CONFIG_HOME&lt;/code&gt; als die is ingesteld). Verwijder het bestand om opnieuw te beginnen.</translation>
    </message>
    <message>
        <source>whether Varnelo shows in the panel;</source>
        <extracomment>A list item.</extracomment>
        <translation>of Varnelo in het paneel staat;</translation>
    </message>
    <message>
        <source>A logout, a shutdown or a TERM signal keeps them as closing does.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Afmelden, afsluiten van de computer of een TERM-signaal bewaart ze net als sluiten.</translation>
    </message>
</context>
<context>
    <name>Pellicor#sharing</name>
    <message>
        <source>Handing on an hour</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Een tijdstip doorgeven</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Copy the Times&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;) puts the moment the clock shows on the clipboard as plain text, ready to paste into a message: a line for the chosen place, then one for each pinned place, each with its date, its time and its offset from GMT, as in &lt;code&gt;Tokyo (Japan): Thursday 14 January 2027, 23:00 (GMT+09:00)&lt;/code&gt;. After &lt;kbd&gt;F3&lt;/kbd&gt; it copies the hour found, not now.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opties &amp;rarr; Tijden kopiëren&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;) zet het moment dat de klok toont als platte tekst op het klembord, klaar om in een bericht te plakken: een regel voor de gekozen plaats, dan een voor elke vastgezette plaats, elk met datum, tijd en verschil met GMT, zoals &lt;code&gt;Tokio (Japan): donderdag 14 januari 2027, 23:00 (GMT+09:00)&lt;/code&gt;. Na &lt;kbd&gt;F3&lt;/kbd&gt; kopieert het het gevonden uur, niet nu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Save as Calendar Event…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;) saves the same moment as an event an hour long in a file that calendar programs open (iCalendar, &lt;code&gt;.ics&lt;/code&gt;), the copied lines as its description. Its times are written in UTC, so the event lands at the same instant in every zone. Both items are inactive while the wakeup-call panel is shown.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opties &amp;rarr; Opslaan als agenda-afspraak…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;) bewaart hetzelfde moment als een afspraak van een uur in een bestand dat agendaprogramma’s openen (iCalendar, &lt;code&gt;.ics&lt;/code&gt;), met de gekopieerde regels als beschrijving. De tijden staan in UTC, zodat de afspraak in elke tijdzone op hetzelfde moment valt. Beide onderdelen zijn niet beschikbaar zolang het wekpaneel getoond wordt.</translation>
    </message>
</context>
<context>
    <name>Pellicor#sources</name>
    <message>
        <source>Data sources and credits</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Gegevensbronnen en vermeldingen</translation>
    </message>
    <message>
        <source>The land on the map, on the globes and on the icon: &lt;b&gt;Natural Earth&lt;/b&gt; 1:50m country shapes, public domain. Made with Natural Earth.</source>
        <extracomment>A list item.</extracomment>
        <translation>Het land op de kaart, op de globes en op het pictogram: de landsgrenzen 1:50m van &lt;b&gt;Natural Earth&lt;/b&gt;, publiek domein. Made with Natural Earth.</translation>
    </message>
    <message>
        <source>The time-zone bands of the map: time-zone boundaries derived from OpenStreetMap data, &lt;b&gt;&amp;copy; OpenStreetMap contributors, ODbL&lt;/b&gt; (Open Database License 1.0).</source>
        <extracomment>A list item.</extracomment>
        <translation>De tijdzonebanden van de kaart: tijdzonegrenzen afgeleid van OpenStreetMap-gegevens, &lt;b&gt;&amp;copy; OpenStreetMap contributors, ODbL&lt;/b&gt; (Open Database License 1.0).</translation>
    </message>
    <message>
        <source>The offsets and daylight-saving rules of the places, and the coordinates of most of them: the &lt;b&gt;tz database&lt;/b&gt; (IANA time zone database), public domain.</source>
        <extracomment>A list item.</extracomment>
        <translation>De tijdsverschillen en zomertijdregels van de plaatsen, en de coördinaten van de meeste: de &lt;b&gt;tz-database&lt;/b&gt; (de tijdzonedatabase van IANA), publiek domein.</translation>
    </message>
    <message>
        <source>A few places&apos; daylight-saving rules are more intricate than Varnelo&apos;s rule texts can say (for example Cairo, Jerusalem, Santiago and Casablanca); for those the nearest rule is used, and on a few days a year the daylight state shown may be off.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>De zomertijdregels van enkele plaatsen zijn ingewikkelder dan de regelteksten van Varnelo kunnen zeggen (bijvoorbeeld Caïro, Jeruzalem, Santiago en Casablanca); daar wordt de dichtstbijzijnde regel gebruikt, en op een paar dagen per jaar kan de getoonde zomertijdaanduiding niet kloppen.</translation>
    </message>
    <message>
        <source>The cities that can be added, with their regions, countries, time zones and coordinates: &lt;b&gt;GeoNames&lt;/b&gt;, Creative Commons Attribution 4.0 (CC BY 4.0), as Debian&apos;s libgeonames packages them.</source>
        <extracomment>A list item.</extracomment>
        <translation>De steden die kunnen worden toegevoegd, met hun regio, land, tijdzone en coördinaten: &lt;b&gt;GeoNames&lt;/b&gt;, Creative Commons Naamsvermelding 4.0 (CC BY 4.0), zoals Debians libgeonames ze meelevert.</translation>
    </message>
</context>
<context>
    <name>Pellicor#strip</name>
    <message>
        <source>The bias strip</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>De balk met tijdsverschillen</translation>
    </message>
    <message>
        <source>The strip at the bottom reads, for the chosen place, as signed hours and minutes:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>De balk onderaan geeft voor de gekozen plaats uren en minuten met een teken:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Std. GMT Bias&lt;/b&gt;: the place&apos;s standard offset from GMT (Greenwich Mean Time), without daylight saving time.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Verschil met GMT (standaardtijd)&lt;/b&gt;: het verschil van de standaardtijd van de plaats met GMT (Greenwich Mean Time), zonder zomertijd.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Current GMT Bias&lt;/b&gt;: its offset from GMT now, with daylight saving time when it is in force.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Huidig verschil met GMT&lt;/b&gt;: haar verschil met GMT nu, met zomertijd als die geldt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Local Time Bias&lt;/b&gt;: how far the place&apos;s clock is ahead of (+) or behind (&amp;minus;) your own computer&apos;s clock now.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Verschil met eigen klok&lt;/b&gt;: hoeveel de klok van de plaats nu vóórloopt (+) of achterloopt (&amp;minus;) op de klok van je eigen computer.</translation>
    </message>
    <message>
        <source>For example, Chicago in summer seen from New York reads &lt;i&gt;Std. GMT Bias: -06:00 Hours&lt;/i&gt;, &lt;i&gt;Current GMT Bias: -05:00 Hours&lt;/i&gt;, &lt;i&gt;Local Time Bias: -01:00 Hours&lt;/i&gt;. Offsets of half or three quarters of an hour show as, for example, -03:30.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Chicago in de zomer, gezien vanuit New York, geeft bijvoorbeeld &lt;i&gt;Verschil met GMT (standaardtijd): -06:00&lt;/i&gt;, &lt;i&gt;Huidig verschil met GMT: -05:00&lt;/i&gt;, &lt;i&gt;Verschil met eigen klok: -01:00&lt;/i&gt;. Verschillen van een half of driekwart uur verschijnen bijvoorbeeld als -03:30.</translation>
    </message>
</context>
<context>
    <name>Pellicor#timesource</name>
    <message>
        <source>Where the times come from</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Waar de tijden vandaan komen</translation>
    </message>
    <message>
        <source>Your computer&apos;s own time and offset come from its clock and its time-zone setting, read afresh every second, so the hour that repeats when the clocks go back shows right in both halves, and a change of the computer&apos;s time zone shows within a minute. Each place&apos;s time, offset and daylight saving time come from the system&apos;s &lt;b&gt;tz database&lt;/b&gt; (the zone named in &lt;code&gt;maindata.dat&lt;/code&gt;, read from &lt;code&gt;/usr/share/zoneinfo&lt;/code&gt;), which the &lt;code&gt;tzdata&lt;/code&gt; package keeps current when governments move their clocks; a newer database is picked up within a minute, without a restart.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>De tijd en het tijdsverschil van je eigen computer komen van zijn klok en zijn tijdzone-instelling, elke seconde opnieuw gelezen; zo toont het uur dat zich herhaalt als de klokken teruggaan zich in beide helften goed, en is een andere tijdzone van de computer binnen een minuut te zien. De tijd, het tijdsverschil en de zomertijd van elke plaats komen uit de &lt;b&gt;tz-database&lt;/b&gt; van het systeem (de zone die in &lt;code&gt;maindata.dat&lt;/code&gt; staat, gelezen uit &lt;code&gt;/usr/share/zoneinfo&lt;/code&gt;), die het pakket &lt;code&gt;tzdata&lt;/code&gt; bijhoudt als regeringen hun klokken verzetten; een nieuwere database wordt binnen een minuut opgepikt, zonder herstart.</translation>
    </message>
    <message>
        <source>&quot;Daylight Savings Time&quot; means the place&apos;s clock is ahead of its standard time as people there know it, by however much the database says (half an hour on Lord Howe Island). Ireland&apos;s winter is its standard time. Casablanca keeps standard time all year: its standard offset is +01:00, and during the month around Ramadan its clock reads +00:00, still shown as Standard Time.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>‘Zomertijd’ betekent dat de klok van de plaats vóórloopt op haar standaardtijd zoals men die daar kent, zoveel als de database zegt (een half uur op Lord Howe-eiland). De Ierse winter is de Ierse standaardtijd. Casablanca houdt het hele jaar standaardtijd: het standaardverschil is +01:00, en in de maand rond de ramadan wijst de klok +00:00 aan, nog altijd getoond als standaardtijd.</translation>
    </message>
    <message>
        <source>Without the tz database, or for a zone it lacks, Varnelo falls back on the rules written in &lt;code&gt;maindata.dat&lt;/code&gt;: one hour of daylight saving time on the dates the six rule codes can say, which for a few places (such as Casablanca, Cairo, Jerusalem, Santiago or Lord Howe Island) is off on some days or by some minutes.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Zonder de tz-database, of voor een zone die erin ontbreekt, valt Varnelo terug op de regels in &lt;code&gt;maindata.dat&lt;/code&gt;: een uur zomertijd op de data die de zes regelcodes kunnen uitdrukken, wat voor een paar plaatsen (zoals Casablanca, Caïro, Jeruzalem, Santiago of Lord Howe-eiland) op sommige dagen of met enkele minuten afwijkt.</translation>
    </message>
</context>
<context>
    <name>Pellicor#top</name>
    <message>
        <source>Varnelo Help</source>
        <extracomment>The page&apos;s title, shown by the browser.
----------
The page&apos;s heading.</extracomment>
        <translatorcomment>Je-vorm, zoals in de catalogus van het programma. Menu-items, knoppen, labels en meldingen precies zoals de catalogus van het programma (assets/translations/varnelo_nl.ts) ze toont; de test van de hulppagina controleert dat. Geen eenheid na een verschil als ‘-06:00’.</translatorcomment>
        <translation>Hulp bij Varnelo</translation>
    </message>
    <message>
        <source>Varnelo is a world clock. Pick a place and the window shows the time there, whether the place is on daylight saving time, and how far its clock is from GMT and from your own. A map of the world&apos;s time zones marks the place, a small globe turns with the hours, and a wakeup call can ring at a time on the chosen place&apos;s clock.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Varnelo is een wereldklok. Kies een plaats en het venster toont de tijd daar, of de plaats zomertijd heeft en hoeveel haar klok verschilt van GMT en van je eigen klok. Een kaart van de tijdzones van de wereld markeert de plaats, een kleine globe draait mee met de uren, en een wekker kan afgaan op een tijd van de klok van de gekozen plaats.</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#window&quot;&gt;The window&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#window&quot;&gt;Het venster&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#choosing&quot;&gt;Choosing a place&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#choosing&quot;&gt;Een plaats kiezen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#formats&quot;&gt;Time formats&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#formats&quot;&gt;Tijdnotaties&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#markers&quot;&gt;Markers on the map&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#markers&quot;&gt;Markeringen op de kaart&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#daynight&quot;&gt;Day and night&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#daynight&quot;&gt;Dag en nacht&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#moment&quot;&gt;Another moment&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#moment&quot;&gt;Een ander moment&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#pinned&quot;&gt;Meerdere plaatsen in één oogopslag&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#strip&quot;&gt;The bias strip&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#strip&quot;&gt;De balk met tijdsverschillen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#globe&quot;&gt;The globe&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#globe&quot;&gt;De globe&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#wakeup&quot;&gt;The wakeup call&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#wakeup&quot;&gt;De wekker&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#unseen&quot;&gt;When the window is hidden, or the computer slept&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#unseen&quot;&gt;Als het venster verborgen is of de computer sliep&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#menus&quot;&gt;Menus and keys&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#menus&quot;&gt;Menu&apos;s en toetsen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#about&quot;&gt;The About box&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#about&quot;&gt;Het venster Over&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#settings&quot;&gt;What Varnelo remembers&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#settings&quot;&gt;Wat Varnelo onthoudt&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#files&quot;&gt;Files&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#files&quot;&gt;Bestanden&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#timesource&quot;&gt;Where the times come from&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#timesource&quot;&gt;Waar de tijden vandaan komen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#sources&quot;&gt;Data sources and credits&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#sources&quot;&gt;Gegevensbronnen en vermeldingen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#cities&quot;&gt;Any city of the world&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#cities&quot;&gt;Elke stad ter wereld&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#sharing&quot;&gt;Handing on an hour&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href="#sharing"&gt;Een tijdstip doorgeven&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#panel&quot;&gt;Your places in the panel&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href="#panel"&gt;Je plaatsen in het paneel&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Pellicor#unseen</name>
    <message>
        <source>When the window is hidden, or the computer slept</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Als het venster verborgen is of de computer sliep</translation>
    </message>
    <message>
        <source>The wakeup call reaches you even when you are not looking at Varnelo:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>De wekker bereikt je ook als je niet naar Varnelo kijkt:</translation>
    </message>
    <message>
        <source>When it starts ringing, your desktop shows a notice &lt;i&gt;Wakeup Call&lt;/i&gt; with the time and the place, for example &lt;i&gt;07:00 am in Osaka (Japan)&lt;/i&gt;, marked urgent, so it shows even where other notices are held back. Its &lt;b&gt;Snooze&lt;/b&gt; and &lt;b&gt;Cancel&lt;/b&gt; buttons do what the panel&apos;s buttons do. The notice goes away when you snooze or cancel the alarm, or when its minute is over. Without a notification service on your desktop the alarm simply rings as before.</source>
        <extracomment>A list item.</extracomment>
        <translation>Als hij begint te rinkelen, toont je bureaublad een melding &lt;i&gt;Wekker&lt;/i&gt; met de tijd en de plaats, bijvoorbeeld &lt;i&gt;07:00 plaatselijke tijd in Osaka (Japan)&lt;/i&gt;, gemarkeerd als dringend, zodat ze ook verschijnt waar andere meldingen worden tegengehouden. De knoppen &lt;b&gt;Sluimeren&lt;/b&gt; en &lt;b&gt;Annuleren&lt;/b&gt; doen wat die van het paneel doen. De melding verdwijnt als je de wekker laat sluimeren of annuleert, of als zijn minuut voorbij is. Zonder meldingsdienst op je bureaublad gaat de wekker gewoon af zoals voorheen.</translation>
    </message>
    <message>
        <source>If the window is minimised or behind other windows, it asks for attention: the taskbar or window list marks it until you bring it to the front.</source>
        <extracomment>A list item.</extracomment>
        <translation>Is het venster geminimaliseerd of zit het achter andere vensters, dan vraagt het om aandacht: de taakbalk of vensterlijst markeert het tot je het naar voren haalt.</translation>
    </message>
    <message>
        <source>The sound plays as your desktop&apos;s alarm sound, so the volume you set for alarms and your do-not-disturb settings apply to it.</source>
        <extracomment>A list item.</extracomment>
        <translation>Het geluid speelt als alarmgeluid van je bureaublad, dus het volume dat je voor alarmen hebt ingesteld en je instellingen voor ‘Niet storen’ gelden ervoor.</translation>
    </message>
    <message>
        <source>If the computer was asleep at the alarm minute (suspended, or its clock was set forward past it), Varnelo notices as soon as it runs again:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Sliep de computer op de wekminuut (in slaapstand, of zijn klok werd eroverheen vooruitgezet), dan merkt Varnelo het zodra het weer draait:</translation>
    </message>
    <message>
        <source>If that minute began at most an hour ago, the alarm rings at once, for a minute, and the notice says how late it is: &lt;i&gt;Wakeup Call 07:00 am (4 minutes late)&lt;/i&gt;. Snooze then rings again ten minutes after that late ring.</source>
        <extracomment>A list item.</extracomment>
        <translation>Begon die minuut hoogstens een uur geleden, dan gaat de wekker meteen af, een minuut lang, en de melding zegt hoe laat hij is: &lt;i&gt;Wekker van 07:00 (4 minuten te laat)&lt;/i&gt;. Sluimeren gaat dan tien minuten na dat late afgaan opnieuw af.</translation>
    </message>
    <message>
        <source>If it began more than an hour ago, the alarm stays silent but a notice says so (&lt;i&gt;Wakeup Call 07:00 am missed&lt;/i&gt;), the panel shows the time since the alarm, and it rings at the same time the next day.</source>
        <extracomment>A list item.</extracomment>
        <translation>Begon ze meer dan een uur geleden, dan blijft de wekker stil, maar een melding zegt het (&lt;i&gt;Wekker van 07:00 gemist&lt;/i&gt;), het paneel toont de tijd sinds de wektijd, en hij gaat de volgende dag op dezelfde tijd af.</translation>
    </message>
    <message>
        <source>An alarm rings once for each day: if the clock is set back over a time that has already rung, it does not ring that time again.</source>
        <extracomment>A list item.</extracomment>
        <translation>Een wekker gaat één keer per dag af: wordt de klok teruggezet over een tijd waarop hij al afging, dan gaat hij op die tijd niet nog eens af.</translation>
    </message>
    <message>
        <source>When the place&apos;s clocks go forward and skip the alarm time (02:30 on the night summer time begins, say), the alarm rings when the clocks skip it, at 03:00. When they go back and show the alarm time twice, it rings the first time only. The countdown is always the real time left.</source>
        <extracomment>A list item.</extracomment>
        <translation>Als de klokken van de plaats vooruitgaan en de wektijd overslaan (02:30 in de nacht dat de zomertijd begint, bijvoorbeeld), gaat de wekker af wanneer de klokken die overslaan, om 03:00. Als ze teruggaan en de wektijd twee keer tonen, gaat hij alleen de eerste keer af. De aftelling is altijd de werkelijk resterende tijd.</translation>
    </message>
    <message>
        <source>Choosing another place is not sleeping: an alarm minute the new place&apos;s clock has already passed does not ring late.</source>
        <extracomment>A list item.</extracomment>
        <translation>Een andere plaats kiezen is geen slaap: een wekminuut die de klok van de nieuwe plaats al voorbij is, gaat niet te laat af.</translation>
    </message>
</context>
<context>
    <name>Pellicor#wakeup</name>
    <message>
        <source>The wakeup call</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>De wekker</translation>
    </message>
    <message>
        <source>The wakeup call is an alarm on the chosen place&apos;s clock: set 07:00 with Tokyo chosen and it rings when it is 07:00 in Tokyo.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>De wekker is een alarm op de klok van de gekozen plaats: stel 07:00 in met Tokyo gekozen, en hij gaat af als het in Tokyo 07:00 is.</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;rarr; Wakeup Call&lt;/b&gt; shows the wakeup-call panel in place of the map (choose it again to bring the map back).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Bestand &amp;rarr; Wekker&lt;/b&gt; toont het wekkerpaneel in plaats van de kaart (kies het nog eens om de kaart terug te krijgen).</translation>
    </message>
    <message>
        <source>Type the time in the box, for example &lt;i&gt;06:30 am&lt;/i&gt; or &lt;i&gt;18:45&lt;/i&gt;, or move the scroll bar below it: its arrows step one minute, a click beside the thumb steps half an hour, from 00:00 to 23:59.</source>
        <extracomment>A list item.</extracomment>
        <translation>Typ de tijd in het vak, bijvoorbeeld &lt;i&gt;06:30 am&lt;/i&gt; of &lt;i&gt;18:45&lt;/i&gt;, of verschuif de schuifbalk eronder: de pijltjes gaan een minuut verder, een klik naast de schuifknop een half uur, van 00:00 tot 23:59.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Set&lt;/b&gt;. The alarm is armed for the next time the place&apos;s clock shows that hour and minute, later today or tomorrow, and the panel counts down the time remaining (hh:mm:ss). Setting the present minute arms it for tomorrow, yet it rings at once, for the rest of this minute. A text that is not a time gives the message &lt;i&gt;Invalid Alarm Time Specified&lt;/i&gt; and leaves the alarm as it was.</source>
        <extracomment>A list item.</extracomment>
        <translation>Druk op &lt;b&gt;Instellen&lt;/b&gt;. De wekker staat dan voor de volgende keer dat de klok van de plaats dat uur en die minuut aanwijst, later vandaag of morgen, en het paneel telt de resterende tijd af (uu:mm:ss). Stel je de huidige minuut in, dan staat hij voor morgen, maar gaat hij toch meteen af, voor de rest van deze minuut. Een tekst die geen tijd is, geeft de melding &lt;i&gt;Ongeldige wektijd opgegeven&lt;/i&gt; en laat de wekker zoals hij was.</translation>
    </message>
    <message>
        <source>When the place&apos;s clock reaches that minute, Varnelo plays its alarm sound, again and again until the minute is over.</source>
        <extracomment>A list item.</extracomment>
        <translation>Als de klok van de plaats die minuut bereikt, speelt Varnelo zijn alarmgeluid, steeds opnieuw tot de minuut voorbij is.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Snooze&lt;/b&gt; (available once the alarm has rung) moves the alarm ten minutes on, and the snoozed time becomes the alarm&apos;s daily time: snoozed from 07:00, it rings at 07:10 the next day too. &lt;b&gt;Cancel&lt;/b&gt; disarms the alarm and hides the panel.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Sluimeren&lt;/b&gt; (beschikbaar zodra de wekker is afgegaan) zet de wekker tien minuten later, en de gesluimerde tijd wordt de dagelijkse wektijd: vanaf 07:00 gesluimerd gaat hij de volgende dag ook om 07:10 af. &lt;b&gt;Annuleren&lt;/b&gt; zet de wekker uit en verbergt het paneel.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound Test&lt;/b&gt; plays the alarm sound once, so you can set your volume.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Geluidstest&lt;/b&gt; speelt het alarmgeluid één keer, zodat je het volume kunt instellen.</translation>
    </message>
    <message>
        <source>Good to know:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Goed om te weten:</translation>
    </message>
    <message>
        <source>Hiding the panel does not disarm the alarm: it rings while the map is shown.</source>
        <extracomment>A list item.</extracomment>
        <translation>Het paneel verbergen zet de wekker niet uit: hij gaat af terwijl de kaart getoond wordt.</translation>
    </message>
    <message>
        <source>An alarm that is not cancelled rings again at the same time the next day.</source>
        <extracomment>A list item.</extracomment>
        <translation>Een wekker die niet geannuleerd wordt, gaat de volgende dag op dezelfde tijd weer af.</translation>
    </message>
    <message>
        <source>The alarm follows whatever place is chosen: choosing another place moves the moment it rings to that place&apos;s clock.</source>
        <extracomment>A list item.</extracomment>
        <translation>De wekker volgt de plaats die gekozen is: een andere plaats kiezen legt het moment waarop hij afgaat op de klok van die plaats.</translation>
    </message>
    <message>
        <source>The alarm rings only while Varnelo is running (minimised is fine).</source>
        <extracomment>A list item.</extracomment>
        <translation>De wekker gaat alleen af zolang Varnelo draait (geminimaliseerd mag).</translation>
    </message>
    <message>
        <source>The sound is &lt;code&gt;alarm.wav&lt;/code&gt; from Varnelo&apos;s own folder, played through your desktop&apos;s sound system. If that file is missing or cannot be played, the desktop&apos;s own alarm sound plays instead; without that, a chime built into Varnelo; and with no sound system at all, the system bell.</source>
        <extracomment>A list item.</extracomment>
        <translation>Het geluid is &lt;code&gt;alarm.wav&lt;/code&gt; uit de eigen map van Varnelo, afgespeeld via het geluidssysteem van je bureaublad. Ontbreekt dat bestand of kan het niet worden afgespeeld, dan klinkt in plaats daarvan het alarmgeluid van het bureaublad; zonder dat een in Varnelo ingebouwd klokkenspel; en zonder enig geluidssysteem de systeembel.</translation>
    </message>
</context>
<context>
    <name>Pellicor#window</name>
    <message>
        <source>The window</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Het venster</translation>
    </message>
    <message>
        <source>From top to bottom:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Van boven naar beneden:</translation>
    </message>
    <message>
        <source>&lt;b&gt;The banner.&lt;/b&gt; On the left, the globe. Beside it, the chosen place with a small down arrow that opens the list of places. On the right, the place&apos;s present time and, below it, &lt;i&gt;Standard Time&lt;/i&gt; or &lt;i&gt;Daylight Savings Time&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;De kop.&lt;/b&gt; Links de globe. Ernaast de gekozen plaats met een pijltje omlaag dat de lijst met plaatsen opent. Rechts de huidige tijd van de plaats en daaronder &lt;i&gt;Standaardtijd&lt;/i&gt; of &lt;i&gt;Zomertijd&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The map.&lt;/b&gt; The world&apos;s time zones, each band of the same standard offset in one colour, with the offsets from &amp;minus;11 to +12 hours written along the bottom. The chosen place is marked with a small ring and its name.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;De kaart.&lt;/b&gt; De tijdzones van de wereld, elke band met hetzelfde standaardverschil in één kleur, met de verschillen van &amp;minus;11 tot +12 uur onderaan. De gekozen plaats is gemarkeerd met een ringetje en haar naam.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The bias strip&lt;/b&gt; along the bottom edge: three offsets of the chosen place (see &lt;a href=&quot;#strip&quot;&gt;The bias strip&lt;/a&gt;).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;De balk met tijdsverschillen&lt;/b&gt; langs de onderrand: drie verschillen van de gekozen plaats (zie &lt;a href=&quot;#strip&quot;&gt;De balk met tijdsverschillen&lt;/a&gt;).</translation>
    </message>
    <message>
        <source>When the window is minimised, its title in the task bar shows the chosen place&apos;s time, so you can read it without opening the window.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Als het venster geminimaliseerd is, toont zijn titel in de taakbalk de tijd van de gekozen plaats, zodat je die kunt aflezen zonder het venster te openen.</translation>
    </message>
</context>
</TS>
