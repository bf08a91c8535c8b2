#pragma once
// ファイル → 最近使ったファイル: the recent maze files, numbered, filled each time it opens.

#include <QObject>

class QMenu;

namespace varnok {

class TMainForm;

class RecentFilesMenu : public QObject {
    Q_OBJECT

public:
    // Adds the submenu to the ファイル menu after its library item.
    explicit RecentFilesMenu(TMainForm& main);

    QMenu* Menu = nullptr;

    // The items for the list as it is now; a disabled "(なし)" when it is empty.
    void Fill();

private:
    TMainForm& main_;
};

}  // namespace varnok
