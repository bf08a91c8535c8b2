#include "ui/library/MazeLibraryWindow.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/library/LibraryFilter.h"
#include "ui/library/LibraryFolders.h"
#include "ui/library/LibraryModel.h"
#include "ui/library/LibraryScanJob.h"
#include "ui/library/MazeThumbnail.h"
#include "ui/library/ShippedMazeFolder.h"

namespace varnok {

MazeLibraryWindow::MazeLibraryWindow(QWidget* parent, QString cacheFolder)
    : QWidget(parent, Qt::Window), cacheFolder_(std::move(cacheFolder)) {
    setObjectName(QStringLiteral("MazeLibrary"));
    setWindowTitle(tr("迷路ライブラリ"));
    model_ = new LibraryModel(this);
    filter_ = new LibraryFilter(this);
    filter_->setSourceModel(model_);
    folders_ = LoadLibraryFolders();
    shippedFolder_ = ShippedMazeFolder();
    BuildWidgets();
    resize(1100, 700);
}

MazeLibraryWindow::~MazeLibraryWindow() = default;

QString MazeLibraryWindow::CloneCommand() {
    return QStringLiteral("git clone https://github.com/micromouseonline/mazefiles.git");
}

QStringList MazeLibraryWindow::SelectedPaths() const {
    auto* table = findChild<QTableView*>(QStringLiteral("MazeTable"));
    QModelIndexList rows = table->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList paths;
    for (const QModelIndex& row : rows) paths.append(row.data(LibraryModel::PathRole).toString());
    return paths;
}

QStringList MazeLibraryWindow::ShownPaths() const {
    QStringList paths;
    for (int row = 0; row < filter_->rowCount(); ++row) {
        paths.append(filter_->index(row, 0).data(LibraryModel::PathRole).toString());
    }
    return paths;
}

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
    classBox->addItems({tr("すべてのクラス"), tr("クラシック (16 x 16 まで)"), tr("ハーフサイズ")});
    auto* verdictBox = new QComboBox;
    verdictBox->setObjectName(QStringLiteral("VerdictBox"));
    verdictBox->addItems({tr("すべての判定"), tr("合格"), tr("不合格"), tr("読めないファイル")});
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterEdit, 1);
    filterRow->addWidget(classBox);
    filterRow->addWidget(verdictBox);

    auto* table = new QTableView;
    table->setObjectName(QStringLiteral("MazeTable"));
    table->setModel(filter_);
    table->setSortingEnabled(true);
    table->sortByColumn(LibraryModel::Folder, Qt::AscendingOrder);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
    table->verticalHeader()->setDefaultSectionSize(kThumbnailSize + 4);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (const auto& [column, width] : {std::pair{LibraryModel::Name, 250},
                                        {LibraryModel::Size, 70},
                                        {LibraryModel::Goals, 110},
                                        {LibraryModel::Folder, 80},
                                        {LibraryModel::Contest, 90},
                                        {LibraryModel::Year, 50}}) {
        table->setColumnWidth(column, width);
    }
    table->setDragEnabled(true);
    table->setDragDropMode(QAbstractItemView::DragOnly);
    table->setWordWrap(false);

    auto* hint = new QLabel;
    hint->setObjectName(QStringLiteral("EmptyHint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* stack = new QStackedWidget;
    stack->setObjectName(QStringLiteral("LibraryStack"));
    stack->addWidget(hint);
    stack->addWidget(table);

    auto* cloneHint = new QLabel;
    cloneHint->setObjectName(QStringLiteral("CloneHint"));
    cloneHint->setWordWrap(true);
    cloneHint->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* preview = new QLabel;
    preview->setObjectName(QStringLiteral("Preview"));
    preview->setAlignment(Qt::AlignCenter);
    preview->setMinimumWidth(200);
    auto* splitter = new QSplitter;
    splitter->addWidget(stack);
    splitter->addWidget(preview);
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({760, 300});

    auto* progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("ScanProgress"));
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
    connect(filterEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        filter_->SetText(text);
        UpdateCount();
    });
    connect(classBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        filter_->SetClass(static_cast<LibraryFilter::Class>(index));
        UpdateCount();
    });
    connect(verdictBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        filter_->SetVerdict(static_cast<LibraryFilter::Verdict>(index));
        UpdateCount();
    });
    // Double click and Enter both activate.
    connect(table, &QTableView::activated, this, &MazeLibraryWindow::OpenSelected);
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MazeLibraryWindow::ShowPreview);
    UpdateHint();
    UpdateCount();
}

void MazeLibraryWindow::setVisible(bool visible) {
    if (visible && !placed_) {
        placed_ = true;
        PlaceOnScreen();
    }
    QWidget::setVisible(visible);
}

void MazeLibraryWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The first showing scans; later ones keep what was found (読み直す scans again).
    if (!scannedOnce_) Rescan();
}

// Centred on the main window at first, and wholly on its screen. The window manager's frame is
// not known before the window is first shown: a margin is left for it.
void MazeLibraryWindow::PlaceOnScreen() {
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner != nullptr ? owner->screen() : this->screen();
    if (screen == nullptr) return;
    constexpr int kFrameMargin = 40;
    const QRect available = screen->availableGeometry().adjusted(
        kFrameMargin / 4, kFrameMargin, -kFrameMargin / 4, -kFrameMargin / 4);
    QRect place(QPoint(), size().boundedTo(available.size()));
    place.moveCenter(owner != nullptr ? owner->geometry().center() : available.center());
    place.moveLeft(std::clamp(place.left(), available.left(), available.right() - place.width()));
    place.moveTop(std::clamp(place.top(), available.top(), available.bottom() - place.height()));
    setGeometry(place);
}

void MazeLibraryWindow::SetFolders(const QStringList& folders) {
    folders_ = folders;
    SaveLibraryFolders(folders_);
    Rescan();
}

bool MazeLibraryWindow::Scanning() const {
    return scan_ && scan_->Running();
}

void MazeLibraryWindow::Rescan() {
    scannedOnce_ = true;
    scan_.reset();  // stops a scan under way
    model_->Clear();
    total_ = 0;
    auto* folderList = findChild<QListWidget*>(QStringLiteral("FolderList"));
    folderList->clear();
    if (!shippedFolder_.isEmpty()) {
        auto* shipped = new QListWidgetItem(
            tr("%1 (Varnok の迷路)").arg(QDir::toNativeSeparators(shippedFolder_)), folderList);
        shipped->setFlags(Qt::ItemIsEnabled);
    }
    for (const QString& folder : folders_) folderList->addItem(QDir::toNativeSeparators(folder));
    auto* progress = findChild<QProgressBar*>(QStringLiteral("ScanProgress"));
    UpdateHint();
    QStringList scanned = folders_;
    if (!shippedFolder_.isEmpty()) scanned.prepend(shippedFolder_);
    if (scanned.isEmpty()) {
        progress->setVisible(false);
        UpdateCount();
        return;
    }
    progress->setRange(0, 0);  // busy until the files are counted
    progress->setVisible(true);
    scan_ = std::make_unique<LibraryScanJob>(scanned, ThumbnailCache(cacheFolder_));
    connect(scan_.get(), &LibraryScanJob::Counted, this, [this, progress](int total) {
        total_ = total;
        progress->setRange(0, std::max(total, 1));
        progress->setValue(0);
        UpdateHint();
    });
    connect(scan_.get(), &LibraryScanJob::ItemsReady, this,
            [this, progress](const std::vector<LibraryItem>& items) {
                model_->Append(items);
                progress->setValue(model_->rowCount());
                UpdateHint();
                UpdateCount();
            });
    connect(scan_.get(), &LibraryScanJob::Finished, this,
            [this, progress](const QStringList& problems) {
                model_->MarkDuplicates();
                progress->setVisible(false);
                UpdateHint();
                UpdateCount();
                if (!problems.isEmpty()) {
                    findChild<QLabel*>(QStringLiteral("CountLabel"))
                        ->setToolTip(problems.join(QLatin1Char('\n')));
                }
                emit ScanFinished();
            });
    scan_->Start();
}

void MazeLibraryWindow::AddFolder() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("迷路のフォルダーを追加"));
    if (folder.isEmpty() || folders_.contains(folder)) return;
    SetFolders(folders_ + QStringList{folder});
}

void MazeLibraryWindow::RemoveFolder() {
    // The shipped folder, listed first, stays.
    const int row = findChild<QListWidget*>(QStringLiteral("FolderList"))->currentRow() -
                    (shippedFolder_.isEmpty() ? 0 : 1);
    if (row < 0 || row >= folders_.size()) return;
    QStringList folders = folders_;
    folders.removeAt(row);
    SetFolders(folders);
}

void MazeLibraryWindow::OpenSelected() {
    auto* table = findChild<QTableView*>(QStringLiteral("MazeTable"));
    QModelIndexList rows = table->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList paths;
    for (const QModelIndex& row : rows) paths.append(row.data(LibraryModel::PathRole).toString());
    if (!paths.isEmpty()) emit OpenRequested(paths);
}

void MazeLibraryWindow::ShowPreview() {
    auto* table = findChild<QTableView*>(QStringLiteral("MazeTable"));
    auto* preview = findChild<QLabel*>(QStringLiteral("Preview"));
    const QModelIndex current = filter_->mapToSource(table->currentIndex());
    if (!current.isValid()) {
        preview->clear();
        return;
    }
    const LibraryEntry& entry = model_->Item(current.row()).entry;
    if (!entry.Readable()) {
        preview->setText(QString::fromStdString(entry.error));
        preview->setWordWrap(true);
        return;
    }
    preview->setPixmap(QPixmap::fromImage(DrawMazePicture(entry)));
}

void MazeLibraryWindow::UpdateHint() {
    const QString clone =
        tr("公開の迷路集 micromouseonline/mazefiles を手元に取り寄せて、そのフォルダーを"
           "「フォルダーを追加...」で加えてください:") +
        QStringLiteral("\n") + CloneCommand();
    auto* cloneHint = findChild<QLabel*>(QStringLiteral("CloneHint"));
    cloneHint->setText(clone);
    cloneHint->setVisible(folders_.isEmpty() && model_->rowCount() > 0);

    auto* stack = findChild<QStackedWidget*>(QStringLiteral("LibraryStack"));
    if (model_->rowCount() > 0) {
        stack->setCurrentIndex(1);
        return;
    }
    stack->setCurrentIndex(0);
    QString text;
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
    count->setText(tr("%1 / %2 件").arg(filter_->rowCount()).arg(model_->rowCount()));
}

}  // namespace varnok
