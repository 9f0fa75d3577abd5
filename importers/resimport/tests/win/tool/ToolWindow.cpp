/*
 * Drives the tool's main window for the tests. The constructor creates and shows the window, and
 * the destructor asks it to close; both then empty the message queue so that posted work is done
 * before the test goes on. In between, tests read the import document by node path, and read or
 * select tree items through tree-view messages, as the tree's own window sees them.
 */
#include "ToolWindow.h"

#include <commctrl.h>

namespace resimport_test {

void PumpMessages()
{
    MSG msg;
    // Does not wait: the loop ends as soon as the queue is empty.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

RECT ChildRect(HWND child)
{
    RECT rect;
    GetWindowRect(child, &rect);
    // A null source window means screen coordinates. The count of 2 converts both corners of the
    // rectangle.
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

ToolWindow::ToolWindow(IDispatch* project, IDispatch* builder) : window_(new ResImport_Window)
{
    window_->m_project.AttachDispatch(project);
    window_->m_builder.AttachDispatch(builder);
    window_->m_bAutoDelete = TRUE;
    if (!window_->CreateFromForm(nullptr, "ResImport_Window")) {
        // The window was never created, so it is deleted here, and the null pointer keeps the
        // destructor from closing it.
        delete window_;
        window_ = nullptr;
        return;
    }
    ShowWindow(window_->m_hWnd, SW_SHOW);
    PumpMessages();
}

ToolWindow::~ToolWindow()
{
    if (window_ && IsWindow(window_->m_hWnd))
        SendMessageA(window_->m_hWnd, WM_CLOSE, 0, 0);
    PumpMessages();
}

std::string ToolWindow::Text(const char* pattern)
{
    DomDocument document = Summary().GetDocument();
    // No document, no matching node and a node without text all read as an empty string.
    if (document.IsEmpty())
        return "";
    DomNode node = document.SelectSingleNode(pattern);
    return node.IsEmpty() ? "" : static_cast<const char*>(node.GetText());
}

namespace {

std::string ItemText(HWND tree, HTREEITEM item)
{
    char text[512] = "";
    TVITEMA entry = {};
    entry.mask = TVIF_TEXT | TVIF_HANDLE;
    entry.hItem = item;
    entry.pszText = text;
    // One less than the buffer, leaving room for the final zero.
    entry.cchTextMax = 511;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&entry));
    return text;
}

} // namespace

std::vector<std::string> ToolWindow::TreeTexts()
{
    HWND tree = Summary().tv.m_hWnd;
    std::vector<std::string> texts;
    auto root = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    if (!root)
        return texts;
    // The root comes first, then its direct children in order; deeper levels are not visited.
    texts.push_back(ItemText(tree, root));
    for (auto child = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(root)));
         child; child = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child))))
        texts.push_back(ItemText(tree, child));
    return texts;
}

bool ToolWindow::Select(const std::string& itemText)
{
    HWND tree = Summary().tv.m_hWnd;
    auto root = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    // The root is compared first, and the first match wins when texts repeat.
    HTREEITEM found = root && ItemText(tree, root) == itemText ? root : nullptr;
    for (auto child = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(root)));
         child && !found; child = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child))))
        if (ItemText(tree, child) == itemText)
            found = child;
    if (!found)
        return false;
    // Setting the caret item makes the tree notify its parent of the new selection, as a click
    // would.
    SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(found));
    PumpMessages();
    return true;
}

} // namespace resimport_test
