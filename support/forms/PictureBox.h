// PictureBox: a plain drawing surface that can also hold other controls
// (their messages reach the form as if they were placed on it). It keeps the
// font it is given (WM_SETFONT) for those who draw text in it.
#pragma once

#include "Control.h"

#include <functional>

namespace velkast::forms {

class PictureBox : public Control {
public:
    ~PictureBox() override;

    std::function<void(HDC dc)> Paint;
    std::function<void()> Resize;

    // Inner size in the form's scale.
    double ScaleWidth() const;
    double ScaleHeight() const;
    void Refresh();

protected:
    const wchar_t* WindowClass() const override;
    DWORD WindowStyle() const override { return WS_CLIPCHILDREN; }
    void AfterCreate() override;
    // Every message of the box's window; a derived box handles its own and
    // passes the rest on.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window procedure of every picture box class.
    static LRESULT CALLBACK PictureProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    HFONT font_ = nullptr;
};

}
