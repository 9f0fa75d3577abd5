// The base of every window and dialog: a named form whose controls and menu
// items are members created from layout tables, with the life cycle of
// Load, Show, QueryUnload and Unload and event handlers named after them.
//
//     class frmAbout : public Form {
//     public:
//         frmAbout() : Form(L"frmAbout", {L"About", 0, 0, 5000, 3000, vbFixedDialog})
//         {
//             cmdOK.Default = true;
//             cmdOK.Click = [this] { cmdOK_Click(); };
//         }
//         CommandButton cmdOK;
//         Label lblVersion;
//     protected:
//         std::vector<ControlLayout> Layout() override
//         {
//             return {{&lblVersion, L"lblVersion", L"", 120, 120, 4000, 300},
//                     {&cmdOK, L"cmdOK", L"OK", 3600, 2000, 1200, 375}};
//         }
//         void Form_Load() override { lblVersion.SetCaption(L"3.02.0000"); }
//         void cmdOK_Click() { Unload(); }
//     };
#pragma once

#include "Control.h"
#include "FormEventSink.h"
#include "Menu.h"

#include <windows.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velkast::forms {

class Timer;
class MDIForm;

// Why a form is being unloaded, as Form_QueryUnload is told.
enum UnloadModeConstants {
    vbFormControlMenu = 0,  // the user closed it
    vbFormCode = 1,         // Unload was called
    vbAppWindows = 2,       // Windows is ending the session
    vbAppTaskManager = 3,
    vbFormMDIForm = 4,      // its MDI parent is unloading
    vbFormOwner = 5,        // its owner is unloading
};

enum FormBorderStyleConstants { vbBSNone = 0, vbFixedSingle = 1, vbSizable = 2, vbFixedDialog = 3,
                                vbFixedToolWindow = 4, vbSizableToolWindow = 5 };

enum ShiftConstants { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The unit of a form's inner co-ordinates: its controls' places and ScaleWidth.
enum ScaleModeConstants { vbTwips = 1, vbPixels = 3 };

enum FormWindowStateConstants { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

// How a manual drag stands to the window it is over.
enum DragOverConstants { vbEnter = 0, vbLeave = 1, vbOver = 2 };

// How a form is made: caption, place and size in twips, border, whether it
// is a child of the MDI main window, and the unit of its inner co-ordinates.
struct FormDesign {
    std::wstring caption;
    double left = 0, top = 0, width = 4800, height = 3600;
    FormBorderStyleConstants borderStyle = vbSizable;
    bool mdiChild = false;
    ScaleModeConstants scaleMode = vbTwips;
    // A form that is no MDI child and is shown without an owner has a button
    // in the task bar unless this is false.
    bool showInTaskbar = true;
};

class Form {
public:
    Form(std::wstring name, FormDesign design);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    // A form still loaded loses its window without events.
    virtual ~Form();

    const std::wstring& Name() const { return name_; }
    HWND hWnd() const { return hwnd_; }
    bool Loaded() const { return hwnd_ != nullptr; }
    bool IsMDIChild() const { return design_.mdiChild; }
    virtual bool IsMDIForm() const { return false; }

    std::wstring Tag;
    // The number of the help topic about the form; 0 for none.
    long HelpContextID = 0;
    // Form_KeyDown sees keys pressed in any of its controls first.
    bool KeyPreview = false;

    // Creates the window (hidden), its controls and menus, then Form_Load.
    void Load();
    // QueryUnload (and the owned forms' and children's), then Unload; false
    // when a handler cancelled.
    bool Unload(UnloadModeConstants mode = vbFormCode);
    // Shows the form, loading it first; a modal Show returns once the form
    // is hidden or unloaded, other windows disabled meanwhile.
    void Show(bool modal = false, Form* owner = nullptr);
    void Hide();
    // Shows the drop-down of item (which may be a hidden menu) at the mouse
    // pointer; the chosen item's Click runs.
    void PopupMenu(Menu& item);
    // 0 brings the window to the front of its siblings, 1 sends it to the back.
    void ZOrder(int position = 0);

    std::wstring Caption() const;
    void SetCaption(const std::wstring& caption);
    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    FormWindowStateConstants WindowState() const;
    void SetWindowState(FormWindowStateConstants state);

    // Outer place in twips: on the screen, or in the MDI client area.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void Move(double left, double top, double width, double height);
    // Inner size in the form's scale.
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Between the form's scale and pixels.
    int ScaleToPixelsX(double length) const;
    int ScaleToPixelsY(double length) const;
    double PixelsToScaleX(int pixels) const;
    double PixelsToScaleY(int pixels) const;

    // For its lifetime, the form's menus are filled once for a run of item
    // changes instead of once for each (MenuBar::HoldFilling).
    class MenuChanges {
    public:
        explicit MenuChanges(Form& form) : bar_(form.menuBar_) { bar_.HoldFilling(); }
        ~MenuChanges() { bar_.ReleaseFilling(); }
        MenuChanges(const MenuChanges&) = delete;
        MenuChanges& operator=(const MenuChanges&) = delete;

    private:
        MenuBar& bar_;
    };

    // Chooses the menu item whose shortcut is the key with the modifiers
    // (FCONTROL, FSHIFT, FALT): its drop-downs get their Click first, as when
    // they open, then the item's Click runs when it is enabled and shown.
    // False when no item has that shortcut or it cannot be chosen now.
    bool ChooseShortcut(BYTE modifiers, WORD key);

    // For controls and menus being created.
    int NextControlId() { return nextId_++; }
    // The window controls are children of (the form itself for a plain form).
    virtual HWND ClientWindow() const { return hwnd_; }
    Form* Owner() const { return owner_; }
    // Sinks follow the form's events until removed.
    void AddEventSink(FormEventSink* sink);
    void RemoveEventSink(FormEventSink* sink);

    // The control of that name (as its layout line gives it); null when
    // the form has none.
    Control* ControlNamed(const std::wstring& name) const;
    // A control member going away before its form does.
    void ForgetControl(Control* control);
    // Creates a control of the loaded form at run time, as its layout line
    // says: a control-array element or a part of a composite control. It
    // goes with the form's window, or earlier with its own destruction.
    void LoadControl(const ControlLayout& layout);

protected:
    virtual std::vector<ControlLayout> Layout() { return {}; }
    virtual std::vector<MenuLayout> Menus() { return {}; }

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_GotFocus() {}
    virtual void Form_LostFocus() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) { (void)Cancel; (void)UnloadMode; }
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }
    // Keys pressed while the form itself has the focus, or in any of its
    // controls with KeyPreview; setting KeyCode to 0 swallows the key.
    virtual void Form_KeyDown(int& KeyCode, int& Shift) { (void)KeyCode; (void)Shift; }
    // A manual drag over or dropped on a window of the form that is none of
    // its controls (the form itself, or a window it hosts, such as an
    // ActiveX control), at a place in the form's scale within that window.
    virtual void Form_DragOver(Control& Source, HWND window, double X, double Y, int State)
    {
        (void)Source; (void)window; (void)X; (void)Y; (void)State;
    }
    virtual void Form_DragDrop(Control& Source, HWND window, double X, double Y)
    {
        (void)Source; (void)window; (void)X; (void)Y;
    }

    // Every message of the form's window comes here first.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual HWND CreateFormWindow(DWORD style, DWORD exStyle, RECT place);
    // The children's part of an unload: asks and unloads them; false when cancelled.
    virtual bool QueryUnloadChildren(UnloadModeConstants mode);
    virtual void UnloadChildren() {}

    FormDesign design_;

private:
    friend class MDIForm;
    friend class Timer;
    static LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    void CreateControls();
    void DestroyFormWindow();
    // Lets go of the window, which is going or gone, and of its controls.
    void ForgetWindow();
    bool HandleCommand(WPARAM wParam, LPARAM lParam);
    Control* FindControl(HWND hwnd) const;
    // The control that input to window belongs to, and its form.
    static std::pair<Form*, Control*> FindInputTarget(HWND window);
    Control* DefaultButton(bool cancel) const;
    RECT PlaceInParent() const;
    std::vector<HWND> DisableOtherWindows();
    void RunModalLoop();
    // Each event: the form's own handler, then the sinks'.
    void RaiseActivate(bool active);
    void RaiseFocus(bool got);
    void RaiseResize();
    // True when a handler swallowed the key.
    bool RaiseKeyDown(int& keyCode, int& shift);
    void RaiseQueryUnload(int& cancel, int mode);
    void RaiseUnload(int& cancel);
    // A sink may remove itself while it handles an event, so each event walks
    // a copy of the list and skips sinks removed meanwhile.
    template <typename Call>
    void ForEachSink(Call call)
    {
        for (FormEventSink* sink : std::vector<FormEventSink*>(sinks_)) {
            if (std::find(sinks_.begin(), sinks_.end(), sink) != sinks_.end())
                call(*sink);
        }
    }
    friend bool PreviewInput(const MSG& msg);
    friend class ManualDrag;

    std::wstring name_;
    HWND hwnd_ = nullptr;
    Form* owner_ = nullptr;
    std::vector<Control*> controls_;
    MenuBar menuBar_;
    std::map<UINT_PTR, Timer*> timers_;
    std::vector<FormEventSink*> sinks_;
    int nextId_ = 1000;
    bool unloading_ = false;
    bool created_ = false;
};

// Every form loaded, in the order they were loaded.
std::vector<Form*> Forms();

// Runs the program's message loop until no form is loaded or the thread is
// told to quit.
void RunMessageLoop();
// The same while keepRunning() holds, asked before each message is waited
// for (a COM server also runs while its clients hold it).
void RunMessageLoop(const std::function<bool()>& keepRunning);

}
