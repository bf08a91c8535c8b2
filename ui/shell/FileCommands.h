#pragma once
// The file commands of the main window: New, Open (and files named on the command line or
// dropped), Save and Save As. The main window's handlers forward here; the dialogs, the
// question box and the error messages stay the main window's.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace varnok {

class MazeLibraryWindow;
class TMainForm;
class TMDIChild;
struct MazeFileData;

class FileCommands {
    Q_DECLARE_TR_FUNCTIONS(FileCommands)

public:
    explicit FileCommands(TMainForm& mainForm);

    // A new "NONAME" document holding the framed maze of the reset search state.
    void New();
    // The Open dialog, then OpenFile for the chosen path.
    void Open();
    // Reads path: refused with a message (no window), or a document captioned path; a community
    // file's size and goals are offered for the maze settings. Returns the new window, or null.
    TMDIChild* OpenFile(const QString& path);
    // Each path made absolute and opened in turn, each failure reported.
    void OpenFiles(const QStringList& paths);
    // The maze library window, made on first use; what it opens goes through OpenFiles.
    void ShowLibrary();
    // Save As for NONAME, the info window and imported documents; else writes the file again.
    void Save();
    void SaveAs();
    // Writes ActiveMaze in its FileKind; a failure is reported and leaves the old file intact.
    bool SaveFile(const QString& path);

private:
    void OfferFileSettings(const MazeFileData& data, TMDIChild& child);

    TMainForm& main_;
    MazeLibraryWindow* library_ = nullptr;  // owned by the main window
};

}  // namespace varnok
