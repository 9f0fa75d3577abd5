// The drawing form's persistent image.
#include "frmDraw.h"

namespace velkast::shell {

namespace {

// Arial 8.25 pt at the screen's resolution.
win32::UniqueGdiObject<HFONT> CreateArial825(HDC dc)
{
    // The size is in hundredths of a point, 7200 to the inch: at 96 dpi 825 * 96 / 7200 gives 11,
    // so the height is -11. The minus sign asks for the height of the characters without the
    // internal leading.
    const int height = -MulDiv(825, GetDeviceCaps(dc, LOGPIXELSY), 7200);
    return win32::UniqueGdiObject<HFONT>(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                                     DEFAULT_PITCH | FF_SWISS, L"Arial"));
}

}

frmDraw::Image::~Image()
{
    // GDI objects must not be deleted while they are selected into a context, so the original ones
    // go back first. This body runs before the members free the font, the bitmap and the context.
    if (previousFont)
        SelectObject(dc.Get(), previousFont);
    if (previousBitmap)
        SelectObject(dc.Get(), previousBitmap);
}

frmDraw::~frmDraw() = default;

void frmDraw::CoverScreen()
{
    // In pixels and for the primary screen; Form_Load takes the same measures for the image.
    MoveWindow(hWnd(), 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), FALSE);
}

COLORREF frmDraw::BackColor() const
{
    return GetSysColor(COLOR_WINDOW);
}

void frmDraw::Form_Load()
{
    auto image = std::make_unique<Image>();
    image->width = GetSystemMetrics(SM_CXSCREEN);
    image->height = GetSystemMetrics(SM_CYSCREEN);
    const HDC screen = GetDC(nullptr);
    // Made from the screen's context, as a new memory context would give a monochrome bitmap.
    image->bitmap.reset(CreateCompatibleBitmap(screen, image->width, image->height));
    image->font = CreateArial825(screen);
    ReleaseDC(nullptr, screen);
    image->previousBitmap = SelectObject(image->dc.Get(), image->bitmap.get());
    image->previousFont = SelectObject(image->dc.Get(), image->font.get());
    // Text is drawn over what is there, as the grid's rows expect.
    SetBkMode(image->dc.Get(), TRANSPARENT);
    // Cls does nothing while image_ is null, so the image is handed over before the first clear.
    image_ = std::move(image);
    Cls();
}

void frmDraw::Form_Unload(int& Cancel)
{
    (void)Cancel;
    image_.reset();
}

void frmDraw::Cls()
{
    if (!image_)
        return;
    const RECT all{0, 0, image_->width, image_->height};
    const win32::UniqueGdiObject<HBRUSH> brush(CreateSolidBrush(BackColor()));
    FillRect(image_->dc.Get(), &all, brush.get());
}

LRESULT frmDraw::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Were it ever shown, the window shows its image without drawing anew.
    if (message == WM_PAINT && image_) {
        PAINTSTRUCT paint;
        // BeginPaint also validates the update region; without it WM_PAINT would keep coming.
        const HDC dc = BeginPaint(hWnd(), &paint);
        BitBlt(dc, 0, 0, image_->width, image_->height, image_->dc.Get(), 0, 0, SRCCOPY);
        EndPaint(hWnd(), &paint);
        return 0;
    }
    return Form::WindowProc(message, wParam, lParam);
}

frmDraw* frmDraw::Instance()
{
    for (forms::Form* form : forms::Forms()) {
        if (auto* draw = dynamic_cast<frmDraw*>(form))
            return draw;
    }
    return nullptr;
}

}
