<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>ByteText</name>
    <message>
        <source>空白</source>
        <translation>a space</translation>
    </message>
    <message>
        <source>タブ</source>
        <translation>a tab</translation>
    </message>
    <message>
        <source>改行</source>
        <translation>a line break</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>バイト %1</source>
        <translation>byte %1</translation>
    </message>
</context>
<context>
    <name>ErrnoText</name>
    <message>
        <source>ファイルまたはフォルダーが見つかりません</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>フォルダーです</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>パスの途中にフォルダーでないものがあります</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>ディスクの空き容量が足りません</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>パスが長すぎます</source>
        <translation>the path is too long</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>迷路設定</source>
        <translation>Maze Settings</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>フォルダー「%1」には新しいファイルを作れません</source>
        <translation>folder “%1” takes no new files</translation>
    </message>
    <message>
        <source>フォルダー「%1」にファイルを作れません: %2</source>
        <translation>cannot create a file in folder “%1”: %2</translation>
    </message>
    <message>
        <source>名前付きパイプですが、読み出しているプログラムがありません</source>
        <translation>it is a named pipe that no program is reading</translation>
    </message>
</context>
<context>
    <name>GifEncoder</name>
    <message>
        <source>画像の大きさが GIF にできません</source>
        <translation>the picture&apos;s size cannot be stored in a GIF</translation>
    </message>
    <message>
        <source>GIF の色数は 1 から 256 です</source>
        <translation>a GIF has 1 to 256 colours</translation>
    </message>
    <message>
        <source>GIF を始められません</source>
        <translation>cannot start the GIF</translation>
    </message>
    <message>
        <source>GIF のパレットを作れません</source>
        <translation>cannot make the GIF&apos;s palette</translation>
    </message>
    <message>
        <source>GIF の画面情報を書けません</source>
        <translation>cannot write the GIF&apos;s screen description</translation>
    </message>
    <message>
        <source>GIF の繰り返し指定を書けません</source>
        <translation>cannot write the GIF&apos;s loop setting</translation>
    </message>
    <message>
        <source>GIF のフレームの大きさが違います</source>
        <translation>a GIF frame has the wrong size</translation>
    </message>
    <message>
        <source>GIF のフレームを書けません</source>
        <translation>cannot write a GIF frame</translation>
    </message>
    <message>
        <source>GIF を閉じられません</source>
        <translation>cannot close the GIF</translation>
    </message>
</context>
<context>
    <name>GoalSettings</name>
    <message>
        <source>迷路サイズ（縦）</source>
        <translation>Maze size (height)</translation>
    </message>
    <message>
        <source>迷路サイズ（横）</source>
        <translation>Maze size (width)</translation>
    </message>
    <message>
        <source>ゴール位置１のX</source>
        <translation>Goal 1 X</translation>
    </message>
    <message>
        <source>ゴール位置１のY</source>
        <translation>Goal 1 Y</translation>
    </message>
    <message>
        <source>ゴール位置２のX</source>
        <translation>Goal 2 X</translation>
    </message>
    <message>
        <source>ゴール位置２のY</source>
        <translation>Goal 2 Y</translation>
    </message>
    <message>
        <source>ゴール位置３のX</source>
        <translation>Goal 3 X</translation>
    </message>
    <message>
        <source>ゴール位置３のY</source>
        <translation>Goal 3 Y</translation>
    </message>
    <message>
        <source>ゴール位置４のX</source>
        <translation>Goal 4 X</translation>
    </message>
    <message>
        <source>ゴール位置４のY</source>
        <translation>Goal 4 Y</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not a whole number</translation>
    </message>
    <message>
        <source>%1 の値 %2 は範囲外です。%3 から %4 までの整数を指定してください。</source>
        <translation>%1: the value %2 is out of range. Enter a whole number from %3 to %4.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>:/guide/guide-ja.md</source>
        <comment>the guide&apos;s resource: :/guide/guide-en.md in English</comment>
        <translation>:/guide/guide-en.md</translation>
    </message>
</context>
<context>
    <name>LibraryEntry</name>
    <message>
        <source>フォルダー「%1」の中を読めません: %2。</source>
        <translation>Cannot read inside folder “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>MazeDrawing</name>
    <message>
        <source>外枠の壁がありません (迷路は外枠で閉じている必要があります)</source>
        <translation>a wall of the outer frame is missing (a maze must be closed by its frame)</translation>
    </message>
    <message>
        <source>ファイル「%1」の %2 行目 %3 桁目が迷路の図として読めません: %4。</source>
        <translation>File “%1”, line %2, column %3 cannot be read as a maze drawing: %4.</translation>
    </message>
    <message>
        <source>タブがあります (桁は空白でそろえてください)</source>
        <translation>there is a tab (align the columns with spaces)</translation>
    </message>
    <message>
        <source>迷路の図に使えない%1があります</source>
        <translation>there is %1, which a maze drawing cannot hold</translation>
    </message>
    <message>
        <source>行が途中で終わっています (1 行目と同じ %1 桁が必要です)</source>
        <translation>the line ends early (it needs %1 columns, like the first line)</translation>
    </message>
    <message>
        <source>迷路の幅が 32 区画を超えています</source>
        <translation>the maze is wider than 32 cells</translation>
    </message>
    <message>
        <source>行が 1 行目より長くなっています</source>
        <translation>the line is longer than the first line</translation>
    </message>
    <message>
        <source>柱 (「o」か「+」) があるはずの位置に%1があります</source>
        <translation>there is %1 where a post (“o” or “+”) should be</translation>
    </message>
    <message>
        <source>柱の間は「---」か空白 3 つのはずですが、%1があります</source>
        <translation>between posts there should be “---” or three spaces, but there is %1</translation>
    </message>
    <message>
        <source>縦の壁「|」か空白があるはずの位置に%1があります</source>
        <translation>there is %1 where a vertical wall “|” or a space should be</translation>
    </message>
    <message>
        <source>区画の中に壁か柱の文字%1があります</source>
        <translation>there is a wall or post character %1 inside a cell</translation>
    </message>
    <message>
        <source>迷路の図がありません</source>
        <translation>there is no maze drawing</translation>
    </message>
    <message>
        <source>迷路の高さが 32 区画を超えています</source>
        <translation>the maze is taller than 32 cells</translation>
    </message>
    <message>
        <source>区画の行がありません (柱と壁の行の下に区画の行が必要です)</source>
        <translation>a line of cells is missing (a line of cells must follow a line of posts and walls)</translation>
    </message>
    <message>
        <source>迷路の図が区画の行で終わっています (一番下に柱と壁の行が必要です)</source>
        <translation>the maze drawing ends with a line of cells (the last line must be posts and walls)</translation>
    </message>
    <message>
        <source>スタート「S」は左下の区画にしか置けません</source>
        <translation>the start “S” can only be in the bottom-left cell</translation>
    </message>
    <message>
        <source>迷路の図の後に余分な行があります (図の途中に空行があるのかもしれません)</source>
        <translation>there are extra lines after the maze drawing (perhaps a blank line inside the drawing)</translation>
    </message>
</context>
<context>
    <name>MazeFile</name>
    <message>
        <source>ファイルの先頭 1 MiB に数値が 132 個そろっていません</source>
        <translation>the first 1 MiB of the file does not hold 132 numbers</translation>
    </message>
    <message>
        <source>数値がないままファイルが終わっています (数値は 132 個必要です)</source>
        <translation>the file ends before all numbers (132 are needed)</translation>
    </message>
    <message>
        <source>数値の途中でファイルが終わっています (数値の後にはコンマが必要です)</source>
        <translation>the file ends inside a number (each number must be followed by a comma)</translation>
    </message>
    <message>
        <source>16 進数の数字ではない%1があります</source>
        <translation>there is %1, which is not a hexadecimal digit</translation>
    </message>
    <message>
        <source>数値の後にコンマではなく%1があります</source>
        <translation>there is %1 after a number instead of a comma</translation>
    </message>
    <message>
        <source>数値が 32 ビットに収まりません</source>
        <translation>the number does not fit in 32 bits</translation>
    </message>
    <message>
        <source>読み取れません</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>ファイル「%1」の %2 行目、%3 番目の数値が読めません: %4。</source>
        <translation>File “%1”, line %2: number %3 cannot be read: %4.</translation>
    </message>
    <message>
        <source>ファイル「%1」は %2 バイトしかありません。バイナリ形式の迷路ファイルには 1024 バイトが必要です。</source>
        <translation>File “%1” has only %2 bytes. A binary maze file needs 1024 bytes.</translation>
    </message>
    <message>
        <source>ファイル「%1」は空です。迷路のデータがありません。</source>
        <translation>File “%1” is empty. It holds no maze.</translation>
    </message>
    <message>
        <source>ファイル「%1」を開けません: %2。</source>
        <translation>Cannot open file “%1”: %2.</translation>
    </message>
    <message>
        <source>ファイル「%1」を保存できません: %2。</source>
        <translation>Cannot save file “%1”: %2.</translation>
    </message>
    <message>
        <source>ファイル「%1」は %2 バイトあり、迷路ファイルではありません。バイナリ形式の迷路ファイルはちょうど 1024 バイトです。</source>
        <translation>File “%1” has %2 bytes and is not a maze file. A binary maze file is exactly 1024 bytes.</translation>
    </message>
</context>
<context>
    <name>MazePicture</name>
    <message>
        <source>PNG 形式に変換できません</source>
        <translation>The picture cannot be converted to PNG</translation>
    </message>
</context>
<context>
    <name>MazeSettingsOffer</name>
    <message numerus="yes">
        <source>この迷路は %1 で、ゴールの印が %n 区画にあります。</source>
        <translation>
            <numerusform>This maze is %1, with a goal mark in %n cell.</numerusform>
            <numerusform>This maze is %1, with goal marks in %n cells.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>この迷路は %1 で、ゴールは規定どおり中央の %n 区画です。</source>
        <translation>
            <numerusform>This maze is %1; by the rules its goal is the %n centre cell.</numerusform>
            <numerusform>This maze is %1; by the rules its goal is the %n centre cells.</numerusform>
        </translation>
    </message>
    <message>
        <source>この迷路は %1 です。ゴールの印はないので、ゴール位置は今のままです。</source>
        <translation>This maze is %1. It has no goal marks, so the goal positions stay as they are.</translation>
    </message>
    <message>
        <source>この迷路は %1 です。ゴールの印がなく、今のゴール位置は迷路の外になるので、中央をゴール位置にします。</source>
        <translation>This maze is %1. It has no goal marks and the current goal positions lie outside it, so its centre becomes the goal.</translation>
    </message>
    <message>
        <source>ゴール位置は 4 つまでなので、外から入れる区画をゴール位置にします。</source>
        <translation>At most 4 goal positions can be set, so the cells that can be entered from outside become the goals.</translation>
    </message>
    <message>
        <source>入口の区画が 4 つより多いため、最初の 4 つだけを使い、残りの入口は省きます。</source>
        <translation>There are more than 4 entrance cells: the first 4 are used and the other entrances are left out.</translation>
    </message>
    <message>
        <source>入口のない区画ばかりなので、最初の 4 区画だけを使います。</source>
        <translation>None of the cells has an entrance, so only the first 4 cells are used.</translation>
    </message>
    <message>
        <source>迷路設定をこの迷路に合わせますか？</source>
        <translation>Adjust the maze settings to this maze?</translation>
    </message>
    <message>
        <source>&#x3000;迷路サイズ&#x3000;%1</source>
        <translation>    Maze size: %1</translation>
    </message>
    <message>
        <source>&#x3000;ゴール位置&#x3000;%1</source>
        <translation>    Goals: %1</translation>
    </message>
</context>
<context>
    <name>MouseBuild</name>
    <message>
        <source>ビルドのコマンドラインを分けられません: %1</source>
        <translation>the build command cannot be split: %1</translation>
    </message>
    <message>
        <source>ビルドが %1 秒を超えたので止めました</source>
        <translation>the build took longer than %1 s and was stopped</translation>
    </message>
    <message>
        <source>ビルドは%1</source>
        <translation>the build %1</translation>
    </message>
    <message>
        <source>ビルドに失敗しました</source>
        <translation>the build failed</translation>
    </message>
</context>
<context>
    <name>MouseCommandLine</name>
    <message>
        <source>%1 桁目の一重引用符が閉じていません</source>
        <translation>unterminated single quote at column %1</translation>
    </message>
    <message>
        <source>%1 桁目の二重引用符が閉じていません</source>
        <translation>unterminated double quote at column %1</translation>
    </message>
    <message>
        <source>コマンドラインが \ で終わっています</source>
        <translation>the command line ends with a backslash</translation>
    </message>
</context>
<context>
    <name>MouseProcess</name>
    <message>
        <source>終了コード %1 で終了しました</source>
        <translation>exited with status %1</translation>
    </message>
    <message>
        <source>シグナル %1 で終了させられました</source>
        <translation>was ended by signal %1</translation>
    </message>
    <message>
        <source>プログラムはもう起動しています</source>
        <translation>a program was already started</translation>
    </message>
    <message>
        <source>プログラムが指定されていません</source>
        <translation>no program given</translation>
    </message>
    <message>
        <source>作業フォルダー %1 を使えません: %2</source>
        <translation>the working folder %1 cannot be used: %2</translation>
    </message>
    <message>
        <source>作業フォルダー %1 はフォルダーではありません</source>
        <translation>the working folder %1 is not a folder</translation>
    </message>
    <message>
        <source>プログラムの入力パイプを作れません: %1</source>
        <translation>could not make the program&apos;s input pipe: %1</translation>
    </message>
    <message>
        <source>プログラムのエラーパイプを作れません: %1</source>
        <translation>could not make the program&apos;s error pipe: %1</translation>
    </message>
    <message>
        <source>プログラムの出力パイプを作れません: %1</source>
        <translation>could not make the program&apos;s output pipe: %1</translation>
    </message>
    <message>
        <source>%1 を起動できません: %2</source>
        <translation>could not start %1: %2</translation>
    </message>
</context>
<context>
    <name>MouseProgramStore</name>
    <message>
        <source>フラッドフィル (例)</source>
        <translation>Flood Fill (example)</translation>
    </message>
    <message>
        <source>左手法 (例)</source>
        <translation>Left-Hand Rule (example)</translation>
    </message>
    <message>
        <source>斜め走行 (例)</source>
        <translation>Diagonal (example)</translation>
    </message>
</context>
<context>
    <name>MouseProtocol</name>
    <message>
        <source>北</source>
        <translation>North</translation>
    </message>
    <message>
        <source>北東</source>
        <translation>North-East</translation>
    </message>
    <message>
        <source>東</source>
        <translation>East</translation>
    </message>
    <message>
        <source>南東</source>
        <translation>South-East</translation>
    </message>
    <message>
        <source>南</source>
        <translation>South</translation>
    </message>
    <message>
        <source>南西</source>
        <translation>South-West</translation>
    </message>
    <message>
        <source>西</source>
        <translation>West</translation>
    </message>
    <message>
        <source>北西</source>
        <translation>North-West</translation>
    </message>
    <message>
        <source>「%1」の引数が正しくありません: %2</source>
        <translation>bad arguments in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>「%1」の余分な語を無視しました</source>
        <translation>extra words ignored in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>setColor X Y C の形で書いてください</source>
        <translation>expected setColor X Y C</translation>
    </message>
    <message>
        <source>色は %1 のどれか 1 文字でなければなりません</source>
        <translation>the colour must be one of %1</translation>
    </message>
    <message>
        <source>%1 X Y の形で書いてください</source>
        <translation>expected %1 X Y</translation>
    </message>
    <message>
        <source>getStat NAME の形で書いてください</source>
        <translation>expected getStat NAME</translation>
    </message>
    <message>
        <source>その名前の数値はありません</source>
        <translation>no such figure</translation>
    </message>
    <message>
        <source>未知のコマンドを無視しました (応答なし): 「%1」</source>
        <translation>unknown command ignored (no answer): &quot;%1&quot;</translation>
    </message>
    <message>
        <source>N は 1 以上の整数 1 つでなければなりません: false と答えました</source>
        <translation>N must be one whole number of at least 1: answered false</translation>
    </message>
    <message>
        <source>N は整数 1 つでなければなりません: crash と答えました</source>
        <translation>N must be one whole number: answered crash</translation>
    </message>
    <message>
        <source>衝突: 「%1」は 1 未満の距離を求めています。マウスは動きません</source>
        <translation>crash: &quot;%1&quot; asks for less than 1; the mouse stays</translation>
    </message>
    <message>
        <source>衝突: 「%1」は %2 から%3向きに半区画 %4 歩進んだところで壁に当たりました。マウスはそこで止まります</source>
        <translation>crash: &quot;%1&quot; from %2 facing %3 meets a wall after %4 half steps; the mouse stops there</translation>
    </message>
    <message>
        <source>「%1」の N は大きすぎます: 迷路のどこまでも届く数として扱いました</source>
        <translation>N in &quot;%1&quot; is too large: taken as a count beyond the maze</translation>
    </message>
    <message>
        <source>X と Y は整数でなければなりません</source>
        <translation>X and Y must be whole numbers</translation>
    </message>
    <message>
        <source>その区画は %1x%2 の迷路の外です</source>
        <translation>the cell lies outside the %1x%2 maze</translation>
    </message>
    <message>
        <source>%1 X Y D の形で書いてください</source>
        <translation>expected %1 X Y D</translation>
    </message>
    <message>
        <source>方向は n, e, s, w のどれかでなければなりません</source>
        <translation>the direction must be n, e, s or w</translation>
    </message>
    <message>
        <source>setText X Y TEXT の形で書いてください</source>
        <translation>expected setText X Y TEXT</translation>
    </message>
</context>
<context>
    <name>MouseRun</name>
    <message>
        <source>プログラムを待てません: %1</source>
        <translation>could not wait for the program: %1</translation>
    </message>
    <message>
        <source>プログラムは%1</source>
        <translation>the program %1</translation>
    </message>
    <message>
        <source>走行が取り消されました: プログラムを止めました</source>
        <translation>the run was cancelled: the program was stopped</translation>
    </message>
    <message>
        <source>制限時間 %1 秒に達しました: プログラムを止めました</source>
        <translation>the time limit of %1 s was reached: the program was stopped</translation>
    </message>
    <message>
        <source>プログラムを待つのに失敗しました: %1</source>
        <translation>waiting for the program failed: %1</translation>
    </message>
    <message>
        <source>マウスがゴール区画に入りました: プログラムを止めました</source>
        <translation>the mouse entered a goal cell: the program was stopped</translation>
    </message>
    <message>
        <source>%1 区画走行しました (上限 %2): プログラムを止めました</source>
        <translation>%1 cells driven (the limit is %2): the program was stopped</translation>
    </message>
</context>
<context>
    <name>MouseRunSummary</name>
    <message>
        <source>%1 秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>最良走行 %1 / 探索済みの最速経路 %2</source>
        <translation>Best run %1 / fastest explored route %2</translation>
    </message>
    <message>
        <source>地図の誤り 判定なし (壁の宣言がありません)</source>
        <translation>Map errors: not judged (no wall declared)</translation>
    </message>
    <message>
        <source>地図の誤り %1 か所 (誤った壁はありませんでした)</source>
        <translation>Map errors: %1 (no false wall was ever declared)</translation>
    </message>
    <message>
        <source>地図の誤り %1 か所 (最初の誤った壁は %2 コマンド目)</source>
        <translation>Map errors: %1 (the first false wall at command %2)</translation>
    </message>
</context>
<context>
    <name>MouseSession</name>
    <message>
        <source>コマンドラインを分けられません: %1</source>
        <translation>the command line cannot be split: %1</translation>
    </message>
    <message>
        <source>プログラムが指定されていません</source>
        <translation>no program given</translation>
    </message>
    <message>
        <source>%1 バイトより長い行を先頭の %2 バイトに切りました: 「%3」</source>
        <translation>a line longer than %1 bytes was cut to its first %2: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>プログラムが標準入力を読まなくなりました: 応答は捨てられます</source>
        <translation>the program no longer reads its standard input: answers are dropped</translation>
    </message>
    <message>
        <source>プログラムのエラー出力の %1 バイトより長い行を切りました</source>
        <translation>a line of the program&apos;s error output longer than %1 bytes was cut</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>「%1」が見つかりません。移動または削除されたようです。最近使ったファイルの一覧から外しました。</source>
        <translation>“%1” was not found; it seems to have been moved or deleted. It has been removed from the recent files.</translation>
    </message>
</context>
<context>
    <name>RunDriver</name>
    <message>
        <source>同じ走行の繰り返しになったため探索を打ち切りました</source>
        <translation>The search was cut off because the mouse began repeating the same run.</translation>
    </message>
    <message>
        <source>探索歩数 %1歩</source>
        <translation>Search steps: %1</translation>
    </message>
    <message>
        <source>%1歩</source>
        <translation>Steps: %1</translation>
    </message>
    <message>
        <source>探索不能</source>
        <translation>No Route</translation>
    </message>
    <message>
        <source>探索打ち切り</source>
        <translation>Search Cut Off</translation>
    </message>
    <message>
        <source>探索終了</source>
        <translation>Search Finished</translation>
    </message>
    <message>
        <source>最短経路 %1歩%2折</source>
        <translation>Shortest route: steps %1, turns %2</translation>
    </message>
    <message>
        <source>マウス内部情報</source>
        <translation>Mouse Info</translation>
    </message>
</context>
<context>
    <name>RunnerCsvMerge</name>
    <message>
        <source>%1: 引用符で始まった値が閉じられていません</source>
        <translation>%1: a quoted field is not closed</translation>
    </message>
    <message>
        <source>%1: varnok-run の CSV ではありません (1 行目がその見出しではありません)</source>
        <translation>%1: not a CSV file of varnok-run (its first line is not one of its headers)</translation>
    </message>
    <message>
        <source>%1: 見出しが %2 の見出しと違います</source>
        <translation>%1: its header differs from that of %2</translation>
    </message>
    <message>
        <source>%1: %2 行目が空行です (行が失われています)</source>
        <translation>%1: line %2 is blank (a row is lost)</translation>
    </message>
    <message>
        <source>%1: %2 行目の値は %3 個で、見出しは %4 個です</source>
        <translation>%1: line %2 has %3 fields where the header has %4</translation>
    </message>
    <message>
        <source>%1: %2 行目の列「%3」の値が数値ではありません</source>
        <translation>%1: line %2: the value in column “%3” is not a number</translation>
    </message>
    <message>
        <source>%1: %2 行目の迷路「%3」は %4 の %5 行目にもあります (同じ分割を二度渡していませんか)</source>
        <translation>%1: line %2: maze “%3” is also on line %5 of %4 (the same slice given twice?)</translation>
    </message>
    <message>
        <source>結合する CSV ファイルがありません</source>
        <translation>no CSV file to merge</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>「%1」への変更を保存しますか?</source>
        <translation>Save changes to &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>保存しない(&amp;N)</source>
        <translation>Do&amp;n&apos;t Save</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>UserFileRead</name>
    <message>
        <source>名前付きパイプで、ファイルではありません</source>
        <translation>it is a named pipe, not a file</translation>
    </message>
    <message>
        <source>デバイスで、ファイルではありません</source>
        <translation>it is a device, not a file</translation>
    </message>
    <message>
        <source>ソケットで、ファイルではありません</source>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>%1 バイトあり、読み込める上限の %2 バイトを超えています</source>
        <translation>it has %1 bytes, more than the %2 bytes that can be read</translation>
    </message>
</context>
<context>
    <name>VarnokRun</name>
    <message>
        <source>走行が最後まで終わりませんでした</source>
        <translation>the run did not complete</translation>
    </message>
    <message>
        <source>結果を書き出せませんでした (標準出力に書けません)</source>
        <translation>could not write the results (standard output cannot be written)</translation>
    </message>
</context>
<context>
    <name>WallEditCommand</name>
    <message>
        <source>壁の変更</source>
        <translation>Change Wall</translation>
    </message>
</context>
<context>
    <name>varnok::BenchmarkCharts</name>
    <message>
        <source>探索時間と最短走行時間 (点は迷路、色は出場者)</source>
        <translation>Search time and fast-run time (a point per maze, a colour per contestant)</translation>
    </message>
    <message>
        <source>完走した迷路の数</source>
        <translation>Mazes solved</translation>
    </message>
    <message>
        <source>探索時間 s</source>
        <translation>Search time s</translation>
    </message>
    <message>
        <source>最短走行時間 s</source>
        <translation>Fast-run time s</translation>
    </message>
    <message>
        <source>完走</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>完走した迷路</source>
        <translation>Mazes solved</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: %2</source>
        <translation>Cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>「%1」に PNG 画像を書けませんでした</source>
        <translation>Could not write a PNG image to &quot;%1&quot;</translation>
    </message>
    <message>
        <source>完走した走行の探索距離 (内蔵マウスは動いた区画数、自作マウスは走った距離)</source>
        <translation>Search distance of the solved runs (built-in mouse: cells moved; programs: distance driven)</translation>
    </message>
    <message>
        <source>探索距離 区画</source>
        <translation>Search distance, cells</translation>
    </message>
</context>
<context>
    <name>varnok::BenchmarkRunModel</name>
    <message>
        <source>失敗</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>時間切れ</source>
        <translation>Timed out</translation>
    </message>
    <message>
        <source>移動数の上限</source>
        <translation>Move limit reached</translation>
    </message>
    <message>
        <source>探索終了</source>
        <translation>Search finished</translation>
    </message>
    <message>
        <source>探索不能</source>
        <translation>No route</translation>
    </message>
    <message>
        <source>打ち切り</source>
        <translation>Cut off</translation>
    </message>
    <message>
        <source>ゴール到達</source>
        <translation>Goal reached</translation>
    </message>
    <message>
        <source>ゴール未到達</source>
        <translation>Goal not reached</translation>
    </message>
    <message>
        <source>走行できず</source>
        <translation>Not run</translation>
    </message>
    <message>
        <source>迷路</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>出場者</source>
        <translation>Contestant</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>探索 s</source>
        <translation>Search s</translation>
    </message>
    <message>
        <source>最短走行 s</source>
        <translation>Fast run s</translation>
    </message>
    <message>
        <source>探索+最短走行 s</source>
        <translation>Search + fast run s</translation>
    </message>
    <message>
        <source>問題</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>内蔵マウスは探索で動いた区画数、自作マウスは走った距離 (区画、斜めの半区画は 0.5)</source>
        <translation>Built-in mouse: cells moved in the search; programs: distance driven (cells, a diagonal half-step counts 0.5)</translation>
    </message>
    <message>
        <source>探索距離 区画</source>
        <translation>Search distance, cells</translation>
    </message>
</context>
<context>
    <name>varnok::BenchmarkSummaryModel</name>
    <message>
        <source>出場者</source>
        <translation>Contestant</translation>
    </message>
    <message>
        <source>迷路数</source>
        <translation>Mazes</translation>
    </message>
    <message>
        <source>完走</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>失敗</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>%1 % (%2/%3)</source>
        <translation>%1 % (%2/%3)</translation>
    </message>
    <message>
        <source>内蔵マウスは探索で動いた区画数、自作マウスは走った距離 (区画、斜めの半区画は 0.5)。その出場者が完走した走行だけで計算します</source>
        <translation>Built-in mouse: cells moved in the search; programs: distance driven (cells, a diagonal half-step counts 0.5). Over the contestant&apos;s solved runs only</translation>
    </message>
    <message>
        <source>その出場者が完走した走行だけの平均: 完走した迷路が出場者ごとに違うので、出場者どうしの比較には使えません</source>
        <translation>The mean over the contestant&apos;s solved runs only: each contestant solved other mazes, so it does not compare contestants</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>完走率</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>探索距離 中央値
(完走のみ)</source>
        <translation>Search distance
median (solved)</translation>
    </message>
    <message>
        <source>探索距離 平均
(完走のみ)</source>
        <translation>Search distance
mean (solved)</translation>
    </message>
    <message>
        <source>探索 平均 s
(完走のみ)</source>
        <translation>Search mean s
(solved)</translation>
    </message>
    <message>
        <source>最短走行 平均 s
(完走のみ)</source>
        <translation>Fast run mean s
(solved)</translation>
    </message>
    <message>
        <source>探索+最短 平均 s
(完走のみ)</source>
        <translation>Search + fast
mean s (solved)</translation>
    </message>
    <message>
        <source>%1 (%2 迷路)</source>
        <translation>%1 (%2 mazes)</translation>
    </message>
    <message>
        <source>完走率の高い順、同じ完走率どうしはその全員が完走した迷路での探索+最短走行の平均の短い順</source>
        <translation>Higher solved share first; among equal shares, the shorter mean search + fast run over the mazes all of them solved</translation>
    </message>
    <message>
        <source>同じ完走率の出場者が全員完走した迷路 (括弧内の数) だけでの平均:
同率の出場者どうしを同じ迷路で比べます</source>
        <translation>The mean over the mazes that every contestant of the same solved share solved (their number in brackets):
contestants of equal share compared on the same mazes</translation>
    </message>
    <message>
        <source>同率で共通の迷路
探索+最短 平均 s</source>
        <translation>Shared mazes of its share
search + fast mean s</translation>
    </message>
</context>
<context>
    <name>varnok::BenchmarkWindow</name>
    <message>
        <source>迷路ライブラリで迷路が選ばれていません。ファイル → 迷路ライブラリで迷路を選んでください。</source>
        <translation>No maze is selected in the maze library. Select mazes in File → Maze Library.</translation>
    </message>
    <message>
        <source>迷路ライブラリに迷路が表示されていません。ファイル → 迷路ライブラリを開いてください。</source>
        <translation>The maze library shows no mazes. Open File → Maze Library.</translation>
    </message>
    <message>
        <source>開いている迷路ウインドがありません。</source>
        <translation>There is no open maze window.</translation>
    </message>
    <message>
        <source>ベンチマーク</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>この迷路ウインドはもう閉じられています。</source>
        <translation>This maze window has been closed.</translation>
    </message>
    <message>
        <source>内蔵 %1/%2</source>
        <translation>Built-in %1/%2</translation>
    </message>
    <message>
        <source>すべて選ぶ</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>選択を外す</source>
        <translation>Select None</translation>
    </message>
    <message>
        <source>迷路ライブラリで選んだ迷路</source>
        <translation>Mazes selected in the maze library</translation>
    </message>
    <message>
        <source>迷路ライブラリに表示中の迷路</source>
        <translation>Mazes shown in the maze library</translation>
    </message>
    <message>
        <source>開いている迷路ウインド</source>
        <translation>Open maze windows</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>出場者</source>
        <translation>Contestant</translation>
    </message>
    <message>
        <source>迷路</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>スレッド数</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>行をダブルクリックすると、その出場者でその迷路を走行します</source>
        <translation>Double-click a row to run that contestant on that maze</translation>
    </message>
    <message>
        <source>集計</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>迷路ごと</source>
        <translation>Per maze</translation>
    </message>
    <message>
        <source>探索歩数</source>
        <translation>Search steps</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>完走数</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>A 対 B</source>
        <translation>A vs B</translation>
    </message>
    <message>
        <source>表をCSVで保存...</source>
        <translation>Save Table as CSV...</translation>
    </message>
    <message>
        <source>チャートを保存...</source>
        <translation>Save Chart...</translation>
    </message>
    <message>
        <source>自作マウス: %1</source>
        <translation>Mouse program: %1</translation>
    </message>
    <message>
        <source>出場者を1つ以上選んでください。</source>
        <translation>Choose at least one contestant.</translation>
    </message>
    <message>
        <source>%1 / %2 回</source>
        <translation>%1 / %2 runs</translation>
    </message>
    <message>
        <source>  残り約 %1 秒</source>
        <translation>  about %1 s left</translation>
    </message>
    <message>
        <source>  (中止)</source>
        <translation>  (cancelled)</translation>
    </message>
    <message>
        <source>  完了 %1 秒</source>
        <translation>  done in %1 s</translation>
    </message>
    <message>
        <source>「%1」に書き込めません: %2</source>
        <translation>Cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>集計をCSVで保存</source>
        <translation>Save Summary as CSV</translation>
    </message>
    <message>
        <source>走行の表をCSVで保存</source>
        <translation>Save Runs as CSV</translation>
    </message>
    <message>
        <source>CSVファイル(*.csv) (*.csv)</source>
        <translation>CSV files (*.csv) (*.csv)</translation>
    </message>
    <message>
        <source>PNG画像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG画像 (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>チャートを保存</source>
        <translation>Save Chart</translation>
    </message>
    <message>
        <source>往復で全探索</source>
        <translation>Shuttle until all explored</translation>
    </message>
    <message>
        <source>最短経路の未探査へ</source>
        <translation>Unexplored on shortest route</translation>
    </message>
    <message>
        <source>往復・行き先変更</source>
        <translation>Shuttle, retargeting</translation>
    </message>
    <message>
        <source>ゴール後に最短経路の未探査へ</source>
        <translation>Goal, then shortest route</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>内蔵のマウス: 走行設定の探索アルゴリズム %1、戦略 %2</source>
        <translation>Built-in mouse: search algorithm %1 and strategy %2 of the run settings</translation>
    </message>
</context>
<context>
    <name>varnok::ContestCheckWindow</name>
    <message>
        <source> … ほか %1</source>
        <translation> … and %1 more</translation>
    </message>
    <message>
        <source>柱 %1</source>
        <translation>Posts %1</translation>
    </message>
    <message>
        <source>外周の壁がすべてある</source>
        <translation>The outer frame has all its walls</translation>
    </message>
    <message>
        <source>壁の記録が両側の区画で一致する</source>
        <translation>Every wall is recorded alike in the cells on both sides</translation>
    </message>
    <message>
        <source>スタート区画は西・南・東が壁で北が開いている</source>
        <translation>The start cell has walls on the west, south and east and is open to the north</translation>
    </message>
    <message>
        <source>すべての区画にスタートから行ける</source>
        <translation>Every cell can be reached from the start</translation>
    </message>
    <message>
        <source>ゴール区画の間に壁がない</source>
        <translation>No walls between the goal cells</translation>
    </message>
    <message>
        <source>ゴールの入口がちょうど一つ</source>
        <translation>The goal has exactly one entrance</translation>
    </message>
    <message>
        <source>どの柱にも壁が接している</source>
        <translation>Every post touches a wall</translation>
    </message>
    <message>
        <source>左手法・右手法ではゴールに着かない</source>
        <translation>Neither the left-hand nor the right-hand rule reaches the goal</translation>
    </message>
    <message>
        <source>迷路チェック</source>
        <translation>Maze Check</translation>
    </message>
    <message>
        <source>規則</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>破っている区画・柱</source>
        <translation>Cells and posts breaking it</translation>
    </message>
    <message>
        <source>規則を選ぶと、破っている区画を迷路ウインドに印で示します（迷路を描き直すと消えます）。</source>
        <translation>Select a rule to mark the cells breaking it in the maze window (the marks go when the maze is redrawn).</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>迷路チェック - %1</source>
        <translation>Maze Check - %1</translation>
    </message>
    <message>
        <source>迷路「%1」&#x3000;サイズ %2 × %3&#x3000;ゴール %4&#x3000;%5</source>
        <translation>Maze &quot;%1&quot;   Size %2 × %3   Goal %4   %5</translation>
    </message>
    <message>
        <source>すべての規則に合格しました。</source>
        <translation>All rules passed.</translation>
    </message>
    <message>
        <source>%1 個の規則に不合格です。</source>
        <translation>Rules failed: %1.</translation>
    </message>
    <message>
        <source>合格</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>不合格</source>
        <translation>Fail</translation>
    </message>
</context>
<context>
    <name>varnok::EditMenu</name>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>編集関連の機能</source>
        <translation>Editing commands</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>元に戻す|直前の壁の変更を取り消す</source>
        <translation>Undo|Undo the last wall change</translation>
    </message>
    <message>
        <source>やり直し(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>やり直し|取り消した壁の変更をやり直す</source>
        <translation>Redo|Redo the wall change that was undone</translation>
    </message>
</context>
<context>
    <name>varnok::FastRunMouseOverlay</name>
    <message>
        <source>%1 / %2 秒</source>
        <translation>%1 / %2 s</translation>
    </message>
</context>
<context>
    <name>varnok::FastRunPlayer</name>
    <message>
        <source>最短走行を再生</source>
        <translation>Play the Fast Run</translation>
    </message>
    <message>
        <source>再生/一時停止</source>
        <translation>Play / pause</translation>
    </message>
    <message>
        <source>最初から</source>
        <translation>From the start</translation>
    </message>
    <message>
        <source>x1 (実時間)</source>
        <translation>x1 (real time)</translation>
    </message>
    <message>
        <source>x0.5</source>
        <translation>x0.5</translation>
    </message>
    <message>
        <source>x0.25</source>
        <translation>x0.25</translation>
    </message>
    <message>
        <source>x0.1</source>
        <translation>x0.1</translation>
    </message>
    <message>
        <source>再生の速さ: 実時間、またはスローモーション</source>
        <translation>Playing speed: real time or slow motion</translation>
    </message>
    <message>
        <source>GIFで保存...</source>
        <translation>Save as GIF...</translation>
    </message>
    <message>
        <source>グラフをPNGで保存...</source>
        <translation>Save Chart as PNG...</translation>
    </message>
    <message>
        <source>グラフをSVGで保存...</source>
        <translation>Save Chart as SVG...</translation>
    </message>
    <message>
        <source>アニメーションGIF (*.gif)</source>
        <translation>Animated GIF (*.gif)</translation>
    </message>
    <message>
        <source>PNG画像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG画像 (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>%1 m/s</source>
        <translation>%1 m/s</translation>
    </message>
    <message>
        <source>迷路ウインドが閉じられています</source>
        <translation>the maze window has been closed</translation>
    </message>
    <message>
        <source>画像ファイル「%1」を保存できません: %2。</source>
        <translation>Cannot save the image file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>走行をアニメーションGIFに保存する (実時間、または選んだスローモーション)</source>
        <translation>Saves the run as an animated GIF (at real time, or in the slow motion chosen)</translation>
    </message>
    <message>
        <source>GIFもスローモーションで</source>
        <translation>GIF in slow motion too</translation>
    </message>
    <message>
        <source>入れると GIF は再生の速さ (x0.5 など) で、外すと実時間で保存します</source>
        <translation>Ticked, the GIF is saved at the playing speed (x0.5 and so on); unticked, at real time</translation>
    </message>
</context>
<context>
    <name>varnok::FastRunSpeedChart</name>
    <message>
        <source>速度と時間</source>
        <translation>Speed over time</translation>
    </message>
    <message>
        <source>時間 (秒)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>速度 (m/s)</source>
        <translation>Speed (m/s)</translation>
    </message>
    <message>
        <source>小90</source>
        <translation>S90</translation>
    </message>
    <message>
        <source>大90</source>
        <translation>L90</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>45入</source>
        <translation>45in</translation>
    </message>
    <message>
        <source>45出</source>
        <translation>45out</translation>
    </message>
    <message>
        <source>135入</source>
        <translation>135in</translation>
    </message>
    <message>
        <source>135出</source>
        <translation>135out</translation>
    </message>
    <message>
        <source>V90</source>
        <translation>V90</translation>
    </message>
</context>
<context>
    <name>varnok::GifExportDialog</name>
    <message>
        <source>アニメーションGIF</source>
        <translation>Animated GIF</translation>
    </message>
    <message>
        <source>迷路とマウス内部情報を並べる</source>
        <translation>Maze and Mouse Info side by side</translation>
    </message>
    <message>
        <source>マウス内部情報だけ</source>
        <translation>Mouse Info only</translation>
    </message>
    <message>
        <source> ミリ秒</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>1コマの時間</source>
        <translation>Frame duration</translation>
    </message>
    <message>
        <source>手の範囲</source>
        <translation>Step range</translation>
    </message>
</context>
<context>
    <name>varnok::HeadToHeadView</name>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>迷路</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>A 探索+最短走行 s</source>
        <translation>A search + fast run s</translation>
    </message>
    <message>
        <source>B 探索+最短走行 s</source>
        <translation>B search + fast run s</translation>
    </message>
    <message>
        <source>差 s</source>
        <translation>Difference s</translation>
    </message>
    <message>
        <source>探索+最短走行の時間の差が大きい迷路 (ダブルクリックで A を走行、B の列なら B を走行)</source>
        <translation>Mazes with the largest difference in search + fast-run time (double-click runs A, or B in B&apos;s column)</translation>
    </message>
    <message>
        <source>A だけが完走した迷路: %1</source>
        <translation>Mazes only A solved: %1</translation>
    </message>
    <message>
        <source>B だけが完走した迷路: %1</source>
        <translation>Mazes only B solved: %1</translation>
    </message>
    <message>
        <source>両方が走った迷路ごとに: 片方だけ完走なら完走した方の勝ち、両方完走なら探索+最短走行の短い方の勝ち、両方完走しないか同じ時間なら引き分け</source>
        <translation>Per maze both ran: one solving where the other does not wins; both solving, the shorter search + fast run wins; neither solving or equal times is a tie</translation>
    </message>
    <message>
        <source>A の勝ち %1、負け %2、引き分け %3 (両方が走った %4 迷路)</source>
        <translation>A won %1, lost %2, tied %3 (of %4 mazes both ran)</translation>
    </message>
</context>
<context>
    <name>varnok::HelpMenu</name>
    <message>
        <source>使い方ガイド(&amp;G)</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>画面の使い方の短い説明</source>
        <translation>A short guide to the application</translation>
    </message>
    <message>
        <source>キーボードショートカット(&amp;K)</source>
        <translation>&amp;Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>メニューと自作マウスの走行のキー操作の一覧</source>
        <translation>The keys of the menus and of a mouse program’s run</translation>
    </message>
    <message>
        <source>使い方ガイド</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>キーボードショートカット</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>自作マウスの走行: 一時停止 / 再開</source>
        <translation>Mouse program run: pause / continue</translation>
    </message>
    <message>
        <source>自作マウスの走行: 1マス進める</source>
        <translation>Mouse program run: one cell</translation>
    </message>
    <message>
        <source>自作マウスの走行: 1コマンド進める</source>
        <translation>Mouse program run: one command</translation>
    </message>
    <message>
        <source>自作マウスの走行: 停止</source>
        <translation>Mouse program run: stop</translation>
    </message>
</context>
<context>
    <name>varnok::LanguageMenu</name>
    <message>
        <source>次回の起動から切り替わります</source>
        <translation>Takes effect at the next start</translation>
    </message>
</context>
<context>
    <name>varnok::LibraryModel</name>
    <message>
        <source>読めません: %1</source>
        <translation>Unreadable: %1</translation>
    </message>
    <message>
        <source>合格</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>不合格: %1</source>
        <translation>Fail: %1</translation>
    </message>
    <message>
        <source>%1 と同じ迷路</source>
        <translation>The same maze as %1</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>ゴール区画</source>
        <translation>Goal cells</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>大会</source>
        <translation>Contest</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>迷路チェック</source>
        <translation>Maze Check</translation>
    </message>
</context>
<context>
    <name>varnok::MazeLibraryWindow</name>
    <message>
        <source>迷路ライブラリ</source>
        <translation>Maze Library</translation>
    </message>
    <message>
        <source>フォルダーを追加...</source>
        <translation>Add Folder...</translation>
    </message>
    <message>
        <source>フォルダーを外す</source>
        <translation>Remove Folder</translation>
    </message>
    <message>
        <source>読み直す</source>
        <translation>Scan Again</translation>
    </message>
    <message>
        <source>名前、フォルダー、大会、年で絞り込み</source>
        <translation>Filter by name, folder, contest, year</translation>
    </message>
    <message>
        <source>すべてのクラス</source>
        <translation>All classes</translation>
    </message>
    <message>
        <source>クラシック (16 x 16 まで)</source>
        <translation>Classic (up to 16 x 16)</translation>
    </message>
    <message>
        <source>ハーフサイズ</source>
        <translation>Half-size</translation>
    </message>
    <message>
        <source>すべての判定</source>
        <translation>All verdicts</translation>
    </message>
    <message>
        <source>合格</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>不合格</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>読めないファイル</source>
        <translation>Unreadable files</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>迷路のフォルダーを追加</source>
        <translation>Add a Maze Folder</translation>
    </message>
    <message>
        <source>迷路のフォルダーがまだありません。</source>
        <translation>There are no maze folders yet.</translation>
    </message>
    <message>
        <source>迷路ファイルを探しています...</source>
        <translation>Looking for maze files...</translation>
    </message>
    <message>
        <source>フォルダーに迷路ファイルがありません。</source>
        <translation>The folders hold no maze files.</translation>
    </message>
    <message>
        <source>公開の迷路集 micromouseonline/mazefiles を手元に取り寄せて、そのフォルダーを「フォルダーを追加...」で加えてください:</source>
        <translation>Fetch the public maze collection micromouseonline/mazefiles and add its folder with “Add Folder...”:</translation>
    </message>
    <message>
        <source>%1 / %2 件</source>
        <translation>%1 of %2 files</translation>
    </message>
    <message>
        <source>%1 (Varnok の迷路)</source>
        <translation>%1 (Varnok’s mazes)</translation>
    </message>
    <message>
        <source>すべての大きさ</source>
        <translation>All sizes</translation>
    </message>
    <message>
        <source>その他の大きさ</source>
        <translation>Other sizes</translation>
    </message>
    <message>
        <source>並べ替える列</source>
        <translation>Column to sort by</translation>
    </message>
    <message>
        <source>昇順 / 降順</source>
        <translation>Ascending / descending</translation>
    </message>
    <message>
        <source>リスト</source>
        <translation>List</translation>
    </message>
    <message>
        <source>グリッド</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>迷路ファイルを表で一覧</source>
        <translation>The maze files as a table</translation>
    </message>
    <message>
        <source>迷路ファイルのサムネイルを並べて</source>
        <translation>The maze files as a grid of thumbnails</translation>
    </message>
</context>
<context>
    <name>varnok::MouseLiveRun</name>
    <message>
        <source>自作マウス</source>
        <translation>Mouse Program</translation>
    </message>
    <message>
        <source>走行する迷路ウインドがありません。迷路を開くか新規作成してから選んでください。</source>
        <translation>There is no maze window to run on. Open a maze or create a new one, then choose this again.</translation>
    </message>
    <message>
        <source>ビルドコマンドを起動できませんでした: %1</source>
        <translation>Could not start the build command: %1</translation>
    </message>
    <message>
        <source>ビルドに失敗しました (%1)</source>
        <translation>The build failed (%1)</translation>
    </message>
    <message>
        <source>プログラムを起動できませんでした: %1</source>
        <translation>Could not start the program: %1</translation>
    </message>
    <message>
        <source>時間制限 %1 秒に達したため停止しました</source>
        <translation>Stopped at the time limit of %1 seconds</translation>
    </message>
    <message>
        <source>プログラムが終了しました</source>
        <translation>The program ended</translation>
    </message>
    <message>
        <source>プログラムが異常終了しました (%1)</source>
        <translation>The program ended abnormally (%1)</translation>
    </message>
    <message>
        <source>停止しました</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>プログラム「%1」: %2</source>
        <translation>Program &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>走行距離 %1区画  旋回 %2回  実効距離 %3</source>
        <translation>Distance: %1  Turns: %2  Effective distance: %3</translation>
    </message>
    <message>
        <source>最良走行 %1区画  旋回 %2回  実効距離 %3</source>
        <translation>Best run: distance %1  Turns: %2  Effective distance: %3</translation>
    </message>
    <message>
        <source>最良走行 なし (ゴールに到達していません)</source>
        <translation>Best run: none (the goal was not reached)</translation>
    </message>
    <message>
        <source>スコア %1
衝突 %2回</source>
        <translation>Score: %1
Crashes: %2</translation>
    </message>
    <message>
        <source>%1区画 %2回</source>
        <translation>distance %1, turns %2</translation>
    </message>
    <message>
        <source>距離 %1  旋回 %2  実効距離 %3  最良 %4  スコア %5  衝突 %6</source>
        <translation>Distance %1  Turns %2  Effective distance %3  Best %4  Score %5  Crashes %6</translation>
    </message>
    <message>
        <source>自作マウス走行終了</source>
        <translation>Mouse Program Run Finished</translation>
    </message>
    <message>
        <source>ビルド: %1</source>
        <translation>build: %1</translation>
    </message>
    <message>
        <source>まだなし</source>
        <translation>none yet</translation>
    </message>
</context>
<context>
    <name>varnok::MouseOutputWindow</name>
    <message>
        <source>マウス出力</source>
        <translation>Mouse Output</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>プログラムとそれが起動したものをすべて終了する</source>
        <translation>End the program and everything it started</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>wasReset に true を返す (プログラムが ackReset で応じる)</source>
        <translation>Answer true to wasReset (the program replies with ackReset)</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>マウス出力 - %1</source>
        <translation>Mouse Output - %1</translation>
    </message>
    <message>
        <source>地図の誤りを表示</source>
        <translation>Show map errors</translation>
    </message>
    <message>
        <source>宣言したが本当はない壁</source>
        <translation>Declared, but not in the maze</translation>
    </message>
    <message>
        <source>問い合わせで分かったのに宣言しなかった壁</source>
        <translation>Found by a wall question, never declared</translation>
    </message>
    <message>
        <source>マウス内部情報に描く:
宣言した壁のうち本当はない壁 (紫の×)
壁の問い合わせで分かったのに宣言しなかった本当の壁 (橙の線)</source>
        <translation>Draws over the mouse&apos;s info window:
declared walls that are not in the maze (magenta ×)
true walls a wall question found but the program never declared (orange line)</translation>
    </message>
</context>
<context>
    <name>varnok::MouseProfileDialog</name>
    <message>
        <source>小回り90°</source>
        <translation>small 90° turn</translation>
    </message>
    <message>
        <source>大回り90°</source>
        <translation>large 90° turn</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180° turn</translation>
    </message>
    <message>
        <source>45° 入り</source>
        <translation>45° entry</translation>
    </message>
    <message>
        <source>45° 出</source>
        <translation>45° exit</translation>
    </message>
    <message>
        <source>135° 入り</source>
        <translation>135° entry</translation>
    </message>
    <message>
        <source>135° 出</source>
        <translation>135° exit</translation>
    </message>
    <message>
        <source>V90°</source>
        <translation>V90° turn</translation>
    </message>
    <message>
        <source>機体設定</source>
        <translation>Mouse Profile</translation>
    </message>
    <message>
        <source>クラシック (区画 180 mm、16 × 16 まで)</source>
        <translation>Classic (180 mm cells, up to 16 × 16)</translation>
    </message>
    <message>
        <source>ハーフサイズ (区画 90 mm、それより大きい迷路)</source>
        <translation>Half-size (90 mm cells, larger mazes)</translation>
    </message>
    <message>
        <source>クラス</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>直線の最高速度</source>
        <translation>Top speed on straights</translation>
    </message>
    <message>
        <source>加速度 (= 減速度)</source>
        <translation>Acceleration (= deceleration)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>初期値</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>旋回速度が直線の最高速度を超えています。</source>
        <translation>The turn speed is higher than the top speed on straights.</translation>
    </message>
    <message>
        <source>%1の半径が大きすぎます (この区画では %2 mm まで)。</source>
        <translation>The radius of the %1 is too large (at most %2 mm for this cell size).</translation>
    </message>
    <message>
        <source>加速度が低すぎて、区画の対角の 1/4 の間に旋回速度に達しません。</source>
        <translation>The acceleration is too low to reach the turn speed within a quarter of a cell&apos;s diagonal.</translation>
    </message>
    <message>
        <source>斜めの最高速度</source>
        <translation>Top speed on diagonals</translation>
    </message>
    <message>
        <source>探索の速度</source>
        <translation>Search speed</translation>
    </message>
    <message>
        <source>旋回</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>読み込み...</source>
        <translation>Load...</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>機体設定 (*.json)</source>
        <translation>Mouse profile (*.json)</translation>
    </message>
    <message>
        <source>機体設定を読み込む</source>
        <translation>Load Mouse Profile</translation>
    </message>
    <message>
        <source>機体設定を保存</source>
        <translation>Save Mouse Profile</translation>
    </message>
    <message>
        <source>速度、加速度、半径はどれも正の数でなければなりません。</source>
        <translation>Every speed, the acceleration and every radius must be positive numbers.</translation>
    </message>
    <message>
        <source>探索の速度が斜めの最高速度を超えています。</source>
        <translation>The search speed exceeds the top speed on diagonals.</translation>
    </message>
    <message>
        <source>%1の速度が直線の最高速度を超えています。</source>
        <translation>The speed of the %1 exceeds the top speed on straights.</translation>
    </message>
    <message>
        <source>%1の速度が斜めの最高速度を超えています。</source>
        <translation>The speed of the %1 exceeds the top speed on diagonals.</translation>
    </message>
</context>
<context>
    <name>varnok::MouseProfileFile</name>
    <message>
        <source>JSON として読めません (%1 バイト目: %2)。</source>
        <translation>Not readable as JSON (byte %1: %2).</translation>
    </message>
    <message>
        <source>機体設定のファイルではありません (&quot;format&quot;: &quot;%1&quot; がありません)。</source>
        <translation>Not a mouse profile file (no &quot;format&quot;: &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>この版では読めない形式の版です (&quot;version&quot; は 1 だけ読めます)。</source>
        <translation>A format version this version cannot read (only &quot;version&quot; 1 can be read).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; がないか、数値ではありません。</source>
        <translation>&quot;%1&quot; is missing or not a number.</translation>
    </message>
    <message>
        <source>&quot;pitch_mm&quot; は 180 (クラシック) か 90 (ハーフサイズ) です: %1。</source>
        <translation>&quot;pitch_mm&quot; must be 180 (classic) or 90 (half-size): %1.</translation>
    </message>
    <message>
        <source>%1 に書き込めません: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1 を開けません: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は %2 から %3 までです: %4。</source>
        <translation>&quot;%1&quot; must be from %2 to %3: %4.</translation>
    </message>
</context>
<context>
    <name>varnok::MouseProgramsDialog</name>
    <message>
        <source>自作マウス</source>
        <translation>Mouse Programs</translation>
    </message>
    <message>
        <source>例: 私のマウス</source>
        <translation>e.g. My Mouse</translation>
    </message>
    <message>
        <source>例: python3 main.py</source>
        <translation>e.g. python3 main.py</translation>
    </message>
    <message>
        <source>プログラムと引数。シェルの引用符の規則で区切り、シェルを通さずに起動します</source>
        <translation>The program and its arguments, split by the shell&apos;s quoting rules and started without a shell</translation>
    </message>
    <message>
        <source>空欄: 現在のフォルダ</source>
        <translation>Empty: the current folder</translation>
    </message>
    <message>
        <source>参照...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>任意 例: make</source>
        <translation>Optional, e.g. make</translation>
    </message>
    <message>
        <source>走行の前に作業フォルダで実行します。失敗すると走行しません</source>
        <translation>Runs in the working folder before each run; if it fails, the run does not start</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>コマンドライン</source>
        <translation>Command line</translation>
    </message>
    <message>
        <source>作業フォルダ</source>
        <translation>Working folder</translation>
    </message>
    <message>
        <source>ビルドコマンド</source>
        <translation>Build command</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>走行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>新しいマウス</source>
        <translation>New Mouse</translation>
    </message>
    <message>
        <source>コマンドライン: %1</source>
        <translation>Command line: %1</translation>
    </message>
    <message>
        <source>コマンドラインを入力してください</source>
        <translation>Enter a command line</translation>
    </message>
    <message>
        <source>ビルドコマンド: %1</source>
        <translation>Build command: %1</translation>
    </message>
</context>
<context>
    <name>varnok::MouseReplay</name>
    <message>
        <source>北</source>
        <translation>North</translation>
    </message>
    <message>
        <source>北東</source>
        <translation>North-East</translation>
    </message>
    <message>
        <source>東</source>
        <translation>East</translation>
    </message>
    <message>
        <source>南東</source>
        <translation>South-East</translation>
    </message>
    <message>
        <source>南</source>
        <translation>South</translation>
    </message>
    <message>
        <source>南西</source>
        <translation>South-West</translation>
    </message>
    <message>
        <source>西</source>
        <translation>West</translation>
    </message>
    <message>
        <source>北西</source>
        <translation>North-West</translation>
    </message>
    <message>
        <source>命令 %1 / %2  %3  (%4, %5) 方位 %6</source>
        <translation>Command %1 / %2  %3  (%4, %5) facing %6</translation>
    </message>
</context>
<context>
    <name>varnok::MouseStepBar</name>
    <message>
        <source>x,y</source>
        <translation>x,y</translation>
    </message>
    <message>
        <source>止めるマスの座標 (右クリックでも選べます)</source>
        <translation>The cell to stop at (a right-click on a cell chooses it too)</translation>
    </message>
</context>
<context>
    <name>varnok::MouseStepControls</name>
    <message>
        <source>北</source>
        <translation>North</translation>
    </message>
    <message>
        <source>北東</source>
        <translation>North-East</translation>
    </message>
    <message>
        <source>東</source>
        <translation>East</translation>
    </message>
    <message>
        <source>南東</source>
        <translation>South-East</translation>
    </message>
    <message>
        <source>南</source>
        <translation>South</translation>
    </message>
    <message>
        <source>南西</source>
        <translation>South-West</translation>
    </message>
    <message>
        <source>西</source>
        <translation>West</translation>
    </message>
    <message>
        <source>北西</source>
        <translation>North-West</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>続行</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>一時停止した走行を続ける</source>
        <translation>Continue the paused run</translation>
    </message>
    <message>
        <source>1マス</source>
        <translation>One cell</translation>
    </message>
    <message>
        <source>マウスが次のマスに入るまで実行して止まる</source>
        <translation>Run until the mouse has entered the next cell, then pause</translation>
    </message>
    <message>
        <source>1コマンド</source>
        <translation>One command</translation>
    </message>
    <message>
        <source>プログラムの命令をちょうど 1 つ実行して止まる</source>
        <translation>Execute exactly one more command of the program, then pause</translation>
    </message>
    <message>
        <source>ここまで実行</source>
        <translation>Run to cell</translation>
    </message>
    <message>
        <source>マウスが指定したマスに入るまで実行して止まる</source>
        <translation>Run until the mouse enters the chosen cell, then pause</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>プログラムとそれが起動したものをすべて終了する</source>
        <translation>End the program and everything it started</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>ここまで実行 %1</source>
        <translation>Run to %1</translation>
    </message>
    <message>
        <source>1コマンド実行中</source>
        <translation>Executing one command</translation>
    </message>
    <message>
        <source>次のマスまで実行中</source>
        <translation>Running to the next cell</translation>
    </message>
    <message>
        <source>%1 まで実行中</source>
        <translation>Running to %1</translation>
    </message>
    <message>
        <source>マウスは %1 %2向き</source>
        <translation>the mouse at %1 facing %2</translation>
    </message>
    <message>
        <source>次の命令「%1」</source>
        <translation>next command “%1”</translation>
    </message>
    <message>
        <source>プログラムの次の命令を待っています</source>
        <translation>waiting for the program&apos;s next command</translation>
    </message>
    <message>
        <source>一時停止中: %1  %2</source>
        <translation>Paused: %1  %2</translation>
    </message>
    <message>
        <source>プログラムの次の命令を実行せずに待たせる / 再開する</source>
        <translation>Holds the program&apos;s next command, or lets the run go on</translation>
    </message>
    <message>
        <source>走行は終わりました</source>
        <translation>The run is over</translation>
    </message>
    <message>
        <source>x は 0〜%1、y は 0〜%2</source>
        <translation>x 0 to %1, y 0 to %2</translation>
    </message>
    <message>
        <source>止めるマスを x,y で入力してください (%1)</source>
        <translation>Type the cell to stop at as x,y (%1)</translation>
    </message>
    <message>
        <source>「%1」は迷路の外です (%2)</source>
        <translation>&quot;%1&quot; is outside the maze (%2)</translation>
    </message>
    <message>
        <source>「%1」はマスの座標ではありません: x,y の形で入力してください (%2)</source>
        <translation>&quot;%1&quot; is not a cell: type it as x,y (%2)</translation>
    </message>
    <message>
        <source>実行中 (F5 で一時停止)</source>
        <translation>Running (F5 pauses)</translation>
    </message>
    <message>
        <source>(F5 で再開)</source>
        <translation>(F5 continues)</translation>
    </message>
</context>
<context>
    <name>varnok::RandomMazeDialog</name>
    <message>
        <source>ランダム迷路</source>
        <translation>Random Maze</translation>
    </message>
    <message>
        <source>同じシードからは同じ迷路ができます</source>
        <translation>The same seed always gives the same maze</translation>
    </message>
    <message>
        <source>取り除く内壁の割合。0 % は行き止まりだけの迷路です</source>
        <translation>The share of inner walls to remove. At 0 % the maze has dead ends only, no loops</translation>
    </message>
    <message>
        <source>迷路設定のゴール位置を迷路の中央にする</source>
        <translation>Set the goals in the maze settings to the maze&apos;s centre</translation>
    </message>
    <message>
        <source>迷路サイズ</source>
        <translation>Maze size</translation>
    </message>
    <message>
        <source>シード</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>ループの割合</source>
        <translation>Loop share</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 × %2（迷路設定の値）</source>
        <translation>%1 × %2 (from the maze settings)</translation>
    </message>
</context>
<context>
    <name>varnok::RecentFilesMenu</name>
    <message>
        <source>最近使ったファイル(&amp;R)</source>
        <translation>&amp;Recent Files</translation>
    </message>
    <message>
        <source>最近開いた、または保存した迷路ファイルを開く</source>
        <translation>Open a maze file opened or saved recently</translation>
    </message>
    <message>
        <source>(なし)</source>
        <translation>(none)</translation>
    </message>
</context>
<context>
    <name>varnok::ReplayTimeline</name>
    <message>
        <source>北</source>
        <translation>north</translation>
    </message>
    <message>
        <source>東</source>
        <translation>east</translation>
    </message>
    <message>
        <source>南</source>
        <translation>south</translation>
    </message>
    <message>
        <source>西</source>
        <translation>west</translation>
    </message>
    <message>
        <source>走行の再生</source>
        <translation>Replay Run</translation>
    </message>
    <message>
        <source>最初 (Home)</source>
        <translation>First (Home)</translation>
    </message>
    <message>
        <source>1手戻る (←)</source>
        <translation>Step back (←)</translation>
    </message>
    <message>
        <source>再生/一時停止 (Space)</source>
        <translation>Play/Pause (Space)</translation>
    </message>
    <message>
        <source>1手進む (→)</source>
        <translation>Step forward (→)</translation>
    </message>
    <message>
        <source>最後 (End)</source>
        <translation>Last (End)</translation>
    </message>
    <message>
        <source>%1 手/秒</source>
        <translation>%1 steps/s</translation>
    </message>
    <message>
        <source>手 %1 / %2  (%3, %4) 方位 %5</source>
        <translation>Step %1 / %2  (%3, %4) facing %5</translation>
    </message>
    <message>
        <source>1命令ずつ</source>
        <translation>By command</translation>
    </message>
    <message>
        <source>1マスずつ</source>
        <translation>By cell</translation>
    </message>
    <message>
        <source>スライダーと ← → で、命令ごとに進むか、マウスが次のマスに入るまで進むか</source>
        <translation>Whether the slider and ← → move one command at a time or until the mouse enters the next cell</translation>
    </message>
</context>
<context>
    <name>varnok::StartPage</name>
    <message>
        <source>Varnok へようこそ</source>
        <translation>Welcome to Varnok</translation>
    </message>
    <message>
        <source>迷路を描くか開き、マウスを走らせてみましょう。使い方はヘルプ → 使い方ガイドにあります。</source>
        <translation>Draw or open a maze and let a mouse run in it. Help → Guide tells how.</translation>
    </message>
    <message>
        <source>はじめる</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>新しい迷路(&amp;N)</source>
        <translation>&amp;New Maze</translation>
    </message>
    <message>
        <source>枠だけの 32 x 32 の迷路を描き始める</source>
        <translation>Start drawing a framed 32 x 32 maze</translation>
    </message>
    <message>
        <source>迷路を開く(&amp;O)...</source>
        <translation>&amp;Open a Maze...</translation>
    </message>
    <message>
        <source>迷路データファイルを開く</source>
        <translation>Open a maze file</translation>
    </message>
    <message>
        <source>迷路ライブラリ(&amp;L)...</source>
        <translation>Maze &amp;Library...</translation>
    </message>
    <message>
        <source>フォルダーの迷路を縮小図で見て選ぶ</source>
        <translation>Choose among the mazes of a folder by their pictures</translation>
    </message>
    <message>
        <source>組み込みマウスを走らせる(&amp;B)</source>
        <translation>Run the &amp;Built-in Mouse</translation>
    </message>
    <message>
        <source>同梱の 16 x 16 迷路を開き、組み込みのマウスで探索する</source>
        <translation>Open a shipped 16 x 16 maze and let the built-in mouse explore it</translation>
    </message>
    <message>
        <source>自作マウスの例を走らせる(&amp;E)</source>
        <translation>Run an &amp;Example Mouse Program</translation>
    </message>
    <message>
        <source>同梱の 16 x 16 迷路を開き、例のマウスプログラムを走らせる</source>
        <translation>Open a shipped 16 x 16 maze and run an example mouse program on it</translation>
    </message>
    <message>
        <source>最近使ったファイル</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>まだありません。開いた迷路ファイルがここに並びます。</source>
        <translation>None yet. The maze files you open are listed here.</translation>
    </message>
    <message>
        <source>同梱の迷路が見つかりません (%1)。迷路を開くか新しく描いてから走らせてください。</source>
        <translation>The shipped maze was not found (%1). Open a maze or draw a new one, then run.</translation>
    </message>
    <message>
        <source>mazes フォルダーがありません</source>
        <translation>there is no mazes folder</translation>
    </message>
    <message>
        <source>例のマウスプログラムが見つかりません。examples/mice をビルドするか、ツール → 自作マウス... で自分のプログラムを登録してください。</source>
        <translation>No example mouse program was found. Build examples/mice, or register your own program with Tools → Mouse Programs....</translation>
    </message>
</context>
<context>
    <name>varnok::StrategyComparisonWindow</name>
    <message>
        <source>中断</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>未実行</source>
        <translation>Not run</translation>
    </message>
    <message>
        <source>戦略比較</source>
        <translation>Strategy Comparison</translation>
    </message>
    <message>
        <source>アルゴリズム</source>
        <translation>Algorithm</translation>
    </message>
    <message>
        <source>戦略</source>
        <translation>Strategy</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>探索歩数</source>
        <translation>Search steps</translation>
    </message>
    <message>
        <source>最短経路 歩</source>
        <translation>Shortest route steps</translation>
    </message>
    <message>
        <source>最短経路 折</source>
        <translation>Shortest route turns</translation>
    </message>
    <message>
        <source>計画回数</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>最短の証明</source>
        <translation>Shortest proven</translation>
    </message>
    <message>
        <source>最短走行 推定(直交) s</source>
        <translation>Fast run est. (orthogonal) s</translation>
    </message>
    <message>
        <source>(斜め) s</source>
        <translation>(diagonal) s</translation>
    </message>
    <message>
        <source>探索+最短走行 s</source>
        <translation>Search + fast run s</translation>
    </message>
    <message>
        <source>探索後の最短経路の区画数</source>
        <translation>Cells on the shortest route after the search</translation>
    </message>
    <message>
        <source>探索後の最短経路の曲がりの数</source>
        <translation>Turns on the shortest route after the search</translation>
    </message>
    <message>
        <source>探索で確かめた通路だけを通る最短時間の走行の推定 (直交の動きのみ)</source>
        <translation>Estimated fastest run through the passages verified by the search (orthogonal moves only)</translation>
    </message>
    <message>
        <source>同じく斜め走行も使う場合</source>
        <translation>The same, with diagonal moves too</translation>
    </message>
    <message>
        <source>探索そのものの時間 (全区画を旋回速度で走行) と斜めの最短走行の合計</source>
        <translation>The time of the search itself (every cell at turn speed) plus the diagonal fast run</translation>
    </message>
    <message>
        <source>未知の壁をすべて無いものとしても、それより短い経路がないこと</source>
        <translation>No shorter route exists even with every unknown wall taken as absent</translation>
    </message>
    <message>
        <source>行をダブルクリックすると、その組み合わせで迷路を走行します（速度は走行設定のまま）。
太字は各列の最良値です。</source>
        <translation>Double-click a row to run the maze with that combination (at the speed of the run settings).
Bold marks the best figure of each column.</translation>
    </message>
    <message>
        <source>CSVで保存...</source>
        <translation>Save as CSV...</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>CSVファイル(*.csv) (*.csv)</source>
        <translation>CSV files (*.csv) (*.csv)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*) (*)</source>
        <translation>All files (*.*) (*)</translation>
    </message>
    <message>
        <source>戦略比較 - %1</source>
        <translation>Strategy Comparison - %1</translation>
    </message>
    <message>
        <source>迷路「%1」
サイズ %2 × %3&#x3000;ゴール %4
%5 通りの探索を %6 ミリ秒で比較しました。</source>
        <translation>Maze &quot;%1&quot;
Size %2 × %3   Goal %4
Compared %5 searches in %6 ms.</translation>
    </message>
    <message>
        <source>証明済み</source>
        <translation>Proven</translation>
    </message>
    <message>
        <source>未証明</source>
        <translation>Not proven</translation>
    </message>
    <message>
        <source>自作マウス</source>
        <translation>Mouse program</translation>
    </message>
    <message>
        <source>実行中…</source>
        <translation>Running…</translation>
    </message>
    <message>
        <source>ゴール到達</source>
        <translation>Goal reached</translation>
    </message>
    <message>
        <source>失敗</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>ゴール未到達</source>
        <translation>Goal not reached</translation>
    </message>
    <message>
        <source>CSVファイル「%1」を保存できません: %2。</source>
        <translation>Cannot save the CSV file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>比較した迷路ウインドはもう閉じられています。</source>
        <translation>The compared maze window has been closed.</translation>
    </message>
    <message>
        <source>待機中</source>
        <translation>Waiting</translation>
    </message>
</context>
<context>
    <name>varnok::TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>About Varnok</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>© 2026 Varnok 開発チーム</source>
        <translation>© 2026 The Varnok Team</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>varnok::TFRun</name>
    <message>
        <source>斜め優先</source>
        <translation>Diagonals first</translation>
    </message>
    <message>
        <source>区画数優先</source>
        <translation>Fewest cells</translation>
    </message>
    <message>
        <source>直線優先１</source>
        <translation>Straights first 1</translation>
    </message>
    <message>
        <source>直線優先２</source>
        <translation>Straights first 2</translation>
    </message>
    <message>
        <source>直線優先３</source>
        <translation>Straights first 3</translation>
    </message>
    <message>
        <source>直線優先４</source>
        <translation>Straights first 4</translation>
    </message>
    <message>
        <source>直線優先５</source>
        <translation>Straights first 5</translation>
    </message>
    <message>
        <source>探索アルゴリズム０</source>
        <translation>Search algorithm 0</translation>
    </message>
    <message>
        <source>探索アルゴリズム１</source>
        <translation>Search algorithm 1</translation>
    </message>
    <message>
        <source>探索アルゴリズム２</source>
        <translation>Search algorithm 2</translation>
    </message>
    <message>
        <source>探索アルゴリズム３</source>
        <translation>Search algorithm 3</translation>
    </message>
    <message>
        <source>未探査の区画が無くなるまでスタートとゴールの間を往復する</source>
        <translation>Goes back and forth between the start and the goal until no unexplored cell is left</translation>
    </message>
    <message>
        <source>スタートからゴールまでの最短コース上の未探査区画に向かって探索する</source>
        <translation>Searches towards the unexplored cells on the shortest route from the start to the goal</translation>
    </message>
    <message>
        <source>スタートとゴールの間を往復するが現在位置から目的地までが通過済なら目的地を変更する</source>
        <translation>Goes back and forth between the start and the goal, but changes its target when the way there has been travelled already</translation>
    </message>
    <message>
        <source>最初のゴール後スタートからゴールまでの最短コース上の未探査区画に向かって探索する</source>
        <translation>After reaching the goal once, searches towards the unexplored cells on the shortest route from the start to the goal</translation>
    </message>
    <message>
        <source>走行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>走行速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>歩数マップを表示する</source>
        <translation>Show step map</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>varnok::TFgoal</name>
    <message>
        <source>迷路設定</source>
        <translation>Maze Settings</translation>
    </message>
    <message>
        <source>迷路サイズ</source>
        <translation>Maze size</translation>
    </message>
    <message>
        <source>ゴール位置１</source>
        <translation>Goal 1</translation>
    </message>
    <message>
        <source>ゴール位置２</source>
        <translation>Goal 2</translation>
    </message>
    <message>
        <source>ゴール位置３</source>
        <translation>Goal 3</translation>
    </message>
    <message>
        <source>ゴール位置４</source>
        <translation>Goal 4</translation>
    </message>
</context>
<context>
    <name>varnok::TMainForm</name>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>新規|新規ファイルの作成</source>
        <translation>New|Create a new file</translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>開く|ファイルを開く</source>
        <translation>Open|Open a file</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>閉じる|現在のファイルを閉じる</source>
        <translation>Close|Close the current file</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>保存|現在のファイルを保存</source>
        <translation>Save|Save the current file</translation>
    </message>
    <message>
        <source>名前をつけて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>別名保存|ファイルに別の名前をつけて保存</source>
        <translation>Save As|Save the file under a new name</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>終了|アプリケーションの終了</source>
        <translation>Exit|Quit the application</translation>
    </message>
    <message>
        <source>切り取り(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>切り取り|選択部分を削除しｋリップボードに送る</source>
        <translation>Cut|Remove the selection and put it on the clipboard</translation>
    </message>
    <message>
        <source>コピー(&amp;C)...</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>コピー|選択部分をコピーしクリップボードに送る</source>
        <translation>Copy|Copy the selection to the clipboard</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>貼り付け|クリップボードの内容を挿入</source>
        <translation>Paste|Insert the contents of the clipboard</translation>
    </message>
    <message>
        <source>重ねて表示(&amp;C)</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>並べて表示</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>水平に並べて表示(&amp;H)</source>
        <translation>Tile &amp;Horizontally</translation>
    </message>
    <message>
        <source>水平に並べて表示</source>
        <translation>Tile Horizontally</translation>
    </message>
    <message>
        <source>垂直に並べて表示(&amp;V)</source>
        <translation>Tile &amp;Vertically</translation>
    </message>
    <message>
        <source>垂直に並べて表示</source>
        <translation>Tile Vertically</translation>
    </message>
    <message>
        <source>すべてを最小化(&amp;M)</source>
        <translation>&amp;Minimize All</translation>
    </message>
    <message>
        <source>すべてを最小化</source>
        <translation>Minimize All</translation>
    </message>
    <message>
        <source>アイコンの整列(&amp;A)</source>
        <translation>&amp;Arrange Icons</translation>
    </message>
    <message>
        <source>アイコンの整列</source>
        <translation>Arrange Icons</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About Varnok...</translation>
    </message>
    <message>
        <source>バージョン情報|バージョンなど固有情報を表示</source>
        <translation>About|Show the version and other program information</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>走行|迷路を探索して最短経路を求める</source>
        <translation>Run|Search the maze and find the shortest route</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>ファイル関連の機能</source>
        <translation>File commands</translation>
    </message>
    <message>
        <source>迷路ウインド新規作成(&amp;N)</source>
        <translation>&amp;New Maze Window</translation>
    </message>
    <message>
        <source>新規|新しい迷路ウインドを開く</source>
        <translation>New|Open a new maze window</translation>
    </message>
    <message>
        <source>迷路データファイルを開く(&amp;O)</source>
        <translation>&amp;Open Maze File...</translation>
    </message>
    <message>
        <source>迷路ウインドを閉じる(&amp;C)</source>
        <translation>&amp;Close Maze Window</translation>
    </message>
    <message>
        <source>迷路データの上書き保存(&amp;S)</source>
        <translation>&amp;Save Maze</translation>
    </message>
    <message>
        <source>保存|現在の迷路データをファイルに保存</source>
        <translation>Save|Save the current maze to its file</translation>
    </message>
    <message>
        <source>迷路データに名前をつけて保存(&amp;A)...</source>
        <translation>Save Maze &amp;As...</translation>
    </message>
    <message>
        <source>別名保存|迷路データに名前を付けてファイルに保存</source>
        <translation>Save As|Save the maze to a file under a new name</translation>
    </message>
    <message>
        <source>走行</source>
        <translation>Run...</translation>
    </message>
    <message>
        <source>迷路設定</source>
        <translation>Maze Settings...</translation>
    </message>
    <message>
        <source>ウィンドウ(&amp;W)</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>ウィンドウ操作の機能</source>
        <translation>Window commands</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ヘルプトピック</source>
        <translation>Help topics</translation>
    </message>
    <message>
        <source>開く|迷路データファイルを開く</source>
        <translation>Open|Open a maze file</translation>
    </message>
    <message>
        <source>保存|迷路データをファイルに保存</source>
        <translation>Save|Save the maze to its file</translation>
    </message>
    <message>
        <source>迷路データファイル(*.maz)</source>
        <translation>Maze files (*.maz)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>迷路図テキスト・256バイト迷路(*.txt *.maze *.maz *.bin)</source>
        <translation>Maze text and 256-byte mazes (*.txt *.maze *.maz *.bin)</translation>
    </message>
    <message>
        <source>迷路データファイル(バイナリ)</source>
        <translation>Maze file (binary)</translation>
    </message>
    <message>
        <source>迷路データファイル(テキスト)</source>
        <translation>Maze file (text)</translation>
    </message>
    <message>
        <source>全てのファイル(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>戦略比較</source>
        <translation>Strategy Comparison</translation>
    </message>
    <message>
        <source>比較した迷路ウインドはもう閉じられています。</source>
        <translation>The maze window that was compared has been closed.</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>迷路ライブラリ(&amp;L)...</source>
        <translation>Maze &amp;Library...</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
</context>
<context>
    <name>varnok::ToolCommands</name>
    <message>
        <source>ツール(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>迷路を調べる道具</source>
        <translation>Tools for examining the maze</translation>
    </message>
    <message>
        <source>戦略比較(&amp;C)...</source>
        <translation>Strategy &amp;Comparison...</translation>
    </message>
    <message>
        <source>すべての探索アルゴリズムと戦略をこの迷路で試して表にする</source>
        <translation>Try every search algorithm and strategy on this maze and tabulate the results</translation>
    </message>
    <message>
        <source>迷路チェック(&amp;K)...</source>
        <translation>Maze Chec&amp;k...</translation>
    </message>
    <message>
        <source>この迷路が大会の迷路の規則に合っているかを調べる</source>
        <translation>Check whether this maze follows the contest maze rules</translation>
    </message>
    <message>
        <source>ランダム迷路(&amp;R)...</source>
        <translation>&amp;Random Maze...</translation>
    </message>
    <message>
        <source>シードから迷路を作って新しい迷路ウインドに開く</source>
        <translation>Make a maze from a seed and open it in a new maze window</translation>
    </message>
    <message>
        <source>自作マウス(&amp;M)...</source>
        <translation>&amp;Mouse Programs...</translation>
    </message>
    <message>
        <source>標準入出力で命令するマウスのプログラムをこの迷路で走らせる</source>
        <translation>Run a mouse program that gives its commands over standard input and output on this maze</translation>
    </message>
    <message>
        <source>最速経路を表示(&amp;F)</source>
        <translation>Show &amp;Fastest Route</translation>
    </message>
    <message>
        <source>探索で確かめた通路だけを通る最短時間の走行 (斜めあり) を迷路に描く</source>
        <translation>Draw on the maze the fastest run (with diagonals) through the passages verified by the search</translation>
    </message>
    <message>
        <source>走行の再生(&amp;L)...</source>
        <translation>Rep&amp;lay Run...</translation>
    </message>
    <message>
        <source>最後の走行を1手ずつ、または好きな速さで見直す</source>
        <translation>Review the last run step by step or at any speed</translation>
    </message>
    <message>
        <source>画像として保存(&amp;P)...</source>
        <translation>Save as &amp;Image...</translation>
    </message>
    <message>
        <source>迷路ウインドの絵を PNG 画像ファイルに保存する</source>
        <translation>Save the picture of the maze window as a PNG image file</translation>
    </message>
    <message>
        <source>機体設定</source>
        <translation>Mouse Profile...</translation>
    </message>
    <message>
        <source>最短走行の推定に使うマウスの速度、加速度、ターンの半径</source>
        <translation>The mouse&apos;s speeds, acceleration and turn radii used to estimate fast runs</translation>
    </message>
    <message>
        <source>PNG画像 等倍(483×483) (*.png)</source>
        <translation>PNG image, actual size (483×483) (*.png)</translation>
    </message>
    <message>
        <source>PNG画像 2倍(966×966) (*.png)</source>
        <translation>PNG image, double size (966×966) (*.png)</translation>
    </message>
    <message>
        <source>アニメーションGIF 最後の走行 (*.gif)</source>
        <translation>Animated GIF of the last run (*.gif)</translation>
    </message>
    <message>
        <source>戦略比較</source>
        <translation>Strategy Comparison</translation>
    </message>
    <message>
        <source>比較する迷路ウインドがありません。迷路を開くか新規作成してから選んでください。</source>
        <translation>There is no maze window to compare on. Open a maze or create a new one, then choose this again.</translation>
    </message>
    <message>
        <source>最速経路を表示</source>
        <translation>Show Fastest Route</translation>
    </message>
    <message>
        <source>走行した迷路ウインドがありません。迷路で走行してから選んでください。</source>
        <translation>There is no maze window that has been run. Run on a maze, then choose this again.</translation>
    </message>
    <message>
        <source>走行中です。走行が終わってから選んでください。</source>
        <translation>A run is in progress. Choose this again when it has finished.</translation>
    </message>
    <message>
        <source>探索で確かめた通路だけではゴールに着けません。</source>
        <translation>The goal cannot be reached through the passages verified by the search alone.</translation>
    </message>
    <message>
        <source>最速経路 推定 %1 秒 (斜めあり)</source>
        <translation>Fastest route: estimated %1 s (with diagonals)</translation>
    </message>
    <message>
        <source>迷路チェック</source>
        <translation>Maze Check</translation>
    </message>
    <message>
        <source>調べる迷路ウインドがありません。迷路を開くか新規作成してから選んでください。</source>
        <translation>There is no maze window to check. Open a maze or create a new one, then choose this again.</translation>
    </message>
    <message>
        <source>この迷路ウインドには再生できる走行がありません。走行させた迷路か、そのマウス内部情報を選んでください。</source>
        <translation>This maze window has no run to replay. Select the maze that was run, or its Mouse Info window.</translation>
    </message>
    <message>
        <source>アニメーションGIF</source>
        <translation>Animated GIF</translation>
    </message>
    <message>
        <source>画像ファイル「%1」を保存できません: %2。</source>
        <translation>Cannot save the image file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>走行の再生</source>
        <translation>Replay Run</translation>
    </message>
    <message>
        <source>乱数迷路 シード %1 ループ %2%</source>
        <translation>Random maze, seed %1, loops %2%</translation>
    </message>
    <message>
        <source>画像として保存</source>
        <translation>Save as Image</translation>
    </message>
    <message>
        <source>画像にする迷路ウインドがありません。</source>
        <translation>There is no maze window to save as an image.</translation>
    </message>
    <message>
        <source>このマウス内部情報の走行の迷路ウインドはもう閉じられています。迷路ウインドを選んでください。</source>
        <translation>The maze window of this info window&apos;s run has been closed. Choose a maze window.</translation>
    </message>
    <message>
        <source>迷路ウインドがありません。</source>
        <translation>There is no maze window.</translation>
    </message>
    <message>
        <source>この迷路ウインドでは最後の走行をしていません。最後に走行した迷路「%1」か、そのマウス内部情報を選んでください。</source>
        <translation>The last run was not on this maze window. Choose the maze of the last run, “%1”, or its info window.</translation>
    </message>
    <message>
        <source>最短走行を再生(&amp;A)...</source>
        <translation>Play the Fast Run (&amp;A)...</translation>
    </message>
    <message>
        <source>最速経路を走るマウスを実時間やスローモーションで動かし、速度のグラフと並べて見る</source>
        <translation>Watch the mouse drive the fastest route at real time or in slow motion, beside its speed chart</translation>
    </message>
    <message>
        <source>最短走行を再生</source>
        <translation>Play the Fast Run</translation>
    </message>
    <message>
        <source>ベンチマーク(&amp;B)...</source>
        <translation>&amp;Benchmark...</translation>
    </message>
    <message>
        <source>選んだマウスを多くの迷路で走らせて、表とチャートで比べる</source>
        <translation>Run chosen mice over many mazes and compare them in tables and charts</translation>
    </message>
    <message>
        <source>地図の誤りを表示(&amp;E)</source>
        <translation>Show Map &amp;Errors</translation>
    </message>
    <message>
        <source>自作マウスが宣言した壁と本当の迷路との食い違いをマウス内部情報に描く</source>
        <translation>Draws in the mouse information window where your mouse&apos;s declared walls disagree with the true maze</translation>
    </message>
</context>
</TS>
