/*
 * Builds the output dialog and keeps its text in step with a run. BeginRun clears the text, resets
 * the appended count and enables 停止 and リセット. AppendLines adds each batch in one append and counts
 * every line given, even those the editor's block limit later drops, so LinesAppended minus the
 * block count tells how many fell off the top. EndRun disables the two buttons; the constructor
 * calls it, so a new window starts with them off. The buttons and the box are public for their
 * users to connect; the dialog itself wires only 閉じる and the legend's visibility.
 */
#include "ui/program/MouseOutputWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/program/MapErrorDrawing.h"
#include "ui/program/MouseStepBar.h"

namespace varnok {

namespace {

// What the marks of the map errors mean, beside their swatches.
QWidget* NewMapErrorsLegend(QWidget* parent) {
    auto* legend = new QWidget(parent);
    legend->setObjectName(QStringLiteral("MapErrorsLegend"));
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    // Each kind gets its swatch, drawn by MapErrorSwatch, followed by its text.
    const auto add = [&](MapErrorKind kind, const QString& text) {
        auto* swatch = new QLabel(legend);
        swatch->setPixmap(MapErrorSwatch(kind));
        row->addWidget(swatch);
        row->addWidget(new QLabel(text, legend));
    };
    // A free function has no tr(), so the class's translation context is named here, keeping these
    // texts with the dialog's own.
    add(MapErrorKind::FalseWall,
        QCoreApplication::translate("varnok::MouseOutputWindow", "宣言したが本当はない壁"));
    add(MapErrorKind::MissedWall,
        QCoreApplication::translate("varnok::MouseOutputWindow",
                                    "問い合わせで分かったのに宣言しなかった壁"));
    row->addStretch(1);
    return legend;
}

}  // namespace

MouseOutputWindow::MouseOutputWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MouseOutputWindow"));
    setWindowTitle(tr("マウス出力"));
    setSizeGripEnabled(true);

    Figures = new QLabel(this);
    Figures->setObjectName(QStringLiteral("Figures"));
    Text = new QPlainTextEdit(this);
    Text->setObjectName(QStringLiteral("Text"));
    Text->setReadOnly(true);
    // Past this count the editor deletes its oldest blocks; appended_ keeps counting them, which
    // is how the dropped count is found.
    Text->setMaximumBlockCount(kMaxLines);
    Text->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    StopButton = new QPushButton(tr("停止"), this);
    StopButton->setObjectName(QStringLiteral("StopButton"));
    StopButton->setToolTip(tr("プログラムとそれが起動したものをすべて終了する"));
    ResetButton = new QPushButton(tr("リセット"), this);
    ResetButton->setObjectName(QStringLiteral("ResetButton"));
    ResetButton->setToolTip(tr("wasReset に true を返す (プログラムが ackReset で応じる)"));
    CloseButton = new QPushButton(tr("閉じる"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    MapErrorsBox = new QCheckBox(tr("地図の誤りを表示"), this);
    MapErrorsBox->setObjectName(QStringLiteral("MapErrorsBox"));
    MapErrorsBox->setToolTip(
        tr("マウス内部情報に描く:\n宣言した壁のうち本当はない壁 (紫の×)\n"
           "壁の問い合わせで分かったのに宣言しなかった本当の壁 (橙の線)"));
    MapErrorsLegend = NewMapErrorsLegend(this);
    // Hidden to match the unticked box; from then on the box's toggled signal alone decides.
    MapErrorsLegend->setVisible(false);
    connect(MapErrorsBox, &QCheckBox::toggled, MapErrorsLegend, &QWidget::setVisible);
    // With auto-default off, Enter does not press whichever of these buttons happens to have
    // focus.
    for (QPushButton* button : {StopButton, ResetButton, CloseButton})
        button->setAutoDefault(false);

    StepBar = new MouseStepBar(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StopButton);
    buttons->addWidget(ResetButton);
    buttons->addWidget(MapErrorsBox);
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Figures);
    layout->addWidget(Text, 1);
    layout->addWidget(StepBar);
    layout->addWidget(MapErrorsLegend);
    layout->addLayout(buttons);
    resize(560, 300);

    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    // The buttons stay off until a run begins.
    EndRun();
}

void MouseOutputWindow::ShowFigures(const QString& figures) {
    Figures->setText(figures);
    const QMargins margins = layout()->contentsMargins();
    // The window only ever widens to fit the figures, never shrinks. Example: a hint of 700 with
    // margins of 9 and 9 wants 718. On a screen 1920 wide with a 2-pixel frame the cap is 1918, so
    // a 560-wide window becomes 718.
    int wanted = Figures->sizeHint().width() + margins.left() + margins.right();
    // Without a screen the width is not capped.
    if (const QScreen* shown = screen()) {
        const int frame = frameGeometry().width() - width();
        wanted = std::min(wanted, shown->availableGeometry().width() - frame);
    }
    if (width() < wanted) resize(wanted, height());
}

void MouseOutputWindow::BeginRun(const QString& program) {
    setWindowTitle(tr("マウス出力 - %1").arg(program));
    Text->clear();
    // Reset together with the clear, so the count starts at this run's first line.
    appended_ = 0;
    Figures->clear();
    StopButton->setEnabled(true);
    ResetButton->setEnabled(true);
}

void MouseOutputWindow::AppendLines(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    appended_ += lines.size();
    QScrollBar* bar = Text->verticalScrollBar();
    // Read before appending, since the append raises the maximum.
    const bool atEnd = bar->value() == bar->maximum();
    // One block of text for the lot: appending line by line would lay out each one.
    const size_t first = lines.size() > kMaxLines ? lines.size() - kMaxLines : 0;
    QString text;
    for (size_t i = first; i < lines.size(); ++i) {
        if (i > first) text += QLatin1Char('\n');
        text += QString::fromStdString(lines[i]);
    }
    Text->appendPlainText(text);
    // Follows the output unless the user scrolled back to read.
    if (atEnd) bar->setValue(bar->maximum());
}

void MouseOutputWindow::EndRun() {
    StopButton->setEnabled(false);
    ResetButton->setEnabled(false);
}

}  // namespace varnok
