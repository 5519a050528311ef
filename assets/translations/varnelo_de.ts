<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Varnelo</source>
        <translatorcomment>Begriffe für den ganzen Katalog: „Ortszeit“ ist immer die Uhrzeit des gewählten Ortes, „Systemzeit“ die Uhr des eigenen Rechners (im Text des angezeigten Zeitpunkts kurz „hier“). „Lokalzeit“ und „lokale Zeit“ nicht verwenden: sie lassen offen, welche der beiden gemeint ist. Anführungszeichen als „…“. Zugängliche Namen (Bildschirmleser) mit ganzen Wörtern, ohne Abkürzungen wie „Std.“ oder „ggü.“. Texte kurz halten: die Beschriftungen haben feste Breiten.</translatorcomment>
        <translation>Über Varnelo</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation>Lizenz: GNU GPL 3 oder neuer</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Hilfe: %1</translation>
    </message>
    <message>
        <source>Report problems: reportbug varnelo</source>
        <translatorcomment>Eine Zeile von höchstens etwa 250 Pixeln (9,75 pt fett); längere Texte werden abgeschnitten.</translatorcomment>
        <translation>Probleme melden: reportbug varnelo</translation>
    </message>
    <message>
        <source>Version:  %1</source>
        <translation>Version:  %1</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Globe facing the noon meridian</source>
        <translation>Globus, zum Mittagsmeridian gedreht</translation>
    </message>
    <message>
        <source>Shown moment</source>
        <translation>Angezeigter Zeitpunkt</translation>
    </message>
    <message>
        <source>Sunrise and sunset</source>
        <translation>Sonnenaufgang und -untergang</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Place time</source>
        <translatorcomment>Die Uhrzeit des gewählten Ortes: immer „Ortszeit“.</translatorcomment>
        <translation>Ortszeit</translation>
    </message>
    <message>
        <source>Daylight saving</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Open the list of places</source>
        <translation>Ortsliste öffnen</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Orte</translation>
    </message>
</context>
<context>
    <name>BiasStrip</name>
    <message>
        <source>Std. GMT Bias</source>
        <translatorcomment>Zugängliche Namen der drei Felder der Leiste; der Bildschirmleser liest danach den Text des Feldes. Ganze Wörter.</translatorcomment>
        <translation>Abweichung von GMT in Normalzeit</translation>
    </message>
    <message>
        <source>Current GMT Bias</source>
        <translation>Aktuelle Abweichung von GMT</translation>
    </message>
    <message>
        <source>Local Time Bias</source>
        <translatorcomment>Die Uhr des eigenen Rechners: immer „Systemzeit“, nie „Lokalzeit“ (leicht mit „Ortszeit“ verwechselt).</translatorcomment>
        <translation>Abweichung von der Systemzeit</translation>
    </message>
    <message>
        <source>Offsets of the place</source>
        <translation>Zeitabweichungen des Ortes</translation>
    </message>
</context>
<context>
    <name>CityFinder</name>
    <message>
        <source>Find a city</source>
        <translation>Stadt suchen</translation>
    </message>
    <message>
        <source>The city data is not installed.</source>
        <translation>Die Städtedaten sind nicht installiert.</translation>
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
        <translation>Die Einstellungen für Datum und Uhrzeit konnten nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No program for the date and time settings was found.</source>
        <translation>Es wurde kein Programm für die Einstellungen von Datum und Uhrzeit gefunden.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file
%1</source>
        <translatorcomment>%1 ist der Pfad der Hilfeseite in der Sprache des Programms.</translatorcomment>
        <translation>Die Hilfeseite konnte nicht geöffnet werden. Sie liegt unter
%1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>System Date &amp;&amp; Time Settings</source>
        <translatorcomment>„und“ statt „&amp;&amp;“: ein „&amp;“ mitten im deutschen Menütext wirkt wie aus dem Englischen stehen geblieben.</translatorcomment>
        <translation>Systemeinstellungen für Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>Weckruf</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>System Format (Regional Settings)</source>
        <translation>Systemformat (regionale Einstellungen)</translation>
    </message>
    <message>
        <source>12 Hour Format (AM or PM)</source>
        <translation>12-Stunden-Format (AM oder PM)</translation>
    </message>
    <message>
        <source>24 Hour Format</source>
        <translation>24-Stunden-Format</translation>
    </message>
    <message>
        <source>World Location Markers</source>
        <translation>Ortsmarkierungen auf der Weltkarte</translation>
    </message>
    <message>
        <source>&amp;Day and Night</source>
        <translation>&amp;Tag und Nacht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>Hilfe&amp;themen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Pin This Place</source>
        <translatorcomment>„Anheften“ wie in GNOME und KDE; die Einträge dieses Menüs haben keine Zugriffstasten.</translatorcomment>
        <translation>Diesen Ort anheften</translation>
    </message>
    <message>
        <source>Next Shared Working Hour</source>
        <translation>Nächste gemeinsame Arbeitsstunde</translation>
    </message>
    <message>
        <source>Previous Shared Working Hour</source>
        <translation>Vorherige gemeinsame Arbeitsstunde</translation>
    </message>
    <message>
        <source>Add a City…</source>
        <translation>Stadt hinzufügen…</translation>
    </message>
    <message>
        <source>Remove This City</source>
        <translation>Diese Stadt entfernen</translation>
    </message>
    <message>
        <source>Copy the Times</source>
        <translation>Zeiten kopieren</translation>
    </message>
    <message>
        <source>Save as Calendar Event…</source>
        <translation>Als Kalendertermin speichern…</translation>
    </message>
    <message>
        <source>Show in the Panel</source>
        <translation>In der Leiste anzeigen</translation>
    </message>
</context>
<context>
    <name>PinnedRow</name>
    <message>
        <source>Pinned places</source>
        <translation>Angeheftete Orte</translation>
    </message>
</context>
<context>
    <name>Timebox</name>
    <message>
        <source>World Time</source>
        <translatorcomment>Fenstertitel. „Weltuhr“ wie im Starter-Eintrag; „Weltzeit“ bedeutet auch UT.</translatorcomment>
        <translation>Weltuhr</translation>
    </message>
    <message>
        <source>Save as Calendar Event</source>
        <translation>Als Kalendertermin speichern</translation>
    </message>
    <message>
        <source>Calendar events (*.ics)</source>
        <translation>Kalendertermine (*.ics)</translation>
    </message>
</context>
<context>
    <name>WakeupPanel</name>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Wakeup call</source>
        <translation>Weckruf</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Wakeup time</source>
        <translation>Weckzeit</translation>
    </message>
    <message>
        <source>Wakeup time in minutes after midnight</source>
        <translation>Weckzeit in Minuten nach Mitternacht</translation>
    </message>
    <message>
        <source>Time Remaining Until Wakeup Call: (hh:mm:ss)</source>
        <translation>Restzeit bis zum Weckruf: (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Time remaining until the wakeup call</source>
        <translation>Verbleibende Zeit bis zum Weckruf</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translatorcomment>Die Schaltfläche spielt den Weckton einmal zur Probe; höchstens etwa 70 Pixel Text.</translatorcomment>
        <translation>Ton testen</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Std. GMT Bias: %1 Hours</source>
        <translatorcomment>Die drei Texte der Leiste unten (fett 8,25 pt) stehen nebeneinander: kurz halten. Sie sind auch Teil der zugänglichen Namen: ganze Wörter. %1 ist die Abweichung als „-06:00“: keine Einheit dahinter (wie bei „GMT-06:00“ liest niemand „Stunden“ mit), mit Absicht anders als im Englischen.</translatorcomment>
        <translation>Normalzeit zu GMT: %1</translation>
    </message>
    <message>
        <source>Current GMT Bias: %1 Hours</source>
        <translation>Aktuell zu GMT: %1</translation>
    </message>
    <message>
        <source>Local Time Bias: %1 Hours</source>
        <translatorcomment>Abweichung des Ortes von der Uhr des eigenen Rechners: „Systemzeit“.</translatorcomment>
        <translation>Zur Systemzeit: %1</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Standard Time</source>
        <translation>Normalzeit</translation>
    </message>
    <message>
        <source>Wakeup Call will occur at:</source>
        <translatorcomment>Erste Zeile der Beschriftung des Weckrufs; rechts davon steht das Feld mit der Weckzeit. Die zweite Zeile ist „%1 time“ mit dem englischen Namen des Ortes. „Wecken um:“ wie auf einem Wecker, nicht das amtliche „Weckruf erfolgt um“.</translatorcomment>
        <translation>Wecken um:</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translatorcomment>Zweite Zeile der Beschriftung: die Weckzeit gilt in der Ortszeit des gewählten Ortes. %1 ist der englische Listenname, z. B. „Marquesas Islands (French Polynesia)“.</translatorcomment>
        <translation>Ortszeit %1</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>Weckruf</translation>
    </message>
    <message numerus="yes">
        <source>Wakeup Call %1 (%n minutes late)</source>
        <translatorcomment>Titel der Desktop-Benachrichtigung, für jede Verspätung ab 1 Minute: „(1 Minute zu spät)“, „(4 Minuten zu spät)“.</translatorcomment>
        <translation>
            <numerusform>Weckruf %1 (%n Minute zu spät)</numerusform>
            <numerusform>Weckruf %1 (%n Minuten zu spät)</numerusform>
        </translation>
    </message>
    <message>
        <source>Wakeup Call %1 missed</source>
        <translation>Weckruf %1 verpasst</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>%1 ago</source>
        <translation>vor %1</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <translatorcomment>Ganze Wörter statt Abkürzungen: die Zeile ist auch der zugängliche Name eines Feldes. Sie steht nur nach „in“ und „vor“, also im Dativ: „in 1 Tag und 2 Stunden“, „vor 3 Tagen und 5 Stunden“ (das „und“ kommt aus „%1 %2“, two units of a span).</translatorcomment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>here %1</source>
        <translatorcomment>„hier“: der Zeitpunkt in der Systemzeit, z. B. „hier Montag 18:00“.</translatorcomment>
        <translation>hier %1</translation>
    </message>
    <message>
        <source>Sunrise %1 · Sunset %2</source>
        <translatorcomment>Zusammensetzungen nicht über den Trennpunkt hinweg kürzen: „Sonnenaufgang … · Sonnenuntergang …“.</translatorcomment>
        <translation>Sonnenaufgang %1 · Sonnenuntergang %2</translation>
    </message>
    <message>
        <source>Sunrise %1 · No sunset</source>
        <translation>Sonnenaufgang %1 · kein Sonnenuntergang</translation>
    </message>
    <message>
        <source>Sun up all day</source>
        <translation>Die Sonne geht nicht unter</translation>
    </message>
    <message>
        <source>Sun down all day</source>
        <translation>Die Sonne geht nicht auf</translation>
    </message>
    <message>
        <source>Pinned place, %1, %2 %3, %4</source>
        <translatorcomment>Zugänglicher Name eines angehefteten Ortes: %1 Listenname (englisch), %2 Wochentag, %3 Uhrzeit, %4 eines der drei Wörter „Arbeitszeit“, „außerhalb der Arbeitszeit“, „Nacht“.</translatorcomment>
        <translation>Angehefteter Ort, %1, %2 %3, %4</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>off hours</source>
        <translation>außerhalb der Arbeitszeit</translation>
    </message>
    <message>
        <source>night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Invalid Alarm Time Specified</source>
        <translation>Ungültige Weckzeit</translation>
    </message>
    <message numerus="yes">
        <source>At most %n places can be pinned.</source>
        <translation>
            <numerusform>Es kann höchstens %n Ort angeheftet werden.</numerusform>
            <numerusform>Es können höchstens %n Orte angeheftet werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the next %n days: %1 shares the fewest.</source>
        <translatorcomment>%1 ist der englische Listenname des Ortes, z. B. „Nairobi (Kenya)“. Das Programm sucht 14 Tage weit; die Einzahl steht nur der Vollständigkeit halber.</translatorcomment>
        <translation>
            <numerusform>Keine gemeinsame Arbeitsstunde innerhalb von %n Tag danach: %1 hat die wenigsten Überschneidungen.</numerusform>
            <numerusform>Keine gemeinsame Arbeitsstunde in den nächsten %n Tagen: %1 hat die wenigsten Überschneidungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the previous %n days: %1 shares the fewest.</source>
        <translation>
            <numerusform>Keine gemeinsame Arbeitsstunde innerhalb von %n Tag davor: %1 hat die wenigsten Überschneidungen.</numerusform>
            <numerusform>Keine gemeinsame Arbeitsstunde in den vorhergehenden %n Tagen: %1 hat die wenigsten Überschneidungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n cities can be added.</source>
        <translation>
            <numerusform>Es kann höchstens %n Stadt hinzugefügt werden.</numerusform>
            <numerusform>Es können höchstens %n Städte hinzugefügt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 %3 %4 %5, %6 (GMT%7)</source>
        <translation>%1: %2, %3. %4 %5, %6 (GMT%7)</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>The calendar event could not be saved: %1.</source>
        <translation>Der Kalendertermin konnte nicht gespeichert werden: %1.</translation>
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
        <translatorcomment>Zwei Einheiten einer Zeitspanne, mit „und“ verbunden, wie man es schreibt: „in 1 Tag und 2 Stunden“, „vor 3 Stunden und 23 Minuten“. Ohne „und“ läse es sich wie eine Abkürzung.</translatorcomment>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <source>World time-zone map</source>
        <translation>Weltkarte der Zeitzonen</translation>
    </message>
</context>
</TS>
