/*
 * Builds the step bar's widgets and lays them out: the stepping buttons and the cell box in one
 * row, with the state label below them. The buttons are made without text; their text, keys and
 * behaviour come from the actions MouseStepControls sets as their defaults when a run begins.
 * Enter in the cell box is forwarded to the run-to button.
 */
#include "ui/program/MouseStepBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace varnok {

MouseStepBar::MouseStepBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MouseStepBar"));
    // Each button gets an object name that matches its member. The text-only style keeps an
    // action's icon from showing once the action becomes the default.
    const auto button = [this](const char* name) {
        auto* made = new QToolButton(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return made;
    };
    PauseButton = button("PauseButton");
    StepCommandButton = button("StepCommandButton");
    StepCellButton = button("StepCellButton");
    RunToButton = button("RunToButton");
    CellEdit = new QLineEdit(this);
    CellEdit->setObjectName(QStringLiteral("CellEdit"));
    CellEdit->setPlaceholderText(tr("x,y"));
    // The box is as wide as "(00, 00)" in its own font plus 16 pixels, enough for two-digit
    // coordinates.
    CellEdit->setMaximumWidth(
        CellEdit->fontMetrics().horizontalAdvance(QStringLiteral("(00, 00)")) + 16);
    CellEdit->setToolTip(tr("止めるマスの座標 (右クリックでも選べます)"));
    State = new QLabel(this);
    State->setObjectName(QStringLiteral("State"));
    // The state line can be selected with the mouse, so its text can be copied.
    State->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(PauseButton);
    buttons->addWidget(StepCommandButton);
    buttons->addWidget(StepCellButton);
    buttons->addSpacing(12);
    buttons->addWidget(CellEdit);
    buttons->addWidget(RunToButton);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons);
    layout->addWidget(State);
    // Enter in the cell's box runs to it, as the button does.
    connect(CellEdit, &QLineEdit::returnPressed, RunToButton, &QToolButton::click);
}

}  // namespace varnok
