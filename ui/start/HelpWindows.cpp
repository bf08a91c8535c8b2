/*
 * Builds the two help windows on demand and hooks them to the ヘルプ menu. HelpMenu's constructor
 * adds the guide and shortcut items and connects their triggers to ShowGuide and ShowShortcuts.
 * Each of those makes its dialog once through MakeWindow, keeps it in guide_ or shortcuts_, and
 * brings it forward through Present on every call. The guide's Markdown is read once, when its
 * window is first made; the shortcut table is refilled from the frame's actions on every
 * ShowShortcuts, so it follows keys that changed between showings.
 */
#include "ui/start/HelpWindows.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QSet>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/shell/TMainForm.h"

namespace varnok {

namespace {

// Wraps body in a modeless dialog owned by parent, so it lives as long as the frame and can be
// shown again. body is reparented into the dialog, which is how GuideBrowser and ShortcutTable
// find it later with findChild.
QDialog* MakeWindow(QWidget* parent, const char* name, const QString& title, QWidget* body,
                    QSize size) {
    auto* window = new QDialog(parent);
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(title);
    window->setModal(false);
    auto* layout = new QVBoxLayout(window);
    body->setParent(window);
    layout->addWidget(body);
    window->resize(size);
    return window;
}

// show alone leaves a window that is already open where it is in the stacking; raise and
// activateWindow bring it in front of the frame and give it the keyboard, for a window shown
// before and covered since.
void Present(QDialog& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

// The menu text without its mnemonic and dots: "開く(&O)..." -> "開く(O)".
QString PlainText(const QAction& action) {
    // A doubled && stands for a literal ampersand: it is parked as \x01 while single ampersands
    // go, then put back, so "Save && Quit" gives "Save & Quit". Text from the first '|' on is
    // dropped: "A|B" gives "A".
    QString text = action.text();
    text.remove(QStringLiteral("..."));
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x01), QLatin1Char('&'));
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    return bar >= 0 ? text.left(bar) : text;
}

}  // namespace

// With no translation loaded, translate returns its source, the Japanese resource. A path that
// does not open gives an empty string, and the guide window then shows blank rather than failing.
QString GuideText() {
    // The English text is only there when the interface is English: the translation says which.
    const QString file =
        QCoreApplication::translate("HelpMenu", ":/guide/guide-ja.md",
                                    "the guide's resource: :/guide/guide-en.md in English");
    QFile guide(file);
    if (!guide.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(guide.readAll());
}

HelpMenu::HelpMenu(TMainForm& main) : QObject(&main), main_(main) {
    // value(0) is the menu's first action, or null on an empty menu, where insertActions and
    // insertSeparator then append at the end.
    QAction* about = main.Help1->actions().value(0);
    GuideItem = new QAction(tr("使い方ガイド(&G)"), main.Help1);
    GuideItem->setObjectName(QStringLiteral("HelpGuideItem"));
    GuideItem->setShortcut(QKeySequence(Qt::Key_F1));
    GuideItem->setStatusTip(tr("画面の使い方の短い説明"));
    ShortcutsItem = new QAction(tr("キーボードショートカット(&K)"), main.Help1);
    ShortcutsItem->setObjectName(QStringLiteral("HelpShortcutsItem"));
    ShortcutsItem->setStatusTip(tr("メニューと自作マウスの走行のキー操作の一覧"));
    main.Help1->insertActions(about, {GuideItem, ShortcutsItem});
    main.Help1->insertSeparator(about);
    // F1 works wherever the frame has the focus, the menu closed.
    main.addAction(GuideItem);
    connect(GuideItem, &QAction::triggered, this, &HelpMenu::ShowGuide);
    connect(ShortcutsItem, &QAction::triggered, this, &HelpMenu::ShowShortcuts);
}

void HelpMenu::ShowGuide() {
    // Built on the first call only; later calls bring back the same window, with its text and
    // scroll position as they were.
    if (guide_ == nullptr) {
        auto* browser = new QTextBrowser;
        browser->setObjectName(QStringLiteral("GuideBrowser"));
        browser->setOpenExternalLinks(true);
        browser->setMarkdown(GuideText());
        guide_ = MakeWindow(&main_, "GuideWindow", tr("使い方ガイド"), browser, QSize(640, 600));
    }
    Present(*guide_);
}

void HelpMenu::ShowShortcuts() {
    if (shortcuts_ == nullptr) {
        auto* table = new QTableWidget(0, 2);
        table->setObjectName(QStringLiteral("ShortcutTable"));
        table->setHorizontalHeaderLabels({tr("操作"), tr("キー")});
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->verticalHeader()->hide();
        table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        shortcuts_ = MakeWindow(&main_, "ShortcutsWindow", tr("キーボードショートカット"), table,
                                QSize(460, 520));
    }
    // Refilled on every showing, the first included, so keys changed since the last showing are
    // listed as they are now.
    FillShortcuts();
    Present(*shortcuts_);
}

QTextBrowser* HelpMenu::GuideBrowser() const {
    // null until ShowGuide has run once.
    return guide_ != nullptr ? guide_->findChild<QTextBrowser*>() : nullptr;
}

QTableWidget* HelpMenu::ShortcutTable() const {
    return shortcuts_ != nullptr ? shortcuts_->findChild<QTableWidget*>() : nullptr;
}

// The keys as the actions have them now, so that the list never tells of a key that is not so.
void HelpMenu::FillShortcuts() {
    QList<QPair<QString, QString>> rows;
    QSet<QString> seen;
    // findChildren searches the whole tree below the frame, so actions further down count too; an
    // action without text or without a key is left out.
    for (const QAction* action : main_.findChildren<QAction*>()) {
        if (action->shortcuts().isEmpty() || action->text().isEmpty()) continue;
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts()) {
            keys.append(key.toString(QKeySequence::NativeText));
        }
        const QString name = PlainText(*action);
        // Two actions with the same plain text give one row, from the first one found; the later
        // one's keys are not listed.
        if (seen.contains(name)) continue;
        seen.insert(name);
        rows.append({name, keys.join(QStringLiteral(", "))});
    }
    // Stepping a mouse program's run: its keys belong to the run's output window.
    const QPair<QString, QKeySequence> stepping[] = {
        {tr("自作マウスの走行: 一時停止 / 再開"), QKeySequence(Qt::Key_F5)},
        {tr("自作マウスの走行: 1マス進める"), QKeySequence(Qt::Key_F10)},
        {tr("自作マウスの走行: 1コマンド進める"), QKeySequence(Qt::Key_F11)},
        {tr("自作マウスの走行: 停止"), QKeySequence(Qt::SHIFT | Qt::Key_F5)},
    };
    // The stepping rows always come after the menu rows and are not checked against seen.
    for (const auto& [name, key] : stepping) {
        rows.append({name, key.toString(QKeySequence::NativeText)});
    }
    QTableWidget* table = ShortcutTable();
    // setRowCount trims or extends the table to the new list; setItem then replaces each cell's
    // old item, so a refill leaves no row of an earlier list behind.
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(rows[row].first));
        table->setItem(row, 1, new QTableWidgetItem(rows[row].second));
    }
}

}  // namespace varnok
