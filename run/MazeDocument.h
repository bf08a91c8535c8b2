#pragma once
// The data of one maze window: a true maze (a document) or the info window of a run.
// The Qt window wraps it; the headless host keeps it alone. Windows name one another only
// through MazeDocumentRef, which stops answering the moment its window is closed.

#include <memory>
#include <string>

#include "core/MazeModel.h"

namespace varnok {

struct WindowRect {
    int Left = 0;
    int Top = 0;
    int Width = 491;
    int Height = 517;
};

class MazeDocument;

// A weak reference to a maze window: Get() is null once the window has been closed.
class MazeDocumentRef {
public:
    MazeDocumentRef() = default;
    MazeDocument* Get() const;
    bool IsOpen() const { return Get() != nullptr; }
    explicit operator bool() const { return IsOpen(); }

private:
    friend class MazeDocument;
    explicit MazeDocumentRef(std::weak_ptr<MazeDocument*> token) : token_(std::move(token)) {}
    std::weak_ptr<MazeDocument*> token_;
};

class MazeDocument {
public:
    MazeDocument() : token_(std::make_shared<MazeDocument*>(this)) {}
    virtual ~MazeDocument() = default;
    MazeDocument(const MazeDocument&) = delete;
    MazeDocument& operator=(const MazeDocument&) = delete;

    WallMap Maze{};                 // one wall byte per cell
    CellBytes Marks{};              // nonzero: visited mark drawn in that cell
    CellWords StepNumbers{};        // drawn below 4095
    int32_t FileKind = 0;           // 0 none chosen, 1 binary, 2 text

    // Caption: "NONAME", a full path, or the info window's caption. UTF-8.
    virtual std::string Caption() const { return caption_; }
    virtual void SetCaption(const std::string& caption) { caption_ = caption; }
    // Outer geometry in the frame's client area.
    virtual WindowRect Geometry() const { return geometry_; }
    virtual void SetPosition(int left, int top) {
        geometry_.Left = left;
        geometry_.Top = top;
    }

    // The program has just put new contents into Maze and Marks as a whole (the info window
    // before each leg): no edit of the user's is left in them, so there is nothing unsaved and
    // nothing to undo. A window with an edit history forgets it here.
    virtual void ContentsReplaced() {}

    // An info window stands for the true maze of its run: tools asked about "the active maze"
    // while it is active work on that maze. RunMaze() is null for a true maze, and for an info
    // window once its run's maze has been closed.
    void ShowRunOf(const MazeDocument& maze) {
        runMaze_ = maze.Ref();
        isInfoWindow_ = true;
    }
    bool IsInfoWindow() const { return isInfoWindow_; }
    MazeDocument* RunMaze() const { return runMaze_.Get(); }

    MazeDocumentRef Ref() const { return MazeDocumentRef(token_); }
    bool IsOpen() const { return token_ != nullptr; }
    // The window is closing: every reference to it goes dead now, before it is destroyed.
    void MarkClosed() { token_.reset(); }

private:
    std::string caption_ = "MDI Child";
    WindowRect geometry_{};
    std::shared_ptr<MazeDocument*> token_;
    MazeDocumentRef runMaze_;
    bool isInfoWindow_ = false;
};

inline MazeDocument* MazeDocumentRef::Get() const {
    const auto token = token_.lock();
    return token ? *token : nullptr;
}

}  // namespace varnok
