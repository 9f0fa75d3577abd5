// Prints the output window's throughput: lines printed through the document
// manager's PrintOutput, called by name as add-ins call it, against the same
// lines added to a bare report list view that keeps the last 501 rows,
// selects and shows each new one, as the Build pane does.
#include "frmOutput.h"

#include "clsDocuments.h"

#include "Application.h"
#include "DispatchDriver.h"

#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace velkast;
using Clock = std::chrono::steady_clock;

// Measures two ways of adding the same text lines and prints both rates with their ratio.
// BuildLines makes the input once; each rate function then creates its own window, times just the
// loop over the lines and closes the window afterwards. OLE and the common controls have to be
// initialized before the first of these windows is made. The ratio is printed for the reader and
// does not affect the exit code, which is 0.
constexpr int kLines = 5000;
constexpr int kRowLimit = 500;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<std::wstring> BuildLines()
{
    std::vector<std::wstring> lines;
    // For n = 100 the text names module3.cpp(100), as 100 % 97 is 3, so the lines differ from one
    // another.
    for (int n = 0; n < kLines; ++n)
        lines.push_back(L"c:\\project\\src\\module" + std::to_wstring(n % 97) + L".cpp(" + std::to_wstring(n) +
                        L") : warning C4100: 'argument' : unreferenced formal parameter");
    return lines;
}

double PrintOutputRate(const std::vector<std::wstring>& lines)
{
    shell::frmOutput output;
    output.Load();
    IDispatch* manager = static_cast<IDispatch*>(&documents::Documents());
    const auto start = Clock::now();
    for (const std::wstring& line : lines)
        com::DispatchDriver(manager).Call(L"PrintOutput", {com::Variant(line)});
    const double seconds = SecondsSince(start);
    output.Unload();
    return lines.size() / seconds;
}

double BareListViewRate(const std::vector<std::wstring>& lines)
{
    // The popup is created without WS_VISIBLE and is not shown later, so the list inside it stays
    // off the screen. Destroying the popup at the end destroys the list with it.
    const HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 440, 300, nullptr, nullptr, nullptr, nullptr);
    const HWND list = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                                      WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS |
                                          LVS_SINGLESEL,
                                      0, 0, 440, 300, owner, nullptr, nullptr, nullptr);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = 420;
    ListView_InsertColumn(list, 0, &column);
    const auto start = Clock::now();
    for (const std::wstring& line : lines) {
        // Trimming comes before the insert, so a row goes only once 501 are there, and the insert
        // brings the count back to 501. A run of 5000 lines deletes 4499 rows.
        while (ListView_GetItemCount(list) > kRowLimit)
            ListView_DeleteItem(list, 0);
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = ListView_GetItemCount(list);
        item.pszText = const_cast<wchar_t*>(line.c_str());
        const int index = ListView_InsertItem(list, &item);
        // With LVS_SINGLESEL this also takes the selection away from the row before.
        ListView_SetItemState(list, index, LVIS_SELECTED, LVIS_SELECTED);
        ListView_EnsureVisible(list, index, FALSE);
        InvalidateRect(list, nullptr, TRUE);
    }
    const double seconds = SecondsSince(start);
    DestroyWindow(owner);
    return lines.size() / seconds;
}

}

int wmain()
{
    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    forms::App().Title = L"VelkastOutputBench";
    const std::vector<std::wstring> lines = BuildLines();
    // A first short round warms both up.
    PrintOutputRate(std::vector<std::wstring>(lines.begin(), lines.begin() + 600));
    // The 600 lines exceed the 501 rows kept, so the warm-up reaches the deleting path too, 99
    // times here. Its rates are dropped.
    BareListViewRate(std::vector<std::wstring>(lines.begin(), lines.begin() + 600));
    const double printOutput = PrintOutputRate(lines);
    const double bare = BareListViewRate(lines);
    std::printf("%d lines of %zu characters, the last %d kept\n", kLines, lines[0].size(), kRowLimit + 1);
    std::printf("PrintOutput, late-bound on the document manager: %10.0f lines/s\n", printOutput);
    std::printf("bare comctl32 list view:                         %10.0f lines/s\n", bare);
    // A bare rate of 30000 against 15000 lines/s prints 2.00, which meets the target; a larger
    // figure means a slower PrintOutput.
    std::printf("bare / PrintOutput: %.2f (target: 3 or less)\n", bare / printOutput);
    OleUninitialize();
    return 0;
}
