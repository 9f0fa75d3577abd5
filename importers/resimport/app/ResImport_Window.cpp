/*
 * Builds, lays out and drives the main window. PreCreateWindow sets up the controls, the shape
 * table and the event map; LoadWindow then creates the splitter and both panes and chooses the
 * output folder. OnSize places everything from the blue bar, the label heights and the splitter's
 * current left edge, so it needs all three child windows first. The menu commands and the two link
 * labels end in the same OpenSource and ExportDesigns calls.
 */
#include "ResImport_Window.h"

#include "ResImport_Properties.h"
#include "ResImport_Summary.h"
#include "resource.h"

#include <shlobj.h>

namespace {

const int SplitterWidth = 4;

RECT ControlRect(VelkBaseCtrl& control)
{
    return control.GetRect();
}

int WidthOf(VelkBaseCtrl& control)
{
    return ControlRect(control).right - ControlRect(control).left;
}

int HeightOf(VelkBaseCtrl& control)
{
    return ControlRect(control).bottom - ControlRect(control).top;
}

// Where the child window lies in its parent's client area.
RECT ChildRect(HWND hChild)
{
    RECT rect;
    GetWindowRect(hChild, &rect);
    // GetWindowRect answers in screen coordinates; mapping the rectangle as two points from window
    // 0, the screen, makes it relative to the parent.
    MapWindowPoints(0, GetParent(hChild), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The folder dialog's callback selects the folder of the label the first
// time after each click.
struct FolderDialogStart
{
    // Borrowed, so the text must stay alive until the dialog has closed.
    const char* pszFolder;
    BOOL bSelected;
};

int CALLBACK SelectStartFolder(HWND hWnd, UINT uMsg, LPARAM, LPARAM lpData)
{
    FolderDialogStart* pStart = reinterpret_cast<FolderDialogStart*>(lpData);
    if (uMsg == BFFM_INITIALIZED && pStart && !pStart->bSelected) {
        pStart->bSelected = TRUE;
        // The TRUE tells the dialog that the last argument is a path text and not an item list.
        SendMessageA(hWnd, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(pStart->pszFolder));
    }
    return 0;
}

} // namespace

ResImport_Window::ResImport_Window() : m_pSummary(0), m_pProperties(0), m_hHandCursor(0)
{
}

ResImport_Window::~ResImport_Window()
{
    // OnClose leaves both pointers 0, which makes these deletes harmless; they matter when the
    // window goes without passing through OnClose.
    delete m_pSummary;
    delete m_pProperties;
}

BOOL ResImport_Window::PreCreateWindow(LPCREATESTRUCT lpStruct)
{
    lpStruct->style &= ~WS_MAXIMIZEBOX;
    lpStruct->style |= WS_THICKFRAME;
    // The event map below finds its controls by the names given here, so a renamed control has to
    // change in both places.
    AddControl(lblLeftText, "Label", "lblLeftText");
    AddControl(lblRightText, "Label", "lblRightText");
    AddControl(lblDefDir, "Label", "lblDefDir");
    AddControl(cmdSelDefDir, "Button", "cmdSelDefDir");
    AddControl(lblDefDirName, "Label", "lblDefDirName");
    AddControl(lblOpen, "Label", "lblOpen");
    AddControl(Label1, "Label", "Label1");
    AddControl(lblExport, "Label", "lblExport");
    AddControl(Label2, "Label", "Label2");
    AddControl(Label, "Label", "Label");
    AddControl(lblTop, "Label", "lblTop");
    AddControl(lblTop1, "Label", "lblTop1");
    // The blue bar grows with the window: its table is the window's own.
    const VelkShape shapes[] = {
        ADD_SHAPE_RECT(rctBlue, 0, 0, 92, 372, 8388608, 8388608, 1)
        {0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    // The size copied is that of m_shapeTable, so the local table must have just as many rows: the
    // bar and the closing row with -1.
    memcpy(m_shapeTable, shapes, sizeof(m_shapeTable));
    SetShapes(m_shapeTable);
    // Both links share the hover handlers, which learn from m_pHotControl which label is meant;
    // the mouse-down handlers are separate because each starts its own command.
    BEGIN_AX_EVENTS(ResImport_Window)
    BEGIN_CONTROL_EVENTS("cmdSelDefDir")
        ON_AX_EVENT(ResImport_Window, When_cmdSelDefDirClick, -600 /*Click*/, 0)
    BEGIN_CONTROL_EVENTS("lblOpen")
        ON_AX_EVENT(ResImport_Window, When_lblOpenMouseDown, -605 /*MouseDown*/, 0)
        ON_AX_EVENT(ResImport_Window, When_lblActiveMouseMove, -606 /*MouseMove*/, 0)
        ON_AX_EVENT(ResImport_Window, When_lblActiveMouseOut, -3 /*MouseOut*/, -3)
    BEGIN_CONTROL_EVENTS("lblExport")
        ON_AX_EVENT(ResImport_Window, When_lblExportMouseDown, -605 /*MouseDown*/, 0)
        ON_AX_EVENT(ResImport_Window, When_lblActiveMouseMove, -606 /*MouseMove*/, 0)
        ON_AX_EVENT(ResImport_Window, When_lblActiveMouseOut, -3 /*MouseOut*/, -3)
    END_AX_EVENTS(ResImport_Window)
    return VelkWindow::PreCreateWindow(lpStruct);
}

void ResImport_Window::LoadWindow()
{
    m_hHandCursor = LoadCursorA(VelkApplication::GetApp()->m_hInstance, MAKEINTRESOURCEA(IDC_HAND_CURSOR));
    RECT client;
    GetClientRect(m_hWnd, &client);
    if (m_splitter.CreateFromForm(m_hWnd, "SplitterWindow")) {
        // The first split lies a third of the client width to the right of the bar: with the bar
        // ending at 92 and a client 600 wide, x is 92 + 200 = 292. Afterwards OnSize keeps
        // whatever x the splitter has.
        const int x = m_shapeTable[0].right + client.right / 3;
        SetWindowPos(m_splitter.m_hWnd, 0, x, 0, SplitterWidth, client.bottom, SWP_NOZORDER);
        ShowWindow(m_splitter.m_hWnd, SW_SHOW);
        InvalidateRect(m_splitter.m_hWnd, 0, TRUE);
    }
    m_pSummary = new ResImport_Summary;
    if (!m_pSummary->CreateFromForm(m_hWnd, "ResImport_Summary")) {
        // A pane that cannot be created is left as 0, the value that OnSize and the code below
        // test for.
        delete m_pSummary;
        m_pSummary = 0;
    }
    m_pProperties = new ResImport_Properties;
    if (!m_pProperties->CreateFromForm(m_hWnd, "ResImport_Properties")) {
        delete m_pProperties;
        m_pProperties = 0;
    }
    if (m_pSummary) {
        // Comes after both creation attempts, since the summary is handed the final pointer, which
        // is 0 if the properties pane failed.
        m_pSummary->SetPropertiesPane(m_pProperties);
        ShowWindow(m_pSummary->m_hWnd, SW_SHOW);
    }
    if (m_pProperties)
        ShowWindow(m_pProperties->m_hWnd, SW_SHOW);
    CenterWindow(0);
    PlaceOutputFolder();
    VelkWindow::LoadWindow();
}

// The project's folder, made current; the current folder without a project,
// or when the project cannot tell its file.
void ResImport_Window::PlaceOutputFolder()
{
    VelkString strFolder;
    if (m_project.GetIDispatch()) {
        VelkString strProjectFile;
        try {
            strProjectFile = m_project.GetFileName();
        } catch (VelkCOMException* pError) {
            // The exception arrives as a pointer that the handler must delete. The file name then
            // stays empty, and the current folder is used below.
            delete pError;
        }
        // Keeps what precedes the last backslash: "C:\Work\App\Main.prj" gives "C:\Work\App".
        const char* pszLastSeparator = strrchr(strProjectFile, '\\');
        if (pszLastSeparator)
            strFolder = strProjectFile.Left(static_cast<int>(pszLastSeparator - strProjectFile));
        if (strFolder.length())
            SetCurrentDirectoryA(strFolder);
    }
    if (!strFolder.length()) {
        char szFolder[MAX_PATH] = "";
        GetCurrentDirectoryA(MAX_PATH, szFolder);
        strFolder = szFolder;
    }
    lblDefDirName.SetCaption(strFolder);
}

void ResImport_Window::OnSize(int, SIZE size)
{
    // Size messages can come before LoadWindow has made the children and after OnClose has deleted
    // the panes.
    if (!m_pSummary || !m_pProperties || !m_splitter.m_hWnd)
        return;
    const int cx = size.cx, cy = size.cy;
    VelkShape& blueBar = m_shapeTable[0];
    blueBar.bottom = cy;
    // The left edge for all that stands beside the bar.
    const int x0 = blueBar.right + 16;
    const int y = ControlRect(lblTop1).bottom + 12;

    lblDefDir.Move(x0 + 8, y);
    lblDefDirName.Move(x0 + WidthOf(lblDefDir) + 12, y);
    // The folder label gets the width that the prompt and the button leave. With cx 600, x0 108, a
    // prompt of 80 and a button of 30 it runs from 200 for 366 pixels to 566, and the button from
    // 568 to 598. The button is placed from the label's new right edge, so it must be moved last.
    lblDefDirName.SetSize(cx - WidthOf(lblDefDir) - WidthOf(cmdSelDefDir) - x0 - 16, HeightOf(lblDefDirName));
    cmdSelDefDir.Move(ControlRect(lblDefDirName).right + 2, y);

    const int y2 = y + HeightOf(cmdSelDefDir) + 8;
    // The splitter's horizontal place is read and not computed, which is how a drag survives the
    // next layout; only its top and height are set here.
    const RECT splitter = ChildRect(m_splitter.m_hWnd);
    const int sx = splitter.left, sw = splitter.right - splitter.left;
    SetWindowPos(m_splitter.m_hWnd, 0, sx, y2 + HeightOf(lblLeftText) + 4, SplitterWidth, cy - 4 - y2,
                 SWP_NOZORDER | SWP_NOREDRAW);

    lblLeftText.Move(x0 + 8, y2 + 4);
    lblLeftText.SetSize(sx - 2 - x0 - 8, HeightOf(lblLeftText));
    const int leftBottom = ControlRect(lblLeftText).bottom;
    // The panes meet at the splitter. With x0 108, the splitter at 292 and 4 wide, and cx 600, the
    // summary is 184 wide and the properties pane runs from 296 for 304 pixels.
    SetWindowPos(m_pSummary->m_hWnd, 0, x0, leftBottom, sx - x0, cy - leftBottom, SWP_NOZORDER);

    lblRightText.Move(sx + sw + 9, y2 + 4);
    lblRightText.SetSize(cx - (sx + sw) - 9, HeightOf(lblRightText));
    const int rightBottom = ControlRect(lblRightText).bottom;
    SetWindowPos(m_pProperties->m_hWnd, 0, sx + sw, rightBottom, cx - sx - sw, cy - rightBottom, SWP_NOZORDER);
    InvalidateRect(m_hWnd, 0, TRUE);
}

void ResImport_Window::OnCommand(int wNotifyCode, int wID, HWND hWndControl)
{
    switch (wID) {
    case ID_FILE_OPEN:
        OpenSource();
        break;
    case ID_FILE_EXPORT:
        ExportDesigns();
        break;
    case ID_FILE_EXIT:
        // Posted, not sent, so this handler returns before the window begins to close.
        PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
        break;
    default:
        OnUnhandledCommand(wNotifyCode, wID, hWndControl);
        break;
    }
}

// Deletes the panes while the main window still exists and zeroes the pointers, so that a later
// OnSize returns early and the destructor does not delete them twice.
BOOL ResImport_Window::OnClose()
{
    delete m_pSummary;
    m_pSummary = 0;
    delete m_pProperties;
    m_pProperties = 0;
    return TRUE;
}

void ResImport_Window::OnPaint(HDC hDC, RECT rctPaint, BOOL fErase)
{
    PrepareDC(hDC, &rctPaint);
    VelkWindow::OnPaint(hDC, rctPaint, fErase);
}

void __cdecl ResImport_Window::When_cmdSelDefDirClick()
{
    char szDisplay[MAX_PATH] = "";
    char szCurrent[MAX_PATH] = "";
    const char* pszFolder = lblDefDirName.GetCaption();
    // Without a folder in the label the dialog starts at the current one. szCurrent is declared at
    // function level because pszFolder may point into it while the dialog runs.
    if (!pszFolder || !*pszFolder) {
        GetCurrentDirectoryA(MAX_PATH, szCurrent);
        pszFolder = szCurrent;
    }
    FolderDialogStart start = {pszFolder, FALSE};
    BROWSEINFOA info;
    ZeroMemory(&info, sizeof(info));
    info.hwndOwner = m_hWnd;
    info.pszDisplayName = szDisplay;
    info.lpszTitle = "Select directory for HTML files";
    info.lpfn = SelectStartFolder;
    info.lParam = reinterpret_cast<LPARAM>(&start);
    // Returns only when the dialog is closed, so the local buffers and start outlive their use by
    // the callback. Cancelling gives 0 and leaves the label as it was.
    LPITEMIDLIST pItems = SHBrowseForFolderA(&info);
    if (!pItems)
        return;
    char szPath[MAX_PATH] = "";
    // Fails for items that are no file system folder; the label then keeps its text.
    if (SHGetPathFromIDListA(pItems, szPath))
        lblDefDirName.SetCaption(szPath);
    // The item list belongs to the caller and is freed whether or not it gave a path.
    CoTaskMemFree(pItems);
}

void ResImport_Window::UnderlineLink(VelkBaseCtrl* pLabel, BOOL bUnderline)
{
    if (!pLabel || !pLabel->m_pFont)
        return;
    BOOL bUnderlined = FALSE;
    pLabel->m_pFont->get_Underline(&bUnderlined);
    // Mouse moves arrive in a stream; only a change of state goes on to the cursor and the
    // repaint. Both sides are compared with FALSE because a true BOOL may be any nonzero value.
    if ((bUnderlined != FALSE) == (bUnderline != FALSE))
        return;
    pLabel->m_pFont->put_Underline(bUnderline);
    // The cursor is set on the window class, so it holds for every window of that class until the
    // underline is removed.
    SetClassLongPtrA(m_hWnd, GCLP_HCURSOR,
                     reinterpret_cast<LONG_PTR>(bUnderline ? m_hHandCursor : LoadCursor(0, IDC_ARROW)));
    pLabel->SetFont(pLabel->m_pFont);
    pLabel->Refresh();
}

void __cdecl ResImport_Window::When_lblActiveMouseMove()
{
    UnderlineLink(m_pHotControl, TRUE);
}

void __cdecl ResImport_Window::When_lblActiveMouseOut()
{
    UnderlineLink(m_pHotControl, FALSE);
}

void __cdecl ResImport_Window::When_lblOpenMouseDown()
{
    // Removes the underline and restores the arrow before the command runs; the next move over the
    // label brings both back.
    UnderlineLink(&lblOpen, FALSE);
    OpenSource();
}

void __cdecl ResImport_Window::When_lblExportMouseDown()
{
    UnderlineLink(&lblExport, FALSE);
    ExportDesigns();
}
