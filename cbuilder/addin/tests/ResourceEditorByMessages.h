// The builder's resource editor used from outside it, as the user's clicks
// and keys reach it: its window and controls found by class and window text,
// its toolbar buttons by key, its tree's nodes by text, its lists' rows, and
// the "Edit string" and "Edit include symbol" dialogs answered. Everything
// that may open a modal window is posted, so that the window's own loop
// handles it; a session runs its steps from that loop.
#pragma once

#include "ProjectWizardByMessages.h"

#include "TimerAct.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cbuilder::testing {

constexpr wchar_t kEditorCaption[] = L"Resource editor";
constexpr wchar_t kStringDialog[] = L"Edit string";
constexpr wchar_t kSymbolDialog[] = L"Edit include symbol";

// The toolbar's buttons in their order; "" stands for a separator.
constexpr const wchar_t* kEditorButtons[] = {L"Open", L"Save", L"", L"Delete", L"", L"StringData", L"Cursor",
                                             L"Icon", L"Bitmap", L"Menu", L"Include", L"Accel"};

// This process's shown top-level window whose caption begins with caption.
inline HWND ShownWindowCaptioned(const std::wstring& caption)
{
    struct Search {
        const std::wstring& caption;
        HWND found;
    } search{caption, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(parameter);
            if (IsWindowVisible(window) && WindowText(window).rfind(s.caption, 0) == 0)
                s.found = window;
            return !s.found;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

inline HWND ShownEditor()
{
    return ShownWindowCaptioned(kEditorCaption);
}

// A dialog once it is shown and takes input.
inline HWND ShownDialog(const wchar_t* caption)
{
    HWND dialog = FindWindowW(nullptr, caption);
    return dialog && IsWindowVisible(dialog) && IsWindowEnabled(dialog) ? dialog : nullptr;
}

inline HWND EditorTree(HWND editor)
{
    return FindWindowExW(editor, nullptr, WC_TREEVIEWW, nullptr);
}

inline HWND EditorToolbar(HWND editor)
{
    return FindWindowExW(editor, nullptr, TOOLBARCLASSNAMEW, nullptr);
}

// A pane of the window (or the splitter) by its name.
inline HWND EditorPart(HWND editor, const wchar_t* name)
{
    return FindWindowExW(editor, nullptr, L"VelkastPictureBox", name);
}

inline HWND StringList(HWND editor)
{
    return FindWindowExW(EditorPart(editor, L"pctStringRes"), nullptr, WC_LISTVIEWW, nullptr);
}

inline HWND SymbolList(HWND editor)
{
    return FindWindowExW(EditorPart(editor, L"pctIncludeRes"), nullptr, WC_LISTVIEWW, nullptr);
}

// The panes shown now, by name.
inline std::vector<std::wstring> ShownPanes(HWND editor)
{
    std::vector<std::wstring> shown;
    for (const wchar_t* pane : {L"pctPresent", L"pctPicRes", L"pctMenuRes", L"pctStringRes", L"pctIncludeRes",
                                L"pctAccelRes"}) {
        if (IsWindowVisible(EditorPart(editor, pane)))
            shown.push_back(pane);
    }
    return shown;
}

inline int ButtonCommand(HWND editor, const std::wstring& key)
{
    for (int position = 0; position < static_cast<int>(std::size(kEditorButtons)); ++position) {
        if (key == kEditorButtons[position]) {
            TBBUTTON button{};
            SendMessageW(EditorToolbar(editor), TB_GETBUTTON, static_cast<WPARAM>(position),
                         reinterpret_cast<LPARAM>(&button));
            return button.idCommand;
        }
    }
    ADD_FAILURE() << "no button " << std::string(key.begin(), key.end());
    return 0;
}

// Presses a toolbar button as the toolbar reports a click.
inline void ClickButton(HWND editor, const std::wstring& key)
{
    PostMessageW(editor, WM_COMMAND, MAKEWPARAM(ButtonCommand(editor, key), BN_CLICKED),
                 reinterpret_cast<LPARAM>(EditorToolbar(editor)));
}

inline bool ButtonEnabled(HWND editor, const std::wstring& key)
{
    return SendMessageW(EditorToolbar(editor), TB_ISBUTTONENABLED, static_cast<WPARAM>(ButtonCommand(editor, key)),
                        0) != 0;
}

// The tooltip of a button, as the toolbar's tip window asks for it.
inline std::wstring ButtonTip(HWND editor, const std::wstring& key)
{
    NMTTDISPINFOW info{};
    const auto tips = reinterpret_cast<HWND>(SendMessageW(EditorToolbar(editor), TB_GETTOOLTIPS, 0, 0));
    info.hdr = {tips, static_cast<UINT_PTR>(ButtonCommand(editor, key)), TTN_GETDISPINFOW};
    SendMessageW(editor, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    return info.lpszText ? info.lpszText : info.szText;
}

inline std::wstring NodeText(HWND tree, HTREEITEM item)
{
    wchar_t text[256] = {};
    TVITEMW read{};
    read.mask = TVIF_TEXT;
    read.hItem = item;
    read.pszText = text;
    read.cchTextMax = 256;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read));
    return text;
}

// The children of a node (the top-level nodes for none), in the tree's order.
inline std::vector<HTREEITEM> ChildItems(HWND tree, HTREEITEM parent = nullptr)
{
    std::vector<HTREEITEM> items;
    for (HTREEITEM item = parent ? TreeView_GetChild(tree, parent) : TreeView_GetRoot(tree); item;
         item = TreeView_GetNextSibling(tree, item))
        items.push_back(item);
    return items;
}

inline std::vector<std::wstring> ChildTexts(HWND tree, HTREEITEM parent = nullptr)
{
    std::vector<std::wstring> texts;
    for (HTREEITEM item : ChildItems(tree, parent))
        texts.push_back(NodeText(tree, item));
    return texts;
}

// The group node of that text, or its child of that text.
inline HTREEITEM FindNode(HWND tree, const std::wstring& group, const std::wstring& child = {})
{
    for (HTREEITEM item : ChildItems(tree)) {
        if (NodeText(tree, item) != group)
            continue;
        if (child.empty())
            return item;
        for (HTREEITEM below : ChildItems(tree, item)) {
            if (NodeText(tree, below) == child)
                return below;
        }
    }
    return nullptr;
}

// The middle of a node's text as a mouse message gives it, its parents
// expanded first as the user expands them.
inline LPARAM NodeCentre(HWND tree, HTREEITEM item)
{
    SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    RECT place{};
    *reinterpret_cast<HTREEITEM*>(&place) = item;
    SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&place));
    return MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
}

// Clicks a node as the mouse does.
inline void ClickNode(HWND tree, HTREEITEM item)
{
    const LPARAM at = NodeCentre(tree, item);
    PostMessageW(tree, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(tree, WM_LBUTTONUP, 0, at);
}

inline std::wstring CellText(HWND list, int row, int column)
{
    wchar_t text[1024] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 1024;
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

using Row = std::pair<std::wstring, std::wstring>;

inline std::vector<Row> Rows(HWND list)
{
    std::vector<Row> rows;
    const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row)
        rows.push_back({CellText(list, row, 0), CellText(list, row, 1)});
    return rows;
}

// The row (from 0) of that ID; -1 when there is none.
inline int RowOf(HWND list, const std::wstring& id)
{
    const std::vector<Row> rows = Rows(list);
    for (size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].first == id)
            return static_cast<int>(row);
    }
    return -1;
}

inline int SelectedRow(HWND list)
{
    return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// Selects one row (from 0), or none for -1.
inline void SelectRow(HWND list, int row)
{
    LVITEMW state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    if (row >= 0)
        SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
}

inline void PressKey(HWND window, WPARAM key)
{
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

// A double-click at the middle of a row (from 0), or below the last row for
// the row count.
inline void DoubleClickRow(HWND list, int row)
{
    const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    RECT place{LVIR_BOUNDS, 0, 0, 0};
    int y = 0;
    if (row < count) {
        SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&place));
        y = (place.top + place.bottom) / 2;
    } else if (count > 0) {
        SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(count - 1), reinterpret_cast<LPARAM>(&place));
        y = place.bottom + 4;
    } else {
        y = 40;
    }
    const LPARAM at = MAKELPARAM(20, y);
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(list, WM_LBUTTONUP, 0, at);
    PostMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(list, WM_LBUTTONUP, 0, at);
}

// The ID field of an edit dialog, and its second field (the string's text,
// the symbol's value).
inline HWND DialogIDField(HWND dialog)
{
    return FindWindowExW(FindWindowExW(dialog, nullptr, L"ComboBox", nullptr), nullptr, L"Edit", nullptr);
}

inline HWND DialogSecondField(HWND dialog)
{
    return FindWindowExW(dialog, nullptr, L"Edit", nullptr);
}

// The items of the dialog's ID list.
inline std::vector<std::wstring> DialogIDList(HWND dialog)
{
    const HWND combo = FindWindowExW(dialog, nullptr, L"ComboBox", nullptr);
    std::vector<std::wstring> items;
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT item = 0; item < count; ++item) {
        wchar_t text[256] = {};
        SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

// Types the fields as the keyboard does (the ID) and as a paste does (the
// second field), then presses OK.
inline void FillDialog(HWND dialog, const std::wstring& id, const std::wstring& second)
{
    const HWND idField = DialogIDField(dialog);
    SendMessageW(idField, EM_SETSEL, 0, -1);
    SendMessageW(idField, WM_CHAR, VK_BACK, 1);
    for (wchar_t c : id)
        SendMessageW(idField, WM_CHAR, c, 1);
    const HWND secondField = DialogSecondField(dialog);
    SendMessageW(secondField, EM_SETSEL, 0, -1);
    SendMessageW(secondField, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(second.c_str()));
    PostMessageW(FindWindowExW(dialog, nullptr, L"Button", L"OK"), BM_CLICK, 0, 0);
}

inline void CancelDialog(HWND dialog)
{
    PostMessageW(FindWindowExW(dialog, nullptr, L"Button", L"Cancel"), BM_CLICK, 0, 0);
}

// What an edit dialog showed when it was answered.
struct DialogSeen {
    std::wstring id;
    std::wstring second;
    std::vector<std::wstring> idList;
};

// A session with the editor: its steps run one after the other from the
// loops of the editor and its dialogs, one a turn of the loop, each until it
// answers that it is done. After a minute the session gives up and closes what is open.
class EditorSession {
public:
    using Step = std::function<bool()>;

    explicit EditorSession(std::vector<Step> steps)
        : steps_(std::move(steps)), start_(GetTickCount()), act_([this] { return Next(); })
    {
    }

    bool Finished() const { return next_ == steps_.size(); }
    size_t StepsDone() const { return next_; }

private:
    bool Next()
    {
        if (GetTickCount() - start_ > 60000) {
            ADD_FAILURE() << "the session stopped at step " << next_ + 1 << DescribeWindows();
            for (const wchar_t* caption : {kStringDialog, kSymbolDialog, L"Edit accelerator", L"Press accelerator key"})
                if (HWND dialog = FindWindowW(nullptr, caption))
                    PostMessageW(dialog, WM_CLOSE, 0, 0);
            if (HWND editor = ShownEditor())
                PostMessageW(editor, WM_CLOSE, 0, 0);
            return true;
        }
        // One step a turn: what a step posted is handled before the next
        // turn comes.
        if (!Finished() && steps_[next_]())
            ++next_;
        return Finished();
    }

    // The thread's shown windows, for a session that stopped.
    static std::string DescribeWindows()
    {
        std::string described;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM parameter) -> BOOL {
                if (IsWindowVisible(window)) {
                    wchar_t name[64] = {};
                    GetClassNameW(window, name, 64);
                    const std::wstring text = std::wstring(L"\n  ") + name + L" \"" + WindowText(window) + L"\"" +
                                              (IsWindowEnabled(window) ? L"" : L" (disabled)");
                    reinterpret_cast<std::string*>(parameter)->append(text.begin(), text.end());
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&described));
        return described;
    }

    std::vector<Step> steps_;
    size_t next_ = 0;
    DWORD start_;
    velkast::testing::TimerAct act_;
};

// Steps.
using Step = EditorSession::Step;

// Whether a message box or common dialog of this thread is up.
inline bool BoxShown()
{
    for (HWND box = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); box;
         box = FindWindowExW(nullptr, box, L"#32770", nullptr)) {
        if (IsWindowVisible(box) && GetWindowThreadProcessId(box, nullptr) == GetCurrentThreadId())
            return true;
    }
    return false;
}

// The editor once it takes input: no dialog or box is up and no operation
// runs under the hourglass (which lets messages run, and so the session).
inline HWND ReadyEditor()
{
    HWND editor = ShownEditor();
    if (!editor || !IsWindowEnabled(editor) || BoxShown() || GetCursor() == LoadCursorW(nullptr, IDC_WAIT))
        return nullptr;
    return editor;
}

// Runs the checks against the editor once it is ready.
inline Step Check(std::function<void(HWND editor)> checks)
{
    return [checks = std::move(checks)] {
        HWND editor = ReadyEditor();
        if (!editor)
            return false;
        checks(editor);
        return true;
    };
}

// Runs the checks once the editor is ready and the condition holds, as after
// an operation that lets messages run before it ends.
inline Step CheckWhen(std::function<bool(HWND editor)> condition, std::function<void(HWND editor)> checks)
{
    return [condition = std::move(condition), checks = std::move(checks)] {
        HWND editor = ReadyEditor();
        if (!editor || !condition(editor))
            return false;
        checks(editor);
        return true;
    };
}

// Acts on the editor once it takes input again (no dialog or box is up).
inline Step Do(std::function<void(HWND editor)> act)
{
    return Check(std::move(act));
}

// Waits a few turns of the loop: whatever was posted has been handled.
inline Step Settle()
{
    return [turns = 0]() mutable { return ++turns > 5 && ReadyEditor(); };
}

// Answers an edit dialog once it shows: with the fields typed and OK, or
// with Cancel when answer is empty; seen receives what it showed.
inline Step AnswerDialog(const wchar_t* caption, std::wstring id, std::wstring second, DialogSeen* seen = nullptr,
                         bool cancel = false)
{
    return [=] {
        HWND dialog = ShownDialog(caption);
        if (!dialog)
            return false;
        if (seen)
            *seen = DialogSeen{WindowText(DialogIDField(dialog)), WindowText(DialogSecondField(dialog)),
                               DialogIDList(dialog)};
        if (cancel)
            CancelDialog(dialog);
        else
            FillDialog(dialog, id, second);
        return true;
    };
}

inline Step AnswerString(std::wstring id, std::wstring text, DialogSeen* seen = nullptr)
{
    return AnswerDialog(kStringDialog, std::move(id), std::move(text), seen);
}

inline Step AnswerSymbol(std::wstring id, std::wstring value, DialogSeen* seen = nullptr)
{
    return AnswerDialog(kSymbolDialog, std::move(id), std::move(value), seen);
}

inline Step CancelString(DialogSeen* seen = nullptr)
{
    return AnswerDialog(kStringDialog, L"", L"", seen, true);
}

inline Step CancelSymbol(DialogSeen* seen = nullptr)
{
    return AnswerDialog(kSymbolDialog, L"", L"", seen, true);
}

// Clicks the group node of that text, or its child of that text.
inline Step ClickTreeNode(std::wstring group, std::wstring child = {})
{
    return Do([group = std::move(group), child = std::move(child)](HWND editor) {
        const HWND tree = EditorTree(editor);
        ClickNode(tree, FindNode(tree, group, child));
    });
}

// Closes the editor from its close box.
inline Step CloseEditor()
{
    return Do([](HWND editor) { PostMessageW(editor, WM_SYSCOMMAND, SC_CLOSE, 0); });
}

} // namespace cbuilder::testing
