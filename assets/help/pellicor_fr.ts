<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Pellicor#about</name>
    <message>
        <source>The About box</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>La fenêtre À propos</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;rarr; About&lt;/b&gt; shows Varnelo&apos;s name and version over a globe that turns eastward, hour by hour, round and round. Close it with its close box; until then the main window waits.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Aide &amp;rarr; À propos&lt;/b&gt; affiche le nom et la version de Varnelo au-dessus d’un globe qui tourne vers l’est, heure par heure, sans fin. Fermez-la avec sa case de fermeture&#x202f;; jusque-là, la fenêtre principale attend.</translation>
    </message>
</context>
<context>
    <name>Pellicor#choosing</name>
    <message>
        <source>Choosing a place</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Choisir un lieu</translation>
    </message>
    <message>
        <source>There are four ways; each ends the same way: the banner names the place, the time, the daylight state, the marker and the bias strip all follow at once.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Il y a quatre façons de faire&#x202f;; chacune aboutit au même résultat&#xa0;: le bandeau nomme le lieu, et l’heure, l’indication d’heure d’été, le marqueur et la barre des écarts suivent aussitôt.</translation>
    </message>
    <message>
        <source>From the list</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Dans la liste</translation>
    </message>
    <message>
        <source>Click the down arrow or the place&apos;s name in the banner. The list of places opens over the map; click a place. Clicking the arrow or the name again closes the list without a change.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Cliquez sur la petite flèche ou sur le nom du lieu dans le bandeau. La liste des lieux s’ouvre par-dessus la carte&#x202f;; cliquez sur un lieu. Un nouveau clic sur la flèche ou sur le nom ferme la liste sans rien changer.</translation>
    </message>
    <message>
        <source>By its initial letter</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Par son initiale</translation>
    </message>
    <message>
        <source>Click the map once so that it has the keyboard focus, then press a letter: the first place in the list whose name begins with that letter is chosen. Pressing the same letter again chooses that same first place, not the next one.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Cliquez une fois sur la carte pour qu’elle reçoive le clavier, puis tapez une lettre&#xa0;: le premier lieu de la liste dont le nom commence par cette lettre est choisi. La même lettre une seconde fois choisit encore ce premier lieu, pas le suivant.</translation>
    </message>
    <message>
        <source>With the arrow keys</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Avec les touches fléchées</translation>
    </message>
    <message>
        <source>While the map has the keyboard focus, &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; chooses the place before the present one in the list and &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; the place after it. At the top or the bottom of the list nothing happens.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Tant que la carte reçoit le clavier, &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; choisit le lieu qui précède le lieu actuel dans la liste et &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; celui qui le suit. En haut ou en bas de la liste, rien ne se passe.</translation>
    </message>
    <message>
        <source>By a click on the map</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>D’un clic sur la carte</translation>
    </message>
    <message>
        <source>Click near a place&apos;s marker: the place whose marker lies within 10 pixels above or below the click and less than 30 pixels to either side is chosen; among several, the one horizontally nearest. A click far from every marker changes nothing. Turn on &lt;i&gt;World Location Markers&lt;/i&gt; (see below) to see where the places are.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Cliquez près du marqueur d’un lieu&#xa0;: est choisi le lieu dont le marqueur se trouve à 10 pixels au plus au-dessus ou au-dessous du clic et à moins de 30 pixels à gauche ou à droite&#x202f;; s’il y en a plusieurs, le plus proche horizontalement. Un clic loin de tout marqueur ne change rien. Activez &lt;i&gt;Marqueurs des lieux sur la carte&lt;/i&gt; (voir plus bas) pour voir où sont les lieux.</translation>
    </message>
    <message>
        <source>While the wakeup-call panel is shown, the list cannot be opened and the keys do nothing; hide the panel first.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Tant que le panneau du réveil est affiché, la liste ne s’ouvre pas et les touches sont sans effet&#x202f;; masquez d’abord le panneau.</translation>
    </message>
    <message>
        <source>Whether a place is on daylight saving time is worked out from its own rules (for example &quot;the last Sunday of March at 01:00&quot;), not from your computer&apos;s. A place without daylight saving time always shows &lt;i&gt;Standard Time&lt;/i&gt;.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>L’heure d’été d’un lieu se déduit de ses propres règles (par exemple «&#x202f;le dernier dimanche de mars à 01:00&#x202f;»), non de celles de votre ordinateur. Un lieu sans heure d’été affiche toujours &lt;i&gt;Heure normale&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#cities</name>
    <message>
        <source>Any city of the world</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>N’importe quelle ville du monde</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Add a City…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;F&lt;/kbd&gt;) opens a find box over the map. Type a city&apos;s name, in your language or in English: case and accents do not matter, and the start of any word of the name will do (&quot;york&quot; finds New York). Up to twelve cities show, each with its region, country and time now. &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; move through them, &lt;kbd&gt;Enter&lt;/kbd&gt; or a double-click adds the selected one, and &lt;kbd&gt;Esc&lt;/kbd&gt; closes the box.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Options &amp;rarr; Ajouter une ville…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;F&lt;/kbd&gt;) ouvre une zone de recherche au-dessus de la carte. Tapez le nom d’une ville, dans votre langue ou en anglais&#x202f;; majuscules et accents n’y changent rien, et le début de n’importe quel mot du nom suffit («&#x202f;york&#x202f;» trouve New York). Jusqu’à douze villes s’affichent, chacune avec sa région, son pays et son heure actuelle. &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; et &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; les parcourent, &lt;kbd&gt;Enter&lt;/kbd&gt; ou un double-clic ajoute celle qui est sélectionnée, et &lt;kbd&gt;Esc&lt;/kbd&gt; ferme la zone.</translation>
    </message>
    <message>
        <source>An added city goes to the end of the list and is chosen. It is a place like the others: it has its marker, its sunrise and sunset, and it can be pinned. Up to 50 cities can be added; they are kept for the next start. &lt;b&gt;Options &amp;rarr; Remove This City&lt;/b&gt; takes the chosen added city out of the list again.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Une ville ajoutée se place à la fin de la liste et devient le lieu choisi. C’est un lieu comme les autres&#x202f;: elle a son repère, son lever et son coucher du soleil, et peut être épinglée. Vous pouvez ajouter jusqu’à 50&#x202f;villes&#x202f;; elles sont conservées pour le prochain démarrage. &lt;b&gt;Options &amp;rarr; Retirer cette ville&lt;/b&gt; retire de la liste la ville ajoutée choisie.</translation>
    </message>
</context>
<context>
    <name>Pellicor#daynight</name>
    <message>
        <source>Day and night</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Jour et nuit</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Day and Night&lt;/b&gt; (&lt;kbd&gt;Alt&lt;/kbd&gt;+&lt;kbd&gt;O&lt;/kbd&gt;, then &lt;kbd&gt;D&lt;/kbd&gt;) shades the part of the map where it is night now, so you see at a glance where the sun is up. Where the sun is above the horizon the map is as usual; through civil twilight, while the sun is up to 6 degrees below the horizon, the shade deepens gradually; beyond that it is night, and the map is evenly darkened. In June the far north stays lit all day and in December it stays dark. The markers and names stay bright on top of the shade, and the strip of offsets under the map is never shaded.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Options &amp;rarr; Jour et nuit&lt;/b&gt; (&lt;kbd&gt;Alt&lt;/kbd&gt;+&lt;kbd&gt;O&lt;/kbd&gt;, puis &lt;kbd&gt;J&lt;/kbd&gt;) ombre la partie de la carte où il fait nuit, pour voir d’un coup d’œil où le soleil est levé. Là où le soleil est au-dessus de l’horizon, la carte est comme d’habitude&#x202f;; pendant le crépuscule civil, tant que le soleil est jusqu’à 6 degrés sous l’horizon, l’ombre s’assombrit peu à peu&#x202f;; au-delà, c’est la nuit, et la carte est assombrie uniformément. En juin, le Grand Nord reste éclairé toute la journée, et en décembre il reste sombre. Les marqueurs et les noms restent clairs par-dessus l’ombre, et la barre des écarts sous la carte n’est jamais ombrée.</translation>
    </message>
    <message>
        <source>The shading follows the sun minute by minute from your computer&apos;s clock. The sun&apos;s position is worked out to well within a pixel of the map; the line between day and night is that of the sun&apos;s centre, without the bending of its light by the air, so sunrise and sunset in the almanac come a few minutes earlier and later. Choose the item again to take the shading away. Varnelo remembers the choice for the next start.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>L’ombre suit le soleil minute par minute d’après l’horloge de votre ordinateur. La position du soleil est calculée bien à moins d’un pixel de la carte près&#x202f;; la limite entre le jour et la nuit est celle du centre du soleil, sans la réfraction de sa lumière dans l’air, si bien que les lever et coucher de l’almanach viennent quelques minutes plus tôt et plus tard. Choisissez de nouveau l’élément pour retirer l’ombre. Varnelo retient ce choix pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>With Day and Night on, a line under the place&apos;s name gives its &lt;b&gt;sunrise&lt;/b&gt; that day and the &lt;b&gt;sunset&lt;/b&gt; that follows it, in the place&apos;s time: &lt;i&gt;Sunrise 07:12 am &amp;middot; Sunset 04:48 pm&lt;/i&gt;. These are the almanac&apos;s times: the moment the top of the sun&apos;s disc meets a level horizon, with the usual allowance for the bending of its light by the air. They are worked out for the point of the place&apos;s marker on the map, which may lie a few kilometres from the town itself, so they can differ from a local almanac by a minute or two. Near the poles the line says &lt;i&gt;Sun up all day&lt;/i&gt; or &lt;i&gt;Sun down all day&lt;/i&gt;; in the far north in early summer the sunset may fall after midnight, and on the first day of the midnight sun it says &lt;i&gt;No sunset&lt;/i&gt;.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Avec Jour et nuit, une ligne sous le nom du lieu donne son &lt;b&gt;lever du soleil&lt;/b&gt; ce jour-là et le &lt;b&gt;coucher du soleil&lt;/b&gt; qui suit, à l’heure du lieu&#xa0;: &lt;i&gt;Lever du soleil 07:12 · Coucher du soleil 16:48&lt;/i&gt;. Ce sont les heures de l’almanach&#xa0;: l’instant où le bord supérieur du disque solaire touche un horizon dégagé, avec la correction habituelle pour la réfraction de sa lumière dans l’air. Elles sont calculées pour le point du marqueur du lieu sur la carte, qui peut se trouver à quelques kilomètres de la ville elle-même&#x202f;; elles peuvent donc différer d’une minute ou deux d’un almanach local. Près des pôles, la ligne indique &lt;i&gt;Le soleil ne se couche pas&lt;/i&gt; ou &lt;i&gt;Le soleil ne se lève pas&lt;/i&gt;&#x202f;; dans le Grand Nord au début de l’été, le coucher peut tomber après minuit, et le premier jour du soleil de minuit elle indique &lt;i&gt;Pas de coucher du soleil&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#files</name>
    <message>
        <source>Files</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Varnelo&apos;s folder (after installing, &lt;code&gt;/usr/lib/varnelo&lt;/code&gt;) holds, beside the program itself:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Le dossier de Varnelo (après installation, &lt;code&gt;/usr/lib/varnelo&lt;/code&gt;) contient, à côté du programme lui-même&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;code&gt;maindata.dat&lt;/code&gt;: the list of places with their offsets, daylight-saving rules and map positions. Varnelo only reads it.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;maindata.dat&lt;/code&gt;&#xa0;: la liste des lieux avec leurs écarts, leurs règles d’heure d’été et leurs positions sur la carte. Varnelo ne fait que la lire.</translation>
    </message>
    <message>
        <source>&lt;code&gt;alarm.wav&lt;/code&gt;: the wakeup-call sound.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;alarm.wav&lt;/code&gt;&#xa0;: la sonnerie du réveil.</translation>
    </message>
    <message>
        <source>&lt;code&gt;Pellicor.html&lt;/code&gt;: this page in English, and beside it the same page in each of Varnelo&apos;s other languages, named for the language (&lt;code&gt;Pellicor_de.html&lt;/code&gt; in German, &lt;code&gt;Pellicor_pt_BR.html&lt;/code&gt; in Brazilian Portuguese, and so on).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;Pellicor.html&lt;/code&gt;&#xa0;: cette page en anglais, et à côté la même page dans chacune des autres langues de Varnelo, nommée d’après la langue (&lt;code&gt;Pellicor_de.html&lt;/code&gt; en allemand, &lt;code&gt;Pellicor_pt_BR.html&lt;/code&gt; en portugais du Brésil, et ainsi de suite).</translation>
    </message>
</context>
<context>
    <name>Pellicor#formats</name>
    <message>
        <source>Time formats</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Formats de l’heure</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Options&lt;/b&gt; menu offers three ways to show the time; the one with the check mark is in use:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Le menu &lt;b&gt;Options&lt;/b&gt; propose trois façons d’afficher l’heure&#x202f;; celle qui est cochée est utilisée&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Format (Regional Settings)&lt;/b&gt;: the date and the time with seconds, laid out as your desktop&apos;s regional settings say.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Format du système (paramètres régionaux)&lt;/b&gt;&#xa0;: la date et l’heure avec les secondes, présentées selon les paramètres régionaux de votre bureau.</translation>
    </message>
    <message>
        <source>&lt;b&gt;12 Hour Format (AM or PM)&lt;/b&gt;: the weekday and the time in hours and minutes with am or pm, for example &lt;i&gt;Tuesday:&amp;nbsp; 06:15 pm&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Format 12&amp;nbsp;heures (AM ou PM)&lt;/b&gt;&#xa0;: le jour de la semaine et l’heure en heures et minutes avec am ou pm, par exemple &lt;i&gt;mardi:&amp;nbsp; 06:15 pm&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;24 Hour Format&lt;/b&gt;: the weekday and the time in hours and minutes from 00:00 to 23:59, for example &lt;i&gt;Tuesday:&amp;nbsp; 18:15&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Format 24&amp;nbsp;heures&lt;/b&gt;&#xa0;: le jour de la semaine et l’heure en heures et minutes de 00:00 à 23:59, par exemple &lt;i&gt;mardi:&amp;nbsp; 18:15&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>The choice also sets how the wakeup-call time is written: 12-hour with am or pm for the first two, 24-hour for the third.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Ce choix fixe aussi l’écriture de l’heure du réveil&#xa0;: sur 12&amp;nbsp;heures avec am ou pm pour les deux premiers, sur 24&amp;nbsp;heures pour le troisième.</translation>
    </message>
    <message>
        <source>A press with any mouse button on the time in the banner opens the Options menu right there.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Un appui de n’importe quel bouton de la souris sur l’heure du bandeau ouvre le menu Options à cet endroit.</translation>
    </message>
</context>
<context>
    <name>Pellicor#globe</name>
    <message>
        <source>The globe</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Le globe</translation>
    </message>
    <message>
        <source>The globe in the top-left corner turns with the hours of GMT, one step of 15 degrees each hour, eastward as the Earth turns, so the meridian it faces moves west and it always faces the part of the world where it is now about noon. At 12:00 GMT it faces Europe and Africa.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Le globe en haut à gauche tourne avec les heures de GMT, d’un pas de 15 degrés par heure, vers l’est comme la Terre&#x202f;; le méridien qu’il montre se déplace donc vers l’ouest, et il montre toujours la partie du monde où il est à peu près midi. À 12:00 GMT, il montre l’Europe et l’Afrique.</translation>
    </message>
</context>
<context>
    <name>Pellicor#markers</name>
    <message>
        <source>Markers on the map</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Les marqueurs sur la carte</translation>
    </message>
    <message>
        <source>The chosen place always has its marker, a small ring (&amp;deg;), with its name beside it. Names of places in the right third of the map are written to the left of the ring, so they stay on the map.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Le lieu choisi a toujours son marqueur, un petit anneau (&amp;deg;), avec son nom à côté. Les noms des lieux du tiers droit de la carte sont écrits à gauche de l’anneau, pour rester sur la carte.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; World Location Markers&lt;/b&gt; adds a ring for every place in the list. Choose it again to take the rings away; only the chosen place&apos;s marker and name, and the pinned places&apos; rings with their labels, stay.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Options &amp;rarr; Marqueurs des lieux sur la carte&lt;/b&gt; ajoute un anneau pour chaque lieu de la liste. Choisissez-le de nouveau pour retirer les anneaux&#x202f;; seuls restent le marqueur et le nom du lieu choisi, et les anneaux des lieux épinglés avec leurs étiquettes.</translation>
    </message>
</context>
<context>
    <name>Pellicor#menus</name>
    <message>
        <source>Menus and keys</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Menus et touches</translation>
    </message>
    <message>
        <source>Menu item</source>
        <extracomment>A table&apos;s column heading.</extracomment>
        <translation>Élément de menu</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>A table&apos;s column heading.</extracomment>
        <translation>Ce qu’il fait</translation>
    </message>
    <message>
        <source>File &amp;rarr; System Date &amp;amp; Time Settings</source>
        <extracomment>A table cell.</extracomment>
        <translation>Fichier &amp;rarr; Réglages de la date et de l’heure du système</translation>
    </message>
    <message>
        <source>Opens your desktop&apos;s own date and time settings (for example those of GNOME, KDE Plasma or Cinnamon). If none is installed, nothing happens.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Ouvre les réglages de la date et de l’heure de votre bureau (par exemple ceux de GNOME, de KDE Plasma ou de Cinnamon). S’il n’y en a aucun, rien ne se passe.</translation>
    </message>
    <message>
        <source>File &amp;rarr; Wakeup Call</source>
        <extracomment>A table cell.</extracomment>
        <translation>Fichier &amp;rarr; Réveil</translation>
    </message>
    <message>
        <source>Shows or hides the wakeup-call panel.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Affiche ou masque le panneau du réveil.</translation>
    </message>
    <message>
        <source>File &amp;rarr; Exit</source>
        <extracomment>A table cell.</extracomment>
        <translation>Fichier &amp;rarr; Quitter</translation>
    </message>
    <message>
        <source>Closes Varnelo, keeping its settings (as does the window&apos;s close box).</source>
        <extracomment>A table cell.</extracomment>
        <translation>Ferme Varnelo en gardant ses réglages (comme la case de fermeture de la fenêtre).</translation>
    </message>
    <message>
        <source>Options &amp;rarr; the three formats</source>
        <extracomment>A table cell.</extracomment>
        <translation>Options &amp;rarr; les trois formats</translation>
    </message>
    <message>
        <source>See &lt;a href=&quot;#formats&quot;&gt;Time formats&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Voir &lt;a href=&quot;#formats&quot;&gt;Formats de l’heure&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; World Location Markers</source>
        <extracomment>A table cell.</extracomment>
        <translation>Options &amp;rarr; Marqueurs des lieux sur la carte</translation>
    </message>
    <message>
        <source>Marks every place on the map.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Marque chaque lieu sur la carte.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Pin This Place (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Options &amp;rarr; Épingler ce lieu (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Pins or unpins the chosen place; see &lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Épingle ou désépingle le lieu choisi&#x202f;; voir &lt;a href=&quot;#pinned&quot;&gt;Plusieurs lieux d’un coup d’œil&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Day and Night</source>
        <extracomment>A table cell.</extracomment>
        <translation>Options &amp;rarr; Jour et nuit</translation>
    </message>
    <message>
        <source>Shades the night side of the map; see &lt;a href=&quot;#daynight&quot;&gt;Day and night&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Ombre le côté nuit de la carte&#x202f;; voir &lt;a href=&quot;#daynight&quot;&gt;Jour et nuit&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Next Shared Working Hour (&lt;kbd&gt;F3&lt;/kbd&gt;), Previous Shared Working Hour (&lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Options &amp;rarr; Heure ouvrée commune suivante (&lt;kbd&gt;F3&lt;/kbd&gt;), Heure ouvrée commune précédente (&lt;kbd&gt;Maj&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Move the clock to the next or previous whole hour of the chosen place&apos;s or a pinned place&apos;s clock that begins an hour within every pinned place&apos;s working hours; see &lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;. Inactive while no place is chosen.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Avancent ou reculent l’horloge jusqu’à l’heure pleine suivante ou précédente, sur l’horloge du lieu choisi ou d’un lieu épinglé, qui commence une heure comprise dans les heures ouvrées de tous les lieux épinglés&#x202f;; voir &lt;a href=&quot;#pinned&quot;&gt;Plusieurs lieux d’un coup d’œil&lt;/a&gt;. Inactifs tant qu’aucun lieu n’est choisi.</translation>
    </message>
    <message>
        <source>Help &amp;rarr; Help Topics (&lt;kbd&gt;F1&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Aide &amp;rarr; Rubriques d’aide (&lt;kbd&gt;F1&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Opens this page in your desktop&apos;s viewer for web pages, in the language Varnelo speaks (in English where there is no page in that language).</source>
        <extracomment>A table cell.</extracomment>
        <translation>Ouvre cette page dans le navigateur de votre bureau, dans la langue de Varnelo (en anglais s’il n’existe pas de page dans cette langue).</translation>
    </message>
    <message>
        <source>Help &amp;rarr; About</source>
        <extracomment>A table cell.</extracomment>
        <translation>Aide &amp;rarr; À propos</translation>
    </message>
    <message>
        <source>Shows the About box.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Affiche la fenêtre À propos.</translation>
    </message>
    <message>
        <source>Keys on the map (after a click on it): &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; move through the list, a letter chooses the first place beginning with it; &lt;kbd&gt;&amp;rarr;&lt;/kbd&gt;, &lt;kbd&gt;&amp;larr;&lt;/kbd&gt;, &lt;kbd&gt;Page Down&lt;/kbd&gt;, &lt;kbd&gt;Page Up&lt;/kbd&gt;, &lt;kbd&gt;Home&lt;/kbd&gt; and &lt;kbd&gt;Esc&lt;/kbd&gt; move the clock (see &lt;a href=&quot;#moment&quot;&gt;Another moment&lt;/a&gt;). The underlined letters of the menus work with &lt;kbd&gt;Alt&lt;/kbd&gt;, as usual.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Touches sur la carte (après un clic dessus)&#xa0;: &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; et &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; parcourent la liste, une lettre choisit le premier lieu qui commence par elle&#x202f;; &lt;kbd&gt;&amp;rarr;&lt;/kbd&gt;, &lt;kbd&gt;&amp;larr;&lt;/kbd&gt;, &lt;kbd&gt;Page suiv.&lt;/kbd&gt;, &lt;kbd&gt;Page préc.&lt;/kbd&gt;, &lt;kbd&gt;Origine&lt;/kbd&gt; et &lt;kbd&gt;Échap&lt;/kbd&gt; déplacent l’horloge (voir &lt;a href=&quot;#moment&quot;&gt;Un autre moment&lt;/a&gt;). Les lettres soulignées des menus fonctionnent avec &lt;kbd&gt;Alt&lt;/kbd&gt;, comme d’habitude.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Show in the Panel</source>
        <extracomment>A table cell.</extracomment>
        <translation>Options &amp;rarr; Afficher dans le tableau de bord</translation>
    </message>
    <message>
        <source>Shows the places&apos; times in the desktop&apos;s panel; see &lt;a href=&quot;#panel&quot;&gt;Your places in the panel&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Affiche l’heure des lieux dans le tableau de bord du bureau ; voir &lt;a href="#panel"&gt;Vos lieux dans le tableau de bord&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Copy the Times (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;), Save as Calendar Event… (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Options &amp;rarr; Copier les heures (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;), Enregistrer comme événement d’agenda… (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Hand on the moment shown; see &lt;a href=&quot;#sharing&quot;&gt;Handing on an hour&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Transmettent le moment affiché ; voir &lt;a href="#sharing"&gt;Transmettre une heure&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#moment</name>
    <message>
        <source>Another moment</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Un autre moment</translation>
    </message>
    <message>
        <source>To see what time it will be somewhere when it is, say, 3 pm at the chosen place, move the clock: click the map, then</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Pour voir quelle heure il sera quelque part quand il sera, disons, 15&amp;nbsp;heures au lieu choisi, déplacez l’horloge&#xa0;: cliquez sur la carte, puis</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;&amp;rarr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;larr;&lt;/kbd&gt; step to the next and the previous whole hour of the chosen place (an hour its clocks skip is passed over);</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;&amp;rarr;&lt;/kbd&gt; et &lt;kbd&gt;&amp;larr;&lt;/kbd&gt; vont à l’heure pleine suivante et précédente du lieu choisi (une heure que ses horloges sautent est passée)&#x202f;;</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Page Down&lt;/kbd&gt; and &lt;kbd&gt;Page Up&lt;/kbd&gt; move a day later and earlier;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;Page suiv.&lt;/kbd&gt; et &lt;kbd&gt;Page préc.&lt;/kbd&gt; avancent et reculent d’un jour&#x202f;;</translation>
    </message>
    <message>
        <source>the mouse wheel over the map steps the hours too (turned towards you: later);</source>
        <extracomment>A list item.</extracomment>
        <translation>la molette de la souris sur la carte fait aussi défiler les heures (tournée vers vous&#xa0;: plus tard)&#x202f;;</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Home&lt;/kbd&gt; or &lt;kbd&gt;Esc&lt;/kbd&gt; come back to now.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;Origine&lt;/kbd&gt; ou &lt;kbd&gt;Échap&lt;/kbd&gt; reviennent à maintenant.</translation>
    </message>
    <message>
        <source>While you look at another moment, the place&apos;s time, its daylight label, the offsets in the strip, the globe, the night shading and the sun&apos;s times all show that moment, and a line under the place&apos;s name says how far it is from now and what your own clock says then: &lt;i&gt;in 3 h 23 min &amp;middot; here Monday 06:00 pm&lt;/i&gt;. The moment stands still until you move it; choosing another place keeps it, so you can compare places at the same moment. Opening the wakeup panel comes back to now; the wakeup call, its countdown and the time in the minimised window&apos;s title always follow the real time. The moment is not remembered for the next start.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Tant que vous regardez un autre moment, l’heure du lieu, son indication d’heure d’été, les écarts de la barre, le globe, l’ombre de la nuit et les heures du soleil montrent tous ce moment, et une ligne sous le nom du lieu dit à quelle distance il est de maintenant et ce que votre propre horloge indique alors&#xa0;: &lt;i&gt;dans 3&amp;nbsp;heures et 23&amp;nbsp;minutes &amp;middot; ici lundi 18:00&lt;/i&gt;. Le moment reste fixe jusqu’à ce que vous le déplaciez&#x202f;; choisir un autre lieu le conserve, pour comparer des lieux au même moment. Ouvrir le panneau du réveil revient à maintenant&#x202f;; le réveil, son compte à rebours et l’heure dans le titre de la fenêtre réduite suivent toujours l’heure réelle. Le moment n’est pas retenu pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>Rest the pointer on a marker and a tooltip gives that place&apos;s time at the moment shown and its offset from GMT: &lt;i&gt;Osaka (Japan) &amp;middot; Monday 03:31 pm &amp;middot; GMT+09:00&lt;/i&gt;. With World Location Markers on, every marker has one; otherwise the chosen place&apos;s and each pinned place&apos;s.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Posez le pointeur sur un marqueur&#xa0;: une infobulle donne l’heure de ce lieu au moment affiché et son écart avec GMT&#xa0;: &lt;i&gt;Osaka (Japan) &amp;middot; lundi 15:31 &amp;middot; GMT+09:00&lt;/i&gt;. Avec les marqueurs des lieux sur la carte, chaque marqueur en a une&#x202f;; sinon, celui du lieu choisi et celui de chaque lieu épinglé.</translation>
    </message>
</context>
<context>
    <name>Pellicor#panel</name>
    <message>
        <source>Your places in the panel</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Vos lieux dans le tableau de bord</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Show in the Panel&lt;/b&gt; puts the globe in your desktop&apos;s panel (KDE Plasma, Xfce, Cinnamon, MATE and Budgie show it, GNOME with the AppIndicator extension). Its tooltip and its menu list the chosen place and the pinned places with their times now, the pinned ones with their working hours, off hours or night. A click on the globe shows or hides the window; its menu also finds the next shared working hour, copies the times and ends Varnelo.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Options &amp;rarr; Afficher dans le tableau de bord&lt;/b&gt; place le globe dans le tableau de bord de votre bureau (KDE Plasma, Xfce, Cinnamon, MATE et Budgie l’affichent, GNOME avec l’extension AppIndicator). Son infobulle et son menu indiquent le lieu choisi et les lieux épinglés avec leur heure actuelle, les lieux épinglés avec leurs heures de travail, hors travail ou de nuit. Un clic sur le globe affiche ou masque la fenêtre ; son menu permet aussi de trouver la prochaine heure ouvrée commune, de copier les heures et de quitter Varnelo.</translation>
    </message>
    <message>
        <source>While the globe is in the panel, closing the window only hides it: the clock, the wakeup call and its notices go on, and Exit ends Varnelo. Where no panel takes such icons the item is inactive and closing ends Varnelo as usual. Starting Varnelo again while it runs shows the running window.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Tant que le globe est dans le tableau de bord, fermer la fenêtre ne fait que la masquer : l’horloge, le réveil et ses notifications continuent, et Quitter ferme Varnelo. Là où aucun tableau de bord n’accepte ces icônes, l’élément est inactif et la fermeture quitte Varnelo comme d’habitude. Lancer Varnelo une seconde fois pendant qu’il tourne affiche la fenêtre déjà ouverte.</translation>
    </message>
</context>
<context>
    <name>Pellicor#pinned</name>
    <message>
        <source>Several places at a glance</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Plusieurs lieux d’un coup d’œil</translation>
    </message>
    <message>
        <source>To keep an eye on the people you work with in other places, pin their places: choose a place, then &lt;b&gt;Options &amp;rarr; Pin This Place&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;). The same item unpins the chosen place; its check mark shows whether it is pinned. Up to eight places can be pinned.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Pour garder un œil sur les personnes avec qui vous travaillez ailleurs, épinglez leurs lieux&#xa0;: choisissez un lieu, puis &lt;b&gt;Options &amp;rarr; Épingler ce lieu&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;). Le même élément désépingle le lieu choisi&#x202f;; sa coche indique s’il est épinglé. Vous pouvez épingler jusqu’à huit lieux.</translation>
    </message>
    <message>
        <source>While a place is pinned, the window is one row taller: under the bias strip, a row shows each pinned place, in the order you pinned them, with its weekday and time. On the map each pinned place has its marker and a label with its time, for example &lt;i&gt;Tokyo 09:00 am&lt;/i&gt;, with the weekday when it is not the chosen place&apos;s (&lt;i&gt;Tokyo Wed 09:00 am&lt;/i&gt;). Rest the pointer on a pinned place&apos;s ring for its tooltip (the place, its weekday and time, its offset), whether World Location Markers is on or off. The colour says what the time is there, and the row&apos;s mark says it too:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Tant qu’un lieu est épinglé, la fenêtre a une rangée de plus&#xa0;: sous la barre des écarts, une rangée montre chaque lieu épinglé, dans l’ordre où vous les avez épinglés, avec son jour et son heure. Sur la carte, chaque lieu épinglé a son marqueur et une étiquette avec son heure, par exemple &lt;i&gt;Tokyo 09:00&lt;/i&gt;, avec le jour quand ce n’est pas celui du lieu choisi (&lt;i&gt;Tokyo mer. 09:00&lt;/i&gt;). Posez le pointeur sur l’anneau d’un lieu épinglé pour son infobulle (le lieu, son jour et son heure, son écart), que les marqueurs des lieux sur la carte soient activés ou non. La couleur dit quel moment de la journée c’est là-bas, et le signe de la rangée le dit aussi&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;working hours&lt;/b&gt; (green, a filled square): 9:00 am up to 5:00 pm on a working day there;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;heures ouvrées&lt;/b&gt; (vert, un carré plein)&#xa0;: de 9:00 à 17:00 un jour ouvré sur place&#x202f;;</translation>
    </message>
    <message>
        <source>&lt;b&gt;night&lt;/b&gt; (blue, a crescent): 10:00 pm up to 7:00 am, any day;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;nuit&lt;/b&gt; (bleu, un croissant)&#xa0;: de 22:00 à 7:00, tous les jours&#x202f;;</translation>
    </message>
    <message>
        <source>&lt;b&gt;off hours&lt;/b&gt; (yellow, a ring): any other time.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;hors heures ouvrées&lt;/b&gt; (jaune, un anneau)&#xa0;: tout autre moment.</translation>
    </message>
    <message>
        <source>Working days follow the place&apos;s country: Saturday and Sunday in most of the world, Friday and Saturday in Saudi Arabia or Israel, Thursday and Friday in Afghanistan, Friday alone in Iran, Sunday alone in India. Public holidays are not known to Varnelo: on a holiday a place shows working hours all the same.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Les jours ouvrés suivent le pays du lieu&#xa0;: samedi et dimanche dans la plus grande partie du monde, vendredi et samedi en Arabie saoudite ou en Israël, jeudi et vendredi en Afghanistan, le vendredi seul en Iran, le dimanche seul en Inde. Varnelo ne connaît pas les jours fériés&#xa0;: un jour férié, un lieu affiche quand même des heures ouvrées.</translation>
    </message>
    <message>
        <source>To find an hour that suits everyone, press &lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Options &amp;rarr; Next Shared Working Hour&lt;/b&gt;): the clock moves to the next hour, from its start to its end, in which every pinned place is within its working hours. A meeting starts on somebody&apos;s whole hour, so the clock steps through the whole hours of the chosen place&apos;s clock and of every pinned place&apos;s clock: a place whose clock is a quarter or half an hour off adds its own whole hours. &lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Previous Shared Working Hour&lt;/b&gt;) looks back the same way. Only the pinned places&apos; working hours count; pin the chosen place too if it should. Both look 14 days ahead or back; when no hour suits everyone, a message names the place that shares the fewest working hours with the others, and the clock stays where it was. With no place chosen, both items are inactive. As with the arrow keys, &lt;kbd&gt;Home&lt;/kbd&gt; comes back to now.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Pour trouver une heure qui convienne à tous, appuyez sur &lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Options &amp;rarr; Heure ouvrée commune suivante&lt;/b&gt;)&#xa0;: l’horloge va à l’heure suivante, de son début à sa fin, pendant laquelle chaque lieu épinglé est dans ses heures ouvrées. Une réunion commence à l’heure pleine de quelqu’un&#xa0;: l’horloge parcourt donc les heures pleines de l’horloge du lieu choisi et de celle de chaque lieu épinglé&#x202f;; un lieu dont l’horloge est décalée d’un quart d’heure ou d’une demi-heure ajoute ses propres heures pleines. &lt;kbd&gt;Maj&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Heure ouvrée commune précédente&lt;/b&gt;) cherche de même en arrière. Seules comptent les heures ouvrées des lieux épinglés&#x202f;; épinglez aussi le lieu choisi s’il doit compter. Les deux cherchent 14&amp;nbsp;jours en avant ou en arrière&#x202f;; si aucune heure ne convient à tous, un message nomme le lieu qui partage le moins d’heures ouvrées avec les autres, et l’horloge reste où elle était. Tant qu’aucun lieu n’est choisi, les deux éléments sont inactifs. Comme avec les touches fléchées, &lt;kbd&gt;Origine&lt;/kbd&gt; revient à maintenant.</translation>
    </message>
    <message>
        <source>For example, with Kathmandu and London pinned and London chosen, from Monday 1 March 2027 at 17:30 GMT, &lt;kbd&gt;F3&lt;/kbd&gt; goes to Tuesday 09:00, then 09:15 (15:00 in Kathmandu), then 10:00, London time.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Par exemple, avec Kathmandu et London épinglés et London choisi, à partir du lundi 1er mars 2027 à 17:30 GMT, &lt;kbd&gt;F3&lt;/kbd&gt; va au mardi 09:00, puis à 09:15 (15:00 à Kathmandu), puis à 10:00, heure de Londres.</translation>
    </message>
</context>
<context>
    <name>Pellicor#settings</name>
    <message>
        <source>What Varnelo remembers</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Ce que Varnelo retient</translation>
    </message>
    <message>
        <source>When you close Varnelo it keeps, for the next start:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Quand vous fermez Varnelo, il garde pour le prochain démarrage&#xa0;:</translation>
    </message>
    <message>
        <source>the chosen place;</source>
        <extracomment>A list item.</extracomment>
        <translation>le lieu choisi&#x202f;;</translation>
    </message>
    <message>
        <source>the time format;</source>
        <extracomment>A list item.</extracomment>
        <translation>le format de l’heure&#x202f;;</translation>
    </message>
    <message>
        <source>Day and Night, and the pinned places;</source>
        <extracomment>A list item.</extracomment>
        <translation>Jour et nuit, et les lieux épinglés&#x202f;;</translation>
    </message>
    <message>
        <source>the window&apos;s position on the screen (not when it was closed while minimised: then the last position from a normal close is kept).</source>
        <extracomment>A list item.</extracomment>
        <translation>la position de la fenêtre à l’écran (sauf si elle a été fermée réduite&#xa0;: la dernière position d’une fermeture normale est alors gardée).</translation>
    </message>
    <message>
        <source>The wakeup call and World Location Markers are not kept: both start off. On the very first start the window is centred on the screen, the first place in the list is chosen and the 12-hour format is used. A window whose stored position would reach past the right or bottom edge of the screen (for example after a change to a smaller screen) opens at the top-left corner.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Le réveil et les marqueurs des lieux sur la carte ne sont pas gardés&#xa0;: tous deux démarrent désactivés. Au tout premier démarrage, la fenêtre est centrée à l’écran, le premier lieu de la liste est choisi et le format 12&amp;nbsp;heures est utilisé. Une fenêtre dont la position enregistrée dépasserait le bord droit ou le bord bas de l’écran (par exemple après le passage à un écran plus petit) s’ouvre dans le coin supérieur gauche.</translation>
    </message>
    <message>
        <source>The settings live in &lt;code&gt;~/.config/VizuvOrev/VizuvOrev.ini&lt;/code&gt; (or under &lt;code&gt;$XDG_CONFIG_HOME&lt;/code&gt; when that is set). Delete the file to start afresh.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Les réglages sont dans &lt;code&gt;~/.config/VizuvOrev/VizuvOrev.ini&lt;/code&gt; (ou sous &lt;code&gt;$XDG_CONFIG_HOME&lt;/code&gt; si cette variable est définie). Supprimez le fichier pour repartir de zéro.</translation>
    </message>
    <message>
        <source>whether Varnelo shows in the panel;</source>
        <extracomment>A list item.</extracomment>
        <translation>si Varnelo s’affiche dans le tableau de bord ;</translation>
    </message>
    <message>
        <source>A logout, a shutdown or a TERM signal keeps them as closing does.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Une déconnexion, un arrêt ou un signal TERM les conserve comme la fermeture.</translation>
    </message>
</context>
<context>
    <name>Pellicor#sharing</name>
    <message>
        <source>Handing on an hour</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Transmettre une heure</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Copy the Times&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;) puts the moment the clock shows on the clipboard as plain text, ready to paste into a message: a line for the chosen place, then one for each pinned place, each with its date, its time and its offset from GMT, as in &lt;code&gt;Tokyo (Japan): Thursday 14 January 2027, 23:00 (GMT+09:00)&lt;/code&gt;. After &lt;kbd&gt;F3&lt;/kbd&gt; it copies the hour found, not now.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Options &amp;rarr; Copier les heures&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;) place dans le presse-papiers, en texte brut, le moment qu’affiche l’horloge, prêt à coller dans un message : une ligne pour le lieu choisi, puis une par lieu épinglé, chacune avec sa date, son heure et son décalage par rapport à GMT, par exemple &lt;code&gt;Tokyo (Japon) : jeudi 14 janvier 2027, 23:00 (GMT+09:00)&lt;/code&gt;. Après &lt;kbd&gt;F3&lt;/kbd&gt;, c’est l’heure trouvée qui est copiée, non l’heure actuelle.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Save as Calendar Event…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;) saves the same moment as an event an hour long in a file that calendar programs open (iCalendar, &lt;code&gt;.ics&lt;/code&gt;), the copied lines as its description. Its times are written in UTC, so the event lands at the same instant in every zone. Both items are inactive while the wakeup-call panel is shown.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Options &amp;rarr; Enregistrer comme événement d’agenda…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;) enregistre ce même moment comme un événement d’une heure, dans un fichier qu’ouvrent les agendas (iCalendar, &lt;code&gt;.ics&lt;/code&gt;), avec les lignes copiées pour description. Ses heures sont écrites en UTC : l’événement tombe au même instant dans tous les fuseaux. Les deux éléments sont inactifs tant que le panneau du réveil est affiché.</translation>
    </message>
</context>
<context>
    <name>Pellicor#sources</name>
    <message>
        <source>Data sources and credits</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Sources des données et crédits</translation>
    </message>
    <message>
        <source>The land on the map, on the globes and on the icon: &lt;b&gt;Natural Earth&lt;/b&gt; 1:50m country shapes, public domain. Made with Natural Earth.</source>
        <extracomment>A list item.</extracomment>
        <translation>Les terres sur la carte, sur les globes et sur l’icône&#xa0;: les contours des pays au 1:50m de &lt;b&gt;Natural Earth&lt;/b&gt;, domaine public. Made with Natural Earth.</translation>
    </message>
    <message>
        <source>The time-zone bands of the map: time-zone boundaries derived from OpenStreetMap data, &lt;b&gt;&amp;copy; OpenStreetMap contributors, ODbL&lt;/b&gt; (Open Database License 1.0).</source>
        <extracomment>A list item.</extracomment>
        <translation>Les bandes des fuseaux horaires de la carte&#xa0;: limites des fuseaux horaires dérivées des données d’OpenStreetMap, &lt;b&gt;&amp;copy; OpenStreetMap contributors, ODbL&lt;/b&gt; (Open Database License 1.0).</translation>
    </message>
    <message>
        <source>The offsets and daylight-saving rules of the places, and the coordinates of most of them: the &lt;b&gt;tz database&lt;/b&gt; (IANA time zone database), public domain.</source>
        <extracomment>A list item.</extracomment>
        <translation>Les écarts et les règles d’heure d’été des lieux, et les coordonnées de la plupart d’entre eux&#xa0;: la &lt;b&gt;base tz&lt;/b&gt; (base de données des fuseaux horaires de l’IANA), domaine public.</translation>
    </message>
    <message>
        <source>A few places&apos; daylight-saving rules are more intricate than Varnelo&apos;s rule texts can say (for example Cairo, Jerusalem, Santiago and Casablanca); for those the nearest rule is used, and on a few days a year the daylight state shown may be off.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Les règles d’heure d’été de quelques lieux sont plus complexes que ce que les textes de règles de Varnelo peuvent exprimer (par exemple Le Caire, Jérusalem, Santiago et Casablanca)&#x202f;; la règle la plus proche est alors utilisée, et quelques jours par an l’indication d’heure d’été affichée peut être fausse.</translation>
    </message>
    <message>
        <source>The cities that can be added, with their regions, countries, time zones and coordinates: &lt;b&gt;GeoNames&lt;/b&gt;, Creative Commons Attribution 4.0 (CC BY 4.0), as Debian&apos;s libgeonames packages them.</source>
        <extracomment>A list item.</extracomment>
        <translation>Les villes que l’on peut ajouter, avec leur région, leur pays, leur fuseau horaire et leurs coordonnées&#x202f;: &lt;b&gt;GeoNames&lt;/b&gt;, Creative Commons Attribution 4.0 (CC BY 4.0), telles que les fournit le paquet libgeonames de Debian.</translation>
    </message>
</context>
<context>
    <name>Pellicor#strip</name>
    <message>
        <source>The bias strip</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>La barre des écarts</translation>
    </message>
    <message>
        <source>The strip at the bottom reads, for the chosen place, as signed hours and minutes:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>La barre du bas donne, pour le lieu choisi, des heures et minutes signées&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Std. GMT Bias&lt;/b&gt;: the place&apos;s standard offset from GMT (Greenwich Mean Time), without daylight saving time.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Écart avec GMT (heure normale)&lt;/b&gt;&#xa0;: l’écart de l’heure normale du lieu avec GMT (Greenwich Mean Time), sans heure d’été.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Current GMT Bias&lt;/b&gt;: its offset from GMT now, with daylight saving time when it is in force.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Écart actuel avec GMT&lt;/b&gt;&#xa0;: son écart avec GMT maintenant, avec l’heure d’été quand elle est en vigueur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Local Time Bias&lt;/b&gt;: how far the place&apos;s clock is ahead of (+) or behind (&amp;minus;) your own computer&apos;s clock now.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Écart avec l’heure système&lt;/b&gt;&#xa0;: de combien l’horloge du lieu avance (+) ou retarde (&amp;minus;) sur l’horloge de votre ordinateur maintenant.</translation>
    </message>
    <message>
        <source>For example, Chicago in summer seen from New York reads &lt;i&gt;Std. GMT Bias: -06:00 Hours&lt;/i&gt;, &lt;i&gt;Current GMT Bias: -05:00 Hours&lt;/i&gt;, &lt;i&gt;Local Time Bias: -01:00 Hours&lt;/i&gt;. Offsets of half or three quarters of an hour show as, for example, -03:30.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Par exemple, Chicago en été vue de New York donne &lt;i&gt;Écart avec GMT (heure normale)&#xa0;: -06:00&lt;/i&gt;, &lt;i&gt;Écart actuel avec GMT&#xa0;: -05:00&lt;/i&gt;, &lt;i&gt;Écart avec l’heure système&#xa0;: -01:00&lt;/i&gt;. Les écarts d’une demi-heure ou de trois quarts d’heure s’affichent par exemple -03:30.</translation>
    </message>
</context>
<context>
    <name>Pellicor#timesource</name>
    <message>
        <source>Where the times come from</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>D’où viennent les heures</translation>
    </message>
    <message>
        <source>Your computer&apos;s own time and offset come from its clock and its time-zone setting, read afresh every second, so the hour that repeats when the clocks go back shows right in both halves, and a change of the computer&apos;s time zone shows within a minute. Each place&apos;s time, offset and daylight saving time come from the system&apos;s &lt;b&gt;tz database&lt;/b&gt; (the zone named in &lt;code&gt;maindata.dat&lt;/code&gt;, read from &lt;code&gt;/usr/share/zoneinfo&lt;/code&gt;), which the &lt;code&gt;tzdata&lt;/code&gt; package keeps current when governments move their clocks; a newer database is picked up within a minute, without a restart.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>L’heure et l’écart de votre ordinateur viennent de son horloge et de son réglage de fuseau horaire, relus chaque seconde&#xa0;: l’heure qui se répète quand on recule les horloges s’affiche juste dans ses deux moitiés, et un changement du fuseau de l’ordinateur apparaît en moins d’une minute. L’heure, l’écart et l’heure d’été de chaque lieu viennent de la &lt;b&gt;base tz&lt;/b&gt; du système (le fuseau nommé dans &lt;code&gt;maindata.dat&lt;/code&gt;, lu dans &lt;code&gt;/usr/share/zoneinfo&lt;/code&gt;), que le paquet &lt;code&gt;tzdata&lt;/code&gt; tient à jour quand des gouvernements changent leurs horloges&#x202f;; une base plus récente est prise en compte en moins d’une minute, sans redémarrage.</translation>
    </message>
    <message>
        <source>&quot;Daylight Savings Time&quot; means the place&apos;s clock is ahead of its standard time as people there know it, by however much the database says (half an hour on Lord Howe Island). Ireland&apos;s winter is its standard time. Casablanca keeps standard time all year: its standard offset is +01:00, and during the month around Ramadan its clock reads +00:00, still shown as Standard Time.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>«&#x202f;Heure d’été&#x202f;» signifie que l’horloge du lieu avance sur son heure normale telle que les gens la connaissent sur place, d’autant que le dit la base (une demi-heure à l’île Lord Howe). L’hiver irlandais est son heure normale. Casablanca garde l’heure normale toute l’année&#xa0;: son écart normal est +01:00, et pendant le mois autour du ramadan son horloge indique +00:00, toujours affiché comme heure normale.</translation>
    </message>
    <message>
        <source>Without the tz database, or for a zone it lacks, Varnelo falls back on the rules written in &lt;code&gt;maindata.dat&lt;/code&gt;: one hour of daylight saving time on the dates the six rule codes can say, which for a few places (such as Casablanca, Cairo, Jerusalem, Santiago or Lord Howe Island) is off on some days or by some minutes.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Sans la base tz, ou pour un fuseau qui y manque, Varnelo se replie sur les règles écrites dans &lt;code&gt;maindata.dat&lt;/code&gt;&#xa0;: une heure d’heure d’été aux dates que les six codes de règle peuvent exprimer, ce qui, pour quelques lieux (comme Casablanca, Le Caire, Jérusalem, Santiago ou l’île Lord Howe), est faux certains jours ou de quelques minutes.</translation>
    </message>
</context>
<context>
    <name>Pellicor#top</name>
    <message>
        <source>Varnelo Help</source>
        <extracomment>The page&apos;s title, shown by the browser.
----------
The page&apos;s heading.</extracomment>
        <translatorcomment>Vouvoiement. Les éléments de menu, boutons, étiquettes et messages exactement comme le catalogue du programme (assets/translations/varnelo_fr.ts) les affiche ; le test de la page d’aide le vérifie. Typographie du catalogue : espaces insécables, apostrophe typographique (’). Pas d’unité après un écart comme « -06:00 ».</translatorcomment>
        <translation>Aide de Varnelo</translation>
    </message>
    <message>
        <source>Varnelo is a world clock. Pick a place and the window shows the time there, whether the place is on daylight saving time, and how far its clock is from GMT and from your own. A map of the world&apos;s time zones marks the place, a small globe turns with the hours, and a wakeup call can ring at a time on the chosen place&apos;s clock.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Varnelo est une horloge mondiale. Choisissez un lieu&#xa0;: la fenêtre affiche l’heure qu’il y est, si le lieu est à l’heure d’été, et de combien son horloge s’écarte de GMT et de la vôtre. Une carte des fuseaux horaires du monde marque le lieu, un petit globe tourne avec les heures, et un réveil peut sonner à une heure de l’horloge du lieu choisi.</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#window&quot;&gt;The window&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#window&quot;&gt;La fenêtre&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#choosing&quot;&gt;Choosing a place&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#choosing&quot;&gt;Choisir un lieu&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#formats&quot;&gt;Time formats&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#formats&quot;&gt;Formats de l’heure&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#markers&quot;&gt;Markers on the map&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#markers&quot;&gt;Les marqueurs sur la carte&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#daynight&quot;&gt;Day and night&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#daynight&quot;&gt;Jour et nuit&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#moment&quot;&gt;Another moment&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#moment&quot;&gt;Un autre moment&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#pinned&quot;&gt;Plusieurs lieux d’un coup d’œil&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#strip&quot;&gt;The bias strip&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#strip&quot;&gt;La barre des écarts&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#globe&quot;&gt;The globe&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#globe&quot;&gt;Le globe&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#wakeup&quot;&gt;The wakeup call&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#wakeup&quot;&gt;Le réveil&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#unseen&quot;&gt;When the window is hidden, or the computer slept&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#unseen&quot;&gt;Quand la fenêtre est cachée, ou que l’ordinateur dormait&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#menus&quot;&gt;Menus and keys&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#menus&quot;&gt;Menus et touches&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#about&quot;&gt;The About box&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#about&quot;&gt;La fenêtre À propos&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#settings&quot;&gt;What Varnelo remembers&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#settings&quot;&gt;Ce que Varnelo retient&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#files&quot;&gt;Files&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#files&quot;&gt;Fichiers&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#timesource&quot;&gt;Where the times come from&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#timesource&quot;&gt;D’où viennent les heures&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#sources&quot;&gt;Data sources and credits&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#sources&quot;&gt;Sources des données et crédits&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#cities&quot;&gt;Any city of the world&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#cities&quot;&gt;N’importe quelle ville du monde&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#sharing&quot;&gt;Handing on an hour&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href="#sharing"&gt;Transmettre une heure&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#panel&quot;&gt;Your places in the panel&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href="#panel"&gt;Vos lieux dans le tableau de bord&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Pellicor#unseen</name>
    <message>
        <source>When the window is hidden, or the computer slept</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Quand la fenêtre est cachée, ou que l’ordinateur dormait</translation>
    </message>
    <message>
        <source>The wakeup call reaches you even when you are not looking at Varnelo:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Le réveil vous atteint même quand vous ne regardez pas Varnelo&#xa0;:</translation>
    </message>
    <message>
        <source>When it starts ringing, your desktop shows a notice &lt;i&gt;Wakeup Call&lt;/i&gt; with the time and the place, for example &lt;i&gt;07:00 am in Osaka (Japan)&lt;/i&gt;, marked urgent, so it shows even where other notices are held back. Its &lt;b&gt;Snooze&lt;/b&gt; and &lt;b&gt;Cancel&lt;/b&gt; buttons do what the panel&apos;s buttons do. The notice goes away when you snooze or cancel the alarm, or when its minute is over. Without a notification service on your desktop the alarm simply rings as before.</source>
        <extracomment>A list item.</extracomment>
        <translation>Quand il se met à sonner, votre bureau affiche une notification &lt;i&gt;Réveil&lt;/i&gt; avec l’heure et le lieu, par exemple &lt;i&gt;07:00 à Osaka (Japan)&lt;/i&gt;, marquée urgente pour s’afficher même là où les autres notifications sont retenues. Ses boutons &lt;b&gt;Répéter&lt;/b&gt; et &lt;b&gt;Annuler&lt;/b&gt; font ce que font ceux du panneau. La notification disparaît quand vous répétez ou annulez le réveil, ou quand sa minute est passée. Sans service de notifications sur votre bureau, le réveil sonne simplement comme avant.</translation>
    </message>
    <message>
        <source>If the window is minimised or behind other windows, it asks for attention: the taskbar or window list marks it until you bring it to the front.</source>
        <extracomment>A list item.</extracomment>
        <translation>Si la fenêtre est réduite ou derrière d’autres fenêtres, elle demande l’attention&#xa0;: la barre des tâches ou la liste des fenêtres la signale jusqu’à ce que vous la rameniez au premier plan.</translation>
    </message>
    <message>
        <source>The sound plays as your desktop&apos;s alarm sound, so the volume you set for alarms and your do-not-disturb settings apply to it.</source>
        <extracomment>A list item.</extracomment>
        <translation>Le son est joué comme son d’alarme de votre bureau&#xa0;: le volume réglé pour les alarmes et vos réglages «&#x202f;Ne pas déranger&#x202f;» s’y appliquent.</translation>
    </message>
    <message>
        <source>If the computer was asleep at the alarm minute (suspended, or its clock was set forward past it), Varnelo notices as soon as it runs again:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Si l’ordinateur dormait à la minute du réveil (en veille, ou son horloge a été avancée au-delà), Varnelo s’en aperçoit dès qu’il tourne à nouveau&#xa0;:</translation>
    </message>
    <message>
        <source>If that minute began at most an hour ago, the alarm rings at once, for a minute, and the notice says how late it is: &lt;i&gt;Wakeup Call 07:00 am (4 minutes late)&lt;/i&gt;. Snooze then rings again ten minutes after that late ring.</source>
        <extracomment>A list item.</extracomment>
        <translation>Si cette minute a commencé il y a une heure au plus, le réveil sonne aussitôt, pendant une minute, et la notification dit son retard&#xa0;: &lt;i&gt;Réveil 07:00 (4&amp;nbsp;minutes de retard)&lt;/i&gt;. Répéter sonne alors de nouveau dix minutes après cette sonnerie tardive.</translation>
    </message>
    <message>
        <source>If it began more than an hour ago, the alarm stays silent but a notice says so (&lt;i&gt;Wakeup Call 07:00 am missed&lt;/i&gt;), the panel shows the time since the alarm, and it rings at the same time the next day.</source>
        <extracomment>A list item.</extracomment>
        <translation>Si elle a commencé il y a plus d’une heure, le réveil reste muet mais une notification le dit (&lt;i&gt;Réveil 07:00 manqué&lt;/i&gt;), le panneau affiche le temps écoulé depuis le réveil, et il sonne le lendemain à la même heure.</translation>
    </message>
    <message>
        <source>An alarm rings once for each day: if the clock is set back over a time that has already rung, it does not ring that time again.</source>
        <extracomment>A list item.</extracomment>
        <translation>Un réveil sonne une fois par jour&#xa0;: si l’horloge est reculée au-delà d’une heure qui a déjà sonné, il ne sonne pas une seconde fois à cette heure-là.</translation>
    </message>
    <message>
        <source>When the place&apos;s clocks go forward and skip the alarm time (02:30 on the night summer time begins, say), the alarm rings when the clocks skip it, at 03:00. When they go back and show the alarm time twice, it rings the first time only. The countdown is always the real time left.</source>
        <extracomment>A list item.</extracomment>
        <translation>Quand les horloges du lieu avancent et sautent l’heure du réveil (02:30 la nuit du passage à l’heure d’été, par exemple), le réveil sonne quand les horloges la sautent, à 03:00. Quand elles reculent et affichent deux fois l’heure du réveil, il ne sonne que la première fois. Le compte à rebours est toujours le temps réel restant.</translation>
    </message>
    <message>
        <source>Choosing another place is not sleeping: an alarm minute the new place&apos;s clock has already passed does not ring late.</source>
        <extracomment>A list item.</extracomment>
        <translation>Choisir un autre lieu n’est pas dormir&#xa0;: une minute de réveil que l’horloge du nouveau lieu a déjà passée ne sonne pas en retard.</translation>
    </message>
</context>
<context>
    <name>Pellicor#wakeup</name>
    <message>
        <source>The wakeup call</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Le réveil</translation>
    </message>
    <message>
        <source>The wakeup call is an alarm on the chosen place&apos;s clock: set 07:00 with Tokyo chosen and it rings when it is 07:00 in Tokyo.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Le réveil est une alarme sur l’horloge du lieu choisi&#xa0;: réglez 07:00 avec Tokyo choisi, et il sonne quand il est 07:00 à Tokyo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;rarr; Wakeup Call&lt;/b&gt; shows the wakeup-call panel in place of the map (choose it again to bring the map back).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Fichier &amp;rarr; Réveil&lt;/b&gt; affiche le panneau du réveil à la place de la carte (choisissez-le de nouveau pour revenir à la carte).</translation>
    </message>
    <message>
        <source>Type the time in the box, for example &lt;i&gt;06:30 am&lt;/i&gt; or &lt;i&gt;18:45&lt;/i&gt;, or move the scroll bar below it: its arrows step one minute, a click beside the thumb steps half an hour, from 00:00 to 23:59.</source>
        <extracomment>A list item.</extracomment>
        <translation>Tapez l’heure dans la zone, par exemple &lt;i&gt;06:30 am&lt;/i&gt; ou &lt;i&gt;18:45&lt;/i&gt;, ou déplacez la barre de défilement en dessous&#xa0;: ses flèches avancent d’une minute, un clic à côté du curseur d’une demi-heure, de 00:00 à 23:59.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Set&lt;/b&gt;. The alarm is armed for the next time the place&apos;s clock shows that hour and minute, later today or tomorrow, and the panel counts down the time remaining (hh:mm:ss). Setting the present minute arms it for tomorrow, yet it rings at once, for the rest of this minute. A text that is not a time gives the message &lt;i&gt;Invalid Alarm Time Specified&lt;/i&gt; and leaves the alarm as it was.</source>
        <extracomment>A list item.</extracomment>
        <translation>Appuyez sur &lt;b&gt;Régler&lt;/b&gt;. Le réveil est armé pour la prochaine fois que l’horloge du lieu affiche cette heure et cette minute, plus tard aujourd’hui ou demain, et le panneau décompte le temps restant (hh:mm:ss). Régler la minute en cours l’arme pour demain, mais il sonne aussitôt, pour le reste de cette minute. Un texte qui n’est pas une heure donne le message &lt;i&gt;Heure de réveil non valide&lt;/i&gt; et laisse le réveil tel qu’il était.</translation>
    </message>
    <message>
        <source>When the place&apos;s clock reaches that minute, Varnelo plays its alarm sound, again and again until the minute is over.</source>
        <extracomment>A list item.</extracomment>
        <translation>Quand l’horloge du lieu atteint cette minute, Varnelo joue sa sonnerie, encore et encore jusqu’à la fin de la minute.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Snooze&lt;/b&gt; (available once the alarm has rung) moves the alarm ten minutes on, and the snoozed time becomes the alarm&apos;s daily time: snoozed from 07:00, it rings at 07:10 the next day too. &lt;b&gt;Cancel&lt;/b&gt; disarms the alarm and hides the panel.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Répéter&lt;/b&gt; (disponible une fois que le réveil a sonné) reporte le réveil de dix minutes, et l’heure reportée devient l’heure quotidienne du réveil&#xa0;: reporté depuis 07:00, il sonne aussi à 07:10 le lendemain. &lt;b&gt;Annuler&lt;/b&gt; désarme le réveil et masque le panneau.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound Test&lt;/b&gt; plays the alarm sound once, so you can set your volume.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Tester le son&lt;/b&gt; joue une fois la sonnerie, pour régler votre volume.</translation>
    </message>
    <message>
        <source>Good to know:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Bon à savoir&#xa0;:</translation>
    </message>
    <message>
        <source>Hiding the panel does not disarm the alarm: it rings while the map is shown.</source>
        <extracomment>A list item.</extracomment>
        <translation>Masquer le panneau ne désarme pas le réveil&#xa0;: il sonne pendant que la carte est affichée.</translation>
    </message>
    <message>
        <source>An alarm that is not cancelled rings again at the same time the next day.</source>
        <extracomment>A list item.</extracomment>
        <translation>Un réveil qui n’est pas annulé sonne de nouveau à la même heure le lendemain.</translation>
    </message>
    <message>
        <source>The alarm follows whatever place is chosen: choosing another place moves the moment it rings to that place&apos;s clock.</source>
        <extracomment>A list item.</extracomment>
        <translation>Le réveil suit le lieu choisi, quel qu’il soit&#xa0;: choisir un autre lieu porte l’instant où il sonne sur l’horloge de ce lieu.</translation>
    </message>
    <message>
        <source>The alarm rings only while Varnelo is running (minimised is fine).</source>
        <extracomment>A list item.</extracomment>
        <translation>Le réveil ne sonne que pendant que Varnelo tourne (réduit, c’est bien).</translation>
    </message>
    <message>
        <source>The sound is &lt;code&gt;alarm.wav&lt;/code&gt; from Varnelo&apos;s own folder, played through your desktop&apos;s sound system. If that file is missing or cannot be played, the desktop&apos;s own alarm sound plays instead; without that, a chime built into Varnelo; and with no sound system at all, the system bell.</source>
        <extracomment>A list item.</extracomment>
        <translation>Le son est &lt;code&gt;alarm.wav&lt;/code&gt; du dossier de Varnelo, joué par le système de son de votre bureau. Si ce fichier manque ou ne peut être joué, le son d’alarme du bureau le remplace&#x202f;; à défaut, un carillon intégré à Varnelo&#x202f;; et sans aucun système de son, la sonnerie du système.</translation>
    </message>
</context>
<context>
    <name>Pellicor#window</name>
    <message>
        <source>The window</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>La fenêtre</translation>
    </message>
    <message>
        <source>From top to bottom:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>De haut en bas&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;b&gt;The banner.&lt;/b&gt; On the left, the globe. Beside it, the chosen place with a small down arrow that opens the list of places. On the right, the place&apos;s present time and, below it, &lt;i&gt;Standard Time&lt;/i&gt; or &lt;i&gt;Daylight Savings Time&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Le bandeau.&lt;/b&gt; À gauche, le globe. À côté, le lieu choisi avec une petite flèche vers le bas qui ouvre la liste des lieux. À droite, l’heure actuelle du lieu et, en dessous, &lt;i&gt;Heure normale&lt;/i&gt; ou &lt;i&gt;Heure d’été&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The map.&lt;/b&gt; The world&apos;s time zones, each band of the same standard offset in one colour, with the offsets from &amp;minus;11 to +12 hours written along the bottom. The chosen place is marked with a small ring and its name.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;La carte.&lt;/b&gt; Les fuseaux horaires du monde, chaque bande de même heure normale d’une couleur, avec les écarts de &amp;minus;11 à +12&amp;nbsp;heures écrits en bas. Le lieu choisi est marqué d’un petit anneau et de son nom.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The bias strip&lt;/b&gt; along the bottom edge: three offsets of the chosen place (see &lt;a href=&quot;#strip&quot;&gt;The bias strip&lt;/a&gt;).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;La barre des écarts&lt;/b&gt; le long du bord inférieur&#xa0;: trois écarts du lieu choisi (voir &lt;a href=&quot;#strip&quot;&gt;La barre des écarts&lt;/a&gt;).</translation>
    </message>
    <message>
        <source>When the window is minimised, its title in the task bar shows the chosen place&apos;s time, so you can read it without opening the window.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Quand la fenêtre est réduite, son titre dans la barre des tâches affiche l’heure du lieu choisi, pour la lire sans ouvrir la fenêtre.</translation>
    </message>
</context>
</TS>
