<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Varnelo</source>
        <translation>Over Varnelo</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation>Licentie: GNU GPL 3 of later</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Hulp: %1</translation>
    </message>
    <message>
        <source>Report problems: reportbug varnelo</source>
        <translation>Problemen melden: reportbug varnelo</translation>
    </message>
    <message>
        <source>Version:  %1</source>
        <translation>Versie:  %1</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Globe facing the noon meridian</source>
        <translation>Globe gericht op de meridiaan waar het 12 uur &apos;s middags is</translation>
    </message>
    <message>
        <source>Shown moment</source>
        <translation>Getoond moment</translation>
    </message>
    <message>
        <source>Sunrise and sunset</source>
        <translatorcomment>‘Zonsopgang’, het gewone woord; ‘zonsopkomst’ klinkt ouderwets.</translatorcomment>
        <translation>Zonsopgang en zonsondergang</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Place time</source>
        <translatorcomment>‘Plaatselijke tijd’: de tijd op de gekozen plaats, tegenover ‘je eigen klok’ (de tijd van de computer).</translatorcomment>
        <translation>Plaatselijke tijd</translation>
    </message>
    <message>
        <source>Daylight saving</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Open the list of places</source>
        <translation>Lijst met plaatsen openen</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Plaatsen</translation>
    </message>
</context>
<context>
    <name>BiasStrip</name>
    <message>
        <source>Std. GMT Bias</source>
        <translation>Verschil met GMT in standaardtijd</translation>
    </message>
    <message>
        <source>Current GMT Bias</source>
        <translation>Huidig verschil met GMT</translation>
    </message>
    <message>
        <source>Local Time Bias</source>
        <translatorcomment>Terminologie: de tijd van de computer van de gebruiker is altijd ‘je eigen klok’ / ‘eigen klok’; de tijd van de gekozen plaats is altijd ‘plaatselijke tijd’. Geen ‘lokale tijd’ gebruiken: dat is dubbelzinnig in een wereldklok.</translatorcomment>
        <translation>Verschil met je eigen klok</translation>
    </message>
    <message>
        <source>Offsets of the place</source>
        <translation>Tijdsverschillen van de plaats</translation>
    </message>
</context>
<context>
    <name>CityFinder</name>
    <message>
        <source>Find a city</source>
        <translation>Zoek een stad</translation>
    </message>
    <message>
        <source>The city data is not installed.</source>
        <translation>De gegevens van de steden zijn niet geïnstalleerd.</translation>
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
        <translation>De instellingen voor datum en tijd konden niet worden geopend.</translation>
    </message>
    <message>
        <source>No program for the date and time settings was found.</source>
        <translation>Er is geen programma voor de instellingen van datum en tijd gevonden.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file
%1</source>
        <translation>De hulppagina kon niet worden geopend. Het gaat om het bestand
%1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>System Date &amp;&amp; Time Settings</source>
        <translation>Systeeminstellingen voor datum en tijd</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>Wekker</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>System Format (Regional Settings)</source>
        <translation>Systeemnotatie (regionale instellingen)</translation>
    </message>
    <message>
        <source>12 Hour Format (AM or PM)</source>
        <translation>12-uursnotatie (AM of PM)</translation>
    </message>
    <message>
        <source>24 Hour Format</source>
        <translation>24-uursnotatie</translation>
    </message>
    <message>
        <source>World Location Markers</source>
        <translation>Plaatsmarkeringen op de wereldkaart</translation>
    </message>
    <message>
        <source>&amp;Day and Night</source>
        <translation>&amp;Dag en nacht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>Sneltoetsen: menubalk B, O, H; menu Bestand A; menu Opties D; menu Hulp H, O. Ze moeten per menu uniek blijven.</translatorcomment>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Hulponderwerpen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Pin This Place</source>
        <translation>Deze plaats vastmaken</translation>
    </message>
    <message>
        <source>Next Shared Working Hour</source>
        <translation>Volgend gemeenschappelijk werkuur</translation>
    </message>
    <message>
        <source>Previous Shared Working Hour</source>
        <translation>Vorig gemeenschappelijk werkuur</translation>
    </message>
    <message>
        <source>Add a City…</source>
        <translation>Een stad toevoegen…</translation>
    </message>
    <message>
        <source>Remove This City</source>
        <translation>Deze stad verwijderen</translation>
    </message>
    <message>
        <source>Copy the Times</source>
        <translation>Tijden kopiëren</translation>
    </message>
    <message>
        <source>Save as Calendar Event…</source>
        <translation>Opslaan als agenda-afspraak…</translation>
    </message>
    <message>
        <source>Show in the Panel</source>
        <translation>In het paneel tonen</translation>
    </message>
</context>
<context>
    <name>PinnedRow</name>
    <message>
        <source>Pinned places</source>
        <translation>Vastgemaakte plaatsen</translation>
    </message>
</context>
<context>
    <name>Timebox</name>
    <message>
        <source>World Time</source>
        <translatorcomment>Venstertitel, zoals de algemene naam in het bureaubladitem (‘Wereldklok’); ‘wereldtijd’ betekent ook UT.</translatorcomment>
        <translation>Wereldklok</translation>
    </message>
    <message>
        <source>Save as Calendar Event</source>
        <translation>Opslaan als agenda-afspraak</translation>
    </message>
    <message>
        <source>Calendar events (*.ics)</source>
        <translation>Agenda-afspraken (*.ics)</translation>
    </message>
</context>
<context>
    <name>WakeupPanel</name>
    <message>
        <source>Snooze</source>
        <translation>Sluimeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Wakeup call</source>
        <translation>Wekker</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>Wekkerpictogram</translation>
    </message>
    <message>
        <source>Wakeup time</source>
        <translation>Wektijd</translation>
    </message>
    <message>
        <source>Wakeup time in minutes after midnight</source>
        <translation>Wektijd in minuten na middernacht</translation>
    </message>
    <message>
        <source>Time Remaining Until Wakeup Call: (hh:mm:ss)</source>
        <translatorcomment>‘uu:mm:ss’ is de gebruikelijke Nederlandse notatie voor uren, minuten en seconden. ‘tot de wekker afgaat’: de tijd loopt tot het moment van afgaan, niet ‘tot de wekker’ (het apparaat).</translatorcomment>
        <translation>Resterende tijd tot de wekker afgaat: (uu:mm:ss)</translation>
    </message>
    <message>
        <source>Time remaining until the wakeup call</source>
        <translation>Resterende tijd tot de wekker afgaat</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translation>Geluidstest</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Std. GMT Bias: %1 Hours</source>
        <translatorcomment>De drie teksten van de balk onderaan staan naast elkaar: kort, maar volzinnen (‘Verschil GMT’ zonder ‘met’ leest als telegramstijl). Ze zijn ook toegankelijke namen: geen afkortingen (geen ‘t.o.v.’ of ‘std.’). %1 is het verschil als ‘-06:00’: geen eenheid erachter (men leest het als ‘GMT-06:00’, zonder ‘uur’), met opzet anders dan in het Engels.</translatorcomment>
        <translation>Verschil met GMT (standaardtijd): %1</translation>
    </message>
    <message>
        <source>Current GMT Bias: %1 Hours</source>
        <translation>Huidig verschil met GMT: %1</translation>
    </message>
    <message>
        <source>Local Time Bias: %1 Hours</source>
        <translation>Verschil met eigen klok: %1</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Standard Time</source>
        <translation>Standaardtijd</translation>
    </message>
    <message>
        <source>Wakeup Call will occur at:</source>
        <translation>De wekker gaat af om:</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translatorcomment>Tweede regel van het opschrift van het wekkerpaneel, na ‘De wekker gaat af om:’; %1 is de Engelse plaatsnaam, bijv. ‘plaatselijke tijd in Osaka (Japan)’.</translatorcomment>
        <translation>plaatselijke tijd in %1</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>Wekker</translation>
    </message>
    <message>
        <source>Wakeup Call %1 missed</source>
        <translation>Wekker van %1 gemist</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 plaatselijke tijd in %2</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>over %1</translation>
    </message>
    <message>
        <source>%1 ago</source>
        <translation>%1 geleden</translation>
    </message>
    <message>
        <source>now</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>here %1</source>
        <translation>hier %1</translation>
    </message>
    <message>
        <source>Sunrise %1 · Sunset %2</source>
        <translation>Zonsopgang %1 · Zonsondergang %2</translation>
    </message>
    <message>
        <source>Sunrise %1 · No sunset</source>
        <translation>Zonsopgang %1 · Geen zonsondergang</translation>
    </message>
    <message>
        <source>Sun up all day</source>
        <translation>De zon gaat niet onder</translation>
    </message>
    <message>
        <source>Sun down all day</source>
        <translation>De zon komt niet op</translation>
    </message>
    <message numerus="yes">
        <source>Wakeup Call %1 (%n minutes late)</source>
        <translatorcomment>%1 is de wektijd (bijv. 07:00). ‘Wekker’ is in het hele programma de term voor ‘Wakeup Call’; ‘Sluimeren’ voor ‘Snooze’. Geldt voor elke vertraging vanaf 1 minuut.</translatorcomment>
        <translation>
            <numerusform>Wekker van %1 (%n minuut te laat)</numerusform>
            <numerusform>Wekker van %1 (%n minuten te laat)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <translatorcomment>Volledige woorden in plaats van afkortingen (d, u, min): de regel wordt ook als toegankelijke naam voorgelezen. Twee eenheden worden verbonden met ‘%1 %2’ (two units of a span): ‘over 1 dag en 2 uur’, ‘3 uur en 23 minuten geleden’. ‘uur’ blijft in het meervoud ‘uur’.</translatorcomment>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Pinned place, %1, %2 %3, %4</source>
        <translation>Vastgemaakte plaats, %1, %2 %3, %4</translation>
    </message>
    <message>
        <source>working hours</source>
        <translatorcomment>Banden van de vastgemaakte plaats: werktijd (09:00-17:00 op werkdagen), buiten werktijd, nacht.</translatorcomment>
        <translation>werktijd</translation>
    </message>
    <message>
        <source>off hours</source>
        <translation>buiten werktijd</translation>
    </message>
    <message>
        <source>night</source>
        <translation>nacht</translation>
    </message>
    <message>
        <source>Invalid Alarm Time Specified</source>
        <translation>Ongeldige wektijd opgegeven</translation>
    </message>
    <message numerus="yes">
        <source>At most %n places can be pinned.</source>
        <translation>
            <numerusform>Er kan hoogstens %n plaats worden vastgemaakt.</numerusform>
            <numerusform>Er kunnen hoogstens %n plaatsen worden vastgemaakt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the next %n days: %1 shares the fewest.</source>
        <translatorcomment>%1 is de Engelse naam van de plaats in de lijst, bijv. ‘Nairobi (Kenya)’. Het programma zoekt 14 dagen ver; het enkelvoud staat er alleen voor de volledigheid.</translatorcomment>
        <translation>
            <numerusform>Geen gemeenschappelijk werkuur in de komende %n dag: %1 heeft de minste uren gemeen met de andere plaatsen.</numerusform>
            <numerusform>Geen gemeenschappelijk werkuur in de komende %n dagen: %1 heeft de minste uren gemeen met de andere plaatsen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the previous %n days: %1 shares the fewest.</source>
        <translation>
            <numerusform>Geen gemeenschappelijk werkuur in de voorgaande %n dag: %1 heeft de minste uren gemeen met de andere plaatsen.</numerusform>
            <numerusform>Geen gemeenschappelijk werkuur in de voorgaande %n dagen: %1 heeft de minste uren gemeen met de andere plaatsen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n cities can be added.</source>
        <translation>
            <numerusform>Er kan hoogstens %n stad worden toegevoegd.</numerusform>
            <numerusform>Er kunnen hoogstens %n steden worden toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 %3 %4 %5, %6 (GMT%7)</source>
        <translation>%1: %2 %3 %4 %5, %6 (GMT%7)</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Vergadering</translation>
    </message>
    <message>
        <source>The calendar event could not be saved: %1.</source>
        <translation>De agenda-afspraak kon niet worden opgeslagen: %1.</translation>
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
        <translatorcomment>Twee eenheden van een tijdsduur, verbonden met ‘en’ zoals men het schrijft: ‘over 1 dag en 2 uur’, ‘3 uur en 23 minuten geleden’. Zonder ‘en’ leest de regel als een afkorting.</translatorcomment>
        <translation>%1 en %2</translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <source>World time-zone map</source>
        <translation>Wereldkaart met tijdzones</translation>
    </message>
</context>
</TS>
