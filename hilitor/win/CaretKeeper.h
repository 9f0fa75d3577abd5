// CaretKeeper: the editor window's system caret, two pixels wide and one
// line high. It remembers whether the caret exists and is hidden, so that
// hiding and showing stay balanced whatever order the engine asks for them.
#pragma once

#include <windows.h>

namespace velkast::hilitor {

class CaretKeeper {
public:
    explicit CaretKeeper(HWND window) : window_(window) {}
    CaretKeeper(const CaretKeeper&) = delete;
    CaretKeeper& operator=(const CaretKeeper&) = delete;
    ~CaretKeeper() { Destroy(); }

    // Creates the caret (hidden) unless it exists; the height is a line's.
    void Create(int lineHeight);
    void Destroy();
    bool Exists() const { return exists_; }

    void Hide();
    // Moves the caret and shows it.
    void ShowAt(int x, int y);

private:
    HWND window_;
    bool exists_ = false;
    bool hidden_ = true;
};

}  // namespace velkast::hilitor
