// The text controls: TextBox (editable, Change on every edit, GotFocus and
// LostFocus) and Label.
#pragma once

#include "Control.h"
#include "GdiObject.h"

#include <functional>
#include <optional>

namespace velkast::forms {

class TextBox : public Control {
public:
    std::function<void()> Change;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    // Set before the form loads.
    bool MultiLine = false;
    bool Locked = false;
    // A multi-line box scrolls sideways too, with a scroll bar for it.
    bool HorizontalScrollBar = false;
    // A box without a border sits flat in its container.
    bool Border = true;

    std::wstring Text() const { return WindowText(); }
    void SetText(const std::wstring& text) { SetWindowTextValue(text); }
    long SelStart() const;
    long SelLength() const;
    void SetSelection(long start, long length);
    // Replaces the selection (or inserts at the caret) with the text.
    void SetSelText(const std::wstring& text);
    // The background: a colour, or a system colour as 0x80000000 + its
    // index. Until one is set the box keeps the system's own (the window
    // colour, or the button face while it is read-only or disabled).
    void SetBackColor(long color);
    bool OnCommand(int code, int id) override;
    HBRUSH OnControlColor(HDC dc) override;

protected:
    const wchar_t* WindowClass() const override { return L"EDIT"; }
    DWORD WindowStyle() const override;
    DWORD ExtendedStyle() const override { return Border ? WS_EX_CLIENTEDGE : 0; }
    void Detach() override;

private:
    std::optional<long> backColor_;
    // Made when the box first asks for it, kept while its window lives.
    win32::UniqueGdiObject<HBRUSH> backBrush_;
};

class Label : public Control {
public:
    std::function<void()> Click;
    // A label with a border shows a sunken edge round its caption; set
    // before the form loads.
    bool Border = false;

    std::wstring Caption() const { return WindowText(); }
    void SetCaption(const std::wstring& caption) { SetWindowTextValue(caption); }
    bool OnCommand(int code, int id) override;

protected:
    const wchar_t* WindowClass() const override { return L"STATIC"; }
    DWORD WindowStyle() const override { return SS_LEFT | SS_NOTIFY | (Border ? SS_SUNKEN : 0); }
};

}
