// The base of every control a form holds as a member: its window, its name,
// and its place on the form (or on a container control).
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace velkast::forms {

class Form;
class Control;

// One line of a form's layout table: the control member, its name, its
// caption or text, and its place in the form's scale (twips unless the form
// says pixels). A container puts the control on
// another control (a PictureBox) instead of on the form.
struct ControlLayout {
    Control* control;
    const wchar_t* name;
    const wchar_t* caption;
    double left, top, width, height;
    Control* container = nullptr;
};

class Control {
public:
    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    HWND hWnd() const { return hwnd_; }
    const std::wstring& Name() const { return name_; }
    Form* Parent() const { return parent_; }
    int ControlId() const { return id_; }

    std::wstring Tag;
    // Keys and mouse input on the control, seen before the control itself
    // gets them; setting KeyCode or KeyAscii to 0 swallows the key. Mouse
    // places are in the form's scale.
    std::function<void(int& KeyCode, int& Shift)> KeyDown;
    std::function<void(int& KeyCode, int& Shift)> KeyUp;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void(int Button, int Shift, double X, double Y)> MouseDown;
    std::function<void(int Button, int Shift, double X, double Y)> MouseMove;
    std::function<void(int Button, int Shift, double X, double Y)> MouseUp;
    // A manual drag from another control passing over or dropped on this
    // one, at a place in the form's scale within this control.
    std::function<void(Control& Source, double X, double Y, int State)> DragOver;
    std::function<void(Control& Source, double X, double Y)> DragDrop;

    // The tip shown when the mouse rests on the control; empty for none.
    const std::wstring& ToolTipText() const { return toolTipText_; }
    void SetToolTipText(const std::wstring& text);

    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    void SetFocus();
    // 0 brings the control to the front of its siblings, 1 sends it to the back.
    void ZOrder(int position = 0);
    // Starts a manual drag with this control as its source: until the left
    // button is released (a drop) or Esc is pressed, the mouse goes to the
    // drag, which raises DragOver and DragDrop where the pointer is.
    void Drag();

    // Place in the form's scale within the container's client area.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void Move(double left, double top, double width, double height);

    // Handles a message the form received for this control; answers whether
    // it was handled and the result.
    virtual bool OnCommand(int code, int id);
    virtual bool OnNotify(NMHDR* header, LRESULT& result);
    // A scroll bar control's WM_HSCROLL or WM_VSCROLL, by its request code.
    virtual bool OnScroll(int code);
    // An owner-drawn control's WM_DRAWITEM.
    virtual bool OnDrawItem(const DRAWITEMSTRUCT& item);
    // An edit's or a static's WM_CTLCOLOREDIT or WM_CTLCOLORSTATIC: sets the
    // colours of the text in dc and answers the brush its background is
    // painted with; null leaves the system's colours.
    virtual HBRUSH OnControlColor(HDC dc);

protected:
    friend class Form;

    // Creates the window; the default makes a child window of WindowClass.
    virtual void Create(Form& parent, const ControlLayout& layout);
    // Runs once the window exists, to apply properties set beforehand.
    virtual void AfterCreate() {}
    virtual const wchar_t* WindowClass() const = 0;
    virtual DWORD WindowStyle() const { return 0; }
    virtual DWORD ExtendedStyle() const { return 0; }
    // Forgets the window when the form's window goes.
    virtual void Detach();

    std::wstring WindowText() const;
    void SetWindowTextValue(const std::wstring& text);
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    RECT PlaceInContainer() const;
    // A container's window got a message one of its children sent about
    // itself: passes it on to the form, which hands it to that child as if it
    // sat on the form. Answers whether the message was of that kind.
    bool PassChildMessageToForm(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) const;

    HWND hwnd_ = nullptr;
    Form* parent_ = nullptr;
    std::wstring name_;
    int id_ = 0;
    bool initiallyVisible_ = true;
    bool initiallyEnabled_ = true;

private:
    void ShowToolTipText();

    std::wstring toolTipText_;
    HWND toolTip_ = nullptr;
};

}
