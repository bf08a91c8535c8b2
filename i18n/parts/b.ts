<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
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
        <translation>Distance: %1 cells  Turns: %2  Effective distance: %3</translation>
    </message>
    <message>
        <source>最良走行 %1区画  旋回 %2回  実効距離 %3</source>
        <translation>Best run: %1 cells  Turns: %2  Effective distance: %3</translation>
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
        <translation>%1 cells, %2 turns</translation>
    </message>
    <message>
        <source>距離 %1  旋回 %2  実効距離 %3  最良 %4  スコア %5  衝突 %6</source>
        <translation>Distance %1  Turns %2  Effective distance %3  Best %4  Score %5  Crashes %6</translation>
    </message>
    <message>
        <source>自作マウス走行終了</source>
        <translation>Mouse Program Run Finished</translation>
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
        <source>旋回速度 (探索も)</source>
        <translation>Turn speed (also for search)</translation>
    </message>
    <message>
        <source>半径 %1</source>
        <translation>Radius, %1</translation>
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
        <translation>Mouse Profile</translation>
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
</context>
</TS>
