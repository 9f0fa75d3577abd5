// Building the Window menu from the loaded MDI children and their z-order.
#include "mdlWindowMenu.h"

#include "MainMenuHelpers.h"
#include "frmDocument.h"
#include "frmMain.h"

#include <string>
#include <vector>

namespace velkast::shell {

namespace {

// Rebuilds the numbered window entries of the main menu from the loaded MDI children, and maps a
// clicked entry back to its form. A rebuild collects the tagged children, ranks them by the
// z-order inside the MDI client, then writes captions and tags to the menu elements where they
// differ. Captions link menu entry, window and form, so the format written by ShowEntries and the
// one parsed by FindFormFromWindowMenu must change together. A file-wide flag makes a rebuild
// requested during another one return at once.
constexpr size_t kMaxEntries = 100;
constexpr int kMenuElements = 9;

struct WindowMenuEntry {
    std::wstring Caption;
    long ZOrder = 0;
    std::wstring Tag;
};

bool rebuilding = false;

// Clears the rebuilding flag on every way out of a rebuild.
struct RebuildGuard {
    RebuildGuard() { rebuilding = true; }
    ~RebuildGuard() { rebuilding = false; }
};

frmMain* MainWindow()
{
    // The cast gives null when there is no MDI form or it has another type; an unloaded one counts
    // as none too, so callers need a single null test.
    auto* main = dynamic_cast<frmMain*>(forms::MDIForm::Instance());
    return main && main->Loaded() ? main : nullptr;
}

std::wstring ClassNameOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 255);
    return name;
}

std::wstring TextOf(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 255);
    return text;
}

std::vector<WindowMenuEntry> CollectEntries()
{
    std::vector<WindowMenuEntry> entries;
    for (forms::Form* form : forms::Forms()) {
        if (entries.size() == kMaxEntries)
            break;
        if (!form->Tag.empty() && form->IsMDIChild())
            entries.push_back({form->Caption(), 0, form->Tag});
    }
    return entries;
}

HWND FindMDIClient(const frmMain& main)
{
    for (HWND child = GetWindow(main.hWnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassNameOf(child) == L"MDIClient")
            return child;
    }
    return nullptr;
}

// Walks the client's children from the top down and gives the entry with the same caption the next
// rank. With window B above A and entries A, B, B gets 0 and A gets 1, so B is sorted first.
// Without an MDI client the collection order stays.
void RankByZOrder(const frmMain& main, std::vector<WindowMenuEntry>& entries)
{
    const HWND client = FindMDIClient(main);
    if (!client)
        return;
    long rank = 0;
    for (HWND child = GetTopWindow(client); child && rank < static_cast<long>(kMaxEntries);
         child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring text = TextOf(child);
        for (WindowMenuEntry& entry : entries) {
            if (entry.Caption == text) {
                entry.ZOrder = rank++;
                break;
            }
        }
    }
    // Equal ranks keep their collection order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const WindowMenuEntry& a, const WindowMenuEntry& b) { return a.ZOrder < b.ZOrder; });
}

bool ShowEntries(frmMain& main, const std::vector<WindowMenuEntry>& entries, bool updateVisible)
{
    bool changed = false;
    if (updateVisible && main.mnuWindowSep.Visible() != !entries.empty()) {
        main.mnuWindowSep.SetVisible(!entries.empty());
        changed = true;
    }
    // Capped at 9 so that the number in a caption is a single digit, as the parser expects: 12
    // entries show 9.
    const int shown = std::min(static_cast<int>(entries.size()), kMenuElements);
    for (int i = 1; i <= shown; ++i) {
        forms::Menu& element = main.mnuWindowEl(i - 1);
        const std::wstring caption = L"&" + std::to_wstring(i) + L" " + entries[i - 1].Caption;
        if (element.Caption() != caption) {
            element.SetCaption(caption);
            changed = true;
        }
        if (element.Tag != entries[i - 1].Tag) {
            element.Tag = entries[i - 1].Tag;
            changed = true;
        }
        if (updateVisible && !element.Visible()) {
            element.SetVisible(true);
            changed = true;
        }
    }
    // Starts at the first element past the list: with 3 entries, elements 3 to 9 are hidden.
    for (int i = static_cast<int>(entries.size()); updateVisible && i <= kMenuElements; ++i) {
        if (main.mnuWindowEl(i).Visible()) {
            main.mnuWindowEl(i).SetVisible(false);
            changed = true;
        }
    }
    return changed;
}

}

void CreateWindowMenu(bool updateVisible)
{
    frmMain* main = MainWindow();
    if (!main || rebuilding)
        return;
    RebuildGuard guard;
    std::vector<WindowMenuEntry> entries = CollectEntries();
    if (entries.size() > 1)
        RankByZOrder(*main, entries);
    // The menus are updated only after a real change, which is why ShowEntries compares before it
    // sets.
    if (ShowEntries(*main, entries, updateVisible))
        UpdateMainFormMenus();
}

forms::Form* FindFormFromWindowMenu(int Index)
{
    frmMain* main = MainWindow();
    if (!main || Index < 0 || Index > kMenuElements || !main->mnuWindowEl(Index).Visible())
        return nullptr;
    const std::wstring& caption = main->mnuWindowEl(Index).Caption();
    // Accepts just the shape that ShowEntries writes: "&2 Main" passes, and dropping three
    // characters leaves "Main".
    if (caption.size() < 3 || caption[0] != L'&' || !iswdigit(caption[1]) || caption[2] != L' ')
        return nullptr;
    const std::wstring windowCaption = caption.substr(3);
    for (forms::Form* form : forms::Forms()) {
        if (!form->Tag.empty() && form->Caption() == windowCaption) {
            CreateWindowMenu(true);
            return form;
        }
    }
    return nullptr;
}

void WhenClickOnWindowMenu(int Index)
{
    forms::Form* form = FindFormFromWindowMenu(Index);
    if (!form)
        return;
    form->ZOrder(0);
    if (documents::frmDocument* code = documents::CodeWindowOf(form))
        code->GotoLine(code->LineNum());
    else if (form->Tag == L"form")
        SetFocus(form->hWnd());
    // Raising the form changed the z-order, so the list is built again.
    CreateWindowMenu(true);
}

}
