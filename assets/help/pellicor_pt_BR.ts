<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Pellicor#about</name>
    <message>
        <source>The About box</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>A janela Sobre</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;rarr; About&lt;/b&gt; shows Varnelo&apos;s name and version over a globe that turns eastward, hour by hour, round and round. Close it with its close box; until then the main window waits.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Ajuda &amp;rarr; Sobre&lt;/b&gt; mostra o nome e a versão do Varnelo sobre um globo que gira para o leste, hora a hora, sem parar. Feche-a com o botão de fechar; até lá, a janela principal aguarda.</translation>
    </message>
</context>
<context>
    <name>Pellicor#choosing</name>
    <message>
        <source>Choosing a place</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Escolher um local</translation>
    </message>
    <message>
        <source>There are four ways; each ends the same way: the banner names the place, the time, the daylight state, the marker and the bias strip all follow at once.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Há quatro maneiras, e todas terminam igual: o cabeçalho mostra o local, e o horário, a indicação de horário de verão, o marcador e a faixa de diferenças acompanham na hora.</translation>
    </message>
    <message>
        <source>From the list</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Pela lista</translation>
    </message>
    <message>
        <source>Click the down arrow or the place&apos;s name in the banner. The list of places opens over the map; click a place. Clicking the arrow or the name again closes the list without a change.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Clique na seta ou no nome do local no cabeçalho. A lista de locais se abre sobre o mapa; clique em um local. Outro clique na seta ou no nome fecha a lista sem mudar nada.</translation>
    </message>
    <message>
        <source>By its initial letter</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Pela letra inicial</translation>
    </message>
    <message>
        <source>Click the map once so that it has the keyboard focus, then press a letter: the first place in the list whose name begins with that letter is chosen. Pressing the same letter again chooses that same first place, not the next one.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Clique uma vez no mapa para que ele receba o teclado e pressione uma letra: é escolhido o primeiro local da lista cujo nome começa com essa letra. A mesma letra de novo escolhe outra vez esse primeiro local, não o seguinte.</translation>
    </message>
    <message>
        <source>With the arrow keys</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Com as teclas de seta</translation>
    </message>
    <message>
        <source>While the map has the keyboard focus, &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; chooses the place before the present one in the list and &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; the place after it. At the top or the bottom of the list nothing happens.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Enquanto o mapa recebe o teclado, &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; escolhe o local anterior ao atual na lista e &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; o seguinte. No início ou no fim da lista, nada acontece.</translation>
    </message>
    <message>
        <source>By a click on the map</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>Com um clique no mapa</translation>
    </message>
    <message>
        <source>Click near a place&apos;s marker: the place whose marker lies within 10 pixels above or below the click and less than 30 pixels to either side is chosen; among several, the one horizontally nearest. A click far from every marker changes nothing. Turn on &lt;i&gt;World Location Markers&lt;/i&gt; (see below) to see where the places are.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>Clique perto do marcador de um local: é escolhido o local cujo marcador fica no máximo 10 pixels acima ou abaixo do clique e a menos de 30 pixels para qualquer lado; entre vários, o mais próximo na horizontal. Um clique longe de todos os marcadores não muda nada. Ative &lt;i&gt;Marcadores dos locais no mapa&lt;/i&gt; (veja abaixo) para ver onde estão os locais.</translation>
    </message>
    <message>
        <source>While the wakeup-call panel is shown, the list cannot be opened and the keys do nothing; hide the panel first.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Enquanto o painel do despertador está visível, a lista não abre e as teclas não fazem nada; oculte o painel primeiro.</translation>
    </message>
    <message>
        <source>Whether a place is on daylight saving time is worked out from its own rules (for example &quot;the last Sunday of March at 01:00&quot;), not from your computer&apos;s. A place without daylight saving time always shows &lt;i&gt;Standard Time&lt;/i&gt;.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Se um local está no horário de verão é calculado pelas regras dele (por exemplo, “o último domingo de março às 01:00”), não pelas do seu computador. Um local sem horário de verão mostra sempre &lt;i&gt;Horário padrão&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#cities</name>
    <message>
        <source>Any city of the world</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Qualquer cidade do mundo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Add a City…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;F&lt;/kbd&gt;) opens a find box over the map. Type a city&apos;s name, in your language or in English: case and accents do not matter, and the start of any word of the name will do (&quot;york&quot; finds New York). Up to twelve cities show, each with its region, country and time now. &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; move through them, &lt;kbd&gt;Enter&lt;/kbd&gt; or a double-click adds the selected one, and &lt;kbd&gt;Esc&lt;/kbd&gt; closes the box.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opções &amp;rarr; Adicionar uma cidade…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;F&lt;/kbd&gt;) abre uma caixa de busca sobre o mapa. Digite o nome de uma cidade, no seu idioma ou em inglês: maiúsculas e acentos não importam, e basta o começo de qualquer palavra do nome (“york” encontra Nova York). Aparecem até doze cidades, cada uma com sua região, seu país e a hora de agora. &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; e &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; percorrem a lista, &lt;kbd&gt;Enter&lt;/kbd&gt; ou um clique duplo adiciona a selecionada, e &lt;kbd&gt;Esc&lt;/kbd&gt; fecha a caixa.</translation>
    </message>
    <message>
        <source>An added city goes to the end of the list and is chosen. It is a place like the others: it has its marker, its sunrise and sunset, and it can be pinned. Up to 50 cities can be added; they are kept for the next start. &lt;b&gt;Options &amp;rarr; Remove This City&lt;/b&gt; takes the chosen added city out of the list again.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Uma cidade adicionada vai para o fim da lista e fica escolhida. É um local como os outros: tem seu marcador, seu nascer e pôr do sol, e pode ser fixada. É possível adicionar até 50 cidades, que ficam guardadas para o próximo início. &lt;b&gt;Opções &amp;rarr; Remover esta cidade&lt;/b&gt; tira da lista a cidade adicionada escolhida.</translation>
    </message>
</context>
<context>
    <name>Pellicor#daynight</name>
    <message>
        <source>Day and night</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Dia e noite</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Day and Night&lt;/b&gt; (&lt;kbd&gt;Alt&lt;/kbd&gt;+&lt;kbd&gt;O&lt;/kbd&gt;, then &lt;kbd&gt;D&lt;/kbd&gt;) shades the part of the map where it is night now, so you see at a glance where the sun is up. Where the sun is above the horizon the map is as usual; through civil twilight, while the sun is up to 6 degrees below the horizon, the shade deepens gradually; beyond that it is night, and the map is evenly darkened. In June the far north stays lit all day and in December it stays dark. The markers and names stay bright on top of the shade, and the strip of offsets under the map is never shaded.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opções &amp;rarr; Dia e noite&lt;/b&gt; (&lt;kbd&gt;Alt&lt;/kbd&gt;+&lt;kbd&gt;O&lt;/kbd&gt; e depois &lt;kbd&gt;D&lt;/kbd&gt;) escurece a parte do mapa onde agora é noite, para você ver num relance onde o sol está. Onde o sol está acima do horizonte, o mapa fica como sempre; durante o crepúsculo civil, enquanto o sol está até 6 graus abaixo do horizonte, a sombra escurece aos poucos; além disso é noite, e o mapa fica escurecido por igual. Em junho o extremo norte fica claro o dia todo e em dezembro fica escuro. Os marcadores e os nomes continuam claros sobre a sombra, e a faixa de diferenças abaixo do mapa nunca é escurecida.</translation>
    </message>
    <message>
        <source>The shading follows the sun minute by minute from your computer&apos;s clock. The sun&apos;s position is worked out to well within a pixel of the map; the line between day and night is that of the sun&apos;s centre, without the bending of its light by the air, so sunrise and sunset in the almanac come a few minutes earlier and later. Choose the item again to take the shading away. Varnelo remembers the choice for the next start.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>A sombra acompanha o sol minuto a minuto pelo relógio do seu computador. A posição do sol é calculada com erro bem menor que um pixel do mapa; a linha entre o dia e a noite é a do centro do sol, sem a refração da luz no ar, por isso o nascer e o pôr do sol do almanaque vêm alguns minutos antes e depois. Escolha o item de novo para tirar a sombra. O Varnelo lembra a escolha na próxima vez que for aberto.</translation>
    </message>
    <message>
        <source>With Day and Night on, a line under the place&apos;s name gives its &lt;b&gt;sunrise&lt;/b&gt; that day and the &lt;b&gt;sunset&lt;/b&gt; that follows it, in the place&apos;s time: &lt;i&gt;Sunrise 07:12 am &amp;middot; Sunset 04:48 pm&lt;/i&gt;. These are the almanac&apos;s times: the moment the top of the sun&apos;s disc meets a level horizon, with the usual allowance for the bending of its light by the air. They are worked out for the point of the place&apos;s marker on the map, which may lie a few kilometres from the town itself, so they can differ from a local almanac by a minute or two. Near the poles the line says &lt;i&gt;Sun up all day&lt;/i&gt; or &lt;i&gt;Sun down all day&lt;/i&gt;; in the far north in early summer the sunset may fall after midnight, and on the first day of the midnight sun it says &lt;i&gt;No sunset&lt;/i&gt;.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Com Dia e noite ativado, uma linha abaixo do nome do local mostra o &lt;b&gt;nascer do sol&lt;/b&gt; daquele dia e o &lt;b&gt;pôr do sol&lt;/b&gt; seguinte, no horário do local: &lt;i&gt;Nascer do sol 07:12 · Pôr do sol 16:48&lt;/i&gt;. São os horários do almanaque: o instante em que a borda superior do disco solar toca um horizonte plano, com a correção habitual pela refração da luz no ar. Eles são calculados para o ponto do marcador do local no mapa, que pode ficar a alguns quilômetros da própria cidade, por isso podem diferir de um almanaque local em um ou dois minutos. Perto dos polos, a linha diz &lt;i&gt;O sol não se põe&lt;/i&gt; ou &lt;i&gt;O sol não nasce&lt;/i&gt;; no extremo norte, no começo do verão, o pôr do sol pode cair depois da meia-noite, e no primeiro dia do sol da meia-noite ela diz &lt;i&gt;Sem pôr do sol&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#files</name>
    <message>
        <source>Files</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Varnelo&apos;s folder (after installing, &lt;code&gt;/usr/lib/varnelo&lt;/code&gt;) holds, beside the program itself:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>A pasta do Varnelo (depois de instalado, &lt;code&gt;/usr/lib/varnelo&lt;/code&gt;) contém, além do próprio programa:</translation>
    </message>
    <message>
        <source>&lt;code&gt;maindata.dat&lt;/code&gt;: the list of places with their offsets, daylight-saving rules and map positions. Varnelo only reads it.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;maindata.dat&lt;/code&gt;: a lista de locais com as diferenças de horário, as regras de horário de verão e as posições no mapa. O Varnelo apenas a lê.</translation>
    </message>
    <message>
        <source>&lt;code&gt;alarm.wav&lt;/code&gt;: the wakeup-call sound.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;alarm.wav&lt;/code&gt;: o som do despertador.</translation>
    </message>
    <message>
        <source>&lt;code&gt;Pellicor.html&lt;/code&gt;: this page in English, and beside it the same page in each of Varnelo&apos;s other languages, named for the language (&lt;code&gt;Pellicor_de.html&lt;/code&gt; in German, &lt;code&gt;Pellicor_pt_BR.html&lt;/code&gt; in Brazilian Portuguese, and so on).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;Pellicor.html&lt;/code&gt;: esta página em inglês e, ao lado, a mesma página em cada um dos outros idiomas do Varnelo, com o nome do idioma (&lt;code&gt;Pellicor_de.html&lt;/code&gt; em alemão, &lt;code&gt;Pellicor_pt_BR.html&lt;/code&gt; em português do Brasil e assim por diante).</translation>
    </message>
</context>
<context>
    <name>Pellicor#formats</name>
    <message>
        <source>Time formats</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Formatos de hora</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Options&lt;/b&gt; menu offers three ways to show the time; the one with the check mark is in use:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>O menu &lt;b&gt;Opções&lt;/b&gt; oferece três maneiras de mostrar a hora; a marcada é a que está em uso:</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Format (Regional Settings)&lt;/b&gt;: the date and the time with seconds, laid out as your desktop&apos;s regional settings say.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Formato do sistema (configurações regionais)&lt;/b&gt;: a data e a hora com segundos, dispostas conforme as configurações regionais da sua área de trabalho.</translation>
    </message>
    <message>
        <source>&lt;b&gt;12 Hour Format (AM or PM)&lt;/b&gt;: the weekday and the time in hours and minutes with am or pm, for example &lt;i&gt;Tuesday:&amp;nbsp; 06:15 pm&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Formato de 12 horas (AM ou PM)&lt;/b&gt;: o dia da semana e a hora em horas e minutos com am ou pm, por exemplo &lt;i&gt;terça-feira:&amp;nbsp; 06:15 pm&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;24 Hour Format&lt;/b&gt;: the weekday and the time in hours and minutes from 00:00 to 23:59, for example &lt;i&gt;Tuesday:&amp;nbsp; 18:15&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Formato de 24 horas&lt;/b&gt;: o dia da semana e a hora em horas e minutos de 00:00 a 23:59, por exemplo &lt;i&gt;terça-feira:&amp;nbsp; 18:15&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>The choice also sets how the wakeup-call time is written: 12-hour with am or pm for the first two, 24-hour for the third.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>A escolha também define como o horário do despertador é escrito: em 12 horas com am ou pm nos dois primeiros, em 24 horas no terceiro.</translation>
    </message>
    <message>
        <source>A press with any mouse button on the time in the banner opens the Options menu right there.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Um clique com qualquer botão do mouse na hora do cabeçalho abre o menu Opções ali mesmo.</translation>
    </message>
</context>
<context>
    <name>Pellicor#globe</name>
    <message>
        <source>The globe</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>O globo</translation>
    </message>
    <message>
        <source>The globe in the top-left corner turns with the hours of GMT, one step of 15 degrees each hour, eastward as the Earth turns, so the meridian it faces moves west and it always faces the part of the world where it is now about noon. At 12:00 GMT it faces Europe and Africa.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>O globo no canto superior esquerdo gira com as horas do GMT, um passo de 15 graus a cada hora, para o leste como a Terra; assim o meridiano para o qual ele está voltado se move para o oeste, e ele fica sempre voltado para a parte do mundo onde agora é mais ou menos meio-dia. Às 12:00 GMT ele mostra a Europa e a África.</translation>
    </message>
</context>
<context>
    <name>Pellicor#markers</name>
    <message>
        <source>Markers on the map</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Marcadores no mapa</translation>
    </message>
    <message>
        <source>The chosen place always has its marker, a small ring (&amp;deg;), with its name beside it. Names of places in the right third of the map are written to the left of the ring, so they stay on the map.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>O local escolhido sempre tem o seu marcador, um pequeno anel (&amp;deg;), com o nome ao lado. Os nomes dos locais no terço direito do mapa são escritos à esquerda do anel, para ficarem dentro do mapa.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; World Location Markers&lt;/b&gt; adds a ring for every place in the list. Choose it again to take the rings away; only the chosen place&apos;s marker and name, and the pinned places&apos; rings with their labels, stay.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opções &amp;rarr; Marcadores dos locais no mapa&lt;/b&gt; acrescenta um anel para cada local da lista. Escolha o item de novo para tirar os anéis; ficam só o marcador e o nome do local escolhido e os anéis dos locais fixados com os seus rótulos.</translation>
    </message>
</context>
<context>
    <name>Pellicor#menus</name>
    <message>
        <source>Menus and keys</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Menus e teclas</translation>
    </message>
    <message>
        <source>Menu item</source>
        <extracomment>A table&apos;s column heading.</extracomment>
        <translation>Item de menu</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>A table&apos;s column heading.</extracomment>
        <translation>O que faz</translation>
    </message>
    <message>
        <source>File &amp;rarr; System Date &amp;amp; Time Settings</source>
        <extracomment>A table cell.</extracomment>
        <translation>Arquivo &amp;rarr; Configurações de data e hora do sistema</translation>
    </message>
    <message>
        <source>Opens your desktop&apos;s own date and time settings (for example those of GNOME, KDE Plasma or Cinnamon). If none is installed, nothing happens.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Abre as configurações de data e hora da sua área de trabalho (por exemplo, as do GNOME, do KDE Plasma ou do Cinnamon). Se nenhuma estiver instalada, nada acontece.</translation>
    </message>
    <message>
        <source>File &amp;rarr; Wakeup Call</source>
        <extracomment>A table cell.</extracomment>
        <translation>Arquivo &amp;rarr; Despertador</translation>
    </message>
    <message>
        <source>Shows or hides the wakeup-call panel.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Mostra ou oculta o painel do despertador.</translation>
    </message>
    <message>
        <source>File &amp;rarr; Exit</source>
        <extracomment>A table cell.</extracomment>
        <translation>Arquivo &amp;rarr; Sair</translation>
    </message>
    <message>
        <source>Closes Varnelo, keeping its settings (as does the window&apos;s close box).</source>
        <extracomment>A table cell.</extracomment>
        <translation>Fecha o Varnelo, mantendo as configurações (como o botão de fechar da janela).</translation>
    </message>
    <message>
        <source>Options &amp;rarr; the three formats</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opções &amp;rarr; os três formatos</translation>
    </message>
    <message>
        <source>See &lt;a href=&quot;#formats&quot;&gt;Time formats&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Veja &lt;a href=&quot;#formats&quot;&gt;Formatos de hora&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; World Location Markers</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opções &amp;rarr; Marcadores dos locais no mapa</translation>
    </message>
    <message>
        <source>Marks every place on the map.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Marca todos os locais no mapa.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Pin This Place (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opções &amp;rarr; Fixar este local (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Pins or unpins the chosen place; see &lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Fixa ou desafixa o local escolhido; veja &lt;a href=&quot;#pinned&quot;&gt;Vários locais num relance&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Day and Night</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opções &amp;rarr; Dia e noite</translation>
    </message>
    <message>
        <source>Shades the night side of the map; see &lt;a href=&quot;#daynight&quot;&gt;Day and night&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Escurece o lado noturno do mapa; veja &lt;a href=&quot;#daynight&quot;&gt;Dia e noite&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Next Shared Working Hour (&lt;kbd&gt;F3&lt;/kbd&gt;), Previous Shared Working Hour (&lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opções &amp;rarr; Próxima hora de trabalho em comum (&lt;kbd&gt;F3&lt;/kbd&gt;), Hora de trabalho em comum anterior (&lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Move the clock to the next or previous whole hour of the chosen place&apos;s or a pinned place&apos;s clock that begins an hour within every pinned place&apos;s working hours; see &lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;. Inactive while no place is chosen.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Levam o relógio à próxima ou à anterior hora cheia, do relógio do local escolhido ou de um local fixado, com que começa uma hora dentro do horário de trabalho de todos os locais fixados; veja &lt;a href=&quot;#pinned&quot;&gt;Vários locais num relance&lt;/a&gt;. Inativos enquanto nenhum local estiver escolhido.</translation>
    </message>
    <message>
        <source>Help &amp;rarr; Help Topics (&lt;kbd&gt;F1&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Ajuda &amp;rarr; Tópicos da ajuda (&lt;kbd&gt;F1&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Opens this page in your desktop&apos;s viewer for web pages, in the language Varnelo speaks (in English where there is no page in that language).</source>
        <extracomment>A table cell.</extracomment>
        <translation>Abre esta página no navegador da sua área de trabalho, no idioma em que o Varnelo está (em inglês se não houver página nesse idioma).</translation>
    </message>
    <message>
        <source>Help &amp;rarr; About</source>
        <extracomment>A table cell.</extracomment>
        <translation>Ajuda &amp;rarr; Sobre</translation>
    </message>
    <message>
        <source>Shows the About box.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Mostra a janela Sobre.</translation>
    </message>
    <message>
        <source>Keys on the map (after a click on it): &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; move through the list, a letter chooses the first place beginning with it; &lt;kbd&gt;&amp;rarr;&lt;/kbd&gt;, &lt;kbd&gt;&amp;larr;&lt;/kbd&gt;, &lt;kbd&gt;Page Down&lt;/kbd&gt;, &lt;kbd&gt;Page Up&lt;/kbd&gt;, &lt;kbd&gt;Home&lt;/kbd&gt; and &lt;kbd&gt;Esc&lt;/kbd&gt; move the clock (see &lt;a href=&quot;#moment&quot;&gt;Another moment&lt;/a&gt;). The underlined letters of the menus work with &lt;kbd&gt;Alt&lt;/kbd&gt;, as usual.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Teclas no mapa (depois de clicar nele): &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; e &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; percorrem a lista, uma letra escolhe o primeiro local que começa com ela; &lt;kbd&gt;&amp;rarr;&lt;/kbd&gt;, &lt;kbd&gt;&amp;larr;&lt;/kbd&gt;, &lt;kbd&gt;Page Down&lt;/kbd&gt;, &lt;kbd&gt;Page Up&lt;/kbd&gt;, &lt;kbd&gt;Home&lt;/kbd&gt; e &lt;kbd&gt;Esc&lt;/kbd&gt; movem o relógio (veja &lt;a href=&quot;#moment&quot;&gt;Outro momento&lt;/a&gt;). As letras sublinhadas dos menus funcionam com &lt;kbd&gt;Alt&lt;/kbd&gt;, como de costume.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Show in the Panel</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opções &amp;rarr; Mostrar no painel</translation>
    </message>
    <message>
        <source>Shows the places&apos; times in the desktop&apos;s panel; see &lt;a href=&quot;#panel&quot;&gt;Your places in the panel&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Mostra os horários dos locais no painel da área de trabalho; veja &lt;a href="#panel"&gt;Seus locais no painel&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Copy the Times (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;), Save as Calendar Event… (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>Opções &amp;rarr; Copiar os horários (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;), Salvar como evento da agenda… (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Hand on the moment shown; see &lt;a href=&quot;#sharing&quot;&gt;Handing on an hour&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>Compartilham o momento mostrado; veja &lt;a href="#sharing"&gt;Compartilhar um horário&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>Pellicor#moment</name>
    <message>
        <source>Another moment</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Outro momento</translation>
    </message>
    <message>
        <source>To see what time it will be somewhere when it is, say, 3 pm at the chosen place, move the clock: click the map, then</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Para ver que horas serão em algum lugar quando forem, digamos, 15:00 no local escolhido, mova o relógio: clique no mapa e então</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;&amp;rarr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;larr;&lt;/kbd&gt; step to the next and the previous whole hour of the chosen place (an hour its clocks skip is passed over);</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;&amp;rarr;&lt;/kbd&gt; e &lt;kbd&gt;&amp;larr;&lt;/kbd&gt; vão para a próxima e para a anterior hora cheia do local escolhido (uma hora que os relógios dele pulam é ignorada);</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Page Down&lt;/kbd&gt; and &lt;kbd&gt;Page Up&lt;/kbd&gt; move a day later and earlier;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;Page Down&lt;/kbd&gt; e &lt;kbd&gt;Page Up&lt;/kbd&gt; avançam e voltam um dia;</translation>
    </message>
    <message>
        <source>the mouse wheel over the map steps the hours too (turned towards you: later);</source>
        <extracomment>A list item.</extracomment>
        <translation>a roda do mouse sobre o mapa também move as horas (girada na sua direção: mais tarde);</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Home&lt;/kbd&gt; or &lt;kbd&gt;Esc&lt;/kbd&gt; come back to now.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;Home&lt;/kbd&gt; ou &lt;kbd&gt;Esc&lt;/kbd&gt; voltam para agora.</translation>
    </message>
    <message>
        <source>While you look at another moment, the place&apos;s time, its daylight label, the offsets in the strip, the globe, the night shading and the sun&apos;s times all show that moment, and a line under the place&apos;s name says how far it is from now and what your own clock says then: &lt;i&gt;in 3 h 23 min &amp;middot; here Monday 06:00 pm&lt;/i&gt;. The moment stands still until you move it; choosing another place keeps it, so you can compare places at the same moment. Opening the wakeup panel comes back to now; the wakeup call, its countdown and the time in the minimised window&apos;s title always follow the real time. The moment is not remembered for the next start.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Enquanto você olha outro momento, o horário do local, a indicação de horário de verão, as diferenças da faixa, o globo, a sombra da noite e os horários do sol mostram esse momento, e uma linha abaixo do nome do local diz a que distância ele está de agora e o que o seu próprio relógio marca então: &lt;i&gt;daqui a 3 horas e 23 minutos &amp;middot; aqui segunda-feira 18:00&lt;/i&gt;. O momento fica parado até você movê-lo; escolher outro local o mantém, para comparar locais no mesmo momento. Abrir o painel do despertador volta para agora; o despertador, a contagem regressiva e a hora no título da janela minimizada sempre seguem o horário real. O momento não é lembrado na próxima vez que o programa for aberto.</translation>
    </message>
    <message>
        <source>Rest the pointer on a marker and a tooltip gives that place&apos;s time at the moment shown and its offset from GMT: &lt;i&gt;Osaka (Japan) &amp;middot; Monday 03:31 pm &amp;middot; GMT+09:00&lt;/i&gt;. With World Location Markers on, every marker has one; otherwise the chosen place&apos;s and each pinned place&apos;s.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Deixe o ponteiro sobre um marcador e uma dica mostra o horário daquele local no momento mostrado e a diferença dele em relação ao GMT: &lt;i&gt;Osaka (Japan) &amp;middot; segunda-feira 15:31 &amp;middot; GMT+09:00&lt;/i&gt;. Com os marcadores dos locais no mapa ativados, todo marcador tem uma; senão, o do local escolhido e o de cada local fixado.</translation>
    </message>
</context>
<context>
    <name>Pellicor#panel</name>
    <message>
        <source>Your places in the panel</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Seus locais no painel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Show in the Panel&lt;/b&gt; puts the globe in your desktop&apos;s panel (KDE Plasma, Xfce, Cinnamon, MATE and Budgie show it, GNOME with the AppIndicator extension). Its tooltip and its menu list the chosen place and the pinned places with their times now, the pinned ones with their working hours, off hours or night. A click on the globe shows or hides the window; its menu also finds the next shared working hour, copies the times and ends Varnelo.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opções &amp;rarr; Mostrar no painel&lt;/b&gt; coloca o globo no painel da sua área de trabalho (KDE Plasma, Xfce, Cinnamon, MATE e Budgie o mostram; o GNOME, com a extensão AppIndicator). A dica e o menu do globo listam o local escolhido e os locais fixados com o horário atual, os fixados com horário de trabalho, fora do expediente ou noite. Um clique no globo mostra ou oculta a janela; o menu também encontra a próxima hora de trabalho em comum, copia os horários e fecha o Varnelo.</translation>
    </message>
    <message>
        <source>While the globe is in the panel, closing the window only hides it: the clock, the wakeup call and its notices go on, and Exit ends Varnelo. Where no panel takes such icons the item is inactive and closing ends Varnelo as usual. Starting Varnelo again while it runs shows the running window.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Enquanto o globo está no painel, fechar a janela apenas a oculta: o relógio, o despertador e seus avisos continuam, e Sair fecha o Varnelo. Onde nenhum painel aceita esses ícones, o item fica inativo e fechar a janela encerra o Varnelo como de costume. Abrir o Varnelo de novo enquanto ele roda mostra a janela já aberta.</translation>
    </message>
</context>
<context>
    <name>Pellicor#pinned</name>
    <message>
        <source>Several places at a glance</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Vários locais num relance</translation>
    </message>
    <message>
        <source>To keep an eye on the people you work with in other places, pin their places: choose a place, then &lt;b&gt;Options &amp;rarr; Pin This Place&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;). The same item unpins the chosen place; its check mark shows whether it is pinned. Up to eight places can be pinned.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Para acompanhar as pessoas com quem você trabalha em outros lugares, fixe os locais delas: escolha um local e depois &lt;b&gt;Opções &amp;rarr; Fixar este local&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;). O mesmo item desafixa o local escolhido; a marca dele mostra se o local está fixado. É possível fixar até oito locais.</translation>
    </message>
    <message>
        <source>While a place is pinned, the window is one row taller: under the bias strip, a row shows each pinned place, in the order you pinned them, with its weekday and time. On the map each pinned place has its marker and a label with its time, for example &lt;i&gt;Tokyo 09:00 am&lt;/i&gt;, with the weekday when it is not the chosen place&apos;s (&lt;i&gt;Tokyo Wed 09:00 am&lt;/i&gt;). Rest the pointer on a pinned place&apos;s ring for its tooltip (the place, its weekday and time, its offset), whether World Location Markers is on or off. The colour says what the time is there, and the row&apos;s mark says it too:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Enquanto houver um local fixado, a janela tem uma linha a mais: abaixo da faixa de diferenças, uma linha mostra cada local fixado, na ordem em que você os fixou, com o dia da semana e a hora. No mapa, cada local fixado tem o seu marcador e um rótulo com a hora, por exemplo &lt;i&gt;Tokyo 09:00&lt;/i&gt;, com o dia da semana quando não é o mesmo do local escolhido (&lt;i&gt;Tokyo qua 09:00&lt;/i&gt;). Deixe o ponteiro sobre o anel de um local fixado para ver a dica dele (o local, o dia da semana e a hora, a diferença), com os marcadores dos locais no mapa ativados ou não. A cor diz que hora do dia é lá, e o sinal na linha também diz:</translation>
    </message>
    <message>
        <source>&lt;b&gt;working hours&lt;/b&gt; (green, a filled square): 9:00 am up to 5:00 pm on a working day there;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;horário de trabalho&lt;/b&gt; (verde, um quadrado cheio): das 9:00 às 17:00 num dia útil de lá;</translation>
    </message>
    <message>
        <source>&lt;b&gt;night&lt;/b&gt; (blue, a crescent): 10:00 pm up to 7:00 am, any day;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;noite&lt;/b&gt; (azul, uma lua crescente): das 22:00 às 7:00, qualquer dia;</translation>
    </message>
    <message>
        <source>&lt;b&gt;off hours&lt;/b&gt; (yellow, a ring): any other time.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;fora do expediente&lt;/b&gt; (amarelo, um anel): qualquer outro horário.</translation>
    </message>
    <message>
        <source>Working days follow the place&apos;s country: Saturday and Sunday in most of the world, Friday and Saturday in Saudi Arabia or Israel, Thursday and Friday in Afghanistan, Friday alone in Iran, Sunday alone in India. Public holidays are not known to Varnelo: on a holiday a place shows working hours all the same.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Os dias úteis seguem o país do local: sábado e domingo de folga na maior parte do mundo, sexta e sábado na Arábia Saudita ou em Israel, quinta e sexta no Afeganistão, só a sexta no Irã, só o domingo na Índia. O Varnelo não conhece feriados: num feriado, o local mostra horário de trabalho mesmo assim.</translation>
    </message>
    <message>
        <source>To find an hour that suits everyone, press &lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Options &amp;rarr; Next Shared Working Hour&lt;/b&gt;): the clock moves to the next hour, from its start to its end, in which every pinned place is within its working hours. A meeting starts on somebody&apos;s whole hour, so the clock steps through the whole hours of the chosen place&apos;s clock and of every pinned place&apos;s clock: a place whose clock is a quarter or half an hour off adds its own whole hours. &lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Previous Shared Working Hour&lt;/b&gt;) looks back the same way. Only the pinned places&apos; working hours count; pin the chosen place too if it should. Both look 14 days ahead or back; when no hour suits everyone, a message names the place that shares the fewest working hours with the others, and the clock stays where it was. With no place chosen, both items are inactive. As with the arrow keys, &lt;kbd&gt;Home&lt;/kbd&gt; comes back to now.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Para achar uma hora que sirva a todos, pressione &lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Opções &amp;rarr; Próxima hora de trabalho em comum&lt;/b&gt;): o relógio vai para a próxima hora, do início ao fim, em que todo local fixado está dentro do seu horário de trabalho. Uma reunião começa na hora cheia de alguém, por isso o relógio percorre as horas cheias do relógio do local escolhido e do relógio de cada local fixado: um local cujo relógio está deslocado um quarto de hora ou meia hora acrescenta as suas próprias horas cheias. &lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Hora de trabalho em comum anterior&lt;/b&gt;) procura da mesma forma para trás. Só conta o horário de trabalho dos locais fixados; fixe também o local escolhido se ele tiver de contar. Os dois procuram 14 dias para a frente ou para trás; se nenhuma hora servir a todos, uma mensagem mostra o local que tem menos horas de trabalho em comum com os outros, e o relógio fica onde estava. Sem nenhum local escolhido, os dois itens ficam inativos. Como com as teclas de seta, &lt;kbd&gt;Home&lt;/kbd&gt; volta para agora.</translation>
    </message>
    <message>
        <source>For example, with Kathmandu and London pinned and London chosen, from Monday 1 March 2027 at 17:30 GMT, &lt;kbd&gt;F3&lt;/kbd&gt; goes to Tuesday 09:00, then 09:15 (15:00 in Kathmandu), then 10:00, London time.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Por exemplo, com Kathmandu e London fixados e London escolhido, a partir de segunda-feira, 1º de março de 2027, às 17:30 GMT, &lt;kbd&gt;F3&lt;/kbd&gt; vai para terça-feira às 09:00, depois 09:15 (15:00 em Kathmandu), depois 10:00, no horário de Londres.</translation>
    </message>
</context>
<context>
    <name>Pellicor#settings</name>
    <message>
        <source>What Varnelo remembers</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>O que o Varnelo lembra</translation>
    </message>
    <message>
        <source>When you close Varnelo it keeps, for the next start:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Quando você fecha o Varnelo, ele guarda para a próxima vez:</translation>
    </message>
    <message>
        <source>the chosen place;</source>
        <extracomment>A list item.</extracomment>
        <translation>o local escolhido;</translation>
    </message>
    <message>
        <source>the time format;</source>
        <extracomment>A list item.</extracomment>
        <translation>o formato de hora;</translation>
    </message>
    <message>
        <source>Day and Night, and the pinned places;</source>
        <extracomment>A list item.</extracomment>
        <translation>Dia e noite e os locais fixados;</translation>
    </message>
    <message>
        <source>the window&apos;s position on the screen (not when it was closed while minimised: then the last position from a normal close is kept).</source>
        <extracomment>A list item.</extracomment>
        <translation>a posição da janela na tela (não se ela foi fechada minimizada: nesse caso fica a última posição de um fechamento normal).</translation>
    </message>
    <message>
        <source>The wakeup call and World Location Markers are not kept: both start off. On the very first start the window is centred on the screen, the first place in the list is chosen and the 12-hour format is used. A window whose stored position would reach past the right or bottom edge of the screen (for example after a change to a smaller screen) opens at the top-left corner.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>O despertador e os marcadores dos locais no mapa não são guardados: os dois começam desativados. Na primeira vez de todas, a janela fica centralizada na tela, o primeiro local da lista é escolhido e o formato de 12 horas é usado. Uma janela cuja posição guardada passaria da borda direita ou inferior da tela (por exemplo, depois de trocar por uma tela menor) abre no canto superior esquerdo.</translation>
    </message>
    <message>
        <source>The settings live in &lt;code&gt;~/.config/VizuvOrev/VizuvOrev.ini&lt;/code&gt; (or under &lt;code&gt;$XDG_CONFIG_HOME&lt;/code&gt; when that is set). Delete the file to start afresh.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>As configurações ficam em &lt;code&gt;~/.config/VizuvOrev/VizuvOrev.ini&lt;/code&gt; (ou em &lt;code&gt;$XDG_CONFIG_HOME&lt;/code&gt;, quando definida). Apague o arquivo para começar do zero.</translation>
    </message>
    <message>
        <source>whether Varnelo shows in the panel;</source>
        <extracomment>A list item.</extracomment>
        <translation>se o Varnelo aparece no painel;</translation>
    </message>
    <message>
        <source>A logout, a shutdown or a TERM signal keeps them as closing does.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Sair da sessão, desligar o computador ou um sinal TERM os guardam como ao fechar.</translation>
    </message>
</context>
<context>
    <name>Pellicor#sharing</name>
    <message>
        <source>Handing on an hour</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Compartilhar um horário</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Copy the Times&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;) puts the moment the clock shows on the clipboard as plain text, ready to paste into a message: a line for the chosen place, then one for each pinned place, each with its date, its time and its offset from GMT, as in &lt;code&gt;Tokyo (Japan): Thursday 14 January 2027, 23:00 (GMT+09:00)&lt;/code&gt;. After &lt;kbd&gt;F3&lt;/kbd&gt; it copies the hour found, not now.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opções &amp;rarr; Copiar os horários&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;) coloca na área de transferência, como texto simples, o momento que o relógio mostra, pronto para colar em uma mensagem: uma linha para o local escolhido e uma para cada local fixado, cada uma com data, hora e diferença em relação a GMT, como em &lt;code&gt;Tóquio (Japão): quinta-feira, 14 de janeiro de 2027, 23:00 (GMT+09:00)&lt;/code&gt;. Depois de &lt;kbd&gt;F3&lt;/kbd&gt;, copia a hora encontrada, não a atual.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Save as Calendar Event…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;) saves the same moment as an event an hour long in a file that calendar programs open (iCalendar, &lt;code&gt;.ics&lt;/code&gt;), the copied lines as its description. Its times are written in UTC, so the event lands at the same instant in every zone. Both items are inactive while the wakeup-call panel is shown.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;Opções &amp;rarr; Salvar como evento da agenda…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;) salva o mesmo momento como um evento de uma hora em um arquivo que os programas de agenda abrem (iCalendar, &lt;code&gt;.ics&lt;/code&gt;), com as linhas copiadas como descrição. Os horários são escritos em UTC, para que o evento caia no mesmo instante em qualquer fuso. Os dois itens ficam inativos enquanto o painel do despertador está à vista.</translation>
    </message>
</context>
<context>
    <name>Pellicor#sources</name>
    <message>
        <source>Data sources and credits</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Fontes dos dados e créditos</translation>
    </message>
    <message>
        <source>The land on the map, on the globes and on the icon: &lt;b&gt;Natural Earth&lt;/b&gt; 1:50m country shapes, public domain. Made with Natural Earth.</source>
        <extracomment>A list item.</extracomment>
        <translation>A terra no mapa, nos globos e no ícone: os contornos dos países 1:50m do &lt;b&gt;Natural Earth&lt;/b&gt;, de domínio público. Made with Natural Earth.</translation>
    </message>
    <message>
        <source>The time-zone bands of the map: time-zone boundaries derived from OpenStreetMap data, &lt;b&gt;&amp;copy; OpenStreetMap contributors, ODbL&lt;/b&gt; (Open Database License 1.0).</source>
        <extracomment>A list item.</extracomment>
        <translation>As faixas de fusos horários do mapa: limites de fusos horários derivados de dados do OpenStreetMap, &lt;b&gt;&amp;copy; OpenStreetMap contributors, ODbL&lt;/b&gt; (Open Database License 1.0).</translation>
    </message>
    <message>
        <source>The offsets and daylight-saving rules of the places, and the coordinates of most of them: the &lt;b&gt;tz database&lt;/b&gt; (IANA time zone database), public domain.</source>
        <extracomment>A list item.</extracomment>
        <translation>As diferenças de horário e as regras de horário de verão dos locais, e as coordenadas da maioria deles: o &lt;b&gt;banco de dados tz&lt;/b&gt; (o banco de dados de fusos horários da IANA), de domínio público.</translation>
    </message>
    <message>
        <source>A few places&apos; daylight-saving rules are more intricate than Varnelo&apos;s rule texts can say (for example Cairo, Jerusalem, Santiago and Casablanca); for those the nearest rule is used, and on a few days a year the daylight state shown may be off.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>As regras de horário de verão de alguns locais são mais complicadas do que os textos de regras do Varnelo conseguem dizer (por exemplo, Cairo, Jerusalém, Santiago e Casablanca); para eles é usada a regra mais próxima, e em poucos dias por ano a indicação de horário de verão mostrada pode estar errada.</translation>
    </message>
    <message>
        <source>The cities that can be added, with their regions, countries, time zones and coordinates: &lt;b&gt;GeoNames&lt;/b&gt;, Creative Commons Attribution 4.0 (CC BY 4.0), as Debian&apos;s libgeonames packages them.</source>
        <extracomment>A list item.</extracomment>
        <translation>As cidades que podem ser adicionadas, com região, país, fuso horário e coordenadas: &lt;b&gt;GeoNames&lt;/b&gt;, Creative Commons Atribuição 4.0 (CC BY 4.0), como o pacote libgeonames do Debian as traz.</translation>
    </message>
</context>
<context>
    <name>Pellicor#strip</name>
    <message>
        <source>The bias strip</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>A faixa de diferenças</translation>
    </message>
    <message>
        <source>The strip at the bottom reads, for the chosen place, as signed hours and minutes:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>A faixa na parte de baixo mostra, para o local escolhido, horas e minutos com sinal:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Std. GMT Bias&lt;/b&gt;: the place&apos;s standard offset from GMT (Greenwich Mean Time), without daylight saving time.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Diferença do GMT (horário padrão)&lt;/b&gt;: a diferença do horário padrão do local em relação ao GMT (Greenwich Mean Time), sem horário de verão.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Current GMT Bias&lt;/b&gt;: its offset from GMT now, with daylight saving time when it is in force.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Diferença atual do GMT&lt;/b&gt;: a diferença dele em relação ao GMT agora, com horário de verão quando está em vigor.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Local Time Bias&lt;/b&gt;: how far the place&apos;s clock is ahead of (+) or behind (&amp;minus;) your own computer&apos;s clock now.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Diferença do seu relógio&lt;/b&gt;: quanto o relógio do local está adiantado (+) ou atrasado (&amp;minus;) em relação ao relógio do seu computador agora.</translation>
    </message>
    <message>
        <source>For example, Chicago in summer seen from New York reads &lt;i&gt;Std. GMT Bias: -06:00 Hours&lt;/i&gt;, &lt;i&gt;Current GMT Bias: -05:00 Hours&lt;/i&gt;, &lt;i&gt;Local Time Bias: -01:00 Hours&lt;/i&gt;. Offsets of half or three quarters of an hour show as, for example, -03:30.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Por exemplo, Chicago no verão vista de Nova York mostra &lt;i&gt;Diferença do GMT (horário padrão): -06:00&lt;/i&gt;, &lt;i&gt;Diferença atual do GMT: -05:00&lt;/i&gt;, &lt;i&gt;Diferença do seu relógio: -01:00&lt;/i&gt;. Diferenças de meia hora ou de três quartos de hora aparecem, por exemplo, como -03:30.</translation>
    </message>
</context>
<context>
    <name>Pellicor#timesource</name>
    <message>
        <source>Where the times come from</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>De onde vêm os horários</translation>
    </message>
    <message>
        <source>Your computer&apos;s own time and offset come from its clock and its time-zone setting, read afresh every second, so the hour that repeats when the clocks go back shows right in both halves, and a change of the computer&apos;s time zone shows within a minute. Each place&apos;s time, offset and daylight saving time come from the system&apos;s &lt;b&gt;tz database&lt;/b&gt; (the zone named in &lt;code&gt;maindata.dat&lt;/code&gt;, read from &lt;code&gt;/usr/share/zoneinfo&lt;/code&gt;), which the &lt;code&gt;tzdata&lt;/code&gt; package keeps current when governments move their clocks; a newer database is picked up within a minute, without a restart.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>O horário e a diferença do seu computador vêm do relógio dele e da configuração de fuso horário, lidos de novo a cada segundo; assim a hora que se repete quando os relógios atrasam aparece certa nas duas metades, e uma troca de fuso horário do computador aparece em menos de um minuto. O horário, a diferença e o horário de verão de cada local vêm do &lt;b&gt;banco de dados tz&lt;/b&gt; do sistema (o fuso indicado em &lt;code&gt;maindata.dat&lt;/code&gt;, lido de &lt;code&gt;/usr/share/zoneinfo&lt;/code&gt;), que o pacote &lt;code&gt;tzdata&lt;/code&gt; mantém atualizado quando governos mudam os seus relógios; um banco mais novo é usado em menos de um minuto, sem reiniciar.</translation>
    </message>
    <message>
        <source>&quot;Daylight Savings Time&quot; means the place&apos;s clock is ahead of its standard time as people there know it, by however much the database says (half an hour on Lord Howe Island). Ireland&apos;s winter is its standard time. Casablanca keeps standard time all year: its standard offset is +01:00, and during the month around Ramadan its clock reads +00:00, still shown as Standard Time.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>“Horário de verão” quer dizer que o relógio do local está adiantado em relação ao horário padrão dele como as pessoas de lá o conhecem, o quanto o banco de dados disser (meia hora na Ilha de Lord Howe). O inverno da Irlanda é o horário padrão dela. Casablanca fica no horário padrão o ano inteiro: a diferença padrão é +01:00, e no mês em torno do Ramadã o relógio marca +00:00, ainda mostrado como horário padrão.</translation>
    </message>
    <message>
        <source>Without the tz database, or for a zone it lacks, Varnelo falls back on the rules written in &lt;code&gt;maindata.dat&lt;/code&gt;: one hour of daylight saving time on the dates the six rule codes can say, which for a few places (such as Casablanca, Cairo, Jerusalem, Santiago or Lord Howe Island) is off on some days or by some minutes.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Sem o banco de dados tz, ou para um fuso que falte nele, o Varnelo usa as regras escritas em &lt;code&gt;maindata.dat&lt;/code&gt;: uma hora de horário de verão nas datas que os seis códigos de regra conseguem dizer, o que para alguns locais (como Casablanca, Cairo, Jerusalém, Santiago ou a Ilha de Lord Howe) erra em alguns dias ou por alguns minutos.</translation>
    </message>
</context>
<context>
    <name>Pellicor#top</name>
    <message>
        <source>Varnelo Help</source>
        <extracomment>The page&apos;s title, shown by the browser.
----------
The page&apos;s heading.</extracomment>
        <translatorcomment>Tratamento por “você”. Itens de menu, botões, rótulos e mensagens exatamente como o catálogo do programa (assets/translations/varnelo_pt_BR.ts) os mostra; o teste da página de ajuda verifica isso. Sem unidade depois de uma diferença como “-06:00”.</translatorcomment>
        <translation>Ajuda do Varnelo</translation>
    </message>
    <message>
        <source>Varnelo is a world clock. Pick a place and the window shows the time there, whether the place is on daylight saving time, and how far its clock is from GMT and from your own. A map of the world&apos;s time zones marks the place, a small globe turns with the hours, and a wakeup call can ring at a time on the chosen place&apos;s clock.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>O Varnelo é um relógio mundial. Escolha um local e a janela mostra o horário de lá, se o local está no horário de verão e qual a diferença do relógio dele em relação ao GMT e ao seu. Um mapa dos fusos horários do mundo marca o local, um pequeno globo gira com as horas e um despertador pode tocar num horário do relógio do local escolhido.</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Sumário</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#window&quot;&gt;The window&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#window&quot;&gt;A janela&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#choosing&quot;&gt;Choosing a place&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#choosing&quot;&gt;Escolher um local&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#formats&quot;&gt;Time formats&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#formats&quot;&gt;Formatos de hora&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#markers&quot;&gt;Markers on the map&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#markers&quot;&gt;Marcadores no mapa&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#daynight&quot;&gt;Day and night&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#daynight&quot;&gt;Dia e noite&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#moment&quot;&gt;Another moment&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#moment&quot;&gt;Outro momento&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#pinned&quot;&gt;Vários locais num relance&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#strip&quot;&gt;The bias strip&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#strip&quot;&gt;A faixa de diferenças&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#globe&quot;&gt;The globe&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#globe&quot;&gt;O globo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#wakeup&quot;&gt;The wakeup call&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#wakeup&quot;&gt;O despertador&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#unseen&quot;&gt;When the window is hidden, or the computer slept&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#unseen&quot;&gt;Quando a janela está escondida ou o computador dormia&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#menus&quot;&gt;Menus and keys&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#menus&quot;&gt;Menus e teclas&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#about&quot;&gt;The About box&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#about&quot;&gt;A janela Sobre&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#settings&quot;&gt;What Varnelo remembers&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#settings&quot;&gt;O que o Varnelo lembra&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#files&quot;&gt;Files&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#files&quot;&gt;Arquivos&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#timesource&quot;&gt;Where the times come from&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#timesource&quot;&gt;De onde vêm os horários&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#sources&quot;&gt;Data sources and credits&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#sources&quot;&gt;Fontes dos dados e créditos&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#cities&quot;&gt;Any city of the world&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#cities&quot;&gt;Qualquer cidade do mundo&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#sharing&quot;&gt;Handing on an hour&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href="#sharing"&gt;Compartilhar um horário&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#panel&quot;&gt;Your places in the panel&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href="#panel"&gt;Seus locais no painel&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Pellicor#unseen</name>
    <message>
        <source>When the window is hidden, or the computer slept</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Quando a janela está escondida ou o computador dormia</translation>
    </message>
    <message>
        <source>The wakeup call reaches you even when you are not looking at Varnelo:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>O despertador chega até você mesmo quando você não está olhando o Varnelo:</translation>
    </message>
    <message>
        <source>When it starts ringing, your desktop shows a notice &lt;i&gt;Wakeup Call&lt;/i&gt; with the time and the place, for example &lt;i&gt;07:00 am in Osaka (Japan)&lt;/i&gt;, marked urgent, so it shows even where other notices are held back. Its &lt;b&gt;Snooze&lt;/b&gt; and &lt;b&gt;Cancel&lt;/b&gt; buttons do what the panel&apos;s buttons do. The notice goes away when you snooze or cancel the alarm, or when its minute is over. Without a notification service on your desktop the alarm simply rings as before.</source>
        <extracomment>A list item.</extracomment>
        <translation>Quando ele começa a tocar, a sua área de trabalho mostra uma notificação &lt;i&gt;Despertador&lt;/i&gt; com a hora e o local, por exemplo &lt;i&gt;07:00, horário de Osaka (Japan)&lt;/i&gt;, marcada como urgente, para aparecer mesmo onde outras notificações ficam retidas. Os botões &lt;b&gt;Soneca&lt;/b&gt; e &lt;b&gt;Cancelar&lt;/b&gt; dela fazem o mesmo que os do painel. A notificação some quando você aciona a soneca ou cancela o despertador, ou quando o minuto dele termina. Sem serviço de notificações na área de trabalho, o despertador simplesmente toca como antes.</translation>
    </message>
    <message>
        <source>If the window is minimised or behind other windows, it asks for attention: the taskbar or window list marks it until you bring it to the front.</source>
        <extracomment>A list item.</extracomment>
        <translation>Se a janela estiver minimizada ou atrás de outras janelas, ela pede atenção: a barra de tarefas ou a lista de janelas a destaca até você trazê-la para a frente.</translation>
    </message>
    <message>
        <source>The sound plays as your desktop&apos;s alarm sound, so the volume you set for alarms and your do-not-disturb settings apply to it.</source>
        <extracomment>A list item.</extracomment>
        <translation>O som toca como som de alarme da sua área de trabalho, então valem o volume que você definiu para alarmes e as suas configurações de “Não perturbe”.</translation>
    </message>
    <message>
        <source>If the computer was asleep at the alarm minute (suspended, or its clock was set forward past it), Varnelo notices as soon as it runs again:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Se o computador estava dormindo no minuto do despertador (em suspensão, ou o relógio foi adiantado além dele), o Varnelo percebe assim que volta a funcionar:</translation>
    </message>
    <message>
        <source>If that minute began at most an hour ago, the alarm rings at once, for a minute, and the notice says how late it is: &lt;i&gt;Wakeup Call 07:00 am (4 minutes late)&lt;/i&gt;. Snooze then rings again ten minutes after that late ring.</source>
        <extracomment>A list item.</extracomment>
        <translation>Se esse minuto começou há no máximo uma hora, o despertador toca na hora, por um minuto, e a notificação diz o atraso: &lt;i&gt;Despertador das 07:00 (4 minutos de atraso)&lt;/i&gt;. A soneca então toca de novo dez minutos depois desse toque atrasado.</translation>
    </message>
    <message>
        <source>If it began more than an hour ago, the alarm stays silent but a notice says so (&lt;i&gt;Wakeup Call 07:00 am missed&lt;/i&gt;), the panel shows the time since the alarm, and it rings at the same time the next day.</source>
        <extracomment>A list item.</extracomment>
        <translation>Se começou há mais de uma hora, o despertador fica em silêncio, mas uma notificação avisa (&lt;i&gt;Despertador das 07:00 perdido&lt;/i&gt;), o painel mostra o tempo desde o alarme, e ele toca no mesmo horário no dia seguinte.</translation>
    </message>
    <message>
        <source>An alarm rings once for each day: if the clock is set back over a time that has already rung, it does not ring that time again.</source>
        <extracomment>A list item.</extracomment>
        <translation>Um despertador toca uma vez por dia: se o relógio for atrasado para antes de um horário que já tocou, ele não toca nesse horário de novo.</translation>
    </message>
    <message>
        <source>When the place&apos;s clocks go forward and skip the alarm time (02:30 on the night summer time begins, say), the alarm rings when the clocks skip it, at 03:00. When they go back and show the alarm time twice, it rings the first time only. The countdown is always the real time left.</source>
        <extracomment>A list item.</extracomment>
        <translation>Quando os relógios do local adiantam e pulam o horário do despertador (02:30 na noite em que começa o horário de verão, por exemplo), o despertador toca quando os relógios o pulam, às 03:00. Quando atrasam e mostram o horário do despertador duas vezes, ele toca só na primeira. A contagem regressiva é sempre o tempo real que falta.</translation>
    </message>
    <message>
        <source>Choosing another place is not sleeping: an alarm minute the new place&apos;s clock has already passed does not ring late.</source>
        <extracomment>A list item.</extracomment>
        <translation>Escolher outro local não é dormir: um minuto de despertador que o relógio do novo local já passou não toca atrasado.</translation>
    </message>
</context>
<context>
    <name>Pellicor#wakeup</name>
    <message>
        <source>The wakeup call</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>O despertador</translation>
    </message>
    <message>
        <source>The wakeup call is an alarm on the chosen place&apos;s clock: set 07:00 with Tokyo chosen and it rings when it is 07:00 in Tokyo.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>O despertador é um alarme no relógio do local escolhido: defina 07:00 com Tokyo escolhido e ele toca quando forem 07:00 em Tokyo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;rarr; Wakeup Call&lt;/b&gt; shows the wakeup-call panel in place of the map (choose it again to bring the map back).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Arquivo &amp;rarr; Despertador&lt;/b&gt; mostra o painel do despertador no lugar do mapa (escolha o item de novo para voltar ao mapa).</translation>
    </message>
    <message>
        <source>Type the time in the box, for example &lt;i&gt;06:30 am&lt;/i&gt; or &lt;i&gt;18:45&lt;/i&gt;, or move the scroll bar below it: its arrows step one minute, a click beside the thumb steps half an hour, from 00:00 to 23:59.</source>
        <extracomment>A list item.</extracomment>
        <translation>Digite o horário na caixa, por exemplo &lt;i&gt;06:30 am&lt;/i&gt; ou &lt;i&gt;18:45&lt;/i&gt;, ou mova a barra de rolagem abaixo dela: as setas avançam um minuto, um clique ao lado do cursor meia hora, de 00:00 a 23:59.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Set&lt;/b&gt;. The alarm is armed for the next time the place&apos;s clock shows that hour and minute, later today or tomorrow, and the panel counts down the time remaining (hh:mm:ss). Setting the present minute arms it for tomorrow, yet it rings at once, for the rest of this minute. A text that is not a time gives the message &lt;i&gt;Invalid Alarm Time Specified&lt;/i&gt; and leaves the alarm as it was.</source>
        <extracomment>A list item.</extracomment>
        <translation>Pressione &lt;b&gt;Definir&lt;/b&gt;. O despertador fica armado para a próxima vez que o relógio do local marcar essa hora e esse minuto, mais tarde hoje ou amanhã, e o painel faz a contagem regressiva do tempo que falta (hh:mm:ss). Definir o minuto atual arma o despertador para amanhã, mas ele toca na hora, pelo resto deste minuto. Um texto que não é um horário dá a mensagem &lt;i&gt;O horário do despertador informado é inválido&lt;/i&gt; e deixa o despertador como estava.</translation>
    </message>
    <message>
        <source>When the place&apos;s clock reaches that minute, Varnelo plays its alarm sound, again and again until the minute is over.</source>
        <extracomment>A list item.</extracomment>
        <translation>Quando o relógio do local chega a esse minuto, o Varnelo toca o som de alarme, de novo e de novo até o minuto acabar.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Snooze&lt;/b&gt; (available once the alarm has rung) moves the alarm ten minutes on, and the snoozed time becomes the alarm&apos;s daily time: snoozed from 07:00, it rings at 07:10 the next day too. &lt;b&gt;Cancel&lt;/b&gt; disarms the alarm and hides the panel.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Soneca&lt;/b&gt; (disponível depois que o despertador tocou) adia o despertador dez minutos, e o horário adiado passa a ser o horário diário do despertador: adiado a partir das 07:00, ele toca às 07:10 também no dia seguinte. &lt;b&gt;Cancelar&lt;/b&gt; desarma o despertador e oculta o painel.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound Test&lt;/b&gt; plays the alarm sound once, so you can set your volume.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;Testar som&lt;/b&gt; toca o som de alarme uma vez, para você ajustar o volume.</translation>
    </message>
    <message>
        <source>Good to know:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Bom saber:</translation>
    </message>
    <message>
        <source>Hiding the panel does not disarm the alarm: it rings while the map is shown.</source>
        <extracomment>A list item.</extracomment>
        <translation>Ocultar o painel não desarma o despertador: ele toca enquanto o mapa está visível.</translation>
    </message>
    <message>
        <source>An alarm that is not cancelled rings again at the same time the next day.</source>
        <extracomment>A list item.</extracomment>
        <translation>Um despertador que não é cancelado toca de novo no mesmo horário no dia seguinte.</translation>
    </message>
    <message>
        <source>The alarm follows whatever place is chosen: choosing another place moves the moment it rings to that place&apos;s clock.</source>
        <extracomment>A list item.</extracomment>
        <translation>O despertador segue o local que estiver escolhido: escolher outro local leva o momento em que ele toca para o relógio desse local.</translation>
    </message>
    <message>
        <source>The alarm rings only while Varnelo is running (minimised is fine).</source>
        <extracomment>A list item.</extracomment>
        <translation>O despertador só toca enquanto o Varnelo está aberto (minimizado serve).</translation>
    </message>
    <message>
        <source>The sound is &lt;code&gt;alarm.wav&lt;/code&gt; from Varnelo&apos;s own folder, played through your desktop&apos;s sound system. If that file is missing or cannot be played, the desktop&apos;s own alarm sound plays instead; without that, a chime built into Varnelo; and with no sound system at all, the system bell.</source>
        <extracomment>A list item.</extracomment>
        <translation>O som é &lt;code&gt;alarm.wav&lt;/code&gt; da própria pasta do Varnelo, tocado pelo sistema de som da sua área de trabalho. Se esse arquivo faltar ou não puder ser tocado, toca no lugar o som de alarme da área de trabalho; sem ele, um carrilhão embutido no Varnelo; e sem nenhum sistema de som, o sinal sonoro do sistema.</translation>
    </message>
</context>
<context>
    <name>Pellicor#window</name>
    <message>
        <source>The window</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>A janela</translation>
    </message>
    <message>
        <source>From top to bottom:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>De cima para baixo:</translation>
    </message>
    <message>
        <source>&lt;b&gt;The banner.&lt;/b&gt; On the left, the globe. Beside it, the chosen place with a small down arrow that opens the list of places. On the right, the place&apos;s present time and, below it, &lt;i&gt;Standard Time&lt;/i&gt; or &lt;i&gt;Daylight Savings Time&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;O cabeçalho.&lt;/b&gt; À esquerda, o globo. Ao lado, o local escolhido com uma pequena seta para baixo que abre a lista de locais. À direita, o horário atual do local e, abaixo dele, &lt;i&gt;Horário padrão&lt;/i&gt; ou &lt;i&gt;Horário de verão&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The map.&lt;/b&gt; The world&apos;s time zones, each band of the same standard offset in one colour, with the offsets from &amp;minus;11 to +12 hours written along the bottom. The chosen place is marked with a small ring and its name.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;O mapa.&lt;/b&gt; Os fusos horários do mundo, cada faixa com a mesma diferença padrão numa cor, com as diferenças de &amp;minus;11 a +12 horas escritas embaixo. O local escolhido é marcado com um pequeno anel e o nome dele.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The bias strip&lt;/b&gt; along the bottom edge: three offsets of the chosen place (see &lt;a href=&quot;#strip&quot;&gt;The bias strip&lt;/a&gt;).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;A faixa de diferenças&lt;/b&gt; ao longo da borda de baixo: três diferenças do local escolhido (veja &lt;a href=&quot;#strip&quot;&gt;A faixa de diferenças&lt;/a&gt;).</translation>
    </message>
    <message>
        <source>When the window is minimised, its title in the task bar shows the chosen place&apos;s time, so you can read it without opening the window.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Quando a janela está minimizada, o título dela na barra de tarefas mostra o horário do local escolhido, para você lê-lo sem abrir a janela.</translation>
    </message>
</context>
</TS>
