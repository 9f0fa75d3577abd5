// The resource editor's picture, menu and accelerator panes used from
// outside, as the user's clicks and keys reach them: their controls found
// by class and place, fields typed into key by key, the menu list's rows
// clicked, the pop-up menus chosen from by keys, and the "Edit accelerator"
// dialog with its "Press accelerator key" answered. Everything is posted,
// as in ResourceEditorByMessages.h.
#pragma once

#include "ResourceEditorByMessages.h"

#include <algorithm>

namespace cbuilder::testing {

constexpr wchar_t kAccelDialog[] = L"Edit accelerator";
constexpr wchar_t kKeyDialog[] = L"Press accelerator key";

// The children of a window of a class, top to bottom and then left to right.
inline std::vector<HWND> ChildrenByPlace(HWND parent, const wchar_t* className)
{
    std::vector<HWND> children;
    for (HWND child = FindWindowExW(parent, nullptr, className, nullptr); child;
         child = FindWindowExW(parent, child, className, nullptr))
        children.push_back(child);
    const auto place = [](HWND window) {
        RECT area{};
        GetWindowRect(window, &area);
        return std::pair{area.top, area.left};
    };
    std::sort(children.begin(), children.end(), [&](HWND a, HWND b) { return place(a) < place(b); });
    return children;
}

inline HWND PaneChild(HWND editor, const wchar_t* pane, const wchar_t* className, size_t index = 0)
{
    const std::vector<HWND> children = ChildrenByPlace(EditorPart(editor, pane), className);
    return index < children.size() ? children[index] : nullptr;
}

inline HWND PaneButton(HWND editor, const wchar_t* pane, const wchar_t* caption, size_t index = 0)
{
    std::vector<HWND> buttons;
    for (HWND button : ChildrenByPlace(EditorPart(editor, pane), L"Button"))
        if (WindowText(button) == caption)
            buttons.push_back(button);
    return index < buttons.size() ? buttons[index] : nullptr;
}

inline HWND ComboField(HWND combo)
{
    return FindWindowExW(combo, nullptr, L"Edit", nullptr);
}

inline std::vector<std::wstring> ComboItems(HWND combo)
{
    std::vector<std::wstring> items;
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT item = 0; item < count; ++item) {
        wchar_t text[256] = {};
        SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

// Types a new text into an edit field key by key: its text selected and
// rubbed out first.
inline void TypeInto(HWND field, const std::wstring& text)
{
    PostMessageW(field, EM_SETSEL, 0, -1);
    PostMessageW(field, WM_CHAR, VK_BACK, 1);
    for (wchar_t c : text)
        PostMessageW(field, WM_CHAR, c, 1);
}

// Types more text at the end of what the field holds.
inline void TypeMore(HWND field, const std::wstring& text)
{
    PostMessageW(field, EM_SETSEL, 0x7FFF, 0x7FFF);
    for (wchar_t c : text)
        PostMessageW(field, WM_CHAR, c, 1);
}

inline void PostClick(HWND button)
{
    PostMessageW(button, BM_CLICK, 0, 0);
}

inline bool Checked(HWND box)
{
    return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The rows of a list box.
inline std::vector<std::wstring> ListRows(HWND list)
{
    std::vector<std::wstring> rows;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
        std::wstring text(static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0)), L'\0');
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
        rows.push_back(text);
    }
    return rows;
}

inline std::vector<int> SelectedListRows(HWND list)
{
    std::vector<int> rows;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (int row = 0; row < count; ++row)
        if (SendMessageW(list, LB_GETSEL, static_cast<WPARAM>(row), 0) > 0)
            rows.push_back(row);
    return rows;
}

// Clicks a row of a list box as the mouse does; with Shift or Ctrl held,
// the extended selection grows.
inline void ClickListRow(HWND list, int row, WPARAM keys = 0)
{
    RECT place{};
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&place));
    const LPARAM at = MAKELPARAM(10, (place.top + place.bottom) / 2);
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
    PostMessageW(list, WM_LBUTTONUP, keys, at);
}

// Holds the modifiers down, or lets them go, for the keys handled next.
inline void HoldModifiers(bool ctrl, bool shift = false)
{
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    state[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(state);
}

// Chooses entry (from 0) of the pop-up menu that the click shows, as the
// keyboard does: the keys wait in the queue for the menu's own loop.
inline void ChooseFromPopup(HWND window, int entry)
{
    for (int down = 0; down <= entry; ++down) {
        PostMessageW(window, WM_KEYDOWN, VK_DOWN, 1);
        PostMessageW(window, WM_KEYUP, VK_DOWN, 0xC0000001);
    }
    PostMessageW(window, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageW(window, WM_KEYUP, VK_RETURN, 0xC0000001);
}

// The three columns of a list view's rows.
inline std::vector<std::vector<std::wstring>> RowsOfThree(HWND list)
{
    std::vector<std::vector<std::wstring>> rows;
    const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row)
        rows.push_back({CellText(list, row, 0), CellText(list, row, 1), CellText(list, row, 2)});
    return rows;
}

// Answers "Edit accelerator": its ID typed, its key pressed with Ctrl in
// "Press accelerator key" (opened by "..."), then OK; or Cancel when id is
// empty. seen receives the ID it showed first.
inline Step AnswerAccelerator(std::wstring id, WORD key, std::wstring* seen = nullptr)
{
    enum { typing, pressing, confirming };
    return [=, stage = typing]() mutable {
        if (stage == pressing) {
            HWND keys = ShownDialog(kKeyDialog);
            if (!keys)
                return false;
            HoldModifiers(true);
            PostMessageW(FindWindowExW(keys, nullptr, L"Edit", nullptr), WM_KEYDOWN, key, 1);
            stage = confirming;
            return false;
        }
        HWND dialog = ShownDialog(kAccelDialog);
        if (!dialog)
            return false;
        if (stage == confirming) {
            HoldModifiers(false);
            PostClick(FindWindowExW(dialog, nullptr, L"Button", L"OK"));
            return true;
        }
        const HWND idField = DialogIDField(dialog);
        if (seen)
            *seen = WindowText(idField);
        if (id.empty()) {
            CancelDialog(dialog);
            return true;
        }
        SendMessageW(idField, EM_SETSEL, 0, -1);
        SendMessageW(idField, WM_CHAR, VK_BACK, 1);
        for (wchar_t c : id)
            SendMessageW(idField, WM_CHAR, c, 1);
        PostClick(FindWindowExW(dialog, nullptr, L"Button", L"..."));
        stage = pressing;
        return false;
    };
}

} // namespace cbuilder::testing
