// The MDI main window and the unloading of its children with it.
#include "MDIForm.h"

#include <algorithm>

namespace velkast::forms {

namespace {

constexpr wchar_t kFrameClass[] = L"VelkastMDIForm";
MDIForm* theMDIForm = nullptr;

}

MDIForm::MDIForm(std::wstring name, FormDesign design) : Form(std::move(name), std::move(design))
{
}

MDIForm::~MDIForm()
{
    // The children's windows go with the main window's.
    if (Loaded()) {
        for (Form* child : Children())
            child->DestroyFormWindow();
    }
    if (theMDIForm == this)
        theMDIForm = nullptr;
}

MDIForm* MDIForm::Instance()
{
    return theMDIForm;
}

HWND MDIForm::CreateFormWindow(DWORD style, DWORD exStyle, RECT place)
{
    WNDCLASSEXW windowClass{};
    if (!GetClassInfoExW(GetModuleHandleW(nullptr), kFrameClass, &windowClass)) {
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = Form::WindowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
        windowClass.lpszClassName = kFrameClass;
        RegisterClassExW(&windowClass);
    }
    theMDIForm = this;
    const HWND frame = CreateWindowExW(exStyle, kFrameClass, design_.caption.c_str(), style | WS_CLIPCHILDREN,
                                       place.left, place.top, place.right - place.left, place.bottom - place.top,
                                       nullptr, nullptr, GetModuleHandleW(nullptr), this);
    CLIENTCREATESTRUCT client{};
    client.idFirstChild = 0xFF00;
    client_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                              WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE | MDIS_ALLCHILDSTYLES,
                              0, 0, 0, 0, frame, nullptr, GetModuleHandleW(nullptr), &client);
    return frame;
}

Form* MDIForm::ActiveForm() const
{
    const HWND active = Loaded() ? reinterpret_cast<HWND>(SendMessageW(client_, WM_MDIGETACTIVE, 0, 0)) : nullptr;
    for (Form* form : Forms()) {
        if (form->hWnd() == active && form->IsMDIChild())
            return form;
    }
    return nullptr;
}

std::vector<Form*> MDIForm::Children() const
{
    std::vector<Form*> children;
    if (!Loaded())
        return children;
    for (HWND child = GetWindow(client_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        for (Form* form : Forms()) {
            if (form->hWnd() == child && form->IsMDIChild())
                children.push_back(form);
        }
    }
    return children;
}

bool MDIForm::QueryUnloadChildren(UnloadModeConstants)
{
    for (Form* child : Children()) {
        int cancel = 0;
        child->RaiseQueryUnload(cancel, vbFormMDIForm);
        if (cancel)
            return false;
    }
    return true;
}

void MDIForm::UnloadChildren()
{
    for (Form* child : Children()) {
        int cancel = 0;
        child->RaiseUnload(cancel);
        child->DestroyFormWindow();
    }
}

void MDIForm::ArrangeClientArea()
{
    if (!Loaded() || !client_)
        return;
    RECT area{};
    GetClientRect(hWnd(), &area);
    for (Control* control : alignedTop_) {
        if (!control->hWnd() || !control->Visible())
            continue;
        RECT place{};
        GetWindowRect(control->hWnd(), &place);
        const int height = place.bottom - place.top;
        MoveWindow(control->hWnd(), area.left, area.top, area.right - area.left, height, TRUE);
        area.top += height;
    }
    for (Control* control : alignedBottom_) {
        if (!control->hWnd() || !control->Visible())
            continue;
        RECT place{};
        GetWindowRect(control->hWnd(), &place);
        const int height = place.bottom - place.top;
        area.bottom -= height;
        MoveWindow(control->hWnd(), area.left, area.bottom, area.right - area.left, height, TRUE);
    }
    MoveWindow(client_, area.left, area.top, area.right - area.left, std::max(0L, area.bottom - area.top), TRUE);
}

LRESULT MDIForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZE) {
        ArrangeClientArea();
        if (client_)
            RaiseResize();
        return 0;
    }
    return Form::WindowProc(message, wParam, lParam);
}

LRESULT MDIForm::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefFrameProcW(hWnd(), client_, message, wParam, lParam);
}

}
