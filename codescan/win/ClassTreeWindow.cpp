// The window of the class tree: makes the two views, fits them to its client
// area, and routes their expand notifications, the mouse over the class view
// and the load timer's ticks to the tree.
#include "ClassTreeWindow.h"

#include "Module.h"

namespace codescan::win {

namespace {

// Create registers the window class, builds the object and gives it out only if the frame window
// and both tree views could be made. The window procedure finds the object through GWLP_USERDATA,
// which WM_NCCREATE fills from the create parameter, and uses default handling for as long as
// there is no tree. Once there is one, resizing refits the views, while expand notifications and
// load ticks go to the tree; a subclass on the class view reports mouse moves. Teardown starts
// with the tree and ends with the window.
constexpr const wchar_t* WindowClassName = L"CodeScanClassTree";
constexpr UINT_PTR LoadTimerId = 1;
constexpr UINT_PTR ClassViewSubclassId = 1;
constexpr DWORD ViewStyles = WS_CHILD | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                             TVS_SHOWSELALWAYS;

// A window class belongs to the module that registered it, so looking it up, registering, creating
// and unregistering must all name the same instance. The executable's handle stands in when
// ModuleInstance gives null.
HINSTANCE Instance()
{
    HINSTANCE instance = velkast::com::ModuleInstance();
    return instance ? instance : GetModuleHandleW(nullptr);
}

} // namespace

bool ClassTreeWindow::RegisterWindowClass()
{
    WNDCLASSEXW windowClass = {};
    // Registering a class a second time fails, so a later window in the same module has to stop
    // here and count the class as ready.
    if (GetClassInfoExW(Instance(), WindowClassName, &windowClass))
        return true;
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &ClassTreeWindow::WindowProcedure;
    windowClass.hInstance = Instance();
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = WindowClassName;
    return RegisterClassExW(&windowClass) != 0;
}

void ClassTreeWindow::UnregisterWindowClass()
{
    // Windows refuses this while a window of the class exists, so the windows have to be destroyed
    // first.
    UnregisterClassW(WindowClassName, Instance());
}

namespace {

HWND CreateView(HWND parent, HIMAGELIST images, bool visible)
{
    // The view starts with no size; FitViews gives it one when both views exist.
    HWND view = CreateWindowExW(WS_EX_CLIENTEDGE, WC_TREEVIEWW, L"", ViewStyles | (visible ? WS_VISIBLE : 0), 0, 0,
                                0, 0, parent, nullptr, Instance(), nullptr);
    // A tree view does not destroy its normal image list, so the list stays with its owner and
    // must outlive the view.
    if (view)
        SendMessageW(view, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images));
    return view;
}

} // namespace

std::unique_ptr<ClassTreeWindow> ClassTreeWindow::Create(HWND parent, std::shared_ptr<TreeViewCore> core)
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    if (!RegisterWindowClass())
        return nullptr;
    auto window = std::make_unique<ClassTreeWindow>(ConstructionKey());
    // When Build fails halfway, the unique_ptr destroys the object, and the destructor copes with
    // whichever handles are still null.
    if (!window->Build(parent, std::move(core)))
        return nullptr;
    return window;
}

bool ClassTreeWindow::Build(HWND parent, std::shared_ptr<TreeViewCore> core)
{
    core_ = std::move(core);
    const DWORD style = parent ? WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN : WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // WM_NCCREATE arrives inside this call, before window_ is assigned, so the procedure gets the
    // object from the last argument.
    window_ = CreateWindowExW(0, WindowClassName, L"", style, 0, 0, 300, 400, parent, nullptr, Instance(), this);
    if (!window_)
        return false;
    classView_ = CreateView(window_, images_.List(), true);
    fileView_ = CreateView(window_, images_.List(), false);
    if (!classView_ || !fileView_)
        return false;
    SetWindowSubclass(classView_, &ClassTreeWindow::ClassViewProcedure, ClassViewSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
    timer_ = std::make_unique<WindowTimer>(window_, LoadTimerId);
    tree_ = std::make_unique<ClassTree>(*core_, classView_, fileView_, *timer_);
    // A WM_SIZE sent before this point found no tree and went to the default procedure, so the
    // views need this first fitting.
    FitViews();
    return true;
}

ClassTreeWindow::~ClassTreeWindow()
{
    // The tree goes while the views and the timer it was given still exist. From here on
    // WindowProcedure falls back to default handling.
    tree_.reset();
    timer_.reset();
    if (classView_)
        RemoveWindowSubclass(classView_, &ClassTreeWindow::ClassViewProcedure, ClassViewSubclassId);
    if (window_) {
        // DestroyWindow sends messages to the window before it returns; with the pointer cleared
        // they cannot reach an object that is being destroyed.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

void ClassTreeWindow::PlaceIn(HWND parent)
{
    if (!parent) {
        ShowWindow(window_, SW_HIDE);
        SetParent(window_, nullptr);
        // SetParent wants WS_CHILD removed after the window is detached, but set before it is
        // attached, hence the opposite order below. This style also lacks WS_VISIBLE, in keeping
        // with the hidden state.
        SetWindowLongPtrW(window_, GWL_STYLE, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN);
        return;
    }
    if (GetParent(window_) != parent) {
        SetWindowLongPtrW(window_, GWL_STYLE, WS_CHILD | WS_CLIPCHILDREN);
        SetParent(window_, parent);
    }
    RECT client = {};
    GetClientRect(parent, &client);
    // SWP_FRAMECHANGED makes the new style's frame take effect, and SWP_SHOWWINDOW restores the
    // visibility that the style set above leaves out.
    SetWindowPos(window_, nullptr, 0, 0, client.right, client.bottom, SWP_NOZORDER | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
}

void ClassTreeWindow::FitViews()
{
    RECT client = {};
    GetClientRect(window_, &client);
    // The hidden view is fitted as well, so switching views needs no layout.
    for (HWND view : {classView_, fileView_})
        MoveWindow(view, 0, 0, client.right, client.bottom, TRUE);
}

LRESULT CALLBACK ClassTreeWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<ClassTreeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && self->tree_)
        return self->HandleMessage(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT ClassTreeWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        FitViews();
        return 0;
    case WM_TIMER:
        if (wParam == LoadTimerId) {
            tree_->TimedLoad().Tick();
            return 0;
        }
        break;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->hwndFrom == classView_ && header->code == TVN_ITEMEXPANDEDW) {
            const auto* expanded = reinterpret_cast<const NMTREEVIEWW*>(lParam);
            // The same notification reports a collapse; the action bit tells the two apart.
            if (expanded->action & TVE_EXPAND)
                tree_->ClassNodeExpanded(expanded->itemNew.hItem);
        }
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK ClassTreeWindow::ClassViewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                     UINT_PTR, DWORD_PTR data)
{
    if (message == WM_MOUSEMOVE) {
        auto* self = reinterpret_cast<ClassTreeWindow*>(data);
        // The casts through short keep the sign: a low word of 0xFFFB becomes -5, not 65531, when
        // a captured mouse is left of the view.
        self->tree_->MouseMovedOverClassView({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace codescan::win
