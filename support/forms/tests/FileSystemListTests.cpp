// The drive and folder list boxes on the real file system: what they list,
// where a path leads, and their events from the messages a user's choices send.
#include "DibCanvas.h"
#include "DirListBox.h"
#include "DriveListBox.h"
#include "Form.h"
#include "Programs.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

using namespace velkast::forms;

namespace {

// Writes down the events of both lists with the value each list had at that moment, so one
// comparison checks which events ran, in what order and with what state.
class frmLists : public Form {
public:
    frmLists() : Form(L"frmLists", FormDesign{L"Lists", 0, 0, 6000, 5000})
    {
        drvList.Change = [this] { log.push_back(L"drvList_Change " + drvList.Drive()); };
        dirList.Change = [this] { log.push_back(L"dirList_Change " + dirList.Path()); };
        // ListIndex counts from the path's folder and List turns it into a full path, so the entry
        // shows what was chosen and not a row number.
        dirList.Click = [this] { log.push_back(L"dirList_Click " + dirList.List(dirList.ListIndex())); };
    }

    DriveListBox drvList;
    DirListBox dirList;
    std::vector<std::wstring> log;

    // The list's entry chosen as a user's click chooses it.
    void ChooseFolder(long row, int notification)
    {
        // The row is the window's own, counted from the root, and differs from ListIndex. Setting
        // it by message sends the parent no notification, so the WM_COMMAND a click would cause is
        // sent by hand after it.
        SendMessageW(dirList.hWnd(), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
        SendMessageW(hWnd(), WM_COMMAND, MAKEWPARAM(dirList.ControlId(), notification),
                     reinterpret_cast<LPARAM>(dirList.hWnd()));
    }

protected:
    std::vector<ControlLayout> Layout() override
    {
        return {{&drvList, L"drvList", nullptr, 120, 120, 3000, 1800},
                {&dirList, L"dirList", nullptr, 120, 600, 3000, 3000}};
    }
};

// A folder with the subfolders b, A and c, made afresh.
std::wstring FolderWithSubfolders()
{
    const std::wstring folder = velkast::testing::MakeTemporaryFolder(L"dirlist");
    // Made out of order, so the A, b, c that the tests expect is the order by name and not the
    // order of creation.
    for (const wchar_t* name : {L"b", L"A", L"c"})
        CreateDirectoryW((folder + L"\\" + name).c_str(), nullptr);
    return folder;
}

std::wstring CurrentFolder()
{
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    return folder;
}

}

TEST(DriveListBox, ListsTheDrivesAndStartsOnTheCurrentOne)
{
    frmLists form;
    form.Load();
    ASSERT_GT(form.drvList.ListCount(), 0);
    bool hasC = false;
    for (long i = 0; i < form.drvList.ListCount(); ++i)
        hasC = hasC || form.drvList.List(i).substr(0, 2) == L"c:";
    EXPECT_TRUE(hasC) << "drive C: is listed, in lower case";
    // Drives are listed in lower case while the current folder may have a capital letter, so both
    // are raised before comparing.
    EXPECT_EQ(towupper(form.drvList.Drive()[0]), towupper(CurrentFolder()[0]));
    EXPECT_EQ(SendMessageW(form.drvList.hWnd(), CB_GETCOUNT, 0, 0), form.drvList.ListCount());

    // A user's choice and the program's both run Change; choosing the same
    // entry again does not.
    const long other = form.drvList.ListIndex() == 0 ? 1 : 0;
    SendMessageW(form.drvList.hWnd(), CB_SETCURSEL, static_cast<WPARAM>(other), 0);
    SendMessageW(form.hWnd(), WM_COMMAND, MAKEWPARAM(form.drvList.ControlId(), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(form.drvList.hWnd()));
    // This entry was just chosen through the window, so Change must stay silent. The next line
    // makes the second real change, which leaves two entries in the log. It is not cleared after
    // Load, so loading must add none.
    form.drvList.SetListIndex(other);
    form.drvList.SetListIndex(1 - other);
    EXPECT_EQ(form.log, (std::vector<std::wstring>{L"drvList_Change " + form.drvList.List(other),
                                                   L"drvList_Change " + form.drvList.List(1 - other)}));
    form.Unload();
}

TEST(DirListBox, ShowsTheFoldersAlongThePathThenItsSubfoldersInOrder)
{
    const std::wstring folder = FolderWithSubfolders();
    frmLists form;
    form.Load();
    EXPECT_EQ(form.dirList.Path(), CurrentFolder()) << "the process's current folder at first";
    form.dirList.SetPath(folder);
    EXPECT_EQ(form.dirList.Path(), folder);
    // The count covers the subfolders alone; the folders along the path are reached with negative
    // indexes.
    EXPECT_EQ(form.dirList.ListCount(), 3);
    EXPECT_EQ(form.dirList.List(0), folder + L"\\A");
    EXPECT_EQ(form.dirList.List(1), folder + L"\\b");
    EXPECT_EQ(form.dirList.List(2), folder + L"\\c");
    EXPECT_EQ(form.dirList.List(-1), folder);
    EXPECT_EQ(form.dirList.ListIndex(), -1) << "the path's own folder is chosen";
    // Going below -1 climbs the path: -1 is the folder itself and -2 its parent, which is the path
    // cut at its last backslash.
    EXPECT_EQ(form.dirList.List(-2), folder.substr(0, folder.find_last_of(L'\\')));

    // The window lists the root first, then every folder down to the path,
    // then the subfolders, by name.
    const LRESULT rows = SendMessageW(form.dirList.hWnd(), LB_GETCOUNT, 0, 0);
    wchar_t text[MAX_PATH] = {};
    SendMessageW(form.dirList.hWnd(), LB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(std::wstring(text), folder.substr(0, 3));
    // The three subfolders fill the last rows, so rows - 3 is the first of them. For a path of
    // root, T and x there are 3 + 3 = 6 rows, with A in row 3. The window shows the bare name
    // where List gives a full path.
    SendMessageW(form.dirList.hWnd(), LB_GETTEXT, rows - 3, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(std::wstring(text), L"A");
    // The row just above the subfolders is the path's own folder, row 2 of 6 in that example,
    // which corresponds to a ListIndex of -1.
    EXPECT_EQ(SendMessageW(form.dirList.hWnd(), LB_GETCURSEL, 0, 0), rows - 4);
    form.Unload();
}

TEST(DirListBox, PathsLeadFromTheListsFolderAndAMissingOneIsRefused)
{
    const std::wstring folder = FolderWithSubfolders();
    frmLists form;
    form.Load();
    form.dirList.SetPath(folder);
    form.log.clear();

    // A relative path starts from the folder the list shows, not from the process's current
    // folder, which the test leaves alone.
    form.dirList.SetPath(L"b");
    EXPECT_EQ(form.dirList.Path(), folder + L"\\b");
    form.dirList.SetPath(L"..");
    EXPECT_EQ(form.dirList.Path(), folder);
    form.dirList.SetPath(folder + L"\\c\\");
    EXPECT_EQ(form.dirList.Path(), folder + L"\\c") << "no backslash at the end";
    form.dirList.SetPath(folder.substr(0, 2));
    EXPECT_EQ(form.dirList.Path(), folder + L"\\c") << "its own drive alone keeps the folder";
    form.dirList.SetPath(L"\\");
    EXPECT_EQ(form.dirList.Path(), folder.substr(0, 3)) << "the root of its drive";
    form.dirList.SetPath(L"c:\\windows");
    EXPECT_EQ(form.dirList.Path(), L"C:\\windows") << "the drive letter in upper case";
    // Names the folder already shown, so it adds no event. The seven calls since the log was
    // cleared leave five entries, this one and the bare drive being the silent ones.
    form.dirList.SetPath(L"C:\\windows");
    EXPECT_EQ(form.log, (std::vector<std::wstring>{
                            L"dirList_Change " + folder + L"\\b", L"dirList_Change " + folder,
                            L"dirList_Change " + folder + L"\\c", L"dirList_Change " + folder.substr(0, 3),
                            L"dirList_Change C:\\windows"}));

    try {
        form.dirList.SetPath(folder + L"\\no such folder");
        ADD_FAILURE() << "a missing folder is refused";
    } catch (const velkast::errors::RuntimeError& error) {
        EXPECT_EQ(error.Number(), 76);
        EXPECT_EQ(error.Description(), "Path not found");
    }
    // The refused path has changed nothing, so the list still stands on the last good folder.
    EXPECT_EQ(form.dirList.Path(), L"C:\\windows");
    form.Unload();
}

TEST(DirListBox, AClickChoosesAnEntryAndADoubleClickOpensIt)
{
    const std::wstring folder = FolderWithSubfolders();
    frmLists form;
    form.Load();
    form.dirList.SetPath(folder);
    form.log.clear();
    // Counted from the end, because the number of rows above depends on how deep the temporary
    // folder lies. The last three rows are A, b and c, so with 6 rows b is row 4.
    const long rowOfB = static_cast<long>(SendMessageW(form.dirList.hWnd(), LB_GETCOUNT, 0, 0)) - 2;
    form.ChooseFolder(rowOfB, LBN_SELCHANGE);
    EXPECT_EQ(form.dirList.ListIndex(), 1);
    EXPECT_EQ(form.dirList.Path(), folder) << "a click only chooses";
    form.ChooseFolder(rowOfB, LBN_DBLCLK);
    EXPECT_EQ(form.dirList.Path(), folder + L"\\b");
    // The opened folder b is empty, so no subfolders are left to count.
    EXPECT_EQ(form.dirList.ListCount(), 0);
    // The double click adds a Change but no second Click, and the single click before it raised no
    // Change.
    EXPECT_EQ(form.log, (std::vector<std::wstring>{L"dirList_Click " + folder + L"\\b",
                                                   L"dirList_Change " + folder + L"\\b"}));
    form.Unload();
}

TEST(DirListBox, TheFormHandsItsEntriesToItToDraw)
{
    const std::wstring folder = FolderWithSubfolders();
    frmLists form;
    form.Load();
    form.dirList.SetPath(folder);
    velkast::testing::DibCanvas canvas(200, 20);
    // The structure Windows would send for an owner-drawn row is filled by hand and aimed at a
    // bitmap, so the drawing can be checked without the window being on the screen.
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTBOX;
    item.CtlID = static_cast<UINT>(form.dirList.ControlId());
    // Row 0 is the root, which is listed for any path.
    item.itemID = 0;
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = ODS_SELECTED;
    item.hwndItem = form.dirList.hWnd();
    item.hDC = canvas.Dc();
    item.rcItem = canvas.Bounds();
    EXPECT_EQ(SendMessageW(form.hWnd(), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item)), TRUE);
    // The last column lies beyond the short text of the root, so this pixel shows the background
    // and proves that the highlight reaches the right edge.
    EXPECT_EQ(canvas.At(199, 10), GetSysColor(COLOR_HIGHLIGHT)) << "a chosen entry is drawn highlighted";
    form.Unload();
}
