/*
 * Dialog for a random maze's seed, its loop share and whether its centre goals go into the
 * settings. The constructor builds and wires the controls once, Prepare refills the size and seed
 * before each showing, and the caller reads Seed, LoopShare and ApplyGoals after the dialog is
 * accepted. The create button stays enabled only while the seed text reads as an unsigned 64-bit
 * number.
 */
#include "ui/maze/RandomMazeDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/RandomMaze.h"

namespace varnok {

RandomMazeDialog::RandomMazeDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("RandomMazeDialog"));
    setWindowTitle(tr("ランダム迷路"));

    SizeLabel = new QLabel(this);
    SizeLabel->setObjectName(QStringLiteral("SizeLabel"));
    SeedEdit = new QLineEdit(this);
    SeedEdit->setObjectName(QStringLiteral("SeedEdit"));
    SeedEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), this));
    SeedEdit->setToolTip(tr("同じシードからは同じ迷路ができます"));
    LoopShareBox = new QSpinBox(this);
    LoopShareBox->setObjectName(QStringLiteral("LoopShareBox"));
    LoopShareBox->setRange(0, 100);
    LoopShareBox->setSuffix(QStringLiteral(" %"));
    LoopShareBox->setValue(kDefaultLoopShare);
    LoopShareBox->setToolTip(tr("取り除く内壁の割合。0 % は行き止まりだけの迷路です"));
    ApplyGoalsBox = new QCheckBox(tr("迷路設定のゴール位置を迷路の中央にする"), this);
    ApplyGoalsBox->setObjectName(QStringLiteral("ApplyGoalsBox"));
    ApplyGoalsBox->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(tr("迷路サイズ"), SizeLabel);
    form->addRow(tr("シード"), SeedEdit);
    form->addRow(tr("ループの割合"), LoopShareBox);

    OkButton = new QPushButton(tr("作成"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    // As the default button, OK is what Enter presses.
    OkButton->setDefault(true);
    CancelButton = new QPushButton(tr("キャンセル"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(ApplyGoalsBox);
    layout->addLayout(buttons);

    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // textChanged also fires for the setText in Prepare, so OK's state follows every change to the
    // seed text.
    connect(SeedEdit, &QLineEdit::textChanged, this,
            [this] { OkButton->setEnabled(Seed().has_value()); });
}

void RandomMazeDialog::Prepare(int32_t width, int32_t height, uint64_t seed) {
    SizeLabel->setText(tr("%1 × %2（迷路設定の値）").arg(width).arg(height));
    SeedEdit->setText(QString::number(seed));
    // With the whole seed selected, typing replaces it at once.
    SeedEdit->selectAll();
    SeedEdit->setFocus();
}

std::optional<uint64_t> RandomMazeDialog::Seed() const {
    bool ok = false;
    // Base-10 conversion fails on empty text and on overflow, and either case gives nullopt.
    const qulonglong seed = SeedEdit->text().toULongLong(&ok, 10);
    if (!ok) return std::nullopt;
    return static_cast<uint64_t>(seed);
}

int32_t RandomMazeDialog::LoopShare() const {
    return LoopShareBox->value();
}

bool RandomMazeDialog::ApplyGoals() const {
    return ApplyGoalsBox->isChecked();
}

}  // namespace varnok
