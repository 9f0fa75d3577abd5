// Line store and undo ring: line table edges, bookmarks, save text and the
// ring's capacity.
#include "LineStore.h"
#include "PackedPosition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkast::hilitor {
namespace {

void Fill(LineStore& store, const std::vector<std::string>& lines)
{
    store.Clear();
    for (std::size_t i = 0; i < lines.size(); ++i)
        (i == 0 ? store.Get(1) : store.Append())->SetText(lines[i]);
}

std::vector<std::string> Texts(const LineStore& store)
{
    std::vector<std::string> texts;
    for (int i = 1; i <= store.Count(); ++i)
        texts.push_back(store.Text(i));
    return texts;
}

TEST(LineStore, RemovingLinesKeepsOneEmptyLineAtTheEnd)
{
    LineStore store;
    Fill(store, {"only"});
    store.RemoveLine(1);
    EXPECT_EQ(Texts(store), std::vector<std::string>{""});

    Fill(store, {"a", "b", ""});
    store.RemoveLine(3);
    EXPECT_EQ(Texts(store), (std::vector<std::string>{"a", "b", ""}));

    Fill(store, {"a", "b", "c", "d"});
    store.RemoveLinesAfter(1, 2);
    EXPECT_EQ(Texts(store), (std::vector<std::string>{"a", "d", ""}));
}

// Get answers null outside 1 to Count, so its callers must check. Length and Text fall back to 0
// and an empty string.
TEST(LineStore, OutOfRangeLinesAreRefused)
{
    LineStore store;
    Fill(store, {"a"});
    EXPECT_EQ(store.Get(0), nullptr);
    EXPECT_EQ(store.Get(2), nullptr);
    EXPECT_EQ(store.Length(7), 0);
    EXPECT_EQ(store.Text(-1), "");
    EXPECT_FALSE(store.InsertLines(5, 1));
}

TEST(LineStore, CapacityIsEnforced)
{
    LineStore store;
    // An excessive Resize is cut to the limit, whereas Append and InsertLines refuse to go beyond
    // it.
    store.Resize(40000);
    EXPECT_EQ(store.Count(), LineStore::kMaxLines);
    EXPECT_EQ(store.Append(), nullptr);
    EXPECT_FALSE(store.InsertLines(1, 1));
    EXPECT_EQ(store.Count(), LineStore::kMaxLines);
    store.Resize(3);
    EXPECT_TRUE(store.InsertLines(2, 2));
    EXPECT_EQ(store.Count(), 5);
}

TEST(LineStore, SaveTextWritesLeadingSpacesAsTabs)
{
    LineStore store;
    Fill(store, {"      six", "   three", "    four x    ", "", "\tkept"});
    // With a tab width of 4, six leading spaces become a tab and two spaces, while three stay as
    // they are. Trailing spaces survive, and the last line gets a line break too.
    EXPECT_EQ(store.SaveText(false, 4), "\t  six\r\n   three\r\n\tfour x    \r\n\r\n\tkept\r\n");
    EXPECT_EQ(store.SaveText(true, 4), "\t  six\n   three\n\tfour x    \n\n\tkept\n");
    // JoinedText, unlike SaveText, leaves the leading spaces alone.
    EXPECT_EQ(store.JoinedText(2, 3, false), "   three\r\n    four x    \r\n");
}

TEST(LineStore, BookmarksWrapAroundInBothDirections)
{
    LineStore store;
    Fill(store, {"1", "2", "3", "4", "5", "6"});
    // Without bookmarks the given line itself comes back, so callers get a valid line and no
    // failure value.
    EXPECT_EQ(store.NextBookmark(3), 3);
    EXPECT_EQ(store.PreviousBookmark(3), 3);
    store.Get(2)->bookmark = true;
    store.Get(5)->bookmark = true;
    EXPECT_EQ(store.NextBookmark(2), 5);
    EXPECT_EQ(store.NextBookmark(5), 2);
    EXPECT_EQ(store.PreviousBookmark(5), 2);
    EXPECT_EQ(store.PreviousBookmark(2), 5);
    EXPECT_EQ(store.PreviousBookmark(1), 5);
}

TEST(UndoRing, KeepsTheNewest256EntriesNewestFirst)
{
    LineStore store;
    // The 257th push overwrites entry 1, so popping yields 257 down to 2.
    for (int i = 1; i <= 257; ++i)
        store.Push(kUndoInsertion, i, i, std::to_string(i));
    for (int i = 257; i >= 2; --i) {
        const auto entry = store.Pop();
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->a, i);
        EXPECT_EQ(entry->text, std::to_string(i));
    }
    EXPECT_FALSE(store.Pop());
    // Popping an empty ring again must not step back into old entries.
    EXPECT_FALSE(store.Pop());
}

TEST(UndoRing, NothingIsRecordedWhileRecordingIsOff)
{
    LineStore store;
    store.Push(kUndoDeletion, 1, 1, "kept");
    store.SetRecording(false);
    store.Push(kUndoDeletion, 2, 2, "dropped");
    EXPECT_EQ(store.Pop()->text, "kept");
    EXPECT_FALSE(store.Pop());
    store.Push(kUndoDeletion, 3, 3, "x");
    // Recording is still off here, so this shows that ResetUndo both empties the ring and turns
    // recording on.
    store.ResetUndo();
    EXPECT_TRUE(store.Recording());
    EXPECT_FALSE(store.Pop());
}

TEST(PackedPosition, ColumnsBeyondTheLimitStayOnTheirLine)
{
    EXPECT_EQ(PackPosition(3, 7), 3 * 8192 + 7);
    const auto packed = PackPosition(3, 9000);
    EXPECT_EQ(PackedLine(packed), 3);
    EXPECT_EQ(PackedColumn(packed), kPackedColumnLimit);
}

}  // namespace
}  // namespace velkast::hilitor
