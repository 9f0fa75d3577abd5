// Times find in files inside the IDE beside the floor that Wine sets for any
// program: a plain walk that lists the folders, opens every file whose name
// matches and reads it whole, with and without a plain test for the text.
// The IDE's search runs in a main window with the output window and the
// dialog, filled as a user fills it and timed from the click on "Search" to
// the pane's last row. The rounds alternate, so that a busy machine slows
// each alike, and the medians are printed. The rows are compared with those
// of the editor's own way (each file loaded into a real editor control and
// searched with its Find) and each hit is written as "file:line" (a Linux
// path) for the comparison with grep. Exits non-zero when the rows differ or
// the search takes more than 1.5 times the floor. Usage:
//   ide_find_in_files_bench <editor control> <folder> <patterns> <text> <hits file>
#include "EditorFindReference.h"
#include "ExtensionPatterns.h"
#include "TextPresence.h"
#include "frmFindInFiles.h"

#include "frmMain.h"
#include "frmOutput.h"
#include "MSubclass.h"

#include "Application.h"
#include "Bstr.h"
#include "ComApartment.h"
#include "Programs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velkast;
using Clock = std::chrono::steady_clock;
using Rows = std::vector<std::wstring>;

constexpr int kRounds = 7;
constexpr double kGoal = 1.5;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The floor: every matching file of the tree opened and read whole into one
// buffer, folders listed depth-first, dot-folders left out as the search
// leaves them. Each file's bytes go to look.
void WalkAndRead(const std::wstring& folder, const std::vector<std::wstring>& patterns, std::string& buffer,
                 const std::function<void(const std::string&)>& look)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileExW((folder + L"*.*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                           nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring name = found.cFileName;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (!name.starts_with(L'.') && !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                WalkAndRead(folder + name + L"\\", patterns, buffer, look);
            continue;
        }
        if (!workspace::NameMatchesPatterns(name, patterns))
            continue;
        const HANDLE file = CreateFileW((folder + name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            continue;
        buffer.resize(found.nFileSizeLow);
        DWORD done = 0;
        if (ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &done, nullptr))
            look(buffer);
        CloseHandle(file);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// "Z:\usr\x.h line 12 :  ..." as "/usr/x.h:12".
std::string HitOfRow(const std::wstring& row)
{
    const std::size_t at = row.find(L" line ");
    std::wstring file = row.substr(0, at);
    if (file.size() > 1 && file[1] == L':')
        file.erase(0, 2);
    std::replace(file.begin(), file.end(), L'\\', L'/');
    const std::wstring line = row.substr(at + 6, row.find(L" :", at + 6) - at - 6);
    return com::AnsiFromWide(file) + ":" + com::AnsiFromWide(line);
}

struct Bench {
    std::wstring folder, patterns, text;

    // The search as a user starts it, from the dialog's opening on.
    Rows Search(shell::frmOutput& output, double& milliseconds) const
    {
        workspace::frmFindInFiles dialog;
        dialog.InitDialog();
        dialog.cmbExtension.SetText(patterns);
        dialog.cmbExtension_Change();
        dialog.txtWhere.SetText(folder);
        dialog.txtFind.SetText(text);
        dialog.txtFind_Change();
        dialog.cbFindWhat[1].SetValue(forms::vbChecked);  // the case, as grep without -i
        dialog.cbFindWhat[2].SetValue(forms::vbChecked);
        forms::DoEvents();
        const auto start = Clock::now();
        SendMessageW(dialog.cmdOK.hWnd(), BM_CLICK, 0, 0);
        milliseconds = MillisecondsSince(start);
        Rows rows;
        forms::ListView& pane = output.lvFind[0];
        for (long i = 1; i <= pane.ItemCount(); ++i)
            rows.push_back(pane.ListItems(i).Text());
        return rows;
    }

    // The floor's time; holding counts the files that hold the text.
    double Floor(bool lookForText, long& holding) const
    {
        const std::vector<std::wstring> split = workspace::SplitExtensionPatterns(patterns);
        const std::string wanted = com::AnsiFromWide(text);
        std::string buffer;
        holding = 0;
        const auto start = Clock::now();
        WalkAndRead(workspace::WithBackslash(folder), split, buffer, [&](const std::string& bytes) {
            if (lookForText && workspace::TextMayOccur(bytes, wanted, true))
                ++holding;
        });
        return MillisecondsSince(start);
    }
};

}

int wmain(int argc, wchar_t** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: ide_find_in_files_bench <editor control> <folder> <patterns> <text> <hits file>\n");
        return 2;
    }
    velkast::testing::ComApartment apartment;
    if (velkast::testing::RegisterServer(argv[1]) != 0) {
        std::fprintf(stderr, "the editor control cannot be registered\n");
        return 1;
    }
    shell::EnableSubclassing();
    forms::App().Title = L"VelkastFindBench";
    shell::frmMain main;
    main.Show();
    shell::frmOutput output;
    output.Load();
    const Bench bench{argv[2], argv[3], argv[4]};

    const Rows editorRows = workspace::testing::EditorFindReference().Rows(
        {.where = bench.folder, .patterns = bench.patterns, .text = bench.text, .matchCase = true});

    std::vector<double> floors, floorsWithText, searches;
    long holding = 0;
    Rows rows;
    bool same = true;
    for (int round = 0; round < kRounds; ++round) {
        floors.push_back(bench.Floor(false, holding));
        double milliseconds = 0;
        rows = bench.Search(output, milliseconds);
        searches.push_back(milliseconds);
        same = same && rows == editorRows;
        floorsWithText.push_back(bench.Floor(true, holding));
    }

    std::ofstream hits(argv[5], std::ios::binary);
    for (std::size_t i = 1; i + 1 < rows.size(); ++i)
        hits << HitOfRow(rows[i]) << '\n';
    const double floor = Median(floors), search = Median(searches);
    std::printf("floor (walk, open and read): milliseconds %.0f\n", floor);
    std::printf("floor with the text search: milliseconds %.0f (%ld files hold the text)\n", Median(floorsWithText),
                holding);
    std::printf("find in files: %zu hit rows, milliseconds %.0f, %.2f times the floor (goal: at most %.1f)\n",
                rows.size() - 2, search, search / floor, kGoal);
    std::printf("rows %s the editor's own search (%zu rows)\n", same ? "identical to" : "differ from",
                editorRows.size());
    output.Unload();
    main.Unload();
    return same && rows.back() == L"Search finished" && search <= kGoal * floor ? 0 : 1;
}
