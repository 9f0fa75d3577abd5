// The open-file dialog's recent list: loading from the INI keys, putting a
// file on top, removing one, and writing the keys back without gaps.
#include "scanrep/core/RecentList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace scanrep {
namespace {

// A small file system: the files that exist, and the short form of each
// long path (paths are compared by short form, ignoring case).
class FakeFiles {
public:
    FakeFiles()
    {
        // Forty files are more than the 30 slots, so a test can load a full list and still have an
        // existing file outside it, such as number 35.
        for (int i = 0; i < 40; ++i)
            existing_.insert(Path(i));
        // Both forms are written in lower case because look-ups lower the path they are given
        // first; an entry with a capital would never be found.
        shortForms_["c:\\program files\\velkast\\project one.vkp"] = "c:\\progra~1\\velkast\\projec~1.vkp";
        existing_.insert("c:\\program files\\velkast\\project one.vkp");
    }

    static std::string Path(int i) { return "c:\\src\\file" + std::to_string(i) + ".cpp"; }

    // Leaves shortForms_ alone: ShortForm looks in existing_ before it answers, so a deleted file
    // loses its short form too.
    void Delete(const std::string& path) { existing_.erase(Lower(path)); }

    // The returned check holds a pointer to this object, so it sees later deletions and must not
    // outlive it.
    FileExistsCheck Exists() const
    {
        return [this](const std::string& path) { return existing_.count(Lower(path)) != 0; };
    }

    SameFileCheck SameFile() const
    {
        return [this](const std::string& left, const std::string& right) {
            const std::string l = ShortForm(left), r = ShortForm(right);
            // Two missing files both give an empty short form; without the empty tests they would
            // count as the same file.
            return !l.empty() && !r.empty() && l == r;
        };
    }

private:
    static std::string Lower(std::string text)
    {
        // The lambda takes unsigned char because std::tolower is undefined for negative values
        // other than EOF, which a plain char from 0x80 up can be.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }

    // Empty for a file that does not exist, as the system gives no short path.
    std::string ShortForm(const std::string& path) const
    {
        const std::string lower = Lower(path);
        if (existing_.count(lower) == 0) {
            // The path may already be a short form, which existing_ does not hold; it is accepted
            // as long as its long form still exists.
            for (const auto& [longForm, shortForm] : shortForms_) {
                if (shortForm == lower && existing_.count(longForm))
                    return shortForm;
            }
            return {};
        }
        const auto found = shortForms_.find(lower);
        // A file without a listed short form stands for itself in lower case, so case variants
        // still compare equal.
        return found == shortForms_.end() ? lower : found->second;
    }

    std::set<std::string> existing_;
    std::map<std::string, std::string> shortForms_;
};

// Key values File0.. holding the files of the given numbers, the rest empty.
std::vector<std::string> Keys(std::initializer_list<int> files)
{
    std::vector<std::string> values;
    for (int i : files)
        values.push_back(FakeFiles::Path(i));
    // Padding with empty strings to the slot count lets the result be compared directly with
    // KeyValues().
    values.resize(recentSlotCount);
    return values;
}

// File number and slot index agree here, which the tests below use to work out where an entry must
// end up.
std::vector<std::string> FullList()
{
    std::vector<std::string> values;
    for (std::size_t i = 0; i < recentSlotCount; ++i)
        values.push_back(FakeFiles::Path(static_cast<int>(i)));
    return values;
}

// Load takes only the existence check, while PutOnTop and Remove take only the same-file check.
// Load's result tells whether the keys need rewriting because a file was dropped.
class RecentListTest : public ::testing::Test {
protected:
    bool Load(const std::vector<std::string>& keys) { return list_.Load(keys, files_.Exists()); }
    void PutOnTop(const std::string& path) { list_.PutOnTop(path, files_.SameFile()); }
    void Remove(const std::string& path) { list_.Remove(path, files_.SameFile()); }

    FakeFiles files_;
    RecentList list_;
};

TEST_F(RecentListTest, PutsANewFileOnTopAndMovesTheOthersDown)
{
    EXPECT_FALSE(Load(Keys({1, 2})));
    PutOnTop(FakeFiles::Path(7));
    EXPECT_EQ(list_.KeyValues(), Keys({7, 1, 2}));
}

TEST_F(RecentListTest, MovesAReChosenFileToTheTopAndLeavesLaterKeysAlone)
{
    Load(FullList());
    PutOnTop(FakeFiles::Path(5));
    std::vector<std::string> expected = FullList();
    // Rotating the first six entries turns 0 1 2 3 4 5 into 5 0 1 2 3 4; slots 6 to 29 keep their
    // files.
    std::rotate(expected.begin(), expected.begin() + 5, expected.begin() + 6);
    EXPECT_EQ(list_.KeyValues(), expected);

    // The file is already on top, so putting it there again must change nothing.
    PutOnTop(FakeFiles::Path(5));
    EXPECT_EQ(list_.KeyValues(), expected);
}

TEST_F(RecentListTest, AFullListPushesOutTheOldest)
{
    Load(FullList());
    // File 35 is not in the list, so all 30 entries move down and file 29 falls off the end.
    PutOnTop(FakeFiles::Path(35));
    std::vector<std::string> expected = FullList();
    expected.insert(expected.begin(), FakeFiles::Path(35));
    expected.pop_back();
    EXPECT_EQ(list_.KeyValues(), expected);
}

TEST_F(RecentListTest, DropsAVanishedFileAndRewritesTheKeysGapless)
{
    // The deletion has to come before Load, which is where existence is checked.
    files_.Delete(FakeFiles::Path(3));
    EXPECT_TRUE(Load(FullList()));
    std::vector<std::string> expected = FullList();
    expected.erase(expected.begin() + 3);
    expected.push_back("");
    EXPECT_EQ(list_.KeyValues(), expected);
    // File 4 has moved up into the gap at slot 3, which leaves the last slot, 29, empty.
    EXPECT_EQ(list_.Slots()[3], FakeFiles::Path(4));
    EXPECT_TRUE(list_.Slots()[29].empty());
}

TEST_F(RecentListTest, SkipsEmptyKeysWithoutAskingForARewrite)
{
    std::vector<std::string> keys = Keys({});
    keys[2] = FakeFiles::Path(2);
    keys[9] = FakeFiles::Path(9);
    // Load answers false although KeyValues() now differs from the keys read: files 2 and 9 have
    // moved to slots 0 and 1.
    EXPECT_FALSE(Load(keys));
    EXPECT_EQ(list_.KeyValues(), Keys({2, 9}));
}

TEST_F(RecentListTest, LongShortAndCaseVariantsOfOnePathAreOneEntry)
{
    const std::string longForm = "c:\\program files\\velkast\\project one.vkp";
    const std::string variants[] = {"C:\\PROGRA~1\\VELKAST\\PROJEC~1.VKP",
                                    "C:\\Program Files\\Velkast\\Project One.vkp"};
    for (const std::string& variant : variants) {
        SCOPED_TRACE(variant);
        std::vector<std::string> keys = Keys({1, 2});
        // The keys become file 1, the long form, file 2; dropping one trailing empty value keeps
        // the slot count.
        keys.insert(keys.begin() + 1, longForm);
        keys.pop_back();
        Load(keys);
        PutOnTop(variant);
        std::vector<std::string> expected = Keys({1, 2});
        // The new entry has the spelling passed to PutOnTop, not the one loaded, and the old entry
        // is gone from between files 1 and 2.
        expected.insert(expected.begin(), variant);
        expected.pop_back();
        EXPECT_EQ(list_.KeyValues(), expected);
    }
}

TEST_F(RecentListTest, RemovesEveryEntryOfTheFile)
{
    std::vector<std::string> keys = Keys({1, 2, 3});
    // Slot 3 is the first empty one, so file 2 is now listed twice, in different case. Removing it
    // must clear slots 1 and 3 and move file 3 up to slot 1.
    keys[3] = "C:\\SRC\\FILE2.CPP";
    Load(keys);
    Remove(FakeFiles::Path(2));
    EXPECT_EQ(list_.KeyValues(), Keys({1, 3}));
}

TEST_F(RecentListTest, AMissingFileMatchesNothingButStillGoesOnTop)
{
    Load(Keys({1, 2}));
    Remove("c:\\nowhere\\gone.cpp");
    EXPECT_EQ(list_.KeyValues(), Keys({1, 2}));
    // PutOnTop does not ask whether the file exists; the next Load is what drops it, and its true
    // result asks for the rewrite.
    PutOnTop("c:\\nowhere\\gone.cpp");
    std::vector<std::string> expected = Keys({1, 2});
    expected.insert(expected.begin(), "c:\\nowhere\\gone.cpp");
    expected.pop_back();
    EXPECT_EQ(list_.KeyValues(), expected);
    EXPECT_TRUE(Load(list_.KeyValues()));
    EXPECT_EQ(list_.KeyValues(), Keys({1, 2}));
}

TEST_F(RecentListTest, CutsPathsTo259Characters)
{
    // Nothing was loaded first: a fresh list accepts an entry, here one whose file does not exist.
    PutOnTop(std::string(300, 'x'));
    EXPECT_EQ(list_.Slots()[0], std::string(259, 'x'));
}

TEST(RecentKeyName, NumbersTheSlotsFromZero)
{
    EXPECT_EQ(RecentKeyName(0), "File0");
    EXPECT_EQ(RecentKeyName(29), "File29");
}

} // namespace
} // namespace scanrep
