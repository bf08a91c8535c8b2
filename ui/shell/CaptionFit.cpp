#include "ui/shell/CaptionFit.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

namespace varnok {

namespace {

const char* const kStrutWidth = "varnokCaptionStrut";

// Title bars usually show the caption in a bold face a little larger than the dialog text.
QFontMetrics TitleMetrics() {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * 1.15);
    return QFontMetrics(font);
}

// A message box recomputes its fixed size from its layout at every showing: a spacer row as
// wide as the caption needs keeps it from shrinking below that.
void FitMessageBox(QMessageBox& box, int needed) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        box.setMinimumWidth(needed);
        return;
    }
    const int strut = needed - grid->contentsMargins().left() - grid->contentsMargins().right();
    // The box rebuilds its layout when its contents change: the mark lives on the layout.
    if (grid->property(kStrutWidth).toInt() >= strut) return;
    grid->setProperty(kStrutWidth, strut);
    grid->addItem(new QSpacerItem(strut, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
}

}  // namespace

int CaptionAllowance() {
    // Icon, minimise, maximise and close, each about a title bar's height, and the frame.
    const int bar = TitleMetrics().height() + 10;
    return 4 * bar + 24;
}

int CaptionWidth(const QString& caption) {
    return TitleMetrics().horizontalAdvance(caption) + CaptionAllowance();
}

void FitCaption(QWidget& window) {
    const int needed = CaptionWidth(window.windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        FitMessageBox(*box, needed);
        return;
    }
    const int width = window.width();
    if (width >= needed && window.minimumWidth() >= needed) return;
    if (window.minimumWidth() == window.maximumWidth()) {
        // Laid out by hand at a fixed size: widen it and shift the contents to the middle.
        const int shift = (needed - width) / 2;
        for (QObject* child : window.children()) {
            if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
                widget->move(widget->x() + shift, widget->y());
            }
        }
        window.setFixedWidth(needed);
        return;
    }
    window.setMinimumWidth(std::max(window.minimumWidth(), needed));
    if (width < needed) window.resize(needed, window.height());
}

QString FitPathCaption(const QString& path, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(path) <= width) return path;
    const QChar ellipsis(0x2026);
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    // The folders nearest the file are kept as far as they fit.
    for (qsizetype cut = path.indexOf(QLatin1Char('/'), 1); cut >= 0 && cut < nameStart;
         cut = path.indexOf(QLatin1Char('/'), cut + 1)) {
        const QString shortened = ellipsis + path.mid(cut);
        if (metrics.horizontalAdvance(shortened) <= width) return shortened;
    }
    const QString name = path.mid(nameStart);
    return metrics.elidedText(name, Qt::ElideMiddle, std::max(width, 0));
}

QString SubWindowTitle(const QMdiSubWindow& window, const QString& caption) {
    QStyleOptionTitleBar option;
    option.initFrom(&window);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = window.windowFlags();
    option.titleBarState = static_cast<int>(window.windowState());
    option.rect = QRect(0, 0, window.width(),
                        window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window));
    const int room =
        window.style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, &window)
            .width();
    const QFontMetrics metrics = TitleMetrics();
    QString title = FitPathCaption(caption, metrics, room - metrics.horizontalAdvance(QLatin1Char('*')));
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return title + QStringLiteral("[*]");
}

}  // namespace varnok
