<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Pellicor#about</name>
    <message>
        <source>The About box</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Okno O programie</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;rarr; About&lt;/b&gt; shows Varnelo&apos;s name and version over a globe that turns eastward, hour by hour, round and round. Close it with its close box; until then the main window waits.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Pomoc &amp;rarr; O programie&lt;/b&gt; pokazuje nazwę i wersję Varnelo nad globusem, który obraca się na wschód, godzina po godzinie, bez końca. Zamknij je przyciskiem zamykania; do tego czasu okno główne czeka.</translation>
    </message>
</context>
<context>
    <name>Pellicor#choosing</name>
    <message>
        <source>Choosing a place</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Wybór miejsca</translation>
    </message>
    <message>
        <source>There are four ways; each ends the same way: the banner names the place, the time, the daylight state, the marker and the bias strip all follow at once.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Są cztery sposoby i każdy kończy się tak samo: nagłówek podaje miejsce, a czas, informacja o czasie letnim, znacznik i pasek różnic czasu od razu za nim nadążają.</translation>
    </message>
    <message>
        <source>From the list</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Z listy</translation>
    </message>
    <message>
        <source>Click the down arrow or the place&apos;s name in the banner. The list of places opens over the map; click a place. Clicking the arrow or the name again closes the list without a change.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Kliknij strzałkę albo nazwę miejsca w nagłówku. Lista miejsc otwiera się nad mapą; kliknij miejsce. Ponowne kliknięcie strzałki lub nazwy zamyka listę bez zmian.</translation>
    </message>
    <message>
        <source>By its initial letter</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Po pierwszej literze</translation>
    </message>
    <message>
        <source>Click the map once so that it has the keyboard focus, then press a letter: the first place in the list whose name begins with that letter is chosen. Pressing the same letter again chooses that same first place, not the next one.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Kliknij raz mapę, żeby przejęła klawiaturę, i naciśnij literę: zostanie wybrane pierwsze miejsce na liście, którego nazwa zaczyna się na tę literę. Ta sama litera naciśnięta ponownie wybiera znów to pierwsze miejsce, a nie następne.</translation>
    </message>
    <message>
        <source>With the arrow keys</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Klawiszami strzałek</translation>
    </message>
    <message>
        <source>While the map has the keyboard focus, &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; chooses the place before the present one in the list and &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; the place after it. At the top or the bottom of the list nothing happens.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Gdy mapa ma klawiaturę, &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; wybiera miejsce przed obecnym na liście, a &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; miejsce po nim. Na początku lub końcu listy nic się nie dzieje.</translation>
    </message>
    <message>
        <source>By a click on the map</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Kliknięciem na mapie</translation>
    </message>
    <message>
        <source>Click near a place&apos;s marker: the place whose marker lies within 10 pixels above or below the click and less than 30 pixels to either side is chosen; among several, the one horizontally nearest. A click far from every marker changes nothing. Turn on &lt;i&gt;World Location Markers&lt;/i&gt; (see below) to see where the places are.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Kliknij obok znacznika miejsca: zostanie wybrane miejsce, którego znacznik leży najwyżej 10 pikseli nad lub pod kliknięciem i mniej niż 30 pikseli w lewo lub w prawo od niego; spośród kilku – najbliższe w poziomie. Kliknięcie z dala od wszystkich znaczników niczego nie zmienia. Włącz &lt;i&gt;Znaczniki miejsc na mapie świata&lt;/i&gt; (zob. niżej), żeby zobaczyć, gdzie są miejsca.</translation>
    </message>
    <message>
        <source>While the wakeup-call panel is shown, the list cannot be opened and the keys do nothing; hide the panel first.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Gdy widać panel budzika, listy nie da się otworzyć, a klawisze nic nie robią; najpierw ukryj panel.</translation>
    </message>
    <message>
        <source>Whether a place is on daylight saving time is worked out from its own rules (for example &quot;the last Sunday of March at 01:00&quot;), not from your computer&apos;s. A place without daylight saving time always shows &lt;i&gt;Standard Time&lt;/i&gt;.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>To, czy w danym miejscu obowiązuje czas letni, wynika z jego własnych zasad (na przykład „ostatnia niedziela marca o 01:00”), a nie z zasad twojego komputera. Miejsce bez czasu letniego zawsze pokazuje &lt;i&gt;Czas standardowy&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#cities</name>
    <message>
        <source>Any city of the world</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Dowolne miasto świata</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Add a City…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;F&lt;/kbd&gt;) opens a find box over the map. Type a city&apos;s name, in your language or in English: case and accents do not matter, and the start of any word of the name will do (&quot;york&quot; finds New York). Up to twelve cities show, each with its region, country and time now. &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; move through them, &lt;kbd&gt;Enter&lt;/kbd&gt; or a double-click adds the selected one, and &lt;kbd&gt;Esc&lt;/kbd&gt; closes the box.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opcje &amp;rarr; Dodaj miasto…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;F&lt;/kbd&gt;) otwiera nad mapą pole wyszukiwania. Wpisz nazwę miasta, w swoim języku lub po angielsku: wielkość liter i znaki diakrytyczne nie mają znaczenia, a wystarczy początek dowolnego słowa nazwy („york” znajduje New York). Pojawia się do dwunastu miast, każde z regionem, krajem i obecną godziną. &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; i &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; przechodzą między nimi, &lt;kbd&gt;Enter&lt;/kbd&gt; lub dwukrotne kliknięcie dodaje zaznaczone, a &lt;kbd&gt;Esc&lt;/kbd&gt; zamyka pole.</translation>
    </message>
    <message>
        <source>An added city goes to the end of the list and is chosen. It is a place like the others: it has its marker, its sunrise and sunset, and it can be pinned. Up to 50 cities can be added; they are kept for the next start. &lt;b&gt;Options &amp;rarr; Remove This City&lt;/b&gt; takes the chosen added city out of the list again.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Dodane miasto trafia na koniec listy i zostaje wybrane. Jest miejscem jak pozostałe: ma swój znacznik, wschód i zachód słońca i można je przypiąć. Można dodać do 50 miast; zostają zapamiętane do następnego uruchomienia. &lt;b&gt;Opcje &amp;rarr; Usuń to miasto&lt;/b&gt; usuwa wybrane dodane miasto z listy.</translation>
    </message>
</context>
<context>
    <name>Pellicor#daynight</name>
    <message>
        <source>Day and night</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Dzień i noc</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Day and Night&lt;/b&gt; (&lt;kbd&gt;Alt&lt;/kbd&gt;+&lt;kbd&gt;O&lt;/kbd&gt;, then &lt;kbd&gt;D&lt;/kbd&gt;) shades the part of the map where it is night now, so you see at a glance where the sun is up. Where the sun is above the horizon the map is as usual; through civil twilight, while the sun is up to 6 degrees below the horizon, the shade deepens gradually; beyond that it is night, and the map is evenly darkened. In June the far north stays lit all day and in December it stays dark. The markers and names stay bright on top of the shade, and the strip of offsets under the map is never shaded.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opcje &amp;rarr; Dzień i noc&lt;/b&gt; (&lt;kbd&gt;Alt&lt;/kbd&gt;+&lt;kbd&gt;O&lt;/kbd&gt;, potem &lt;kbd&gt;D&lt;/kbd&gt;) zaciemnia część mapy, na której jest teraz noc, żeby od razu było widać, gdzie świeci słońce. Tam, gdzie słońce jest nad horyzontem, mapa wygląda zwykle; podczas zmierzchu cywilnego, gdy słońce jest do 6 stopni pod horyzontem, cień stopniowo gęstnieje; dalej jest noc, a mapa jest równo przyciemniona. W czerwcu daleka północ jest jasna przez całą dobę, a w grudniu ciemna. Znaczniki i nazwy pozostają jasne na tle cienia, a pasek różnic czasu pod mapą nigdy nie jest zaciemniany.</translation>
    </message>
    <message>
        <source>The shading follows the sun minute by minute from your computer&apos;s clock. The sun&apos;s position is worked out to well within a pixel of the map; the line between day and night is that of the sun&apos;s centre, without the bending of its light by the air, so sunrise and sunset in the almanac come a few minutes earlier and later. Choose the item again to take the shading away. Varnelo remembers the choice for the next start.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Cień podąża za słońcem minuta po minucie według zegara twojego komputera. Położenie słońca jest liczone z dokładnością znacznie lepszą niż piksel mapy; granica dnia i nocy to granica dla środka tarczy słonecznej, bez załamania światła w powietrzu, więc wschód i zachód słońca w kalendarzu przypadają kilka minut wcześniej i później. Wybierz tę pozycję ponownie, aby usunąć cień. Varnelo zapamiętuje wybór na następne uruchomienie.</translation>
    </message>
    <message>
        <source>With Day and Night on, a line under the place&apos;s name gives its &lt;b&gt;sunrise&lt;/b&gt; that day and the &lt;b&gt;sunset&lt;/b&gt; that follows it, in the place&apos;s time: &lt;i&gt;Sunrise 07:12 am &amp;middot; Sunset 04:48 pm&lt;/i&gt;. These are the almanac&apos;s times: the moment the top of the sun&apos;s disc meets a level horizon, with the usual allowance for the bending of its light by the air. They are worked out for the point of the place&apos;s marker on the map, which may lie a few kilometres from the town itself, so they can differ from a local almanac by a minute or two. Near the poles the line says &lt;i&gt;Sun up all day&lt;/i&gt; or &lt;i&gt;Sun down all day&lt;/i&gt;; in the far north in early summer the sunset may fall after midnight, and on the first day of the midnight sun it says &lt;i&gt;No sunset&lt;/i&gt;.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Gdy Dzień i noc jest włączone, wiersz pod nazwą miejsca podaje jego &lt;b&gt;wschód słońca&lt;/b&gt; tego dnia i następujący po nim &lt;b&gt;zachód słońca&lt;/b&gt;, w czasie miejscowym: &lt;i&gt;Wschód słońca 07:12 · Zachód słońca 16:48&lt;/i&gt;. To godziny z kalendarza: chwila, w której górny brzeg tarczy słonecznej dotyka płaskiego horyzontu, ze zwykłą poprawką na załamanie światła w powietrzu. Są liczone dla punktu znacznika miejsca na mapie, który może leżeć kilka kilometrów od samego miasta, więc mogą różnić się od miejscowego kalendarza o minutę lub dwie. W pobliżu biegunów wiersz mówi &lt;i&gt;Słońce nie zachodzi&lt;/i&gt; albo &lt;i&gt;Słońce nie wschodzi&lt;/i&gt;; na dalekiej północy na początku lata zachód słońca może wypaść po północy, a w pierwszym dniu dnia polarnego wiersz mówi &lt;i&gt;Brak zachodu słońca&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#files</name>
    <message>
        <source>Files</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Varnelo&apos;s folder (after installing, &lt;code&gt;/usr/lib/varnelo&lt;/code&gt;) holds, beside the program itself:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Folder Varnelo (po instalacji &lt;code&gt;/usr/lib/varnelo&lt;/code&gt;) zawiera oprócz samego programu:</translation>
    </message>
    <message>
        <source>&lt;code&gt;maindata.dat&lt;/code&gt;: the list of places with their offsets, daylight-saving rules and map positions. Varnelo only reads it.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;maindata.dat&lt;/code&gt;: listę miejsc z ich różnicami czasu, zasadami czasu letniego i położeniem na mapie. Varnelo tylko ją czyta.</translation>
    </message>
    <message>
        <source>&lt;code&gt;alarm.wav&lt;/code&gt;: the wakeup-call sound.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;alarm.wav&lt;/code&gt;: dźwięk budzika.</translation>
    </message>
    <message>
        <source>&lt;code&gt;Pellicor.html&lt;/code&gt;: this page in English, and beside it the same page in each of Varnelo&apos;s other languages, named for the language (&lt;code&gt;Pellicor_de.html&lt;/code&gt; in German, &lt;code&gt;Pellicor_pt_BR.html&lt;/code&gt; in Brazilian Portuguese, and so on).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;Pellicor.html&lt;/code&gt;: tę stronę po angielsku, a obok tę samą stronę w każdym z pozostałych języków Varnelo, nazwaną od języka (&lt;code&gt;Pellicor_de.html&lt;/code&gt; po niemiecku, &lt;code&gt;Pellicor_pt_BR.html&lt;/code&gt; po portugalsku brazylijsku i tak dalej).</translation>
    </message>
</context>
<context>
    <name>Pellicor#formats</name>
    <message>
        <source>Time formats</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Formaty czasu</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Options&lt;/b&gt; menu offers three ways to show the time; the one with the check mark is in use:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Menu &lt;b&gt;Opcje&lt;/b&gt; oferuje trzy sposoby wyświetlania czasu; używany jest ten zaznaczony:</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Format (Regional Settings)&lt;/b&gt;: the date and the time with seconds, laid out as your desktop&apos;s regional settings say.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Format systemowy (ustawienia regionalne)&lt;/b&gt;: data i godzina z sekundami, w układzie zgodnym z ustawieniami regionalnymi twojego pulpitu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;12 Hour Format (AM or PM)&lt;/b&gt;: the weekday and the time in hours and minutes with am or pm, for example &lt;i&gt;Tuesday:&amp;nbsp; 06:15 pm&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Format 12-godzinny (AM lub PM)&lt;/b&gt;: dzień tygodnia i godzina w godzinach i minutach z am lub pm, na przykład &lt;i&gt;wtorek:&amp;nbsp; 06:15 pm&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;24 Hour Format&lt;/b&gt;: the weekday and the time in hours and minutes from 00:00 to 23:59, for example &lt;i&gt;Tuesday:&amp;nbsp; 18:15&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Format 24-godzinny&lt;/b&gt;: dzień tygodnia i godzina w godzinach i minutach od 00:00 do 23:59, na przykład &lt;i&gt;wtorek:&amp;nbsp; 18:15&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>The choice also sets how the wakeup-call time is written: 12-hour with am or pm for the first two, 24-hour for the third.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Wybór decyduje też o zapisie godziny budzika: 12-godzinnym z am lub pm przy dwóch pierwszych, 24-godzinnym przy trzecim.</translation>
    </message>
    <message>
        <source>A press with any mouse button on the time in the banner opens the Options menu right there.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Naciśnięcie dowolnego przycisku myszy na godzinie w nagłówku otwiera menu Opcje w tym właśnie miejscu.</translation>
    </message>
</context>
<context>
    <name>Pellicor#globe</name>
    <message>
        <source>The globe</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Globus</translation>
    </message>
    <message>
        <source>The globe in the top-left corner turns with the hours of GMT, one step of 15 degrees each hour, eastward as the Earth turns, so the meridian it faces moves west and it always faces the part of the world where it is now about noon. At 12:00 GMT it faces Europe and Africa.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Globus w lewym górnym rogu obraca się z godzinami GMT, co godzinę o 15 stopni, na wschód, tak jak Ziemia; południk, ku któremu jest zwrócony, przesuwa się więc na zachód, a globus zawsze pokazuje tę część świata, w której jest teraz mniej więcej południe. O 12:00 GMT pokazuje Europę i Afrykę.</translation>
    </message>
</context>
<context>
    <name>Pellicor#markers</name>
    <message>
        <source>Markers on the map</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Znaczniki na mapie</translation>
    </message>
    <message>
        <source>The chosen place always has its marker, a small ring (&amp;deg;), with its name beside it. Names of places in the right third of the map are written to the left of the ring, so they stay on the map.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Wybrane miejsce zawsze ma swój znacznik, małe kółko (&amp;deg;), z nazwą obok. Nazwy miejsc w prawej jednej trzeciej mapy są pisane na lewo od kółka, żeby zostały na mapie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; World Location Markers&lt;/b&gt; adds a ring for every place in the list. Choose it again to take the rings away; only the chosen place&apos;s marker and name, and the pinned places&apos; rings with their labels, stay.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opcje &amp;rarr; Znaczniki miejsc na mapie świata&lt;/b&gt; dodaje kółko dla każdego miejsca z listy. Wybierz tę pozycję ponownie, aby usunąć kółka; zostają tylko znacznik i nazwa wybranego miejsca oraz kółka przypiętych miejsc z ich etykietami.</translation>
    </message>
</context>
<context>
    <name>Pellicor#menus</name>
    <message>
        <source>Menus and keys</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Menu i klawisze</translation>
    </message>
    <message>
        <source>Menu item</source>
        <extracomment>A table&apos;s column heading.</extracomment>
        <translation>Pozycja menu</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>A table&apos;s column heading.</extracomment>
        <translation>Co robi</translation>
    </message>
    <message>
        <source>File &amp;rarr; System Date &amp;amp; Time Settings</source>
        <extracomment>A table cell.</extracomment>
        <translation>Plik &amp;rarr; Ustawienia daty i czasu systemu</translation>
    </message>
    <message>
        <source>Opens your desktop&apos;s own date and time settings (for example those of GNOME, KDE Plasma or Cinnamon). If none is installed, nothing happens.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Otwiera ustawienia daty i czasu twojego pulpitu (na przykład GNOME, KDE Plasma lub Cinnamon). Jeśli żadne nie są zainstalowane, nic się nie dzieje.</translation>
    </message>
    <message>
        <source>File &amp;rarr; Wakeup Call</source>
        <extracomment>A table cell.</extracomment>
        <translation>Plik &amp;rarr; Budzik</translation>
    </message>
    <message>
        <source>Shows or hides the wakeup-call panel.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Pokazuje lub ukrywa panel budzika.</translation>
    </message>
    <message>
        <source>File &amp;rarr; Exit</source>
        <extracomment>A table cell.</extracomment>
        <translation>Plik &amp;rarr; Zakończ</translation>
    </message>
    <message>
        <source>Closes Varnelo, keeping its settings (as does the window&apos;s close box).</source>
        <extracomment>A table cell.</extracomment>
        <translation>Zamyka Varnelo, zachowując ustawienia (tak jak przycisk zamykania okna).</translation>
    </message>
    <message>
        <source>Options &amp;rarr; the three formats</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opcje &amp;rarr; trzy formaty</translation>
    </message>
    <message>
        <source>See &lt;a href=&quot;#formats&quot;&gt;Time formats&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Zob. &lt;a href=&quot;#formats&quot;&gt;Formaty czasu&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; World Location Markers</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opcje &amp;rarr; Znaczniki miejsc na mapie świata</translation>
    </message>
    <message>
        <source>Marks every place on the map.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Zaznacza każde miejsce na mapie.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Pin This Place (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opcje &amp;rarr; Przypnij to miejsce (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Pins or unpins the chosen place; see &lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Przypina lub odpina wybrane miejsce; zob. &lt;a href=&quot;#pinned&quot;&gt;Kilka miejsc naraz&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Day and Night</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opcje &amp;rarr; Dzień i noc</translation>
    </message>
    <message>
        <source>Shades the night side of the map; see &lt;a href=&quot;#daynight&quot;&gt;Day and night&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Zaciemnia nocną stronę mapy; zob. &lt;a href=&quot;#daynight&quot;&gt;Dzień i noc&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Next Shared Working Hour (&lt;kbd&gt;F3&lt;/kbd&gt;), Previous Shared Working Hour (&lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opcje &amp;rarr; Następna wspólna godzina pracy (&lt;kbd&gt;F3&lt;/kbd&gt;), Poprzednia wspólna godzina pracy (&lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Move the clock to the next or previous whole hour of the chosen place&apos;s or a pinned place&apos;s clock that begins an hour within every pinned place&apos;s working hours; see &lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;. Inactive while no place is chosen.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Przestawiają zegar na następną lub poprzednią pełną godzinę zegara wybranego albo przypiętego miejsca, od której zaczyna się godzina mieszcząca się w godzinach pracy wszystkich przypiętych miejsc; zob. &lt;a href=&quot;#pinned&quot;&gt;Kilka miejsc naraz&lt;/a&gt;. Nieaktywne, dopóki nie wybrano żadnego miejsca.</translation>
    </message>
    <message>
        <source>Help &amp;rarr; Help Topics (&lt;kbd&gt;F1&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Pomoc &amp;rarr; Tematy pomocy (&lt;kbd&gt;F1&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Opens this page in your desktop&apos;s viewer for web pages, in the language Varnelo speaks (in English where there is no page in that language).</source>
        <extracomment>A table cell.</extracomment>
        <translation>Otwiera tę stronę w przeglądarce twojego pulpitu, w języku, w którym mówi Varnelo (po angielsku, jeśli w tym języku strony nie ma).</translation>
    </message>
    <message>
        <source>Help &amp;rarr; About</source>
        <extracomment>A table cell.</extracomment>
        <translation>Pomoc &amp;rarr; O programie</translation>
    </message>
    <message>
        <source>Shows the About box.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Pokazuje okno O programie.</translation>
    </message>
    <message>
        <source>Keys on the map (after a click on it): &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; move through the list, a letter chooses the first place beginning with it; &lt;kbd&gt;&amp;rarr;&lt;/kbd&gt;, &lt;kbd&gt;&amp;larr;&lt;/kbd&gt;, &lt;kbd&gt;Page Down&lt;/kbd&gt;, &lt;kbd&gt;Page Up&lt;/kbd&gt;, &lt;kbd&gt;Home&lt;/kbd&gt; and &lt;kbd&gt;Esc&lt;/kbd&gt; move the clock (see &lt;a href=&quot;#moment&quot;&gt;Another moment&lt;/a&gt;). The underlined letters of the menus work with &lt;kbd&gt;Alt&lt;/kbd&gt;, as usual.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Klawisze na mapie (po jej kliknięciu): &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; i &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; przechodzą po liście, litera wybiera pierwsze miejsce, które się na nią zaczyna; &lt;kbd&gt;&amp;rarr;&lt;/kbd&gt;, &lt;kbd&gt;&amp;larr;&lt;/kbd&gt;, &lt;kbd&gt;Page Down&lt;/kbd&gt;, &lt;kbd&gt;Page Up&lt;/kbd&gt;, &lt;kbd&gt;Home&lt;/kbd&gt; i &lt;kbd&gt;Esc&lt;/kbd&gt; przestawiają zegar (zob. &lt;a href=&quot;#moment&quot;&gt;Inna chwila&lt;/a&gt;). Podkreślone litery menu działają jak zwykle z &lt;kbd&gt;Alt&lt;/kbd&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Show in the Panel</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opcje &amp;rarr; Pokaż w panelu</translation>
    </message>
    <message>
        <source>Shows the places&apos; times in the desktop&apos;s panel; see &lt;a href=&quot;#panel&quot;&gt;Your places in the panel&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Pokazuje godziny miejsc w panelu pulpitu; zobacz &lt;a href="#panel"&gt;Twoje miejsca w panelu&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Copy the Times (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;), Save as Calendar Event… (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opcje &amp;rarr; Kopiuj godziny (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;), Zapisz jako wydarzenie w kalendarzu… (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Hand on the moment shown; see &lt;a href=&quot;#sharing&quot;&gt;Handing on an hour&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Przekazują pokazywaną chwilę; zobacz &lt;a href="#sharing"&gt;Przekazywanie godziny&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#moment</name>
    <message>
        <source>Another moment</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Inna chwila</translation>
    </message>
    <message>
        <source>To see what time it will be somewhere when it is, say, 3 pm at the chosen place, move the clock: click the map, then</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Aby zobaczyć, która godzina będzie gdzieś, gdy w wybranym miejscu będzie, powiedzmy, 15:00, przestaw zegar: kliknij mapę, a potem</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;&amp;rarr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;larr;&lt;/kbd&gt; step to the next and the previous whole hour of the chosen place (an hour its clocks skip is passed over);</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;&amp;rarr;&lt;/kbd&gt; i &lt;kbd&gt;&amp;larr;&lt;/kbd&gt; przechodzą do następnej i poprzedniej pełnej godziny wybranego miejsca (godzina, którą jego zegary przeskakują, jest pomijana);</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Page Down&lt;/kbd&gt; and &lt;kbd&gt;Page Up&lt;/kbd&gt; move a day later and earlier;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;Page Down&lt;/kbd&gt; i &lt;kbd&gt;Page Up&lt;/kbd&gt; przesuwają o dzień później i wcześniej;</translation>
    </message>
    <message>
        <source>the mouse wheel over the map steps the hours too (turned towards you: later);</source>
        <extracomment>A list item.</extracomment>
        <translation>kółko myszy nad mapą także przesuwa godziny (obrócone do siebie: później);</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Home&lt;/kbd&gt; or &lt;kbd&gt;Esc&lt;/kbd&gt; come back to now.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;Home&lt;/kbd&gt; lub &lt;kbd&gt;Esc&lt;/kbd&gt; wracają do teraz.</translation>
    </message>
    <message>
        <source>While you look at another moment, the place&apos;s time, its daylight label, the offsets in the strip, the globe, the night shading and the sun&apos;s times all show that moment, and a line under the place&apos;s name says how far it is from now and what your own clock says then: &lt;i&gt;in 3 h 23 min &amp;middot; here Monday 06:00 pm&lt;/i&gt;. The moment stands still until you move it; choosing another place keeps it, so you can compare places at the same moment. Opening the wakeup panel comes back to now; the wakeup call, its countdown and the time in the minimised window&apos;s title always follow the real time. The moment is not remembered for the next start.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Gdy patrzysz na inną chwilę, czas miejsca, informacja o czasie letnim, różnice na pasku, globus, cień nocy i godziny słońca pokazują tę chwilę, a wiersz pod nazwą miejsca mówi, jak daleko jest ona od teraz i co wtedy pokaże twój zegar: &lt;i&gt;za 3 godziny i 23 minuty &amp;middot; tutaj poniedziałek 18:00&lt;/i&gt;. Chwila stoi w miejscu, dopóki jej nie przesuniesz; wybór innego miejsca ją zachowuje, więc możesz porównać miejsca w tej samej chwili. Otwarcie panelu budzika wraca do teraz; budzik, jego odliczanie i godzina w tytule zminimalizowanego okna zawsze idą za rzeczywistym czasem. Chwila nie jest zapamiętywana na następne uruchomienie.</translation>
    </message>
    <message>
        <source>Rest the pointer on a marker and a tooltip gives that place&apos;s time at the moment shown and its offset from GMT: &lt;i&gt;Osaka (Japan) &amp;middot; Monday 03:31 pm &amp;middot; GMT+09:00&lt;/i&gt;. With World Location Markers on, every marker has one; otherwise the chosen place&apos;s and each pinned place&apos;s.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Zatrzymaj wskaźnik na znaczniku, a podpowiedź poda czas tego miejsca w pokazywanej chwili i jego różnicę względem GMT: &lt;i&gt;Osaka (Japan) &amp;middot; poniedziałek 15:31 &amp;middot; GMT+09:00&lt;/i&gt;. Przy włączonych znacznikach miejsc na mapie świata ma ją każdy znacznik; w przeciwnym razie znacznik wybranego miejsca i każdego przypiętego miejsca.</translation>
    </message>
</context>
<context>
    <name>Pellicor#panel</name>
    <message>
        <source>Your places in the panel</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Twoje miejsca w panelu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Show in the Panel&lt;/b&gt; puts the globe in your desktop&apos;s panel (KDE Plasma, Xfce, Cinnamon, MATE and Budgie show it, GNOME with the AppIndicator extension). Its tooltip and its menu list the chosen place and the pinned places with their times now, the pinned ones with their working hours, off hours or night. A click on the globe shows or hides the window; its menu also finds the next shared working hour, copies the times and ends Varnelo.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opcje &amp;rarr; Pokaż w panelu&lt;/b&gt; umieszcza globus w panelu pulpitu (pokazują go KDE Plasma, Xfce, Cinnamon, MATE i Budgie, a GNOME z rozszerzeniem AppIndicator). Jego podpowiedź i menu wymieniają wybrane miejsce i przypięte miejsca z ich bieżącą godziną, przypięte z godzinami pracy, czasem wolnym lub nocą. Kliknięcie globusa pokazuje lub ukrywa okno; jego menu znajduje też następną wspólną godzinę pracy, kopiuje godziny i zamyka Varnelo.</translation>
    </message>
    <message>
        <source>While the globe is in the panel, closing the window only hides it: the clock, the wakeup call and its notices go on, and Exit ends Varnelo. Where no panel takes such icons the item is inactive and closing ends Varnelo as usual. Starting Varnelo again while it runs shows the running window.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Gdy globus jest w panelu, zamknięcie okna tylko je ukrywa: zegar, budzik i jego powiadomienia działają dalej, a Zakończ zamyka Varnelo. Gdzie żaden panel nie przyjmuje takich ikon, polecenie jest nieaktywne, a zamknięcie okna jak zwykle kończy Varnelo. Ponowne uruchomienie Varnelo, gdy już działa, pokazuje działające okno.</translation>
    </message>
</context>
<context>
    <name>Pellicor#pinned</name>
    <message>
        <source>Several places at a glance</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Kilka miejsc naraz</translation>
    </message>
    <message>
        <source>To keep an eye on the people you work with in other places, pin their places: choose a place, then &lt;b&gt;Options &amp;rarr; Pin This Place&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;). The same item unpins the chosen place; its check mark shows whether it is pinned. Up to eight places can be pinned.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Aby mieć na oku osoby, z którymi pracujesz w innych miejscach, przypnij ich miejsca: wybierz miejsce, a potem &lt;b&gt;Opcje &amp;rarr; Przypnij to miejsce&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;). Ta sama pozycja odpina wybrane miejsce; jej znacznik wyboru pokazuje, czy miejsce jest przypięte. Można przypiąć do ośmiu miejsc.</translation>
    </message>
    <message>
        <source>While a place is pinned, the window is one row taller: under the bias strip, a row shows each pinned place, in the order you pinned them, with its weekday and time. On the map each pinned place has its marker and a label with its time, for example &lt;i&gt;Tokyo 09:00 am&lt;/i&gt;, with the weekday when it is not the chosen place&apos;s (&lt;i&gt;Tokyo Wed 09:00 am&lt;/i&gt;). Rest the pointer on a pinned place&apos;s ring for its tooltip (the place, its weekday and time, its offset), whether World Location Markers is on or off. The colour says what the time is there, and the row&apos;s mark says it too:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Gdy jakieś miejsce jest przypięte, okno jest o jeden wiersz wyższe: pod paskiem różnic czasu wiersz pokazuje każde przypięte miejsce, w kolejności przypinania, z dniem tygodnia i godziną. Na mapie każde przypięte miejsce ma swój znacznik i etykietę z godziną, na przykład &lt;i&gt;Tokyo 09:00&lt;/i&gt;, z dniem tygodnia, gdy jest inny niż w wybranym miejscu (&lt;i&gt;Tokyo śr. 09:00&lt;/i&gt;). Zatrzymaj wskaźnik na kółku przypiętego miejsca, aby zobaczyć jego podpowiedź (miejsce, dzień tygodnia i godzinę, różnicę czasu), niezależnie od tego, czy znaczniki miejsc na mapie świata są włączone. Kolor mówi, jaka tam jest pora, i znak w wierszu mówi to samo:</translation>
    </message>
    <message>
        <source>&lt;b&gt;working hours&lt;/b&gt; (green, a filled square): 9:00 am up to 5:00 pm on a working day there;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;godziny pracy&lt;/b&gt; (zielony, wypełniony kwadrat): od 9:00 do 17:00 w tamtejszy dzień roboczy;</translation>
    </message>
    <message>
        <source>&lt;b&gt;night&lt;/b&gt; (blue, a crescent): 10:00 pm up to 7:00 am, any day;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;noc&lt;/b&gt; (niebieski, sierp księżyca): od 22:00 do 7:00, każdego dnia;</translation>
    </message>
    <message>
        <source>&lt;b&gt;off hours&lt;/b&gt; (yellow, a ring): any other time.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;poza godzinami pracy&lt;/b&gt; (żółty, kółko): każda inna pora.</translation>
    </message>
    <message>
        <source>Working days follow the place&apos;s country: Saturday and Sunday in most of the world, Friday and Saturday in Saudi Arabia or Israel, Thursday and Friday in Afghanistan, Friday alone in Iran, Sunday alone in India. Public holidays are not known to Varnelo: on a holiday a place shows working hours all the same.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Dni robocze zależą od kraju miejsca: wolne są sobota i niedziela w większości świata, piątek i sobota w Arabii Saudyjskiej czy Izraelu, czwartek i piątek w Afganistanie, sam piątek w Iranie, sama niedziela w Indiach. Varnelo nie zna świąt: w święto miejsce i tak pokazuje godziny pracy.</translation>
    </message>
    <message>
        <source>To find an hour that suits everyone, press &lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Options &amp;rarr; Next Shared Working Hour&lt;/b&gt;): the clock moves to the next hour, from its start to its end, in which every pinned place is within its working hours. A meeting starts on somebody&apos;s whole hour, so the clock steps through the whole hours of the chosen place&apos;s clock and of every pinned place&apos;s clock: a place whose clock is a quarter or half an hour off adds its own whole hours. &lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Previous Shared Working Hour&lt;/b&gt;) looks back the same way. Only the pinned places&apos; working hours count; pin the chosen place too if it should. Both look 14 days ahead or back; when no hour suits everyone, a message names the place that shares the fewest working hours with the others, and the clock stays where it was. With no place chosen, both items are inactive. As with the arrow keys, &lt;kbd&gt;Home&lt;/kbd&gt; comes back to now.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Aby znaleźć godzinę dogodną dla wszystkich, naciśnij &lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Opcje &amp;rarr; Następna wspólna godzina pracy&lt;/b&gt;): zegar przechodzi do następnej godziny, od jej początku do końca, w której każde przypięte miejsce jest w swoich godzinach pracy. Spotkanie zaczyna się o czyjejś pełnej godzinie, więc zegar przechodzi przez pełne godziny zegara wybranego miejsca i zegara każdego przypiętego miejsca: miejsce, którego zegar jest przesunięty o kwadrans lub pół godziny, dodaje własne pełne godziny. &lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Poprzednia wspólna godzina pracy&lt;/b&gt;) szuka tak samo wstecz. Liczą się tylko godziny pracy przypiętych miejsc; przypnij też wybrane miejsce, jeśli ma się liczyć. Oba szukają 14 dni naprzód lub wstecz; jeśli żadna godzina nie pasuje wszystkim, komunikat podaje miejsce, które ma najmniej wspólnych godzin pracy z pozostałymi, a zegar zostaje tam, gdzie był. Gdy nie wybrano żadnego miejsca, obie pozycje są nieaktywne. Jak przy klawiszach strzałek, &lt;kbd&gt;Home&lt;/kbd&gt; wraca do teraz.</translation>
    </message>
    <message>
        <source>For example, with Kathmandu and London pinned and London chosen, from Monday 1 March 2027 at 17:30 GMT, &lt;kbd&gt;F3&lt;/kbd&gt; goes to Tuesday 09:00, then 09:15 (15:00 in Kathmandu), then 10:00, London time.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Przykład: gdy przypięte są Kathmandu i London, a wybrane jest London, od poniedziałku 1 marca 2027, 17:30 GMT, &lt;kbd&gt;F3&lt;/kbd&gt; przechodzi do wtorku 09:00, potem 09:15 (15:00 w Kathmandu), potem 10:00, według czasu londyńskiego.</translation>
    </message>
</context>
<context>
    <name>Pellicor#settings</name>
    <message>
        <source>What Varnelo remembers</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Co zapamiętuje Varnelo</translation>
    </message>
    <message>
        <source>When you close Varnelo it keeps, for the next start:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Gdy zamykasz Varnelo, zachowuje ono na następne uruchomienie:</translation>
    </message>
    <message>
        <source>the chosen place;</source>
        <extracomment>A list item.</extracomment>
        <translation>wybrane miejsce;</translation>
    </message>
    <message>
        <source>the time format;</source>
        <extracomment>A list item.</extracomment>
        <translation>format czasu;</translation>
    </message>
    <message>
        <source>Day and Night, and the pinned places;</source>
        <extracomment>A list item.</extracomment>
        <translation>Dzień i noc oraz przypięte miejsca;</translation>
    </message>
    <message>
        <source>the window&apos;s position on the screen (not when it was closed while minimised: then the last position from a normal close is kept).</source>
        <extracomment>A list item.</extracomment>
        <translation>położenie okna na ekranie (nie wtedy, gdy zamknięto je zminimalizowane: wtedy zostaje ostatnie położenie ze zwykłego zamknięcia).</translation>
    </message>
    <message>
        <source>The wakeup call and World Location Markers are not kept: both start off. On the very first start the window is centred on the screen, the first place in the list is chosen and the 12-hour format is used. A window whose stored position would reach past the right or bottom edge of the screen (for example after a change to a smaller screen) opens at the top-left corner.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Budzik i znaczniki miejsc na mapie świata nie są zapamiętywane: oba startują wyłączone. Przy pierwszym uruchomieniu okno jest na środku ekranu, wybrane jest pierwsze miejsce z listy i używany jest format 12-godzinny. Okno, którego zapisane położenie wychodziłoby poza prawą lub dolną krawędź ekranu (na przykład po przejściu na mniejszy ekran), otwiera się w lewym górnym rogu.</translation>
    </message>
    <message>
        <source>The settings live in &lt;code&gt;~/.config/VizuvOrev/VizuvOrev.ini&lt;/code&gt; (or under &lt;code&gt;$XDG_CONFIG_HOME&lt;/code&gt; when that is set). Delete the file to start afresh.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Ustawienia są w pliku &lt;code&gt;~/.config/VizuvOrev/VizuvOrev.ini&lt;/code&gt; (lub w &lt;code&gt;$XDG_CONFIG_HOME&lt;/code&gt;, jeśli ta zmienna jest ustawiona). Usuń ten plik, aby zacząć od nowa.</translation>
    </message>
    <message>
        <source>whether Varnelo shows in the panel;</source>
        <extracomment>A list item.</extracomment>
        <translation>czy Varnelo jest widoczne w panelu;</translation>
    </message>
    <message>
        <source>A logout, a shutdown or a TERM signal keeps them as closing does.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Wylogowanie, wyłączenie komputera lub sygnał TERM zachowują je tak jak zamknięcie.</translation>
    </message>
</context>
<context>
    <name>Pellicor#sharing</name>
    <message>
        <source>Handing on an hour</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Przekazywanie godziny</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Copy the Times&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;) puts the moment the clock shows on the clipboard as plain text, ready to paste into a message: a line for the chosen place, then one for each pinned place, each with its date, its time and its offset from GMT, as in &lt;code&gt;Tokyo (Japan): Thursday 14 January 2027, 23:00 (GMT+09:00)&lt;/code&gt;. After &lt;kbd&gt;F3&lt;/kbd&gt; it copies the hour found, not now.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opcje &amp;rarr; Kopiuj godziny&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;) umieszcza w schowku, jako zwykły tekst, chwilę pokazywaną przez zegar, gotową do wklejenia do wiadomości: wiersz dla wybranego miejsca, potem po jednym dla każdego przypiętego miejsca, każdy z datą, godziną i różnicą względem GMT, na przykład &lt;code&gt;Tokio (Japonia): czwartek, 14 stycznia 2027, 23:00 (GMT+09:00)&lt;/code&gt;. Po &lt;kbd&gt;F3&lt;/kbd&gt; kopiuje znalezioną godzinę, a nie bieżącą.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Save as Calendar Event…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;) saves the same moment as an event an hour long in a file that calendar programs open (iCalendar, &lt;code&gt;.ics&lt;/code&gt;), the copied lines as its description. Its times are written in UTC, so the event lands at the same instant in every zone. Both items are inactive while the wakeup-call panel is shown.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opcje &amp;rarr; Zapisz jako wydarzenie w kalendarzu…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;) zapisuje tę samą chwilę jako godzinne wydarzenie w pliku, który otwierają programy kalendarzowe (iCalendar, &lt;code&gt;.ics&lt;/code&gt;), ze skopiowanymi wierszami jako opisem. Jego godziny są zapisane w UTC, więc wydarzenie wypada w tej samej chwili w każdej strefie. Oba polecenia są nieaktywne, gdy widać panel budzika.</translation>
    </message>
</context>
<context>
    <name>Pellicor#sources</name>
    <message>
        <source>Data sources and credits</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Źródła danych i podziękowania</translation>
    </message>
    <message>
        <source>The land on the map, on the globes and on the icon: &lt;b&gt;Natural Earth&lt;/b&gt; 1:50m country shapes, public domain. Made with Natural Earth.</source>
        <extracomment>A list item.</extracomment>
        <translation>Ląd na mapie, na globusach i na ikonie: kształty państw w skali 1:50m z &lt;b&gt;Natural Earth&lt;/b&gt;, domena publiczna. Made with Natural Earth.</translation>
    </message>
    <message>
        <source>The time-zone bands of the map: time-zone boundaries derived from OpenStreetMap data, &lt;b&gt;&amp;copy; OpenStreetMap contributors, ODbL&lt;/b&gt; (Open Database License 1.0).</source>
        <extracomment>A list item.</extracomment>
        <translation>Pasy stref czasowych na mapie: granice stref czasowych opracowane na podstawie danych OpenStreetMap, &lt;b&gt;&amp;copy; OpenStreetMap contributors, ODbL&lt;/b&gt; (Open Database License 1.0).</translation>
    </message>
    <message>
        <source>The offsets and daylight-saving rules of the places, and the coordinates of most of them: the &lt;b&gt;tz database&lt;/b&gt; (IANA time zone database), public domain.</source>
        <extracomment>A list item.</extracomment>
        <translation>Różnice czasu i zasady czasu letniego miejsc oraz współrzędne większości z nich: &lt;b&gt;baza danych tz&lt;/b&gt; (baza stref czasowych IANA), domena publiczna.</translation>
    </message>
    <message>
        <source>A few places&apos; daylight-saving rules are more intricate than Varnelo&apos;s rule texts can say (for example Cairo, Jerusalem, Santiago and Casablanca); for those the nearest rule is used, and on a few days a year the daylight state shown may be off.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Zasady czasu letniego kilku miejsc są bardziej zawiłe, niż mogą to wyrazić teksty zasad Varnelo (na przykład Kair, Jerozolima, Santiago i Casablanca); dla nich używana jest najbliższa zasada, a w kilka dni w roku pokazana informacja o czasie letnim może być błędna.</translation>
    </message>
    <message>
        <source>The cities that can be added, with their regions, countries, time zones and coordinates: &lt;b&gt;GeoNames&lt;/b&gt;, Creative Commons Attribution 4.0 (CC BY 4.0), as Debian&apos;s libgeonames packages them.</source>
        <extracomment>A list item.</extracomment>
        <translation>Miasta, które można dodać, wraz z regionem, krajem, strefą czasową i współrzędnymi: &lt;b&gt;GeoNames&lt;/b&gt;, Creative Commons Uznanie autorstwa 4.0 (CC BY 4.0), w postaci pakietu libgeonames z Debiana.</translation>
    </message>
</context>
<context>
    <name>Pellicor#strip</name>
    <message>
        <source>The bias strip</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Pasek różnic czasu</translation>
    </message>
    <message>
        <source>The strip at the bottom reads, for the chosen place, as signed hours and minutes:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Pasek na dole podaje dla wybranego miejsca godziny i minuty ze znakiem:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Std. GMT Bias&lt;/b&gt;: the place&apos;s standard offset from GMT (Greenwich Mean Time), without daylight saving time.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Czas standardowy względem GMT&lt;/b&gt;: różnica czasu standardowego miejsca względem GMT (Greenwich Mean Time), bez czasu letniego.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Current GMT Bias&lt;/b&gt;: its offset from GMT now, with daylight saving time when it is in force.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Obecnie względem GMT&lt;/b&gt;: jego obecna różnica względem GMT, z czasem letnim, gdy obowiązuje.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Local Time Bias&lt;/b&gt;: how far the place&apos;s clock is ahead of (+) or behind (&amp;minus;) your own computer&apos;s clock now.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Względem twojego zegara&lt;/b&gt;: o ile zegar miejsca jest teraz przed (+) lub za (&amp;minus;) zegarem twojego komputera.</translation>
    </message>
    <message>
        <source>For example, Chicago in summer seen from New York reads &lt;i&gt;Std. GMT Bias: -06:00 Hours&lt;/i&gt;, &lt;i&gt;Current GMT Bias: -05:00 Hours&lt;/i&gt;, &lt;i&gt;Local Time Bias: -01:00 Hours&lt;/i&gt;. Offsets of half or three quarters of an hour show as, for example, -03:30.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Na przykład Chicago latem, widziane z Nowego Jorku, daje &lt;i&gt;Czas standardowy względem GMT: -06:00&lt;/i&gt;, &lt;i&gt;Obecnie względem GMT: -05:00&lt;/i&gt;, &lt;i&gt;Względem twojego zegara: -01:00&lt;/i&gt;. Różnice o pół godziny lub trzy kwadranse wyglądają na przykład tak: -03:30.</translation>
    </message>
</context>
<context>
    <name>Pellicor#timesource</name>
    <message>
        <source>Where the times come from</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Skąd się biorą godziny</translation>
    </message>
    <message>
        <source>Your computer&apos;s own time and offset come from its clock and its time-zone setting, read afresh every second, so the hour that repeats when the clocks go back shows right in both halves, and a change of the computer&apos;s time zone shows within a minute. Each place&apos;s time, offset and daylight saving time come from the system&apos;s &lt;b&gt;tz database&lt;/b&gt; (the zone named in &lt;code&gt;maindata.dat&lt;/code&gt;, read from &lt;code&gt;/usr/share/zoneinfo&lt;/code&gt;), which the &lt;code&gt;tzdata&lt;/code&gt; package keeps current when governments move their clocks; a newer database is picked up within a minute, without a restart.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Czas i różnica czasu twojego komputera pochodzą z jego zegara i ustawienia strefy czasowej, odczytywanych co sekundę, więc godzina, która się powtarza przy cofaniu zegarów, wyświetla się dobrze w obu połowach, a zmiana strefy czasowej komputera widać w ciągu minuty. Czas, różnica czasu i czas letni każdego miejsca pochodzą z systemowej &lt;b&gt;bazy danych tz&lt;/b&gt; (strefa podana w &lt;code&gt;maindata.dat&lt;/code&gt;, czytana z &lt;code&gt;/usr/share/zoneinfo&lt;/code&gt;), którą pakiet &lt;code&gt;tzdata&lt;/code&gt; uaktualnia, gdy rządy zmieniają swoje zegary; nowsza baza jest uwzględniana w ciągu minuty, bez ponownego uruchamiania.</translation>
    </message>
    <message>
        <source>&quot;Daylight Savings Time&quot; means the place&apos;s clock is ahead of its standard time as people there know it, by however much the database says (half an hour on Lord Howe Island). Ireland&apos;s winter is its standard time. Casablanca keeps standard time all year: its standard offset is +01:00, and during the month around Ramadan its clock reads +00:00, still shown as Standard Time.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>„Czas letni” oznacza, że zegar miejsca spieszy się względem jego czasu standardowego, takiego, jaki znają tamtejsi ludzie, o tyle, ile mówi baza (pół godziny na wyspie Lord Howe). Zima w Irlandii to jej czas standardowy. Casablanca ma przez cały rok czas standardowy: jej różnica standardowa to +01:00, a w miesiącu wokół ramadanu jej zegar wskazuje +00:00, nadal pokazywane jako czas standardowy.</translation>
    </message>
    <message>
        <source>Without the tz database, or for a zone it lacks, Varnelo falls back on the rules written in &lt;code&gt;maindata.dat&lt;/code&gt;: one hour of daylight saving time on the dates the six rule codes can say, which for a few places (such as Casablanca, Cairo, Jerusalem, Santiago or Lord Howe Island) is off on some days or by some minutes.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Bez bazy danych tz albo dla strefy, której w niej brak, Varnelo korzysta z zasad zapisanych w &lt;code&gt;maindata.dat&lt;/code&gt;: godzina czasu letniego w dniach, które potrafi wyrazić sześć kodów zasad, co dla kilku miejsc (takich jak Casablanca, Kair, Jerozolima, Santiago czy wyspa Lord Howe) w niektóre dni lub o kilka minut się nie zgadza.</translation>
    </message>
</context>
<context>
    <name>Pellicor#top</name>
    <message>
        <source>Varnelo Help</source>
        <extracomment>The page&apos;s title, shown by the browser.
----------
The page&apos;s heading.</extracomment>
        <translatorcomment>Zwracamy się na „ty”, jak w katalogu programu. Pozycje menu, przyciski, etykiety i komunikaty dokładnie tak, jak pokazuje je katalog programu (assets/translations/varnelo_pl.ts); test strony pomocy to sprawdza. Bez jednostki po różnicy w rodzaju „-06:00”.</translatorcomment>
        <translation>Pomoc programu Varnelo</translation>
    </message>
    <message>
        <source>Varnelo is a world clock. Pick a place and the window shows the time there, whether the place is on daylight saving time, and how far its clock is from GMT and from your own. A map of the world&apos;s time zones marks the place, a small globe turns with the hours, and a wakeup call can ring at a time on the chosen place&apos;s clock.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Varnelo to zegar światowy. Wybierz miejsce, a okno pokaże tamtejszą godzinę, czy obowiązuje tam czas letni i o ile tamtejszy zegar różni się od GMT i od twojego. Mapa stref czasowych świata zaznacza miejsce, mały globus obraca się z godzinami, a budzik może zadzwonić o godzinie według zegara wybranego miejsca.</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#window&quot;&gt;The window&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#window&quot;&gt;Okno&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#choosing&quot;&gt;Choosing a place&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#choosing&quot;&gt;Wybór miejsca&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#formats&quot;&gt;Time formats&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#formats&quot;&gt;Formaty czasu&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#markers&quot;&gt;Markers on the map&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#markers&quot;&gt;Znaczniki na mapie&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#daynight&quot;&gt;Day and night&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#daynight&quot;&gt;Dzień i noc&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#moment&quot;&gt;Another moment&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#moment&quot;&gt;Inna chwila&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#pinned&quot;&gt;Kilka miejsc naraz&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#strip&quot;&gt;The bias strip&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#strip&quot;&gt;Pasek różnic czasu&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#globe&quot;&gt;The globe&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#globe&quot;&gt;Globus&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#wakeup&quot;&gt;The wakeup call&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#wakeup&quot;&gt;Budzik&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#unseen&quot;&gt;When the window is hidden, or the computer slept&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#unseen&quot;&gt;Gdy okno jest ukryte albo komputer spał&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#menus&quot;&gt;Menus and keys&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#menus&quot;&gt;Menu i klawisze&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#about&quot;&gt;The About box&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#about&quot;&gt;Okno O programie&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#settings&quot;&gt;What Varnelo remembers&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#settings&quot;&gt;Co zapamiętuje Varnelo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#files&quot;&gt;Files&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#files&quot;&gt;Pliki&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#timesource&quot;&gt;Where the times come from&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#timesource&quot;&gt;Skąd się biorą godziny&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#sources&quot;&gt;Data sources and credits&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#sources&quot;&gt;Źródła danych i podziękowania&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#cities&quot;&gt;Any city of the world&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#cities&quot;&gt;Dowolne miasto świata&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#sharing&quot;&gt;Handing on an hour&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href="#sharing"&gt;Przekazywanie godziny&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#panel&quot;&gt;Your places in the panel&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href="#panel"&gt;Twoje miejsca w panelu&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Pellicor#unseen</name>
    <message>
        <source>When the window is hidden, or the computer slept</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Gdy okno jest ukryte albo komputer spał</translation>
    </message>
    <message>
        <source>The wakeup call reaches you even when you are not looking at Varnelo:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Budzik dociera do ciebie, nawet gdy nie patrzysz na Varnelo:</translation>
    </message>
    <message>
        <source>When it starts ringing, your desktop shows a notice &lt;i&gt;Wakeup Call&lt;/i&gt; with the time and the place, for example &lt;i&gt;07:00 am in Osaka (Japan)&lt;/i&gt;, marked urgent, so it shows even where other notices are held back. Its &lt;b&gt;Snooze&lt;/b&gt; and &lt;b&gt;Cancel&lt;/b&gt; buttons do what the panel&apos;s buttons do. The notice goes away when you snooze or cancel the alarm, or when its minute is over. Without a notification service on your desktop the alarm simply rings as before.</source>
        <extracomment>A list item.</extracomment>
        <translation>Gdy zaczyna dzwonić, pulpit pokazuje powiadomienie &lt;i&gt;Budzik&lt;/i&gt; z godziną i miejscem, na przykład &lt;i&gt;07:00, czas miejscowy: Osaka (Japan)&lt;/i&gt;, oznaczone jako pilne, żeby pojawiło się nawet tam, gdzie inne powiadomienia są wstrzymywane. Jego przyciski &lt;b&gt;Drzemka&lt;/b&gt; i &lt;b&gt;Anuluj&lt;/b&gt; działają jak przyciski panelu. Powiadomienie znika, gdy włączysz drzemkę lub anulujesz budzik albo gdy minie jego minuta. Bez usługi powiadomień na pulpicie budzik po prostu dzwoni jak dotąd.</translation>
    </message>
    <message>
        <source>If the window is minimised or behind other windows, it asks for attention: the taskbar or window list marks it until you bring it to the front.</source>
        <extracomment>A list item.</extracomment>
        <translation>Jeśli okno jest zminimalizowane lub schowane za innymi oknami, prosi o uwagę: pasek zadań lub lista okien wyróżnia je, dopóki nie przeniesiesz go na wierzch.</translation>
    </message>
    <message>
        <source>The sound plays as your desktop&apos;s alarm sound, so the volume you set for alarms and your do-not-disturb settings apply to it.</source>
        <extracomment>A list item.</extracomment>
        <translation>Dźwięk jest odtwarzany jako dźwięk alarmu pulpitu, więc obowiązuje go głośność ustawiona dla alarmów i twoje ustawienia trybu „Nie przeszkadzać”.</translation>
    </message>
    <message>
        <source>If the computer was asleep at the alarm minute (suspended, or its clock was set forward past it), Varnelo notices as soon as it runs again:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Jeśli komputer spał w minucie budzika (był uśpiony albo jego zegar przestawiono do przodu poza nią), Varnelo zauważa to, gdy tylko znów działa:</translation>
    </message>
    <message>
        <source>If that minute began at most an hour ago, the alarm rings at once, for a minute, and the notice says how late it is: &lt;i&gt;Wakeup Call 07:00 am (4 minutes late)&lt;/i&gt;. Snooze then rings again ten minutes after that late ring.</source>
        <extracomment>A list item.</extracomment>
        <translation>Jeśli ta minuta zaczęła się najwyżej godzinę temu, budzik dzwoni od razu, przez minutę, a powiadomienie mówi, jak bardzo jest spóźniony: &lt;i&gt;Budzik na 07:00 (4 minuty spóźnienia)&lt;/i&gt;. Drzemka dzwoni wtedy znowu dziesięć minut po tym spóźnionym dzwonieniu.</translation>
    </message>
    <message>
        <source>If it began more than an hour ago, the alarm stays silent but a notice says so (&lt;i&gt;Wakeup Call 07:00 am missed&lt;/i&gt;), the panel shows the time since the alarm, and it rings at the same time the next day.</source>
        <extracomment>A list item.</extracomment>
        <translation>Jeśli zaczęła się ponad godzinę temu, budzik milczy, ale mówi o tym powiadomienie (&lt;i&gt;Przegapiony budzik na 07:00&lt;/i&gt;), panel pokazuje czas, jaki upłynął od budzika, a budzik zadzwoni o tej samej porze następnego dnia.</translation>
    </message>
    <message>
        <source>An alarm rings once for each day: if the clock is set back over a time that has already rung, it does not ring that time again.</source>
        <extracomment>A list item.</extracomment>
        <translation>Budzik dzwoni raz dziennie: jeśli zegar zostanie cofnięty poza godzinę, o której już dzwonił, nie zadzwoni o niej ponownie.</translation>
    </message>
    <message>
        <source>When the place&apos;s clocks go forward and skip the alarm time (02:30 on the night summer time begins, say), the alarm rings when the clocks skip it, at 03:00. When they go back and show the alarm time twice, it rings the first time only. The countdown is always the real time left.</source>
        <extracomment>A list item.</extracomment>
        <translation>Gdy zegary miejsca idą do przodu i przeskakują godzinę budzika (na przykład 02:30 w noc, w której zaczyna się czas letni), budzik dzwoni, gdy zegary ją przeskakują, o 03:00. Gdy cofają się i pokazują godzinę budzika dwa razy, dzwoni tylko za pierwszym razem. Odliczanie to zawsze rzeczywisty pozostały czas.</translation>
    </message>
    <message>
        <source>Choosing another place is not sleeping: an alarm minute the new place&apos;s clock has already passed does not ring late.</source>
        <extracomment>A list item.</extracomment>
        <translation>Wybór innego miejsca to nie sen: minuta budzika, którą zegar nowego miejsca już minął, nie dzwoni z opóźnieniem.</translation>
    </message>
</context>
<context>
    <name>Pellicor#wakeup</name>
    <message>
        <source>The wakeup call</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Budzik</translation>
    </message>
    <message>
        <source>The wakeup call is an alarm on the chosen place&apos;s clock: set 07:00 with Tokyo chosen and it rings when it is 07:00 in Tokyo.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Budzik to alarm według zegara wybranego miejsca: ustaw 07:00 przy wybranym Tokyo, a zadzwoni, gdy w Tokyo będzie 07:00.</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;rarr; Wakeup Call&lt;/b&gt; shows the wakeup-call panel in place of the map (choose it again to bring the map back).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Plik &amp;rarr; Budzik&lt;/b&gt; pokazuje panel budzika w miejscu mapy (wybierz tę pozycję ponownie, aby wrócić do mapy).</translation>
    </message>
    <message>
        <source>Type the time in the box, for example &lt;i&gt;06:30 am&lt;/i&gt; or &lt;i&gt;18:45&lt;/i&gt;, or move the scroll bar below it: its arrows step one minute, a click beside the thumb steps half an hour, from 00:00 to 23:59.</source>
        <extracomment>A list item.</extracomment>
        <translation>Wpisz godzinę w polu, na przykład &lt;i&gt;06:30 am&lt;/i&gt; lub &lt;i&gt;18:45&lt;/i&gt;, albo przesuń pasek przewijania pod nim: jego strzałki przesuwają o minutę, kliknięcie obok suwaka o pół godziny, od 00:00 do 23:59.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Set&lt;/b&gt;. The alarm is armed for the next time the place&apos;s clock shows that hour and minute, later today or tomorrow, and the panel counts down the time remaining (hh:mm:ss). Setting the present minute arms it for tomorrow, yet it rings at once, for the rest of this minute. A text that is not a time gives the message &lt;i&gt;Invalid Alarm Time Specified&lt;/i&gt; and leaves the alarm as it was.</source>
        <extracomment>A list item.</extracomment>
        <translation>Naciśnij &lt;b&gt;Ustaw&lt;/b&gt;. Budzik zostaje nastawiony na najbliższy raz, gdy zegar miejsca pokaże tę godzinę i minutę, później dziś lub jutro, a panel odlicza pozostały czas (gg:mm:ss). Ustawienie bieżącej minuty nastawia go na jutro, ale dzwoni on od razu, przez resztę tej minuty. Tekst, który nie jest godziną, daje komunikat &lt;i&gt;Nieprawidłowa godzina budzika&lt;/i&gt; i zostawia budzik bez zmian.</translation>
    </message>
    <message>
        <source>When the place&apos;s clock reaches that minute, Varnelo plays its alarm sound, again and again until the minute is over.</source>
        <extracomment>A list item.</extracomment>
        <translation>Gdy zegar miejsca dojdzie do tej minuty, Varnelo odtwarza dźwięk alarmu, raz po raz, aż minuta minie.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Snooze&lt;/b&gt; (available once the alarm has rung) moves the alarm ten minutes on, and the snoozed time becomes the alarm&apos;s daily time: snoozed from 07:00, it rings at 07:10 the next day too. &lt;b&gt;Cancel&lt;/b&gt; disarms the alarm and hides the panel.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Drzemka&lt;/b&gt; (dostępna, gdy budzik już zadzwonił) przesuwa budzik o dziesięć minut, a godzina po drzemce staje się codzienną godziną budzika: po drzemce od 07:00 dzwoni także następnego dnia o 07:10. &lt;b&gt;Anuluj&lt;/b&gt; wyłącza budzik i ukrywa panel.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound Test&lt;/b&gt; plays the alarm sound once, so you can set your volume.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Test dźwięku&lt;/b&gt; odtwarza raz dźwięk alarmu, żeby można było ustawić głośność.</translation>
    </message>
    <message>
        <source>Good to know:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Warto wiedzieć:</translation>
    </message>
    <message>
        <source>Hiding the panel does not disarm the alarm: it rings while the map is shown.</source>
        <extracomment>A list item.</extracomment>
        <translation>Ukrycie panelu nie wyłącza budzika: dzwoni on, gdy widać mapę.</translation>
    </message>
    <message>
        <source>An alarm that is not cancelled rings again at the same time the next day.</source>
        <extracomment>A list item.</extracomment>
        <translation>Budzik, którego nie anulowano, dzwoni znowu o tej samej porze następnego dnia.</translation>
    </message>
    <message>
        <source>The alarm follows whatever place is chosen: choosing another place moves the moment it rings to that place&apos;s clock.</source>
        <extracomment>A list item.</extracomment>
        <translation>Budzik idzie za wybranym miejscem: wybór innego miejsca przenosi chwilę, w której zadzwoni, na zegar tamtego miejsca.</translation>
    </message>
    <message>
        <source>The alarm rings only while Varnelo is running (minimised is fine).</source>
        <extracomment>A list item.</extracomment>
        <translation>Budzik dzwoni tylko wtedy, gdy Varnelo działa (może być zminimalizowane).</translation>
    </message>
    <message>
        <source>The sound is &lt;code&gt;alarm.wav&lt;/code&gt; from Varnelo&apos;s own folder, played through your desktop&apos;s sound system. If that file is missing or cannot be played, the desktop&apos;s own alarm sound plays instead; without that, a chime built into Varnelo; and with no sound system at all, the system bell.</source>
        <extracomment>A list item.</extracomment>
        <translation>Dźwięk to &lt;code&gt;alarm.wav&lt;/code&gt; z folderu Varnelo, odtwarzany przez system dźwięku pulpitu. Jeśli tego pliku brakuje lub nie da się go odtworzyć, zamiast niego gra dźwięk alarmu pulpitu; bez niego – kurant wbudowany w Varnelo; a zupełnie bez systemu dźwięku – dzwonek systemowy.</translation>
    </message>
</context>
<context>
    <name>Pellicor#window</name>
    <message>
        <source>The window</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Okno</translation>
    </message>
    <message>
        <source>From top to bottom:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Od góry do dołu:</translation>
    </message>
    <message>
        <source>&lt;b&gt;The banner.&lt;/b&gt; On the left, the globe. Beside it, the chosen place with a small down arrow that opens the list of places. On the right, the place&apos;s present time and, below it, &lt;i&gt;Standard Time&lt;/i&gt; or &lt;i&gt;Daylight Savings Time&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Nagłówek.&lt;/b&gt; Po lewej globus. Obok wybrane miejsce z małą strzałką w dół, która otwiera listę miejsc. Po prawej obecna godzina miejsca, a pod nią &lt;i&gt;Czas standardowy&lt;/i&gt; albo &lt;i&gt;Czas letni&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The map.&lt;/b&gt; The world&apos;s time zones, each band of the same standard offset in one colour, with the offsets from &amp;minus;11 to +12 hours written along the bottom. The chosen place is marked with a small ring and its name.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Mapa.&lt;/b&gt; Strefy czasowe świata, każdy pas o tej samej różnicy standardowej w jednym kolorze, z różnicami od &amp;minus;11 do +12 godzin wypisanymi na dole. Wybrane miejsce jest zaznaczone małym kółkiem i nazwą.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The bias strip&lt;/b&gt; along the bottom edge: three offsets of the chosen place (see &lt;a href=&quot;#strip&quot;&gt;The bias strip&lt;/a&gt;).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Pasek różnic czasu&lt;/b&gt; wzdłuż dolnej krawędzi: trzy różnice czasu wybranego miejsca (zob. &lt;a href=&quot;#strip&quot;&gt;Pasek różnic czasu&lt;/a&gt;).</translation>
    </message>
    <message>
        <source>When the window is minimised, its title in the task bar shows the chosen place&apos;s time, so you can read it without opening the window.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Gdy okno jest zminimalizowane, jego tytuł na pasku zadań pokazuje godzinę wybranego miejsca, więc można ją odczytać bez otwierania okna.</translation>
    </message>
</context>
</TS>
