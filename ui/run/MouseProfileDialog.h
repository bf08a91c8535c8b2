#pragma once
// 設定 → 機体設定: the mouse of the fast-run estimates, one per contest class (classic 180 mm,
// half-size 90 mm): top speeds on straights and diagonals, acceleration, the search's speed and
// the speed and radius of each turn type. OK stores both classes in the settings once every
// figure can be used; a figure that cannot names itself in a message and the dialog stays open.
// A class's figures can be saved to and loaded from a JSON file (MouseProfileFile).

#include <QDialog>
#include <array>
#include <optional>

#include "core/MouseProfile.h"

class QComboBox;
class QDoubleSpinBox;
class QPushButton;

namespace varnok {

class MouseProfileDialog : public QDialog {
    Q_OBJECT
public:
    explicit MouseProfileDialog(QWidget* parent);

    QComboBox* ClassBox = nullptr;  // 0 classic, 1 half-size
    QDoubleSpinBox* MaxSpeedBox = nullptr;
    QDoubleSpinBox* DiagMaxSpeedBox = nullptr;
    QDoubleSpinBox* AccelBox = nullptr;
    QDoubleSpinBox* TurnSpeedBox = nullptr;                 // the search's speed
    std::array<QDoubleSpinBox*, kTurnKinds> SpeedBoxes{};   // m/s, by TurnKind
    std::array<QDoubleSpinBox*, kTurnKinds> RadiusBoxes{};  // millimetres, by TurnKind
    QPushButton* LoadButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* DefaultsButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // Loads both classes from the settings and shows the classic one.
    void Reload();
    // What is wrong with the figures shown (translated), or nullopt when they can be used.
    static std::optional<QString> Problem(const MouseProfile& profile);
    // Validates both classes and saves them; false (after a message) when one cannot be used.
    bool Apply();
    // The load and save buttons after their file dialogs: false (after a message naming the
    // problem) when the file could not be used or written, or the figures shown cannot be used.
    // Loading shows the class of the file's pitch.
    bool LoadFile(const QString& path);
    bool SaveFile(const QString& path);

private:
    void ShowClass(int index);
    void TakeShown();
    void accept() override;

    std::array<MouseProfile, 2> profiles_{};
    int shown_ = 0;
};

}  // namespace varnok
