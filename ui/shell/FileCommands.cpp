#include "ui/shell/FileCommands.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "files/MazeFile.h"
#include "run/RunDriver.h"
#include "ui/library/MazeLibraryWindow.h"
#include "ui/library/ThumbnailCache.h"
#include "ui/maze/MazeSettingsOffer.h"
#include "ui/maze/TMDIChild.h"
#include "ui/shell/ApplicationForms.h"
#include "ui/shell/TMainForm.h"
#include "ui/start/RecentFiles.h"

namespace varnok {

namespace {

// The name offered for an imported file: its name with the extension maz beside it, never the
// imported file itself (a classic file may be called .maz already).
QString ImportedSaveName(const QString& path) {
    const QFileInfo file(path);
    const QString base = file.completeBaseName();
    const QString name = file.dir().filePath(base + QStringLiteral(".maz"));
    return QFileInfo(name) == file ? file.dir().filePath(base + QStringLiteral("-1.maz")) : name;
}

}  // namespace

FileCommands::FileCommands(TMainForm& mainForm) : main_(mainForm) {}

void FileCommands::New() {
    TMDIChild* child = main_.CreateDocument(TMainForm::NoNameCaption());
    TAdachForm& search = main_.AdachForm();
    search.ResetState(2);
    child->Maze = search.KnownMap;
    child->DrawMaze();
    child->FileKind = 1;
}

void FileCommands::Open() {
    const std::optional<FileChoice> choice = main_.RunFileDialog(*main_.OpenDialog);
    if (!choice) return;
    // The dialog takes existing files only; a folder chosen ends the command as a cancel would.
    if (!QFileInfo(choice->path).isFile()) return;
    OpenFile(choice->path);
}

TMDIChild* FileCommands::OpenFile(const QString& path) {
    // Read first: a file that cannot be read leaves no window behind.
    auto result = ReadMazeFile(path.toStdString());
    if (const auto* error = std::get_if<MazeFileError>(&result)) {
        main_.ShowFileError(QString::fromStdString(error->message));
        return nullptr;
    }
    const MazeFileData& data = std::get<MazeFileData>(result);
    TMDIChild* child = main_.CreateDocument(path);
    AddRecentFile(path);
    child->Maze = data.maze;
    child->FileKind = data.fileKind;
    child->Imported = data.isImported();
    child->MarkedGoals = data.goals;
    if (data.isText()) main_.SetStatusText(QString::fromStdString(data.title));
    child->DrawMaze();
    OfferFileSettings(data, *child);
    return child;
}

// Asked once per file, with the maze already in view; the goal labels move on a yes.
void FileCommands::OfferFileSettings(const MazeFileData& data, TMDIChild& child) {
    const std::optional<MazeSettingsOffer> offer = OfferForFile(data, main_.AdachForm());
    if (!offer) return;
    const MazeDocumentRef document = child.Ref();
    if (!main_.AskQuestion(tr("迷路設定"), OfferQuestion(*offer))) return;
    ApplyOffer(*offer, *main_.Forms().Fgoal, main_.AdachForm());
    if (auto* still = static_cast<TMDIChild*>(document.Get())) still->DrawMaze();
}

void FileCommands::OpenFiles(const QStringList& paths) {
    for (const QString& path : paths) OpenFile(QFileInfo(path).absoluteFilePath());
}

void FileCommands::ShowLibrary() {
    if (library_ == nullptr) {
        library_ = new MazeLibraryWindow(&main_, ThumbnailCache::DefaultFolder());
        QObject::connect(library_, &MazeLibraryWindow::OpenRequested, &main_,
                         [this](const QStringList& paths) { OpenFiles(paths); });
    }
    library_->show();
    library_->raise();
    library_->activateWindow();
}

void FileCommands::Save() {
    TMDIChild* child = main_.ActiveMazeWindow();
    main_.ActiveMaze = child != nullptr ? child->Ref() : MazeDocumentRef();
    if (child == nullptr) return;
    const QString caption = QString::fromStdString(child->Caption());
    // An imported file is never written over in another format.
    if (caption == TMainForm::NoNameCaption() || caption == QString::fromStdString(InfoCaption()) || child->Imported) {
        SaveAs();
        return;
    }
    SaveFile(caption);
}

void FileCommands::SaveAs() {
    TMDIChild* child = main_.ActiveMazeWindow();
    main_.ActiveMaze = child != nullptr ? child->Ref() : MazeDocumentRef();
    if (child == nullptr) return;
    const MazeDocumentRef document = child->Ref();

    const QStringList filters = main_.SaveDialog->nameFilters();
    const QString caption = QString::fromStdString(child->Caption());
    main_.SaveDialog->selectFile(child->Imported ? ImportedSaveName(caption) : caption);
    // FileKind numbers the filters from 1; 0 (an info window) shows the first one.
    const int kind = child->FileKind;
    main_.SaveDialog->selectNameFilter(kind >= 1 && kind <= filters.size() ? filters[kind - 1]
                                                                           : filters.first());
    const std::optional<FileChoice> choice = main_.RunFileDialog(*main_.SaveDialog);
    // The dialog ran an event loop: the window may have gone meanwhile.
    child = static_cast<TMDIChild*>(document.Get());
    if (!choice || child == nullptr) return;

    const int32_t previousKind = child->FileKind;
    if (choice->filterIndex == 1) child->FileKind = 1;
    if (choice->filterIndex == 2) child->FileKind = 2;
    main_.ActiveMaze = document;
    if (!SaveFile(choice->path)) {
        // Nothing was written, so the window still describes the file it came from.
        if (MazeDocument* still = document.Get()) still->FileKind = previousKind;
        return;
    }
    if (auto* still = static_cast<TMDIChild*>(document.Get())) {
        still->SetCaption(choice->path.toStdString());
        still->Imported = false;
        AddRecentFile(choice->path);
    }
}

bool FileCommands::SaveFile(const QString& path) {
    const MazeDocument* document = main_.ActiveMaze.Get();
    if (document == nullptr) return false;
    if (const auto error = WriteMazeFile(path.toStdString(), document->Maze, document->FileKind)) {
        main_.ShowFileError(QString::fromStdString(error->message));
        return false;
    }
    static_cast<TMDIChild*>(main_.ActiveMaze.Get())->MarkSaved();
    return true;
}

}  // namespace varnok
