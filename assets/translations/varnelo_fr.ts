<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Varnelo</source>
        <translatorcomment>Règles pour tout le catalogue. Typographie&#xa0;: espace insécable (U+00A0) avant «&#x202f;:&#x202f;» et entre un nombre et son unité («&#x202f;3&#xa0;heures&#x202f;», «&#x202f;%n&#xa0;min&#x202f;»)&#x202f;; espace fine insécable (U+202F) avant «&#x202f;;&#x202f;», «&#x202f;!&#x202f;», «&#x202f;?&#x202f;» et à l’intérieur des guillemets «&#x202f;…&#x202f;»&#x202f;; jamais d’espace ordinaire à ces places (le test du catalogue le vérifie). Terminologie&#xa0;: «&#x202f;heure du lieu&#x202f;» est l’heure du lieu choisi&#x202f;; «&#x202f;heure système&#x202f;» est l’horloge de votre ordinateur (dans la ligne du moment affiché&#xa0;: «&#x202f;ici&#x202f;»)&#x202f;; ne pas employer «&#x202f;heure locale&#x202f;», qui peut désigner l’une ou l’autre. Noms accessibles (lecteurs d’écran) en mots entiers, sans abréviations. Textes courts&#xa0;: les étiquettes ont une largeur fixe. Apostrophe typographique (’, U+2019), jamais l’apostrophe droite (le test du catalogue le vérifie).</translatorcomment>
        <translation>À propos de Varnelo</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation>Licence&#xa0;: GNU GPL 3 ou ultérieure</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Aide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Report problems: reportbug varnelo</source>
        <translatorcomment>Une seule ligne (9,75&#xa0;pt gras)&#x202f;; une ligne plus longue que sa place agrandit la fenêtre&#xa0;: rester bref. «&#x202f;problème&#x202f;» comme l’anglais, pas «&#x202f;bogue&#x202f;», que l’utilisateur n’a pas forcément vu.</translatorcomment>
        <translation>Signaler un problème&#xa0;: reportbug varnelo</translation>
    </message>
    <message>
        <source>Version:  %1</source>
        <translation>Version&#xa0;:  %1</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Globe facing the noon meridian</source>
        <translation>Globe tourné vers le méridien de midi</translation>
    </message>
    <message>
        <source>Shown moment</source>
        <translation>Moment affiché</translation>
    </message>
    <message>
        <source>Sunrise and sunset</source>
        <translation>Lever et coucher du soleil</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Place time</source>
        <translatorcomment>L’heure du lieu choisi&#xa0;: toujours «&#x202f;heure du lieu&#x202f;».</translatorcomment>
        <translation>Heure du lieu</translation>
    </message>
    <message>
        <source>Daylight saving</source>
        <translation>Heure d’été</translation>
    </message>
    <message>
        <source>Open the list of places</source>
        <translation>Ouvrir la liste des lieux</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lieux</translation>
    </message>
</context>
<context>
    <name>BiasStrip</name>
    <message>
        <source>Std. GMT Bias</source>
        <translatorcomment>Noms accessibles des trois champs de la barre&#x202f;; le lecteur d’écran lit ensuite le texte du champ. Mots entiers.</translatorcomment>
        <translation>Écart par rapport à GMT en heure normale</translation>
    </message>
    <message>
        <source>Current GMT Bias</source>
        <translation>Écart actuel par rapport à GMT</translation>
    </message>
    <message>
        <source>Local Time Bias</source>
        <translatorcomment>L’horloge de votre ordinateur&#xa0;: toujours «&#x202f;heure système&#x202f;», jamais «&#x202f;heure locale&#x202f;».</translatorcomment>
        <translation>Écart par rapport à l’heure système</translation>
    </message>
    <message>
        <source>Offsets of the place</source>
        <translation>Décalages horaires du lieu</translation>
    </message>
</context>
<context>
    <name>CityFinder</name>
    <message>
        <source>Find a city</source>
        <translation>Rechercher une ville</translation>
    </message>
    <message>
        <source>The city data is not installed.</source>
        <translation>Les données des villes ne sont pas installées.</translation>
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
        <translation>Impossible d’ouvrir les réglages de la date et de l’heure.</translation>
    </message>
    <message>
        <source>No program for the date and time settings was found.</source>
        <translation>Aucun programme de réglage de la date et de l’heure n’a été trouvé.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file
%1</source>
        <translation>Impossible d’ouvrir la page d’aide. Il s’agit du fichier
%1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translatorcomment>Touches d’accès de la barre de menus&#xa0;: F, O, A.</translatorcomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>System Date &amp;&amp; Time Settings</source>
        <translation>Réglages de la date et de l’heure du système</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>System Format (Regional Settings)</source>
        <translation>Format du système (paramètres régionaux)</translation>
    </message>
    <message>
        <source>12 Hour Format (AM or PM)</source>
        <translation>Format 12&#xa0;heures (AM ou PM)</translation>
    </message>
    <message>
        <source>24 Hour Format</source>
        <translation>Format 24&#xa0;heures</translation>
    </message>
    <message>
        <source>World Location Markers</source>
        <translation>Marqueurs des lieux sur la carte</translation>
    </message>
    <message>
        <source>&amp;Day and Night</source>
        <translation>&amp;Jour et nuit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Rubriques d’aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Pin This Place</source>
        <translatorcomment>«&#x202f;Épingler&#x202f;» comme dans GNOME et KDE&#x202f;; les éléments de ce menu n’ont pas de touche d’accès.</translatorcomment>
        <translation>Épingler ce lieu</translation>
    </message>
    <message>
        <source>Next Shared Working Hour</source>
        <translation>Heure ouvrée commune suivante</translation>
    </message>
    <message>
        <source>Previous Shared Working Hour</source>
        <translation>Heure ouvrée commune précédente</translation>
    </message>
    <message>
        <source>Add a City…</source>
        <translation>Ajouter une ville…</translation>
    </message>
    <message>
        <source>Remove This City</source>
        <translation>Retirer cette ville</translation>
    </message>
    <message>
        <source>Copy the Times</source>
        <translation>Copier les heures</translation>
    </message>
    <message>
        <source>Save as Calendar Event…</source>
        <translation>Enregistrer comme événement d’agenda…</translation>
    </message>
    <message>
        <source>Show in the Panel</source>
        <translation>Afficher dans le tableau de bord</translation>
    </message>
</context>
<context>
    <name>PinnedRow</name>
    <message>
        <source>Pinned places</source>
        <translation>Lieux épinglés</translation>
    </message>
</context>
<context>
    <name>Timebox</name>
    <message>
        <source>World Time</source>
        <translatorcomment>Titre de la fenêtre, comme le nom générique de l’entrée de bureau.</translatorcomment>
        <translation>Horloge mondiale</translation>
    </message>
    <message>
        <source>Save as Calendar Event</source>
        <translation>Enregistrer comme événement d’agenda</translation>
    </message>
    <message>
        <source>Calendar events (*.ics)</source>
        <translation>Événements d’agenda (*.ics)</translation>
    </message>
</context>
<context>
    <name>WakeupPanel</name>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Wakeup call</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translatorcomment>Nom accessible de l’image du réveil dans le panneau.</translatorcomment>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>Wakeup time</source>
        <translation>Heure du réveil</translation>
    </message>
    <message>
        <source>Wakeup time in minutes after midnight</source>
        <translation>Heure du réveil en minutes après minuit</translation>
    </message>
    <message>
        <source>Time Remaining Until Wakeup Call: (hh:mm:ss)</source>
        <translation>Temps restant avant le réveil&#xa0;: (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Time remaining until the wakeup call</source>
        <translation>Temps restant avant le réveil</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translatorcomment>Le bouton fait entendre une fois la sonnerie du réveil, pour essai&#x202f;; environ 70&#xa0;pixels de texte au plus.</translatorcomment>
        <translation>Tester le son</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Std. GMT Bias: %1 Hours</source>
        <translatorcomment>Les trois textes de la barre du bas (gras 8,25&#xa0;pt) sont côte à côte&#xa0;: rester bref, mais en phrases entières («&#x202f;Écart GMT normal&#x202f;» se lit mal). Ils font aussi partie des noms accessibles. %1 est l’écart sous la forme «&#x202f;-06:00&#x202f;»&#xa0;: pas d’unité après (on lit «&#x202f;GMT-06:00&#x202f;» sans «&#x202f;heures&#x202f;»), exprès autrement qu’en anglais.</translatorcomment>
        <translation>Écart avec GMT (heure normale)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Current GMT Bias: %1 Hours</source>
        <translation>Écart actuel avec GMT&#xa0;: %1</translation>
    </message>
    <message>
        <source>Local Time Bias: %1 Hours</source>
        <translatorcomment>Écart entre le lieu et l’horloge de votre ordinateur&#xa0;: «&#x202f;heure système&#x202f;».</translatorcomment>
        <translation>Écart avec l’heure système&#xa0;: %1</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Heure d’été</translation>
    </message>
    <message>
        <source>Standard Time</source>
        <translation>Heure normale</translation>
    </message>
    <message>
        <source>Wakeup Call will occur at:</source>
        <translatorcomment>Première ligne de la légende du réveil&#x202f;; le champ de l’heure du réveil est à sa droite. La seconde ligne est «&#x202f;%1 time&#x202f;» avec le nom anglais du lieu.</translatorcomment>
        <translation>Le réveil sonnera à&#xa0;:</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translatorcomment>Seconde ligne de la légende&#xa0;: l’heure du réveil est celle du lieu choisi. %1 est le nom anglais de la liste, par exemple «&#x202f;Marquesas Islands (French Polynesia)&#x202f;»&#xa0;: le nom vient en tête pour éviter «&#x202f;de&#x202f;» devant une voyelle. Espaces insécables dans «&#x202f;heure du lieu&#x202f;» pour que la ligne, trop longue pour les noms longs, ne se coupe qu’avant ces mots.</translatorcomment>
        <translation>%1, heure&#xa0;du&#xa0;lieu</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>Réveil</translation>
    </message>
    <message numerus="yes">
        <source>Wakeup Call %1 (%n minutes late)</source>
        <translatorcomment>Titre de la notification du bureau, pour tout retard à partir de 1&#xa0;minute.</translatorcomment>
        <translation>
            <numerusform>Réveil %1 (%n&#xa0;minute de retard)</numerusform>
            <numerusform>Réveil %1 (%n&#xa0;minutes de retard)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wakeup Call %1 missed</source>
        <translation>Réveil %1 manqué</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>dans %1</translation>
    </message>
    <message>
        <source>%1 ago</source>
        <translation>il y a %1</translation>
    </message>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <translatorcomment>Mots entiers plutôt qu’abréviations&#xa0;: la ligne est aussi le nom accessible d’une étiquette. Deux unités sont jointes par «&#x202f;%1 %2&#x202f;» (two units of a span)&#xa0;: «&#x202f;dans 1&#xa0;jour et 2&#xa0;heures&#x202f;», «&#x202f;il y a 3&#xa0;heures et 23&#xa0;minutes&#x202f;».</translatorcomment>
        <translation>
            <numerusform>%n&#xa0;jour</numerusform>
            <numerusform>%n&#xa0;jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n&#xa0;heure</numerusform>
            <numerusform>%n&#xa0;heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n&#xa0;minute</numerusform>
            <numerusform>%n&#xa0;minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>here %1</source>
        <translatorcomment>«&#x202f;ici&#x202f;»&#xa0;: le moment à l’heure système, par exemple «&#x202f;ici lundi 18:00&#x202f;».</translatorcomment>
        <translation>ici %1</translation>
    </message>
    <message>
        <source>Sunrise %1 · Sunset %2</source>
        <translatorcomment>« Lever du soleil » et « Coucher du soleil » en entier : « Lever 07:12 · Coucher 16:48 » seuls se lisent comme des abréviations. La ligne tient dans le bandeau.</translatorcomment>
        <translation>Lever du soleil %1 · Coucher du soleil %2</translation>
    </message>
    <message>
        <source>Sunrise %1 · No sunset</source>
        <translation>Lever du soleil %1 · Pas de coucher du soleil</translation>
    </message>
    <message>
        <source>Sun up all day</source>
        <translation>Le soleil ne se couche pas</translation>
    </message>
    <message>
        <source>Sun down all day</source>
        <translation>Le soleil ne se lève pas</translation>
    </message>
    <message>
        <source>Pinned place, %1, %2 %3, %4</source>
        <translatorcomment>Nom accessible d’un lieu épinglé&#xa0;: %1 nom de la liste (anglais), %2 jour de la semaine, %3 heure, %4 l’un des trois mots «&#x202f;heures ouvrées&#x202f;», «&#x202f;hors heures ouvrées&#x202f;», «&#x202f;nuit&#x202f;».</translatorcomment>
        <translation>Lieu épinglé, %1, %2 %3, %4</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>heures ouvrées</translation>
    </message>
    <message>
        <source>off hours</source>
        <translation>hors heures ouvrées</translation>
    </message>
    <message>
        <source>night</source>
        <translation>nuit</translation>
    </message>
    <message>
        <source>Invalid Alarm Time Specified</source>
        <translation>Heure de réveil non valide</translation>
    </message>
    <message numerus="yes">
        <source>At most %n places can be pinned.</source>
        <translation>
            <numerusform>Vous ne pouvez pas épingler plus de %n&#xa0;lieu.</numerusform>
            <numerusform>Vous ne pouvez pas épingler plus de %n&#xa0;lieux.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the next %n days: %1 shares the fewest.</source>
        <translatorcomment>%1 est le nom anglais du lieu dans la liste, par exemple «&#x202f;Nairobi (Kenya)&#x202f;»&#xa0;: éviter «&#x202f;de %1&#x202f;» (élision). Le programme cherche sur 14&#xa0;jours&#x202f;; le singulier n’est là que pour la forme.</translatorcomment>
        <translation>
            <numerusform>Aucune heure ouvrée commune d’ici %n&#xa0;jour&#xa0;: %1 est le lieu qui en partage le moins.</numerusform>
            <numerusform>Aucune heure ouvrée commune dans les %n&#xa0;prochains jours&#xa0;: %1 est le lieu qui en partage le moins.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the previous %n days: %1 shares the fewest.</source>
        <translation>
            <numerusform>Aucune heure ouvrée commune en remontant %n&#xa0;jour&#xa0;: %1 est le lieu qui en partage le moins.</numerusform>
            <numerusform>Aucune heure ouvrée commune dans les %n&#xa0;jours précédents&#xa0;: %1 est le lieu qui en partage le moins.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n cities can be added.</source>
        <translation>
            <numerusform>Vous ne pouvez pas ajouter plus de %n&#xa0;ville.</numerusform>
            <numerusform>Vous ne pouvez pas ajouter plus de %n&#xa0;villes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 %3 %4 %5, %6 (GMT%7)</source>
        <translation>%1&#xa0;: %2 %3 %4 %5, %6 (GMT%7)</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>The calendar event could not be saved: %1.</source>
        <translation>L’événement d’agenda n’a pas pu être enregistré&#xa0;: %1.</translation>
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
        <translatorcomment>Deux unités d’une durée, jointes par «&#x202f;et&#x202f;» comme on l’écrit&#xa0;: «&#x202f;dans 1&#xa0;jour et 2&#xa0;heures&#x202f;», «&#x202f;il y a 3&#xa0;heures et 23&#xa0;minutes&#x202f;». Sans «&#x202f;et&#x202f;», la ligne se lit comme une abréviation.</translatorcomment>
        <translation>%1 et %2</translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <source>World time-zone map</source>
        <translation>Carte des fuseaux horaires du monde</translation>
    </message>
</context>
</TS>
