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
</TS>
