// The control table of a window: adding, finding and destroying controls,
// the tab order and the dialog-style keyboard interface, focus, and the
// binding of the window's event map to its controls.
#include "VelkWindow.h"

#include "VelkBaseCtrl.h"
#include "VelkEventMap.h"

#include <string.h>

namespace {

// The high bit says the key is down; the low bit is the toggle state and is masked out.
bool KeyHeld(int nVirtualKey)
{
    return (GetKeyState(nVirtualKey) & 0x8000) != 0;
}

} // namespace

// The control stays the caller's: DestroyControls destroys it but does not delete it. The record
// keeps the name pointer itself, so the string must last as long as the record. A full table
// returns FALSE before the control is touched.
BOOL VelkWindow::AddControl(VelkBaseCtrl& control, REFCLSID clsid, const char* pszName)
{
    if (m_nControls >= VELK_MAX_CONTROLS)
        return FALSE;
    control.Attach(this);
    VelkControlRecord& record = m_controls[m_nControls++];
    record.pControl = &control;
    record.clsid = clsid;
    record.pszName = pszName;
    record.bOwned = FALSE;
    control.SetName(pszName);
    return TRUE;
}

// The class may be a CLSID in braces or a ProgID; a null or empty one leaves CLSID_NULL.
BOOL VelkWindow::AddControl(VelkBaseCtrl& control, const char* pszClass, const char* pszName)
{
    CLSID clsid = CLSID_NULL;
    if (pszClass && *pszClass) {
        WCHAR szWide[129];
        const int nLength = MultiByteToWideChar(CP_ACP, 0, pszClass, -1, szWide, 129);
        // The count returned includes the terminator, so six characters give 7 and the zero goes
        // to index 6. A failed conversion, as when the name does not fit in the buffer, gives an
        // empty string.
        szWide[nLength > 0 ? nLength - 1 : 0] = 0;
        szWide[128] = 0;
        if (pszClass[0] == '{')
            CLSIDFromString(szWide, &clsid);
        else
            CLSIDFromProgID(szWide, &clsid);
    }
    return AddControl(control, clsid, pszName);
}

// The table takes ownership only when TRUE is returned; on FALSE the caller still has to delete
// the control. The record starts without a name, and FindControlIndex passes over it while it has
// none.
BOOL VelkWindow::AddOwnedControl(VelkBaseCtrl* pControl)
{
    if (m_nControls >= VELK_MAX_CONTROLS)
        return FALSE;
    VelkControlRecord& record = m_controls[m_nControls++];
    record.pControl = pControl;
    record.clsid = CLSID_NULL;
    record.pszName = 0;
    record.bOwned = TRUE;
    return TRUE;
}

// Runs before a form is created, when the window is destroyed and in the destructor. Since the
// count and pointers are reset, a repeated call finds no controls left.
void VelkWindow::DestroyControls()
{
    for (int i = 0; i < m_nControls; ++i) {
        VelkControlRecord& record = m_controls[i];
        if (!record.pControl)
            continue;
        record.pControl->Destroy();
        // Destroy comes before the delete, and controls added through AddControl are left for
        // their owner to free.
        if (record.bOwned)
            delete record.pControl;
        record.pControl = 0;
    }
    m_nControls = 0;
    // These three may point at controls that have just been destroyed, so none of them may survive
    // the loop.
    m_pFocusControl = 0;
    m_pCapturedWindowless = 0;
    m_pHotControl = 0;
    if (m_pPicture)
        m_pPicture->Release();
    m_pPicture = 0;
    // The form font is not released here: the destructor does that.
    m_pFont = 0;
    m_hFont = 0;
}

// Names are compared without regard to case, and the first of two equal names wins. Returns -1
// when there is no match.
int VelkWindow::FindControlIndex(const char* pszName)
{
    if (!pszName)
        return -1;
    for (int i = 0; i < m_nControls; ++i)
        if (m_controls[i].pszName && lstrcmpiA(m_controls[i].pszName, pszName) == 0)
            return i;
    return -1;
}

VelkBaseCtrl* VelkWindow::FindControlByID(int nID)
{
    for (int i = 0; i < m_nControls; ++i)
        if (m_controls[i].pControl && m_controls[i].pControl->GetID() == nID)
            return m_controls[i].pControl;
    return 0;
}

// The index of the control the tab functions start from.
int VelkWindow::CurrentControlIndex()
{
    // The recorded focus control takes precedence over the system focus; if it is not in the table
    // there is no starting point.
    if (m_pFocusControl) {
        for (int i = 0; i < m_nControls; ++i)
            if (m_controls[i].pControl == m_pFocusControl)
                return i;
        return -1;
    }
    HWND hFocus = GetFocus();
    if (!hFocus)
        return 0;
    // With the focus on the window itself the search starts from the last record, or from -1 when
    // there are no controls.
    if (hFocus == m_hWnd)
        return m_nControls - 1;
    for (int i = 0; i < m_nControls; ++i)
        if (m_controls[i].pControl && m_controls[i].pControl->m_hWnd == hFocus)
            return i;
    return -1;
}

// nExcept is the record a search starts from, so a search can't return its own starting point.
BOOL VelkWindow::TakesTab(int nIndex, int nExcept)
{
    VelkBaseCtrl* pControl = m_controls[nIndex].pControl;
    return nIndex != nExcept && pControl && pControl->GetFlags(VELK_TAB_STOP) && pControl->CanFocus();
}

// The next (or previous) tab stop after record nFrom: the nearest tab index
// in that direction, equal ones in table order, wrapping round.
VelkBaseCtrl* VelkWindow::FindTabControl(int nFrom, BOOL bForward)
{
    // An empty record counts as tab index 0. The first pass looks only in the wanted direction:
    // with indexes 1, 2 and 3, going forward from 2 finds 3 and going back finds 1.
    const DWORD dwFrom = m_controls[nFrom].pControl ? m_controls[nFrom].pControl->GetFlags(VELK_TAB_INDEX_MASK) : 0;
    int nBest = -1;
    DWORD dwBest = 0;
    for (int i = 0; i < m_nControls; ++i) {
        if (!TakesTab(i, nFrom))
            continue;
        const DWORD dwIndex = m_controls[i].pControl->GetFlags(VELK_TAB_INDEX_MASK);
        if (bForward ? dwIndex < dwFrom : dwIndex > dwFrom)
            continue;
        // The comparison is strict, so of candidates with the same index the earlier record stays.
        if (nBest < 0 || (bForward ? dwIndex < dwBest : dwIndex > dwBest)) {
            nBest = i;
            dwBest = dwIndex;
        }
    }
    if (nBest >= 0)
        return m_controls[nBest].pControl;
    // Nothing lies in that direction, so the search wraps: forward takes the lowest index of all,
    // backward the highest. From 3 in the example, forward gives 1. If there is no other tab stop
    // the result is 0.
    for (int i = 0; i < m_nControls; ++i) {
        if (!TakesTab(i, nFrom))
            continue;
        const DWORD dwIndex = m_controls[i].pControl->GetFlags(VELK_TAB_INDEX_MASK);
        if (nBest < 0 || (bForward ? dwIndex < dwBest : dwIndex > dwBest)) {
            nBest = i;
            dwBest = dwIndex;
        }
    }
    return nBest >= 0 ? m_controls[nBest].pControl : 0;
}

// The count is tested as well because CurrentControlIndex can return 0 for an empty table.
VelkBaseCtrl* VelkWindow::GetNextTabControl()
{
    const int nIndex = CurrentControlIndex();
    return nIndex < 0 || m_nControls == 0 ? 0 : FindTabControl(nIndex, TRUE);
}

VelkBaseCtrl* VelkWindow::GetPrevTabControl()
{
    const int nIndex = CurrentControlIndex();
    return nIndex < 0 || m_nControls == 0 ? 0 : FindTabControl(nIndex, FALSE);
}

// Finds the control for Enter or Escape: the first in table order that carries the flag and can
// take the focus.
VelkBaseCtrl* VelkWindow::FindControlByFlag(DWORD dwFlag)
{
    for (int i = 0; i < m_nControls; ++i) {
        VelkBaseCtrl* pControl = m_controls[i].pControl;
        if (pControl && pControl->GetFlags(dwFlag) && pControl->CanFocus())
            return pControl;
    }
    return 0;
}

VelkBaseCtrl* VelkWindow::FindMnemonicControl(MSG* pMsg)
{
    for (int i = 0; i < m_nControls; ++i) {
        VelkBaseCtrl* pControl = m_controls[i].pControl;
        if (!pControl || !pControl->IsMnemonic(pMsg))
            continue;
        // A label's mnemonic leads to the tab stop after it.
        if (!pControl->GetFlags(VELK_TAB_STOP))
            return FindTabControl(i, TRUE);
        return pControl;
    }
    return 0;
}

// TRUE means the key was used up here and must not be dispatched; FALSE leaves the message to
// normal handling.
BOOL VelkWindow::PreTranslateMessage(MSG* pMsg)
{
    VelkBaseCtrl* pControl = 0;
    BOOL bTab = FALSE;
    switch (pMsg->message) {
    case WM_KEYDOWN:
        if (pMsg->wParam == VK_TAB) {
            if (KeyHeld(VK_CONTROL))
                return FALSE;
            bTab = TRUE;
            pControl = KeyHeld(VK_SHIFT) ? GetPrevTabControl() : GetNextTabControl();
        } else if (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_EXECUTE) {
            // With Ctrl or Shift held the key is left to the control that has the focus.
            if (KeyHeld(VK_CONTROL) || KeyHeld(VK_SHIFT))
                return FALSE;
            pControl = FindControlByFlag(VELK_TAB_DEFAULT);
        } else if (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_CANCEL) {
            if (KeyHeld(VK_CONTROL) || KeyHeld(VK_SHIFT))
                return FALSE;
            pControl = FindControlByFlag(VELK_TAB_CANCEL);
        }
        break;
    case WM_CHAR:
        // Characters typed to the window itself go on to OnChar rather than being tried as
        // mnemonics.
        if (pMsg->hwnd == m_hWnd)
            return FALSE;
        pControl = FindMnemonicControl(pMsg);
        break;
    case WM_SYSCHAR:
        // Alt+Space is left alone because it opens the system menu.
        if (KeyHeld(VK_MENU) && pMsg->wParam != ' ')
            pControl = FindMnemonicControl(pMsg);
        break;
    }
    if (!pControl)
        return FALSE;
    pControl->SetFocus();
    // A push button presses itself as if its space bar were hit.
    if ((pControl->GetKind() & VELK_KIND_BUTTON) && !bTab && pControl->m_hWnd) {
        // Posted rather than sent, so the press is handled after the focus has moved and this call
        // has returned. Tab is excluded above, since it should only move the focus.
        PostMessageA(pControl->m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
        PostMessageA(pControl->m_hWnd, WM_KEYUP, VK_SPACE, 0);
        PostMessageA(pControl->m_hWnd, WM_CHAR, VK_SPACE, 0);
    }
    return TRUE;
}

// Hands the focus on from the window to a control: the recorded one if there is one, otherwise the
// enabled tab stop with the lowest tab index. Controls without a window of their own are passed
// over in that search.
void VelkWindow::OnGotFocus(HWND)
{
    if (m_pFocusControl) {
        m_pFocusControl->SetFocus();
        return;
    }
    VelkBaseCtrl* pBest = 0;
    DWORD dwBest = 0;
    for (int i = 0; i < m_nControls; ++i) {
        VelkBaseCtrl* pControl = m_controls[i].pControl;
        if (!pControl || !pControl->GetFlags(VELK_TAB_STOP) || !pControl->m_hWnd || !IsWindowEnabled(pControl->m_hWnd))
            continue;
        const DWORD dwIndex = pControl->GetFlags(VELK_TAB_INDEX_MASK);
        if (!pBest || dwIndex < dwBest) {
            pBest = pControl;
            dwBest = dwIndex;
        }
    }
    if (pBest)
        pBest->SetFocus();
}

// Only records the control; the system focus is not moved.
void VelkWindow::SetFocusControl(VelkBaseCtrl* pControl)
{
    m_pFocusControl = pControl;
}

// The map is a flat list: a header entry names a control, its event entries follow, and a null
// pNameOrOwner ends the whole list. Header A, two entries, header B, one entry gives A's sink two
// entries and B's sink one.
void VelkWindow::BindEventMap()
{
    if (!m_pEventMap)
        return;
    const VelkEventEntry* pEntry = m_pEventMap;
    while (pEntry->pNameOrOwner) {
        // Entries ahead of the first header belong to no control and are skipped.
        if (pEntry->nMark != VELK_MARK_HEADER) {
            ++pEntry;
            continue;
        }
        const int nIndex = FindControlIndex(static_cast<const char*>(pEntry->pNameOrOwner));
        const VelkEventEntry* pFirst = pEntry + 1;
        int nCount = 0;
        while (pFirst[nCount].pNameOrOwner && pFirst[nCount].nMark != VELK_MARK_HEADER)
            ++nCount;
        // A group that is empty or names an unknown control is passed over, and the scan goes on
        // with the next header.
        if (nCount > 0 && nIndex >= 0 && m_controls[nIndex].pControl)
            m_controls[nIndex].pControl->GetEventSink().SetEntries(pFirst, nCount);
        pEntry = pFirst + nCount;
    }
}
