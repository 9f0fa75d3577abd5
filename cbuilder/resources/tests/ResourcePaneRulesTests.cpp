// The picture, menu and accelerator panes' rules that are logic: new names
// and reused resources, the menu rows, moves and standard menus, the
// accelerator rows, the bitmap preview's size, copies into "Res", the names
// a pane accepts and the pane layouts.
#include "AcceleratorRows.h"
#include "MenuMoves.h"
#include "MenuRows.h"
#include "NewResources.h"
#include "PaneNames.h"
#include "PictureCopy.h"
#include "ResourcePaneLayouts.h"
#include "StandardMenus.h"
#include "clsResBitmap.h"
#include "clsResIcon.h"

#include "ResourceTestFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace cbuilder::resources {
namespace {

using testing::ResourceTestFolder;

// New names.

TEST(NewResources, TheKindsNameWithOnesAppendedWhileALiveResourceHasIt)
{
    // Ones are appended, not counted up: with IDB_BITMAP taken the answer is IDB_BITMAP1, and with
    // that taken too it is IDB_BITMAP11, not IDB_BITMAP2.
    ResourceTestFolder folder;
    ResourceCollection<clsResBitmap> bitmaps;
    EXPECT_EQ(ChooseNewResourceName(bitmaps, "IDB_BITMAP").name, "IDB_BITMAP");
    bitmaps.Add(std::make_unique<clsResBitmap>(folder.services), "IDB_BITMAP");
    EXPECT_EQ(ChooseNewResourceName(bitmaps, "IDB_BITMAP").name, "IDB_BITMAP1");
    bitmaps.Add(std::make_unique<clsResBitmap>(folder.services), "idb_bitmap1");
    const NewResourceName<clsResBitmap> third = ChooseNewResourceName(bitmaps, "IDB_BITMAP");
    EXPECT_EQ(third.name, "IDB_BITMAP11") << "keys compare without regard to case";
    // A null deleted tells the caller that no deleted resource can be taken again under the chosen
    // name.
    EXPECT_EQ(third.deleted, nullptr);

    // A deleted icon is taken again under its name.
    ResourceCollection<clsResIcon> icons;
    clsResIcon& deleted = icons.Add(std::make_unique<clsResIcon>(folder.services), "IDI_ICON");
    // Setting the flag leaves the icon in the collection, so its name is still found there; being
    // deleted, it is offered for reuse and does not push the name on to IDI_ICON1.
    deleted.Deleted = true;
    const NewResourceName<clsResIcon> reused = ChooseNewResourceName(icons, "IDI_ICON");
    EXPECT_EQ(reused.name, "IDI_ICON");
    EXPECT_EQ(reused.deleted, &deleted);
}

TEST(NewResources, MenusAndTablesAreNamedAddedAndReusedEmpty)
{
    ResourceCollection<clsResMenu> menus;
    clsResMenu& first = InsertNewMenuResource(menus);
    EXPECT_EQ(first.menuID, "IDM_MENU");
    EXPECT_TRUE(first.Dirty);
    // Gives the first menu an entry, so that the count of 0 after its reuse shows that the old
    // contents were cleared.
    first.InsertNew();
    clsResMenu& second = InsertNewMenuResource(menus);
    EXPECT_EQ(second.menuID, "IDM_MENU1");
    EXPECT_EQ(menus.Count(), 2);
    first.Deleted = true;
    // Cleared by hand, so that the later check of Dirty can pass only if the reuse sets it again.
    first.Dirty = false;
    clsResMenu& again = InsertNewMenuResource(menus);
    // Compares addresses: the deleted menu itself must come back, not a new one with the same
    // name.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.menuID, "IDM_MENU");
    EXPECT_EQ(again.MenuCount(), 0);
    EXPECT_FALSE(again.Deleted);
    EXPECT_TRUE(again.Dirty);

    ResourceCollection<clsResAccel> tables;
    clsResAccel& table = InsertNewAcceleratorTable(tables);
    EXPECT_EQ(table.Name, "IDA_ACCEL");
    EXPECT_EQ(InsertNewAcceleratorTable(tables).Name, "IDA_ACCEL1");
    // Two entries, one with an ID, give the reuse something to discard.
    table.SetCount(2);
    table.SetID(1, "ID_ONE");
    table.Deleted = true;
    clsResAccel& reused = InsertNewAcceleratorTable(tables);
    EXPECT_EQ(&reused, &table);
    EXPECT_EQ(reused.Name, "IDA_ACCEL");
    EXPECT_EQ(reused.count(), 0) << "the reused table starts empty";
    EXPECT_FALSE(reused.Deleted);
    // Three insertions leave two tables, since the last one took the deleted table instead of
    // adding another.
    EXPECT_EQ(tables.Count(), 2);
}

// Menus.

clsResMenu MenuOfLevels(const std::vector<std::int16_t>& levels)
{
    // Builds a menu with one entry for each level given. Captions and IDs carry the entry's
    // original number (Item1, ID_1), so after a move the texts tell which entry went where.
    clsResMenu menu;
    for (std::int16_t level : levels) {
        const std::int16_t entry = menu.InsertNew();
        menu.SetText(entry, "Item" + std::to_string(entry));
        menu.SetID(entry, "ID_" + std::to_string(entry));
        menu.Setlevel(entry, level);
    }
    return menu;
}

TEST(MenuRows, FourDotsALevelThenTheCaptionOrADash)
{
    // The levels cover no dots (0), four (1) and eight (2). Level -1 must also give a row without
    // dots.
    clsResMenu menu = MenuOfLevels({0, 1, 1, 2, -1});
    // Entry 3 keeps its caption Item3, yet its row must show only the dash after the dots.
    menu.SetSeparator(3, true);
    // The C++ literal stands for doubled quotes and a backslash followed by a t. The row shows
    // each doubled quote once and leaves the backslash and t as two characters.
    menu.SetText(4, "Say \"\"hi\"\"\\tCtrl+H");
    const std::vector<std::string> rows = {"Item1", "....Item2", "....-", "........Say \"hi\"\\tCtrl+H", "Item5"};
    for (std::int16_t entry = 1; entry <= menu.MenuCount(); ++entry)
        EXPECT_EQ(MenuRowText(menu, entry), rows[static_cast<size_t>(entry - 1)]) << entry;
}

TEST(MenuRows, ATypedCaptionIsStoredAsTheScriptWritesIt)
{
    // Pairs of typed and stored text. A plain quote is doubled, a quote already behind a backslash
    // is left alone, and carriage returns and line feeds are dropped.
    const std::pair<std::string, std::string> cases[] = {
        {"Say \"hi\"", "Say \"\"hi\"\""},
        {"&Open\\tCtrl+O", "&Open\\tCtrl+O"},
        {"two\r\nlines", "twolines"},
        {"kept \\\" escape", "kept \\\" escape"},
        {"\"", "\"\""},
    };
    for (const auto& [typed, stored] : cases) {
        EXPECT_EQ(StoredMenuCaption(typed), stored) << typed;
        // The way back is checked only for captions without a line feed: "twolines" no longer
        // tells where the break was, so it cannot give the typed text again.
        if (typed.find('\n') == std::string::npos)
            EXPECT_EQ(ShownMenuCaption(stored), typed) << typed;
    }
}

// Collects the levels in entry order, so that a whole menu can be compared in one expectation.
std::vector<std::int16_t> Levels(const clsResMenu& menu)
{
    std::vector<std::int16_t> levels;
    for (std::int16_t entry = 1; entry <= menu.MenuCount(); ++entry)
        levels.push_back(menu.level(entry));
    return levels;
}

std::vector<std::string> Texts(const clsResMenu& menu)
{
    std::vector<std::string> texts;
    for (std::int16_t entry = 1; entry <= menu.MenuCount(); ++entry)
        texts.push_back(menu.Text(entry));
    return texts;
}

TEST(MenuMoves, SelectedEntriesMoveTogetherAndTheSelectionFollowsThem)
{
    struct Case {
        MenuMove side;
        std::vector<std::int16_t> selected;
        std::vector<std::string> texts;
        std::vector<std::int16_t> selectedAfter;
    };
    // Positions count from 1, and selectedAfter holds the new positions of the entries that moved.
    // For {1, 2, 4} up, entries 1 and 2 are a block against the top and stay, while Item4 changes
    // places with Item3 and is selected at 3.
    const Case cases[] = {
        {MenuMove::up, {2, 3}, {"Item2", "Item3", "Item1", "Item4", "Item5"}, {1, 2}},
        {MenuMove::down, {2, 3}, {"Item1", "Item4", "Item2", "Item3", "Item5"}, {3, 4}},
        // The first entry up and the last one down stay, and lose their rows' selection.
        {MenuMove::up, {1, 3}, {"Item1", "Item3", "Item2", "Item4", "Item5"}, {2}},
        {MenuMove::down, {5}, {"Item1", "Item2", "Item3", "Item4", "Item5"}, {}},
        // A block that cannot move stays as it is, none of it exchanged.
        {MenuMove::down, {4, 5}, {"Item1", "Item2", "Item3", "Item4", "Item5"}, {}},
        {MenuMove::up, {1, 2, 4}, {"Item1", "Item2", "Item4", "Item3", "Item5"}, {3}},
        {MenuMove::down, {1, 5}, {"Item2", "Item1", "Item3", "Item4", "Item5"}, {2}},
    };
    // Each case gets a new menu, because MoveMenuEntries changes the one it is given.
    for (const Case& c : cases) {
        clsResMenu menu = MenuOfLevels({0, 1, 1, 0, 1});
        EXPECT_EQ(MoveMenuEntries(menu, c.side, c.selected), c.selectedAfter) << static_cast<int>(c.side);
        EXPECT_EQ(Texts(menu), c.texts) << static_cast<int>(c.side);
    }
}

TEST(MenuMoves, LeftAndRightChangeLevelsOnlyRightTwiceAddsTwo)
{
    clsResMenu menu = MenuOfLevels({0, 1, 1, 0});
    // Moving right keeps entries in their places, so the selection comes back unchanged and can be
    // passed to the next move as it is.
    EXPECT_EQ(MoveMenuEntries(menu, MenuMove::right, {2, 4}), (std::vector<std::int16_t>{2, 4}));
    EXPECT_EQ(MoveMenuEntries(menu, MenuMove::right, {2, 4}), (std::vector<std::int16_t>{2, 4}));
    // Two moves right take entry 2 from level 1 to 3 and entry 4 from 0 to 2; the entries not
    // selected keep their levels.
    EXPECT_EQ(Levels(menu), (std::vector<std::int16_t>{0, 3, 1, 2}));
    menu.Dirty = true;
    // Item2 now stands at level 3 directly after Item1 at level 0. The moves allow such a jump,
    // and the message names both entries.
    EXPECT_EQ(menu.Verify(), "Invalid menu level for entry 'Item2' (just after menu item 'Item1')")
        << "only Verify tells of the levels";
    // Entry 1 cannot go below level 0 but stays in the returned selection, unlike an entry that
    // cannot move up or down. Entry 2 goes from 3 to 2.
    EXPECT_EQ(MoveMenuEntries(menu, MenuMove::left, {1, 2}), (std::vector<std::int16_t>{1, 2}));
    EXPECT_EQ(Levels(menu), (std::vector<std::int16_t>{0, 2, 1, 2})) << "level 0 stays";
}

TEST(StandardMenus, TheHelpMenuGivesFiveItemsAndFourSymbols)
{
    // The text alternates captions and identifiers: ten fields make five items, and the pair of
    // dashes is a separator.
    const std::string help = "&Help,ID_HELP,&Content,ID_HELP_CONTENT,&Search,ID_HELP_SEARCH,-,-,&About,ID_HELP_ABOUT";
    const std::vector<StandardMenuItem> items = StandardMenuItems(help);
    ASSERT_EQ(items.size(), 5u);
    clsResMenu menu = MenuOfLevels({0});
    const std::vector<std::string> symbols = AppendStandardMenu(menu, items);
    // The separator contributes no symbol, hence four symbols for five items.
    EXPECT_EQ(symbols, (std::vector<std::string>{"ID_HELP", "ID_HELP_CONTENT", "ID_HELP_SEARCH", "ID_HELP_ABOUT"}));
    EXPECT_EQ(Texts(menu), (std::vector<std::string>{"Item1", "&Help", "&Content", "&Search", "-", "&About"}));
    // The standard menu follows the existing Item1: its first item is at level 0 and the others
    // are at level 1 beneath it.
    EXPECT_EQ(Levels(menu), (std::vector<std::int16_t>{0, 0, 1, 1, 1, 1}));
    EXPECT_TRUE(menu.Separator(5));
    // The dash in the identifier's place is not kept as an ID.
    EXPECT_EQ(menu.ID(5), "");
    EXPECT_EQ(menu.ID(6), "ID_HELP_ABOUT");

    // Pairs end at the first empty caption; a missing identifier is none.
    const std::vector<StandardMenuItem> cut = StandardMenuItems("&A,ID_A,&B,,,ID_C,&D,ID_D");
    // The pairs read are (&A, ID_A), (&B, nothing) and (nothing, ID_C). The third has no caption
    // and ends the list, so &D is never reached.
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[1].caption, "&B");
    EXPECT_EQ(cut[1].id, "");
    clsResMenu other;
    // &B is appended without an identifier and so adds no symbol.
    EXPECT_EQ(AppendStandardMenu(other, cut), std::vector<std::string>{"ID_A"});
    EXPECT_TRUE(StandardMenuItems("").empty());
}

// Accelerators.

TEST(AcceleratorRows, TheKeyColumnShowsTheModifiersAndTheBareKey)
{
    clsResAccel table;
    table.SetCount(3);
    table.SetKey(1, "\"A\"");
    table.SetControl(1, true);
    table.SetAlt(1, true);
    table.SetKey(2, "VK_F5");
    table.SetVirtual(2, true);
    table.SetShift(2, true);
    // The key is three quotes in a row: the outer two delimit it and the middle one is the key
    // itself. Removing all quotes would leave the column empty.
    table.SetKey(3, "\"\"\"");
    EXPECT_EQ(AcceleratorRowKey(table, 1), "Ctrl+Alt+A");
    EXPECT_EQ(AcceleratorRowType(table, 1), "ASCII");
    EXPECT_EQ(AcceleratorRowKey(table, 2), "Shift+VK_F5");
    EXPECT_EQ(AcceleratorRowType(table, 2), "VIRTUAL");
    EXPECT_EQ(AcceleratorRowKey(table, 3), "\"") << "one quote removed at each end";
}

TEST(AcceleratorRows, AfterDeletingTheSecondOfFourTheLastRowNamesTheThirdEntry)
{
    clsResAccel table;
    table.SetCount(4);
    for (std::int32_t entry = 1; entry <= 4; ++entry)
        table.SetID(entry, "ID_" + std::to_string(entry));
    // Deleting entry 2 closes the gap in the table, so entries 3 and 4 become 2 and 3, and numbers
    // held by the rows must follow.
    table.Delete(2);
    // The rows that stay keep entries 1, 3 and 4.
    std::vector<std::int32_t> tags;
    // Tag 1 lies before the deleted entry and stays; 3 becomes 2 and 4 becomes 3.
    for (std::int32_t tag : {1, 3, 4})
        tags.push_back(EntryAfterDelete(tag, 2));
    EXPECT_EQ(tags, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(table.ID(tags.back()), "ID_4") << "the entry that was fourth is now third";
}

// Pictures.

TEST(ResourcePaneLayouts, TheBitmapPreviewKeepsItsAspectWithinTheRoom)
{
    struct Case {
        const char* picture;
        double width, height;
        ImageSize size;
    };
    // The wide picture is limited by width: 2940 is 60 less than the 3000 given, and 2940 * 1000 /
    // 6000 is 490. The tall one is limited by height: 2500 * 500 / 5000 is 250. A height under 360
    // is raised to 360 without widening the picture, and a picture with a zero height gets width 0
    // instead of a division by zero.
    const Case cases[] = {
        {"small", 600, 300, {600, 360}},
        {"wide", 6000, 1000, {2940, 490}},
        {"tall", 500, 5000, {250, 2500}},
        {"square in room", 2000, 2000, {2000, 2000}},
        {"empty", 0, 0, {0, 360}},
        {"no height", 800, 0, {0, 360}},
    };
    for (const Case& c : cases) {
        // The room's height comes before its width, the reverse of the picture's own two
        // arguments.
        const ImageSize size = BitmapImageSize(c.width, c.height, 2500, 3000);
        EXPECT_DOUBLE_EQ(size.width, c.size.width) << c.picture;
        EXPECT_DOUBLE_EQ(size.height, c.size.height) << c.picture;
    }
}

TEST(PictureCopy, OnlyAFileOutsideTheProjectFolderAndItsResIsOffered)
{
    // Only the project folder itself and Res directly in it count as inside, whatever the case of
    // the letters. Deeper folders such as Res\Old, and the same path on another drive, are still
    // offered.
    const std::pair<const char*, bool> cases[] = {
        {"C:\\Proj\\main.ico", false},       {"c:\\proj\\Res\\main.ico", false}, {"C:\\PROJ\\RES\\main.ico", false},
        {"C:\\Proj\\Icons\\main.ico", true}, {"C:\\Proj\\Res\\Old\\main.ico", true}, {"D:\\Proj\\Res\\main.ico", true},
        {"C:\\Other\\main.ico", true},
    };
    for (const auto& [file, offered] : cases)
        EXPECT_EQ(OffersCopyIntoRes(file, "C:\\Proj\\"), offered) << file;
}

TEST(PictureCopy, ACopyNeverReplacesAnotherFile)
{
    ResourceTestFolder folder;
    folder.CopyFixture("project/Res", "pictures");
    // Writing this file creates the project folder but no Res folder, so the first copy starts
    // without its destination.
    folder.Write("project\\placeholder", "");
    const std::string project = folder.Path("project\\");

    const PictureCopy copied = CopyIntoResFolder(folder.os, folder.Path("pictures\\main.ico"), project);
    EXPECT_EQ(copied.outcome, PictureCopy::copied);
    EXPECT_EQ(copied.path, folder.Path("project\\Res\\main.ico"));
    EXPECT_EQ(folder.Read("project\\Res\\main.ico"), folder.Read("pictures\\main.ico"));
    // The same bytes again, and the copy itself: nothing to do.
    EXPECT_EQ(CopyIntoResFolder(folder.os, folder.Path("pictures\\main.ico"), project).outcome, PictureCopy::copied);
    // Here source and destination are one file, which must count as copied and not as a clash of
    // names.
    EXPECT_EQ(CopyIntoResFolder(folder.os, copied.path, project).outcome, PictureCopy::copied);

    // Another picture of that name stays as it is.
    folder.Write("other\\main.ico", folder.Read("pictures\\hand.cur"));
    // The source has the name of the earlier copy but the bytes of hand.cur, so it must be
    // refused; the next check shows that the earlier copy kept its contents.
    const PictureCopy refused = CopyIntoResFolder(folder.os, folder.Path("other\\main.ico"), project);
    EXPECT_EQ(refused.outcome, PictureCopy::failed);
    EXPECT_EQ(folder.Read("project\\Res\\main.ico"), folder.Read("pictures\\main.ico"));
    EXPECT_EQ(CopyIntoResFolder(folder.os, folder.Path("pictures\\missing.ico"), project).outcome,
              PictureCopy::failed);

    // A file where "Res" should be.
    folder.Write("blocked\\Res", "a file");
    // A plain file named Res prevents a folder of that name. The outcome is then folderMissing,
    // not failed, and path holds the folder with its final backslash instead of a file name.
    const PictureCopy noFolder = CopyIntoResFolder(folder.os, folder.Path("pictures\\main.ico"), folder.Path("blocked\\"));
    EXPECT_EQ(noFolder.outcome, PictureCopy::folderMissing);
    EXPECT_EQ(noFolder.path, folder.Path("blocked\\Res\\"));
}

// Names.

TEST(PaneNames, OnlyLegalNamesAndForResourcesNumbersAreTaken)
{
    struct Case {
        const char* name;
        bool resource, identifier;
    };
    // The flags tell whether the name is accepted in each use. Numbers, decimal or hexadecimal,
    // pass as resource names but not as identifiers.
    const Case cases[] = {
        {"IDI_MAIN", true, true}, {"_x1", true, true},   {"128", true, false}, {"0x80", true, false},
        {"IDI MAIN", false, false}, {"ID\"X", false, false}, {"1ID", false, false}, {"ID.X", false, false},
        {"two\r\nlines", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        // RefusedName answers the reason for refusing, so an empty text means that the name is
        // accepted.
        EXPECT_EQ(RefusedName(c.name, NameUse::resource).empty(), c.resource) << c.name;
        EXPECT_EQ(RefusedName(c.name, NameUse::identifier).empty(), c.identifier) << c.name;
    }
    EXPECT_EQ(RefusedName("IDI MAIN", NameUse::resource),
              "\"IDI MAIN\" is neither a number nor a legal name: a name does not begin with a digit and holds no "
              "blank, quote, line break or punctuation.");
    EXPECT_EQ(RefusedName("1ID", NameUse::identifier),
              "\"1ID\" is not a legal name: a name does not begin with a digit and holds no blank, quote, line "
              "break or punctuation.");
}

// Layouts.

TEST(ResourcePaneLayouts, FieldsStretchToTheirButtonsAndTheMenuListToItsVerifyButton)
{
    // The button begins 675 before the right edge (4100 - 675 = 3425), and the field ends 60
    // before the button: 3425 - 120 - 60 = 3245. At width 500 the same sum is negative, so the
    // field's width is 0.
    const PaneFieldRow row = PaneFieldRowLayout(4100, 120);
    EXPECT_EQ(row.buttonLeft, 3425);
    EXPECT_EQ(row.fieldWidth, 3245);
    EXPECT_EQ(PaneFieldRowLayout(500, 120).fieldWidth, 0);

    // The button's top is 555 above the bottom (5500 - 555 = 4945), and the list ends 135 above
    // the button: 4945 - 1980 - 135 = 2830.
    const MenuPanePlaces tall = MenuPaneLayout(5500, 1980);
    EXPECT_EQ(tall.verifyTop, 4945);
    EXPECT_EQ(tall.listHeight, 2830);
    const MenuPanePlaces low = MenuPaneLayout(555, 1980);
    EXPECT_FALSE(low.verifyTop) << "555 is not taller than 555";
    EXPECT_FALSE(low.listHeight);

    // The last column gets what the others leave, less 600: 4100 - 3000 - 600 = 500. At 2000
    // nothing is left, and the width stops at 0 instead of going negative.
    EXPECT_EQ(LastColumnWidth(4100, 1500 + 1500), 500);
    EXPECT_EQ(LastColumnWidth(2000, 1500 + 1500), 0);
}

} // namespace
} // namespace cbuilder::resources
