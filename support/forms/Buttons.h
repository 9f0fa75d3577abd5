// The button controls: CommandButton, CheckBox, OptionButton, and Frame,
// the captioned box that groups others.
#pragma once

#include "Control.h"

#include <functional>

namespace velkast::forms {

enum CheckBoxConstants { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CommandButton : public Control {
public:
    std::function<void()> Click;
    // Enter presses the Default button, Escape the Cancel button.
    bool Default = false;
    bool Cancel = false;
    // A graphical button draws itself in its BackColor; set before the form loads.
    bool Graphical = false;

    std::wstring Caption() const { return WindowText(); }
    void SetCaption(const std::wstring& caption) { SetWindowTextValue(caption); }
    // The face colour of a graphical button (the system's button face at first).
    COLORREF BackColor() const;
    void SetBackColor(COLORREF color);
    bool OnCommand(int code, int id) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

protected:
    const wchar_t* WindowClass() const override { return L"BUTTON"; }
    DWORD WindowStyle() const override;

private:
    COLORREF backColor_ = CLR_INVALID;
};

enum AlignmentConstants { vbLeftJustify = 0, vbRightJustify = 1 };

class CheckBox : public Control {
public:
    std::function<void()> Click;
    // vbRightJustify puts the caption to the left of the box; set before
    // the form loads.
    AlignmentConstants Alignment = vbLeftJustify;

    std::wstring Caption() const { return WindowText(); }
    void SetCaption(const std::wstring& caption) { SetWindowTextValue(caption); }
    CheckBoxConstants Value() const;
    // Setting another value runs Click, as a user's click would.
    void SetValue(CheckBoxConstants value);
    bool OnCommand(int code, int id) override;

protected:
    const wchar_t* WindowClass() const override { return L"BUTTON"; }
    DWORD WindowStyle() const override
    {
        return WS_TABSTOP | BS_AUTOCHECKBOX | (Alignment == vbRightJustify ? BS_LEFTTEXT : 0);
    }
    void AfterCreate() override;

private:
    CheckBoxConstants value_ = vbUnchecked;
};

class OptionButton : public Control {
public:
    std::function<void()> Click;
    // vbRightJustify puts the button right of the text; set before the form loads.
    AlignmentConstants Alignment = vbLeftJustify;

    std::wstring Caption() const { return WindowText(); }
    void SetCaption(const std::wstring& caption) { SetWindowTextValue(caption); }
    bool Value() const;
    // Choosing it clears the other option buttons of its container and runs Click.
    void SetValue(bool value);
    bool OnCommand(int code, int id) override;

protected:
    const wchar_t* WindowClass() const override { return L"BUTTON"; }
    DWORD WindowStyle() const override
    {
        return WS_TABSTOP | BS_AUTORADIOBUTTON | (Alignment == vbRightJustify ? BS_LEFTTEXT : 0);
    }
};

// A frame may hold other controls (given it as their container): it passes
// their notifications on to the form, so option buttons inside it behave as
// on the form, and each frame keeps its own group of option buttons.
class Frame : public Control {
public:
    ~Frame() override;

    std::wstring Caption() const { return WindowText(); }
    void SetCaption(const std::wstring& caption) { SetWindowTextValue(caption); }

protected:
    const wchar_t* WindowClass() const override { return L"BUTTON"; }
    DWORD WindowStyle() const override { return BS_GROUPBOX; }
    DWORD ExtendedStyle() const override { return WS_EX_CONTROLPARENT; }
    void AfterCreate() override;

private:
    static LRESULT CALLBACK ContainerProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                               UINT_PTR id, DWORD_PTR data);
};

}
