// The folder walk over a table of folders: its order, subfolders, dot-folders,
// links, the limit between folders and the Where text without its backslash.
#include "FolderWalk.h"
#include "ExtensionPatterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace velkast::workspace;
using Names = std::vector<std::wstring>;

namespace {

// Folders by path; each has its entries in listing order and an identity.
class FakeLister : public FolderLister {
public:
    struct Folder {
        std::vector<FolderEntry> entries;
        std::optional<FolderIdentity> identity;
    };
    std::map<std::wstring, Folder> folders;
    Names listed, asked;

    std::vector<FolderEntry> List(const std::wstring& folder) override
    {
        listed.push_back(folder);
        const auto found = folders.find(folder);
        return found == folders.end() ? std::vector<FolderEntry>{} : found->second.entries;
    }
    std::optional<FolderIdentity> Identity(const std::wstring& folder) override
    {
        asked.push_back(folder);
        const auto found = folders.find(folder);
        return found == folders.end() ? std::nullopt : found->second.identity;
    }
};

FolderEntry File(const wchar_t* name) { return {name, false, false}; }
FolderEntry Dir(const wchar_t* name) { return {name, true, false}; }
FolderEntry Link(const wchar_t* name) { return {name, true, true}; }

// C:\t\ holds b.c, sub, .git, x.c (a folder), A.H, s2;
// sub holds deep and c.c; s2 holds d.h; deep holds e.c.
FakeLister Tree()
{
    FakeLister lister;
    lister.folders[L"C:\\t\\"] = {{Dir(L"."), Dir(L".."), File(L"b.c"), Dir(L"sub"), Dir(L".git"), Dir(L"x.c"),
                                   File(L"A.H"), Dir(L"s2"), File(L"n.txt")},
                                  FolderIdentity{1, 10}};
    lister.folders[L"C:\\t\\sub\\"] = {{Dir(L"."), Dir(L".."), Dir(L"deep"), File(L"c.c")}, FolderIdentity{1, 11}};
    lister.folders[L"C:\\t\\s2\\"] = {{File(L"d.h")}, FolderIdentity{1, 12}};
    lister.folders[L"C:\\t\\sub\\deep\\"] = {{File(L"e.c")}, FolderIdentity{1, 13}};
    lister.folders[L"C:\\t\\.git\\"] = {{File(L"g.c")}, FolderIdentity{1, 14}};
    lister.folders[L"C:\\t\\x.c\\"] = {{File(L"y.c")}, FolderIdentity{1, 15}};
    return lister;
}

struct Recorder {
    Names files;
    int entries = 0;
    int limitAfterFiles = 1000;
    WalkActions Actions()
    {
        return {[this](const std::wstring& file) { files.push_back(file); },
                [this] { return static_cast<int>(files.size()) > limitAfterFiles; }, [this] { ++entries; }};
    }
};

// The "*.C" files a walk of the tree with its subfolders searches.
Names CFilesOfTheTree(FakeLister& lister)
{
    Recorder recorder;
    FolderWalk walk(lister, {L"*.C"}, true);
    walk.Run(L"C:\\t", recorder.Actions());
    return recorder.files;
}

// A folder seen before holds "loop.c": a walk that entered it again found it.
void ExpectNoLoopFile(const Names& files)
{
    for (const std::wstring& file : files)
        EXPECT_EQ(file.find(L"loop"), std::wstring::npos) << file;
}

}

TEST(FolderWalk, BreadthFirstInListingOrder)
{
    FakeLister lister = Tree();
    Recorder recorder;
    FolderWalk walk(lister, SplitExtensionPatterns(L"*.c; *.H ;"), true);
    walk.Run(L"C:\\t", recorder.Actions());
    // Folders are queued as found: sub, x.c, s2 from the root, then deep.
    EXPECT_EQ(recorder.files, (Names{L"C:\\t\\b.c", L"C:\\t\\A.H", L"C:\\t\\sub\\c.c", L"C:\\t\\x.c\\y.c",
                                     L"C:\\t\\s2\\d.h", L"C:\\t\\sub\\deep\\e.c"}));
    EXPECT_EQ(lister.listed, (Names{L"C:\\t\\", L"C:\\t\\sub\\", L"C:\\t\\x.c\\", L"C:\\t\\s2\\", L"C:\\t\\sub\\deep\\"}));
    EXPECT_EQ(recorder.entries, 9 + 4 + 1 + 1 + 1);
    for (const PendingFolder& folder : walk.PendingFolders())
        EXPECT_TRUE(folder.Done) << folder.Folder;
}

TEST(FolderWalk, WithoutSubfoldersOnlyTheWhereFolderAndNoFolderAsFile)
{
    FakeLister lister = Tree();
    Recorder recorder;
    FolderWalk walk(lister, SplitExtensionPatterns(L"*.*"), false);
    walk.Run(L"C:\\t\\", recorder.Actions());
    // "x.c", "." and ".." are folders: never searched as files.
    EXPECT_EQ(recorder.files, (Names{L"C:\\t\\b.c", L"C:\\t\\A.H", L"C:\\t\\n.txt"}));
    EXPECT_EQ(lister.listed, Names{L"C:\\t\\"});
}

TEST(FolderWalk, WhereWithAndWithoutBackslashAlike)
{
    FakeLister with = Tree(), without = Tree();
    Recorder a, b;
    FolderWalk(with, {L"*"}, true).Run(L"C:\\t\\", a.Actions());
    FolderWalk(without, {L"*"}, true).Run(L"C:\\t", b.Actions());
    EXPECT_EQ(a.files, b.files);
    EXPECT_FALSE(a.files.empty());
}

TEST(FolderWalk, LinksAndFoldersSeenBeforeAreNotEntered)
{
    FakeLister lister = Tree();
    // A junction back to the root, and a plain-looking folder that is the root
    // again under another name (a link the file system shows as a folder).
    lister.folders[L"C:\\t\\sub\\"].entries.push_back(Link(L"up"));
    lister.folders[L"C:\\t\\sub\\up\\"] = {{File(L"loop.c")}, FolderIdentity{1, 10}};
    lister.folders[L"C:\\t\\sub\\deep\\"].entries.push_back(Dir(L"again"));
    lister.folders[L"C:\\t\\sub\\deep\\again\\"] = {{File(L"loop.c")}, FolderIdentity{1, 10}};
    // Same index on another volume is another folder.
    lister.folders[L"C:\\t\\s2\\"].entries.push_back(Dir(L"other"));
    lister.folders[L"C:\\t\\s2\\other\\"] = {{File(L"o.c")}, FolderIdentity{2, 10}};
    const Names files = CFilesOfTheTree(lister);
    EXPECT_EQ(std::count(files.begin(), files.end(), L"C:\\t\\s2\\other\\o.c"), 1);
    ExpectNoLoopFile(files);
}

// A listing that tells its subfolders' identities spares the walk asking for
// them, and what it tells counts as asked: the root under another name is
// not entered.
TEST(FolderWalk, IdentitiesTheListingTellsAreTakenAsTold)
{
    FakeLister lister = Tree();
    FolderEntry again = Dir(L"again");
    again.identity = FolderIdentity{1, 10};
    lister.folders[L"C:\\t\\sub\\deep\\"].entries.push_back(again);
    lister.folders[L"C:\\t\\sub\\deep\\again\\"] = {{File(L"loop.c")}, FolderIdentity{1, 99}};
    FolderEntry told = Dir(L"told");
    told.identity = FolderIdentity{1, 20};
    lister.folders[L"C:\\t\\s2\\"].entries.push_back(told);
    lister.folders[L"C:\\t\\s2\\told\\"] = {{File(L"t.c")}, std::nullopt};
    const Names files = CFilesOfTheTree(lister);
    EXPECT_EQ(std::count(files.begin(), files.end(), L"C:\\t\\s2\\told\\t.c"), 1);
    ExpectNoLoopFile(files);
    EXPECT_EQ(std::count(lister.asked.begin(), lister.asked.end(), L"C:\\t\\s2\\told\\"), 0);
    EXPECT_EQ(std::count(lister.asked.begin(), lister.asked.end(), L"C:\\t\\sub\\deep\\again\\"), 0);
}

TEST(FolderWalk, StopsBetweenFoldersOnceTheLimitIsPassed)
{
    FakeLister lister = Tree();
    Recorder recorder;
    recorder.limitAfterFiles = 1;  // passed once two files were searched
    FolderWalk walk(lister, {L"*"}, true);
    walk.Run(L"C:\\t", recorder.Actions());
    // The root folder is searched whole (three files) before the test.
    EXPECT_EQ(recorder.files.size(), 3u);
    EXPECT_EQ(lister.listed, Names{L"C:\\t\\"});
    ASSERT_FALSE(walk.PendingFolders().empty());
    EXPECT_FALSE(walk.PendingFolders()[0].Done);
}

TEST(FolderWalk, MissingFolderFindsNothing)
{
    FakeLister lister;
    Recorder recorder;
    FolderWalk(lister, {L"*"}, true).Run(L"C:\\nowhere", recorder.Actions());
    EXPECT_TRUE(recorder.files.empty());
}
