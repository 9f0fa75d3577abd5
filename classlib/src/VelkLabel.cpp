// VelkLabel: a windowless text painted by its form.
#include "VelkLabel.h"

#include "VelkFormLoader.h"
#include "VelkWindow.h"

namespace {

const DWORD AlignmentBits = 0xF;

// The static-control style bits of each alignment.
const DWORD AlignmentStyles[] = {SS_LEFTNOWORDWRAP, SS_RIGHT, SS_CENTER, SS_LEFT};

} // namespace

VelkLabel::VelkLabel() : m_nAlignment(LeftNoWrap), m_nBorderInset(0)
{
    m_dwKind = VELK_KIND_TAB_ORDER | VELK_KIND_LABEL;
}

BOOL VelkLabel::Create(DWORD dwStyle, DWORD dwExStyle, LPCSTR, LPCSTR, VelkFormLoader* pLoader)
{
    LoadCommonProps(pLoader);
    // Translates the style bits into the value GetAlignment reports. Bits other than the three
    // named ones count as left without wrapping, just as TextFormat treats them.
    switch (dwStyle & AlignmentBits) {
    case SS_LEFT:
        m_nAlignment = LeftWrap;
        break;
    case SS_CENTER:
        m_nAlignment = Center;
        break;
    case SS_RIGHT:
        m_nAlignment = Right;
        break;
    default:
        m_nAlignment = LeftNoWrap;
        break;
    }
    m_strCaption = "";
    if (pLoader)
        pLoader->GetText("Caption", m_strCaption);
    return CreateWindowless(dwStyle, dwExStyle);
}

// Draw uses the same format for measuring and for painting, so line breaks fall in the same
// places. Only the default case keeps the text on one line.
UINT VelkLabel::TextFormat(DWORD dwAlign) const
{
    switch (dwAlign) {
    case SS_LEFT:
        return DT_WORDBREAK | DT_EXPANDTABS;
    case SS_CENTER:
        return DT_WORDBREAK | DT_EXPANDTABS | DT_CENTER;
    case SS_RIGHT:
        return DT_WORDBREAK | DT_EXPANDTABS | DT_RIGHT;
    default:
        return DT_SINGLELINE | DT_EXPANDTABS;
    }
}

void VelkLabel::Draw(HDC hDC)
{
    if (!m_bVisible)
        return;
    FillBackground(hDC);
    SetTextColor(hDC, m_clrForeColor);
    SetBkColor(hDC, m_clrBackColor);
    // The extended style holds the border style as a plain number here, not WS_EX_ flags;
    // SetBorderStyle stores it the same way.
    const int nBorder = static_cast<int>(m_dwExStyle);
    // The size covers both sides: 2 for a single line and 4 for the edges, which gives an inset of
    // 1 or 2 on each side.
    const int nBorderSize = nBorder == SingleBorder ? 2 : (nBorder >= SunkenBorder && nBorder <= EtchedBorder ? 4 : 0);
    m_nBorderInset = nBorderSize / 2;
    if (m_strCaption.length()) {
        HFONT hFont = 0;
        HGDIOBJ hOldFont = 0;
        // The handle belongs to the font object, so it is selected and later deselected but not
        // deleted.
        if (m_pFont && SUCCEEDED(m_pFont->get_hFont(&hFont)))
            hOldFont = SelectObject(hDC, hFont);
        const DWORD dwAlign = m_dwStyle & AlignmentBits;
        const UINT nFormat = TextFormat(dwAlign);
        RECT area = m_rect;
        InflateRect(&area, -m_nBorderInset, -m_nBorderInset);
        // Measure within the area, then place the text by its alignment.
        RECT measured = {0, 0, area.right - area.left, area.bottom - area.top};
        // DT_CALCRECT paints nothing. It wraps within the given width, where the format wraps, and
        // writes the needed size back to the rectangle.
        DrawTextA(hDC, m_strCaption, -1, &measured, nFormat | DT_CALCRECT);
        int nWidth = measured.right + nBorderSize;
        int nHeight = measured.bottom + nBorderSize;
        // Text larger than the area is cut to it, so it cannot run over the border.
        if (nWidth > area.right - area.left)
            nWidth = area.right - area.left;
        if (nHeight > area.bottom - area.top)
            nHeight = area.bottom - area.top;
        RECT text = area;
        text.bottom = text.top + nHeight;
        // Right-aligned and unwrapped text keep the full width of the area; DT_RIGHT then does the
        // placing.
        if (dwAlign == SS_LEFT) {
            text.right = text.left + nWidth;
        } else if (dwAlign == SS_CENTER) {
            // In an area 100 wide, text 40 wide starts (100 - 40) / 2 = 30 from the left.
            text.left = area.left + ((area.right - area.left) - nWidth) / 2;
            text.right = text.left + nWidth;
        }
        // Keeps DrawText from filling behind the letters; the old mode is put back for whoever
        // uses the DC next.
        const int nMode = SetBkMode(hDC, TRANSPARENT);
        DrawTextA(hDC, m_strCaption, -1, &text, nFormat);
        SetBkMode(hDC, nMode);
        if (hOldFont)
            SelectObject(hDC, hOldFont);
    }
    // Drawn last and around the full rectangle, so the frame lies on top of background and text.
    RECT border = m_rect;
    switch (nBorder) {
    case SingleBorder:
        FrameRect(hDC, &border, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        break;
    case SunkenBorder:
        DrawEdge(hDC, &border, EDGE_SUNKEN, BF_RECT);
        break;
    case RaisedBorder:
        DrawEdge(hDC, &border, EDGE_RAISED, BF_RECT);
        break;
    case EtchedBorder:
        DrawEdge(hDC, &border, EDGE_ETCHED, BF_RECT);
        break;
    }
}

BOOL VelkLabel::IsMnemonic(MSG* pMsg)
{
    // A mnemonic takes at least two characters, the ampersand and its letter, and counts only
    // while Alt is held down, which the high bit of the key state shows.
    if (m_strCaption.length() < 2 || !(GetKeyState(VK_MENU) & 0x8000))
        return FALSE;
    return TextHasMnemonic(m_strCaption, static_cast<char>(pMsg->wParam));
}

LPCSTR VelkLabel::GetClassName()
{
    return "VelkLabel";
}

int VelkLabel::GetBorderStyle()
{
    return static_cast<int>(m_dwExStyle);
}

void VelkLabel::SetBorderStyle(int nStyle)
{
    // Values out of range are ignored, so Draw meets only known styles from here.
    if (nStyle < NoBorder || nStyle > EtchedBorder)
        return;
    m_dwExStyle = static_cast<DWORD>(nStyle);
    Refresh();
}

int VelkLabel::GetAlignment()
{
    return m_nAlignment;
}

void VelkLabel::SetAlignment(int nAlignment)
{
    if (nAlignment < LeftNoWrap || nAlignment > LeftWrap)
        return;
    m_nAlignment = nAlignment;
    // Draw reads the alignment from the style bits and GetAlignment from the member, so both must
    // change together.
    m_dwStyle = (m_dwStyle & ~AlignmentBits) | AlignmentStyles[nAlignment];
    Refresh();
}

LPCSTR VelkLabel::GetCaption()
{
    return m_strCaption;
}

void VelkLabel::SetCaption(LPCSTR lpszCaption)
{
    // Null is ignored, and a caption that compares equal returns early to spare a repaint.
    if (!lpszCaption || m_strCaption.Compare(lpszCaption) == 0)
        return;
    m_strCaption = lpszCaption;
    Refresh();
}
