// Tables for the recent-projects list over a store and a menu kept in memory:
// adding, dropping, removing, the keys written, the menu built, and the
// abbreviated names.
#include "clsMRUList.h"

#include <gtest/gtest.h>

#include <map>

using namespace velkast::shell;

namespace {

// Runs clsMRUList against a store and a menu held in maps, so that a test can read back the keys
// written and the entries shown. The list gets its store and a current-folder function when built,
// and Init then sets its size and menu before the tests use it. Add and Remove carry through to
// both keys and menu, while Load fills the list and menu without writing and Save writes the keys.
// Keys count from File1 but menu elements from 0, and FileName and Caption answer only up to the
// number count last read.
class MemoryStore : public MRUStore {
public:
    std::wstring GetSetting(const std::wstring& section, const std::wstring& key) override
    {
        // Section and key are joined by a slash, so tests that fill the map directly must spell
        // their keys that way.
        const auto found = values.find(section + L"/" + key);
        return found == values.end() ? std::wstring() : found->second;
    }
    void SaveSetting(const std::wstring& section, const std::wstring& key, const std::wstring& value) override
    {
        values[section + L"/" + key] = value;
        // Counts every call, even one that stores the value already there, so an unchanged count
        // proves that nothing was written.
        ++writes;
    }

    std::map<std::wstring, std::wstring> values;
    int writes = 0;
};

// The menu as the user sees it: the visible entries' captions and tags, and
// the separator.
class MemoryMenu : public MRUMenu {
public:
    void ShowEntry(int n, const std::wstring& caption, const std::wstring& fullName) override
    {
        entries[n] = {caption, fullName};
    }
    void HideEntry(int n) override
    {
        entries.erase(n);
        // Recorded even for an element that was not shown, so a test can see which ones the list
        // asked to hide.
        hidden.push_back(n);
    }
    void ShowSeparator(bool visible) override { separator = visible; }
    void Refresh() override { ++refreshes; }

    std::map<int, std::pair<std::wstring, std::wstring>> entries;
    std::vector<int> hidden;
    bool separator = false;
    int refreshes = 0;
};

class MRUList : public ::testing::Test {
protected:
    MRUList() { list.Init(9, &menu); }

    std::wstring Key(int n) { return store.GetSetting(L"MRU List", L"File" + std::to_wstring(n)); }

    // The stored keys File1 up to File<last>.
    std::vector<std::wstring> Keys(int last = 9)
    {
        std::vector<std::wstring> keys;
        for (int n = 1; n <= last; ++n)
            keys.push_back(Key(n));
        return keys;
    }

    MemoryStore store;
    MemoryMenu menu;
    std::wstring currentFolder = L"D:\\elsewhere";
    // Declared after the store, the menu and the folder because members are built in this order
    // and destroyed in reverse. The lambda reads currentFolder at each call, so a test can change
    // it midway.
    clsMRUList list{store, [this] { return currentFolder; }};
};

// Short enough for the menu to show whole, so a caption is just the number and this name.
std::wstring Project(int n)
{
    return L"C:\\p\\project" + std::to_wstring(n) + L".vkp";
}

}

TEST_F(MRUList, ATenthProjectDropsTheOldestAndTheMenuShowsNineNumberedEntries)
{
    for (int n = 1; n <= 10; ++n)
        list.Add(Project(n));
    std::vector<std::wstring> expected;
    // Newest first: projects 10 down to 2 remain and project 1 has dropped out.
    for (int n = 10; n >= 2; --n)
        expected.push_back(Project(n));
    EXPECT_EQ(Keys(), expected);
    EXPECT_EQ(store.GetSetting(L"MRU List", L"File10"), L"") << "a list of 9 writes 9 keys";
    ASSERT_EQ(menu.entries.size(), 9u);
    // The caption's number is one above the element's index, and the ampersand makes the digit the
    // menu's access key.
    EXPECT_EQ(menu.entries[0], std::make_pair(std::wstring(L"&1 C:\\p\\project10.vkp"), Project(10)));
    EXPECT_EQ(menu.entries[8], std::make_pair(std::wstring(L"&9 C:\\p\\project2.vkp"), Project(2)));
    EXPECT_TRUE(menu.separator);
    EXPECT_EQ(list.count(), 9);
    EXPECT_EQ(list.FileName(9), Project(2));
    EXPECT_EQ(list.FileName(10), L"");
}

TEST_F(MRUList, AddingACaseVariantMovesTheEntryUpWithItsStoredCase)
{
    list.Add(L"C:\\Work\\Alpha.vkp");
    list.Add(L"C:\\Work\\Beta.vkp");
    // Blanks and the tab are trimmed before the case-blind search. The entry moves to File1 in the
    // spelling stored first, unlike AddToHistory, which takes the new spelling.
    list.Add(L"  c:\\WORK\\alpha.VKP\t");
    EXPECT_EQ(Keys(3), (std::vector<std::wstring>{L"C:\\Work\\Alpha.vkp", L"C:\\Work\\Beta.vkp", L""}));
    EXPECT_EQ(menu.entries.size(), 2u) << "never a second entry for one file";
}

TEST_F(MRUList, RemoveClosesTheGapAndAMissingNameWritesNothing)
{
    for (int n = 1; n <= 3; ++n)
        list.Add(Project(n));
    // The keys hold projects 3, 2, 1 before this call; project 1 then moves from File3 to File2,
    // and File3 is emptied.
    list.Remove(L"c:\\P\\PROJECT2.VKP");
    EXPECT_EQ(Keys(4), (std::vector<std::wstring>{Project(3), Project(1), L"", L""}));
    EXPECT_EQ(menu.entries.size(), 2u);
    EXPECT_EQ(menu.entries[1].first, L"&2 C:\\p\\project1.vkp");

    // Taken after the removal that did write, so the two calls below must add nothing to either
    // count.
    const int writes = store.writes, refreshes = menu.refreshes;
    list.Remove(L"C:\\p\\never.vkp");
    list.Remove(L" " + Project(1));
    EXPECT_EQ(store.writes, writes) << "Remove does not trim, and a name not listed changes nothing";
    EXPECT_EQ(menu.refreshes, refreshes);
}

TEST_F(MRUList, TheNextSaveEmptiesTheSecondOfTwoAdjacentDuplicatesAndKeepsTheGap)
{
    // Filled directly because Add would move a known file up instead of listing it twice.
    store.values = {{L"MRU List/File1", L"C:\\a\\one.vkp"},
                    {L"MRU List/File2", L"c:\\A\\ONE.vkp"},
                    {L"MRU List/File3", L"C:\\a\\three.vkp"},
                    {L"MRU List/File4", L"C:\\a\\one.vkp"}};
    list.Load();
    EXPECT_EQ(menu.entries.size(), 4u) << "loading leaves the duplicates";
    // File2 equals File1 but for case and is emptied. File4 also equals File1, but File3 lies
    // between them, so it stays. Nothing moves up, and File3 keeps its number.
    list.Save();
    EXPECT_EQ(Keys(5),
              (std::vector<std::wstring>{L"C:\\a\\one.vkp", L"", L"C:\\a\\three.vkp", L"C:\\a\\one.vkp", L""}))
        << "only a neighbour is a duplicate";
}

TEST_F(MRUList, File1EmptyWithFile2SetShowsTheFileFirstWhileFileName1IsEmpty)
{
    // The menu numbers what it shows, so File2 becomes element 0 with "&1", whereas FileName goes
    // by key number. With a count of 1, index 1 is the empty File1 and index 2 is already out of
    // reach.
    store.values = {{L"MRU List/File1", L""}, {L"MRU List/File2", L"\t C:\\Projects\\Demo\\src\\app.vkp \r\n"}};
    list.Load();
    ASSERT_EQ(menu.entries.size(), 1u);
    EXPECT_EQ(menu.entries[0],
              std::make_pair(std::wstring(L"&1 C:\\...\\src\\app.vkp"), std::wstring(L"C:\\Projects\\Demo\\src\\app.vkp")))
        << "read trimmed";
    EXPECT_TRUE(menu.separator);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.FileName(1), L"");
    EXPECT_EQ(list.Caption(1), L"");
    EXPECT_EQ(list.FileName(2), L"") << "beyond the count read";
}

TEST_F(MRUList, FileNameAndCaptionAreEmptyUntilCountWasRead)
{
    list.Add(L"C:\\Projects\\Demo\\src\\app.vkp");
    // The file is in the list by now; only the unread count keeps it back, and the call to count
    // below releases it.
    EXPECT_EQ(list.FileName(1), L"");
    EXPECT_EQ(list.Caption(1), L"");
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.FileName(1), L"C:\\Projects\\Demo\\src\\app.vkp");
    EXPECT_EQ(list.Caption(1), L"C:\\...\\src\\app.vkp");
    currentFolder = L"C:\\Projects\\Demo\\src";
    EXPECT_EQ(list.Caption(1), L"app.vkp") << "the current folder gets its backslash";
    EXPECT_EQ(list.FileName(0), L"");
}

TEST_F(MRUList, AnEmptyListHidesTheSeparatorAndEveryElement)
{
    list.Load();
    EXPECT_FALSE(menu.separator);
    EXPECT_TRUE(menu.entries.empty());
    // One element more than the nine files the list can hold.
    EXPECT_EQ(menu.hidden, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "elements 0 to MaxFiles";
    EXPECT_EQ(menu.refreshes, 1);
    EXPECT_EQ(store.writes, 0) << "loading writes nothing";
}

TEST(MRUListWithoutMenu, TheStartWindowsListOfTenReadsTheSameKeys)
{
    MemoryStore store;
    for (int n = 1; n <= 10; ++n)
        store.values[L"MRU List/File" + std::to_wstring(n)] = Project(n);
    clsMRUList list(store, [] { return std::wstring(L"C:\\"); });
    // A null menu is accepted, and Load then fills only the list. Size 10 also takes in File10,
    // which a list of 9 does not write.
    list.Init(10, nullptr);
    list.Load();
    EXPECT_EQ(list.count(), 10);
    EXPECT_EQ(list.FileName(10), Project(10));
    EXPECT_EQ(list.FileName(1), Project(1));
}

TEST(AbbreviateFile, NamesAsTheMenuShowsThem)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* currentFolder;
        const wchar_t* shown;
    };
    // Shortening keeps the drive or server, the last folder and the name, with dots between. A
    // short name such as C:\Work\app.vkp stays whole, and a file directly in the current folder
    // shows its name alone. The folders here end in a backslash, which Caption adds before the
    // match.
    const Case cases[] = {
        {L"C:\\Projects\\Demo\\src\\app.vkp", L"D:\\other\\", L"C:\\...\\src\\app.vkp"},
        {L"\\\\server\\share\\dir\\file.vkp", L"C:\\", L"\\\\server\\...\\dir\\file.vkp"},
        {L"C:\\Work\\app.vkp", L"D:\\other\\", L"C:\\Work\\app.vkp"},
        {L"C:\\Projects\\Demo\\src\\app.vkp", L"C:\\Projects\\Demo\\src\\", L"app.vkp"},
        // The current folder matches with its letter case only.
        {L"C:\\Projects\\Demo\\src\\app.vkp", L"c:\\projects\\demo\\src\\", L"C:\\...\\src\\app.vkp"},
        // Nothing between the head and the name: shown whole.
        {L"C:\\a-rather-long-project.vkp", L"D:\\", L"C:\\a-rather-long-project.vkp"},
        {L"a-rather-long-project-name.vkp", L"D:\\", L"a-rather-long-project-name.vkp"},
        {L"\\\\server\\long-project-name.vkp", L"D:\\", L"\\\\server\\long-project-name.vkp"},
        {L"\\a-rather-long-project-name.vkp", L"D:\\", L"\\a-rather-long-project-name.vkp"},
        {L"C:\\Projects\\a-long-name.vkp", L"D:\\", L"C:\\...\\Projects\\a-long-name.vkp"},
        // The root folder as the current folder.
        {L"C:\\a-rather-long-project.vkp", L"C:\\", L"a-rather-long-project.vkp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsMRUList::AbbreviateFile(c.name, c.currentFolder), c.shown) << c.name;
}
