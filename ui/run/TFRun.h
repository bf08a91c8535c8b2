#pragma once
// The run settings dialog, shown modally before every run: turn-cost strategy, search
// algorithm, speed 1..10 and whether the step map is shown at the end. Loaded from the main
// window's run settings once, at start-up; "走行" stores them back, "中止" stores nothing.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace varnok {

class TMainForm;

class TFRun : public QDialog {
    Q_OBJECT
public:
    // A turn-cost strategy (-1 to 5) as the list names it; empty outside the list.
    static QString StrategyName(int strategy);
    explicit TFRun(TMainForm& mainForm);

    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLabel* Label1 = nullptr;
    QSpinBox* UpDown1 = nullptr;  // with its text field Edit1
    QLineEdit* Edit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    // The selected item, or -1 when none is.
    static int ItemIndex(const QComboBox& list);

    void Button1Click();
    void Button2Click();
    void ComboBox2Change();

private:
    TMainForm& mainForm_;
};

}  // namespace varnok
