#pragma once
// ツール → ベンチマーク: the benchmark window wired to the application: its mazes from the maze
// library or the open maze windows, its programs from the program list, and live runs in maze
// windows.

namespace varnok {

class TMainForm;

// Shows the benchmark window, made on first use.
void ShowBenchmarkWindow(TMainForm& mainForm);

}  // namespace varnok
