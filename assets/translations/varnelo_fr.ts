<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Varnelo</source>
        <translation>À propos de Varnelo</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation>Licence : GNU GPL 3 ou ultérieure</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Aide : %1</translation>
    </message>
    <message>
        <source>Report problems: reportbug varnelo</source>
        <translation>Signaler un problème : reportbug varnelo</translation>
    </message>
    <message>
        <source>Version:  %1</source>
        <translation>Version :  %1</translation>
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
        <translation>Heure du lieu</translation>
    </message>
    <message>
        <source>Daylight saving</source>
        <translation>Heure d&apos;été</translation>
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
        <translation>Écart normal GMT</translation>
    </message>
    <message>
        <source>Current GMT Bias</source>
        <translation>Écart actuel GMT</translation>
    </message>
    <message>
        <source>Local Time Bias</source>
        <translation>Écart heure locale</translation>
    </message>
    <message>
        <source>Offsets of the place</source>
        <translation>Décalages horaires du lieu</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>System Date &amp;&amp; Time Settings</source>
        <translation>Réglages de la date et de l&apos;heure du système</translation>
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
        <translation>Format 12 heures (AM ou PM)</translation>
    </message>
    <message>
        <source>24 Hour Format</source>
        <translation>Format 24 heures</translation>
    </message>
    <message>
        <source>World Location Markers</source>
        <translation>Repères des lieux du monde</translation>
    </message>
    <message>
        <source>&amp;Day and Night</source>
        <translation>&amp;Jour et nuit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>Timebox</name>
    <message>
        <source>World Time</source>
        <translation>Heure mondiale</translation>
    </message>
    <message>
        <source>Invalid Alarm Time Specified</source>
        <translation>Heure de réveil non valide</translation>
    </message>
    <message>
        <source>The date and time settings could not be opened.</source>
        <translation>Impossible d&apos;ouvrir les réglages de la date et de l&apos;heure.</translation>
    </message>
    <message>
        <source>No program for the date and time settings was found.</source>
        <translation>Aucun programme de réglage de la date et de l&apos;heure n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file
%1</source>
        <translation>Impossible d&apos;ouvrir la page d&apos;aide. Il s&apos;agit du fichier
%1</translation>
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
        <translation>Réveille-matin</translation>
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
        <translation>Temps restant avant le réveil : (hh:mm:ss)</translation>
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
        <translation>Test du son</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Std. GMT Bias: %1 Hours</source>
        <translation>Écart normal GMT : %1 h</translation>
    </message>
    <message>
        <source>Current GMT Bias: %1 Hours</source>
        <translation>Écart actuel GMT : %1 h</translation>
    </message>
    <message>
        <source>Local Time Bias: %1 Hours</source>
        <translation>Écart heure locale : %1 h</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Standard Time</source>
        <translation>Heure normale</translation>
    </message>
    <message>
        <source>Wakeup Call will occur at:</source>
        <translation>Le réveil sonnera à :</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translation>%1, heure locale</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>Wakeup Call %1 (1 minute late)</source>
        <translation>Réveil %1 (1 minute de retard)</translation>
    </message>
    <message>
        <source>Wakeup Call %1 (%2 minutes late)</source>
        <translation>Réveil %1 (%2 minutes de retard)</translation>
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
    <message>
        <source>%1 d</source>
        <translation>%1 j</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>here %1</source>
        <translation>ici %1</translation>
    </message>
    <message>
        <source>Sunrise %1 · Sunset %2</source>
        <translation>Lever %1 · Coucher %2</translation>
    </message>
    <message>
        <source>Sunrise %1 · No sunset</source>
        <translation>Lever %1 · Pas de coucher</translation>
    </message>
    <message>
        <source>Sun up all day</source>
        <translation>Soleil levé tout le jour</translation>
    </message>
    <message>
        <source>Sun down all day</source>
        <translation>Soleil couché tout le jour</translation>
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
