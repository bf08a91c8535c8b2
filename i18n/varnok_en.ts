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
        <source>ファイル「%1」を読み込めません: %2。</source>
        <translation>Cannot read file “%1”: %2.</translation>
    </message>
    <message>
        <source>ファイル「%1」を保存できません: %2。</source>
        <translation>Cannot save file “%1”: %2.</translation>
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
        <translation>%1 steps</translation>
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
        <translation>Shortest route: %1 steps, %2 turns</translation>
    </message>
    <message>
        <source>マウス内部情報</source>
        <translation>Mouse Info</translation>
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
    <name>WallEditCommand</name>
    <message>
        <source>壁の変更</source>
        <translation>Change Wall</translation>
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
    <name>varnok::LanguageMenu</name>
    <message>
        <source>次回の起動から切り替わります</source>
        <translation>Takes effect at the next start</translation>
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
        <source>設定</source>
        <translation>Settings</translation>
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
</context>
</TS>
