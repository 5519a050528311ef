<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Varnelo</source>
        <translation>Sobre o Varnelo</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation>Licença: GNU GPL 3 ou posterior</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>Ajuda: %1</translation>
    </message>
    <message>
        <source>Report problems: reportbug varnelo</source>
        <translation>Relatar problemas: reportbug varnelo</translation>
    </message>
    <message>
        <source>Version:  %1</source>
        <translation>Versão:  %1</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Globe facing the noon meridian</source>
        <translation>Globo voltado para o meridiano onde é meio-dia</translation>
    </message>
    <message>
        <source>Shown moment</source>
        <translation>Momento exibido</translation>
    </message>
    <message>
        <source>Sunrise and sunset</source>
        <translation>Nascer e pôr do sol</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Place time</source>
        <translatorcomment>“Horário do local”: o horário do local escolhido, em oposição a “seu relógio” (o horário do computador).</translatorcomment>
        <translation>Horário do local</translation>
    </message>
    <message>
        <source>Daylight saving</source>
        <translation>Horário de verão</translation>
    </message>
    <message>
        <source>Open the list of places</source>
        <translation>Abrir a lista de locais</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Locais</translation>
    </message>
</context>
<context>
    <name>BiasStrip</name>
    <message>
        <source>Std. GMT Bias</source>
        <translation>Diferença em relação ao GMT no horário padrão</translation>
    </message>
    <message>
        <source>Current GMT Bias</source>
        <translation>Diferença atual em relação ao GMT</translation>
    </message>
    <message>
        <source>Local Time Bias</source>
        <translatorcomment>Terminologia: o horário do computador do usuário é sempre “seu relógio”; o do local escolhido é sempre “horário do local” / “horário de %1”. Evitar “hora local”, ambígua num relógio mundial.</translatorcomment>
        <translation>Diferença em relação ao seu relógio</translation>
    </message>
    <message>
        <source>Offsets of the place</source>
        <translation>Diferenças de horário do local</translation>
    </message>
</context>
<context>
    <name>CityFinder</name>
    <message>
        <source>Find a city</source>
        <translation>Procurar uma cidade</translation>
    </message>
    <message>
        <source>The city data is not installed.</source>
        <translation>Os dados das cidades não estão instalados.</translation>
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
        <translation>Não foi possível abrir as configurações de data e hora.</translation>
    </message>
    <message>
        <source>No program for the date and time settings was found.</source>
        <translation>Nenhum programa para as configurações de data e hora foi encontrado.</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file
%1</source>
        <translation>Não foi possível abrir a página de ajuda. O arquivo é
%1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>System Date &amp;&amp; Time Settings</source>
        <translation>Configurações de data e hora do sistema</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>Despertador</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>System Format (Regional Settings)</source>
        <translation>Formato do sistema (configurações regionais)</translation>
    </message>
    <message>
        <source>12 Hour Format (AM or PM)</source>
        <translation>Formato de 12 horas (AM ou PM)</translation>
    </message>
    <message>
        <source>24 Hour Format</source>
        <translation>Formato de 24 horas</translation>
    </message>
    <message>
        <source>World Location Markers</source>
        <translation>Marcadores dos locais no mapa</translation>
    </message>
    <message>
        <source>&amp;Day and Night</source>
        <translation>&amp;Dia e noite</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>Teclas de acesso: barra de menus A, O, U; menu Arquivo S; menu Opções D; menu Ajuda T, S. Devem continuar únicas em cada menu.</translatorcomment>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Tópicos da ajuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Pin This Place</source>
        <translation>Fixar este local</translation>
    </message>
    <message>
        <source>Next Shared Working Hour</source>
        <translation>Próxima hora de trabalho em comum</translation>
    </message>
    <message>
        <source>Previous Shared Working Hour</source>
        <translation>Hora de trabalho em comum anterior</translation>
    </message>
    <message>
        <source>Add a City…</source>
        <translation>Adicionar uma cidade…</translation>
    </message>
    <message>
        <source>Remove This City</source>
        <translation>Remover esta cidade</translation>
    </message>
    <message>
        <source>Copy the Times</source>
        <translation>Copiar os horários</translation>
    </message>
    <message>
        <source>Save as Calendar Event…</source>
        <translation>Salvar como evento da agenda…</translation>
    </message>
    <message>
        <source>Show in the Panel</source>
        <translation>Mostrar no painel</translation>
    </message>
</context>
<context>
    <name>PinnedRow</name>
    <message>
        <source>Pinned places</source>
        <translation>Locais fixados</translation>
    </message>
</context>
<context>
    <name>Timebox</name>
    <message>
        <source>World Time</source>
        <translatorcomment>Título da janela, como o nome genérico da entrada da área de trabalho (“Relógio mundial”).</translatorcomment>
        <translation>Relógio mundial</translation>
    </message>
    <message>
        <source>Save as Calendar Event</source>
        <translation>Salvar como evento da agenda</translation>
    </message>
    <message>
        <source>Calendar events (*.ics)</source>
        <translation>Eventos da agenda (*.ics)</translation>
    </message>
</context>
<context>
    <name>WakeupPanel</name>
    <message>
        <source>Snooze</source>
        <translation>Soneca</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Wakeup call</source>
        <translation>Despertador</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>Ícone do despertador</translation>
    </message>
    <message>
        <source>Wakeup time</source>
        <translation>Horário do despertador</translation>
    </message>
    <message>
        <source>Wakeup time in minutes after midnight</source>
        <translation>Horário do despertador em minutos após a meia-noite</translation>
    </message>
    <message>
        <source>Time Remaining Until Wakeup Call: (hh:mm:ss)</source>
        <translation>Tempo restante até o despertador: (hh:mm:ss)</translation>
    </message>
    <message>
        <source>Time remaining until the wakeup call</source>
        <translation>Tempo restante até o despertador</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translation>Testar som</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Std. GMT Bias: %1 Hours</source>
        <translatorcomment>Os três textos da faixa inferior ficam lado a lado: curtos, mas frases inteiras e paralelas. Não “GMT padrão: -11:00”, que diz que o próprio GMT está em -11:00. Também são nomes acessíveis: sem abreviações. %1 é a diferença na forma “-06:00”: sem unidade depois (lê-se como “GMT-06:00”, sem “horas”), de propósito diferente do inglês.</translatorcomment>
        <translation>Diferença do GMT (horário padrão): %1</translation>
    </message>
    <message>
        <source>Current GMT Bias: %1 Hours</source>
        <translation>Diferença atual do GMT: %1</translation>
    </message>
    <message>
        <source>Local Time Bias: %1 Hours</source>
        <translatorcomment>Diferença entre o horário do local e o seu relógio (ex.: +01:00); o nome acessível completo está no contexto BiasStrip.</translatorcomment>
        <translation>Diferença do seu relógio: %1</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Horário de verão</translation>
    </message>
    <message>
        <source>Standard Time</source>
        <translation>Horário padrão</translation>
    </message>
    <message>
        <source>Wakeup Call will occur at:</source>
        <translation>O despertador tocará às:</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translatorcomment>Segunda linha da legenda do painel do despertador, após “O despertador tocará às:”; %1 é o nome do local em inglês, ex.: “horário de Osaka (Japan)”.</translatorcomment>
        <translation>horário de %1</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>Despertador</translation>
    </message>
    <message>
        <source>Wakeup Call %1 missed</source>
        <translation>Despertador das %1 perdido</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translatorcomment>Texto da notificação: %1 o horário do despertador, %2 o local; “horário de” como em “horário de %1”.</translatorcomment>
        <translation>%1, horário de %2</translation>
    </message>
    <message>
        <source>in %1</source>
        <translatorcomment>“daqui a 3 horas”, “daqui a 1 dia e 2 horas”: “em 3 horas” soa como “dentro de”.</translatorcomment>
        <translation>daqui a %1</translation>
    </message>
    <message>
        <source>%1 ago</source>
        <translation>há %1</translation>
    </message>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message>
        <source>here %1</source>
        <translation>aqui %1</translation>
    </message>
    <message>
        <source>Sunrise %1 · Sunset %2</source>
        <translation>Nascer do sol %1 · Pôr do sol %2</translation>
    </message>
    <message>
        <source>Sunrise %1 · No sunset</source>
        <translation>Nascer do sol %1 · Sem pôr do sol</translation>
    </message>
    <message>
        <source>Sun up all day</source>
        <translation>O sol não se põe</translation>
    </message>
    <message>
        <source>Sun down all day</source>
        <translation>O sol não nasce</translation>
    </message>
    <message numerus="yes">
        <source>Wakeup Call %1 (%n minutes late)</source>
        <translatorcomment>%1 é o horário do despertador (ex.: 07:00). “Despertador” é o termo do programa inteiro para “Wakeup Call”; “Soneca” para “Snooze”. Vale para qualquer atraso a partir de 1 minuto.</translatorcomment>
        <translation>
            <numerusform>Despertador das %1 (%n minuto de atraso)</numerusform>
            <numerusform>Despertador das %1 (%n minutos de atraso)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <translatorcomment>Palavras inteiras em vez de abreviações (d, h, min): a linha também é lida como nome acessível. Duas unidades são unidas por “%1 %2” (two units of a span): “daqui a 1 dia e 2 horas”, “há 3 horas e 23 minutos”. Pela regra do Qt para pt_BR, 0 e 1 usam a primeira forma.</translatorcomment>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Pinned place, %1, %2 %3, %4</source>
        <translation>Local fixado, %1, %2 %3, %4</translation>
    </message>
    <message>
        <source>working hours</source>
        <translatorcomment>Faixas do local fixado: horário de trabalho (09:00-17:00 nos dias úteis), fora do expediente, noite.</translatorcomment>
        <translation>horário de trabalho</translation>
    </message>
    <message>
        <source>off hours</source>
        <translation>fora do expediente</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noite</translation>
    </message>
    <message>
        <source>Invalid Alarm Time Specified</source>
        <translation>O horário do despertador informado é inválido</translation>
    </message>
    <message numerus="yes">
        <source>At most %n places can be pinned.</source>
        <translation>
            <numerusform>É possível fixar no máximo %n local.</numerusform>
            <numerusform>É possível fixar no máximo %n locais.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the next %n days: %1 shares the fewest.</source>
        <translatorcomment>%1 é o nome em inglês do local na lista, ex.: “Nairobi (Kenya)”. O programa procura em 14 dias; o singular existe só para completar.</translatorcomment>
        <translation>
            <numerusform>Nenhuma hora de trabalho em comum no próximo %n dia: %1 é o local com menos horas em comum.</numerusform>
            <numerusform>Nenhuma hora de trabalho em comum nos próximos %n dias: %1 é o local com menos horas em comum.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the previous %n days: %1 shares the fewest.</source>
        <translation>
            <numerusform>Nenhuma hora de trabalho em comum no %n dia anterior: %1 é o local com menos horas em comum.</numerusform>
            <numerusform>Nenhuma hora de trabalho em comum nos %n dias anteriores: %1 é o local com menos horas em comum.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n cities can be added.</source>
        <translation>
            <numerusform>É possível adicionar no máximo %n cidade.</numerusform>
            <numerusform>É possível adicionar no máximo %n cidades.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 %3 %4 %5, %6 (GMT%7)</source>
        <translation>%1: %2, %3 de %4 de %5, %6 (GMT%7)</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>The calendar event could not be saved: %1.</source>
        <translation>Não foi possível salvar o evento da agenda: %1.</translation>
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
        <translatorcomment>Duas unidades de um intervalo, unidas por “e” como se escreve: “daqui a 1 dia e 1 hora”, “há 3 horas e 23 minutos”. Sem o “e”, a linha soa como abreviação.</translatorcomment>
        <translation>%1 e %2</translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <source>World time-zone map</source>
        <translation>Mapa mundial dos fusos horários</translation>
    </message>
</context>
</TS>
