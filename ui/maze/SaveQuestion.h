#pragma once
// The question before a maze window with unsaved wall edits goes: save, discard, or keep it.

#include <QString>
#include <functional>

class QWidget;

namespace varnok {

enum class SaveAnswer { Save, Discard, Cancel };

// Asks the question about the document captioned caption; replaceable for tests.
using SaveQuestionRunner = std::function<SaveAnswer(const QString& caption)>;

// 「caption」への変更を保存しますか?
QString SaveQuestionText(const QString& caption);

// A modal box with Qt's standard Save, Discard and Cancel buttons, shown as 保存, 保存しない and
// キャンセル; 保存 is preselected and Esc answers キャンセル, as does closing the box.
SaveAnswer AskToSave(QWidget* parent, const QString& caption);

}  // namespace varnok
