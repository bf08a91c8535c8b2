#pragma once
// Asks for the seed and the loop share of a random maze, and whether its centre goals go into
// the maze settings. The controls keep their values between showings; the caller puts a fresh
// seed in before each one.

#include <QDialog>
#include <cstdint>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace varnok {

class RandomMazeDialog : public QDialog {
    Q_OBJECT
public:
    explicit RandomMazeDialog(QWidget* owner);

    QLabel* SizeLabel = nullptr;
    QLineEdit* SeedEdit = nullptr;
    QSpinBox* LoopShareBox = nullptr;
    QCheckBox* ApplyGoalsBox = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // Shows the size the maze will have (the maze settings') and a seed to start from.
    void Prepare(int32_t width, int32_t height, uint64_t seed);
    // The seed typed, or nullopt when it is no number from 0 to 2^64 - 1 ("作成" is disabled).
    std::optional<uint64_t> Seed() const;
    int32_t LoopShare() const;
    bool ApplyGoals() const;
};

}  // namespace varnok
