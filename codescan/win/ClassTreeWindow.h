// A plain window that holds the class tree: the class view and the file view
// filling its client area, their image list and the load timer. The control
// will own such a window; until then it stands on its own.
#pragma once

#include "ClassTree.h"
#include "NodeImages.h"
#include "WindowTimer.h"

#include "TreeViewCore.h"

#include <memory>

namespace codescan::win {

class ClassTreeWindow {
public:
    // A child of `parent`, or a hidden top-level window when `parent` is null.
    // Answers null when a window cannot be made.
    static std::unique_ptr<ClassTreeWindow> Create(HWND parent, std::shared_ptr<TreeViewCore> core);

    // A server about to be unloaded takes its window class away with it, so
    // that a later load does not find a procedure of the old image.
    static void UnregisterWindowClass();

    // Only Create makes one.
    class ConstructionKey {
        friend class ClassTreeWindow;
        ConstructionKey() = default;
    };
    explicit ClassTreeWindow(ConstructionKey) {}
    ~ClassTreeWindow();
    ClassTreeWindow(const ClassTreeWindow&) = delete;
    ClassTreeWindow& operator=(const ClassTreeWindow&) = delete;

    // Makes the window a child filling `parent`'s client area, or, with a
    // null parent, a hidden top-level window again.
    void PlaceIn(HWND parent);

    HWND Window() const { return window_; }
    HWND ClassViewWindow() const { return classView_; }
    HWND FileViewWindow() const { return fileView_; }
    ClassTree& Tree() { return *tree_; }
    const WindowTimer& Timer() const { return *timer_; }

private:
    static bool RegisterWindowClass();
    bool Build(HWND parent, std::shared_ptr<TreeViewCore> core);
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ClassViewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                               UINT_PTR id, DWORD_PTR data);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void FitViews();

    HWND window_ = nullptr;
    HWND classView_ = nullptr;
    HWND fileView_ = nullptr;
    std::shared_ptr<TreeViewCore> core_;
    NodeImages images_;
    std::unique_ptr<WindowTimer> timer_;
    std::unique_ptr<ClassTree> tree_;
};

} // namespace codescan::win
