#pragma once
// A maze window: an MDI child holding one maze document (a true maze or a run's info window)
// and Image1, its retained drawing surface. Closing it stops any run in progress, and every
// reference to it dies before it goes. Its wall edits can be undone; while some are unsaved the
// caption carries an asterisk, and a close the user asks for asks whether to save them.

#include <QMdiSubWindow>
#include <functional>
#include <QString>
#include <vector>

#include "core/TAdachForm.h"
#include "run/MazeDocument.h"
#include "ui/maze/MazeBackdrop.h"
#include "ui/maze/MazeSurface.h"

class QUndoStack;

namespace varnok {

class TMainForm;

class TMDIChild : public QMdiSubWindow, public MazeDocument {
    Q_OBJECT
public:
    explicit TMDIChild(TMainForm& mainForm);
    ~TMDIChild() override;

    MazeSurface* Image1 = nullptr;
    // Each wall edit with the pointer is one step, at most 10,000; the clean state is the last
    // save.
    QUndoStack* UndoStack = nullptr;
    // Read from a community format: File Save asks for a name instead of writing over that file
    // in the binary format. Cleared once Save As has saved it under a name.
    bool Imported = false;
    // The goal cells its file marks (an archive drawing's 'G' cells, however many), or none.
    std::vector<int32_t> MarkedGoals;

    // The caption as the document knows it; the title shows an asterisk after it while modified.
    std::string Caption() const override;
    void SetCaption(const std::string& caption) override;
    WindowRect Geometry() const override;
    void SetPosition(int left, int top) override;

    // The maze view's drawings on this window's surface, shown at the next repaint.
    void DrawMaze();
    void DrawStepNumbers();
    void DrawRoute(const RouteCodes& route, int index, int cell, uint8_t heading, bool blue);
    void DrawMouse(int cell, uint8_t heading);
    // Any other drawing on the surface, shown at the next repaint like the ones above.
    void DrawWith(const std::function<void(Canvas&)>& draw);

    // Marks the cells of a broken contest rule; posts names each post by the cell North-East of
    // it. The next DrawMaze removes the marks.
    void DrawRuleMarks(const std::vector<int32_t>& cells, bool posts);

    void Image1MouseDown(int x, int y);

    // Wall edits not saved since the window was filled, saved or rewritten by a run.
    bool IsModified() const { return isWindowModified(); }
    // What the window shows has just been saved.
    void MarkSaved();
    // A run has just rewritten the window: nothing unsaved, nothing to undo.
    void ContentsReplaced() override;
    // Closes without the save question: a close the program makes, or one already asked about.
    void CloseWithoutQuestion();
    // The next close asks nothing (the question was answered for the whole application).
    void SkipSaveQuestion() { skipQuestion_ = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowCaption();
    void FormClose();
    void ShowDrawn();

    TMainForm& mainForm_;
    MazeBackdrop backdrop_;  // what DrawMaze drew last, brought up to date by parts
    QString caption_;
    bool closing_ = false;
    bool skipQuestion_ = false;
};

}  // namespace varnok
