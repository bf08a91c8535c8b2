#pragma once
// A maze window: an MDI child holding one maze document (a true maze or a run's info window)
// and Image1, its retained drawing surface. Closing it stops any run in progress, and every
// reference to it dies before it goes.

#include <QMdiSubWindow>
#include <functional>

#include "core/TAdachForm.h"
#include "run/MazeDocument.h"
#include "ui/MazeSurface.h"

namespace varnok {

class TMainForm;

class TMDIChild : public QMdiSubWindow, public MazeDocument {
    Q_OBJECT
public:
    explicit TMDIChild(TMainForm& mainForm);

    MazeSurface* Image1 = nullptr;
    // Read from a community format: File Save asks for a name instead of writing over that file
    // in the binary format. Cleared once Save As has saved it under a name.
    bool Imported = false;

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

    void Image1MouseDown(int x, int y);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormClose();
    void ShowDrawn();

    TMainForm& mainForm_;
    bool closing_ = false;
};

}  // namespace varnok
