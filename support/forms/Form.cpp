// The form life cycle, its window procedure and the loaded-forms list.
#include "Form.h"

#include "Application.h"
#include "Buttons.h"
#include "InputPreview.h"
#include "MDIForm.h"
#include "RuntimeError.h"
#include "Screen.h"
#include "Timer.h"

#include <commctrl.h>

#include <algorithm>

namespace velkast::forms {

namespace {

// Ties a Form object to a window and turns the window's messages into form events, control calls
// and menu clicks. Load creates the window, whose WM_NCCREATE stores the object's address with it,
// then the menu, the controls and last Form_Load; from then on WindowProcedure routes messages to
// WindowProc. Unload asks the form, the forms it owns and its children before DestroyFormWindow
// takes everything down, and ForgetWindow resets the object so that it can be loaded again. The
// list behind LoadedForms holds the forms that have a window; it drives RunMessageLoop, owner
// handling and the disabling of windows around a modal form. created_ holds back most events until
// the controls exist.
constexpr wchar_t kFormClass[] = L"VelkastForm";
constexpr wchar_t kChildClass[] = L"VelkastMDIChild";

// Adds a shown, enabled top-level window to the list that windows points at.
BOOL CALLBACK CollectVisibleEnabled(HWND window, LPARAM windows)
{
    // The list may already hold this window, as DisableOtherWindows puts its own forms in first;
    // duplicates are dropped there, not here.
    if (IsWindowVisible(window) && IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

std::vector<Form*>& LoadedForms()
{
    static std::vector<Form*> forms;
    return forms;
}

void RegisterFormClass(const wchar_t* name, WNDPROC procedure)
{
    // The class stays registered for the life of the module, so a second form, or a second load,
    // finds it here and returns.
    WNDCLASSEXW windowClass{};
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &windowClass))
        return;
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

std::pair<DWORD, DWORD> BorderStyles(FormBorderStyleConstants border)
{
    switch (border) {
    case vbBSNone:
        return {WS_POPUP, 0};
    case vbFixedSingle:
        return {WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0};
    case vbFixedDialog:
        return {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_EX_DLGMODALFRAME};
    case vbFixedToolWindow:
        return {WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW};
    case vbSizableToolWindow:
        return {WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_TOOLWINDOW};
    default:
        return {WS_OVERLAPPEDWINDOW, 0};
    }
}

// The owner of the forms kept out of the task bar, which shows no owned
// window; it is never shown.
HWND TaskbarlessOwner()
{
    // Created once, at the first form that needs it, and shared by the later ones.
    static const HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                              GetModuleHandleW(nullptr), nullptr);
    return owner;
}

}

Form::Form(std::wstring name, FormDesign design) : design_(std::move(design)), name_(std::move(name))
{
}

Form::~Form()
{
    // Destroying a loaded form this way raises neither QueryUnload nor Unload, so no handler can
    // refuse it.
    if (Loaded())
        DestroyFormWindow();
}

std::vector<Form*> Forms()
{
    // Answers a copy, so callers can loop over it while the forms they unload take themselves out
    // of the real list.
    return LoadedForms();
}

void Form::AddEventSink(FormEventSink* sink)
{
    // A sink added twice is listed twice; RemoveEventSink takes out each entry of it. The pointer
    // is only stored here, so a sink must be removed before it goes.
    sinks_.push_back(sink);
}

void Form::RemoveEventSink(FormEventSink* sink)
{
    sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

void Form::RaiseActivate(bool active)
{
    // The form's own handler runs before the sinks, and the other Raise methods keep the same
    // order.
    if (active) {
        Form_Activate();
        ForEachSink([](FormEventSink& sink) { sink.Activate(); });
    } else {
        Form_Deactivate();
        ForEachSink([](FormEventSink& sink) { sink.Deactivate(); });
    }
}

void Form::RaiseFocus(bool got)
{
    if (got) {
        Form_GotFocus();
        ForEachSink([](FormEventSink& sink) { sink.GotFocus(); });
    } else {
        Form_LostFocus();
        ForEachSink([](FormEventSink& sink) { sink.LostFocus(); });
    }
}

void Form::RaiseResize()
{
    Form_Resize();
    ForEachSink([](FormEventSink& sink) { sink.Resize(); });
}

bool Form::RaiseKeyDown(int& keyCode, int& shift)
{
    // A handler swallows the key by setting keyCode to 0. The sinks after that are not called, and
    // the answer true tells WindowProc to skip the default handling.
    Form_KeyDown(keyCode, shift);
    ForEachSink([&](FormEventSink& sink) {
        if (keyCode != 0)
            sink.KeyDown(keyCode, shift);
    });
    return keyCode == 0;
}

void Form::RaiseQueryUnload(int& cancel, int mode)
{
    // The handler and the sinks share one cancel, so a later one sees what an earlier one set and
    // can still change it.
    Form_QueryUnload(cancel, mode);
    ForEachSink([&](FormEventSink& sink) { sink.QueryUnload(cancel, mode); });
}

void Form::RaiseUnload(int& cancel)
{
    Form_Unload(cancel);
    ForEachSink([&](FormEventSink& sink) { sink.Unload(cancel); });
}

void Form::ForgetControl(Control* control)
{
    // Takes out both kinds of reference the form holds to a control: its place in controls_ and,
    // when the control is a timer, its entry in timers_. Erasing answers the next position, which
    // is why the loop steps on only when nothing was erased.
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    for (auto timer = timers_.begin(); timer != timers_.end();) {
        if (static_cast<Control*>(timer->second) == control)
            timer = timers_.erase(timer);
        else
            ++timer;
    }
}

void Form::Load()
{
    if (Loaded())
        return;
    RegisterFormClass(kFormClass, WindowProcedure);
    RegisterFormClass(kChildClass, WindowProcedure);
    const auto [style, exStyle] = BorderStyles(design_.borderStyle);
    const RECT place{Screen::PixelsX(design_.left), Screen::PixelsY(design_.top),
                     Screen::PixelsX(design_.left + design_.width), Screen::PixelsY(design_.top + design_.height)};
    // WM_SIZE and focus messages arrive while the window is being made. With created_ false they
    // raise no events, so handlers do not meet controls that have no window yet.
    created_ = false;
    CreateFormWindow(style, exStyle | WS_EX_CONTROLPARENT, place);
    // hwnd_ was set by WindowProcedure during WM_NCCREATE, which is why the handle
    // CreateFormWindow answers is not used. If creation fails after that, WM_NCDESTROY has set
    // hwnd_ back to null.
    if (!hwnd_)
        throw errors::RuntimeError(7, "Out of memory");
    LoadedForms().push_back(this);
    // The menu bar is built for an MDI child too, but not attached to its window.
    if (HMENU bar = menuBar_.Build(*this, Menus()); bar && !design_.mdiChild)
        SetMenu(hwnd_, bar);
    CreateControls();
    // Set before Form_Load, so a resize or focus change made by that handler already raises its
    // event.
    created_ = true;
    Form_Load();
}

HWND Form::CreateFormWindow(DWORD style, DWORD exStyle, RECT place)
{
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    if (!design_.mdiChild) {
        // A form with no task bar button gets the hidden owner at creation; Show replaces it when
        // it is given a form as owner.
        const HWND owner = design_.showInTaskbar ? nullptr : TaskbarlessOwner();
        return CreateWindowExW(exStyle, kFormClass, design_.caption.c_str(), style, place.left, place.top, width,
                               height, owner, nullptr, GetModuleHandleW(nullptr), this);
    }
    MDIForm* parent = MDIForm::Instance();
    if (!parent || !parent->Loaded())
        throw errors::RuntimeError(366, "No MDI form available to load");
    // The MDI client creates the child itself, so the Form pointer travels in lParam of this
    // structure, and WindowProcedure unpacks it from there. The style and exStyle passed in are
    // not used for a child.
    MDICREATESTRUCTW create{};
    create.szClass = kChildClass;
    create.szTitle = design_.caption.c_str();
    create.hOwner = GetModuleHandleW(nullptr);
    create.x = place.left;
    create.y = place.top;
    create.cx = width;
    create.cy = height;
    create.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    create.lParam = reinterpret_cast<LPARAM>(this);
    return reinterpret_cast<HWND>(SendMessageW(parent->MDIClient(), WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
}

void Form::CreateControls()
{
    for (const ControlLayout& line : Layout())
        LoadControl(line);
}

void Form::LoadControl(const ControlLayout& layout)
{
    // The layout lines go through here during Load, and ControlArray elements at run time.
    // ForgetWindow detaches whatever is in this list, so a control has to be entered in it.
    controls_.push_back(layout.control);
    layout.control->Create(*this, layout);
}

bool Form::Unload(UnloadModeConstants mode)
{
    // A nested call, such as a handler of this form calling Unload again, answers true and leaves
    // the work to the outer call.
    if (!Loaded() || unloading_)
        return true;
    unloading_ = true;
    int cancel = 0;
    RaiseQueryUnload(cancel, mode);
    // Owned forms unload completely at this point, with their own events. One refusal sets cancel,
    // and the remaining forms are then not asked.
    for (Form* owned : Forms()) {
        if (!cancel && owned->owner_ == this && !owned->Unload(vbFormOwner))
            cancel = 1;
    }
    // The children are only asked here. They are unloaded further down, once nobody has refused,
    // and the form's own Unload event comes after that and can still cancel.
    if (!cancel && !QueryUnloadChildren(mode))
        cancel = 1;
    if (!cancel) {
        UnloadChildren();
        RaiseUnload(cancel);
    }
    unloading_ = false;
    if (cancel)
        return false;
    DestroyFormWindow();
    return true;
}

bool Form::QueryUnloadChildren(UnloadModeConstants)
{
    return true;
}

void Form::ForgetWindow()
{
    // The timers need the window handle to be stopped, so they go before hwnd_ is cleared.
    for (const auto& [id, timer] : timers_)
        KillTimer(hwnd_, id);
    timers_.clear();
    for (Control* control : controls_)
        control->Detach();
    controls_.clear();
    // With the pointer gone, the messages the window still gets while it is destroyed go to the
    // default procedure. Otherwise WM_NCDESTROY would reach this object and run ForgetWindow a
    // second time.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    hwnd_ = nullptr;
    created_ = false;
    // Clearing the owner also keeps DestroyFormWindow from taking this form down twice when its
    // caller's copied list still names it.
    owner_ = nullptr;
    auto& forms = LoadedForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
}

void Form::DestroyFormWindow()
{
    // The system destroys owned windows with their owner; their forms go first.
    for (Form* owned : Forms()) {
        if (owned->owner_ == this)
            owned->DestroyFormWindow();
    }
    // ForgetWindow clears hwnd_, so the handle is kept here for the calls that follow.
    const HWND window = hwnd_;
    ForgetWindow();
    if (design_.mdiChild) {
        SendMessageW(GetParent(window), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
    } else {
        // DestroyWindow also destroys a menu attached to the window. Detaching it first leaves it
        // whole for menuBar_.Destroy.
        SetMenu(window, nullptr);
        DestroyWindow(window);
    }
    menuBar_.Destroy();
}

void Form::Show(bool modal, Form* owner)
{
    if (modal && Visible())
        throw errors::RuntimeError(400, "Form already displayed; can't show modally");
    Load();
    // Form_Load may have unloaded the form again, and then there is nothing to show.
    if (!Loaded())
        return;
    if (owner && !design_.mdiChild) {
        owner_ = owner;
        // On a top-level window this index sets the owner, not a parent: the form stays above its
        // owner and is minimized with it.
        SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner->hWnd()));
    }
    if (!modal) {
        ShowWindow(hwnd_, SW_SHOW);
        if (design_.mdiChild)
            SendMessageW(GetParent(hwnd_), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hwnd_), 0);
        return;
    }
    // Only windows that this call disabled are in the list. With one modal form opened from
    // another, closing the inner one leaves disabled what the outer one had disabled.
    const std::vector<HWND> disabled = DisableOtherWindows();
    ShowWindow(hwnd_, SW_SHOW);
    SetActiveWindow(hwnd_);
    RunModalLoop();
    for (HWND window : disabled) {
        // A window may have been destroyed while the modal form was up.
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    }
    // The owner was disabled while the modal form closed and could not be activated by the system
    // then, so this comes after the windows are enabled again.
    if (owner && owner->Loaded())
        SetActiveWindow(owner->hWnd());
}

// A modal form stops input to the rest of the program: to every other form
// of this module, shown or not, and to every shown top-level window of the
// thread, which belongs to the program that hosts this module when it is a
// DLL (an add-in's dialog must keep the IDE's windows from starting a
// second command while it waits).
std::vector<HWND> Form::DisableOtherWindows()
{
    std::vector<HWND> candidates;
    for (Form* other : Forms()) {
        // MDI children are left out because disabling their frame window already stops their
        // input.
        if (!other->design_.mdiChild && IsWindowEnabled(other->hwnd_))
            candidates.push_back(other->hwnd_);
    }
    EnumThreadWindows(GetCurrentThreadId(), CollectVisibleEnabled, reinterpret_cast<LPARAM>(&candidates));
    std::vector<HWND> disabled;
    for (HWND window : candidates) {
        // Skips the modal form itself and a window that both sources found.
        if (window == hwnd_ || std::find(disabled.begin(), disabled.end(), window) != disabled.end())
            continue;
        EnableWindow(window, FALSE);
        disabled.push_back(window);
    }
    return disabled;
}

void Form::RunModalLoop()
{
    MSG msg;
    // Hiding the form ends the loop as well as unloading it does; a hidden form stays loaded, so
    // the caller can still read its controls.
    while (Loaded() && IsWindowVisible(hwnd_)) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // GetMessage has taken WM_QUIT out of the queue. Posting it again lets the message
            // loop outside this one end too.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        // The order matters: shortcuts come first, then the key and mouse previews, and
        // IsDialogMessage last, because it uses up keys such as Tab, Enter and Esc.
        if (!TranslateShortcut(msg) && !PreviewInput(msg) && !IsDialogMessageW(hwnd_, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

bool Form::ChooseShortcut(BYTE modifiers, WORD key)
{
    Menu* item = menuBar_.FindByShortcut(modifiers, key);
    if (!item)
        return false;
    // Collected from the item upwards but inserted at the front, so the outermost menu comes
    // first: for an item under File and then Export the list is File, Export.
    std::vector<Menu*> dropDowns;
    for (Menu* parent = item->ParentMenu(); parent; parent = parent->ParentMenu())
        dropDowns.insert(dropDowns.begin(), parent);
    // A hidden drop-down keeps its shortcuts, as a disabled one does not.
    for (Menu* dropDown : dropDowns) {
        if (!dropDown->Enabled())
            return false;
        // Opening a menu by mouse runs its Click through WM_INITMENUPOPUP. A shortcut opens
        // nothing, so Click is run here, and its handler can enable or disable the item before it
        // is chosen.
        if (dropDown->Click)
            dropDown->Click();
    }
    // Tested only now, since the handlers above may have changed the item's state.
    if (!item->Enabled() || !item->Visible())
        return false;
    if (item->Click)
        item->Click();
    return true;
}

void Form::PopupMenu(Menu& item)
{
    if (!Loaded())
        return;
    // The submenu handle is read after the rebuild. A choice arrives as WM_COMMAND at this window
    // and is found by its id in HandleCommand.
    menuBar_.Rebuild(&item);
    POINT at{};
    GetCursorPos(&at);
    TrackPopupMenu(item.SubMenu(), TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd_, nullptr);
}

void Form::ZOrder(int position)
{
    // The MDI client keeps its own record of the active child, so a child is brought to the front
    // by activating it.
    if (design_.mdiChild && position == 0 && Loaded())
        SendMessageW(GetParent(hwnd_), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hwnd_), 0);
    else if (Loaded())
        SetWindowPos(hwnd_, position == 0 ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form::Hide()
{
    if (Loaded())
        ShowWindow(hwnd_, SW_HIDE);
}

std::wstring Form::Caption() const
{
    if (!Loaded())
        return design_.caption;
    // The buffer has room for the terminating null, and the resize then cuts the text to the
    // characters really copied.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Form::SetCaption(const std::wstring& caption)
{
    // Kept in the design as well, so the caption holds when it is set before loading and after an
    // unload and reload.
    design_.caption = caption;
    if (Loaded())
        SetWindowTextW(hwnd_, caption.c_str());
}

bool Form::Visible() const { return Loaded() && IsWindowVisible(hwnd_); }

void Form::SetVisible(bool visible)
{
    if (visible)
        Show();
    else
        Hide();
}

bool Form::Enabled() const { return Loaded() && IsWindowEnabled(hwnd_); }

void Form::SetEnabled(bool enabled)
{
    if (Loaded())
        EnableWindow(hwnd_, enabled);
}

FormWindowStateConstants Form::WindowState() const
{
    if (!Loaded())
        return vbNormal;
    if (IsIconic(hwnd_))
        return vbMinimized;
    return IsZoomed(hwnd_) ? vbMaximized : vbNormal;
}

void Form::SetWindowState(FormWindowStateConstants state)
{
    if (!Loaded())
        return;
    const int command = state == vbMinimized ? SW_MINIMIZE : state == vbMaximized ? SW_MAXIMIZE : SW_RESTORE;
    // SW_RESTORE would show a hidden form, so for that case SW_HIDE leaves it hidden; the minimize
    // and maximize commands are passed on unchanged.
    ShowWindow(hwnd_, IsWindowVisible(hwnd_) ? command : command == SW_RESTORE ? SW_HIDE : command);
}

RECT Form::PlaceInParent() const
{
    RECT place{};
    if (!Loaded())
        return place;
    GetWindowRect(hwnd_, &place);
    // For an owned top-level window GetParent answers the owner, whose client area is not what the
    // place is measured from. Only an MDI child is mapped, both corners at once, which is what the
    // 2 stands for.
    if (HWND parent = GetParent(hwnd_); parent && design_.mdiChild)
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

double Form::Left() const { return Loaded() ? Screen::TwipsX(PlaceInParent().left) : design_.left; }
double Form::Top() const { return Loaded() ? Screen::TwipsY(PlaceInParent().top) : design_.top; }
double Form::Width() const
{
    const RECT place = PlaceInParent();
    return Loaded() ? Screen::TwipsX(place.right - place.left) : design_.width;
}
double Form::Height() const
{
    const RECT place = PlaceInParent();
    return Loaded() ? Screen::TwipsY(place.bottom - place.top) : design_.height;
}

void Form::Move(double left, double top, double width, double height)
{
    // The design takes the new place even while the form is loaded, so the next Load starts from
    // it. Moves made by the user do not come through here and leave the design alone.
    design_.left = left;
    design_.top = top;
    design_.width = width;
    design_.height = height;
    if (Loaded())
        MoveWindow(hwnd_, Screen::PixelsX(left), Screen::PixelsY(top), Screen::PixelsX(width),
                   Screen::PixelsY(height), TRUE);
}

double Form::ScaleWidth() const
{
    // Zero before the form is loaded, because the rectangle then stays empty; the outer size falls
    // back on the design instead.
    RECT client{};
    if (Loaded())
        GetClientRect(hwnd_, &client);
    return PixelsToScaleX(client.right);
}

double Form::ScaleHeight() const
{
    RECT client{};
    if (Loaded())
        GetClientRect(hwnd_, &client);
    return PixelsToScaleY(client.bottom);
}

int Form::ScaleToPixelsX(double length) const
{
    // In pixel mode the fraction is cut off, not rounded: 12.9 gives 12.
    return design_.scaleMode == vbPixels ? static_cast<int>(length) : Screen::PixelsX(length);
}

int Form::ScaleToPixelsY(double length) const
{
    return design_.scaleMode == vbPixels ? static_cast<int>(length) : Screen::PixelsY(length);
}

double Form::PixelsToScaleX(int pixels) const
{
    return design_.scaleMode == vbPixels ? pixels : Screen::TwipsX(pixels);
}

double Form::PixelsToScaleY(int pixels) const
{
    return design_.scaleMode == vbPixels ? pixels : Screen::TwipsY(pixels);
}

Control* Form::FindControl(HWND hwnd) const
{
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [hwnd](Control* control) { return control->hWnd() == hwnd; });
    return found == controls_.end() ? nullptr : *found;
}

Control* Form::ControlNamed(const std::wstring& name) const
{
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [&name](Control* control) { return control->Name() == name; });
    return found == controls_.end() ? nullptr : *found;
}

Control* Form::DefaultButton(bool cancel) const
{
    // The first enabled button in loading order wins, so a disabled default button gives way to a
    // later one that is also marked.
    for (Control* control : controls_) {
        auto* button = dynamic_cast<CommandButton*>(control);
        if (button && button->Enabled() && (cancel ? button->Cancel : button->Default))
            return button;
    }
    return nullptr;
}

bool Form::HandleCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (lParam) {
        // Once the sender is found its answer is final: a code it does not handle is not tried as
        // a button or menu id.
        if (Control* control = FindControl(reinterpret_cast<HWND>(lParam)))
            return control->OnCommand(HIWORD(wParam), id);
    }
    // The dialog handling turns Enter and Esc into these two ids. If no button takes them, they
    // can still match a menu item below.
    if (id == IDOK || id == IDCANCEL) {
        if (Control* button = DefaultButton(id == IDCANCEL))
            return button->OnCommand(BN_CLICKED, button->ControlId());
    }
    if (lParam == 0) {
        if (Menu* item = menuBar_.FindById(static_cast<UINT>(id))) {
            if (item->Click)
                item->Click();
            return true;
        }
    }
    return false;
}

LRESULT Form::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A child has to use the MDI procedure for messages it does not handle; the MDI client relies
    // on that for sizing, activation and menus.
    return design_.mdiChild ? DefMDIChildProcW(hwnd_, message, wParam, lParam)
                            : DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT Form::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (HandleCommand(wParam, lParam))
            return 0;
        break;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        LRESULT result = 0;
        if (Control* control = FindControl(header->hwndFrom); control && control->OnNotify(header, result))
            return result;
        // A tooltip asks the control it belongs to, which is not its sender.
        for (Control* control : controls_) {
            if (header->code == TTN_GETDISPINFOW && control->OnNotify(header, result))
                return result;
        }
        break;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        // lParam is null for the window's own scroll bars and names the control otherwise.
        if (Control* control = lParam ? FindControl(reinterpret_cast<HWND>(lParam)) : nullptr;
            control && control->OnScroll(LOWORD(wParam)))
            return 0;
        break;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // wParam is 0 when a menu item is to be drawn, and hwndItem is then a menu handle, not a
        // window.
        if (Control* control = wParam ? FindControl(item->hwndItem) : nullptr; control && control->OnDrawItem(*item))
            return TRUE;
        break;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        if (Control* control = FindControl(reinterpret_cast<HWND>(lParam))) {
            if (const HBRUSH brush = control->OnControlColor(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        }
        break;
    case WM_INITMENUPOPUP:
        // Runs before the menu appears, so a handler can still enable or check its items.
        if (Menu* item = menuBar_.FindByPopup(reinterpret_cast<HMENU>(wParam)); item && item->Click)
            item->Click();
        break;
    case WM_CLOSE:
        // Unload decides whether the window goes. Answering 0 keeps the default handling from
        // destroying it after a refusal.
        Unload(vbFormControlMenu);
        return 0;
    case WM_DESTROY:
        // Destroyed by other code than Unload: the menu bar stays the form's.
        if (!design_.mdiChild)
            SetMenu(hwnd_, nullptr);
        break;
    case WM_NCDESTROY: {
        // The default handling comes first because it needs hwnd_, which ForgetWindow clears.
        const LRESULT result = DefaultProc(message, wParam, lParam);
        ForgetWindow();
        menuBar_.Destroy();
        return result;
    }
    case WM_SIZE: {
        const LRESULT result = DefaultProc(message, wParam, lParam);
        if (created_)
            RaiseResize();
        return result;
    }
    case WM_ACTIVATE: {
        // The default handling gives the window itself the focus; the event
        // follows it, so that a handler can put the focus on a control.
        const LRESULT result = DefaultProc(message, wParam, lParam);
        // An MDI child learns of its activation from WM_MDIACTIVATE below, so it is left out here.
        if (created_ && !design_.mdiChild)
            RaiseActivate(LOWORD(wParam) != WA_INACTIVE);
        return result;
    }
    case WM_MDIACTIVATE:
        // lParam names the child being activated and wParam the one losing its place; both get the
        // message, and each compares them with its own handle.
        if (created_ && (reinterpret_cast<HWND>(lParam) == hwnd_ || reinterpret_cast<HWND>(wParam) == hwnd_))
            RaiseActivate(reinterpret_cast<HWND>(lParam) == hwnd_);
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        if (created_)
            RaiseFocus(message == WM_SETFOCUS);
        break;
    case WM_KEYDOWN: {
        int keyCode = static_cast<int>(wParam);
        int shift = ShiftState();
        // A handler can only swallow the key at this point: a changed code is not passed on, as
        // the default handling gets the original wParam.
        if (created_ && RaiseKeyDown(keyCode, shift))
            return 0;
        break;
    }
    case WM_TIMER:
        if (auto timer = timers_.find(wParam); timer != timers_.end()) {
            timer->second->Fire();
            return 0;
        }
        break;
    case WM_SETCURSOR:
        // Only the client area takes the program's pointer, so the sizing arrows on the border
        // stay.
        if (LOWORD(lParam) == HTCLIENT && Screen::ApplyMousePointer())
            return TRUE;
        break;
    case DM_GETDEFID:
        // The dialog handling asks this to learn which button Enter presses.
        if (Control* button = DefaultButton(false))
            return MAKELONG(button->ControlId(), DC_HASDEFID);
        break;
    default:
        break;
    }
    return DefaultProc(message, wParam, lParam);
}

LRESULT CALLBACK Form::WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The first message that carries the Form pointer. Messages sent before it, such as
    // WM_GETMINMAXINFO, find no pointer and go to the default procedure at the end.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        LPARAM self = reinterpret_cast<LPARAM>(create->lpCreateParams);
        // For an MDI child the creation parameter is the MDICREATESTRUCT sent with WM_MDICREATE,
        // and the Form pointer is in its lParam.
        if (create->dwExStyle & WS_EX_MDICHILD)
            self = reinterpret_cast<MDICREATESTRUCTW*>(create->lpCreateParams)->lParam;
        auto* form = reinterpret_cast<Form*>(self);
        form->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, self);
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (form)
        return form->WindowProc(message, wParam, lParam);
    if (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_MDICHILD)
        return DefMDIChildProcW(hwnd, message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void RunMessageLoop()
{
    // A hidden form still counts as loaded and keeps the program running; the loop ends once the
    // last one is unloaded.
    RunMessageLoop([] { return !LoadedForms().empty(); });
}

void RunMessageLoop(const std::function<bool()>& keepRunning)
{
    MSG msg;
    // The condition is tested before waiting, so the loop does not block for another message after
    // the one that made it false. WM_QUIT ends it as well.
    while (keepRunning() && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (TranslateShortcut(msg) || PreviewInput(msg))
            continue;
        MDIForm* mdi = MDIForm::Instance();
        // Gives the MDI client its system keys, such as Ctrl+F4 and Ctrl+F6, before the frame sees
        // them.
        if (mdi && mdi->Loaded() && TranslateMDISysAccel(mdi->MDIClient(), &msg))
            continue;
        const HWND active = GetActiveWindow();
        const auto& forms = LoadedForms();
        const auto form = std::find_if(forms.begin(), forms.end(), [active](Form* f) { return f->hWnd() == active; });
        // Keyboard handling as in a dialog goes to the active form alone; the MDI frame's messages
        // are dispatched directly.
        if (form != forms.end() && !(*form)->IsMDIForm() && IsDialogMessageW(active, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}
