#pragma once
// The maze library: the maze files below the folders the user adds, as a table with thumbnails,
// each file's size, goals, origin and the maze check's verdict; filtered, sorted, previewed, and
// opened in maze windows. The folders are scanned in the background each time the window opens
// or the folders change.

#include <QStringList>
#include <QWidget>
#include <memory>

namespace varnok {

class LibraryFilter;
class LibraryModel;
class LibraryScanJob;

class MazeLibraryWindow : public QWidget {
    Q_OBJECT

public:
    // cacheFolder: where thumbnails are kept (tests give one of their own).
    explicit MazeLibraryWindow(QWidget* parent, QString cacheFolder);
    ~MazeLibraryWindow() override;

    // The files as a table with a column per figure, or as a grid of thumbnails; both show the
    // same rows in the same order and share one selection. The choice is kept in the settings.
    enum class View { List, Grid };
    void SetView(View view);
    View CurrentView() const { return view_; }

    QStringList Folders() const { return folders_; }
    // Sets the folders (and keeps them in the settings), then scans them again.
    void SetFolders(const QStringList& folders);
    // Scans the folders again from the start.
    void Rescan();
    bool Scanning() const;
    LibraryModel& Model() { return *model_; }
    LibraryFilter& Filter() { return *filter_; }

    // The paths of the selected rows, in the order shown; of every row the filter shows.
    QStringList SelectedPaths() const;
    QStringList ShownPaths() const;

    // The command that fetches the public maze archive, as the empty window shows it.
    static QString CloneCommand();

    void setVisible(bool visible) override;

signals:
    // The user chose these files to open (double click, Enter, or the open button).
    void OpenRequested(const QStringList& paths);
    // A scan has ended (not sent for a scan that was replaced or stopped).
    void ScanFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildWidgets();
    void PlaceOnScreen();
    void AddFolder();
    void RemoveFolder();
    void OpenSelected();
    void ShowPreview();
    void UpdateHint();
    void UpdateCount();
    void ShowSortInGrid(int column, Qt::SortOrder order);

    QString cacheFolder_;
    QStringList folders_;
    QString shippedFolder_;  // the mazes Varnok ships; empty when not found
    LibraryModel* model_ = nullptr;
    LibraryFilter* filter_ = nullptr;
    std::unique_ptr<LibraryScanJob> scan_;
    bool scannedOnce_ = false;
    bool placed_ = false;
    int total_ = 0;
    View view_ = View::List;
};

}  // namespace varnok
