#include "ui/program/MouseOutputWindow.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/program/MouseStepBar.h"

namespace varnok {

MouseOutputWindow::MouseOutputWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MouseOutputWindow"));
    setWindowTitle(tr("マウス出力"));
    setSizeGripEnabled(true);

    Figures = new QLabel(this);
    Figures->setObjectName(QStringLiteral("Figures"));
    Text = new QPlainTextEdit(this);
    Text->setObjectName(QStringLiteral("Text"));
    Text->setReadOnly(true);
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
        tr("宣言した壁のうち本当はない壁を赤の破線、宣言しなかった本当の壁を橙でマウス内部情報に描"
           "く"));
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
    layout->addLayout(buttons);
    resize(560, 300);

    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    EndRun();
}

void MouseOutputWindow::ShowFigures(const QString& figures) {
    Figures->setText(figures);
    const QMargins margins = layout()->contentsMargins();
    int wanted = Figures->sizeHint().width() + margins.left() + margins.right();
    if (const QScreen* shown = screen()) {
        const int frame = frameGeometry().width() - width();
        wanted = std::min(wanted, shown->availableGeometry().width() - frame);
    }
    if (width() < wanted) resize(wanted, height());
}

void MouseOutputWindow::BeginRun(const QString& program) {
    setWindowTitle(tr("マウス出力 - %1").arg(program));
    Text->clear();
    appended_ = 0;
    Figures->clear();
    StopButton->setEnabled(true);
    ResetButton->setEnabled(true);
}

void MouseOutputWindow::AppendLines(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    appended_ += lines.size();
    QScrollBar* bar = Text->verticalScrollBar();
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
