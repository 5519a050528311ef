<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Varnelo</source>
        <translation>Informazioni su Varnelo</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation>Licenza: GNU GPL 3 o successiva</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Guida: %1</translation>
    </message>
    <message>
        <source>Report problems: reportbug varnelo</source>
        <translation>Segnala problemi: reportbug varnelo</translation>
    </message>
    <message>
        <source>Version:  %1</source>
        <translation>Versione:  %1</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Globe facing the noon meridian</source>
        <translation>Globo rivolto verso il meridiano in cui è mezzogiorno</translation>
    </message>
    <message>
        <source>Shown moment</source>
        <translation>Momento mostrato</translation>
    </message>
    <message>
        <source>Sunrise and sunset</source>
        <translation>Alba e tramonto</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Place time</source>
        <translatorcomment>«Ora del luogo»: l&apos;ora del luogo scelto, in contrapposizione a «il tuo orologio» (l&apos;ora del computer).</translatorcomment>
        <translation>Ora del luogo</translation>
    </message>
    <message>
        <source>Daylight saving</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>Open the list of places</source>
        <translation>Apri l&apos;elenco dei luoghi</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Luoghi</translation>
    </message>
</context>
<context>
    <name>BiasStrip</name>
    <message>
        <source>Std. GMT Bias</source>
        <translatorcomment>Nomi accessibili dei tre campi della striscia; il lettore di schermo legge poi il testo del campo. Parole intere. «Differenza» e non «scarto», che in italiano non si usa per i fusi orari.</translatorcomment>
        <translation>Differenza rispetto a GMT in ora solare</translation>
    </message>
    <message>
        <source>Current GMT Bias</source>
        <translation>Differenza attuale rispetto a GMT</translation>
    </message>
    <message>
        <source>Local Time Bias</source>
        <translatorcomment>Terminologia: l&apos;ora del computer dell&apos;utente è sempre «il tuo orologio» (qui, nella striscia e nella descrizione); l&apos;ora del luogo scelto è sempre «ora del luogo» / «ora di %1». Evitare «ora locale», ambigua in un orologio mondiale.</translatorcomment>
        <translation>Differenza rispetto al tuo orologio</translation>
    </message>
    <message>
        <source>Offsets of the place</source>
        <translation>Differenze orarie del luogo</translation>
    </message>
</context>
<context>
    <name>CityFinder</name>
    <message>
        <source>Find a city</source>
        <translation>Cerca una città</translation>
    </message>
    <message>
        <source>The city data is not installed.</source>
        <translation>I dati delle città non sono installati.</translation>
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
        <translation>Impossibile aprire le impostazioni di data e ora.</translation>
    </message>
    <message>
        <source>No program for the date and time settings was found.</source>
        <translation>Non è stato trovato alcun programma per le impostazioni di data e ora.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file
%1</source>
        <translation>Impossibile aprire la pagina della guida. Si tratta del file
%1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>System Date &amp;&amp; Time Settings</source>
        <translation>Impostazioni di data e ora del sistema</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>System Format (Regional Settings)</source>
        <translation>Formato di sistema (impostazioni regionali)</translation>
    </message>
    <message>
        <source>12 Hour Format (AM or PM)</source>
        <translation>Formato a 12 ore (AM o PM)</translation>
    </message>
    <message>
        <source>24 Hour Format</source>
        <translation>Formato a 24 ore</translation>
    </message>
    <message>
        <source>World Location Markers</source>
        <translation>Indicatori dei luoghi sulla mappa</translation>
    </message>
    <message>
        <source>&amp;Day and Night</source>
        <translation>&amp;Giorno e notte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>Tasti di accesso: barra dei menu F, O, A; menu File E; menu Opzioni G; menu Aiuto S, I. Devono restare unici in ogni menu.</translatorcomment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Sommario della guida</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Pin This Place</source>
        <translation>Fissa questo luogo</translation>
    </message>
    <message>
        <source>Next Shared Working Hour</source>
        <translation>Prossima ora lavorativa comune</translation>
    </message>
    <message>
        <source>Previous Shared Working Hour</source>
        <translation>Ora lavorativa comune precedente</translation>
    </message>
    <message>
        <source>Add a City…</source>
        <translation>Aggiungi una città…</translation>
    </message>
    <message>
        <source>Remove This City</source>
        <translation>Rimuovi questa città</translation>
    </message>
    <message>
        <source>Copy the Times</source>
        <translation>Copia gli orari</translation>
    </message>
    <message>
        <source>Save as Calendar Event…</source>
        <translation>Salva come evento del calendario…</translation>
    </message>
    <message>
        <source>Show in the Panel</source>
        <translation>Mostra nel pannello</translation>
    </message>
</context>
<context>
    <name>PinnedRow</name>
    <message>
        <source>Pinned places</source>
        <translation>Luoghi fissati</translation>
    </message>
</context>
<context>
    <name>Timebox</name>
    <message>
        <source>World Time</source>
        <translatorcomment>Titolo della finestra, come il nome generico della voce del desktop («Orologio mondiale»).</translatorcomment>
        <translation>Orologio mondiale</translation>
    </message>
    <message>
        <source>Save as Calendar Event</source>
        <translation>Salva come evento del calendario</translation>
    </message>
    <message>
        <source>Calendar events (*.ics)</source>
        <translation>Eventi del calendario (*.ics)</translation>
    </message>
</context>
<context>
    <name>WakeupPanel</name>
    <message>
        <source>Snooze</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Wakeup call</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>Icona della sveglia</translation>
    </message>
    <message>
        <source>Wakeup time</source>
        <translation>Ora della sveglia</translation>
    </message>
    <message>
        <source>Wakeup time in minutes after midnight</source>
        <translation>Ora della sveglia in minuti dopo la mezzanotte</translation>
    </message>
    <message>
        <source>Time Remaining Until Wakeup Call: (hh:mm:ss)</source>
        <translation>Tempo rimanente alla sveglia: (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Time remaining until the wakeup call</source>
        <translation>Tempo rimanente alla sveglia</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translation>Prova suono</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Std. GMT Bias: %1 Hours</source>
        <translatorcomment>Le tre voci della striscia in basso stanno una accanto all&apos;altra: brevi, ma frasi intere («Scarto da GMT» resta a metà). Sono anche nomi accessibili: niente abbreviazioni. %1 è la differenza nella forma «-06:00»: nessuna unità dopo (si legge come «GMT-06:00», senza «ore»), di proposito diversamente dall&apos;inglese.</translatorcomment>
        <translation>Differenza con GMT (ora solare): %1</translation>
    </message>
    <message>
        <source>Current GMT Bias: %1 Hours</source>
        <translation>Differenza attuale con GMT: %1</translation>
    </message>
    <message>
        <source>Local Time Bias: %1 Hours</source>
        <translatorcomment>«col» e non «con il»: la terza scritta della barra arriva al bordo destro della finestra e con «con il» le ultime cifre rischiano di essere tagliate.</translatorcomment>
        <translation>Differenza col tuo orologio: %1</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Ora legale</translation>
    </message>
    <message>
        <source>Standard Time</source>
        <translation>Ora solare</translation>
    </message>
    <message>
        <source>Wakeup Call will occur at:</source>
        <translation>La sveglia suonerà alle:</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translatorcomment>Seconda riga della didascalia del pannello della sveglia, dopo «La sveglia suonerà alle:»; %1 è il nome del luogo in inglese, es. «ora di Osaka (Japan)».</translatorcomment>
        <translation>ora di %1</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>Wakeup Call %1 missed</source>
        <translation>Sveglia delle %1 persa</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translatorcomment>Testo della notifica: %1 l&apos;ora della sveglia, %2 il luogo; «ora di» come in «ora di %1».</translatorcomment>
        <translation>%1, ora di %2</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>tra %1</translation>
    </message>
    <message>
        <source>%1 ago</source>
        <translation>%1 fa</translation>
    </message>
    <message>
        <source>now</source>
        <translation>adesso</translation>
    </message>
    <message>
        <source>here %1</source>
        <translation>qui %1</translation>
    </message>
    <message>
        <source>Sunrise %1 · Sunset %2</source>
        <translation>Alba %1 · Tramonto %2</translation>
    </message>
    <message>
        <source>Sunrise %1 · No sunset</source>
        <translation>Alba %1 · Nessun tramonto</translation>
    </message>
    <message>
        <source>Sun up all day</source>
        <translation>Il sole non tramonta</translation>
    </message>
    <message>
        <source>Sun down all day</source>
        <translation>Il sole non sorge</translation>
    </message>
    <message numerus="yes">
        <source>Wakeup Call %1 (%n minutes late)</source>
        <translatorcomment>%1 è l&apos;ora della sveglia (es. 07:00). «Sveglia» è il termine di tutto il programma per «Wakeup Call». Vale per ogni ritardo da 1 minuto in su.</translatorcomment>
        <translation>
            <numerusform>Sveglia delle %1 (%n minuto di ritardo)</numerusform>
            <numerusform>Sveglia delle %1 (%n minuti di ritardo)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <translatorcomment>Parole intere invece di abbreviazioni (g, h, min): la riga si legge anche come nome accessibile. Due unità si uniscono con «%1 %2» (two units of a span): «tra 1 giorno e 2 ore», «3 ore e 23 minuti fa».</translatorcomment>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Pinned place, %1, %2 %3, %4</source>
        <translation>Luogo fissato, %1, %2 %3, %4</translation>
    </message>
    <message>
        <source>working hours</source>
        <translatorcomment>Fasce del luogo fissato: orario di lavoro (09:00-17:00 nei giorni lavorativi), fuori orario, notte.</translatorcomment>
        <translation>orario di lavoro</translation>
    </message>
    <message>
        <source>off hours</source>
        <translation>fuori orario</translation>
    </message>
    <message>
        <source>night</source>
        <translation>notte</translation>
    </message>
    <message>
        <source>Invalid Alarm Time Specified</source>
        <translation>L&apos;ora della sveglia indicata non è valida</translation>
    </message>
    <message numerus="yes">
        <source>At most %n places can be pinned.</source>
        <translation>
            <numerusform>Si può fissare al massimo %n luogo.</numerusform>
            <numerusform>Si possono fissare al massimo %n luoghi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the next %n days: %1 shares the fewest.</source>
        <translatorcomment>%1 è il nome inglese del luogo nell&apos;elenco, es. «Nairobi (Kenya)». Il programma cerca su 14 giorni; il singolare c&apos;è solo per completezza.</translatorcomment>
        <translation>
            <numerusform>Nessuna ora lavorativa comune nel prossimo %n giorno: %1 è il luogo con meno ore in comune.</numerusform>
            <numerusform>Nessuna ora lavorativa comune nei prossimi %n giorni: %1 è il luogo con meno ore in comune.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the previous %n days: %1 shares the fewest.</source>
        <translation>
            <numerusform>Nessuna ora lavorativa comune nel %n giorno precedente: %1 è il luogo con meno ore in comune.</numerusform>
            <numerusform>Nessuna ora lavorativa comune nei %n giorni precedenti: %1 è il luogo con meno ore in comune.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n cities can be added.</source>
        <translation>
            <numerusform>Si può aggiungere al massimo %n città.</numerusform>
            <numerusform>Si possono aggiungere al massimo %n città.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 %3 %4 %5, %6 (GMT%7)</source>
        <translation>%1: %2 %3 %4 %5, %6 (GMT%7)</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>The calendar event could not be saved: %1.</source>
        <translation>Impossibile salvare l’evento del calendario: %1.</translation>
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
        <translatorcomment>Due unità di un intervallo, unite da «e» come si scrive: «tra 1 giorno e 2 ore», «3 ore e 23 minuti fa». Senza «e» la riga si legge come un’abbreviazione.</translatorcomment>
        <translation>%1 e %2</translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <source>World time-zone map</source>
        <translation>Mappa mondiale dei fusi orari</translation>
    </message>
</context>
</TS>
