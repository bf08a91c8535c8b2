/*
 * Builds a dialog that asks for a layout, a frame delay in milliseconds and a step range, and
 * returns them as RunGifOptions. Prepare must run before each showing so that both range boxes
 * span the run's steps. The two range boxes push each other so that From never exceeds To.
 */
#include "ui/replay/GifExportDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

namespace varnok {

GifExportDialog::GifExportDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("GifExportDialog"));
    setWindowTitle(tr("アニメーションGIF"));
    LayoutBox = new QComboBox(this);
    LayoutBox->setObjectName(QStringLiteral("LayoutBox"));
    LayoutBox->addItems({tr("迷路とマウス内部情報を並べる"), tr("マウス内部情報だけ")});
    DelayBox = new QSpinBox(this);
    DelayBox->setObjectName(QStringLiteral("DelayBox"));
    // GIF delays count hundredths of a second.
    DelayBox->setRange(10, 5000);
    DelayBox->setSingleStep(10);
    DelayBox->setValue(100);
    DelayBox->setSuffix(tr(" ミリ秒"));
    FromBox = new QSpinBox(this);
    FromBox->setObjectName(QStringLiteral("FromBox"));
    ToBox = new QSpinBox(this);
    ToBox->setObjectName(QStringLiteral("ToBox"));
    OkButton = new QPushButton(tr("保存"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    CancelButton = new QPushButton(tr("キャンセル"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto* range = new QHBoxLayout;
    range->addWidget(FromBox);
    range->addWidget(ToBox);
    auto* form = new QFormLayout;
    form->addRow(tr("内容"), LayoutBox);
    form->addRow(tr("1コマの時間"), DelayBox);
    form->addRow(tr("手の範囲"), range);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The range never turns round.
    connect(FromBox, &QSpinBox::valueChanged, this, [this](int from) {
        if (ToBox->value() < from) ToBox->setValue(from);
    });
    connect(ToBox, &QSpinBox::valueChanged, this, [this](int to) {
        if (FromBox->value() > to) FromBox->setValue(to);
    });
}

void GifExportDialog::Prepare(int steps) {
    // The ranges are set before the values, since a value outside the old range would be clamped.
    // For example, steps 120 resets the range to 0..120.
    FromBox->setRange(0, steps);
    ToBox->setRange(0, steps);
    FromBox->setValue(0);
    ToBox->setValue(steps);
}

RunGifOptions GifExportDialog::Options() const {
    RunGifOptions options;
    // Index 0 is the side-by-side layout with the true maze; any other index means the info window
    // alone.
    options.withTrueMaze = LayoutBox->currentIndex() == 0;
    // Integer division truncates, so a typed 155 ms becomes 15 hundredths (150 ms), and the
    // minimum of 10 ms keeps the delay at 1 or more.
    options.delayCentiseconds = DelayBox->value() / 10;
    options.fromStep = FromBox->value();
    options.toStep = ToBox->value();
    return options;
}

}  // namespace varnok
