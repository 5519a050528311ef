<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Varnelo</source>
        <translation>O programie Varnelo</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation>Licencja: GNU GPL 3 lub nowsza</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Pomoc: %1</translation>
    </message>
    <message>
        <source>Report problems: reportbug varnelo</source>
        <translatorcomment>Etykieta ma stałą szerokość (ok. 250 pikseli przy 9,75 pt): „Zgłaszanie problemów” się nie mieści.</translatorcomment>
        <translation>Zgłoś problem: reportbug varnelo</translation>
    </message>
    <message>
        <source>Version:  %1</source>
        <translation>Wersja:  %1</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Globe facing the noon meridian</source>
        <translation>Globus zwrócony ku południkowi, na którym jest południe</translation>
    </message>
    <message>
        <source>Shown moment</source>
        <translation>Wyświetlana chwila</translation>
    </message>
    <message>
        <source>Sunrise and sunset</source>
        <translation>Wschód i zachód słońca</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Place time</source>
        <translatorcomment>„Czas miejscowy”: czas w wybranym miejscu, w odróżnieniu od „twojego zegara” (czasu komputera).</translatorcomment>
        <translation>Czas miejscowy</translation>
    </message>
    <message>
        <source>Daylight saving</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Open the list of places</source>
        <translation>Otwórz listę miejsc</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Miejsca</translation>
    </message>
</context>
<context>
    <name>BiasStrip</name>
    <message>
        <source>Std. GMT Bias</source>
        <translation>Różnica względem GMT w czasie standardowym</translation>
    </message>
    <message>
        <source>Current GMT Bias</source>
        <translation>Obecna różnica względem GMT</translation>
    </message>
    <message>
        <source>Local Time Bias</source>
        <translatorcomment>Terminologia: czas komputera użytkownika to zawsze „twój zegar”; czas wybranego miejsca to zawsze „czas miejscowy”. Nie używać „czasu lokalnego”, który w zegarze światowym jest dwuznaczny.</translatorcomment>
        <translation>Różnica względem twojego zegara</translation>
    </message>
    <message>
        <source>Offsets of the place</source>
        <translatorcomment>Nazwa dostępna całego paska; „Różnice czasu miejsca” brzmiało sztucznie.</translatorcomment>
        <translation>Różnice czasu w wybranym miejscu</translation>
    </message>
</context>
<context>
    <name>CityFinder</name>
    <message>
        <source>Find a city</source>
        <translation>Znajdź miasto</translation>
    </message>
    <message>
        <source>The city data is not installed.</source>
        <translation>Dane miast nie są zainstalowane.</translation>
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
        <translation>Nie można otworzyć ustawień daty i czasu.</translation>
    </message>
    <message>
        <source>No program for the date and time settings was found.</source>
        <translation>Nie znaleziono programu do ustawiania daty i czasu.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file
%1</source>
        <translatorcomment>%1 to ścieżka strony pomocy w języku programu. „Znajduje się ona w pliku”, nie dosłowne „Jest to plik”.</translatorcomment>
        <translation>Nie można otworzyć strony pomocy. Znajduje się ona w pliku
%1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>System Date &amp;&amp; Time Settings</source>
        <translation>Ustawienia daty i czasu systemu</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>Budzik</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>System Format (Regional Settings)</source>
        <translation>Format systemowy (ustawienia regionalne)</translation>
    </message>
    <message>
        <source>12 Hour Format (AM or PM)</source>
        <translation>Format 12-godzinny (AM lub PM)</translation>
    </message>
    <message>
        <source>24 Hour Format</source>
        <translation>Format 24-godzinny</translation>
    </message>
    <message>
        <source>World Location Markers</source>
        <translation>Znaczniki miejsc na mapie świata</translation>
    </message>
    <message>
        <source>&amp;Day and Night</source>
        <translation>&amp;Dzień i noc</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>Klawisze dostępu: pasek menu P, O, C; menu Plik Z; menu Opcje D; menu Pomoc T, O. Muszą pozostać niepowtarzalne w każdym menu.</translatorcomment>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Tematy pomocy</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Pin This Place</source>
        <translation>Przypnij to miejsce</translation>
    </message>
    <message>
        <source>Next Shared Working Hour</source>
        <translation>Następna wspólna godzina pracy</translation>
    </message>
    <message>
        <source>Previous Shared Working Hour</source>
        <translation>Poprzednia wspólna godzina pracy</translation>
    </message>
    <message>
        <source>Add a City…</source>
        <translation>Dodaj miasto…</translation>
    </message>
    <message>
        <source>Remove This City</source>
        <translation>Usuń to miasto</translation>
    </message>
    <message>
        <source>Copy the Times</source>
        <translation>Kopiuj godziny</translation>
    </message>
    <message>
        <source>Save as Calendar Event…</source>
        <translation>Zapisz jako wydarzenie w kalendarzu…</translation>
    </message>
    <message>
        <source>Show in the Panel</source>
        <translation>Pokaż w panelu</translation>
    </message>
</context>
<context>
    <name>PinnedRow</name>
    <message>
        <source>Pinned places</source>
        <translation>Przypięte miejsca</translation>
    </message>
</context>
<context>
    <name>Timebox</name>
    <message>
        <source>World Time</source>
        <translatorcomment>Tytuł okna, jak nazwa ogólna we wpisie pulpitu („Zegar światowy”).</translatorcomment>
        <translation>Zegar światowy</translation>
    </message>
    <message>
        <source>Save as Calendar Event</source>
        <translation>Zapisz jako wydarzenie w kalendarzu</translation>
    </message>
    <message>
        <source>Calendar events (*.ics)</source>
        <translation>Wydarzenia kalendarza (*.ics)</translation>
    </message>
</context>
<context>
    <name>WakeupPanel</name>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Wakeup call</source>
        <translation>Budzik</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>Ikona budzika</translation>
    </message>
    <message>
        <source>Wakeup time</source>
        <translation>Godzina budzenia</translation>
    </message>
    <message>
        <source>Wakeup time in minutes after midnight</source>
        <translation>Godzina budzenia w minutach po północy</translation>
    </message>
    <message>
        <source>Time Remaining Until Wakeup Call: (hh:mm:ss)</source>
        <translatorcomment>„gg:mm:ss” to zwykły polski zapis godzin, minut i sekund.</translatorcomment>
        <translation>Pozostały czas do budzika: (gg:mm:ss)</translation>
    </message>
    <message>
        <source>Time remaining until the wakeup call</source>
        <translation>Pozostały czas do budzika</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translation>Test dźwięku</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Std. GMT Bias: %1 Hours</source>
        <translatorcomment>Pasek na dole jest wąski: trzy teksty razem muszą się zmieścić w około 600 pikselach. Bez słowa „godzin” po %1 (wartość ma postać -06:00, więc jednostka jest zbędna, a jej odmiana przy takim zapisie byłaby sztuczna) i bez skrótów, które czytnik ekranu odczytuje źle.</translatorcomment>
        <translation>Czas standardowy względem GMT: %1</translation>
    </message>
    <message>
        <source>Current GMT Bias: %1 Hours</source>
        <translation>Obecnie względem GMT: %1</translation>
    </message>
    <message>
        <source>Local Time Bias: %1 Hours</source>
        <translation>Względem twojego zegara: %1</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Czas letni</translation>
    </message>
    <message>
        <source>Standard Time</source>
        <translation>Czas standardowy</translation>
    </message>
    <message>
        <source>Wakeup Call will occur at:</source>
        <translation>Budzik zadzwoni o:</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translatorcomment>Drugi wiersz podpisu panelu budzika, po „Budzik zadzwoni o:”; %1 to angielska nazwa miejsca, np. „czas miejscowy: Osaka (Japan)”. Dwukropek pozwala uniknąć odmiany nazwy.</translatorcomment>
        <translation>czas miejscowy: %1</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>Budzik</translation>
    </message>
    <message>
        <source>Wakeup Call %1 missed</source>
        <translation>Przegapiony budzik na %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1, czas miejscowy: %2</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>za %1</translation>
    </message>
    <message>
        <source>%1 ago</source>
        <translation>%1 temu</translation>
    </message>
    <message>
        <source>now</source>
        <translation>teraz</translation>
    </message>
    <message>
        <source>here %1</source>
        <translation>tutaj %1</translation>
    </message>
    <message>
        <source>Sunrise %1 · Sunset %2</source>
        <translation>Wschód słońca %1 · Zachód słońca %2</translation>
    </message>
    <message>
        <source>Sunrise %1 · No sunset</source>
        <translation>Wschód słońca %1 · Brak zachodu słońca</translation>
    </message>
    <message>
        <source>Sun up all day</source>
        <translation>Słońce nie zachodzi</translation>
    </message>
    <message>
        <source>Sun down all day</source>
        <translation>Słońce nie wschodzi</translation>
    </message>
    <message numerus="yes">
        <source>Wakeup Call %1 (%n minutes late)</source>
        <translatorcomment>%1 to godzina budzika (np. 07:00). „Budzik” to w całym programie odpowiednik „Wakeup Call”, „Drzemka” – „Snooze”. Dotyczy każdego spóźnienia od 1 minuty: „(1 minuta spóźnienia)”, „(4 minuty spóźnienia)”, „(5 minut spóźnienia)”.</translatorcomment>
        <translation>
            <numerusform>Budzik na %1 (%n minuta spóźnienia)</numerusform>
            <numerusform>Budzik na %1 (%n minuty spóźnienia)</numerusform>
            <numerusform>Budzik na %1 (%n minut spóźnienia)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <translatorcomment>Pełne słowa zamiast skrótów (d, godz., min): wiersz jest też odczytywany jako nazwa dostępna. Formy w bierniku, bo jednostki stoją zawsze po „za” albo przed „temu”: „za 1 godzinę i 5 minut”, „1 dzień i 2 godziny temu”. Dwie jednostki łączy „%1 %2” (two units of a span). Formy: 1; 2–4, 22–24…; pozostałe (także 0, 5–21, 12–14).</translatorcomment>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n godzinę</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n minutę</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Pinned place, %1, %2 %3, %4</source>
        <translation>Przypięte miejsce, %1, %2 %3, %4</translation>
    </message>
    <message>
        <source>working hours</source>
        <translatorcomment>Pasma przypiętego miejsca: godziny pracy (09:00–17:00 w dni robocze), poza godzinami pracy, noc.</translatorcomment>
        <translation>godziny pracy</translation>
    </message>
    <message>
        <source>off hours</source>
        <translation>poza godzinami pracy</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noc</translation>
    </message>
    <message>
        <source>Invalid Alarm Time Specified</source>
        <translation>Nieprawidłowa godzina budzika</translation>
    </message>
    <message numerus="yes">
        <source>At most %n places can be pinned.</source>
        <translation>
            <numerusform>Można przypiąć najwyżej %n miejsce.</numerusform>
            <numerusform>Można przypiąć najwyżej %n miejsca.</numerusform>
            <numerusform>Można przypiąć najwyżej %n miejsc.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the next %n days: %1 shares the fewest.</source>
        <translatorcomment>%1 to angielska nazwa miejsca z listy, np. „Nairobi (Kenya)”; stoi na końcu, żeby jej nie odmieniać. Program szuka w ciągu 14 dni; pozostałe formy są dla porządku.</translatorcomment>
        <translation>
            <numerusform>Brak wspólnej godziny pracy w ciągu najbliższego %n dnia: najmniej wspólnych godzin ma %1.</numerusform>
            <numerusform>Brak wspólnej godziny pracy w ciągu najbliższych %n dni: najmniej wspólnych godzin ma %1.</numerusform>
            <numerusform>Brak wspólnej godziny pracy w ciągu najbliższych %n dni: najmniej wspólnych godzin ma %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the previous %n days: %1 shares the fewest.</source>
        <translation>
            <numerusform>Brak wspólnej godziny pracy w ciągu poprzedniego %n dnia: najmniej wspólnych godzin ma %1.</numerusform>
            <numerusform>Brak wspólnej godziny pracy w ciągu poprzednich %n dni: najmniej wspólnych godzin ma %1.</numerusform>
            <numerusform>Brak wspólnej godziny pracy w ciągu poprzednich %n dni: najmniej wspólnych godzin ma %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n cities can be added.</source>
        <translation>
            <numerusform>Można dodać najwyżej %n miasto.</numerusform>
            <numerusform>Można dodać najwyżej %n miasta.</numerusform>
            <numerusform>Można dodać najwyżej %n miast.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 %3 %4 %5, %6 (GMT%7)</source>
        <translation>%1: %2, %3 %4 %5, %6 (GMT%7)</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Spotkanie</translation>
    </message>
    <message>
        <source>The calendar event could not be saved: %1.</source>
        <translation>Nie udało się zapisać wydarzenia w kalendarzu: %1.</translation>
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
        <translatorcomment>Dwie jednostki odcinka czasu połączone spójnikiem „i”, jak się pisze: „za 1 dzień i 2 godziny”, „3 godziny i 23 minuty temu”. Bez „i” wiersz brzmi jak skrót.</translatorcomment>
        <translation>%1 i %2</translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <source>World time-zone map</source>
        <translation>Mapa stref czasowych świata</translation>
    </message>
</context>
</TS>
