// Times find in files inside the IDE: a main window, the output window and
// the dialog with the real editor, filled as a user fills it and timed from
// the click on "Search" to the pane's last row. Prints the time and the
// number of hit rows, and writes each hit as "file:line" (the file as a Linux
// path) for the comparison with grep. Usage:
//   ide_find_in_files_bench <editor control> <folder> <patterns> <text> <hits file>
#include "frmFindInFiles.h"

#include "frmMain.h"
#include "frmOutput.h"
#include "frmProjectEx.h"
#include "MSubclass.h"

#include "Application.h"
#include "ComApartment.h"
#include "Programs.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

using namespace velkast;

// "Z:\usr\x.h line 12 :  ..." as "/usr/x.h:12".
std::string HitOfRow(const std::wstring& row)
{
    const std::size_t at = row.find(L" line ");
    std::wstring file = row.substr(0, at);
    if (file.size() > 1 && file[1] == L':')
        file.erase(0, 2);
    for (wchar_t& c : file)
        if (c == L'\\')
            c = L'/';
    const std::wstring line = row.substr(at + 6, row.find(L" :", at + 6) - at - 6);
    return std::string(file.begin(), file.end()) + ":" + std::string(line.begin(), line.end());
}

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
    workspace::frmFindInFiles dialog;
    dialog.InitDialog();
    dialog.cmbExtension.SetText(argv[3]);
    dialog.cmbExtension_Change();
    dialog.txtWhere.SetText(argv[2]);
    dialog.txtFind.SetText(argv[4]);
    dialog.txtFind_Change();
    dialog.cbFindWhat[1].SetValue(forms::vbChecked);  // the case as grep without -i
    dialog.cbFindWhat[2].SetValue(forms::vbChecked);
    forms::DoEvents();

    const auto start = std::chrono::steady_clock::now();
    SendMessageW(dialog.cmdOK.hWnd(), BM_CLICK, 0, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    forms::ListView& pane = output.lvFind[0];
    const long rows = pane.ItemCount();
    const std::wstring last = rows > 0 ? pane.ListItems(rows).Text() : L"";
    std::ofstream hits(argv[5], std::ios::binary);
    for (long i = 2; i < rows; ++i)
        hits << HitOfRow(pane.ListItems(i).Text()) << '\n';
    std::printf("find in files: %ld hit rows, milliseconds %.0f, last row \"%ls\"\n", rows - 2, seconds * 1000,
                last.c_str());
    output.Unload();
    main.Unload();
    return last == L"Search finished" ? 0 : 1;
}
