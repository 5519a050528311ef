<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Varnelo</source>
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
        <translation>Uhrzeit am Ort</translation>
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
        <translation>Normale Abweichung von GMT</translation>
    </message>
    <message>
        <source>Current GMT Bias</source>
        <translation>Aktuelle Abweichung von GMT</translation>
    </message>
    <message>
        <source>Local Time Bias</source>
        <translation>Abweichung von der Lokalzeit</translation>
    </message>
    <message>
        <source>Offsets of the place</source>
        <translation>Zeitabweichungen des Ortes</translation>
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
        <translation>Systemeinstellungen für Datum &amp;&amp; Uhrzeit</translation>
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
        <translation>Systemformat (Regionale Einstellungen)</translation>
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
</context>
<context>
    <name>Timebox</name>
    <message>
        <source>World Time</source>
        <translation>Weltzeit</translation>
    </message>
    <message>
        <source>Invalid Alarm Time Specified</source>
        <translation>Ungültige Weckzeit angegeben</translation>
    </message>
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
        <translation>Die Hilfeseite konnte nicht geöffnet werden. Es ist die Datei
%1</translation>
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
        <translation>Klangtest</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Std. GMT Bias: %1 Hours</source>
        <translation>Normal ggü. GMT: %1 Std.</translation>
    </message>
    <message>
        <source>Current GMT Bias: %1 Hours</source>
        <translation>Aktuell ggü. GMT: %1 Std.</translation>
    </message>
    <message>
        <source>Local Time Bias: %1 Hours</source>
        <translation>Ggü. Lokalzeit: %1 Std.</translation>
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
        <translation>Weckruf erfolgt um:</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translation>Ortszeit %1</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>Weckruf</translation>
    </message>
    <message>
        <source>Wakeup Call %1 (1 minute late)</source>
        <translation>Weckruf %1 (1 Minute verspätet)</translation>
    </message>
    <message>
        <source>Wakeup Call %1 (%2 minutes late)</source>
        <translation>Weckruf %1 (%2 Minuten verspätet)</translation>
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
    <message>
        <source>%1 d</source>
        <translation>%1 T.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>here %1</source>
        <translation>hier %1</translation>
    </message>
    <message>
        <source>Sunrise %1 · Sunset %2</source>
        <translation>Sonnenaufgang %1 · -untergang %2</translation>
    </message>
    <message>
        <source>Sunrise %1 · No sunset</source>
        <translation>Sonnenaufgang %1 · kein Untergang</translation>
    </message>
    <message>
        <source>Sun up all day</source>
        <translation>Sonne geht nicht unter</translation>
    </message>
    <message>
        <source>Sun down all day</source>
        <translation>Sonne geht nicht auf</translation>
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
