#pragma once
// Window managers cut a caption that does not fit beside their title-bar buttons ("探…"), so
// "探索終了" and "探索不能" could not be told apart. Every dialog and message box of the
// application is made at least as wide as its caption needs, measured with the title font
// plus room for the window manager's icon and buttons.

#include <QString>

class QWidget;

namespace varnok {

// The width a top-level window needs to show caption whole: the caption in a bold title font
// plus the allowance for the title-bar icon, the three buttons and the frame.
int CaptionWidth(const QString& caption);
int CaptionAllowance();

// Widens window (a dialog or message box) to CaptionWidth of its title when it is narrower. A
// message box sizes itself when shown, so it gets a strut in its layout instead; a fixed-size
// dialog keeps its contents centred.
void FitCaption(QWidget& window);

}  // namespace varnok
