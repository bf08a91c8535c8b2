/*
 * Builds and runs the library window: a folder list, a filter and sort row, a stack showing a
 * hint, the table or the grid, a preview beside it, and a count with a progress bar. The table and
 * the grid both show one LibraryFilter over one LibraryModel and share one selection model, so the
 * selection, current row and sort carry over between them. Rescan replaces any running
 * LibraryScanJob and fills the model from its signals; the first showing starts the first scan.
 * Widgets are made once in BuildWidgets and later found by their object names. The chosen view and
 * the folders are kept in the settings.
 */
#include "ui/library/MazeLibraryWindow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/library/LibraryFilter.h"
#include "ui/library/LibraryGridDelegate.h"
#include "ui/library/LibraryFolders.h"
#include "ui/library/LibraryModel.h"
#include "ui/library/LibraryScanJob.h"
#include "ui/library/MazePreview.h"
#include "ui/library/MazeThumbnail.h"
#include "ui/library/RowSelectionModel.h"
#include "ui/library/ShippedMazeFolder.h"

namespace varnok {

namespace {
// Holds grid or list; any other value, or none, opens the list view.
const QString kViewKey = QStringLiteral("library/view");
// Page 0 of the stack is the empty hint; UpdateHint chooses among the three pages.
constexpr int kTableIndex = 1;  // in the stack, after the hint
constexpr int kGridIndex = 2;
}  // namespace

// The order matters: the filter must sit on the model before BuildWidgets binds the views to it,
// folders_ and shippedFolder_ must be set before the UpdateHint it calls, and SetView finds its
// widgets by name, so it must follow BuildWidgets. No scan starts here; showEvent starts the
// first.
MazeLibraryWindow::MazeLibraryWindow(QWidget* parent, QString cacheFolder)
    : QWidget(parent, Qt::Window), cacheFolder_(std::move(cacheFolder)) {
    setObjectName(QStringLiteral("MazeLibrary"));
    setWindowTitle(tr("迷路ライブラリ"));
    model_ = new LibraryModel(this);
    filter_ = new LibraryFilter(this);
    filter_->setSourceModel(model_);
    folders_ = LoadLibraryFolders();
    // May be empty; then no shipped row is listed and only folders_ is scanned.
    shippedFolder_ = ShippedMazeFolder();
    BuildWidgets();
    SetView(QSettings().value(kViewKey).toString() == QStringLiteral("grid") ? View::Grid
                                                                             : View::List);
    // Only a wish: PlaceOnScreen shrinks it to the screen on the first showing.
    resize(1100, 700);
}

MazeLibraryWindow::~MazeLibraryWindow() = default;

// The line shown under both hints for fetching the public maze set.
QString MazeLibraryWindow::CloneCommand() {
    return QStringLiteral("git clone https://github.com/micromouseonline/mazefiles.git");
}

// Reads the shared selection model through the table, so it serves the grid view too; proxy rows
// are sorted so the paths come in the order on screen.
QStringList MazeLibraryWindow::SelectedPaths() const {
    auto* table = findChild<QTableView*>(QStringLiteral("MazeTable"));
    QModelIndexList rows = table->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList paths;
    for (const QModelIndex& row : rows) paths.append(row.data(LibraryModel::PathRole).toString());
    return paths;
}

// Every row the filter lets through, in its current sort order, read from column 0.
QStringList MazeLibraryWindow::ShownPaths() const {
    QStringList paths;
    for (int row = 0; row < filter_->rowCount(); ++row) {
        paths.append(filter_->index(row, 0).data(LibraryModel::PathRole).toString());
    }
    return paths;
}

// The other methods find these widgets by their object names, so a name changed here must change
// with its lookups; UpdateHint and UpdateCount at the end need the model, the filter and folders_
// already set.
void MazeLibraryWindow::BuildWidgets() {
    auto* folderList = new QListWidget;
    folderList->setObjectName(QStringLiteral("FolderList"));
    folderList->setMaximumHeight(72);
    auto* add = new QPushButton(tr("フォルダーを追加..."));
    add->setObjectName(QStringLiteral("AddFolderButton"));
    auto* remove = new QPushButton(tr("フォルダーを外す"));
    remove->setObjectName(QStringLiteral("RemoveFolderButton"));
    auto* rescan = new QPushButton(tr("読み直す"));
    rescan->setObjectName(QStringLiteral("RescanButton"));
    auto* folderButtons = new QVBoxLayout;
    folderButtons->addWidget(add);
    folderButtons->addWidget(remove);
    folderButtons->addWidget(rescan);
    folderButtons->addStretch();
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderList, 1);
    folderRow->addLayout(folderButtons);

    auto* filterEdit = new QLineEdit;
    filterEdit->setObjectName(QStringLiteral("FilterEdit"));
    filterEdit->setPlaceholderText(tr("名前、フォルダー、大会、年で絞り込み"));
    filterEdit->setClearButtonEnabled(true);
    auto* classBox = new QComboBox;
    classBox->setObjectName(QStringLiteral("ClassBox"));
    // The item order must match LibraryFilter::Class, since the index is cast straight to it
    // below; likewise verdictBox with Verdict and sizeBox with Size.
    classBox->addItems({tr("すべてのクラス"), tr("クラシック (16 x 16 まで)"), tr("ハーフサイズ")});
    auto* verdictBox = new QComboBox;
    verdictBox->setObjectName(QStringLiteral("VerdictBox"));
    verdictBox->addItems({tr("すべての判定"), tr("合格"), tr("不合格"), tr("読めないファイル")});
    auto* sizeBox = new QComboBox;
    sizeBox->setObjectName(QStringLiteral("SizeBox"));
    sizeBox->addItems({tr("すべての大きさ"), QStringLiteral("16 x 16"), QStringLiteral("32 x 32"),
                       tr("その他の大きさ")});
    // The grid has no header to click: there the sort is chosen here.
    auto* sortBox = new QComboBox;
    // One entry per column in Column order, so an entry's index is its column number for
    // sortByColumn and ShowSortInGrid.
    sortBox->setObjectName(QStringLiteral("SortBox"));
    sortBox->setToolTip(tr("並べ替える列"));
    for (int column = 0; column < LibraryModel::ColumnCount; ++column) {
        sortBox->addItem(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    }
    auto* sortOrder = new QToolButton;
    sortOrder->setObjectName(QStringLiteral("SortOrderButton"));
    sortOrder->setToolTip(tr("昇順 / 降順"));
    auto* listButton = new QToolButton;
    listButton->setObjectName(QStringLiteral("ListViewButton"));
    listButton->setText(tr("リスト"));
    listButton->setToolTip(tr("迷路ファイルを表で一覧"));
    auto* gridButton = new QToolButton;
    gridButton->setObjectName(QStringLiteral("GridViewButton"));
    gridButton->setText(tr("グリッド"));
    gridButton->setToolTip(tr("迷路ファイルのサムネイルを並べて"));
    auto* viewButtons = new QButtonGroup(this);
    for (QToolButton* button : {listButton, gridButton}) {
        button->setCheckable(true);
        button->setAutoRaise(true);
        viewButtons->addButton(button);
    }
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterEdit, 1);
    filterRow->addWidget(sizeBox);
    filterRow->addWidget(classBox);
    filterRow->addWidget(verdictBox);
    filterRow->addWidget(sortBox);
    filterRow->addWidget(sortOrder);
    filterRow->addSpacing(8);
    filterRow->addWidget(listButton);
    filterRow->addWidget(gridButton);

    auto* table = new QTableView;
    table->setObjectName(QStringLiteral("MazeTable"));
    table->setModel(filter_);
    table->setSortingEnabled(true);
    // The table's header holds the one sort state for both views; the grid controls only drive it.
    table->sortByColumn(LibraryModel::Folder, Qt::AscendingOrder);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
    // Four pixels above the thumbnail height so the Name column's icon fits each row.
    table->verticalHeader()->setDefaultSectionSize(kThumbnailSize + 4);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // The Verdict column is left out: as the last it stretches to fill.
    for (const auto& [column, width] : {std::pair{LibraryModel::Name, 250},
                                        {LibraryModel::Size, 70},
                                        {LibraryModel::Goals, 110},
                                        {LibraryModel::Folder, 80},
                                        {LibraryModel::Contest, 90},
                                        {LibraryModel::Year, 50}}) {
        table->setColumnWidth(column, width);
    }
    table->setDragEnabled(true);
    // Drag only: items leave as the model's file URLs, and nothing is taken in.
    table->setDragDropMode(QAbstractItemView::DragOnly);
    table->setWordWrap(false);

    // The same rows as the table, as thumbnails with their names, in the table's order.
    auto* grid = new QListView;
    // Both views show filter_, so the grid follows the table's filter and sort.
    grid->setObjectName(QStringLiteral("MazeGrid"));
    grid->setViewMode(QListView::IconMode);
    grid->setModel(filter_);
    grid->setModelColumn(LibraryModel::Name);
    grid->setMovement(QListView::Static);
    grid->setResizeMode(QListView::Adjust);
    grid->setUniformItemSizes(true);
    grid->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
    // Each cell is the thumbnail plus 80 pixels wide and plus 30 high for one line of name; the
    // delegate gets 8 pixels less width than the cell.
    grid->setGridSize(QSize(kThumbnailSize + 80, kThumbnailSize + 30));
    grid->setTextElideMode(Qt::ElideMiddle);
    // Names with long common parts would elide alike: keep the part that tells them apart.
    grid->setItemDelegate(new LibraryGridDelegate(kThumbnailSize + 80 - 8, grid));
    grid->setWordWrap(false);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setDragEnabled(true);
    grid->setDragDropMode(QAbstractItemView::DragOnly);
    // Built on filter_, so the table and the grid hold one selection and one current index of
    // proxy rows, and switching views keeps both.
    auto* selection = new RowSelectionModel(filter_, this);
    table->setSelectionModel(selection);
    grid->setSelectionModel(selection);

    auto* hint = new QLabel;
    hint->setObjectName(QStringLiteral("EmptyHint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Pages are added in the order kTableIndex and kGridIndex expect.
    auto* stack = new QStackedWidget;
    stack->setObjectName(QStringLiteral("LibraryStack"));
    stack->addWidget(hint);
    stack->addWidget(table);
    stack->addWidget(grid);

    auto* cloneHint = new QLabel;
    cloneHint->setObjectName(QStringLiteral("CloneHint"));
    cloneHint->setWordWrap(true);
    cloneHint->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* preview = new MazePreview;
    preview->setObjectName(QStringLiteral("Preview"));
    auto* splitter = new QSplitter;
    splitter->addWidget(stack);
    splitter->addWidget(preview);
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({760, 300});

    auto* progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("ScanProgress"));
    // Hidden until Rescan starts a job.
    progress->setVisible(false);
    auto* count = new QLabel;
    count->setObjectName(QStringLiteral("CountLabel"));
    auto* open = new QPushButton(tr("開く"));
    open->setObjectName(QStringLiteral("OpenButton"));
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(count);
    bottomRow->addWidget(progress, 1);
    bottomRow->addStretch();
    bottomRow->addWidget(open);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addWidget(cloneHint);
    layout->addLayout(filterRow);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottomRow);

    connect(add, &QPushButton::clicked, this, &MazeLibraryWindow::AddFolder);
    connect(remove, &QPushButton::clicked, this, &MazeLibraryWindow::RemoveFolder);
    connect(rescan, &QPushButton::clicked, this, &MazeLibraryWindow::Rescan);
    connect(open, &QPushButton::clicked, this, &MazeLibraryWindow::OpenSelected);
    // Each filter change also refreshes the shown count in the count label.
    connect(filterEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        filter_->SetText(text);
        UpdateCount();
    });
    connect(classBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The combo index becomes the enum value directly, so 0 is Any for all three boxes.
        filter_->SetClass(static_cast<LibraryFilter::Class>(index));
        UpdateCount();
    });
    connect(verdictBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        filter_->SetVerdict(static_cast<LibraryFilter::Verdict>(index));
        UpdateCount();
    });
    connect(sizeBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        filter_->SetSize(static_cast<LibraryFilter::Size>(index));
        UpdateCount();
    });
    // activated fires only on a user pick, so ShowSortInGrid setting the index does not sort
    // again; the current order is kept.
    connect(sortBox, &QComboBox::activated, this, [table](int column) {
        table->sortByColumn(column, table->horizontalHeader()->sortIndicatorOrder());
    });
    // Flips the order on whatever column is sorted now.
    connect(sortOrder, &QToolButton::clicked, this, [table] {
        QHeaderView* header = table->horizontalHeader();
        table->sortByColumn(header->sortIndicatorSection(),
                            header->sortIndicatorOrder() == Qt::AscendingOrder
                                ? Qt::DescendingOrder
                                : Qt::AscendingOrder);
    });
    // Header clicks in the list view and the grid controls both end in the header's indicator,
    // which this keeps the combo and arrow in step with; the call after it covers the Folder sort
    // set before the connection existed.
    connect(table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &MazeLibraryWindow::ShowSortInGrid);
    ShowSortInGrid(table->horizontalHeader()->sortIndicatorSection(),
                   table->horizontalHeader()->sortIndicatorOrder());
    connect(listButton, &QToolButton::clicked, this, [this] { SetView(View::List); });
    connect(gridButton, &QToolButton::clicked, this, [this] { SetView(View::Grid); });
    // Double click and Enter both activate, in either view.
    connect(table, &QTableView::activated, this, &MazeLibraryWindow::OpenSelected);
    // OpenSelected opens the whole selection, not only the activated item.
    connect(grid, &QListView::activated, this, &MazeLibraryWindow::OpenSelected);
    // The shared model's current row drives the preview in either view.
    connect(selection, &QItemSelectionModel::currentRowChanged, this,
            &MazeLibraryWindow::ShowPreview);
    // Before any scan there are no rows: the hint page and a count of 0 / 0.
    UpdateHint();
    UpdateCount();
}

void MazeLibraryWindow::ShowSortInGrid(int column, Qt::SortOrder order) {
    // The combo index is the column number, as built above.
    findChild<QComboBox*>(QStringLiteral("SortBox"))->setCurrentIndex(column);
    findChild<QToolButton*>(QStringLiteral("SortOrderButton"))
        ->setArrowType(order == Qt::AscendingOrder ? Qt::UpArrow : Qt::DownArrow);
}

void MazeLibraryWindow::SetView(View view) {
    // The choice is saved at once, so the next window opens in this view.
    view_ = view;
    QSettings().setValue(kViewKey,
                         view == View::Grid ? QStringLiteral("grid") : QStringLiteral("list"));
    const bool grid = view == View::Grid;
    findChild<QToolButton*>(QStringLiteral("ListViewButton"))->setChecked(!grid);
    findChild<QToolButton*>(QStringLiteral("GridViewButton"))->setChecked(grid);
    // The sort controls show only in the grid, since the table sorts by its header.
    findChild<QComboBox*>(QStringLiteral("SortBox"))->setVisible(grid);
    findChild<QToolButton*>(QStringLiteral("SortOrderButton"))->setVisible(grid);
    auto* stack = findChild<QStackedWidget*>(QStringLiteral("LibraryStack"));
    // Focus is noted before UpdateHint switches pages, so it can be handed to the new view.
    const bool hadFocus = stack->currentWidget() != nullptr && stack->currentWidget()->hasFocus();
    UpdateHint();
    // The chosen maze stays in sight when the view changes.
    auto* shown = qobject_cast<QAbstractItemView*>(stack->currentWidget());
    // On the hint page the current widget is a label, not an item view.
    if (shown == nullptr) return;
    // The current index is shared, so the new view scrolls to the maze chosen in the old one.
    if (shown->currentIndex().isValid()) shown->scrollTo(shown->currentIndex());
    if (hadFocus) shown->setFocus();
}

void MazeLibraryWindow::setVisible(bool visible) {
    // Placed only before the first showing, so the window appears already placed; later showings
    // keep where it was moved.
    if (visible && !placed_) {
        placed_ = true;
        PlaceOnScreen();
    }
    QWidget::setVisible(visible);
}

void MazeLibraryWindow::showEvent(QShowEvent* event) {
    // Rescan sets scannedOnce_, so folders set before the first showing also count as a scan.
    QWidget::showEvent(event);
    // The first showing scans; later ones keep what was found (読み直す scans again).
    if (!scannedOnce_) Rescan();
}

// Centred on the main window at first, and wholly on its screen. The window manager's frame is
// not known before the window is first shown: a margin is left for it.
void MazeLibraryWindow::PlaceOnScreen() {
    // The owner's screen is used so the window opens where the main window is.
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
    if (screen == nullptr) return;
    constexpr int kFrameMargin = 40;
    // 40 pixels are left at the top for the title bar and 10 on the other sides; on a 1920 x 1080
    // area at the origin this gives x 10 to 1909 and y 40 to 1069.
    const QRect available = screen->availableGeometry().adjusted(
        kFrameMargin / 4, kFrameMargin, -kFrameMargin / 4, -kFrameMargin / 4);
    // The size is cut to fit the area before centring.
    QRect place(QPoint(), size().boundedTo(available.size()));
    place.moveCenter(owner != nullptr ? owner->geometry().center() : available.center());
    // Keeps the rectangle inside the area: centred on an owner at x 100, a 1100-wide window would
    // start at -450 and is moved to the area's left edge.
    place.moveLeft(std::clamp(place.left(), available.left(), available.right() - place.width()));
    place.moveTop(std::clamp(place.top(), available.top(), available.bottom() - place.height()));
    setGeometry(place);
}

void MazeLibraryWindow::SetFolders(const QStringList& folders) {
    // Saved at once, then scanned again, so the list on screen matches what the next start loads.
    folders_ = folders;
    SaveLibraryFolders(folders_);
    Rescan();
}

bool MazeLibraryWindow::Scanning() const {
    // False with no job, and once the job has posted its Finished.
    return scan_ && scan_->Running();
}

void MazeLibraryWindow::Rescan() {
    scannedOnce_ = true;
    // Destroying the old job stops and joins its workers before the model is cleared, and its
    // posts still queued go with it, so no old items reach the new model.
    scan_.reset();  // stops a scan under way
    model_->Clear();
    total_ = 0;
    auto* folderList = findChild<QListWidget*>(QStringLiteral("FolderList"));
    folderList->clear();
    if (!shippedFolder_.isEmpty()) {
        auto* shipped = new QListWidgetItem(
            tr("%1 (Varnok の迷路)").arg(QDir::toNativeSeparators(shippedFolder_)), folderList);
        // Enabled but not selectable or editable; it stays first, which RemoveFolder counts on.
        shipped->setFlags(Qt::ItemIsEnabled);
    }
    for (const QString& folder : folders_) folderList->addItem(QDir::toNativeSeparators(folder));
    auto* progress = findChild<QProgressBar*>(QStringLiteral("ScanProgress"));
    UpdateHint();
    QStringList scanned = folders_;
    // The shipped folder is scanned first, ahead of the user's folders.
    if (!shippedFolder_.isEmpty()) scanned.prepend(shippedFolder_);
    // With nothing to scan no job is made, so ScanFinished is not emitted in this case.
    if (scanned.isEmpty()) {
        progress->setVisible(false);
        UpdateCount();
        return;
    }
    // A range of 0 to 0 shows a busy bar until Counted gives the total.
    progress->setRange(0, 0);  // busy until the files are counted
    progress->setVisible(true);
    scan_ = std::make_unique<LibraryScanJob>(scanned, ThumbnailCache(cacheFolder_));
    connect(scan_.get(), &LibraryScanJob::Counted, this, [this, progress](int total) {
        total_ = total;
        // A total of 0 still gets a range of 0 to 1, so the bar does not go back to busy.
        progress->setRange(0, std::max(total, 1));
        progress->setValue(0);
        UpdateHint();
    });
    connect(scan_.get(), &LibraryScanJob::ItemsReady, this,
            [this, progress](const std::vector<LibraryItem>& items) {
                model_->Append(items);
                // Items arrive in file order and are appended, so the row count is the number of
                // files done.
                progress->setValue(model_->rowCount());
                UpdateHint();
                UpdateCount();
            });
    connect(scan_.get(), &LibraryScanJob::Finished, this,
            [this, progress](const QStringList& problems) {
                // Duplicates can only be judged once every row is in, as each is set against
                // earlier rows.
                model_->MarkDuplicates();
                progress->setVisible(false);
                UpdateHint();
                UpdateCount();
                if (!problems.isEmpty()) {
                    // Folders that could not be read are listed in the count label's tooltip.
                    findChild<QLabel*>(QStringLiteral("CountLabel"))
                        ->setToolTip(problems.join(QLatin1Char('\n')));
                }
                emit ScanFinished();
            });
    scan_->Start();
}

void MazeLibraryWindow::AddFolder() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("迷路のフォルダーを追加"));
    // A cancelled dialog gives an empty path; a folder already listed by the same text is ignored.
    if (folder.isEmpty() || folders_.contains(folder)) return;
    SetFolders(folders_ + QStringList{folder});
}

void MazeLibraryWindow::RemoveFolder() {
    // The shipped folder, listed first, stays.
    const int row = findChild<QListWidget*>(QStringLiteral("FolderList"))->currentRow() -
                    (shippedFolder_.isEmpty() ? 0 : 1);
    // With the shipped row present, current row 2 removes folders_[1]; the shipped row itself maps
    // to -1 and is kept.
    if (row < 0 || row >= folders_.size()) return;
    QStringList folders = folders_;
    folders.removeAt(row);
    SetFolders(folders);
}

void MazeLibraryWindow::OpenSelected() {
    auto* table = findChild<QTableView*>(QStringLiteral("MazeTable"));
    // Gathered as in SelectedPaths, so the maze files open in the order on screen.
    QModelIndexList rows = table->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList paths;
    for (const QModelIndex& row : rows) paths.append(row.data(LibraryModel::PathRole).toString());
    if (!paths.isEmpty()) emit OpenRequested(paths);
}

void MazeLibraryWindow::ShowPreview() {
    auto* table = findChild<QTableView*>(QStringLiteral("MazeTable"));
    auto* preview = findChild<MazePreview*>(QStringLiteral("Preview"));
    // The current index is a proxy index, mapped to a source row because Item takes model rows.
    const QModelIndex current = filter_->mapToSource(table->currentIndex());
    if (!current.isValid()) {
        preview->Clear();
        return;
    }
    const LibraryEntry& entry = model_->Item(current.row()).entry;
    // An unreadable file shows its error text instead of a picture.
    if (!entry.Readable()) {
        preview->SetMessage(QString::fromStdString(entry.error));
        return;
    }
    preview->SetPicture(DrawMazePicture(entry));
}

void MazeLibraryWindow::UpdateHint() {
    // The clone text is shown in two places: in the hint page, and in its own label when only
    // shipped mazes are listed.
    const QString clone =
        tr("公開の迷路集 micromouseonline/mazefiles を手元に取り寄せて、そのフォルダーを"
           "「フォルダーを追加...」で加えてください:") +
        QStringLiteral("\n") + CloneCommand();
    auto* cloneHint = findChild<QLabel*>(QStringLiteral("CloneHint"));
    cloneHint->setText(clone);
    // Shown only when the user has no folders of their own but rows exist, that is, the shipped
    // mazes alone.
    cloneHint->setVisible(folders_.isEmpty() && model_->rowCount() > 0);

    auto* stack = findChild<QStackedWidget*>(QStringLiteral("LibraryStack"));
    // Any row at all shows the chosen view, even while the scan goes on.
    if (model_->rowCount() > 0) {
        stack->setCurrentIndex(view_ == View::Grid ? kGridIndex : kTableIndex);
        return;
    }
    stack->setCurrentIndex(0);
    QString text;
    // Having no folders of one's own is told first, even while the shipped folder is being
    // scanned.
    if (folders_.isEmpty()) {
        text = tr("迷路のフォルダーがまだありません。");
    } else if (Scanning()) {
        text = tr("迷路ファイルを探しています...");
    } else {
        text = tr("フォルダーに迷路ファイルがありません。");
    }
    findChild<QLabel*>(QStringLiteral("EmptyHint"))->setText(text + QStringLiteral("\n\n") + clone);
}

void MazeLibraryWindow::UpdateCount() {
    auto* count = findChild<QLabel*>(QStringLiteral("CountLabel"));
    // Rows passing the filter over all rows held: 12 shown of 340 reads 12 / 340.
    count->setText(tr("%1 / %2 件").arg(filter_->rowCount()).arg(model_->rowCount()));
}

}  // namespace varnok
