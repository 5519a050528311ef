<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Pellicor#about</name>
    <message>
        <source>The About box</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>「Varneloについて」ウィンドウ</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;rarr; About&lt;/b&gt; shows Varnelo&apos;s name and version over a globe that turns eastward, hour by hour, round and round. Close it with its close box; until then the main window waits.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;ヘルプ &amp;rarr; Varneloについて&lt;/b&gt;は、Varneloの名前とバージョンを、1時間ずつ東へ回り続ける地球儀の上に表示します。閉じるボタンで閉じるまで、メインウィンドウは待機します。</translation>
    </message>
</context>
<context>
    <name>Pellicor#choosing</name>
    <message>
        <source>Choosing a place</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>場所を選ぶ</translation>
    </message>
    <message>
        <source>There are four ways; each ends the same way: the banner names the place, the time, the daylight state, the marker and the bias strip all follow at once.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>方法は4つあり、どれも結果は同じです。バナーに場所が表示され、時刻、夏時間の表示、マーカー、時差の帯がすぐに切り替わります。</translation>
    </message>
    <message>
        <source>From the list</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>一覧から</translation>
    </message>
    <message>
        <source>Click the down arrow or the place&apos;s name in the banner. The list of places opens over the map; click a place. Clicking the arrow or the name again closes the list without a change.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>バナーの下向き矢印か場所の名前をクリックします。地図の上に場所の一覧が開くので、場所をクリックします。矢印か名前をもう一度クリックすると、何も変えずに一覧が閉じます。</translation>
    </message>
    <message>
        <source>By its initial letter</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>頭文字で</translation>
    </message>
    <message>
        <source>Click the map once so that it has the keyboard focus, then press a letter: the first place in the list whose name begins with that letter is chosen. Pressing the same letter again chooses that same first place, not the next one.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>地図を一度クリックしてキーボード入力を地図に向け、文字キーを押します。名前がその文字で始まる、一覧の最初の場所が選ばれます。同じ文字をもう一度押しても、次の場所ではなく同じ最初の場所が選ばれます。</translation>
    </message>
    <message>
        <source>With the arrow keys</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>矢印キーで</translation>
    </message>
    <message>
        <source>While the map has the keyboard focus, &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; chooses the place before the present one in the list and &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; the place after it. At the top or the bottom of the list nothing happens.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>地図がキーボード入力を受けているあいだ、&lt;kbd&gt;&amp;uarr;&lt;/kbd&gt;で一覧の一つ前の場所、&lt;kbd&gt;&amp;darr;&lt;/kbd&gt;で一つ後の場所を選びます。一覧の先頭や末尾では何も起こりません。</translation>
    </message>
    <message>
        <source>By a click on the map</source>
        <extracomment>A term of a list of ways.</extracomment>
        <translation>地図のクリックで</translation>
    </message>
    <message>
        <source>Click near a place&apos;s marker: the place whose marker lies within 10 pixels above or below the click and less than 30 pixels to either side is chosen; among several, the one horizontally nearest. A click far from every marker changes nothing. Turn on &lt;i&gt;World Location Markers&lt;/i&gt; (see below) to see where the places are.</source>
        <extracomment>The description of the term before it.</extracomment>
        <translation>場所のマーカーの近くをクリックします。マーカーがクリック位置の上下10ピクセル以内、左右30ピクセル未満にある場所が選ばれ、複数あるときは水平方向にいちばん近い場所になります。どのマーカーからも遠い場所をクリックしても何も変わりません。場所の位置を見るには&lt;i&gt;世界地図上の場所マーカー&lt;/i&gt;をオンにします（後述）。</translation>
    </message>
    <message>
        <source>While the wakeup-call panel is shown, the list cannot be opened and the keys do nothing; hide the panel first.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>アラームのパネルを表示しているあいだは、一覧は開かず、キーも効きません。先にパネルを隠してください。</translation>
    </message>
    <message>
        <source>Whether a place is on daylight saving time is worked out from its own rules (for example &quot;the last Sunday of March at 01:00&quot;), not from your computer&apos;s. A place without daylight saving time always shows &lt;i&gt;Standard Time&lt;/i&gt;.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>場所が夏時間かどうかは、コンピューターの規則ではなく、その場所自身の規則（たとえば「3月の最終日曜日の01:00」）から求めます。夏時間のない場所は常に&lt;i&gt;標準時&lt;/i&gt;と表示されます。</translation>
    </message>
</context>
<context>
    <name>Pellicor#cities</name>
    <message>
        <source>Any city of the world</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>世界の都市を追加する</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Add a City…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;F&lt;/kbd&gt;) opens a find box over the map. Type a city&apos;s name, in your language or in English: case and accents do not matter, and the start of any word of the name will do (&quot;york&quot; finds New York). Up to twelve cities show, each with its region, country and time now. &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; move through them, &lt;kbd&gt;Enter&lt;/kbd&gt; or a double-click adds the selected one, and &lt;kbd&gt;Esc&lt;/kbd&gt; closes the box.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;オプション &amp;rarr; 都市を追加…&lt;/b&gt;（&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;F&lt;/kbd&gt;）で、地図の上に検索ボックスが開きます。都市名を、お使いの言語か英語で入力してください。大文字と小文字やアクセント記号は区別されず、名前のどの単語の先頭でも見つかります（「york」でNew Yorkが見つかります）。最大12の都市が、地域、国、現在の時刻とともに表示されます。&lt;kbd&gt;&amp;darr;&lt;/kbd&gt;と&lt;kbd&gt;&amp;uarr;&lt;/kbd&gt;で選び、&lt;kbd&gt;Enter&lt;/kbd&gt;またはダブルクリックで選択中の都市を追加し、&lt;kbd&gt;Esc&lt;/kbd&gt;でボックスを閉じます。</translation>
    </message>
    <message>
        <source>An added city goes to the end of the list and is chosen. It is a place like the others: it has its marker, its sunrise and sunset, and it can be pinned. Up to 50 cities can be added; they are kept for the next start. &lt;b&gt;Options &amp;rarr; Remove This City&lt;/b&gt; takes the chosen added city out of the list again.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>追加した都市はリストの末尾に加わり、選択されます。ほかの場所と同じように、マーカーや日の出・日の入りがあり、ピン留めもできます。都市は50まで追加でき、次回の起動にも引き継がれます。&lt;b&gt;オプション &amp;rarr; この都市を削除&lt;/b&gt;で、選択中の追加した都市をリストから外します。</translation>
    </message>
</context>
<context>
    <name>Pellicor#daynight</name>
    <message>
        <source>Day and night</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>昼と夜</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Day and Night&lt;/b&gt; (&lt;kbd&gt;Alt&lt;/kbd&gt;+&lt;kbd&gt;O&lt;/kbd&gt;, then &lt;kbd&gt;D&lt;/kbd&gt;) shades the part of the map where it is night now, so you see at a glance where the sun is up. Where the sun is above the horizon the map is as usual; through civil twilight, while the sun is up to 6 degrees below the horizon, the shade deepens gradually; beyond that it is night, and the map is evenly darkened. In June the far north stays lit all day and in December it stays dark. The markers and names stay bright on top of the shade, and the strip of offsets under the map is never shaded.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;オプション &amp;rarr; 昼と夜&lt;/b&gt;（&lt;kbd&gt;Alt&lt;/kbd&gt;+&lt;kbd&gt;O&lt;/kbd&gt;、続けて&lt;kbd&gt;D&lt;/kbd&gt;）は、いま夜になっている地域を地図上で暗くし、太陽の出ている場所がひと目でわかるようにします。太陽が地平線より上にある所はふだんどおりの地図で、太陽が地平線の下6度までにある市民薄明のあいだは影が徐々に濃くなり、それより先は夜として地図が一様に暗くなります。6月には北の果ては一日中明るく、12月には一日中暗いままです。マーカーと名前は影の上でも明るく表示され、地図の下の時差の帯が暗くなることはありません。</translation>
    </message>
    <message>
        <source>The shading follows the sun minute by minute from your computer&apos;s clock. The sun&apos;s position is worked out to well within a pixel of the map; the line between day and night is that of the sun&apos;s centre, without the bending of its light by the air, so sunrise and sunset in the almanac come a few minutes earlier and later. Choose the item again to take the shading away. Varnelo remembers the choice for the next start.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>影はコンピューターの時計に合わせて1分ごとに太陽を追います。太陽の位置は地図の1ピクセルよりずっと細かく計算しています。昼と夜の境界は太陽の中心についてのもので、大気による光の屈折を含めないため、暦の日の出・日の入りはそれより数分早く、また遅くなります。影を消すにはもう一度この項目を選びます。この選択は次回の起動でも保たれます。</translation>
    </message>
    <message>
        <source>With Day and Night on, a line under the place&apos;s name gives its &lt;b&gt;sunrise&lt;/b&gt; that day and the &lt;b&gt;sunset&lt;/b&gt; that follows it, in the place&apos;s time: &lt;i&gt;Sunrise 07:12 am &amp;middot; Sunset 04:48 pm&lt;/i&gt;. These are the almanac&apos;s times: the moment the top of the sun&apos;s disc meets a level horizon, with the usual allowance for the bending of its light by the air. They are worked out for the point of the place&apos;s marker on the map, which may lie a few kilometres from the town itself, so they can differ from a local almanac by a minute or two. Near the poles the line says &lt;i&gt;Sun up all day&lt;/i&gt; or &lt;i&gt;Sun down all day&lt;/i&gt;; in the far north in early summer the sunset may fall after midnight, and on the first day of the midnight sun it says &lt;i&gt;No sunset&lt;/i&gt;.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>昼と夜がオンのとき、場所の名前の下の行に、その日の&lt;b&gt;日の出&lt;/b&gt;と、それに続く&lt;b&gt;日の入り&lt;/b&gt;を現地時刻で表示します。例：&lt;i&gt;日の出 07:12 · 日の入り 16:48&lt;/i&gt;。これは暦の時刻で、太陽の上端が平らな地平線に接する瞬間に、大気による光の屈折の通常の補正を加えたものです。地図上のマーカーの地点について計算するため、その地点は町そのものから数キロ離れていることがあり、地元の暦と1～2分違うことがあります。極の近くでは&lt;i&gt;終日、日が沈まない&lt;/i&gt;または&lt;i&gt;終日、日が昇らない&lt;/i&gt;と表示されます。北の果てでは初夏に日の入りが真夜中を過ぎることがあり、白夜の初日には&lt;i&gt;日の入りなし&lt;/i&gt;と表示されます。</translation>
    </message>
</context>
<context>
    <name>Pellicor#files</name>
    <message>
        <source>Files</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Varnelo&apos;s folder (after installing, &lt;code&gt;/usr/lib/varnelo&lt;/code&gt;) holds, beside the program itself:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Varneloのフォルダー（インストール後は&lt;code&gt;/usr/lib/varnelo&lt;/code&gt;）には、プログラム本体のほかに次のファイルがあります。</translation>
    </message>
    <message>
        <source>&lt;code&gt;maindata.dat&lt;/code&gt;: the list of places with their offsets, daylight-saving rules and map positions. Varnelo only reads it.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;maindata.dat&lt;/code&gt;：場所の一覧。時差、夏時間の規則、地図上の位置が入っています。Varneloは読むだけです。</translation>
    </message>
    <message>
        <source>&lt;code&gt;alarm.wav&lt;/code&gt;: the wakeup-call sound.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;alarm.wav&lt;/code&gt;：アラームの音。</translation>
    </message>
    <message>
        <source>&lt;code&gt;Pellicor.html&lt;/code&gt;: this page in English, and beside it the same page in each of Varnelo&apos;s other languages, named for the language (&lt;code&gt;Pellicor_de.html&lt;/code&gt; in German, &lt;code&gt;Pellicor_pt_BR.html&lt;/code&gt; in Brazilian Portuguese, and so on).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;code&gt;Pellicor.html&lt;/code&gt;：このページの英語版。その隣に、Varneloのほかの各言語の同じページが言語名を付けて置かれています（ドイツ語は&lt;code&gt;Pellicor_de.html&lt;/code&gt;、ブラジルポルトガル語は&lt;code&gt;Pellicor_pt_BR.html&lt;/code&gt;など）。</translation>
    </message>
</context>
<context>
    <name>Pellicor#formats</name>
    <message>
        <source>Time formats</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>時刻の形式</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Options&lt;/b&gt; menu offers three ways to show the time; the one with the check mark is in use:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;オプション&lt;/b&gt;メニューには時刻の表示方法が3つあり、チェックの付いたものが使われます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;System Format (Regional Settings)&lt;/b&gt;: the date and the time with seconds, laid out as your desktop&apos;s regional settings say.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;システムの形式（地域の設定）&lt;/b&gt;：日付と秒までの時刻を、デスクトップの地域の設定どおりに表示します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;12 Hour Format (AM or PM)&lt;/b&gt;: the weekday and the time in hours and minutes with am or pm, for example &lt;i&gt;Tuesday:&amp;nbsp; 06:15 pm&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;12時間制（AM/PM）&lt;/b&gt;：曜日と、am・pm付きの時と分。例：&lt;i&gt;火曜日:&amp;nbsp; 06:15 pm&lt;/i&gt;。</translation>
    </message>
    <message>
        <source>&lt;b&gt;24 Hour Format&lt;/b&gt;: the weekday and the time in hours and minutes from 00:00 to 23:59, for example &lt;i&gt;Tuesday:&amp;nbsp; 18:15&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;24時間制&lt;/b&gt;：曜日と、00:00から23:59までの時と分。例：&lt;i&gt;火曜日:&amp;nbsp; 18:15&lt;/i&gt;。</translation>
    </message>
    <message>
        <source>The choice also sets how the wakeup-call time is written: 12-hour with am or pm for the first two, 24-hour for the third.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>この選択はアラーム時刻の書き方も決めます。最初の二つではam・pm付きの12時間制、三つ目では24時間制です。</translation>
    </message>
    <message>
        <source>A press with any mouse button on the time in the banner opens the Options menu right there.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>バナーの時刻をどのマウスボタンで押しても、その場でオプションメニューが開きます。</translation>
    </message>
</context>
<context>
    <name>Pellicor#globe</name>
    <message>
        <source>The globe</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>地球儀</translation>
    </message>
    <message>
        <source>The globe in the top-left corner turns with the hours of GMT, one step of 15 degrees each hour, eastward as the Earth turns, so the meridian it faces moves west and it always faces the part of the world where it is now about noon. At 12:00 GMT it faces Europe and Africa.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>左上の地球儀はGMTの時刻に合わせて1時間に15度ずつ、地球の自転と同じく東へ回ります。そのため向いている子午線は西へ移り、地球儀はいつも、いまほぼ正午の地域の方を向いています。12:00 GMTにはヨーロッパとアフリカの方を向きます。</translation>
    </message>
</context>
<context>
    <name>Pellicor#markers</name>
    <message>
        <source>Markers on the map</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>地図上のマーカー</translation>
    </message>
    <message>
        <source>The chosen place always has its marker, a small ring (&amp;deg;), with its name beside it. Names of places in the right third of the map are written to the left of the ring, so they stay on the map.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>選んだ場所には必ずマーカー（小さな輪、&amp;deg;）があり、その横に名前が出ます。地図の右側3分の1にある場所の名前は、地図からはみ出さないよう輪の左側に書かれます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; World Location Markers&lt;/b&gt; adds a ring for every place in the list. Choose it again to take the rings away; only the chosen place&apos;s marker and name, and the pinned places&apos; rings with their labels, stay.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;オプション &amp;rarr; 世界地図上の場所マーカー&lt;/b&gt;は、一覧のすべての場所に輪を付けます。もう一度選ぶと輪が消え、選んだ場所のマーカーと名前、そしてピン留めした場所の輪とラベルだけが残ります。</translation>
    </message>
</context>
<context>
    <name>Pellicor#menus</name>
    <message>
        <source>Menus and keys</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>メニューとキー</translation>
    </message>
    <message>
        <source>Menu item</source>
        <extracomment>A table&apos;s column heading.</extracomment>
        <translation>メニュー項目</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>A table&apos;s column heading.</extracomment>
        <translation>はたらき</translation>
    </message>
    <message>
        <source>File &amp;rarr; System Date &amp;amp; Time Settings</source>
        <extracomment>A table cell.</extracomment>
        <translation>ファイル &amp;rarr; システムの日付と時刻の設定</translation>
    </message>
    <message>
        <source>Opens your desktop&apos;s own date and time settings (for example those of GNOME, KDE Plasma or Cinnamon). If none is installed, nothing happens.</source>
        <extracomment>A table cell.</extracomment>
        <translation>デスクトップ自身の日付と時刻の設定（たとえばGNOME、KDE Plasma、Cinnamonのもの）を開きます。どれもインストールされていなければ何も起こりません。</translation>
    </message>
    <message>
        <source>File &amp;rarr; Wakeup Call</source>
        <extracomment>A table cell.</extracomment>
        <translation>ファイル &amp;rarr; アラーム</translation>
    </message>
    <message>
        <source>Shows or hides the wakeup-call panel.</source>
        <extracomment>A table cell.</extracomment>
        <translation>アラームのパネルを表示したり隠したりします。</translation>
    </message>
    <message>
        <source>File &amp;rarr; Exit</source>
        <extracomment>A table cell.</extracomment>
        <translation>ファイル &amp;rarr; 終了</translation>
    </message>
    <message>
        <source>Closes Varnelo, keeping its settings (as does the window&apos;s close box).</source>
        <extracomment>A table cell.</extracomment>
        <translation>設定を保存してVarneloを閉じます（ウィンドウの閉じるボタンと同じです）。</translation>
    </message>
    <message>
        <source>Options &amp;rarr; the three formats</source>
        <extracomment>A table cell.</extracomment>
        <translation>オプション &amp;rarr; 3つの形式</translation>
    </message>
    <message>
        <source>See &lt;a href=&quot;#formats&quot;&gt;Time formats&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>&lt;a href=&quot;#formats&quot;&gt;時刻の形式&lt;/a&gt;を参照してください。</translation>
    </message>
    <message>
        <source>Options &amp;rarr; World Location Markers</source>
        <extracomment>A table cell.</extracomment>
        <translation>オプション &amp;rarr; 世界地図上の場所マーカー</translation>
    </message>
    <message>
        <source>Marks every place on the map.</source>
        <extracomment>A table cell.</extracomment>
        <translation>すべての場所を地図上に表示します。</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Pin This Place (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>オプション &amp;rarr; この場所をピン留め（&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;）</translation>
    </message>
    <message>
        <source>Pins or unpins the chosen place; see &lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>選んだ場所をピン留めしたり、ピン留めを外したりします。&lt;a href=&quot;#pinned&quot;&gt;複数の場所をひと目で&lt;/a&gt;を参照してください。</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Day and Night</source>
        <extracomment>A table cell.</extracomment>
        <translation>オプション &amp;rarr; 昼と夜</translation>
    </message>
    <message>
        <source>Shades the night side of the map; see &lt;a href=&quot;#daynight&quot;&gt;Day and night&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>地図の夜の側を暗くします。&lt;a href=&quot;#daynight&quot;&gt;昼と夜&lt;/a&gt;を参照してください。</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Next Shared Working Hour (&lt;kbd&gt;F3&lt;/kbd&gt;), Previous Shared Working Hour (&lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>オプション &amp;rarr; 次の共通の勤務時間（&lt;kbd&gt;F3&lt;/kbd&gt;）、前の共通の勤務時間（&lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt;）</translation>
    </message>
    <message>
        <source>Move the clock to the next or previous whole hour of the chosen place&apos;s or a pinned place&apos;s clock that begins an hour within every pinned place&apos;s working hours; see &lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;. Inactive while no place is chosen.</source>
        <extracomment>A table cell.</extracomment>
        <translation>選んだ場所またはピン留めした場所の時計の正時のうち、ピン留めしたすべての場所の勤務時間内に収まる1時間が始まる、次または前の正時へ時計を動かします。&lt;a href=&quot;#pinned&quot;&gt;複数の場所をひと目で&lt;/a&gt;を参照してください。場所を選んでいないあいだは使えません。</translation>
    </message>
    <message>
        <source>Help &amp;rarr; Help Topics (&lt;kbd&gt;F1&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>ヘルプ &amp;rarr; ヘルプトピック（&lt;kbd&gt;F1&lt;/kbd&gt;）</translation>
    </message>
    <message>
        <source>Opens this page in your desktop&apos;s viewer for web pages, in the language Varnelo speaks (in English where there is no page in that language).</source>
        <extracomment>A table cell.</extracomment>
        <translation>このページを、Varneloの表示言語で、デスクトップのWebページ閲覧ソフトで開きます（その言語のページがなければ英語のページを開きます）。</translation>
    </message>
    <message>
        <source>Help &amp;rarr; About</source>
        <extracomment>A table cell.</extracomment>
        <translation>ヘルプ &amp;rarr; Varneloについて</translation>
    </message>
    <message>
        <source>Shows the About box.</source>
        <extracomment>A table cell.</extracomment>
        <translation>「Varneloについて」ウィンドウを表示します。</translation>
    </message>
    <message>
        <source>Keys on the map (after a click on it): &lt;kbd&gt;&amp;uarr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;darr;&lt;/kbd&gt; move through the list, a letter chooses the first place beginning with it; &lt;kbd&gt;&amp;rarr;&lt;/kbd&gt;, &lt;kbd&gt;&amp;larr;&lt;/kbd&gt;, &lt;kbd&gt;Page Down&lt;/kbd&gt;, &lt;kbd&gt;Page Up&lt;/kbd&gt;, &lt;kbd&gt;Home&lt;/kbd&gt; and &lt;kbd&gt;Esc&lt;/kbd&gt; move the clock (see &lt;a href=&quot;#moment&quot;&gt;Another moment&lt;/a&gt;). The underlined letters of the menus work with &lt;kbd&gt;Alt&lt;/kbd&gt;, as usual.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>地図上のキー（地図をクリックしたあと）：&lt;kbd&gt;&amp;uarr;&lt;/kbd&gt;と&lt;kbd&gt;&amp;darr;&lt;/kbd&gt;で一覧を移動し、文字キーでその文字で始まる最初の場所を選びます。&lt;kbd&gt;&amp;rarr;&lt;/kbd&gt;、&lt;kbd&gt;&amp;larr;&lt;/kbd&gt;、&lt;kbd&gt;Page Down&lt;/kbd&gt;、&lt;kbd&gt;Page Up&lt;/kbd&gt;、&lt;kbd&gt;Home&lt;/kbd&gt;、&lt;kbd&gt;Esc&lt;/kbd&gt;で時計を動かします（&lt;a href=&quot;#moment&quot;&gt;別の日時&lt;/a&gt;を参照）。メニューの下線付きの文字は、いつもどおり&lt;kbd&gt;Alt&lt;/kbd&gt;と組み合わせて使えます。</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Show in the Panel</source>
        <extracomment>A table cell.</extracomment>
        <translation>オプション &amp;rarr; パネルに表示</translation>
    </message>
    <message>
        <source>Shows the places&apos; times in the desktop&apos;s panel; see &lt;a href=&quot;#panel&quot;&gt;Your places in the panel&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>場所の時刻をデスクトップのパネルに表示します。&lt;a href="#panel"&gt;パネルに場所を表示&lt;/a&gt; を参照してください。</translation>
    </message>
    <message>
        <source>Options &amp;rarr; Copy the Times (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;), Save as Calendar Event… (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;)</source>
        <extracomment>A table cell.</extracomment>
        <translation>オプション &amp;rarr; 時刻をコピー (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;)、カレンダーの予定として保存… (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;)</translation>
    </message>
    <message>
        <source>Hand on the moment shown; see &lt;a href=&quot;#sharing&quot;&gt;Handing on an hour&lt;/a&gt;.</source>
        <extracomment>A table cell.</extracomment>
        <translation>表示中の時点を伝えます。&lt;a href="#sharing"&gt;時刻を伝える&lt;/a&gt; を参照してください。</translation>
    </message>
</context>
<context>
    <name>Pellicor#moment</name>
    <message>
        <source>Another moment</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>別の日時</translation>
    </message>
    <message>
        <source>To see what time it will be somewhere when it is, say, 3 pm at the chosen place, move the clock: click the map, then</source>
        <extracomment>A paragraph.</extracomment>
        <translation>選んだ場所がたとえば午後3時のとき、ほかの場所が何時になるかを見るには、時計を動かします。地図をクリックしてから、</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;&amp;rarr;&lt;/kbd&gt; and &lt;kbd&gt;&amp;larr;&lt;/kbd&gt; step to the next and the previous whole hour of the chosen place (an hour its clocks skip is passed over);</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;&amp;rarr;&lt;/kbd&gt;と&lt;kbd&gt;&amp;larr;&lt;/kbd&gt;で、選んだ場所の次と前の正時へ移ります（時計が飛ばす時刻は通り過ぎます）。</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Page Down&lt;/kbd&gt; and &lt;kbd&gt;Page Up&lt;/kbd&gt; move a day later and earlier;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;Page Down&lt;/kbd&gt;と&lt;kbd&gt;Page Up&lt;/kbd&gt;で、1日後と1日前へ移ります。</translation>
    </message>
    <message>
        <source>the mouse wheel over the map steps the hours too (turned towards you: later);</source>
        <extracomment>A list item.</extracomment>
        <translation>地図の上でマウスホイールを回しても時間単位で移ります（手前に回すと後へ）。</translation>
    </message>
    <message>
        <source>&lt;kbd&gt;Home&lt;/kbd&gt; or &lt;kbd&gt;Esc&lt;/kbd&gt; come back to now.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;kbd&gt;Home&lt;/kbd&gt;か&lt;kbd&gt;Esc&lt;/kbd&gt;で現在に戻ります。</translation>
    </message>
    <message>
        <source>While you look at another moment, the place&apos;s time, its daylight label, the offsets in the strip, the globe, the night shading and the sun&apos;s times all show that moment, and a line under the place&apos;s name says how far it is from now and what your own clock says then: &lt;i&gt;in 3 h 23 min &amp;middot; here Monday 06:00 pm&lt;/i&gt;. The moment stands still until you move it; choosing another place keeps it, so you can compare places at the same moment. Opening the wakeup panel comes back to now; the wakeup call, its countdown and the time in the minimised window&apos;s title always follow the real time. The moment is not remembered for the next start.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>別の日時を見ているあいだは、場所の時刻、夏時間の表示、帯の時差、地球儀、夜の影、太陽の時刻がすべてその日時を示し、場所の名前の下の行に、現在からどれだけ離れているかと、そのとき手元の時計が示す時刻が出ます。例：&lt;i&gt;3時間23分後 &amp;middot; 手元の時計で月曜日 18:00&lt;/i&gt;。日時は動かすまで止まったままで、別の場所を選んでも保たれるので、同じ日時で場所を比べられます。アラームのパネルを開くと現在に戻ります。アラーム、そのカウントダウン、最小化したウィンドウのタイトルの時刻は、常に実際の時刻に従います。この日時は次回の起動には保存されません。</translation>
    </message>
    <message>
        <source>Rest the pointer on a marker and a tooltip gives that place&apos;s time at the moment shown and its offset from GMT: &lt;i&gt;Osaka (Japan) &amp;middot; Monday 03:31 pm &amp;middot; GMT+09:00&lt;/i&gt;. With World Location Markers on, every marker has one; otherwise the chosen place&apos;s and each pinned place&apos;s.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>マーカーにマウスポインターを置くと、表示中の日時におけるその場所の時刻とGMTとの時差がツールチップに出ます。例：&lt;i&gt;Osaka (Japan) &amp;middot; 月曜日 15:31 &amp;middot; GMT+09:00&lt;/i&gt;。世界地図上の場所マーカーがオンのときはすべてのマーカーに、オフのときは選んだ場所とピン留めした各場所のマーカーに出ます。</translation>
    </message>
</context>
<context>
    <name>Pellicor#panel</name>
    <message>
        <source>Your places in the panel</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>パネルに場所を表示</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Show in the Panel&lt;/b&gt; puts the globe in your desktop&apos;s panel (KDE Plasma, Xfce, Cinnamon, MATE and Budgie show it, GNOME with the AppIndicator extension). Its tooltip and its menu list the chosen place and the pinned places with their times now, the pinned ones with their working hours, off hours or night. A click on the globe shows or hides the window; its menu also finds the next shared working hour, copies the times and ends Varnelo.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;オプション &amp;rarr; パネルに表示&lt;/b&gt; は、デスクトップのパネルに地球儀を置きます (KDE Plasma、Xfce、Cinnamon、MATE、Budgie が表示し、GNOME では AppIndicator 拡張機能で表示されます)。そのツールチップとメニューには、選んだ場所とピン留めした場所が今の時刻とともに並び、ピン留めした場所には勤務時間・勤務時間外・夜の別も示されます。地球儀をクリックするとウィンドウを表示または非表示にします。メニューからは、次の共通の勤務時間を探すこと、時刻のコピー、Varnelo の終了もできます。</translation>
    </message>
    <message>
        <source>While the globe is in the panel, closing the window only hides it: the clock, the wakeup call and its notices go on, and Exit ends Varnelo. Where no panel takes such icons the item is inactive and closing ends Varnelo as usual. Starting Varnelo again while it runs shows the running window.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>地球儀がパネルにある間は、ウィンドウを閉じても隠れるだけです。時計、モーニングコール、その通知は動き続け、終了で Varnelo を終えます。このようなアイコンを受け付けるパネルがない場合、この項目は使えず、閉じると従来どおり Varnelo が終了します。実行中に Varnelo をもう一度起動すると、実行中のウィンドウが表示されます。</translation>
    </message>
</context>
<context>
    <name>Pellicor#pinned</name>
    <message>
        <source>Several places at a glance</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>複数の場所をひと目で</translation>
    </message>
    <message>
        <source>To keep an eye on the people you work with in other places, pin their places: choose a place, then &lt;b&gt;Options &amp;rarr; Pin This Place&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;). The same item unpins the chosen place; its check mark shows whether it is pinned. Up to eight places can be pinned.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>ほかの場所で一緒に働く人たちの様子を見るには、その場所をピン留めします。場所を選び、&lt;b&gt;オプション &amp;rarr; この場所をピン留め&lt;/b&gt;（&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;D&lt;/kbd&gt;）を選びます。同じ項目で、選んだ場所のピン留めを外せます。チェックの有無で、ピン留めされているかどうかがわかります。ピン留めできる場所は8か所までです。</translation>
    </message>
    <message>
        <source>While a place is pinned, the window is one row taller: under the bias strip, a row shows each pinned place, in the order you pinned them, with its weekday and time. On the map each pinned place has its marker and a label with its time, for example &lt;i&gt;Tokyo 09:00 am&lt;/i&gt;, with the weekday when it is not the chosen place&apos;s (&lt;i&gt;Tokyo Wed 09:00 am&lt;/i&gt;). Rest the pointer on a pinned place&apos;s ring for its tooltip (the place, its weekday and time, its offset), whether World Location Markers is on or off. The colour says what the time is there, and the row&apos;s mark says it too:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>場所をピン留めしているあいだ、ウィンドウは1行分高くなり、時差の帯の下の行に、ピン留めした各場所がピン留めした順に曜日と時刻付きで並びます。地図上では、ピン留めした各場所にマーカーと時刻のラベルが付きます。例：&lt;i&gt;Tokyo 09:00&lt;/i&gt;。選んだ場所と曜日が違うときは曜日も付きます（&lt;i&gt;Tokyo 水 09:00&lt;/i&gt;）。ピン留めした場所の輪にマウスポインターを置くと、世界地図上の場所マーカーのオン・オフにかかわらず、その場所のツールチップ（場所、曜日と時刻、時差）が出ます。色がその場所の時間帯を表し、行の記号も同じことを示します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;working hours&lt;/b&gt; (green, a filled square): 9:00 am up to 5:00 pm on a working day there;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;勤務時間内&lt;/b&gt;（緑、塗りつぶした四角）：その場所の平日の9:00から17:00まで。</translation>
    </message>
    <message>
        <source>&lt;b&gt;night&lt;/b&gt; (blue, a crescent): 10:00 pm up to 7:00 am, any day;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;夜間&lt;/b&gt;（青、三日月）：毎日22:00から7:00まで。</translation>
    </message>
    <message>
        <source>&lt;b&gt;off hours&lt;/b&gt; (yellow, a ring): any other time.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;勤務時間外&lt;/b&gt;（黄、輪）：それ以外の時間。</translation>
    </message>
    <message>
        <source>Working days follow the place&apos;s country: Saturday and Sunday in most of the world, Friday and Saturday in Saudi Arabia or Israel, Thursday and Friday in Afghanistan, Friday alone in Iran, Sunday alone in India. Public holidays are not known to Varnelo: on a holiday a place shows working hours all the same.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>勤務日はその場所の国に従います。世界の大半では土曜と日曜が休み、サウジアラビアやイスラエルでは金曜と土曜、アフガニスタンでは木曜と金曜、イランでは金曜のみ、インドでは日曜のみが休みです。Varneloは祝日を知らないので、祝日でも勤務時間内と表示されます。</translation>
    </message>
    <message>
        <source>To find an hour that suits everyone, press &lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Options &amp;rarr; Next Shared Working Hour&lt;/b&gt;): the clock moves to the next hour, from its start to its end, in which every pinned place is within its working hours. A meeting starts on somebody&apos;s whole hour, so the clock steps through the whole hours of the chosen place&apos;s clock and of every pinned place&apos;s clock: a place whose clock is a quarter or half an hour off adds its own whole hours. &lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt; (&lt;b&gt;Previous Shared Working Hour&lt;/b&gt;) looks back the same way. Only the pinned places&apos; working hours count; pin the chosen place too if it should. Both look 14 days ahead or back; when no hour suits everyone, a message names the place that shares the fewest working hours with the others, and the clock stays where it was. With no place chosen, both items are inactive. As with the arrow keys, &lt;kbd&gt;Home&lt;/kbd&gt; comes back to now.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>全員に都合のよい時間を探すには&lt;kbd&gt;F3&lt;/kbd&gt;（&lt;b&gt;オプション &amp;rarr; 次の共通の勤務時間&lt;/b&gt;）を押します。時計は、ピン留めしたすべての場所が始めから終わりまで勤務時間内にある、次の1時間へ移ります。会議は誰かの正時に始まるものなので、時計は選んだ場所の時計の正時と、ピン留めした各場所の時計の正時を順にたどります。時計が15分や30分ずれている場所があれば、その場所の正時も加わります。&lt;kbd&gt;Shift&lt;/kbd&gt;+&lt;kbd&gt;F3&lt;/kbd&gt;（&lt;b&gt;前の共通の勤務時間&lt;/b&gt;）は同じように過去へさかのぼって探します。数に入るのはピン留めした場所の勤務時間だけなので、選んだ場所も数に入れたいときはそれもピン留めしてください。どちらも前後14日間を探し、全員に合う時間がなければ、ほかの場所と共通する勤務時間が最も少ない場所をメッセージで示し、時計は元の位置にとどまります。場所を選んでいないときは、どちらの項目も使えません。矢印キーのときと同じく、&lt;kbd&gt;Home&lt;/kbd&gt;で現在に戻ります。</translation>
    </message>
    <message>
        <source>For example, with Kathmandu and London pinned and London chosen, from Monday 1 March 2027 at 17:30 GMT, &lt;kbd&gt;F3&lt;/kbd&gt; goes to Tuesday 09:00, then 09:15 (15:00 in Kathmandu), then 10:00, London time.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>たとえば、KathmanduとLondonをピン留めしてLondonを選んでいるとき、2027年3月1日（月曜日）17:30 GMTから&lt;kbd&gt;F3&lt;/kbd&gt;を押すと、ロンドン時刻で火曜日の09:00、次に09:15（Kathmanduの15:00）、次に10:00へ移ります。</translation>
    </message>
</context>
<context>
    <name>Pellicor#settings</name>
    <message>
        <source>What Varnelo remembers</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>Varneloが覚えていること</translation>
    </message>
    <message>
        <source>When you close Varnelo it keeps, for the next start:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Varneloを閉じると、次回の起動のために次のことを保存します。</translation>
    </message>
    <message>
        <source>the chosen place;</source>
        <extracomment>A list item.</extracomment>
        <translation>選んだ場所</translation>
    </message>
    <message>
        <source>the time format;</source>
        <extracomment>A list item.</extracomment>
        <translation>時刻の形式</translation>
    </message>
    <message>
        <source>Day and Night, and the pinned places;</source>
        <extracomment>A list item.</extracomment>
        <translation>昼と夜の設定と、ピン留めした場所</translation>
    </message>
    <message>
        <source>the window&apos;s position on the screen (not when it was closed while minimised: then the last position from a normal close is kept).</source>
        <extracomment>A list item.</extracomment>
        <translation>画面上のウィンドウの位置（最小化したまま閉じたときは除き、その場合は最後に通常どおり閉じたときの位置を保ちます）</translation>
    </message>
    <message>
        <source>The wakeup call and World Location Markers are not kept: both start off. On the very first start the window is centred on the screen, the first place in the list is chosen and the 12-hour format is used. A window whose stored position would reach past the right or bottom edge of the screen (for example after a change to a smaller screen) opens at the top-left corner.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>アラームと世界地図上の場所マーカーは保存されず、どちらもオフで始まります。いちばん最初の起動では、ウィンドウは画面の中央に出て、一覧の最初の場所が選ばれ、12時間制が使われます。保存された位置では画面の右端か下端からはみ出すウィンドウ（たとえば小さい画面に替えたあと）は、左上の隅に開きます。</translation>
    </message>
    <message>
        <source>The settings live in &lt;code&gt;~/.config/VizuvOrev/VizuvOrev.ini&lt;/code&gt; (or under &lt;code&gt;$XDG_CONFIG_HOME&lt;/code&gt; when that is set). Delete the file to start afresh.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>設定は&lt;code&gt;~/.config/VizuvOrev/VizuvOrev.ini&lt;/code&gt;（&lt;code&gt;$XDG_CONFIG_HOME&lt;/code&gt;が設定されていればその下）に保存されます。最初からやり直すには、このファイルを削除してください。</translation>
    </message>
    <message>
        <source>whether Varnelo shows in the panel;</source>
        <extracomment>A list item.</extracomment>
        <translation>Varnelo をパネルに表示するかどうか。</translation>
    </message>
    <message>
        <source>A logout, a shutdown or a TERM signal keeps them as closing does.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>ログアウト、シャットダウン、TERM シグナルでも、閉じたときと同じように保存されます。</translation>
    </message>
</context>
<context>
    <name>Pellicor#sharing</name>
    <message>
        <source>Handing on an hour</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>時刻を伝える</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Copy the Times&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;) puts the moment the clock shows on the clipboard as plain text, ready to paste into a message: a line for the chosen place, then one for each pinned place, each with its date, its time and its offset from GMT, as in &lt;code&gt;Tokyo (Japan): Thursday 14 January 2027, 23:00 (GMT+09:00)&lt;/code&gt;. After &lt;kbd&gt;F3&lt;/kbd&gt; it copies the hour found, not now.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;オプション &amp;rarr; 時刻をコピー&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;C&lt;/kbd&gt;) は、時計が示している時点をプレーンテキストとしてクリップボードに入れます。メッセージにそのまま貼り付けられます。選んだ場所の行に続いて、ピン留めした場所ごとに1行ずつ、日付・時刻・GMTとの差を示します。例：&lt;code&gt;Tokyo (Japan)：2027年1月14日 木曜日 23:00 (GMT+09:00)&lt;/code&gt;。&lt;kbd&gt;F3&lt;/kbd&gt; の後では、今ではなく見つかった時刻をコピーします。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;rarr; Save as Calendar Event…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;) saves the same moment as an event an hour long in a file that calendar programs open (iCalendar, &lt;code&gt;.ics&lt;/code&gt;), the copied lines as its description. Its times are written in UTC, so the event lands at the same instant in every zone. Both items are inactive while the wakeup-call panel is shown.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>&lt;b&gt;オプション &amp;rarr; カレンダーの予定として保存…&lt;/b&gt; (&lt;kbd&gt;Ctrl&lt;/kbd&gt;+&lt;kbd&gt;S&lt;/kbd&gt;) は、同じ時点を 1 時間の予定として、カレンダー アプリで開けるファイル (iCalendar、&lt;code&gt;.ics&lt;/code&gt;) に保存します。説明にはコピーされる行が入ります。時刻は UTC で書かれるので、どのタイムゾーンでも同じ瞬間に置かれます。モーニングコールのパネルが表示されている間は、どちらの項目も使えません。</translation>
    </message>
</context>
<context>
    <name>Pellicor#sources</name>
    <message>
        <source>Data sources and credits</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>データの出典とクレジット</translation>
    </message>
    <message>
        <source>The land on the map, on the globes and on the icon: &lt;b&gt;Natural Earth&lt;/b&gt; 1:50m country shapes, public domain. Made with Natural Earth.</source>
        <extracomment>A list item.</extracomment>
        <translation>地図、地球儀、アイコンの陸地：&lt;b&gt;Natural Earth&lt;/b&gt;の1:50mの国の形状、パブリックドメイン。Made with Natural Earth.</translation>
    </message>
    <message>
        <source>The time-zone bands of the map: time-zone boundaries derived from OpenStreetMap data, &lt;b&gt;&amp;copy; OpenStreetMap contributors, ODbL&lt;/b&gt; (Open Database License 1.0).</source>
        <extracomment>A list item.</extracomment>
        <translation>地図のタイムゾーンの帯：OpenStreetMapのデータから作成したタイムゾーンの境界、&lt;b&gt;&amp;copy; OpenStreetMap contributors, ODbL&lt;/b&gt;（Open Database License 1.0）。</translation>
    </message>
    <message>
        <source>The offsets and daylight-saving rules of the places, and the coordinates of most of them: the &lt;b&gt;tz database&lt;/b&gt; (IANA time zone database), public domain.</source>
        <extracomment>A list item.</extracomment>
        <translation>場所の時差と夏時間の規則、およびほとんどの場所の座標：&lt;b&gt;tzデータベース&lt;/b&gt;（IANAのタイムゾーンデータベース）、パブリックドメイン。</translation>
    </message>
    <message>
        <source>A few places&apos; daylight-saving rules are more intricate than Varnelo&apos;s rule texts can say (for example Cairo, Jerusalem, Santiago and Casablanca); for those the nearest rule is used, and on a few days a year the daylight state shown may be off.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>いくつかの場所の夏時間の規則は、Varneloの規則の書き方では表しきれないほど複雑です（たとえばカイロ、エルサレム、サンティアゴ、カサブランカ）。それらにはいちばん近い規則を使っているため、年に数日、表示される夏時間の状態が正しくないことがあります。</translation>
    </message>
    <message>
        <source>The cities that can be added, with their regions, countries, time zones and coordinates: &lt;b&gt;GeoNames&lt;/b&gt;, Creative Commons Attribution 4.0 (CC BY 4.0), as Debian&apos;s libgeonames packages them.</source>
        <extracomment>A list item.</extracomment>
        <translation>追加できる都市とその地域、国、タイムゾーン、座標：&lt;b&gt;GeoNames&lt;/b&gt;、クリエイティブ・コモンズ 表示 4.0（CC BY 4.0）。Debianのlibgeonamesパッケージによるもの。</translation>
    </message>
</context>
<context>
    <name>Pellicor#strip</name>
    <message>
        <source>The bias strip</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>時差の帯</translation>
    </message>
    <message>
        <source>The strip at the bottom reads, for the chosen place, as signed hours and minutes:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>下端の帯は、選んだ場所について符号付きの時と分を示します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Std. GMT Bias&lt;/b&gt;: the place&apos;s standard offset from GMT (Greenwich Mean Time), without daylight saving time.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;GMTとの時差（標準時）&lt;/b&gt;：夏時間を除いた、その場所の標準時のGMT（グリニッジ標準時）との時差。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Current GMT Bias&lt;/b&gt;: its offset from GMT now, with daylight saving time when it is in force.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;GMTとの時差（現在）&lt;/b&gt;：いまのGMTとの時差。夏時間が実施中ならそれを含みます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Local Time Bias&lt;/b&gt;: how far the place&apos;s clock is ahead of (+) or behind (&amp;minus;) your own computer&apos;s clock now.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;手元の時計との時差&lt;/b&gt;：その場所の時計が、いまあなたのコンピューターの時計より進んでいる（+）か遅れている（&amp;minus;）か。</translation>
    </message>
    <message>
        <source>For example, Chicago in summer seen from New York reads &lt;i&gt;Std. GMT Bias: -06:00 Hours&lt;/i&gt;, &lt;i&gt;Current GMT Bias: -05:00 Hours&lt;/i&gt;, &lt;i&gt;Local Time Bias: -01:00 Hours&lt;/i&gt;. Offsets of half or three quarters of an hour show as, for example, -03:30.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>たとえば、夏のシカゴをニューヨークから見ると、&lt;i&gt;GMTとの時差（標準時）：-06:00&lt;/i&gt;、&lt;i&gt;GMTとの時差（現在）：-05:00&lt;/i&gt;、&lt;i&gt;手元の時計との時差：-01:00&lt;/i&gt;となります。30分や45分の時差は、たとえば-03:30のように表示されます。</translation>
    </message>
</context>
<context>
    <name>Pellicor#timesource</name>
    <message>
        <source>Where the times come from</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>時刻の出どころ</translation>
    </message>
    <message>
        <source>Your computer&apos;s own time and offset come from its clock and its time-zone setting, read afresh every second, so the hour that repeats when the clocks go back shows right in both halves, and a change of the computer&apos;s time zone shows within a minute. Each place&apos;s time, offset and daylight saving time come from the system&apos;s &lt;b&gt;tz database&lt;/b&gt; (the zone named in &lt;code&gt;maindata.dat&lt;/code&gt;, read from &lt;code&gt;/usr/share/zoneinfo&lt;/code&gt;), which the &lt;code&gt;tzdata&lt;/code&gt; package keeps current when governments move their clocks; a newer database is picked up within a minute, without a restart.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>コンピューター自身の時刻と時差は、その時計とタイムゾーンの設定から毎秒読み直しています。そのため時計を戻すときに繰り返される1時間も前半・後半ともに正しく表示され、コンピューターのタイムゾーンを変えると1分以内に反映されます。各場所の時刻、時差、夏時間は、システムの&lt;b&gt;tzデータベース&lt;/b&gt;（&lt;code&gt;maindata.dat&lt;/code&gt;に書かれたゾーンを&lt;code&gt;/usr/share/zoneinfo&lt;/code&gt;から読みます）から得ています。各国政府が時計を変えたときは&lt;code&gt;tzdata&lt;/code&gt;パッケージが更新し、新しいデータベースは再起動なしで1分以内に使われます。</translation>
    </message>
    <message>
        <source>&quot;Daylight Savings Time&quot; means the place&apos;s clock is ahead of its standard time as people there know it, by however much the database says (half an hour on Lord Howe Island). Ireland&apos;s winter is its standard time. Casablanca keeps standard time all year: its standard offset is +01:00, and during the month around Ramadan its clock reads +00:00, still shown as Standard Time.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>「夏時間」とは、その場所の時計が、現地の人が知っている標準時よりデータベースの示す分だけ進んでいることを意味します（ロードハウ島では30分）。アイルランドでは冬が標準時です。カサブランカは一年中標準時で、標準の時差は+01:00ですが、ラマダン前後の1か月は時計が+00:00になり、それも標準時として表示されます。</translation>
    </message>
    <message>
        <source>Without the tz database, or for a zone it lacks, Varnelo falls back on the rules written in &lt;code&gt;maindata.dat&lt;/code&gt;: one hour of daylight saving time on the dates the six rule codes can say, which for a few places (such as Casablanca, Cairo, Jerusalem, Santiago or Lord Howe Island) is off on some days or by some minutes.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>tzデータベースがない場合や、そこにないゾーンについては、Varneloは&lt;code&gt;maindata.dat&lt;/code&gt;に書かれた規則を使います。これは6つの規則コードで表せる日付に1時間の夏時間を置くもので、いくつかの場所（カサブランカ、カイロ、エルサレム、サンティアゴ、ロードハウ島など）では日によって、あるいは数分ずれます。</translation>
    </message>
</context>
<context>
    <name>Pellicor#top</name>
    <message>
        <source>Varnelo Help</source>
        <extracomment>The page&apos;s title, shown by the browser.
----------
The page&apos;s heading.</extracomment>
        <translatorcomment>です・ます調。メニュー項目、ボタン、ラベル、メッセージは、プログラムのカタログ（assets/translations/varnelo_ja.ts）の表示どおりに書く（アクセスキーの「(&amp;F)」などは付けない）。ヘルプページのテストで確認している。「-06:00」のような時差の後に「時間」を付けない。</translatorcomment>
        <translation>Varneloヘルプ</translation>
    </message>
    <message>
        <source>Varnelo is a world clock. Pick a place and the window shows the time there, whether the place is on daylight saving time, and how far its clock is from GMT and from your own. A map of the world&apos;s time zones marks the place, a small globe turns with the hours, and a wakeup call can ring at a time on the chosen place&apos;s clock.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Varneloは世界時計です。場所を選ぶと、その場所の時刻、夏時間かどうか、その時計がGMTや手元の時計とどれだけずれているかを表示します。世界のタイムゾーン地図がその場所を示し、小さな地球儀が時間とともに回り、選んだ場所の時計で決めた時刻にアラームを鳴らすこともできます。</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>目次</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#window&quot;&gt;The window&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#window&quot;&gt;ウィンドウ&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#choosing&quot;&gt;Choosing a place&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#choosing&quot;&gt;場所を選ぶ&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#formats&quot;&gt;Time formats&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#formats&quot;&gt;時刻の形式&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#markers&quot;&gt;Markers on the map&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#markers&quot;&gt;地図上のマーカー&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#daynight&quot;&gt;Day and night&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#daynight&quot;&gt;昼と夜&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#moment&quot;&gt;Another moment&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#moment&quot;&gt;別の日時&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#pinned&quot;&gt;Several places at a glance&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#pinned&quot;&gt;複数の場所をひと目で&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#strip&quot;&gt;The bias strip&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#strip&quot;&gt;時差の帯&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#globe&quot;&gt;The globe&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#globe&quot;&gt;地球儀&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#wakeup&quot;&gt;The wakeup call&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#wakeup&quot;&gt;アラーム&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#unseen&quot;&gt;When the window is hidden, or the computer slept&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#unseen&quot;&gt;ウィンドウが隠れているとき、コンピューターが眠っていたとき&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#menus&quot;&gt;Menus and keys&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#menus&quot;&gt;メニューとキー&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#about&quot;&gt;The About box&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#about&quot;&gt;「Varneloについて」ウィンドウ&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#settings&quot;&gt;What Varnelo remembers&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#settings&quot;&gt;Varneloが覚えていること&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#files&quot;&gt;Files&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#files&quot;&gt;ファイル&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#timesource&quot;&gt;Where the times come from&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#timesource&quot;&gt;時刻の出どころ&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#sources&quot;&gt;Data sources and credits&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#sources&quot;&gt;データの出典とクレジット&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#cities&quot;&gt;Any city of the world&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href=&quot;#cities&quot;&gt;世界の都市を追加する&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#sharing&quot;&gt;Handing on an hour&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href="#sharing"&gt;時刻を伝える&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#panel&quot;&gt;Your places in the panel&lt;/a&gt;</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;a href="#panel"&gt;パネルに場所を表示&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>Pellicor#unseen</name>
    <message>
        <source>When the window is hidden, or the computer slept</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>ウィンドウが隠れているとき、コンピューターが眠っていたとき</translation>
    </message>
    <message>
        <source>The wakeup call reaches you even when you are not looking at Varnelo:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>Varneloを見ていないときでも、アラームは届きます。</translation>
    </message>
    <message>
        <source>When it starts ringing, your desktop shows a notice &lt;i&gt;Wakeup Call&lt;/i&gt; with the time and the place, for example &lt;i&gt;07:00 am in Osaka (Japan)&lt;/i&gt;, marked urgent, so it shows even where other notices are held back. Its &lt;b&gt;Snooze&lt;/b&gt; and &lt;b&gt;Cancel&lt;/b&gt; buttons do what the panel&apos;s buttons do. The notice goes away when you snooze or cancel the alarm, or when its minute is over. Without a notification service on your desktop the alarm simply rings as before.</source>
        <extracomment>A list item.</extracomment>
        <translation>鳴り始めると、デスクトップに&lt;i&gt;アラーム&lt;/i&gt;という通知が時刻と場所付きで出ます。例：&lt;i&gt;Osaka (Japan)の現地時刻で07:00&lt;/i&gt;。通知は緊急の印付きなので、ほかの通知が控えられている場面でも表示されます。通知の&lt;b&gt;スヌーズ&lt;/b&gt;と&lt;b&gt;キャンセル&lt;/b&gt;のボタンは、パネルのボタンと同じはたらきをします。スヌーズかキャンセルをするか、その1分が過ぎると通知は消えます。デスクトップに通知サービスがなければ、アラームはこれまでどおり鳴るだけです。</translation>
    </message>
    <message>
        <source>If the window is minimised or behind other windows, it asks for attention: the taskbar or window list marks it until you bring it to the front.</source>
        <extracomment>A list item.</extracomment>
        <translation>ウィンドウが最小化されているか、ほかのウィンドウの後ろにあるときは、注意を促します。前面に出すまで、タスクバーやウィンドウ一覧がそのウィンドウを強調します。</translation>
    </message>
    <message>
        <source>The sound plays as your desktop&apos;s alarm sound, so the volume you set for alarms and your do-not-disturb settings apply to it.</source>
        <extracomment>A list item.</extracomment>
        <translation>音はデスクトップのアラーム音として鳴るので、アラームに設定した音量や「通知を停止」などの設定が適用されます。</translation>
    </message>
    <message>
        <source>If the computer was asleep at the alarm minute (suspended, or its clock was set forward past it), Varnelo notices as soon as it runs again:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>アラームの時刻にコンピューターが眠っていた（サスペンドしていた、または時計がその時刻を越えて進められた）場合、Varneloは再び動き始めるとすぐにそれに気づきます。</translation>
    </message>
    <message>
        <source>If that minute began at most an hour ago, the alarm rings at once, for a minute, and the notice says how late it is: &lt;i&gt;Wakeup Call 07:00 am (4 minutes late)&lt;/i&gt;. Snooze then rings again ten minutes after that late ring.</source>
        <extracomment>A list item.</extracomment>
        <translation>その分が始まってから1時間以内なら、アラームはすぐに1分間鳴り、通知で遅れを伝えます。例：&lt;i&gt;07:00のアラーム（4分遅れ）&lt;/i&gt;。スヌーズすると、その遅れた鳴動の10分後にまた鳴ります。</translation>
    </message>
    <message>
        <source>If it began more than an hour ago, the alarm stays silent but a notice says so (&lt;i&gt;Wakeup Call 07:00 am missed&lt;/i&gt;), the panel shows the time since the alarm, and it rings at the same time the next day.</source>
        <extracomment>A list item.</extracomment>
        <translation>1時間より前に始まっていたら、アラームは鳴りませんが、通知でそれを伝え（&lt;i&gt;07:00のアラームを逃しました&lt;/i&gt;）、パネルにアラーム時刻からの経過時間を表示し、翌日の同じ時刻に鳴ります。</translation>
    </message>
    <message>
        <source>An alarm rings once for each day: if the clock is set back over a time that has already rung, it does not ring that time again.</source>
        <extracomment>A list item.</extracomment>
        <translation>アラームは1日に1回だけ鳴ります。すでに鳴った時刻より前へ時計を戻しても、その時刻にもう一度鳴ることはありません。</translation>
    </message>
    <message>
        <source>When the place&apos;s clocks go forward and skip the alarm time (02:30 on the night summer time begins, say), the alarm rings when the clocks skip it, at 03:00. When they go back and show the alarm time twice, it rings the first time only. The countdown is always the real time left.</source>
        <extracomment>A list item.</extracomment>
        <translation>場所の時計が進められてアラーム時刻を飛ばす場合（たとえば夏時間が始まる夜の02:30）、アラームは時計がその時刻を飛ばしたとき、つまり03:00に鳴ります。時計が戻されてアラーム時刻が2回来る場合は、1回目だけ鳴ります。カウントダウンは常に実際の残り時間です。</translation>
    </message>
    <message>
        <source>Choosing another place is not sleeping: an alarm minute the new place&apos;s clock has already passed does not ring late.</source>
        <extracomment>A list item.</extracomment>
        <translation>別の場所を選ぶことは眠ることではありません。新しい場所の時計ですでに過ぎたアラームの分が、遅れて鳴ることはありません。</translation>
    </message>
</context>
<context>
    <name>Pellicor#wakeup</name>
    <message>
        <source>The wakeup call</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>The wakeup call is an alarm on the chosen place&apos;s clock: set 07:00 with Tokyo chosen and it rings when it is 07:00 in Tokyo.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>アラームは、選んだ場所の時計に合わせて鳴ります。Tokyoを選んで07:00に設定すると、Tokyoが07:00になったときに鳴ります。</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;rarr; Wakeup Call&lt;/b&gt; shows the wakeup-call panel in place of the map (choose it again to bring the map back).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;ファイル &amp;rarr; アラーム&lt;/b&gt;で、地図の代わりにアラームのパネルが表示されます（地図に戻すにはもう一度選びます）。</translation>
    </message>
    <message>
        <source>Type the time in the box, for example &lt;i&gt;06:30 am&lt;/i&gt; or &lt;i&gt;18:45&lt;/i&gt;, or move the scroll bar below it: its arrows step one minute, a click beside the thumb steps half an hour, from 00:00 to 23:59.</source>
        <extracomment>A list item.</extracomment>
        <translation>ボックスに時刻を入力するか（例：&lt;i&gt;06:30 am&lt;/i&gt;、&lt;i&gt;18:45&lt;/i&gt;）、その下のスクロールバーを動かします。矢印で1分、つまみの横のクリックで30分ずつ、00:00から23:59まで動きます。</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Set&lt;/b&gt;. The alarm is armed for the next time the place&apos;s clock shows that hour and minute, later today or tomorrow, and the panel counts down the time remaining (hh:mm:ss). Setting the present minute arms it for tomorrow, yet it rings at once, for the rest of this minute. A text that is not a time gives the message &lt;i&gt;Invalid Alarm Time Specified&lt;/i&gt; and leaves the alarm as it was.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;設定&lt;/b&gt;を押します。アラームは、場所の時計が次にその時と分を示すとき（今日このあとか明日）に合わせて設定され、パネルに残り時間（時:分:秒）がカウントダウン表示されます。現在の分に設定すると明日の分として設定されますが、すぐに鳴り、その分の残りのあいだ鳴り続けます。時刻として読めない文字を入力すると&lt;i&gt;アラーム時刻が正しくありません&lt;/i&gt;というメッセージが出て、アラームは元のままです。</translation>
    </message>
    <message>
        <source>When the place&apos;s clock reaches that minute, Varnelo plays its alarm sound, again and again until the minute is over.</source>
        <extracomment>A list item.</extracomment>
        <translation>場所の時計がその分になると、Varneloはアラーム音をその1分が終わるまで繰り返し鳴らします。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Snooze&lt;/b&gt; (available once the alarm has rung) moves the alarm ten minutes on, and the snoozed time becomes the alarm&apos;s daily time: snoozed from 07:00, it rings at 07:10 the next day too. &lt;b&gt;Cancel&lt;/b&gt; disarms the alarm and hides the panel.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;スヌーズ&lt;/b&gt;（アラームが鳴ったあとで使えます）はアラームを10分後に移し、その時刻が毎日のアラーム時刻になります。07:00からスヌーズすると、翌日も07:10に鳴ります。&lt;b&gt;キャンセル&lt;/b&gt;はアラームを解除してパネルを隠します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sound Test&lt;/b&gt; plays the alarm sound once, so you can set your volume.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;音のテスト&lt;/b&gt;はアラーム音を1回鳴らすので、音量を合わせられます。</translation>
    </message>
    <message>
        <source>Good to know:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>知っておくと便利なこと：</translation>
    </message>
    <message>
        <source>Hiding the panel does not disarm the alarm: it rings while the map is shown.</source>
        <extracomment>A list item.</extracomment>
        <translation>パネルを隠してもアラームは解除されません。地図を表示しているあいだも鳴ります。</translation>
    </message>
    <message>
        <source>An alarm that is not cancelled rings again at the same time the next day.</source>
        <extracomment>A list item.</extracomment>
        <translation>キャンセルしないアラームは、翌日の同じ時刻にまた鳴ります。</translation>
    </message>
    <message>
        <source>The alarm follows whatever place is chosen: choosing another place moves the moment it rings to that place&apos;s clock.</source>
        <extracomment>A list item.</extracomment>
        <translation>アラームは、そのとき選ばれている場所に従います。別の場所を選ぶと、鳴る瞬間はその場所の時計に合わせて移ります。</translation>
    </message>
    <message>
        <source>The alarm rings only while Varnelo is running (minimised is fine).</source>
        <extracomment>A list item.</extracomment>
        <translation>アラームが鳴るのはVarneloが動いているあいだだけです（最小化していてもかまいません）。</translation>
    </message>
    <message>
        <source>The sound is &lt;code&gt;alarm.wav&lt;/code&gt; from Varnelo&apos;s own folder, played through your desktop&apos;s sound system. If that file is missing or cannot be played, the desktop&apos;s own alarm sound plays instead; without that, a chime built into Varnelo; and with no sound system at all, the system bell.</source>
        <extracomment>A list item.</extracomment>
        <translation>音はVarnelo自身のフォルダーにある&lt;code&gt;alarm.wav&lt;/code&gt;で、デスクトップのサウンドシステムで再生します。このファイルがないか再生できないときはデスクトップのアラーム音を、それもなければVarneloに組み込まれたチャイムを、サウンドシステムがまったくなければシステムのビープ音を鳴らします。</translation>
    </message>
</context>
<context>
    <name>Pellicor#window</name>
    <message>
        <source>The window</source>
        <extracomment>A section&apos;s heading; the contents list links to it by the same words.</extracomment>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>From top to bottom:</source>
        <extracomment>A paragraph.</extracomment>
        <translation>上から順に：</translation>
    </message>
    <message>
        <source>&lt;b&gt;The banner.&lt;/b&gt; On the left, the globe. Beside it, the chosen place with a small down arrow that opens the list of places. On the right, the place&apos;s present time and, below it, &lt;i&gt;Standard Time&lt;/i&gt; or &lt;i&gt;Daylight Savings Time&lt;/i&gt;.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;バナー。&lt;/b&gt;左に地球儀。その隣に、選んだ場所と、場所の一覧を開く小さな下向き矢印。右に場所の現在時刻と、その下に&lt;i&gt;標準時&lt;/i&gt;か&lt;i&gt;夏時間&lt;/i&gt;。</translation>
    </message>
    <message>
        <source>&lt;b&gt;The map.&lt;/b&gt; The world&apos;s time zones, each band of the same standard offset in one colour, with the offsets from &amp;minus;11 to +12 hours written along the bottom. The chosen place is marked with a small ring and its name.</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;地図。&lt;/b&gt;世界のタイムゾーンを、標準時の時差が同じ帯ごとに1色で塗り分け、下端に&amp;minus;11から+12時間までの時差を記しています。選んだ場所は小さな輪と名前で示されます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;The bias strip&lt;/b&gt; along the bottom edge: three offsets of the chosen place (see &lt;a href=&quot;#strip&quot;&gt;The bias strip&lt;/a&gt;).</source>
        <extracomment>A list item.</extracomment>
        <translation>&lt;b&gt;時差の帯&lt;/b&gt;（下端）：選んだ場所の3つの時差（&lt;a href=&quot;#strip&quot;&gt;時差の帯&lt;/a&gt;を参照）。</translation>
    </message>
    <message>
        <source>When the window is minimised, its title in the task bar shows the chosen place&apos;s time, so you can read it without opening the window.</source>
        <extracomment>A paragraph.</extracomment>
        <translation>ウィンドウを最小化すると、タスクバーのタイトルに選んだ場所の時刻が出るので、ウィンドウを開かずに読めます。</translation>
    </message>
</context>
</TS>
