<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Pellicor#about</name>
    <message>
        <source>The About box</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Das Fenster „Über Varnelo“</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;rarr; About&lt;/b&gt; shows Varnelo&apos;s name and version over a globe that turns eastward, hour by hour, round and round. Close it with its close box; until then the main window waits.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Hilfe &amp;rarr; Über&lt;/b&gt; zeigt Varnelos Namen und Version über einem Globus, der sich Stunde um Stunde nach Osten dreht, immer rundherum. Geschlossen wird es mit seinem Schließfeld; bis dahin wartet das Hauptfenster.</translation>
    </message>
</context>
<context>
    <name>Pellicor#choosing</name>
    <message>
        <source>Choosing a place</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Einen Ort wählen</translation>
    </message>
    <message>
        <source>There are four ways; each ends the same way: the banner names the place, the time, the daylight state, the marker and the bias strip all follow at once.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Es gibt vier Wege; jeder endet gleich: Das Banner nennt den Ort, und die Uhrzeit, die Sommerzeitangabe, die Markierung und die Leiste der Zeitabweichungen folgen sofort.</translation>
    </message>
    <message>
        <source>From the list</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Aus der Liste</translation>
    </message>
    <message>
        <source>Click the down arrow or the place&apos;s name in the banner. The list of places opens over the map; click a place. Clicking the arrow or the name again closes the list without a change.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Klicken Sie auf den kleinen Pfeil oder auf den Namen des Ortes im Banner. Die Ortsliste öffnet sich über der Karte; klicken Sie auf einen Ort. Ein weiterer Klick auf den Pfeil oder den Namen schließt die Liste, ohne etwas zu ändern.</translation>
    </message>
    <message>
        <source>By its initial letter</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Mit dem Anfangsbuchstaben</translation>
    </message>
    <message>
        <source>Click the map once so that it has the keyboard focus, then press a letter: the first place in the list whose name begins with that letter is chosen. Pressing the same letter again chooses that same first place, not the next one.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Klicken Sie einmal auf die Karte, damit sie die Tastatureingaben erhält, und drücken Sie einen Buchstaben: Der erste Ort der Liste, dessen Name mit diesem Buchstaben beginnt, wird gewählt. Derselbe Buchstabe noch einmal wählt wieder diesen ersten Ort, nicht den nächsten.</translation>
    </message>
    <message>
        <source>With the arrow keys</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Mit den Pfeiltasten</translation>
    </message>
    <message>
        <source>While the map has the keyboard focus, &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; chooses the place before the present one in the list and &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; the place after it. At the top or the bottom of the list nothing happens.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Solange die Karte die Tastatureingaben erhält, wählt &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; den Ort vor dem jetzigen in der Liste und &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; den Ort danach. Am Anfang oder Ende der Liste geschieht nichts.</translation>
    </message>
    <message>
        <source>By a click on the map</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Mit einem Klick auf die Karte</translation>
    </message>
    <message>
        <source>Click near a place&apos;s marker: the place whose marker lies within 10 pixels above or below the click and less than 30 pixels to either side is chosen; among several, the one horizontally nearest. A click far from every marker changes nothing. Turn on &lt;i&gt;World Location Markers&lt;/i&gt; (see below) to see where the places are.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Klicken Sie in die Nähe der Markierung eines Ortes: Gewählt wird der Ort, dessen Markierung höchstens 10 Pixel über oder unter dem Klick und weniger als 30 Pixel links oder rechts davon liegt; von mehreren der waagerecht nächste. Ein Klick fern von jeder Markierung ändert nichts. Schalten Sie &lt;i&gt;Ortsmarkierungen auf der Weltkarte&lt;/i&gt; ein (siehe unten), um zu sehen, wo die Orte liegen.</translation>
    </message>
    <message>
        <source>While the wakeup-call panel is shown, the list cannot be opened and the keys do nothing; hide the panel first.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Solange das Weckruf-Feld angezeigt wird, lässt sich die Liste nicht öffnen, und die Tasten bewirken nichts; blenden Sie das Feld zuerst aus.</translation>
    </message>
    <message>
        <source>Whether a place is on daylight saving time is worked out from its own rules (for example &quot;the last Sunday of March at 01:00&quot;), not from your computer&apos;s. A place without daylight saving time always shows &lt;i&gt;Standard Time&lt;/i&gt;.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Ob an einem Ort Sommerzeit gilt, ergibt sich aus seinen eigenen Regeln (zum Beispiel „am letzten Sonntag im März um 01:00“), nicht aus denen Ihres Rechners. Ein Ort ohne Sommerzeit zeigt immer &lt;i&gt;Normalzeit&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#cities</name>
    <message>
        <source>Any city of the world</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Jede Stadt der Welt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Add a City…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;F&lt;/kbd&gt;) opens a find box over the map. Type a city&apos;s name, in your language or in English: case and accents do not matter, and the start of any word of the name will do (&quot;york&quot; finds New York). Up to twelve cities show, each with its region, country and time now. &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; move through them, &lt;kbd&gt;Enter&lt;/kbd&gt; or a double-click adds the selected one, and &lt;kbd&gt;Esc&lt;/kbd&gt; closes the box.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Optionen &amp;rarr; Stadt hinzufügen…&lt;/b&gt; (&lt;kbd&gt;Strg&lt;/kbd&gt;+&lt;kbd&gt;F&lt;/kbd&gt;) öffnet über der Karte ein Suchfeld. Tippen Sie den Namen einer Stadt, in Ihrer Sprache oder auf Englisch: Groß- und Kleinschreibung und Akzente spielen keine Rolle, und der Anfang eines beliebigen Worts des Namens genügt („york“ findet New York). Bis zu zwölf Städte erscheinen, jede mit Region, Land und ihrer jetzigen Uhrzeit. &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; und &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; wandern durch sie, &lt;kbd&gt;Enter&lt;/kbd&gt; oder ein Doppelklick fügt die markierte hinzu, und &lt;kbd&gt;Esc&lt;/kbd&gt; schließt das Suchfeld.</translation>
    </message>
    <message>
        <source>An added city goes to the end of the list and is chosen. It is a place like the others: it has its marker, its sunrise and sunset, and it can be pinned. Up to 50 cities can be added; they are kept for the next start. &lt;b&gt;Options &amp;rarr; Remove This City&lt;/b&gt; takes the chosen added city out of the list again.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Eine hinzugefügte Stadt kommt ans Ende der Liste und wird gewählt. Sie ist ein Ort wie die anderen: Sie hat ihre Markierung, ihren Sonnenauf- und -untergang und lässt sich anheften. Bis zu 50 Städte lassen sich hinzufügen; sie bleiben für den nächsten Start erhalten. &lt;b&gt;Optionen &amp;rarr; Diese Stadt entfernen&lt;/b&gt; nimmt die gewählte hinzugefügte Stadt wieder aus der Liste.</translation>
    </message>
</context>
<context>
    <name>Pellicor#daynight</name>
    <message>
        <source>Day and night</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Tag und Nacht</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Day and Night&lt;/b&gt; (&lt;kbd&gt;Alt&lt;/kbd&gt;+&lt;kbd&gt;O&lt;/kbd&gt;, then &lt;kbd&gt;D&lt;/kbd&gt;) shades the part of the map where it is night now, so you see at a glance where the sun is up. Where the sun is above the horizon the map is as usual; through civil twilight, while the sun is up to 6 degrees below the horizon, the shade deepens gradually; beyond that it is night, and the map is evenly darkened. In June the far north stays lit all day and in December it stays dark. The markers and names stay bright on top of the shade, and the strip of offsets under the map is never shaded.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Optionen &amp;rarr; Tag und Nacht&lt;/b&gt; (&lt;kbd&gt;Alt&lt;/kbd&gt;+&lt;kbd&gt;O&lt;/kbd&gt;, dann &lt;kbd&gt;T&lt;/kbd&gt;) schattiert den Teil der Karte, auf dem gerade Nacht ist, sodass Sie auf einen Blick sehen, wo die Sonne scheint. Wo die Sonne über dem Horizont steht, ist die Karte wie gewohnt; in der bürgerlichen Dämmerung, solange die Sonne bis zu 6 Grad unter dem Horizont steht, wird der Schatten allmählich dunkler; darüber hinaus ist Nacht, und die Karte ist gleichmäßig abgedunkelt. Im Juni bleibt der hohe Norden den ganzen Tag hell, im Dezember dunkel. Die Markierungen und Namen bleiben hell über dem Schatten, und die Leiste der Zeitabweichungen unter der Karte wird nie schattiert.</translation>
    </message>
    <message>
        <source>The shading follows the sun minute by minute from your computer&apos;s clock. The sun&apos;s position is worked out to well within a pixel of the map; the line between day and night is that of the sun&apos;s centre, without the bending of its light by the air, so sunrise and sunset in the almanac come a few minutes earlier and later. Choose the item again to take the shading away. Varnelo remembers the choice for the next start.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Der Schatten folgt der Sonne Minute für Minute nach der Uhr Ihres Rechners. Der Sonnenstand wird auf deutlich weniger als ein Pixel der Karte genau berechnet; die Grenze zwischen Tag und Nacht ist die der Sonnenmitte, ohne die Brechung des Lichts in der Luft, daher liegen Sonnenaufgang und -untergang im Kalender einige Minuten früher und später. Wählen Sie den Eintrag noch einmal, um den Schatten zu entfernen. Varnelo merkt sich die Wahl für den nächsten Start.</translation>
    </message>
    <message>
        <source>With Day and Night on, a line under the place&apos;s name gives its &lt;b&gt;sunrise&lt;/b&gt; that day and the &lt;b&gt;sunset&lt;/b&gt; that follows it, in the place&apos;s time: &lt;i&gt;Sunrise 07:12 am &amp;middot; Sunset 04:48 pm&lt;/i&gt;. These are the almanac&apos;s times: the moment the top of the sun&apos;s disc meets a level horizon, with the usual allowance for the bending of its light by the air. They are worked out for the point of the place&apos;s marker on the map, which may lie a few kilometres from the town itself, so they can differ from a local almanac by a minute or two. Near the poles the line says &lt;i&gt;Sun up all day&lt;/i&gt; or &lt;i&gt;Sun down all day&lt;/i&gt;; in the far north in early summer the sunset may fall after midnight, and on the first day of the midnight sun it says &lt;i&gt;No sunset&lt;/i&gt;.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Ist Tag und Nacht eingeschaltet, nennt eine Zeile unter dem Namen des Ortes seinen &lt;b&gt;Sonnenaufgang&lt;/b&gt; an diesem Tag und den darauf folgenden &lt;b&gt;Sonnenuntergang&lt;/b&gt;, in der Ortszeit: &lt;i&gt;Sonnenaufgang 07:12 · Sonnenuntergang 16:48&lt;/i&gt;. Es sind die Zeiten des Kalenders: der Augenblick, in dem der obere Rand der Sonnenscheibe einen ebenen Horizont berührt, mit der üblichen Zugabe für die Brechung des Lichts in der Luft. Sie gelten für den Punkt der Markierung des Ortes auf der Karte, der einige Kilometer von der Stadt selbst entfernt liegen kann, und können daher um ein, zwei Minuten von einem örtlichen Kalender abweichen. In Polnähe sagt die Zeile &lt;i&gt;Die Sonne geht nicht unter&lt;/i&gt; oder &lt;i&gt;Die Sonne geht nicht auf&lt;/i&gt;; im hohen Norden kann der Sonnenuntergang im Frühsommer nach Mitternacht fallen, und am ersten Tag der Mitternachtssonne heißt es &lt;i&gt;kein Sonnenuntergang&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#files</name>
    <message>
        <source>Files</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Varnelo&apos;s folder (after installing, &lt;code&gt;/usr/lib/varnelo&lt;/code&gt;) holds, beside the program itself:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Varnelos Ordner (nach der Installation &lt;code&gt;/usr/lib/varnelo&lt;/code&gt;) enthält neben dem Programm selbst:</translation>
    </message>
    <message>
        <source>&lt;code&gt;maindata.dat&lt;/code&gt;: the list of places with their offsets, daylight-saving rules and map positions. Varnelo only reads it.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;maindata.dat&lt;/code&gt;: die Liste der Orte mit ihren Zeitabweichungen, Sommerzeitregeln und Positionen auf der Karte. Varnelo liest sie nur.</translation>
    </message>
    <message>
        <source>&lt;code&gt;alarm.wav&lt;/code&gt;: the wakeup-call sound.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;alarm.wav&lt;/code&gt;: der Weckton.</translation>
    </message>
    <message>
        <source>&lt;code&gt;Pellicor.html&lt;/code&gt;: this page in English, and beside it the same page in each of Varnelo&apos;s other languages, named for the language (&lt;code&gt;Pellicor_de.html&lt;/code&gt; in German, &lt;code&gt;Pellicor_pt_BR.html&lt;/code&gt; in Brazilian Portuguese, and so on).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;Pellicor.html&lt;/code&gt;: diese Seite auf Englisch, und daneben dieselbe Seite in jeder anderen Sprache von Varnelo, nach der Sprache benannt (&lt;code&gt;Pellicor_de.html&lt;/code&gt; auf Deutsch, &lt;code&gt;Pellicor_pt_BR.html&lt;/code&gt; auf brasilianischem Portugiesisch und so weiter).</translation>
    </message>
</context>
<context>
    <name>Pellicor#formats</name>
    <message>
        <source>Time formats</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Zeitformate</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Options&lt;/b&gt; menu offers three ways to show the time; the one with the check mark is in use:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Das Menü &lt;b&gt;Optionen&lt;/b&gt; bietet drei Arten, die Uhrzeit anzuzeigen; die mit dem Häkchen ist in Gebrauch:</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Format (Regional Settings)&lt;/b&gt;: the date and the time with seconds, laid out as your desktop&apos;s regional settings say.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Systemformat (regionale Einstellungen)&lt;/b&gt;: Datum und Uhrzeit mit Sekunden, so angeordnet, wie es die regionalen Einstellungen Ihres Desktops vorgeben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;12 Hour Format (AM or PM)&lt;/b&gt;: the weekday and the time in hours and minutes with am or pm, for example &lt;i&gt;Tuesday:&amp;nbsp; 06:15 pm&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;12-Stunden-Format (AM oder PM)&lt;/b&gt;: Wochentag und Uhrzeit in Stunden und Minuten mit am oder pm, zum Beispiel &lt;i&gt;Dienstag:&amp;nbsp; 06:15 pm&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;24 Hour Format&lt;/b&gt;: the weekday and the time in hours and minutes from 00:00 to 23:59, for example &lt;i&gt;Tuesday:&amp;nbsp; 18:15&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;24-Stunden-Format&lt;/b&gt;: Wochentag und Uhrzeit in Stunden und Minuten von 00:00 bis 23:59, zum Beispiel &lt;i&gt;Dienstag:&amp;nbsp; 18:15&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>The choice also sets how the wakeup-call time is written: 12-hour with am or pm for the first two, 24-hour for the third.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Die Wahl bestimmt auch, wie die Weckzeit geschrieben wird: im 12-Stunden-Format mit am oder pm bei den ersten beiden, im 24-Stunden-Format beim dritten.</translation>
    </message>
    <message>
        <source>A press with any mouse button on the time in the banner opens the Options menu right there.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Ein Druck mit einer beliebigen Maustaste auf die Uhrzeit im Banner öffnet das Menü Optionen genau dort.</translation>
    </message>
</context>
<context>
    <name>Pellicor#globe</name>
    <message>
        <source>The globe</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Der Globus</translation>
    </message>
    <message>
        <source>The globe in the top-left corner turns with the hours of GMT, one step of 15 degrees each hour, eastward as the Earth turns, so the meridian it faces moves west and it always faces the part of the world where it is now about noon. At 12:00 GMT it faces Europe and Africa.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Der Globus in der linken oberen Ecke dreht sich mit den Stunden von GMT, jede Stunde um einen Schritt von 15 Grad, nach Osten, wie sich die Erde dreht; der Meridian, dem er zugewandt ist, wandert also nach Westen, und er zeigt stets auf den Teil der Welt, in dem gerade etwa Mittag ist. Um 12:00 GMT zeigt er auf Europa und Afrika.</translation>
    </message>
</context>
<context>
    <name>Pellicor#markers</name>
    <message>
        <source>Markers on the map</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Markierungen auf der Karte</translation>
    </message>
    <message>
        <source>The chosen place always has its marker, a small ring (&amp;deg;), with its name beside it. Names of places in the right third of the map are written to the left of the ring, so they stay on the map.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Der gewählte Ort hat immer seine Markierung, einen kleinen Ring (&amp;deg;), mit seinem Namen daneben. Die Namen von Orten im rechten Drittel der Karte stehen links vom Ring, damit sie auf der Karte bleiben.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; World Location Markers&lt;/b&gt; adds a ring for every place in the list. Choose it again to take the rings away; only the chosen place&apos;s marker and name, and the pinned places&apos; rings with their labels, stay.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Optionen &amp;rarr; Ortsmarkierungen auf der Weltkarte&lt;/b&gt; setzt einen Ring für jeden Ort der Liste. Wählen Sie den Eintrag noch einmal, um die Ringe zu entfernen; nur die Markierung und der Name des gewählten Ortes und die Ringe der angehefteten Orte mit ihren Beschriftungen bleiben.</translation>
    </message>
</context>
<context>
    <name>Pellicor#menus</name>
    <message>
        <source>Menus and keys</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Menüs und Tasten</translation>
    </message>
    <message>
        <source>Menu item</source>
        <extracomment>A table&apos;s column heading.</extracomment>
        <translation>Menüeintrag</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>A table&apos;s column heading.</extracomment>
        <translation>Was er bewirkt</translation>
    </message>
    <message>
        <source>File &amp;rarr; System Date &amp;amp; Time Settings</source>
        <extracomment>A table cell.</extracomment>
        <translation>Datei &amp;rarr; Systemeinstellungen für Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Opens your desktop&apos;s own date and time settings (for example those of GNOME, KDE Plasma or Cinnamon). If none is installed, nothing happens.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Öffnet die Einstellungen für Datum und Uhrzeit Ihres Desktops (zum Beispiel die von GNOME, KDE Plasma oder Cinnamon). Ist keine installiert, geschieht nichts.</translation>
    </message>
    <message>
        <source>File &amp;rarr; Wakeup Call</source>
        <extracomment>A table cell.</extracomment>
        <translation>Datei &amp;rarr; Weckruf</translation>
    </message>
    <message>
        <source>Shows or hides the wakeup-call panel.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Zeigt das Weckruf-Feld oder blendet es aus.</translation>
    </message>
    <message>
        <source>File &amp;rarr; Exit</source>
        <extracomment>A table cell.</extracomment>
        <translation>Datei &amp;rarr; Beenden</translation>
    </message>
    <message>
        <source>Closes Varnelo, keeping its settings (as does the window&apos;s close box).</source>
        <extracomment>A table cell.</extracomment>
        <translation>Schließt Varnelo und behält seine Einstellungen (wie das Schließfeld des Fensters).</translation>
    </message>
    <message>
        <source>Options &amp;rarr; the three formats</source>
        <extracomment>A table cell.</extracomment>
        <translation>Optionen &amp;rarr; die drei Formate</translation>
    </message>
    <message>
        <source>See &lt;a href=&quot;#formats&quot;&gt;Time formats&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Siehe &lt;a href=&quot;#formats&quot;&gt;Zeitformate&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; World Location Markers</source>
        <extracomment>A table cell.</extracomment>
        <translation>Optionen &amp;rarr; Ortsmarkierungen auf der Weltkarte</translation>
    </message>
    <message>
        <source>Marks every place on the map.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Markiert jeden Ort auf der Karte.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Pin This Place (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Optionen &amp;rarr; Diesen Ort anheften (&lt;kbd&gt;Strg&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Pins or unpins the chosen place; see &lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Heftet den gewählten Ort an oder löst ihn; siehe &lt;a href=&quot;#pinned&quot;&gt;Mehrere Orte im Blick&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Day and Night</source>
        <extracomment>A table cell.</extracomment>
        <translation>Optionen &amp;rarr; Tag und Nacht</translation>
    </message>
    <message>
        <source>Shades the night side of the map; see &lt;a href=&quot;#daynight&quot;&gt;Day and night&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Schattiert die Nachtseite der Karte; siehe &lt;a href=&quot;#daynight&quot;&gt;Tag und Nacht&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Next Shared Working Hour (&lt;kbd&gt;F3&lt;/kbd&gt;), Previous Shared Working Hour (&lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Optionen &amp;rarr; Nächste gemeinsame Arbeitsstunde (&lt;kbd&gt;F3&lt;/kbd&gt;), Vorherige gemeinsame Arbeitsstunde (&lt;kbd&gt;Umschalt&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Move the clock to the next or previous whole hour of the chosen place&apos;s or a pinned place&apos;s clock that begins an hour within every pinned place&apos;s working hours; see &lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;. Inactive while no place is chosen.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Stellt die Uhr auf die nächste oder vorherige volle Stunde des gewählten oder eines angehefteten Ortes, mit der eine Stunde in der Arbeitszeit aller angehefteten Orte beginnt; siehe &lt;a href=&quot;#pinned&quot;&gt;Mehrere Orte im Blick&lt;/a&gt;. Nicht verfügbar, solange kein Ort gewählt ist.</translation>
    </message>
    <message>
        <source>Help &amp;rarr; Help Topics (&lt;kbd&gt;F1&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Hilfe &amp;rarr; Hilfethemen (&lt;kbd&gt;F1&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Opens this page in your desktop&apos;s viewer for web pages, in the language Varnelo speaks (in English where there is no page in that language).</source>
        <extracomment>A table cell.</extracomment>
        <translation>Öffnet diese Seite im Programm Ihres Desktops für Webseiten, in der Sprache, die Varnelo spricht (auf Englisch, wenn es die Seite in dieser Sprache nicht gibt).</translation>
    </message>
    <message>
        <source>Help &amp;rarr; About</source>
        <extracomment>A table cell.</extracomment>
        <translation>Hilfe &amp;rarr; Über</translation>
    </message>
    <message>
        <source>Shows the About box.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Zeigt das Fenster „Über Varnelo“.</translation>
    </message>
    <message>
        <source>Keys on the map (after a click on it): &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; move through the list, a letter chooses the first place beginning with it; &lt;kbd&gt;&amp;rarr;&lt;/kbd&gt;, &lt;kbd&gt;&amp;larr;&lt;/kbd&gt;, &lt;kbd&gt;Page Down&lt;/kbd&gt;, &lt;kbd&gt;Page Up&lt;/kbd&gt;, &lt;kbd&gt;Home&lt;/kbd&gt; and &lt;kbd&gt;Esc&lt;/kbd&gt; move the clock (see &lt;a href=&quot;#moment&quot;&gt;Another moment&lt;/a&gt;). The underlined letters of the menus work with &lt;kbd&gt;Alt&lt;/kbd&gt;, as usual.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Tasten auf der Karte (nach einem Klick darauf): &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; und &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; gehen durch die Liste, ein Buchstabe wählt den ersten Ort, der mit ihm beginnt; &lt;kbd&gt;&amp;rarr;&lt;/kbd&gt;, &lt;kbd&gt;&amp;larr;&lt;/kbd&gt;, &lt;kbd&gt;Bild&amp;darr;&lt;/kbd&gt;, &lt;kbd&gt;Bild&amp;uarr;&lt;/kbd&gt;, &lt;kbd&gt;Pos1&lt;/kbd&gt; und &lt;kbd&gt;Esc&lt;/kbd&gt; stellen die Uhr (siehe &lt;a href=&quot;#moment&quot;&gt;Ein anderer Zeitpunkt&lt;/a&gt;). Die unterstrichenen Buchstaben der Menüs wirken wie üblich mit &lt;kbd&gt;Alt&lt;/kbd&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Show in the Panel</source>
        <extracomment>A table cell.</extracomment>
        <translation>Optionen &amp;rarr; In der Leiste anzeigen</translation>
    </message>
    <message>
        <source>Shows the places&apos; times in the desktop&apos;s panel; see &lt;a href=&quot;#panel&quot;&gt;Your places in the panel&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Zeigt die Uhrzeiten der Orte in der Leiste des Desktops; siehe &lt;a href="#panel"&gt;Ihre Orte in der Leiste&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Copy the Times (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;), Save as Calendar Event… (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Optionen &amp;rarr; Zeiten kopieren (&lt;kbd&gt;Strg&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;), Als Kalendertermin speichern… (&lt;kbd&gt;Strg&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Hand on the moment shown; see &lt;a href=&quot;#sharing&quot;&gt;Handing on an hour&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Beide geben den gezeigten Zeitpunkt weiter; siehe &lt;a href="#sharing"&gt;Eine Stunde weitergeben&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#moment</name>
    <message>
        <source>Another moment</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Ein anderer Zeitpunkt</translation>
    </message>
    <message>
        <source>To see what time it will be somewhere when it is, say, 3 pm at the chosen place, move the clock: click the map, then</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Um zu sehen, wie spät es irgendwo ist, wenn es etwa am gewählten Ort 15 Uhr ist, stellen Sie die Uhr: Klicken Sie auf die Karte, dann</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;&amp;rarr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;larr;&lt;/kbd&gt; step to the next and the previous whole hour of the chosen place (an hour its clocks skip is passed over);</source>
        <extracomment>A list item.</extracomment>
        <translation>gehen &lt;kbd&gt;&amp;rarr;&lt;/kbd&gt; und &lt;kbd&gt;&amp;larr;&lt;/kbd&gt; zur nächsten und zur vorigen vollen Stunde des gewählten Ortes (eine Stunde, die seine Uhren überspringen, wird übergangen);</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Page Down&lt;/kbd&gt; and &lt;kbd&gt;Page Up&lt;/kbd&gt; move a day later and earlier;</source>
        <extracomment>A list item.</extracomment>
        <translation>gehen &lt;kbd&gt;Bild&amp;darr;&lt;/kbd&gt; und &lt;kbd&gt;Bild&amp;uarr;&lt;/kbd&gt; einen Tag später und früher;</translation>
    </message>
    <message>
        <source>the mouse wheel over the map steps the hours too (turned towards you: later);</source>
        <extracomment>A list item.</extracomment>
        <translation>stellt auch das Mausrad über der Karte die Stunden (zu Ihnen hin gedreht: später);</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Home&lt;/kbd&gt; or &lt;kbd&gt;Esc&lt;/kbd&gt; come back to now.</source>
        <extracomment>A list item.</extracomment>
        <translation>kehren &lt;kbd&gt;Pos1&lt;/kbd&gt; oder &lt;kbd&gt;Esc&lt;/kbd&gt; zu jetzt zurück.</translation>
    </message>
    <message>
        <source>While you look at another moment, the place&apos;s time, its daylight label, the offsets in the strip, the globe, the night shading and the sun&apos;s times all show that moment, and a line under the place&apos;s name says how far it is from now and what your own clock says then: &lt;i&gt;in 3 h 23 min &amp;middot; here Monday 06:00 pm&lt;/i&gt;. The moment stands still until you move it; choosing another place keeps it, so you can compare places at the same moment. Opening the wakeup panel comes back to now; the wakeup call, its countdown and the time in the minimised window&apos;s title always follow the real time. The moment is not remembered for the next start.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Solange Sie einen anderen Zeitpunkt betrachten, zeigen die Uhrzeit des Ortes, seine Sommerzeitangabe, die Abweichungen in der Leiste, der Globus, der Nachtschatten und die Sonnenzeiten alle diesen Zeitpunkt, und eine Zeile unter dem Namen des Ortes sagt, wie weit er von jetzt entfernt ist und was Ihre eigene Uhr dann zeigt: &lt;i&gt;in 3 Stunden und 23 Minuten &amp;middot; hier Montag 18:00&lt;/i&gt;. Der Zeitpunkt bleibt stehen, bis Sie ihn verschieben; die Wahl eines anderen Ortes behält ihn bei, sodass Sie Orte zum selben Zeitpunkt vergleichen können. Das Öffnen des Weckruf-Felds kehrt zu jetzt zurück; der Weckruf, sein Countdown und die Uhrzeit im Titel des minimierten Fensters folgen immer der wirklichen Zeit. Der Zeitpunkt wird für den nächsten Start nicht gespeichert.</translation>
    </message>
    <message>
        <source>Rest the pointer on a marker and a tooltip gives that place&apos;s time at the moment shown and its offset from GMT: &lt;i&gt;Osaka (Japan) &amp;middot; Monday 03:31 pm &amp;middot; GMT+09:00&lt;/i&gt;. With World Location Markers on, every marker has one; otherwise the chosen place&apos;s and each pinned place&apos;s.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Ruht der Mauszeiger auf einer Markierung, nennt ein Tooltip die Uhrzeit dieses Ortes zum gezeigten Zeitpunkt und seine Abweichung von GMT: &lt;i&gt;Osaka (Japan) &amp;middot; Montag 15:31 &amp;middot; GMT+09:00&lt;/i&gt;. Mit eingeschalteten Ortsmarkierungen auf der Weltkarte hat jede Markierung einen; sonst die des gewählten Ortes und die jedes angehefteten Ortes.</translation>
    </message>
</context>
<context>
    <name>Pellicor#panel</name>
    <message>
        <source>Your places in the panel</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Ihre Orte in der Leiste</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Show in the Panel&lt;/b&gt; puts the globe in your desktop&apos;s panel (KDE Plasma, Xfce, Cinnamon, MATE and Budgie show it, GNOME with the AppIndicator extension). Its tooltip and its menu list the chosen place and the pinned places with their times now, the pinned ones with their working hours, off hours or night. A click on the globe shows or hides the window; its menu also finds the next shared working hour, copies the times and ends Varnelo.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Optionen &amp;rarr; In der Leiste anzeigen&lt;/b&gt; legt den Globus in die Leiste Ihres Desktops (KDE Plasma, Xfce, Cinnamon, MATE und Budgie zeigen ihn, GNOME mit der Erweiterung AppIndicator). Sein Tooltip und sein Menü nennen den gewählten Ort und die angehefteten Orte mit ihrer jetzigen Uhrzeit, die angehefteten mit Arbeitszeit, außerhalb der Arbeitszeit oder Nacht. Ein Klick auf den Globus zeigt oder verbirgt das Fenster; sein Menü findet auch die nächste gemeinsame Arbeitsstunde, kopiert die Zeiten und beendet Varnelo.</translation>
    </message>
    <message>
        <source>While the globe is in the panel, closing the window only hides it: the clock, the wakeup call and its notices go on, and Exit ends Varnelo. Where no panel takes such icons the item is inactive and closing ends Varnelo as usual. Starting Varnelo again while it runs shows the running window.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Solange der Globus in der Leiste ist, verbirgt das Schließen das Fenster nur: die Uhr, der Weckruf und seine Meldungen laufen weiter, und Beenden beendet Varnelo. Wo keine Leiste solche Symbole aufnimmt, ist der Eintrag inaktiv und das Schließen beendet Varnelo wie gewohnt. Ein erneuter Start von Varnelo, während es läuft, zeigt das laufende Fenster.</translation>
    </message>
</context>
<context>
    <name>Pellicor#pinned</name>
    <message>
        <source>Several places at a glance</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Mehrere Orte im Blick</translation>
    </message>
    <message>
        <source>To keep an eye on the people you work with in other places, pin their places: choose a place, then &lt;b&gt;Options &amp;rarr; Pin This Place&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;). The same item unpins the chosen place; its check mark shows whether it is pinned. Up to eight places can be pinned.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Um die Menschen im Blick zu behalten, mit denen Sie an anderen Orten arbeiten, heften Sie deren Orte an: Wählen Sie einen Ort, dann &lt;b&gt;Optionen &amp;rarr; Diesen Ort anheften&lt;/b&gt; (&lt;kbd&gt;Strg&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;). Derselbe Eintrag löst den gewählten Ort wieder; sein Häkchen zeigt, ob er angeheftet ist. Bis zu acht Orte lassen sich anheften.</translation>
    </message>
    <message>
        <source>While a place is pinned, the window is one row taller: under the bias strip, a row shows each pinned place, in the order you pinned them, with its weekday and time. On the map each pinned place has its marker and a label with its time, for example &lt;i&gt;Tokyo 09:00 am&lt;/i&gt;, with the weekday when it is not the chosen place&apos;s (&lt;i&gt;Tokyo Wed 09:00 am&lt;/i&gt;). Rest the pointer on a pinned place&apos;s ring for its tooltip (the place, its weekday and time, its offset), whether World Location Markers is on or off. The colour says what the time is there, and the row&apos;s mark says it too:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Solange ein Ort angeheftet ist, ist das Fenster eine Zeile höher: Unter der Leiste der Zeitabweichungen zeigt eine Zeile jeden angehefteten Ort in der Reihenfolge, in der Sie sie angeheftet haben, mit Wochentag und Uhrzeit. Auf der Karte hat jeder angeheftete Ort seine Markierung und eine Beschriftung mit seiner Uhrzeit, zum Beispiel &lt;i&gt;Tokyo 09:00&lt;/i&gt;, mit dem Wochentag, wenn er nicht der des gewählten Ortes ist (&lt;i&gt;Tokyo Mi 09:00&lt;/i&gt;). Ruht der Mauszeiger auf dem Ring eines angehefteten Ortes, erscheint sein Tooltip (der Ort, sein Wochentag und seine Uhrzeit, seine Abweichung), ob die Ortsmarkierungen auf der Weltkarte ein- oder ausgeschaltet sind. Die Farbe sagt, welche Zeit dort gerade ist, und das Zeichen in der Zeile sagt es ebenfalls:</translation>
    </message>
    <message>
        <source>&lt;b&gt;working hours&lt;/b&gt; (green, a filled square): 9:00 am up to 5:00 pm on a working day there;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Arbeitszeit&lt;/b&gt; (grün, ein gefülltes Quadrat): 9:00 bis 17:00 an einem dortigen Arbeitstag;</translation>
    </message>
    <message>
        <source>&lt;b&gt;night&lt;/b&gt; (blue, a crescent): 10:00 pm up to 7:00 am, any day;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Nacht&lt;/b&gt; (blau, eine Mondsichel): 22:00 bis 7:00, an jedem Tag;</translation>
    </message>
    <message>
        <source>&lt;b&gt;off hours&lt;/b&gt; (yellow, a ring): any other time.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;außerhalb der Arbeitszeit&lt;/b&gt; (gelb, ein Ring): jede andere Zeit.</translation>
    </message>
    <message>
        <source>Working days follow the place&apos;s country: Saturday and Sunday in most of the world, Friday and Saturday in Saudi Arabia or Israel, Thursday and Friday in Afghanistan, Friday alone in Iran, Sunday alone in India. Public holidays are not known to Varnelo: on a holiday a place shows working hours all the same.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Die Arbeitstage richten sich nach dem Land des Ortes: Samstag und Sonntag in den meisten Ländern der Welt, Freitag und Samstag etwa in Saudi-Arabien oder Israel, Donnerstag und Freitag in Afghanistan, nur Freitag im Iran, nur Sonntag in Indien. Feiertage kennt Varnelo nicht: An einem Feiertag zeigt ein Ort trotzdem Arbeitszeit.</translation>
    </message>
    <message>
        <source>To find an hour that suits everyone, press &lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Options &amp;rarr; Next Shared Working Hour&lt;/b&gt;): the clock moves to the next hour, from its start to its end, in which every pinned place is within its working hours. A meeting starts on somebody&apos;s whole hour, so the clock steps through the whole hours of the chosen place&apos;s clock and of every pinned place&apos;s clock: a place whose clock is a quarter or half an hour off adds its own whole hours. &lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Previous Shared Working Hour&lt;/b&gt;) looks back the same way. Only the pinned places&apos; working hours count; pin the chosen place too if it should. Both look 14 days ahead or back; when no hour suits everyone, a message names the place that shares the fewest working hours with the others, and the clock stays where it was. With no place chosen, both items are inactive. As with the arrow keys, &lt;kbd&gt;Home&lt;/kbd&gt; comes back to now.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Um eine Stunde zu finden, die allen passt, drücken Sie &lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Optionen &amp;rarr; Nächste gemeinsame Arbeitsstunde&lt;/b&gt;): Die Uhr geht zur nächsten Stunde, von ihrem Anfang bis zu ihrem Ende, in der jeder angeheftete Ort in seiner Arbeitszeit ist. Ein Treffen beginnt zur vollen Stunde von irgendjemandem, daher geht die Uhr die vollen Stunden der Uhr des gewählten Ortes und der Uhr jedes angehefteten Ortes durch: Ein Ort, dessen Uhr um eine Viertel- oder halbe Stunde verschoben ist, bringt seine eigenen vollen Stunden mit. &lt;kbd&gt;Umschalt&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Vorherige gemeinsame Arbeitsstunde&lt;/b&gt;) sucht ebenso rückwärts. Nur die Arbeitszeiten der angehefteten Orte zählen; heften Sie den gewählten Ort ebenfalls an, wenn er mitzählen soll. Beide suchen 14 Tage vor oder zurück; passt keine Stunde allen, nennt eine Meldung den Ort, der die wenigsten Arbeitsstunden mit den anderen teilt, und die Uhr bleibt, wo sie war. Ist kein Ort gewählt, sind beide Einträge nicht verfügbar. Wie bei den Pfeiltasten kehrt &lt;kbd&gt;Pos1&lt;/kbd&gt; zu jetzt zurück.</translation>
    </message>
    <message>
        <source>For example, with Kathmandu and London pinned and London chosen, from Monday 1 March 2027 at 17:30 GMT, &lt;kbd&gt;F3&lt;/kbd&gt; goes to Tuesday 09:00, then 09:15 (15:00 in Kathmandu), then 10:00, London time.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Ein Beispiel: Sind Kathmandu und London angeheftet und ist London gewählt, geht &lt;kbd&gt;F3&lt;/kbd&gt; von Montag, dem 1. März 2027, 17:30 GMT aus zu Dienstag 09:00, dann 09:15 (15:00 in Kathmandu), dann 10:00, jeweils Londoner Zeit.</translation>
    </message>
</context>
<context>
    <name>Pellicor#settings</name>
    <message>
        <source>What Varnelo remembers</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Was Varnelo sich merkt</translation>
    </message>
    <message>
        <source>When you close Varnelo it keeps, for the next start:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Wenn Sie Varnelo schließen, behält es für den nächsten Start:</translation>
    </message>
    <message>
        <source>the chosen place;</source>
        <extracomment>A list item.</extracomment>
        <translation>den gewählten Ort;</translation>
    </message>
    <message>
        <source>the time format;</source>
        <extracomment>A list item.</extracomment>
        <translation>das Zeitformat;</translation>
    </message>
    <message>
        <source>Day and Night, and the pinned places;</source>
        <extracomment>A list item.</extracomment>
        <translation>Tag und Nacht und die angehefteten Orte;</translation>
    </message>
    <message>
        <source>the window&apos;s position on the screen (not when it was closed while minimised: then the last position from a normal close is kept).</source>
        <extracomment>A list item.</extracomment>
        <translation>die Position des Fensters auf dem Bildschirm (nicht, wenn es im minimierten Zustand geschlossen wurde: dann bleibt die Position vom letzten gewöhnlichen Schließen).</translation>
    </message>
    <message>
        <source>The wakeup call and World Location Markers are not kept: both start off. On the very first start the window is centred on the screen, the first place in the list is chosen and the 12-hour format is used. A window whose stored position would reach past the right or bottom edge of the screen (for example after a change to a smaller screen) opens at the top-left corner.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Der Weckruf und die Ortsmarkierungen auf der Weltkarte werden nicht gespeichert: Beide beginnen ausgeschaltet. Beim allerersten Start steht das Fenster in der Mitte des Bildschirms, der erste Ort der Liste ist gewählt und das 12-Stunden-Format in Gebrauch. Ein Fenster, dessen gespeicherte Position über den rechten oder unteren Rand des Bildschirms hinausreichen würde (etwa nach dem Wechsel zu einem kleineren Bildschirm), öffnet sich in der linken oberen Ecke.</translation>
    </message>
    <message>
        <source>The settings live in &lt;code&gt;~/.config/VizuvOrev/VizuvOrev.ini&lt;/code&gt; (or under &lt;code&gt;$XDG_CONFIG_HOME&lt;/code&gt; when that is set). Delete the file to start afresh.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Die Einstellungen stehen in &lt;code&gt;~/.config/VizuvOrev/VizuvOrev.ini&lt;/code&gt; (oder unter &lt;code&gt;$XDG_CONFIG_HOME&lt;/code&gt;, wenn das gesetzt ist). Löschen Sie die Datei, um von vorn zu beginnen.</translation>
    </message>
    <message>
        <source>whether Varnelo shows in the panel;</source>
        <extracomment>A list item.</extracomment>
        <translation>ob Varnelo in der Leiste erscheint;</translation>
    </message>
    <message>
        <source>A logout, a shutdown or a TERM signal keeps them as closing does.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Eine Abmeldung, ein Herunterfahren oder ein TERM-Signal bewahrt sie wie das Schließen.</translation>
    </message>
</context>
<context>
    <name>Pellicor#sharing</name>
    <message>
        <source>Handing on an hour</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Eine Stunde weitergeben</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Copy the Times&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;) puts the moment the clock shows on the clipboard as plain text, ready to paste into a message: a line for the chosen place, then one for each pinned place, each with its date, its time and its offset from GMT, as in &lt;code&gt;Tokyo (Japan): Thursday 14 January 2027, 23:00 (GMT+09:00)&lt;/code&gt;. After &lt;kbd&gt;F3&lt;/kbd&gt; it copies the hour found, not now.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Optionen &amp;rarr; Zeiten kopieren&lt;/b&gt; (&lt;kbd&gt;Strg&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;) legt den Zeitpunkt, den die Uhr zeigt, als reinen Text in die Zwischenablage, bereit zum Einfügen in eine Nachricht: eine Zeile für den gewählten Ort, dann je eine für jeden angehefteten Ort, jede mit Datum, Uhrzeit und Abstand zu GMT, etwa &lt;code&gt;Tokyo (Japan): Donnerstag, 14. Januar 2027, 23:00 (GMT+09:00)&lt;/code&gt;. Nach &lt;kbd&gt;F3&lt;/kbd&gt; kopiert es die gefundene Stunde, nicht die jetzige.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Save as Calendar Event…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;) saves the same moment as an event an hour long in a file that calendar programs open (iCalendar, &lt;code&gt;.ics&lt;/code&gt;), the copied lines as its description. Its times are written in UTC, so the event lands at the same instant in every zone. Both items are inactive while the wakeup-call panel is shown.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Optionen &amp;rarr; Als Kalendertermin speichern…&lt;/b&gt; (&lt;kbd&gt;Strg&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;) speichert denselben Zeitpunkt als einstündigen Termin in einer Datei, die Kalenderprogramme öffnen (iCalendar, &lt;code&gt;.ics&lt;/code&gt;), mit den kopierten Zeilen als Beschreibung. Seine Zeiten stehen in UTC, so liegt der Termin in jeder Zeitzone auf demselben Augenblick. Beide Einträge sind inaktiv, solange das Weckruf-Feld zu sehen ist.</translation>
    </message>
</context>
<context>
    <name>Pellicor#sources</name>
    <message>
        <source>Data sources and credits</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Datenquellen und Nachweise</translation>
    </message>
    <message>
        <source>The land on the map, on the globes and on the icon: &lt;b&gt;Natural Earth&lt;/b&gt; 1:50m country shapes, public domain. Made with Natural Earth.</source>
        <extracomment>A list item.</extracomment>
        <translation>Das Land auf der Karte, auf den Globen und auf dem Symbol: die Länderumrisse 1:50m von &lt;b&gt;Natural Earth&lt;/b&gt;, gemeinfrei. Made with Natural Earth.</translation>
    </message>
    <message>
        <source>The time-zone bands of the map: time-zone boundaries derived from OpenStreetMap data, &lt;b&gt;&amp;copy; OpenStreetMap contributors, ODbL&lt;/b&gt; (Open Database License 1.0).</source>
        <extracomment>A list item.</extracomment>
        <translation>Die Zeitzonenbänder der Karte: aus OpenStreetMap-Daten abgeleitete Zeitzonengrenzen, &lt;b&gt;&amp;copy; OpenStreetMap contributors, ODbL&lt;/b&gt; (Open Database License 1.0).</translation>
    </message>
    <message>
        <source>The offsets and daylight-saving rules of the places, and the coordinates of most of them: the &lt;b&gt;tz database&lt;/b&gt; (IANA time zone database), public domain.</source>
        <extracomment>A list item.</extracomment>
        <translation>Die Zeitabweichungen und Sommerzeitregeln der Orte und die Koordinaten der meisten von ihnen: die &lt;b&gt;tz-Datenbank&lt;/b&gt; (die Zeitzonendatenbank der IANA), gemeinfrei.</translation>
    </message>
    <message>
        <source>A few places&apos; daylight-saving rules are more intricate than Varnelo&apos;s rule texts can say (for example Cairo, Jerusalem, Santiago and Casablanca); for those the nearest rule is used, and on a few days a year the daylight state shown may be off.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Die Sommerzeitregeln einiger Orte sind verwickelter, als Varnelos Regeltexte sagen können (zum Beispiel Kairo, Jerusalem, Santiago und Casablanca); für sie gilt die nächstliegende Regel, und an wenigen Tagen im Jahr kann die angezeigte Sommerzeitangabe falsch sein.</translation>
    </message>
    <message>
        <source>The cities that can be added, with their regions, countries, time zones and coordinates: &lt;b&gt;GeoNames&lt;/b&gt;, Creative Commons Attribution 4.0 (CC BY 4.0), as Debian&apos;s libgeonames packages them.</source>
        <extracomment>A list item.</extracomment>
        <translation>Die Städte, die sich hinzufügen lassen, mit Region, Land, Zeitzone und Koordinaten: &lt;b&gt;GeoNames&lt;/b&gt;, Creative Commons Namensnennung 4.0 (CC BY 4.0), wie Debians libgeonames sie mitbringt.</translation>
    </message>
</context>
<context>
    <name>Pellicor#strip</name>
    <message>
        <source>The bias strip</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Die Leiste der Zeitabweichungen</translation>
    </message>
    <message>
        <source>The strip at the bottom reads, for the chosen place, as signed hours and minutes:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Die Leiste unten zeigt für den gewählten Ort Stunden und Minuten mit Vorzeichen:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Std. GMT Bias&lt;/b&gt;: the place&apos;s standard offset from GMT (Greenwich Mean Time), without daylight saving time.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Normalzeit zu GMT&lt;/b&gt;: die Abweichung der Normalzeit des Ortes von GMT (Greenwich Mean Time), ohne Sommerzeit.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Current GMT Bias&lt;/b&gt;: its offset from GMT now, with daylight saving time when it is in force.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Aktuell zu GMT&lt;/b&gt;: seine Abweichung von GMT jetzt, mit Sommerzeit, wenn sie gilt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Local Time Bias&lt;/b&gt;: how far the place&apos;s clock is ahead of (+) or behind (&amp;minus;) your own computer&apos;s clock now.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Zur Systemzeit&lt;/b&gt;: wie weit die Uhr des Ortes der Uhr Ihres eigenen Rechners jetzt voraus (+) ist oder hinterher (&amp;minus;).</translation>
    </message>
    <message>
        <source>For example, Chicago in summer seen from New York reads &lt;i&gt;Std. GMT Bias: -06:00 Hours&lt;/i&gt;, &lt;i&gt;Current GMT Bias: -05:00 Hours&lt;/i&gt;, &lt;i&gt;Local Time Bias: -01:00 Hours&lt;/i&gt;. Offsets of half or three quarters of an hour show as, for example, -03:30.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Zum Beispiel zeigt Chicago im Sommer, von New York aus gesehen, &lt;i&gt;Normalzeit zu GMT: -06:00&lt;/i&gt;, &lt;i&gt;Aktuell zu GMT: -05:00&lt;/i&gt;, &lt;i&gt;Zur Systemzeit: -01:00&lt;/i&gt;. Abweichungen von einer halben oder Dreiviertelstunde erscheinen zum Beispiel als -03:30.</translation>
    </message>
</context>
<context>
    <name>Pellicor#timesource</name>
    <message>
        <source>Where the times come from</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Woher die Zeiten kommen</translation>
    </message>
    <message>
        <source>Your computer&apos;s own time and offset come from its clock and its time-zone setting, read afresh every second, so the hour that repeats when the clocks go back shows right in both halves, and a change of the computer&apos;s time zone shows within a minute. Each place&apos;s time, offset and daylight saving time come from the system&apos;s &lt;b&gt;tz database&lt;/b&gt; (the zone named in &lt;code&gt;maindata.dat&lt;/code&gt;, read from &lt;code&gt;/usr/share/zoneinfo&lt;/code&gt;), which the &lt;code&gt;tzdata&lt;/code&gt; package keeps current when governments move their clocks; a newer database is picked up within a minute, without a restart.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Die Zeit und die Abweichung Ihres eigenen Rechners kommen von seiner Uhr und seiner Zeitzoneneinstellung, jede Sekunde neu gelesen; so zeigt sich die Stunde, die sich beim Zurückstellen der Uhren wiederholt, in beiden Hälften richtig, und ein Wechsel der Zeitzone des Rechners zeigt sich binnen einer Minute. Die Zeit, die Abweichung und die Sommerzeit jedes Ortes kommen aus der &lt;b&gt;tz-Datenbank&lt;/b&gt; des Systems (die in &lt;code&gt;maindata.dat&lt;/code&gt; genannte Zone, gelesen aus &lt;code&gt;/usr/share/zoneinfo&lt;/code&gt;), die das Paket &lt;code&gt;tzdata&lt;/code&gt; aktuell hält, wenn Regierungen ihre Uhren verstellen; eine neuere Datenbank wird binnen einer Minute übernommen, ohne Neustart.</translation>
    </message>
    <message>
        <source>&quot;Daylight Savings Time&quot; means the place&apos;s clock is ahead of its standard time as people there know it, by however much the database says (half an hour on Lord Howe Island). Ireland&apos;s winter is its standard time. Casablanca keeps standard time all year: its standard offset is +01:00, and during the month around Ramadan its clock reads +00:00, still shown as Standard Time.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>„Sommerzeit“ bedeutet, dass die Uhr des Ortes seiner Normalzeit, wie die Menschen dort sie kennen, voraus ist, um so viel, wie die Datenbank sagt (eine halbe Stunde auf der Lord-Howe-Insel). Irlands Winter ist seine Normalzeit. Casablanca behält das ganze Jahr Normalzeit: Seine Normalzeit ist +01:00, und im Monat um den Ramadan zeigt seine Uhr +00:00, weiterhin als Normalzeit angezeigt.</translation>
    </message>
    <message>
        <source>Without the tz database, or for a zone it lacks, Varnelo falls back on the rules written in &lt;code&gt;maindata.dat&lt;/code&gt;: one hour of daylight saving time on the dates the six rule codes can say, which for a few places (such as Casablanca, Cairo, Jerusalem, Santiago or Lord Howe Island) is off on some days or by some minutes.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Ohne die tz-Datenbank, oder für eine Zone, die ihr fehlt, greift Varnelo auf die Regeln in &lt;code&gt;maindata.dat&lt;/code&gt; zurück: eine Stunde Sommerzeit an den Tagen, die die sechs Regelcodes ausdrücken können, was für einige Orte (etwa Casablanca, Kairo, Jerusalem, Santiago oder die Lord-Howe-Insel) an manchen Tagen oder um einige Minuten danebenliegt.</translation>
    </message>
</context>
<context>
    <name>Pellicor#top</name>
    <message>
        <source>Varnelo Help</source>
        <extracomment>The page&apos;s title, shown by the browser.
----------
The page&apos;s heading.</extracomment>
        <translatorcomment>Die Seite spricht die Leser mit „Sie“ an. Menüeinträge, Schaltflächen, Beschriftungen und Meldungen genau so, wie der Katalog des Programms (assets/translations/varnelo_de.ts) sie zeigt; der Test der Hilfeseite prüft das. Nach einer Abweichung wie „-06:00“ keine Einheit.</translatorcomment>
        <translation>Varnelo-Hilfe</translation>
    </message>
    <message>
        <source>Varnelo is a world clock. Pick a place and the window shows the time there, whether the place is on daylight saving time, and how far its clock is from GMT and from your own. A map of the world&apos;s time zones marks the place, a small globe turns with the hours, and a wakeup call can ring at a time on the chosen place&apos;s clock.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Varnelo ist eine Weltuhr. Wählen Sie einen Ort, und das Fenster zeigt die Uhrzeit dort, ob dort Sommerzeit gilt und wie weit seine Uhr von GMT und von Ihrer eigenen abweicht. Eine Karte der Zeitzonen der Welt markiert den Ort, ein kleiner Globus dreht sich mit den Stunden, und ein Weckruf kann zu einer Uhrzeit des gewählten Ortes klingeln.</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#window&quot;&gt;The window&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#window&quot;&gt;Das Fenster&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#choosing&quot;&gt;Choosing a place&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#choosing&quot;&gt;Einen Ort wählen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#formats&quot;&gt;Time formats&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#formats&quot;&gt;Zeitformate&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#markers&quot;&gt;Markers on the map&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#markers&quot;&gt;Markierungen auf der Karte&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#daynight&quot;&gt;Day and night&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#daynight&quot;&gt;Tag und Nacht&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#moment&quot;&gt;Another moment&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#moment&quot;&gt;Ein anderer Zeitpunkt&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#pinned&quot;&gt;Mehrere Orte im Blick&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#strip&quot;&gt;The bias strip&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#strip&quot;&gt;Die Leiste der Zeitabweichungen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#globe&quot;&gt;The globe&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#globe&quot;&gt;Der Globus&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#wakeup&quot;&gt;The wakeup call&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#wakeup&quot;&gt;Der Weckruf&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#unseen&quot;&gt;When the window is hidden, or the computer slept&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#unseen&quot;&gt;Wenn das Fenster verdeckt ist oder der Rechner schlief&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#menus&quot;&gt;Menus and keys&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#menus&quot;&gt;Menüs und Tasten&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#about&quot;&gt;The About box&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#about&quot;&gt;Das Fenster „Über Varnelo“&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#settings&quot;&gt;What Varnelo remembers&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#settings&quot;&gt;Was Varnelo sich merkt&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#files&quot;&gt;Files&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#files&quot;&gt;Dateien&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#timesource&quot;&gt;Where the times come from&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#timesource&quot;&gt;Woher die Zeiten kommen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#sources&quot;&gt;Data sources and credits&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#sources&quot;&gt;Datenquellen und Nachweise&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#cities&quot;&gt;Any city of the world&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#cities&quot;&gt;Jede Stadt der Welt&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#sharing&quot;&gt;Handing on an hour&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href="#sharing"&gt;Eine Stunde weitergeben&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#panel&quot;&gt;Your places in the panel&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href="#panel"&gt;Ihre Orte in der Leiste&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Pellicor#unseen</name>
    <message>
        <source>When the window is hidden, or the computer slept</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Wenn das Fenster verdeckt ist oder der Rechner schlief</translation>
    </message>
    <message>
        <source>The wakeup call reaches you even when you are not looking at Varnelo:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Der Weckruf erreicht Sie auch, wenn Sie nicht auf Varnelo schauen:</translation>
    </message>
    <message>
        <source>When it starts ringing, your desktop shows a notice &lt;i&gt;Wakeup Call&lt;/i&gt; with the time and the place, for example &lt;i&gt;07:00 am in Osaka (Japan)&lt;/i&gt;, marked urgent, so it shows even where other notices are held back. Its &lt;b&gt;Snooze&lt;/b&gt; and &lt;b&gt;Cancel&lt;/b&gt; buttons do what the panel&apos;s buttons do. The notice goes away when you snooze or cancel the alarm, or when its minute is over. Without a notification service on your desktop the alarm simply rings as before.</source>
        <extracomment>A list item.</extracomment>
        <translation>Wenn er zu klingeln beginnt, zeigt Ihr Desktop eine Benachrichtigung &lt;i&gt;Weckruf&lt;/i&gt; mit der Uhrzeit und dem Ort, zum Beispiel &lt;i&gt;07:00 in Osaka (Japan)&lt;/i&gt;, als dringend gekennzeichnet, damit sie auch dort erscheint, wo andere Benachrichtigungen zurückgehalten werden. Ihre Schaltflächen &lt;b&gt;Schlummern&lt;/b&gt; und &lt;b&gt;Abbrechen&lt;/b&gt; tun dasselbe wie die des Felds. Die Benachrichtigung verschwindet, wenn Sie den Weckruf schlummern lassen oder abbrechen oder wenn seine Minute vorbei ist. Ohne Benachrichtigungsdienst auf Ihrem Desktop klingelt der Weckruf einfach wie bisher.</translation>
    </message>
    <message>
        <source>If the window is minimised or behind other windows, it asks for attention: the taskbar or window list marks it until you bring it to the front.</source>
        <extracomment>A list item.</extracomment>
        <translation>Ist das Fenster minimiert oder von anderen Fenstern verdeckt, bittet es um Aufmerksamkeit: Die Taskleiste oder Fensterliste hebt es hervor, bis Sie es nach vorn holen.</translation>
    </message>
    <message>
        <source>The sound plays as your desktop&apos;s alarm sound, so the volume you set for alarms and your do-not-disturb settings apply to it.</source>
        <extracomment>A list item.</extracomment>
        <translation>Der Ton spielt als Weckton Ihres Desktops, daher gelten die Lautstärke, die Sie für Wecktöne eingestellt haben, und Ihre Einstellungen für „Nicht stören“ auch für ihn.</translation>
    </message>
    <message>
        <source>If the computer was asleep at the alarm minute (suspended, or its clock was set forward past it), Varnelo notices as soon as it runs again:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Schlief der Rechner zur Weckminute (im Ruhezustand, oder seine Uhr wurde darüber hinaus vorgestellt), bemerkt Varnelo es, sobald es wieder läuft:</translation>
    </message>
    <message>
        <source>If that minute began at most an hour ago, the alarm rings at once, for a minute, and the notice says how late it is: &lt;i&gt;Wakeup Call 07:00 am (4 minutes late)&lt;/i&gt;. Snooze then rings again ten minutes after that late ring.</source>
        <extracomment>A list item.</extracomment>
        <translation>Hat diese Minute vor höchstens einer Stunde begonnen, klingelt der Weckruf sofort, eine Minute lang, und die Benachrichtigung sagt, wie spät er kommt: &lt;i&gt;Weckruf 07:00 (4 Minuten zu spät)&lt;/i&gt;. Schlummern klingelt dann zehn Minuten nach diesem verspäteten Klingeln erneut.</translation>
    </message>
    <message>
        <source>If it began more than an hour ago, the alarm stays silent but a notice says so (&lt;i&gt;Wakeup Call 07:00 am missed&lt;/i&gt;), the panel shows the time since the alarm, and it rings at the same time the next day.</source>
        <extracomment>A list item.</extracomment>
        <translation>Hat sie vor mehr als einer Stunde begonnen, bleibt der Weckruf still, aber eine Benachrichtigung sagt es (&lt;i&gt;Weckruf 07:00 verpasst&lt;/i&gt;), das Feld zeigt die Zeit seit dem Weckruf, und er klingelt am nächsten Tag zur selben Zeit.</translation>
    </message>
    <message>
        <source>An alarm rings once for each day: if the clock is set back over a time that has already rung, it does not ring that time again.</source>
        <extracomment>A list item.</extracomment>
        <translation>Ein Weckruf klingelt einmal pro Tag: Wird die Uhr über eine Zeit zurückgestellt, zu der er schon geklingelt hat, klingelt er zu dieser Zeit nicht noch einmal.</translation>
    </message>
    <message>
        <source>When the place&apos;s clocks go forward and skip the alarm time (02:30 on the night summer time begins, say), the alarm rings when the clocks skip it, at 03:00. When they go back and show the alarm time twice, it rings the first time only. The countdown is always the real time left.</source>
        <extracomment>A list item.</extracomment>
        <translation>Stellen die Uhren des Ortes vor und überspringen die Weckzeit (etwa 02:30 in der Nacht, in der die Sommerzeit beginnt), klingelt der Weckruf, wenn die Uhren sie überspringen, um 03:00. Stellen sie zurück und zeigen die Weckzeit zweimal, klingelt er nur beim ersten Mal. Der Countdown ist immer die wirklich verbleibende Zeit.</translation>
    </message>
    <message>
        <source>Choosing another place is not sleeping: an alarm minute the new place&apos;s clock has already passed does not ring late.</source>
        <extracomment>A list item.</extracomment>
        <translation>Einen anderen Ort zu wählen ist kein Schlaf: Eine Weckminute, die die Uhr des neuen Ortes schon hinter sich hat, klingelt nicht verspätet.</translation>
    </message>
</context>
<context>
    <name>Pellicor#wakeup</name>
    <message>
        <source>The wakeup call</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Der Weckruf</translation>
    </message>
    <message>
        <source>The wakeup call is an alarm on the chosen place&apos;s clock: set 07:00 with Tokyo chosen and it rings when it is 07:00 in Tokyo.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Der Weckruf ist ein Wecker nach der Uhr des gewählten Ortes: Stellen Sie 07:00 mit Tokyo als gewähltem Ort, klingelt er, wenn es in Tokyo 07:00 ist.</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;rarr; Wakeup Call&lt;/b&gt; shows the wakeup-call panel in place of the map (choose it again to bring the map back).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Datei &amp;rarr; Weckruf&lt;/b&gt; zeigt das Weckruf-Feld anstelle der Karte (wählen Sie den Eintrag noch einmal, um die Karte zurückzuholen).</translation>
    </message>
    <message>
        <source>Type the time in the box, for example &lt;i&gt;06:30 am&lt;/i&gt; or &lt;i&gt;18:45&lt;/i&gt;, or move the scroll bar below it: its arrows step one minute, a click beside the thumb steps half an hour, from 00:00 to 23:59.</source>
        <extracomment>A list item.</extracomment>
        <translation>Tippen Sie die Zeit in das Feld, zum Beispiel &lt;i&gt;06:30 am&lt;/i&gt; oder &lt;i&gt;18:45&lt;/i&gt;, oder verschieben Sie die Bildlaufleiste darunter: Ihre Pfeile gehen um eine Minute weiter, ein Klick neben den Schieber um eine halbe Stunde, von 00:00 bis 23:59.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Set&lt;/b&gt;. The alarm is armed for the next time the place&apos;s clock shows that hour and minute, later today or tomorrow, and the panel counts down the time remaining (hh:mm:ss). Setting the present minute arms it for tomorrow, yet it rings at once, for the rest of this minute. A text that is not a time gives the message &lt;i&gt;Invalid Alarm Time Specified&lt;/i&gt; and leaves the alarm as it was.</source>
        <extracomment>A list item.</extracomment>
        <translation>Drücken Sie &lt;b&gt;Stellen&lt;/b&gt;. Der Weckruf ist dann für das nächste Mal gestellt, zu dem die Uhr des Ortes diese Stunde und Minute zeigt, später heute oder morgen, und das Feld zählt die verbleibende Zeit herunter (hh:mm:ss). Wird die gerade laufende Minute gestellt, gilt der Weckruf für morgen, klingelt aber sofort, für den Rest dieser Minute. Ein Text, der keine Uhrzeit ist, gibt die Meldung &lt;i&gt;Ungültige Weckzeit&lt;/i&gt; und lässt den Weckruf, wie er war.</translation>
    </message>
    <message>
        <source>When the place&apos;s clock reaches that minute, Varnelo plays its alarm sound, again and again until the minute is over.</source>
        <extracomment>A list item.</extracomment>
        <translation>Erreicht die Uhr des Ortes diese Minute, spielt Varnelo seinen Weckton, wieder und wieder, bis die Minute vorbei ist.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Snooze&lt;/b&gt; (available once the alarm has rung) moves the alarm ten minutes on, and the snoozed time becomes the alarm&apos;s daily time: snoozed from 07:00, it rings at 07:10 the next day too. &lt;b&gt;Cancel&lt;/b&gt; disarms the alarm and hides the panel.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Schlummern&lt;/b&gt; (verfügbar, sobald der Weckruf geklingelt hat) schiebt den Weckruf zehn Minuten weiter, und die geschlummerte Zeit wird zur täglichen Weckzeit: Von 07:00 aus geschlummert, klingelt er auch am nächsten Tag um 07:10. &lt;b&gt;Abbrechen&lt;/b&gt; schaltet den Weckruf aus und blendet das Feld aus.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound Test&lt;/b&gt; plays the alarm sound once, so you can set your volume.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Ton testen&lt;/b&gt; spielt den Weckton einmal, damit Sie die Lautstärke einstellen können.</translation>
    </message>
    <message>
        <source>Good to know:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Gut zu wissen:</translation>
    </message>
    <message>
        <source>Hiding the panel does not disarm the alarm: it rings while the map is shown.</source>
        <extracomment>A list item.</extracomment>
        <translation>Das Ausblenden des Felds schaltet den Weckruf nicht aus: Er klingelt, während die Karte angezeigt wird.</translation>
    </message>
    <message>
        <source>An alarm that is not cancelled rings again at the same time the next day.</source>
        <extracomment>A list item.</extracomment>
        <translation>Ein Weckruf, der nicht abgebrochen wird, klingelt am nächsten Tag zur selben Zeit wieder.</translation>
    </message>
    <message>
        <source>The alarm follows whatever place is chosen: choosing another place moves the moment it rings to that place&apos;s clock.</source>
        <extracomment>A list item.</extracomment>
        <translation>Der Weckruf folgt dem jeweils gewählten Ort: Die Wahl eines anderen Ortes legt den Augenblick, zu dem er klingelt, auf die Uhr dieses Ortes.</translation>
    </message>
    <message>
        <source>The alarm rings only while Varnelo is running (minimised is fine).</source>
        <extracomment>A list item.</extracomment>
        <translation>Der Weckruf klingelt nur, solange Varnelo läuft (minimiert genügt).</translation>
    </message>
    <message>
        <source>The sound is &lt;code&gt;alarm.wav&lt;/code&gt; from Varnelo&apos;s own folder, played through your desktop&apos;s sound system. If that file is missing or cannot be played, the desktop&apos;s own alarm sound plays instead; without that, a chime built into Varnelo; and with no sound system at all, the system bell.</source>
        <extracomment>A list item.</extracomment>
        <translation>Der Ton ist &lt;code&gt;alarm.wav&lt;/code&gt; aus Varnelos eigenem Ordner, gespielt über das Tonsystem Ihres Desktops. Fehlt die Datei oder lässt sie sich nicht abspielen, spielt stattdessen der Weckton des Desktops; ohne diesen ein in Varnelo eingebauter Glockenton; und ganz ohne Tonsystem die Systemglocke.</translation>
    </message>
</context>
<context>
    <name>Pellicor#window</name>
    <message>
        <source>The window</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Das Fenster</translation>
    </message>
    <message>
        <source>From top to bottom:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Von oben nach unten:</translation>
    </message>
    <message>
        <source>&lt;b&gt;The banner.&lt;/b&gt; On the left, the globe. Beside it, the chosen place with a small down arrow that opens the list of places. On the right, the place&apos;s present time and, below it, &lt;i&gt;Standard Time&lt;/i&gt; or &lt;i&gt;Daylight Savings Time&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Das Banner.&lt;/b&gt; Links der Globus. Daneben der gewählte Ort mit einem kleinen Pfeil nach unten, der die Ortsliste öffnet. Rechts die jetzige Uhrzeit des Ortes und darunter &lt;i&gt;Normalzeit&lt;/i&gt; oder &lt;i&gt;Sommerzeit&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The map.&lt;/b&gt; The world&apos;s time zones, each band of the same standard offset in one colour, with the offsets from &amp;minus;11 to +12 hours written along the bottom. The chosen place is marked with a small ring and its name.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Die Karte.&lt;/b&gt; Die Zeitzonen der Welt, jedes Band derselben Normalzeit in einer Farbe, mit den Abweichungen von &amp;minus;11 bis +12 Stunden am unteren Rand. Der gewählte Ort ist mit einem kleinen Ring und seinem Namen markiert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The bias strip&lt;/b&gt; along the bottom edge: three offsets of the chosen place (see &lt;a href=&quot;#strip&quot;&gt;The bias strip&lt;/a&gt;).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Die Leiste der Zeitabweichungen&lt;/b&gt; am unteren Rand: drei Abweichungen des gewählten Ortes (siehe &lt;a href=&quot;#strip&quot;&gt;Die Leiste der Zeitabweichungen&lt;/a&gt;).</translation>
    </message>
    <message>
        <source>When the window is minimised, its title in the task bar shows the chosen place&apos;s time, so you can read it without opening the window.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Ist das Fenster minimiert, zeigt sein Titel in der Taskleiste die Uhrzeit des gewählten Ortes, sodass Sie sie ablesen können, ohne das Fenster zu öffnen.</translation>
    </message>
</context>
</TS>
