#pragma once
// Window managers cut a caption that does not fit beside their title-bar buttons ("探…"), so
// "探索終了" and "探索不能" could not be told apart. Every dialog and message box of the
// application is made at least as wide as its caption needs, measured with the title font
// plus room for the window manager's icon and buttons.

#include <QString>

class QFontMetrics;
class QMdiSubWindow;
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

// A path as a caption that fits width in metrics, the file name whole where it fits: the leading
// folders give way first ("…/maze/ab.maz"), then the middle of the name ("very…name.maz").
QString FitPathCaption(const QString& path, const QFontMetrics& metrics, int width);

// The title of an MDI window showing caption: FitPathCaption into its title bar's room less an
// asterisk's, then the mark where Qt shows the asterisk of unsaved changes ("[*]"; one in the
// caption itself doubled, which the title shows as it is).
QString SubWindowTitle(const QMdiSubWindow& window, const QString& caption);

}  // namespace varnok
