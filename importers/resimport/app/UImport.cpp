/*
 * Implements the COM object through which a host hands over a project and a builder and opens the
 * import window. Calls on the dual interface enter through the nested XUImport, which forwards
 * them to the methods of the outer object. Project and builder should be set before Show, which
 * passes them to the new window as they are then.
 */
#include "UImport.h"

#include "ResImport_Window.h"

namespace {

// The held IDispatch with a reference for the caller; 0 when none is held.
IDispatch* HeldDispatch(const VelkDispatchDriver& driver)
{
    IDispatch* pDispatch = driver.GetIDispatch();
    if (pDispatch)
        pDispatch->AddRef();
    return pDispatch;
}

} // namespace

UImport::UImport() : m_pMainWindow(0)
{
}

UImport::~UImport()
{
    m_builder.ReleaseDispatch();
    m_project.ReleaseDispatch();
}

const CLSID& UImport::ClassId()
{
    static const CLSID clsid = {0x14D36A6D, 0x6E30, 0x11D3, {0xBF, 0x7C, 0x00, 0x08, 0xC7, 0x24, 0x30, 0x0C}};
    return clsid;
}

const VelkInterfaceEntry* UImport::GetInterfaceTable()
{
    return 0;
}

void UImport::Show()
{
    ResImport_Window* pWindow = new ResImport_Window;
    m_pMainWindow = pWindow;
    // Assigned before CreateFromForm, because the window's LoadWindow reads the project to choose
    // the output folder.
    pWindow->m_project = m_project;
    pWindow->m_builder = m_builder;
    // The window owns itself from here on, which is why the destructor of UImport does not delete
    // it.
    pWindow->m_bAutoDelete = TRUE;
    if (!pWindow->CreateFromForm(0, "ResImport_Window")) {
        // A window made before the failure deletes its object as it goes.
        if (IsWindow(pWindow->m_hWnd))
            DestroyWindow(pWindow->m_hWnd);
        else
            delete pWindow;
        m_pMainWindow = 0;
        return;
    }
    VelkApplication* pApp = VelkApplication::GetApp();
    // The window becomes the application's main window only if there is no live one, so a second
    // Show leaves the first in that role.
    if (pApp && !IsWindow(pApp->m_hMainWnd))
        pApp->m_hMainWnd = pWindow->m_hWnd;
    ShowWindow(pWindow->m_hWnd, SW_SHOW);
    ::SetFocus(pWindow->m_hWnd);
}

IDispatch* UImport::Project()
{
    return HeldDispatch(m_project);
}

void UImport::Project(IDispatch* pProject)
{
    // The wrapper releases what it held and keeps the new one with a
    // reference of its own; 0 empties it.
    m_project.AttachDispatch(pProject);
}

IDispatch* UImport::Builder()
{
    return HeldDispatch(m_builder);
}

void UImport::Builder(IDispatch* pBuilder)
{
    m_builder.AttachDispatch(pBuilder);
}

void __stdcall UImport::XUImport::Show()
{
    // Finds the UImport that contains this interface part and names it pThis.
    MAKE_THIS_POINTER(UImport, UImport)
    pThis->Show();
}

IDispatch* __stdcall UImport::XUImport::get_Project()
{
    MAKE_THIS_POINTER(UImport, UImport)
    return pThis->Project();
}

void __stdcall UImport::XUImport::putref_Project(IDispatch* pProject)
{
    MAKE_THIS_POINTER(UImport, UImport)
    pThis->Project(pProject);
}

IDispatch* __stdcall UImport::XUImport::get_Builder()
{
    MAKE_THIS_POINTER(UImport, UImport)
    return pThis->Builder();
}

void __stdcall UImport::XUImport::putref_Builder(IDispatch* pBuilder)
{
    MAKE_THIS_POINTER(UImport, UImport)
    pThis->Builder(pBuilder);
}

// The three ids differ only in the last digit of their first field: B here for the interface, C
// for the events, D for the class.
const CLSID& UImport::GetCLSID()
{
    static const CLSID iid = {0x14D36A6B, 0x6E30, 0x11D3, {0xBF, 0x7C, 0x00, 0x08, 0xC7, 0x24, 0x30, 0x0C}};
    return iid;
}

const CLSID& UImport::GetCoCLSID()
{
    return ClassId();
}

const CLSID& UImport::GetSinkCLSID()
{
    static const CLSID events = {0x14D36A6C, 0x6E30, 0x11D3, {0xBF, 0x7C, 0x00, 0x08, 0xC7, 0x24, 0x30, 0x0C}};
    return events;
}
