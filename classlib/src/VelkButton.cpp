// VelkButton: a push button; with a picture the library draws it.
#include "VelkButton.h"

#include "VelkFormLoader.h"
#include "VelkWindow.h"

namespace {

const DWORD OwnerDrawBits = 11;

int Larger(int a, int b)
{
    return a > b ? a : b;
}

int Smaller(int a, int b)
{
    return a < b ? a : b;
}

} // namespace

// The button kind makes LoadTabFlags read Default and Cancel, and m_bMnemonic lets IsMnemonic look
// at the caption.
VelkButton::VelkButton() : m_pPicture(0), m_nPicturePosition(PictureTop), m_nLastState(0)
{
    m_dwKind = VELK_KIND_TAB_ORDER | VELK_KIND_BUTTON;
    m_bMnemonic = TRUE;
}

VelkButton::~VelkButton()
{
    if (m_pPicture)
        m_pPicture->Release();
}

// The class and text arguments are ignored: the window class is BUTTON, and the caption comes from
// the form. LoadCommonProps runs first because the base Create needs the font it loads.
BOOL VelkButton::Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR, LPCSTR, VelkFormLoader* pLoader)
{
    LoadCommonProps(pLoader);
    VelkString strCaption;
    if (pLoader) {
        if (m_pPicture)
            m_pPicture->Release();
        pLoader->GetObject("Picture", IID_IPicture, reinterpret_cast<void**>(&m_pPicture));
        long lPosition = 0;
        if (SUCCEEDED(pLoader->GetLong("PicturePosition", &lPosition)))
            m_nPicturePosition = static_cast<int>(lPosition);
        pLoader->GetText("Caption", strCaption);
    }
    // Whatever style the form stored, the picture decides: with one, the button is owner-drawn and
    // DrawItem paints it; without one, the bits are cleared and Windows paints it.
    if (m_pPicture)
        dwStyle |= OwnerDrawBits;
    else
        dwStyle &= ~OwnerDrawBits;
    return VelkBaseCtrl::Create(dwStyle, dwExStyle, "BUTTON", strCaption, pLoader);
}

// Windows sends WM_DRAWITEM and WM_COMMAND to a button's parent, so both get here only when they
// are passed on to the control.
HRESULT VelkButton::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        *pResult = 1;
        return S_OK;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        FireEvent(VELK_DISPID_CLICK);
        *pResult = 1;
        return S_OK;
    }
    return VelkBaseCtrl::OnMessage(message, wParam, lParam, pResult);
}

LPCSTR VelkButton::GetClassName()
{
    return "VelkButton";
}

void VelkButton::DrawItem(DRAWITEMSTRUCT* pItem)
{
    if (!pItem || pItem->CtlType != ODT_BUTTON)
        return;
    // A default button gives up one pixel on each side for its black frame, which is drawn along
    // the full rcItem.
    const BOOL bDefault = GetFlags(VELK_TAB_DEFAULT) != 0;
    RECT rect = pItem->rcItem;
    if (bDefault)
        InflateRect(&rect, -1, -1);
    if (pItem->itemAction != ODA_FOCUS) {
        DrawFace(pItem, rect);
        if (bDefault)
            FrameRect(pItem->hDC, &pItem->rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    const BOOL bDisabled = (pItem->itemState & ODS_DISABLED) != 0;
    const BOOL bFocusChanged = ((pItem->itemState ^ m_nLastState) & ODS_FOCUS) != 0;
    // DrawFocusRect works by XOR, so drawing the same rectangle a second time removes it.
    // ODA_FOCUS leaves the face alone, and the changed ODS_FOCUS bit then draws the rectangle when
    // the focus arrives and erases it when the focus goes. A full redraw has painted over it, so a
    // focused button gets it again.
    if (!bDisabled && (bFocusChanged || (pItem->itemAction == ODA_DRAWENTIRE && (pItem->itemState & ODS_FOCUS)))) {
        const int nSmaller = Smaller(rect.right - rect.left, rect.bottom - rect.top);
        // A quarter of the shorter side, but at most 3 pixels: a side of 8 gives 2, and 12 or more
        // gives 3.
        const int nInset = nSmaller / 4 < 4 ? nSmaller / 4 : 3;
        RECT focus = rect;
        InflateRect(&focus, -nInset, -nInset);
        DrawFocusRect(pItem->hDC, &focus);
    }
    m_nLastState = pItem->itemState;
}

// The frame, the background, and the picture and caption centred as a
// group.
void VelkButton::DrawFace(DRAWITEMSTRUCT* pItem, const RECT& rect)
{
    HDC hDC = pItem->hDC;
    const BOOL bSelected = (pItem->itemState & ODS_SELECTED) != 0;
    RECT frame = rect;
    DrawFrameControl(hDC, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (bSelected ? DFCS_PUSHED : 0));
    RECT inside = rect;
    // Two pixels stay free so that the fill does not cover the edge DrawFrameControl has drawn.
    InflateRect(&inside, -2, -2);
    if (m_hBrush)
        FillRect(hDC, &inside, m_hBrush);

    SIZE picture = {0, 0};
    if (m_pPicture) {
        OLE_XSIZE_HIMETRIC width = 0;
        OLE_YSIZE_HIMETRIC height = 0;
        m_pPicture->get_Width(&width);
        m_pPicture->get_Height(&height);
        picture.cx = width;
        picture.cy = height;
        if (m_pParent)
            m_pParent->HimetricToPixels(&picture);
    }
    char szText[256] = "";
    GetWindowTextA(m_hWnd, szText, sizeof(szText));
    RECT textRect = {0, 0, 0, 0};
    if (szText[0])
        DrawTextA(hDC, szText, -1, &textRect, DT_CALCRECT | DT_SINGLELINE | DT_CENTER);
    const SIZE text = {textRect.right - textRect.left, textRect.bottom - textRect.top};

    // The gap exists only when picture and caption stand side by side and both are there. On a 100
    // by 40 button at 0,0, a 16 by 16 picture left of a 40 by 13 caption makes a group of 60 by 16
    // at 20,12: the picture starts at 20,12 and the caption at 40,13.
    const BOOL bBeside = m_nPicturePosition == PictureLeft || m_nPicturePosition == PictureRight;
    const int nGap = bBeside && picture.cx && text.cx ? 4 : 0;
    const int nGroupWidth = bBeside ? picture.cx + nGap + text.cx : Larger(picture.cx, text.cx);
    const int nGroupHeight = bBeside ? Larger(picture.cy, text.cy) : picture.cy + text.cy;
    const int x = (rect.left + rect.right - nGroupWidth) / 2;
    const int y = (rect.top + rect.bottom - nGroupHeight) / 2;
    POINT picturePos, textPos;
    switch (m_nPicturePosition) {
    case PictureLeft:
        picturePos.x = x;
        textPos.x = x + picture.cx + nGap;
        picturePos.y = y + (nGroupHeight - picture.cy) / 2;
        textPos.y = y + (nGroupHeight - text.cy) / 2;
        break;
    case PictureRight:
        textPos.x = x;
        picturePos.x = x + text.cx + nGap;
        picturePos.y = y + (nGroupHeight - picture.cy) / 2;
        textPos.y = y + (nGroupHeight - text.cy) / 2;
        break;
    case PictureBottom:
        textPos.y = y;
        picturePos.y = y + text.cy;
        picturePos.x = x + (nGroupWidth - picture.cx) / 2;
        textPos.x = x + (nGroupWidth - text.cx) / 2;
        break;
    // PictureTop lands here, and so does any unknown number read from PicturePosition.
    default:
        picturePos.y = y;
        textPos.y = y + picture.cy;
        picturePos.x = x + (nGroupWidth - picture.cx) / 2;
        textPos.x = x + (nGroupWidth - text.cx) / 2;
        break;
    }
    if (bSelected) {
        ++textPos.x;
        ++textPos.y;
    }
    if (szText[0]) {
        // The caption is measured with its mnemonic prefix processed, and drawn so.
        const UINT nFlags = DST_PREFIXTEXT | ((pItem->itemState & ODS_DISABLED) ? DSS_DISABLED : 0);
        const int nMode = SetBkMode(hDC, TRANSPARENT);
        DrawStateA(hDC, 0, 0, reinterpret_cast<LPARAM>(szText), 0, textPos.x, textPos.y, text.cx, text.cy, nFlags);
        SetBkMode(hDC, nMode);
    }
    if (m_pPicture) {
        // Render takes the target in pixels but the source in HIMETRIC, so the sizes are read
        // again. HIMETRIC heights run upward and the screen's downward: starting at height with an
        // extent of -height keeps the picture upright.
        OLE_XSIZE_HIMETRIC width = 0;
        OLE_YSIZE_HIMETRIC height = 0;
        m_pPicture->get_Width(&width);
        m_pPicture->get_Height(&height);
        m_pPicture->Render(hDC, picturePos.x, picturePos.y, picture.cx, picture.cy, 0, height, width, -height, 0);
    }
}
