#include "ui/run/MouseProfileDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "ui/run/MouseProfileStore.h"

namespace varnok {

namespace {

const std::array<const char*, kTurnKinds> kTurnNames = {
    QT_TRANSLATE_NOOP("varnok::MouseProfileDialog", "小回り90°"),
    QT_TRANSLATE_NOOP("varnok::MouseProfileDialog", "大回り90°"),
    QT_TRANSLATE_NOOP("varnok::MouseProfileDialog", "180°"),
    QT_TRANSLATE_NOOP("varnok::MouseProfileDialog", "45° 入り"),
    QT_TRANSLATE_NOOP("varnok::MouseProfileDialog", "45° 出"),
    QT_TRANSLATE_NOOP("varnok::MouseProfileDialog", "135° 入り"),
    QT_TRANSLATE_NOOP("varnok::MouseProfileDialog", "135° 出"),
    QT_TRANSLATE_NOOP("varnok::MouseProfileDialog", "V90°"),
};

QString TurnName(size_t kind) {
    return QCoreApplication::translate("varnok::MouseProfileDialog", kTurnNames[kind]);
}

QDoubleSpinBox* SpinBox(QWidget* parent, const char* name, double low, double high, int decimals,
                        const QString& suffix) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(low, high);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    return box;
}

}  // namespace

MouseProfileDialog::MouseProfileDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MouseProfileDialog"));
    setWindowTitle(tr("機体設定"));
    auto* form = new QFormLayout;
    ClassBox = new QComboBox(this);
    ClassBox->setObjectName(QStringLiteral("ClassBox"));
    ClassBox->addItems({tr("クラシック (区画 180 mm、16 × 16 まで)"),
                        tr("ハーフサイズ (区画 90 mm、それより大きい迷路)")});
    form->addRow(tr("クラス"), ClassBox);
    MaxSpeedBox = SpinBox(this, "MaxSpeedBox", 0.05, 20, 2, QStringLiteral(" m/s"));
    form->addRow(tr("直線の最高速度"), MaxSpeedBox);
    AccelBox = SpinBox(this, "AccelBox", 0.1, 100, 1, QStringLiteral(" m/s²"));
    form->addRow(tr("加速度 (= 減速度)"), AccelBox);
    TurnSpeedBox = SpinBox(this, "TurnSpeedBox", 0.05, 20, 2, QStringLiteral(" m/s"));
    form->addRow(tr("旋回速度 (探索も)"), TurnSpeedBox);
    for (size_t k = 0; k < RadiusBoxes.size(); ++k) {
        const std::string name = std::string("RadiusBox_") + TurnKindName(TurnKind(k));
        RadiusBoxes[k] = SpinBox(this, name.c_str(), 1, 1000, 1, QStringLiteral(" mm"));
        form->addRow(tr("半径 %1").arg(TurnName(k)), RadiusBoxes[k]);
    }
    auto* buttons = new QDialogButtonBox(this);
    OkButton = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = buttons->addButton(tr("キャンセル"), QDialogButtonBox::RejectRole);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    DefaultsButton = buttons->addButton(tr("初期値"), QDialogButtonBox::ResetRole);
    DefaultsButton->setObjectName(QStringLiteral("DefaultsButton"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &MouseProfileDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(DefaultsButton, &QPushButton::clicked, this, [this] {
        profiles_[size_t(shown_)] =
            shown_ == 0 ? MouseProfile::Classic() : MouseProfile::HalfSize();
        ShowClass(shown_);
    });
    connect(ClassBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        TakeShown();
        ShowClass(index);
    });
    Reload();
}

void MouseProfileDialog::Reload() {
    profiles_ = {LoadMouseProfile(false), LoadMouseProfile(true)};
    const QSignalBlocker block(ClassBox);
    ClassBox->setCurrentIndex(0);
    ShowClass(0);
}

void MouseProfileDialog::ShowClass(int index) {
    shown_ = index == 1 ? 1 : 0;
    const MouseProfile& p = profiles_[size_t(shown_)];
    MaxSpeedBox->setValue(p.maxSpeed);
    AccelBox->setValue(p.accel);
    TurnSpeedBox->setValue(p.turnSpeed);
    for (size_t k = 0; k < RadiusBoxes.size(); ++k) RadiusBoxes[k]->setValue(p.radius[k] * 1000);
}

void MouseProfileDialog::TakeShown() {
    MouseProfile& p = profiles_[size_t(shown_)];
    p.maxSpeed = MaxSpeedBox->value();
    p.accel = AccelBox->value();
    p.turnSpeed = TurnSpeedBox->value();
    for (size_t k = 0; k < RadiusBoxes.size(); ++k) p.radius[k] = RadiusBoxes[k]->value() / 1000;
}

std::optional<QString> MouseProfileDialog::Problem(const MouseProfile& p) {
    if (p.turnSpeed > p.maxSpeed) {
        return tr("旋回速度が直線の最高速度を超えています。");
    }
    for (int k = 0; k < kTurnKinds; ++k) {
        const double limit = p.MaxRadius(TurnKind(k));
        if (p.radius[size_t(k)] > limit * (1 + 1e-9)) {
            return tr("%1の半径が大きすぎます (この区画では %2 mm まで)。")
                .arg(TurnName(size_t(k)))
                .arg(std::floor(limit * 10000) / 10, 0, 'f', 1);
        }
    }
    if (ProfileProblem(p)) {
        return tr("加速度が低すぎて、区画の対角の 1/4 の間に旋回速度に達しません。");
    }
    return std::nullopt;
}

bool MouseProfileDialog::Apply() {
    TakeShown();
    for (int c = 0; c < 2; ++c) {
        if (const std::optional<QString> problem = Problem(profiles_[size_t(c)])) {
            if (ClassBox->currentIndex() != c) ClassBox->setCurrentIndex(c);
            QMessageBox::warning(this, tr("機体設定"),
                                 QStringLiteral("%1: %2").arg(ClassBox->itemText(c), *problem));
            return false;
        }
    }
    SaveMouseProfile(false, profiles_[0]);
    SaveMouseProfile(true, profiles_[1]);
    return true;
}

void MouseProfileDialog::accept() {
    if (Apply()) QDialog::accept();
}

}  // namespace varnok
