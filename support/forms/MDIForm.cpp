// The MDI main window and the unloading of its children with it.
#include "MDIForm.h"

#include <algorithm>

namespace velkast::forms {

namespace {

// Creates the frame window with an MDICLIENT window inside it, lays out the aligned controls
// around that client, and finds, asks and unloads the child forms. After CreateFormWindow has made
// both windows, each WM_SIZE runs ArrangeClientArea before the resize event is raised. Children
// reads the child windows afresh from the system at each call, and the unloading methods and the
// destructor work on that snapshot. QueryUnloadChildren, where a child can refuse, has to run
// before UnloadChildren, which destroys the windows.
constexpr wchar_t kFrameClass[] = L"VelkastMDIForm";
MDIForm* theMDIForm = nullptr;

struct Placement {
    HWND window;
    RECT place;
};

// The window's current size: an aligned control keeps its height (top and
// bottom) or its width (left and right).
SIZE SizeOf(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    return {place.right - place.left, place.bottom - place.top};
}

// The window's rectangle in its parent's client coordinates.
RECT CurrentPlace(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    // The RECT is mapped as two POINTs from the screen to the parent, since SetWindowPos places a
    // child window in those coordinates and the two rectangles are compared.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// A hidden control, or one without a window, takes no room, so showing or hiding a bar needs
// another ArrangeClientArea.
bool Shown(const Control* control)
{
    return control->hWnd() && control->Visible();
}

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
    // Another MDIForm created later may have taken this place, and its entry must stay.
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
    // Set before the window exists, so that code run by messages during CreateWindowExW already
    // finds the form through Instance.
    theMDIForm = this;
    const HWND frame = CreateWindowExW(exStyle, kFrameClass, design_.caption.c_str(), style | WS_CLIPCHILDREN,
                                       place.left, place.top, place.right - place.left, place.bottom - place.top,
                                       nullptr, nullptr, GetModuleHandleW(nullptr), this);
    CLIENTCREATESTRUCT client{};
    // Child windows are numbered upwards from here (0xFF00, 0xFF01 and so on), so other command
    // ids must stay below this.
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
    // GW_CHILD starts at the top of the z-order and GW_HWNDNEXT goes down it. A window that
    // matches no MDI child form is passed over.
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
    // The first refusal ends the round: later children are not asked, and no window has been
    // destroyed here yet.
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
    // Children has already copied the list, so destroying a window does not break the walk to the
    // next one.
    for (Form* child : Children()) {
        int cancel = 0;
        child->RaiseUnload(cancel);
        child->DestroyFormWindow();
    }
}

int MDIForm::AlignOf(const Control& control) const
{
    const auto holds = [&control](const std::vector<Control*>& aligned) {
        return std::find(aligned.begin(), aligned.end(), &control) != aligned.end();
    };
    if (holds(alignedTop_))
        return 1;
    if (holds(alignedBottom_))
        return 2;
    if (holds(alignedLeft_))
        return 3;
    if (holds(alignedRight_))
        return 4;
    return 0;
}

void MDIForm::ArrangeClientArea()
{
    if (!Loaded() || !client_)
        return;
    RECT area{};
    GetClientRect(hWnd(), &area);
    // Places are all worked out before any window moves. In an 800 by 600 area with a 30 high
    // toolbar and a 20 high status bar, the sides get 30 to 580, and a 150 wide left pane leaves
    // the client 150 to 800.
    std::vector<Placement> placements;
    for (Control* control : alignedTop_) {
        if (!Shown(control))
            continue;
        const LONG height = SizeOf(control->hWnd()).cy;
        placements.push_back({control->hWnd(), {area.left, area.top, area.right, area.top + height}});
        area.top += height;
    }
    for (Control* control : alignedBottom_) {
        if (!Shown(control))
            continue;
        const LONG height = SizeOf(control->hWnd()).cy;
        placements.push_back({control->hWnd(), {area.left, area.bottom - height, area.right, area.bottom}});
        area.bottom -= height;
    }
    // In a window 40 high, bars of 30 and 20 would leave the bottom at 20, above the top at 30;
    // raising it to 30 gives height 0 instead of a negative one.
    area.bottom = std::max(area.top, area.bottom);
    for (Control* control : alignedLeft_) {
        if (!Shown(control))
            continue;
        const LONG width = SizeOf(control->hWnd()).cx;
        placements.push_back({control->hWnd(), {area.left, area.top, area.left + width, area.bottom}});
        area.left += width;
    }
    for (Control* control : alignedRight_) {
        if (!Shown(control))
            continue;
        const LONG width = SizeOf(control->hWnd()).cx;
        placements.push_back({control->hWnd(), {area.right - width, area.top, area.right, area.bottom}});
        area.right -= width;
    }
    area.right = std::max(area.left, area.right);
    placements.push_back({client_, area});
    for (const Placement& placement : placements) {
        const RECT& place = placement.place;
        // A window already in place is left alone: moving it, even to where
        // it is, lays out all it holds again.
        const RECT current = CurrentPlace(placement.window);
        if (EqualRect(&place, &current))
            continue;
        // Read before the move, which overwrites it; a bar that only moved is not invalidated
        // below.
        const SIZE before = SizeOf(placement.window);
        SetWindowPos(placement.window, nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        // A bar draws parts of itself (a status bar's size grip) at its right
        // edge: a bar whose size changed is drawn again whole, lest those
        // parts stay behind where the edge was.
        if (placement.window != client_ &&
            (before.cx != place.right - place.left || before.cy != place.bottom - place.top))
            InvalidateRect(placement.window, nullptr, TRUE);
    }
}

LRESULT MDIForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZE) {
        // WM_SIZE stops here, because DefFrameProcW would stretch the client window over the whole
        // frame and under the bars. The event comes after the layout, so its handler sees the new
        // places.
        ArrangeClientArea();
        if (client_)
            RaiseResize();
        return 0;
    }
    return Form::WindowProc(message, wParam, lParam);
}

LRESULT MDIForm::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A frame window needs DefFrameProcW in place of DefWindowProcW, with the client handle, for
    // the system's handling of MDI children.
    return DefFrameProcW(hWnd(), client_, message, wParam, lParam);
}

}
