/*
 * Asks whether to save a maze window's changes. SaveQuestionText builds the translated question,
 * and AskToSave shows it in a modal warning box, relabels the Save, Discard and Cancel buttons,
 * and maps the pressed button to a SaveAnswer.
 */
#include "ui/maze/SaveQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace varnok {

QString SaveQuestionText(const QString& caption) {
    return QCoreApplication::translate("SaveQuestion", "「%1」への変更を保存しますか?")
        .arg(caption);
}

SaveAnswer AskToSave(QWidget* parent, const QString& caption) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Varnok"), SaveQuestionText(caption),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("SaveQuestion"));
    // Named here, so the words do not hang on which translation is loaded.
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("SaveQuestion", "保存(&S)"));
    box.button(QMessageBox::Discard)
        ->setText(QCoreApplication::translate("SaveQuestion", "保存しない(&N)"));
    box.button(QMessageBox::Cancel)
        ->setText(QCoreApplication::translate("SaveQuestion", "キャンセル"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // exec returns the standard button chosen. Esc and closing the box give the escape button,
    // Cancel, and any other result also lands in default as Cancel.
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveAnswer::Save;
        case QMessageBox::Discard:
            return SaveAnswer::Discard;
        default:
            return SaveAnswer::Cancel;
    }
}

}  // namespace varnok
