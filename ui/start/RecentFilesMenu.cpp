/*
 * Builds the recent-files submenu once and rebuilds its items from RecentFiles each time the menu
 * is about to show, so a file added or dropped elsewhere appears without any further notice.
 */
#include "ui/start/RecentFilesMenu.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include "ui/shell/TMainForm.h"
#include "ui/start/RecentFiles.h"

namespace varnok {

RecentFilesMenu::RecentFilesMenu(TMainForm& main) : QObject(&main), main_(main) {
    Menu = new QMenu(tr("最近使ったファイル(&R)"), main.File1);
    Menu->setObjectName(QStringLiteral("RecentFilesMenu"));
    Menu->menuAction()->setStatusTip(tr("最近開いた、または保存した迷路ファイルを開く"));
    QAction* library = main.File1->findChild<QAction*>(QStringLiteral("FileLibraryItem"));
    const QList<QAction*> items = main.File1->actions();
    const qsizetype at = items.indexOf(library);
    // Goes before the item that follows the library item; if that item is missing or last,
    // insertMenu with null appends the submenu at the end.
    main.File1->insertMenu(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, Menu);
    connect(Menu, &QMenu::aboutToShow, this, &RecentFilesMenu::Fill);
    Fill();
}

void RecentFilesMenu::Fill() {
    Menu->clear();
    const QStringList paths = RecentFiles();
    if (paths.isEmpty()) {
        Menu->addAction(tr("(なし)"))->setEnabled(false);
        return;
    }
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QString shown = QDir::toNativeSeparators(paths[i]);
        // A '&' in a path is doubled so it shows as itself rather than marking a mnemonic.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Items one to nine get the mnemonics 1 to 9; the tenth, i = 9, shows "10" with 0 as its
        // mnemonic.
        const QString text = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(shown)
                                   : QStringLiteral("1&0 %1").arg(shown);
        QAction* item = Menu->addAction(text);
        item->setStatusTip(paths[i]);
        const QString path = paths[i];
        // Later, once the menu is closed, so that no message box runs inside it.
        connect(item, &QAction::triggered, this, [this, path] {
            QMetaObject::invokeMethod(
                &main_, [this, path] { OpenRecentFile(main_, path); }, Qt::QueuedConnection);
        });
    }
}

}  // namespace varnok
