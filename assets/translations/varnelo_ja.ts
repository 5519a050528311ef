<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About Varnelo</source>
        <translation>Varneloについて</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation>ライセンス：GNU GPL 3以降</translation>
    </message>
    <message>
        <source>Help: %1</source>
        <translation>ヘルプ：%1</translation>
    </message>
    <message>
        <source>Report problems: reportbug varnelo</source>
        <translation>問題の報告：reportbug varnelo</translation>
    </message>
    <message>
        <source>Version:  %1</source>
        <translation>バージョン：%1</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>Globe facing the noon meridian</source>
        <translation>正午の子午線の方を向いた地球儀</translation>
    </message>
    <message>
        <source>Shown moment</source>
        <translation>表示中の日時</translation>
    </message>
    <message>
        <source>Sunrise and sunset</source>
        <translation>日の出と日の入り</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Place time</source>
        <translatorcomment>「現地時刻」：選択した場所の時刻。「手元の時計」（コンピューターの時刻）と対にする。</translatorcomment>
        <translation>現地時刻</translation>
    </message>
    <message>
        <source>Daylight saving</source>
        <translation>夏時間</translation>
    </message>
    <message>
        <source>Open the list of places</source>
        <translation>場所の一覧を開く</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>場所の一覧</translation>
    </message>
</context>
<context>
    <name>BiasStrip</name>
    <message>
        <source>Std. GMT Bias</source>
        <translatorcomment>「GMTとの標準時差」のような造語は避け、ふつうの言い方にする。</translatorcomment>
        <translation>標準時でのGMTとの時差</translation>
    </message>
    <message>
        <source>Current GMT Bias</source>
        <translation>GMTとの現在の時差</translation>
    </message>
    <message>
        <source>Local Time Bias</source>
        <translatorcomment>用語：利用者のコンピューターの時刻は常に「手元の時計」（表示中の日時の行では「手元の時計で」）、選択した場所の時刻は常に「現地時刻」と訳す。世界時計では曖昧になるため「ローカル時刻」は使わない。</translatorcomment>
        <translation>手元の時計との時差</translation>
    </message>
    <message>
        <source>Offsets of the place</source>
        <translation>この場所の時差</translation>
    </message>
</context>
<context>
    <name>CityFinder</name>
    <message>
        <source>Find a city</source>
        <translation>都市を検索</translation>
    </message>
    <message>
        <source>The city data is not installed.</source>
        <translation>都市のデータがインストールされていません。</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>bold</source>
        <extracomment>The weight of the windows&apos; bold captions: &quot;bold&quot; as in English, or &quot;regular&quot; where the script&apos;s glyphs fill in when set bold at 8 to 10 points (Japanese). Any other text counts as &quot;bold&quot;.</extracomment>
        <translatorcomment>見出しは太字にしない：8～10ポイントの太字の漢字・かなは字画がつぶれて読みにくいため「regular」とする。</translatorcomment>
        <translation>regular</translation>
    </message>
</context>
<context>
    <name>MenuCommands</name>
    <message>
        <source>The date and time settings could not be opened.</source>
        <translation>日付と時刻の設定を開けませんでした。</translation>
    </message>
    <message>
        <source>No program for the date and time settings was found.</source>
        <translation>日付と時刻を設定するプログラムが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The help page could not be opened. It is the file
%1</source>
        <translation>ヘルプページを開けませんでした。ファイルの場所：
%1</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>System Date &amp;&amp; Time Settings</source>
        <translation>システムの日付と時刻の設定</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>System Format (Regional Settings)</source>
        <translatorcomment>表記：日本語の文中の括弧とコロンは全角（（）と：）、単語間にスペースを入れない。アクセスキーの括弧だけは半角。</translatorcomment>
        <translation>システムの形式（地域の設定）</translation>
    </message>
    <message>
        <source>12 Hour Format (AM or PM)</source>
        <translation>12時間制（AM/PM）</translation>
    </message>
    <message>
        <source>24 Hour Format</source>
        <translation>24時間制</translation>
    </message>
    <message>
        <source>World Location Markers</source>
        <translation>世界地図上の場所マーカー</translation>
    </message>
    <message>
        <source>&amp;Day and Night</source>
        <translation>昼と夜(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translatorcomment>アクセスキーは英語版と同じ文字を半角括弧で末尾に付ける：ファイル(&amp;F)、オプション(&amp;O)、ヘルプ(&amp;H)、終了(&amp;E)、昼と夜(&amp;D)、ヘルプトピック(&amp;T)、Varneloについて(&amp;A)。英語にアクセスキーのない項目には付けない。</translatorcomment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>ヘルプトピック(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Varneloについて(&amp;A)</translation>
    </message>
    <message>
        <source>Pin This Place</source>
        <translation>この場所をピン留め</translation>
    </message>
    <message>
        <source>Next Shared Working Hour</source>
        <translation>次の共通の勤務時間</translation>
    </message>
    <message>
        <source>Previous Shared Working Hour</source>
        <translation>前の共通の勤務時間</translation>
    </message>
    <message>
        <source>Add a City…</source>
        <translation>都市を追加…</translation>
    </message>
    <message>
        <source>Remove This City</source>
        <translation>この都市を削除</translation>
    </message>
    <message>
        <source>Copy the Times</source>
        <translation>時刻をコピー</translation>
    </message>
    <message>
        <source>Save as Calendar Event…</source>
        <translation>カレンダーの予定として保存…</translation>
    </message>
    <message>
        <source>Show in the Panel</source>
        <translation>パネルに表示</translation>
    </message>
</context>
<context>
    <name>PinnedRow</name>
    <message>
        <source>Pinned places</source>
        <translation>ピン留めした場所</translation>
    </message>
</context>
<context>
    <name>Timebox</name>
    <message>
        <source>World Time</source>
        <translatorcomment>ウィンドウのタイトル。デスクトップ項目の一般名と同じ「世界時計」。</translatorcomment>
        <translation>世界時計</translation>
    </message>
    <message>
        <source>Save as Calendar Event</source>
        <translation>カレンダーの予定として保存</translation>
    </message>
    <message>
        <source>Calendar events (*.ics)</source>
        <translation>カレンダーの予定 (*.ics)</translation>
    </message>
</context>
<context>
    <name>WakeupPanel</name>
    <message>
        <source>Snooze</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Wakeup call</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Alarm clock</source>
        <translation>目覚まし時計のアイコン</translation>
    </message>
    <message>
        <source>Wakeup time</source>
        <translation>アラーム時刻</translation>
    </message>
    <message>
        <source>Wakeup time in minutes after midnight</source>
        <translation>アラーム時刻（午前0時からの分数）</translation>
    </message>
    <message>
        <source>Time Remaining Until Wakeup Call: (hh:mm:ss)</source>
        <translation>アラームまでの残り時間（時:分:秒）</translation>
    </message>
    <message>
        <source>Time remaining until the wakeup call</source>
        <translation>アラームまでの残り時間</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Sound Test</source>
        <translation>音のテスト</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>Std. GMT Bias: %1 Hours</source>
        <translatorcomment>下部の帯の三つの文字列は横に並ぶので短く、ただし三つとも同じ形の文にする。%1は「-06:00」の形なので「時間」は付けない（英語とは意図的に違う）。略語は使わない。</translatorcomment>
        <translation>GMTとの時差（標準時）：%1</translation>
    </message>
    <message>
        <source>Current GMT Bias: %1 Hours</source>
        <translation>GMTとの時差（現在）：%1</translation>
    </message>
    <message>
        <source>Local Time Bias: %1 Hours</source>
        <translation>手元の時計との時差：%1</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>夏時間</translation>
    </message>
    <message>
        <source>Standard Time</source>
        <translation>標準時</translation>
    </message>
    <message>
        <source>Wakeup Call will occur at:</source>
        <translation>アラームが鳴る時刻：</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translatorcomment>アラームパネルの見出しの2行目（「アラームが鳴る時刻：」の次）。%1は英語の場所名（例：現地時刻：Osaka (Japan)）。「%1の現地時刻」では長い場所名のとき「現」と「地時刻」の間で改行されるため、場所名を後に置く。</translatorcomment>
        <translation>現地時刻：%1</translation>
    </message>
    <message>
        <source>Wakeup Call</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Wakeup Call %1 missed</source>
        <translation>%1のアラームを逃しました</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2の現地時刻で%1</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>%1後</translation>
    </message>
    <message>
        <source>%1 ago</source>
        <translation>%1前</translation>
    </message>
    <message>
        <source>now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>here %1</source>
        <translatorcomment>%1は曜日と時刻（例：月曜日 06:00 PM）。手元の時計での時刻を表す。「手元では」は言葉足らずなので「手元の時計で」。</translatorcomment>
        <translation>手元の時計で%1</translation>
    </message>
    <message>
        <source>Sunrise %1 · Sunset %2</source>
        <translatorcomment>区切りはプログラム自身が表示中の日時の行やツールチップで使う「 · 」（U+00B7、前後に半角スペース）にそろえる。同じウィンドウで「・」と混ぜない。</translatorcomment>
        <translation>日の出 %1 · 日の入り %2</translation>
    </message>
    <message>
        <source>Sunrise %1 · No sunset</source>
        <translation>日の出 %1 · 日の入りなし</translation>
    </message>
    <message>
        <source>Sun up all day</source>
        <translation>終日、日が沈まない</translation>
    </message>
    <message>
        <source>Sun down all day</source>
        <translation>終日、日が昇らない</translation>
    </message>
    <message numerus="yes">
        <source>Wakeup Call %1 (%n minutes late)</source>
        <translatorcomment>デスクトップ通知のタイトル。1分以上のすべての遅れに使う。</translatorcomment>
        <translation>
            <numerusform>%1のアラーム（%n分遅れ）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <translatorcomment>単位は略さず「日」「時間」「分」。二つの単位は「%1 %2」（two units of a span）の訳でつなぐ（「1日2時間後」「3時間23分前」）。</translatorcomment>
        <translation>
            <numerusform>%n日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>Pinned place, %1, %2 %3, %4</source>
        <translation>ピン留めした場所、%1、%2 %3、%4</translation>
    </message>
    <message>
        <source>working hours</source>
        <translatorcomment>ピン留めした場所の時間帯：勤務時間内（平日9:00～17:00）、勤務時間外、夜間。</translatorcomment>
        <translation>勤務時間内</translation>
    </message>
    <message>
        <source>off hours</source>
        <translation>勤務時間外</translation>
    </message>
    <message>
        <source>night</source>
        <translation>夜間</translation>
    </message>
    <message>
        <source>Invalid Alarm Time Specified</source>
        <translation>アラーム時刻が正しくありません</translation>
    </message>
    <message numerus="yes">
        <source>At most %n places can be pinned.</source>
        <translation>
            <numerusform>ピン留めできる場所は%nか所までです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the next %n days: %1 shares the fewest.</source>
        <translatorcomment>%1は一覧の英語の場所名（例：Nairobi (Kenya)）。</translatorcomment>
        <translation>
            <numerusform>今後%n日間に共通の勤務時間はありません。共通する時間が最も少ない場所は%1です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No shared working hour in the previous %n days: %1 shares the fewest.</source>
        <translation>
            <numerusform>さかのぼって%n日間、共通の勤務時間はありません。共通する時間が最も少ない場所は%1です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At most %n cities can be added.</source>
        <translation>
            <numerusform>追加できる都市は%n件までです。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 %3 %4 %5, %6 (GMT%7)</source>
        <translation>%1：%5年%4%3日 %2 %6 (GMT%7)</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>The calendar event could not be saved: %1.</source>
        <translation>カレンダーの予定を保存できませんでした：%1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2、%3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>two units of a span</comment>
        <extracomment>Two units of a span of time joined, in the shown moment&apos;s line: %1 the larger (&quot;1 d&quot;), %2 the smaller (&quot;2 h&quot;), the whole in &quot;in %1&quot; or &quot;%1 ago&quot; (&quot;in 1 d 2 h&quot;). English sets them side by side; a language that joins them with a word puts it here (&quot;%1 e %2&quot;).</extracomment>
        <translatorcomment>期間の二つの単位をつなぐ形。日本語では単位を間をあけずに続けて書く（「1日2時間後」「3時間23分前」）。「と」でつなぐ（「3時間と23分前」）のは不自然で、半角スペースも文中には入れない。</translatorcomment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <source>World time-zone map</source>
        <translation>世界のタイムゾーン地図</translation>
    </message>
</context>
</TS>
