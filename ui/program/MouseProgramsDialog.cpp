/*
 * Keeps the user's list of mouse programs and picks one to run. programs_ matches the list widget
 * row for row and is saved to the settings after every edit, browse, add and remove, so nothing
 * waits for the dialog to close. With nothing stored, the example mice built beside the
 * application are loaded and saved. Choosing a row copies its program into the four fields; any
 * edit copies all four fields back into that row. RunProgram accepts the dialog only for a program
 * ProblemOf finds no fault with, keeping it in chosen_.
 */
#include "ui/program/MouseProgramsDialog.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <variant>

#include "program/MouseCommandLine.h"
#include "ui/program/MouseProgramStore.h"

namespace varnok {

namespace {

QLineEdit* Edit(QWidget* parent, const char* name, const QString& placeholder) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(placeholder);
    // The hint is the only explanation of an empty field: never cut it.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(placeholder) + 24);
    return edit;
}

// Auto-default is off on every button, so Enter keeps going to 走行, the one default button,
// whichever button has focus.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

MouseProgramsDialog::MouseProgramsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MouseProgramsDialog"));
    setWindowTitle(tr("自作マウス"));

    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->setMinimumWidth(160);

    NameEdit = Edit(this, "NameEdit", tr("例: 私のマウス"));
    CommandEdit = Edit(this, "CommandEdit", tr("例: python3 main.py"));
    CommandEdit->setToolTip(
        tr("プログラムと引数。シェルの引用符の規則で区切り、シェルを通さずに起動します"));
    FolderEdit = Edit(this, "FolderEdit", tr("空欄: 現在のフォルダ"));
    BrowseButton = Button(this, "BrowseButton", tr("参照..."));
    BuildEdit = Edit(this, "BuildEdit", tr("任意 例: make"));
    BuildEdit->setToolTip(tr("走行の前に作業フォルダで実行します。失敗すると走行しません"));
    Problem = new QLabel(this);
    Problem->setObjectName(QStringLiteral("Problem"));
    Problem->setStyleSheet(QStringLiteral("color: #b00000"));

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(FolderEdit, 1);
    folderRow->addWidget(BrowseButton);
    auto* form = new QFormLayout;
    form->addRow(tr("名前"), NameEdit);
    form->addRow(tr("コマンドライン"), CommandEdit);
    form->addRow(tr("作業フォルダ"), folderRow);
    form->addRow(tr("ビルドコマンド"), BuildEdit);
    form->addRow(Problem);

    AddButton = Button(this, "AddButton", tr("追加"));
    RemoveButton = Button(this, "RemoveButton", tr("削除"));
    RunButton = Button(this, "RunButton", tr("走行"));
    RunButton->setDefault(true);
    CloseButton = Button(this, "CloseButton", tr("閉じる"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddButton);
    buttons->addWidget(RemoveButton);
    buttons->addStretch(1);
    buttons->addWidget(RunButton);
    buttons->addWidget(CloseButton);

    auto* columns = new QHBoxLayout;
    columns->addWidget(List);
    columns->addLayout(form, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    resize(620, 260);

    // textEdited fires only on the user's own typing, not on setText. Filling the fields from
    // ShowProgram therefore stores nothing, and BrowseFolder has to call StoreEdits itself.
    connect(List, &QListWidget::currentRowChanged, this, &MouseProgramsDialog::ShowProgram);
    connect(List, &QListWidget::itemDoubleClicked, this, &MouseProgramsDialog::RunProgram);
    for (QLineEdit* edit : {NameEdit, CommandEdit, FolderEdit, BuildEdit}) {
        connect(edit, &QLineEdit::textEdited, this, &MouseProgramsDialog::StoreEdits);
    }
    connect(BrowseButton, &QPushButton::clicked, this, &MouseProgramsDialog::BrowseFolder);
    connect(AddButton, &QPushButton::clicked, this, &MouseProgramsDialog::AddProgram);
    connect(RemoveButton, &QPushButton::clicked, this, &MouseProgramsDialog::RemoveProgram);
    connect(RunButton, &QPushButton::clicked, this, &MouseProgramsDialog::RunProgram);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    // Filled at once, so the dialog never opens empty while programs are stored.
    Reload();
}

void MouseProgramsDialog::Reload() {
    programs_ = LoadMousePrograms();
    if (programs_.empty()) {
        // The examples are saved so the next start finds them stored. Where none were built the
        // list stays empty, and ShowProgram disables every field.
        programs_ = ExampleMousePrograms();
        if (!programs_.empty()) SaveMousePrograms(programs_);
    }
    // A reload forgets any earlier choice.
    chosen_.reset();
    List->clear();
    for (const MouseProgram& program : programs_) {
        List->addItem(QString::fromStdString(program.name));
    }
    // On an empty list the row stays -1 and no currentRowChanged fires, so ShowProgram is called
    // directly to clear and disable the fields.
    List->setCurrentRow(programs_.empty() ? -1 : 0);
    ShowProgram(List->currentRow());
}

void MouseProgramsDialog::ShowProgram(int row) {
    // An out-of-range row, such as -1 on an empty list, shows an empty program with all fields
    // disabled.
    const bool valid = row >= 0 && row < static_cast<int>(programs_.size());
    const MouseProgram program = valid ? programs_[static_cast<size_t>(row)] : MouseProgram{};
    // Makes StoreEdits ignore anything the filling sets off, so a half-filled form is never
    // written back over the row.
    showing_ = true;
    NameEdit->setText(QString::fromStdString(program.name));
    CommandEdit->setText(QString::fromStdString(program.commandLine));
    FolderEdit->setText(QString::fromStdString(program.folder));
    BuildEdit->setText(QString::fromStdString(program.buildCommandLine));
    showing_ = false;
    // The casts give the initializer list one element type.
    for (QWidget* field : {static_cast<QWidget*>(NameEdit), static_cast<QWidget*>(CommandEdit),
                           static_cast<QWidget*>(FolderEdit), static_cast<QWidget*>(BuildEdit),
                           static_cast<QWidget*>(BrowseButton), static_cast<QWidget*>(RemoveButton),
                           static_cast<QWidget*>(RunButton)}) {
        field->setEnabled(valid);
    }
    Problem->setText(valid ? ProblemOf(program) : QString());
}

void MouseProgramsDialog::StoreEdits() {
    const int row = List->currentRow();
    // Guarded against the filling and against having no valid row, since the fields may signal
    // after a remove or while the list is empty.
    if (showing_ || row < 0 || row >= static_cast<int>(programs_.size())) return;
    MouseProgram& program = programs_[static_cast<size_t>(row)];
    program.name = NameEdit->text().toStdString();
    program.commandLine = CommandEdit->text().toStdString();
    program.folder = FolderEdit->text().toStdString();
    program.buildCommandLine = BuildEdit->text().toStdString();
    // The list item follows the name as it is typed; then the whole list is checked again and
    // saved on each keystroke.
    List->item(row)->setText(NameEdit->text());
    Problem->setText(ProblemOf(program));
    SaveMousePrograms(programs_);
}

void MouseProgramsDialog::BrowseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("作業フォルダ"), FolderEdit->text(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // A cancelled folder dialog returns an empty string, which leaves the field as it was.
    if (folder.isEmpty()) return;
    FolderEdit->setText(folder);
    StoreEdits();
}

void MouseProgramsDialog::AddProgram() {
    // A new program starts with an empty command line, so ProblemOf asks for one as soon as the
    // row is shown. Focus goes to that field.
    programs_.push_back({tr("新しいマウス").toStdString(), "", "", ""});
    List->addItem(QString::fromStdString(programs_.back().name));
    // The row change fills the fields through ShowProgram.
    List->setCurrentRow(static_cast<int>(programs_.size()) - 1);
    SaveMousePrograms(programs_);
    CommandEdit->setFocus();
}

void MouseProgramsDialog::RemoveProgram() {
    const int row = List->currentRow();
    if (row < 0 || row >= static_cast<int>(programs_.size())) return;
    // programs_ is erased before the item is taken, so any currentRowChanged that takeItem sends
    // reads a row that already matches. ShowProgram runs again after, because the current row
    // number can stay the same while pointing at another program.
    programs_.erase(programs_.begin() + row);
    delete List->takeItem(row);
    SaveMousePrograms(programs_);
    ShowProgram(List->currentRow());
}

// Reached from both the 走行 button and a double click on a row.
void MouseProgramsDialog::RunProgram() {
    const int row = List->currentRow();
    if (row < 0 || row >= static_cast<int>(programs_.size())) return;
    const MouseProgram& program = programs_[static_cast<size_t>(row)];
    const QString problem = ProblemOf(program);
    // The fault shows under the form and the dialog stays open.
    if (!problem.isEmpty()) {
        Problem->setText(problem);
        return;
    }
    chosen_ = program;
    accept();
}

// The first fault found is reported: a command line that cannot be split, then an empty one, then
// a build command that cannot be split. The build command is checked only for a split error, not
// for being empty, since it is optional.
QString MouseProgramsDialog::ProblemOf(const MouseProgram& program) {
    const auto command = SplitCommandLine(program.commandLine);
    if (const auto* error = std::get_if<std::string>(&command)) {
        return tr("コマンドライン: %1").arg(QString::fromStdString(*error));
    }
    if (std::get<std::vector<std::string>>(command).empty()) {
        return tr("コマンドラインを入力してください");
    }
    const auto build = SplitCommandLine(program.buildCommandLine);
    if (const auto* error = std::get_if<std::string>(&build)) {
        return tr("ビルドコマンド: %1").arg(QString::fromStdString(*error));
    }
    return {};
}

}  // namespace varnok
