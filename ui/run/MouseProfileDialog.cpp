/*
 * Edits two MouseProfile values through one set of spin boxes: the classic class at index 0 and
 * the half-size class at index 1. profiles_ holds both, and shown_ says which one the boxes show.
 * Before a class switch, save or apply, TakeShown copies the boxes back into profiles_[shown_],
 * and only then does ShowClass fill the boxes from another entry, so edits to the hidden class
 * survive. Problem judges one profile; Apply judges both and writes them to the settings only when
 * both pass. Radii are edited in millimetres and kept in metres.
 */
#include "ui/run/MouseProfileDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "ui/run/MouseProfileFile.h"
#include "ui/run/MouseProfileRanges.h"
#include "ui/run/MouseProfileStore.h"

namespace varnok {

namespace {

// The entries are indexed by TurnKind, so they must follow its order. QT_TRANSLATE_NOOP keeps the
// source text for translation, and TurnName translates it when it is used.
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

// Every box gets an object name, so it can be found by name.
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
    // The item order matches the indices of profiles_.
    ClassBox->addItems({tr("クラシック (区画 180 mm、16 × 16 まで)"),
                        tr("ハーフサイズ (区画 90 mm、それより大きい迷路)")});
    form->addRow(tr("クラス"), ClassBox);
    const ProfileFigureRange speed = kProfileSpeedRange;
    MaxSpeedBox = SpinBox(this, "MaxSpeedBox", speed.low, speed.high, 2, QStringLiteral(" m/s"));
    form->addRow(tr("直線の最高速度"), MaxSpeedBox);
    DiagMaxSpeedBox =
        SpinBox(this, "DiagMaxSpeedBox", speed.low, speed.high, 2, QStringLiteral(" m/s"));
    form->addRow(tr("斜めの最高速度"), DiagMaxSpeedBox);
    AccelBox = SpinBox(this, "AccelBox", kProfileAccelRange.low, kProfileAccelRange.high, 1,
                       QStringLiteral(" m/s²"));
    form->addRow(tr("加速度 (= 減速度)"), AccelBox);
    TurnSpeedBox =
        SpinBox(this, "TurnSpeedBox", speed.low, speed.high, 2, QStringLiteral(" m/s"));
    form->addRow(tr("探索の速度"), TurnSpeedBox);
    auto* turns = new QGridLayout;
    turns->addWidget(new QLabel(tr("旋回"), this), 0, 0);
    turns->addWidget(new QLabel(tr("速度"), this), 0, 1);
    turns->addWidget(new QLabel(tr("半径"), this), 0, 2);
    // Each turn kind gets one row under the header row. TurnKindName makes each box's object name
    // distinct.
    for (size_t k = 0; k < RadiusBoxes.size(); ++k) {
        const int row = int(k) + 1;
        const std::string kind = TurnKindName(TurnKind(k));
        SpeedBoxes[k] = SpinBox(this, ("SpeedBox_" + kind).c_str(), speed.low, speed.high, 2,
                                QStringLiteral(" m/s"));
        RadiusBoxes[k] = SpinBox(this, ("RadiusBox_" + kind).c_str(), kProfileRadiusMmRange.low,
                                 kProfileRadiusMmRange.high, 1, QStringLiteral(" mm"));
        turns->addWidget(new QLabel(TurnName(k), this), row, 0);
        turns->addWidget(SpeedBoxes[k], row, 1);
        turns->addWidget(RadiusBoxes[k], row, 2);
    }
    auto* buttons = new QDialogButtonBox(this);
    OkButton = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = buttons->addButton(tr("キャンセル"), QDialogButtonBox::RejectRole);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    DefaultsButton = buttons->addButton(tr("初期値"), QDialogButtonBox::ResetRole);
    DefaultsButton->setObjectName(QStringLiteral("DefaultsButton"));
    LoadButton = buttons->addButton(tr("読み込み..."), QDialogButtonBox::ActionRole);
    LoadButton->setObjectName(QStringLiteral("LoadButton"));
    SaveButton = buttons->addButton(tr("保存..."), QDialogButtonBox::ActionRole);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(turns);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &MouseProfileDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Resets only the shown class to its built-in figures, dropping unsaved edits to it; the other
    // class is untouched.
    connect(DefaultsButton, &QPushButton::clicked, this, [this] {
        profiles_[size_t(shown_)] =
            shown_ == 0 ? MouseProfile::Classic() : MouseProfile::HalfSize();
        ShowClass(shown_);
    });
    const QString filter = tr("機体設定 (*.json)");
    connect(LoadButton, &QPushButton::clicked, this, [this, filter] {
        const QString path = QFileDialog::getOpenFileName(this, tr("機体設定を読み込む"), {}, filter);
        if (!path.isEmpty()) LoadFile(path);
    });
    connect(SaveButton, &QPushButton::clicked, this, [this, filter] {
        // The dialog adds the extension to a bare name (and asks before replacing that file),
        // so the saved profile shows up under the filter when it is loaded again.
        QFileDialog dialog(this, tr("機体設定を保存"), {}, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("json"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            SaveFile(dialog.selectedFiles().constFirst());
        }
    });
    // TakeShown runs first, while shown_ still names the old class, so the old class's edits are
    // kept before the boxes are overwritten.
    connect(ClassBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        TakeShown();
        ShowClass(index);
    });
    Reload();
}

void MouseProfileDialog::Reload() {
    // Index 0 is loaded with false (classic) and index 1 with true (half-size). The blocker
    // matters when index 1 was shown: without it, the switch would copy the old boxes over the
    // freshly loaded half-size profile.
    profiles_ = {LoadMouseProfile(false), LoadMouseProfile(true)};
    const QSignalBlocker block(ClassBox);
    ClassBox->setCurrentIndex(0);
    ShowClass(0);
}

void MouseProfileDialog::ShowClass(int index) {
    // Any index other than 1 shows the classic class, including the -1 of an empty selection.
    shown_ = index == 1 ? 1 : 0;
    const MouseProfile& p = profiles_[size_t(shown_)];
    MaxSpeedBox->setValue(p.maxSpeed);
    DiagMaxSpeedBox->setValue(p.diagMaxSpeed);
    AccelBox->setValue(p.accel);
    TurnSpeedBox->setValue(p.turnSpeed);
    for (size_t k = 0; k < RadiusBoxes.size(); ++k) {
        SpeedBoxes[k]->setValue(p.speed[k]);
        // Metres to millimetres, so 0.09 shows as 90.0.
        RadiusBoxes[k]->setValue(p.radius[k] * 1000);
    }
}

void MouseProfileDialog::TakeShown() {
    MouseProfile& p = profiles_[size_t(shown_)];
    p.maxSpeed = MaxSpeedBox->value();
    p.diagMaxSpeed = DiagMaxSpeedBox->value();
    p.accel = AccelBox->value();
    p.turnSpeed = TurnSpeedBox->value();
    for (size_t k = 0; k < RadiusBoxes.size(); ++k) {
        p.speed[k] = SpeedBoxes[k]->value();
        // Millimetres back to metres, so 90.0 becomes 0.09.
        p.radius[k] = RadiusBoxes[k]->value() / 1000;
    }
}

std::optional<QString> MouseProfileDialog::Problem(const MouseProfile& p) {
    // The check rejects NaN, infinities, zero and negatives. pitch has no box here but is checked
    // anyway, which matters for profiles loaded from a file.
    const auto positive = [](double v) { return std::isfinite(v) && v > 0; };
    bool allPositive = positive(p.pitch) && positive(p.maxSpeed) && positive(p.diagMaxSpeed) &&
                       positive(p.accel) && positive(p.turnSpeed);
    for (size_t k = 0; k < p.speed.size(); ++k) {
        allPositive = allPositive && positive(p.speed[k]) && positive(p.radius[k]);
    }
    if (!allPositive) return tr("速度、加速度、半径はどれも正の数でなければなりません。");
    // The search speed must fit under both the straight maximum and the diagonal maximum.
    if (p.turnSpeed > p.maxSpeed) {
        return tr("旋回速度が直線の最高速度を超えています。");
    }
    if (p.turnSpeed > p.diagMaxSpeed) {
        return tr("探索の速度が斜めの最高速度を超えています。");
    }
    // A turn is held to the straight maximum if it touches orthogonal running and to the diagonal
    // maximum if it touches diagonal running; a turn can be held to both.
    for (size_t k = 0; k < p.speed.size(); ++k) {
        const auto kind = TurnKind(k);
        if (TouchesOrthogonal(kind) && p.speed[k] > p.maxSpeed) {
            return tr("%1の速度が直線の最高速度を超えています。").arg(TurnName(k));
        }
        if (TouchesDiagonal(kind) && p.speed[k] > p.diagMaxSpeed) {
            return tr("%1の速度が斜めの最高速度を超えています。").arg(TurnName(k));
        }
    }
    for (int k = 0; k < kTurnKinds; ++k) {
        const double limit = p.MaxRadius(TurnKind(k));
        // The tiny relative tolerance lets a radius typed exactly at the limit pass despite the
        // mm-to-metre rounding. The message floors the limit to 0.1 mm: 0.04567 m gives
        // floor(456.7) / 10 = 45.6 mm, which itself passes.
        if (p.radius[size_t(k)] > limit * (1 + 1e-9)) {
            return tr("%1の半径が大きすぎます (この区画では %2 mm まで)。")
                .arg(TurnName(size_t(k)))
                .arg(std::floor(limit * 10000) / 10, 0, 'f', 1);
        }
    }
    // This check runs last, so its acceleration message appears only when every earlier figure
    // passed.
    if (ProfileProblem(p)) {
        return tr("加速度が低すぎて、区画の対角の 1/4 の間に旋回速度に達しません。");
    }
    return std::nullopt;
}

bool MouseProfileDialog::Apply() {
    TakeShown();
    // The classic class is checked first. A failing class is switched into view through the
    // combo's handler, so the user sees the figures the message names, and nothing is saved.
    for (int c = 0; c < 2; ++c) {
        if (const std::optional<QString> problem = Problem(profiles_[size_t(c)])) {
            if (ClassBox->currentIndex() != c) ClassBox->setCurrentIndex(c);
            QMessageBox::warning(this, tr("機体設定"),
                                 QStringLiteral("%1: %2").arg(ClassBox->itemText(c), *problem));
            return false;
        }
    }
    // Both classes are written only after both passed.
    SaveMouseProfile(false, profiles_[0]);
    SaveMouseProfile(true, profiles_[1]);
    return true;
}

bool MouseProfileDialog::LoadFile(const QString& path) {
    const MouseProfileRead read = ReadMouseProfileFile(path);
    if (!read.profile) {
        QMessageBox::warning(this, tr("機体設定"), read.problem);
        return false;
    }
    // Edits in the shown class are kept before the loaded profile replaces an entry.
    TakeShown();
    // A pitch below 0.1 m, such as 0.09, counts as half-size; anything else counts as classic.
    const int index = read.profile->pitch < 0.1 ? 1 : 0;
    profiles_[size_t(index)] = *read.profile;
    // Blocked because the boxes were already taken; the handler would take them again.
    const QSignalBlocker block(ClassBox);
    ClassBox->setCurrentIndex(index);
    ShowClass(index);
    return true;
}

bool MouseProfileDialog::SaveFile(const QString& path) {
    TakeShown();
    const MouseProfile& shown = profiles_[size_t(shown_)];
    // Only the shown class is judged. A file-writing failure is reported through the same single
    // message.
    std::optional<QString> problem = Problem(shown);
    if (!problem) problem = WriteMouseProfileFile(path, shown);
    if (problem) {
        QMessageBox::warning(this, tr("機体設定"), *problem);
        return false;
    }
    return true;
}

void MouseProfileDialog::accept() {
    // The dialog closes only when Apply succeeds; otherwise it stays open showing the failing
    // class.
    if (Apply()) QDialog::accept();
}

}  // namespace varnok
