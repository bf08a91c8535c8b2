#pragma once
// ヘルプ → 使い方ガイド, a short guide to the application in the language shown, and
// ヘルプ → キーボードショートカット, the keys of the menus and of a mouse program's stepping. Both
// are windows of their own that leave the rest usable.

#include <QDialog>
#include <QObject>

class QAction;
class QTableWidget;
class QTextBrowser;

namespace varnok {

class TMainForm;

// The guide's text (Markdown) in the language the interface shows.
QString GuideText();

class HelpMenu : public QObject {
    Q_OBJECT

public:
    // Adds the items to the ヘルプ menu, before the version box.
    explicit HelpMenu(TMainForm& main);

    QAction* GuideItem = nullptr;
    QAction* ShortcutsItem = nullptr;

    void ShowGuide();
    void ShowShortcuts();
    // The windows once shown, else null.
    QDialog* GuideWindow() const { return guide_; }
    QDialog* ShortcutsWindow() const { return shortcuts_; }
    QTextBrowser* GuideBrowser() const;
    QTableWidget* ShortcutTable() const;

private:
    void FillShortcuts();

    TMainForm& main_;
    QDialog* guide_ = nullptr;
    QDialog* shortcuts_ = nullptr;
};

}  // namespace varnok
