<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Varnelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report problems: reportbug varnelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:  %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Globe facing the noon meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise and sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the list of places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Places</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BiasStrip</name>
    <message>
        <source>Std. GMT Bias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current GMT Bias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Time Bias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offsets of the place</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Date &amp;&amp; Time Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Format (Regional Settings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 Hour Format (AM or PM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 Hour Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World Location Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Day and Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Timebox</name>
    <message>
        <source>World Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Alarm Time Specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date and time settings could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program for the date and time settings was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WakeupPanel</name>
    <message>
        <source>Snooze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wakeup call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wakeup time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wakeup time in minutes after midnight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Remaining Until Wakeup Call: (hh:mm:ss)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time remaining until the wakeup call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Std. GMT Bias: %1 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current GMT Bias: %1 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Time Bias: %1 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wakeup Call will occur at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wakeup Call %1 (1 minute late)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wakeup Call %1 (%2 minutes late)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wakeup Call %1 missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>here %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise %1 · Sunset %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise %1 · No sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun up all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun down all day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <source>World time-zone map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
