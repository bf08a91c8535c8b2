/*
 * Builds the language submenu under 設定. It has two checkable items made exclusive by an action
 * group, then a greyed note, and handlers that only store the choice.
 */
#include "LanguageMenu.h"

#include <QActionGroup>
#include <QMenu>

#include "UiLanguage.h"

namespace varnok {

LanguageMenu::LanguageMenu(QMenu& settings) : QObject(&settings) {
    Menu = settings.addMenu(QStringLiteral("表示言語 / Language"));
    Menu->setObjectName(QStringLiteral("LanguageMenu"));
    auto* group = new QActionGroup(Menu);
    Japanese = Menu->addAction(QStringLiteral("日本語"));
    English = Menu->addAction(QStringLiteral("English"));
    for (QAction* action : {Japanese, English}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    (StoredUiLanguage() == UiLanguage::English ? English : Japanese)->setChecked(true);
    Menu->addSeparator();
    // Disabled, so it reads as a note and cannot be chosen.
    QAction* note = Menu->addAction(tr("次回の起動から切り替わります"));
    note->setEnabled(false);

    connect(Japanese, &QAction::triggered, this, [] { StoreUiLanguage(UiLanguage::Japanese); });
    connect(English, &QAction::triggered, this, [] { StoreUiLanguage(UiLanguage::English); });
}

}  // namespace varnok
