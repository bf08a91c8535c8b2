#pragma once
// The main window: an MDI frame around the maze windows, with the menus, the toolbar, the
// actions, the status bar and the 50 ms timer. It holds the run settings and run state, and
// carries the file commands and the handlers of its menus.

#include <QFileDialog>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "run/RunState.h"
#include "ui/run/QtRunHost.h"

class QAction;
class QMdiArea;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTimer;
class QToolBar;

namespace varnok {

class ApplicationForms;
class FileCommands;
class DocumentGuard;
class EditMenu;
class HelpMenu;
class RecentFilesMenu;
class StartPage;
class TAdachForm;
class TMDIChild;
class ToolCommands;
class LanguageMenu;
class StatusTextPacer;
struct MazeFileData;

// What a file dialog answered: the chosen path and the 1-based index of the chosen filter.
struct FileChoice {
    QString path;
    int filterIndex = 1;
};
// Shows a configured file dialog; nullopt when the user cancelled. Replaceable for tests.
using FileDialogRunner = std::function<std::optional<FileChoice>(QFileDialog&)>;
// The 1-based index of the dialog's chosen filter (0 when none matches).
int SelectedFilterIndex(const QFileDialog& dialog);
// Asks a yes/no question (caption, text); true for yes. Replaceable for tests.
using QuestionRunner = std::function<bool(const QString&, const QString&)>;

class TMainForm : public QMainWindow, public RunState {
    Q_OBJECT
public:
    explicit TMainForm(ApplicationForms& forms);
    ~TMainForm() override;

    ApplicationForms& Forms() { return forms_; }
    TAdachForm& AdachForm();
    QtRunHost& Host() { return host_; }

    // --- Components. -----------------------------------------------------------------------
    QMdiArea* MdiArea = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QToolBar* ToolBar2 = nullptr;
    QStatusBar* StatusBar = nullptr;
    QTimer* Timer1 = nullptr;
    QFileDialog* OpenDialog = nullptr;
    QFileDialog* SaveDialog = nullptr;
    QList<QIcon> ImageList1;

    // ActionList1, in its order.
    QAction* FileNew1 = nullptr;
    QAction* FileOpen1 = nullptr;
    QAction* FileClose1 = nullptr;
    QAction* FileSave1 = nullptr;
    QAction* FileSaveAs1 = nullptr;
    QAction* FileExit1 = nullptr;
    QAction* EditCut1 = nullptr;
    QAction* EditCopy1 = nullptr;
    QAction* EditPaste1 = nullptr;
    QAction* WindowCascade1 = nullptr;
    QAction* WindowTileHorizontal1 = nullptr;
    QAction* WindowTileVertical1 = nullptr;
    QAction* WindowMinimizeAll1 = nullptr;
    QAction* WindowArrangeAll1 = nullptr;
    QAction* HelpAbout1 = nullptr;
    QAction* Run = nullptr;
    QList<QAction*> ActionList1;

    QMenu* File1 = nullptr;
    // The "編集" menu after ファイル: undo and redo of wall edits.
    EditMenu* Edit = nullptr;
    QMenu* N4 = nullptr;
    QMenu* Window1 = nullptr;
    QMenu* Help1 = nullptr;
    // The "ツール" menu between 設定 and ウィンドウ, with its commands.
    ToolCommands* Tools = nullptr;
    // 設定 → 表示言語 / Language.
    LanguageMenu* Language = nullptr;
    // Asks to save unsaved wall edits before a window closes or the application ends.
    DocumentGuard* Documents = nullptr;
    // The empty frame's start page, ファイル → 最近使ったファイル, the guide and the keys.
    StartPage* Start = nullptr;
    RecentFilesMenu* Recent = nullptr;
    HelpMenu* Help = nullptr;

    // --- What the other parts use. -----------------------------------------------------------
    void SetStatusText(const QString& text);
    // For a text set once a cell of a run: shown at most once a frame (StatusTextPacer).
    void SetRunStatusText(const QString& text);
    StatusTextPacer& StatusTextPace() { return *statusText_; }
    // A new maze window in the frame, shown, all arrays zero, FileKind 0.
    TMDIChild* CreateMazeWindow();
    // A new maze window made ActiveMaze and captioned: NoNameCaption, or a file's full path.
    TMDIChild* CreateDocument(const QString& caption);
    // The caption of a document that has no file yet: File Save asks for a name.
    static QString NoNameCaption() { return QStringLiteral("NONAME"); }
    // The frame's current maze window (kept while a dialog has the focus), or null.
    TMDIChild* ActiveMazeWindow() const;
    // The open maze windows, in the frame's creation order.
    QList<TMDIChild*> MazeWindows() const;
    // A maze window came or went: the actions are updated once the application is idle.
    void ChildWindowsChanged();
    void SetFileDialogRunner(FileDialogRunner runner) { fileDialogRunner_ = std::move(runner); }
    // Shows a file dialog through the runner set for tests, or for real.
    std::optional<FileChoice> RunFileDialog(QFileDialog& dialog);
    void SetQuestionRunner(QuestionRunner runner) { questionRunner_ = std::move(runner); }
    // A question box with はい and いいえ, "はい" preselected.
    bool AskQuestion(const QString& caption, const QString& text);
    // Reports a file that could not be read or written.
    void ShowFileError(const QString& text);
    // Writes ActiveMaze in its FileKind; a failure is reported and leaves the old file intact.
    bool SaveMazeFile(const QString& path);

    // --- Handlers. ---------------------------------------------------------------------------
    void FormShow();
    void ActionList1Update();
    void FileNew1Execute();
    void FileOpen1Execute();
    void FileLibrary1Execute();
    void FileSave1Execute();
    void FileSaveAs1Execute();
    void FileExit1Execute();
    // Ends as 終了 does, without the save question: every run stops and the windows close.
    // For a signal to end the application, when nobody is there to answer.
    void EndNow();
    void HelpAbout1Execute();
    void N5Click();
    void RunExecute();

    // --- Opening files beyond the Open dialog. ------------------------------------------------
    // The rest of File Open for a chosen path: read, refuse with a message (no window), or open
    // a document captioned path; a community file's size and goals are offered for the maze
    // settings. Returns the new window, or null.
    TMDIChild* OpenMazeFile(const QString& path);
    // Files named on the command line or dropped on the window, one after the other, each
    // failure reported; paths are made absolute for the captions.
    void OpenMazeFiles(const QStringList& paths);

    // Runs one algorithm and strategy live on maze, as Run does but without the run settings
    // dialog: the settings and the dialog's lists take the combination, the speed stays.
    void RunCombination(const MazeDocumentRef& maze, int32_t algorithm, int32_t strategy);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateDialogs();
    void UpdateWindowMenu();
    void EditCommand(void (*command)(QWidget*));

    ApplicationForms& forms_;
    QtRunHost host_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<StatusTextPacer> statusText_;
    FileDialogRunner fileDialogRunner_;
    QuestionRunner questionRunner_;
    QList<QAction*> windowListActions_;
    QMetaObject::Connection focusConnection_;
    bool shown_ = false;
    bool updateQueued_ = false;
    bool endingNow_ = false;
};

}  // namespace varnok
