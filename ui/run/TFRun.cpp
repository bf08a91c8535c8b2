/*
 * Builds the run settings dialog from three fixed text tables and copies its choices to and from
 * the main window's run fields. A strategy's list position is its number plus one, so -1 is first;
 * an algorithm's position is its number. The constructor loads the controls from the main window
 * and then connects the signals. The run button writes the four values back and accepts, the stop
 * button only rejects, and choosing an algorithm shows its explanation in the status bar.
 */
#include "ui/run/TFRun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <array>

#include "ui/shell/FormFonts.h"
#include "ui/shell/TMainForm.h"

namespace varnok {

namespace {

// Marked for translation here, translated where they are shown; the context is the one tr()
// of TFRun uses, its class name with the namespace.
constexpr std::array<const char*, 7> kStrategies{
    QT_TRANSLATE_NOOP("varnok::TFRun", "斜め優先"),
    QT_TRANSLATE_NOOP("varnok::TFRun", "区画数優先"),
    QT_TRANSLATE_NOOP("varnok::TFRun", "直線優先１"),
    QT_TRANSLATE_NOOP("varnok::TFRun", "直線優先２"),
    QT_TRANSLATE_NOOP("varnok::TFRun", "直線優先３"),
    QT_TRANSLATE_NOOP("varnok::TFRun", "直線優先４"),
    QT_TRANSLATE_NOOP("varnok::TFRun", "直線優先５"),
};
// One entry per search algorithm, at the position equal to its number.
constexpr std::array<const char*, 4> kAlgorithms{
    QT_TRANSLATE_NOOP("varnok::TFRun", "探索アルゴリズム０"),
    QT_TRANSLATE_NOOP("varnok::TFRun", "探索アルゴリズム１"),
    QT_TRANSLATE_NOOP("varnok::TFRun", "探索アルゴリズム２"),
    QT_TRANSLATE_NOOP("varnok::TFRun", "探索アルゴリズム３"),
};
// Kept in the same order as the algorithm names, so the selected algorithm's position picks its
// explanation.
constexpr std::array<const char*, 4> kExplanations{
    QT_TRANSLATE_NOOP("varnok::TFRun", "未探査の区画が無くなるまでスタートとゴールの間を往復する"),
    QT_TRANSLATE_NOOP("varnok::TFRun",
                      "スタートからゴールまでの最短コース上の未探査区画に向かって探索する"),
    QT_TRANSLATE_NOOP(
        "varnok::TFRun",
        "スタートとゴールの間を往復するが現在位置から目的地までが通過済なら目的地を変更する"),
    QT_TRANSLATE_NOOP(
        "varnok::TFRun",
        "最初のゴール後スタートからゴールまでの最短コース上の未探査区画に向かって探索する"),
};

// Lists to choose from, never to type into: a typed text that matched no item would run with
// a substitute.
QComboBox* MakeList(QWidget* parent, const char* name, const auto& items) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromUtf8(name));
    list->setEditable(false);
    for (const char* item : items)
        list->addItem(QCoreApplication::translate("varnok::TFRun", item));
    return list;
}

}  // namespace

QString TFRun::StrategyName(int strategy) {
    // The number is shifted by one to the list position: strategy -1 is item 0 and 5 is item 6.
    // For -2 the cast wraps to the largest size_t, and the check returns an empty string.
    const auto index = static_cast<size_t>(strategy + 1);
    return index < kStrategies.size() ? tr(kStrategies[index]) : QString();
}

TFRun::TFRun(TMainForm& mainForm) : QDialog(&mainForm), mainForm_(mainForm) {
    setObjectName(QStringLiteral("FRun"));
    setWindowTitle(tr("走行"));
    setFont(JapaneseGothic(12));
    resize(165, 145);

    ComboBox1 = MakeList(this, "ComboBox1", kStrategies);
    ComboBox1->setGeometry(8, 8, 149, 22);
    ComboBox2 = MakeList(this, "ComboBox2", kAlgorithms);
    ComboBox2->setGeometry(8, 36, 149, 22);

    Label1 = new QLabel(tr("走行速度"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 68, 52, 14);
    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setRange(1, 10);
    UpDown1->setWrapping(false);
    UpDown1->setGeometry(64, 64, 88, 22);
    // This is the spin box's own text field, looked up so that it can carry the name Edit1.
    Edit1 = UpDown1->findChild<QLineEdit*>();
    Edit1->setObjectName(QStringLiteral("Edit1"));

    CheckBox1 = new QCheckBox(tr("歩数マップを表示する"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(8, 92, 150, 17);

    Button1 = new QPushButton(tr("走行"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(8, 116, 69, 23);
    Button1->setDefault(true);
    Button2 = new QPushButton(tr("中止"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(84, 116, 69, 23);

    // Tab order goes strategy list, run button, stop button, algorithm list, speed, check box,
    // which differs from the top-to-bottom placement on screen.
    setTabOrder(ComboBox1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, ComboBox2);
    setTabOrder(ComboBox2, UpDown1);
    setTabOrder(UpDown1, CheckBox1);

    // This uses the same plus-one shift as StrategyName, so RunStrategy 2 selects the fourth item;
    // Button1Click undoes the shift.
    ComboBox1->setCurrentIndex(mainForm.RunStrategy + 1);
    ComboBox2->setCurrentIndex(mainForm.SearchAlgorithm);
    UpDown1->setValue(mainForm.RunSpeed);
    CheckBox1->setChecked(mainForm.ShowStepMap != 0);

    // Connected after loading, so that only the user's changes explain an algorithm.
    connect(Button1, &QPushButton::clicked, this, &TFRun::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFRun::Button2Click);
    connect(ComboBox2, &QComboBox::currentTextChanged, this, &TFRun::ComboBox2Change);
}

int TFRun::ItemIndex(const QComboBox& list) {
    // Returns the first item whose text exactly equals the current text, or -1 if none does.
    return list.findText(list.currentText(), Qt::MatchExactly);
}

void TFRun::Button1Click() {
    // Minus one turns the list position back into a strategy number, so item 0 becomes -1.
    mainForm_.RunStrategy = ItemIndex(*ComboBox1) - 1;
    mainForm_.SearchAlgorithm = ItemIndex(*ComboBox2);
    mainForm_.RunSpeed = UpDown1->value();
    mainForm_.ShowStepMap = CheckBox1->isChecked() ? 1 : 0;
    // Accept closes the modal dialog with the Accepted result, only after all four settings are
    // stored.
    accept();
}

void TFRun::Button2Click() {
    reject();
}

void TFRun::ComboBox2Change() {
    const int index = ItemIndex(*ComboBox2);
    // The bounds check keeps a -1 from ItemIndex, or an index beyond the explanations, from
    // reaching the table.
    if (index >= 0 && index < static_cast<int>(kExplanations.size())) {
        mainForm_.SetStatusText(tr(kExplanations[static_cast<size_t>(index)]));
    }
}

}  // namespace varnok
