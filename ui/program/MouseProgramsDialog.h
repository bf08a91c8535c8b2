#pragma once
// ツール → 自作マウス: the user's mouse programs (name, command line, working folder, optional
// build command), kept in the settings; "走行" closes it with the chosen program to run.

#include <QDialog>
#include <optional>
#include <vector>

#include "program/MouseProgram.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace varnok {

class MouseProgramsDialog : public QDialog {
    Q_OBJECT
public:
    explicit MouseProgramsDialog(QWidget* parent);

    QListWidget* List = nullptr;
    QLineEdit* NameEdit = nullptr;
    QLineEdit* CommandEdit = nullptr;
    QLineEdit* FolderEdit = nullptr;
    QPushButton* BrowseButton = nullptr;
    QLineEdit* BuildEdit = nullptr;
    QLabel* Problem = nullptr;  // what is wrong with the chosen program's command lines
    QPushButton* AddButton = nullptr;
    QPushButton* RemoveButton = nullptr;
    QPushButton* RunButton = nullptr;
    QPushButton* CloseButton = nullptr;

    // Loads the programs from the settings (the example mice when none are kept yet).
    void Reload();
    const std::vector<MouseProgram>& Programs() const { return programs_; }
    // The program "走行" chose; nullopt after a plain close.
    std::optional<MouseProgram> Chosen() const { return chosen_; }

    void AddProgram();
    void RemoveProgram();
    void RunProgram();

private:
    void ShowProgram(int row);
    void StoreEdits();
    void BrowseFolder();
    // Why the program cannot run as written, or an empty text.
    static QString ProblemOf(const MouseProgram& program);

    std::vector<MouseProgram> programs_;
    std::optional<MouseProgram> chosen_;
    bool showing_ = false;  // fields are being filled from the list, not edited
};

}  // namespace varnok
