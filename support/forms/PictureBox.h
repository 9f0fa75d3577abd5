// PictureBox: a plain drawing surface that can also hold other controls
// (their messages reach the form as if they were placed on it). It keeps the
// font it is given (WM_SETFONT) for those who draw text in it, and shows an
// OLE picture (a bitmap, an icon or a cursor) at its top left corner, taking
// the picture's size when it sizes itself.
#pragma once

#include "ComPtr.h"
#include "Control.h"

#include <ocidl.h>

#include <functional>

namespace velkast::forms {

class PictureBox : public Control {
public:
    ~PictureBox() override;

    std::function<void(HDC dc)> Paint;
    std::function<void()> Resize;
    // A box that sizes itself takes its picture's size whenever it gets
    // one; without a picture it keeps its size.
    bool AutoSize = false;

    // The picture shown, drawn before Paint runs; null for none.
    IPicture* Picture() const { return picture_.Get(); }
    void SetPicture(com::ComPtr<IPicture> picture);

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
    // Draws the picture at its own size at the top left corner.
    virtual void DrawPicture(HDC dc);
    // The picture's size in pixels (0 x 0 without one).
    SIZE PictureSize() const;
    // Draws the whole picture into the rectangle from the top left corner.
    void RenderPicture(HDC dc, int width, int height);
    // The window procedure of every picture box class.
    static LRESULT CALLBACK PictureProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    // What WM_PAINT and WM_PRINTCLIENT draw.
    void DrawContents(HDC dc);
    void SizeToPicture();

    HFONT font_ = nullptr;
    com::ComPtr<IPicture> picture_;
};

}
