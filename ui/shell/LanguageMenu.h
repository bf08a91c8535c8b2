#pragma once
// 設定 → "表示言語 / Language": 日本語 or English. The menu names itself and the languages the
// same way in both languages, so that whoever cannot read the current one still finds it. The
// choice is stored and applies at the next start, which the menu says.

#include <QObject>

class QAction;
class QMenu;

namespace varnok {

class LanguageMenu : public QObject {
    Q_OBJECT

public:
    // Adds the submenu to `settings`; the stored choice is checked.
    explicit LanguageMenu(QMenu& settings);

    QMenu* Menu = nullptr;
    QAction* Japanese = nullptr;
    QAction* English = nullptr;
};

}  // namespace varnok
