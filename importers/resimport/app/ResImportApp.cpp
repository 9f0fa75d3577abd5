/*
 * Starts the application and supplies its COM class table. InitInstance does the setup common to
 * both start modes, then creates the main window unless COM started the process.
 */
#include "ResImportApp.h"

#include "ResImport_Window.h"
#include "UImport.h"
#include "resource.h"

#include <commctrl.h>

namespace {

const IID LIBID_ResImportLibrary = {0x2EC13B35, 0x6E2F, 0x11D3, {0xBF, 0x7C, 0x00, 0x08, 0xC7, 0x24, 0x30, 0x0C}};

} // namespace

BOOL ResImportApp::InitInstance()
{
    InitCommonControls();
    m_hAccel = LoadAcceleratorsA(m_hInstance, MAKEINTRESOURCEA(IDR_ACCELERATORS));
    if (m_nStartMode == StartByCOM)
        return TRUE;
    ResImport_Window* pWindow = new ResImport_Window;
    // Set before creation, so the pointer is already valid while the window is being made.
    m_pMainWindow = pWindow;
    if (!pWindow->CreateFromForm(0, "ResImport_Window"))
        return FALSE;
    ShowWindow(pWindow->m_hWnd, m_nCmdShow);
    return TRUE;
}

void ResImportApp::ExitInstance()
{
    VelkApplication::ExitInstance();
}

const VelkClassEntry* ResImportApp::GetClassTable()
{
    // Static, because the caller keeps using the table through the returned pointer.
    static const VelkClassEntry classTable[] = {
        {&UImport::ClassId(), VelkCreateObject<UImport>, "UImport", 2},
        {&LIBID_ResImportLibrary, 0, "ResImport", 0},
    };
    return classTable;
}

ResImportApp::~ResImportApp()
{
}
