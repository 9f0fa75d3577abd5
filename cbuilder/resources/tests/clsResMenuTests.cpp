// Menu resources: the check before a save, the script text and handler names.
#include "clsResMenu.h"

#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <vector>

namespace cbuilder::resources {
namespace {

// One menu entry in a form short enough for a brace list. The two flags have defaults and come
// last, so most rows stop after the level.
struct MenuEntryValues {
    const char* text;
    const char* id;
    std::int16_t level;
    bool separator = false;
    bool checked = false;
};

// Builds a menu through the same calls an editor of the menu would use. InsertNew appends an empty
// entry and returns its position, counted from 1, which the setters then need.
clsResMenu MakeMenu(const std::string& name, const std::vector<MenuEntryValues>& entries)
{
    clsResMenu menu;
    menu.menuID = name;
    for (const MenuEntryValues& entry : entries) {
        const std::int16_t i = menu.InsertNew();
        menu.SetText(i, entry.text);
        menu.SetID(i, entry.id);
        menu.Setlevel(i, entry.level);
        menu.SetSeparator(i, entry.separator);
        menu.SetChecked(i, entry.checked);
    }
    // Verify passes over a menu that is not dirty, so without this mark the checks in these tests
    // would find nothing.
    menu.Dirty = true;
    return menu;
}

TEST(clsResMenu, GoldenTextOfIDR_MAIN)
{
    // Blocks follow from the levels alone: File is followed by a deeper entry and becomes a POPUP,
    // and the step from Exit at 1 back to Help at 0 writes an END. After About one END closes Help
    // and another the menu.
    const clsResMenu menu = MakeMenu("IDR_MAIN", {{"File", "", 0},
                                                  {"Open", "ID_OPEN", 1},
                                                  {"", "", 1, true},
                                                  {"Exit", "ID_EXIT", 1},
                                                  {"Help", "", 0},
                                                  {"About", "ID_ABOUT", 1, false, true}});
    EXPECT_EQ(menu.MakeText(),
              "IDR_MAIN\tMENU PRELOAD DISCARDABLE\r\n"
              "BEGIN\r\n"
              "POPUP \"File\"\r\n"
              "BEGIN\r\n"
              "MENUITEM \"Open\",ID_OPEN\r\n"
              "MENUITEM SEPARATOR\r\n"
              "MENUITEM \"Exit\",ID_EXIT\r\n"
              "END\r\n"
              "POPUP \"Help\"\r\n"
              "BEGIN\r\n"
              "MENUITEM \"About\",ID_ABOUT,CHECKED\r\n"
              "END\r\n"
              "END\r\n");
}

TEST(clsResMenu, TextShapes)
{
    clsResMenu single = MakeMenu("M", {{"Go", "ID_GO", 0}});
    single.SetGrayed(1, true);
    single.SetInactive(1, true);
    single.SetChecked(1, true);
    EXPECT_EQ(single.MakeText("\n"), "M\tMENU PRELOAD DISCARDABLE\nBEGIN\nMENUITEM \"Go\",ID_GO,GRAYED,INACTIVE,CHECKED\nEND\n");

    single.ShortStatement = true;
    // Eight characters reach from the name to the B of BEGIN, enough to show that PRELOAD
    // DISCARDABLE is gone.
    EXPECT_EQ(single.MakeText("\n").substr(0, 8), "M\tMENU\nB");

    // A sub-popup that ends together with its parent closes both blocks.
    const clsResMenu nested = MakeMenu("N", {{"A", "", 0}, {"B", "", 1}, {"C", "ID_C", 2}, {"D", "ID_D", 0}});
    // C at level 2 is followed by D at level 0, so two END lines come before D. One more closes
    // the menu.
    EXPECT_EQ(nested.MakeText("\n"),
              "N\tMENU PRELOAD DISCARDABLE\nBEGIN\nPOPUP \"A\"\nBEGIN\nPOPUP \"B\"\nBEGIN\n"
              "MENUITEM \"C\",ID_C\nEND\nEND\nMENUITEM \"D\",ID_D\nEND\n");

    // The last entry inside two levels closes every open block.
    const clsResMenu deep = MakeMenu("D", {{"A", "", 0}, {"B", "", 1}, {"C", "ID_C", 2}});
    EXPECT_EQ(deep.MakeText("\n"), "D\tMENU PRELOAD DISCARDABLE\nBEGIN\nPOPUP \"A\"\nBEGIN\nPOPUP \"B\"\nBEGIN\n"
                                   "MENUITEM \"C\",ID_C\nEND\nEND\nEND\n");
    // A menu with no name and no entries gives no text at all, not an empty block.
    EXPECT_EQ(clsResMenu().MakeText(), "");
}

TEST(clsResMenu, VerifyTable)
{
    struct Case {
        std::vector<MenuEntryValues> entries;
        const char* result;
    };
    // The first entry must be at level 0 and a later one at most one level deeper than the entry
    // before it, while dropping back by several levels is allowed, as from C to D. An item needs
    // an ID that is a name: "100" and "has blank" count as none. Popups and separators need no ID.
    const std::vector<Case> cases = {
        {{{"File", "", 0}, {"Open", "ID_OPEN", 1}}, ""},
        {{{"A", "", 0}, {"B", "", 1}, {"C", "ID_C", 2}, {"D", "ID_D", 0}}, ""},
        {{{"A", "", 0}, {"C", "ID_C", 2}}, "Invalid menu level for entry 'C' (just after menu item 'A')"},
        {{{"A", "ID_A", 1}}, "Invalid menu level for entry 'A' (first menu item)"},
        {{{"Go", "100", 0}}, "No ID for entry 'Go' (first menu item)"},
        {{{"File", "", 0}, {"", "ID_X", 1}, {"Bad", "has blank", 1}},
         "No ID for entry 'Bad' (just before menu item 'ID_X')"},
        {{{"File", "", 0}, {"-", "", 1}}, ""},
    };
    for (const Case& c : cases) {
        clsResMenu menu = MakeMenu("M", c.entries);
        EXPECT_EQ(menu.Verify(), c.result) << c.result;
        // Verified has to agree with the message: true just when the message is empty.
        EXPECT_EQ(menu.Verified, std::string(c.result).empty());
    }
}

TEST(clsResMenu, VerifyOfACleanMenuAndDashSeparators)
{
    clsResMenu menu = MakeMenu("M", {{"A", "ID_A", 2}});
    // Level 2 on the first entry would be refused, so the empty result shows that a clean menu is
    // not checked.
    menu.Dirty = false;
    EXPECT_EQ(menu.Verify(), "");

    clsResMenu dash = MakeMenu("M", {{"File", "", 0}, {"-", "", 1}, {"x", "", 5}});
    // The third entry, at level 5, makes the check fail, yet the dash before it has already become
    // a separator with an empty text. Verify thus changes the menu even when it refuses it.
    EXPECT_NE(dash.Verify(), "");
    EXPECT_TRUE(dash.Separator(2));
    EXPECT_EQ(dash.Text(2), "");
}

TEST(clsResMenu, EntryEditing)
{
    clsResMenu menu = MakeMenu("M", {{"A", "ID_A", 0}, {"B", "ID_B", 1}, {"C", "ID_C", 1}});
    // The new entry is empty, gets level 1 like its neighbours, and moves C from position 3 to 4.
    menu.InsertBefore(3);
    EXPECT_EQ(menu.MenuCount(), 4);
    EXPECT_EQ(menu.level(3), 1);
    EXPECT_EQ(menu.Text(3), "");
    EXPECT_EQ(menu.Text(4), "C");
    menu.Exchange(1, 4);
    EXPECT_EQ(menu.Text(1), "C");
    EXPECT_EQ(menu.Text(4), "A");
    menu.Delete(1);
    EXPECT_EQ(menu.Text(1), "B");
    // Outside the entries: empty reads, ignored writes and moves.
    menu.SetText(9, "x");
    menu.Delete(0);
    menu.Exchange(1, 9);
    menu.InsertBefore(9);
    // Four entries less the one deleted; the four calls above changed nothing.
    EXPECT_EQ(menu.MenuCount(), 3);
    EXPECT_EQ(menu.Text(9), "");
    // An entry that does not exist reads as level 0, the same as a top entry, so the level does
    // not tell whether a position is valid.
    EXPECT_EQ(menu.level(-1), 0);
    EXPECT_FALSE(menu.Checked(0));

    menu.Numeric = 12;
    menu.Deleted = true;
    menu.Reinitialize();
    EXPECT_EQ(menu.MenuCount(), 0);
    EXPECT_EQ(menu.menuID, "");
    EXPECT_FALSE(menu.Deleted);
    EXPECT_EQ(menu.Numeric, 0);
}

TEST(clsResMenu, HoldsAtMost32767Entries)
{
    clsResMenu menu;
    for (int i = 0; i < clsResMenu::MaxEntries; ++i)
        menu.InsertNew();
    // The entry beyond the limit is refused with an exception, and the count stays where it was.
    EXPECT_THROW(menu.InsertNew(), velkast::errors::RuntimeError);
    EXPECT_EQ(menu.MenuCount(), clsResMenu::MaxEntries);
    // A full menu is checked to its end, its last entry included.
    for (std::int16_t i = 1; i < clsResMenu::MaxEntries; ++i)
        menu.SetID(i, "ID_ITEM");
    // The loop above ends one short of the limit, so only entry 32767 lacks an ID. The message
    // below can appear only if the check gets as far as that entry.
    menu.Dirty = true;
    EXPECT_EQ(menu.Verify(), "No ID for entry '' (just before menu item 'ID_ITEM')");
}

TEST(clsResMenu, DeclarativeNames)
{
    const clsResMenu menu = MakeMenu("M", {{"&File", "", 0},
                                           {"&Open\\tCtrl+O", "ID_OPEN", 1},
                                           {"Recent files", "", 1},
                                           {"Last one...", "ID_LAST", 2},
                                           {"\tTabbed (x)", "ID_T", 0},
                                           {"Save Ctrl+S", "ID_S", 0}});
    // The names of the popups around an entry come first, then its own. The & is dropped and the
    // text is cut at the \t escape, so &File and &Open\tCtrl+O give FileOpen.
    EXPECT_EQ(menu.GetDeclarativeName(2), "FileOpen");
    // Blanks and dots turn into underscores one for one, so the three dots give three of them.
    EXPECT_EQ(menu.GetDeclarativeName(4), "FileRecent_filesLast_one___");
    // This text begins with a real TAB, which is dropped without cutting what follows. The blank
    // and both brackets become underscores.
    EXPECT_EQ(menu.GetDeclarativeName(5), "Tabbed__x_");
    // The text is also cut at Ctrl without a TAB escape before it; the blank in front stays, as an
    // underscore.
    EXPECT_EQ(menu.GetDeclarativeName(6), "Save_");
}

} // namespace
} // namespace cbuilder::resources
