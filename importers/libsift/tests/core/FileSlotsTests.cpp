// The importer's slots: filling them, and which transforms an import runs.
#include "FileSlots.h"

#include <gtest/gtest.h>

namespace velkast::libsift {
namespace {

TEST(FileSlots, KeepAtMostSixteenPathsAndEmptyTheRestFirst)
{
    std::vector<std::string> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back("sheet" + std::to_string(i) + ".xsl");
    FileSlots slots;
    EXPECT_EQ(slots.Fill(twenty), 16u);
    EXPECT_EQ(slots[15], "sheet15.xsl");
    EXPECT_EQ(slots.Fill({"one.xsl"}), 1u);
    EXPECT_EQ(slots[0], "one.xsl");
    EXPECT_EQ(slots[1], "");
    EXPECT_EQ(slots.Fill({}), 0u);
    EXPECT_EQ(slots[0], "");
}

// Sheets in slots 0 and 2, outputs in 0, 1 and 2: two transforms, the
// second writing output 2; output 1 has no sheet and is ignored. A sheet
// without output still runs.
TEST(FileSlots, EverySlotWithASheetRunsWithItsOwnOutput)
{
    FileSlots sheets, outputs;
    sheets.Fill({"a.xsl", "", "c.xsl", "d.xsl"});
    outputs.Fill({"a.h", "b.h", "c.h"});
    const std::vector<TransformStep> steps = TransformSteps(sheets, outputs);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].slot, 0u);
    EXPECT_EQ(steps[0].output, "a.h");
    EXPECT_EQ(steps[1].slot, 2u);
    EXPECT_EQ(steps[1].sheet, "c.xsl");
    EXPECT_EQ(steps[1].output, "c.h");
    EXPECT_EQ(steps[2].output, "");
}

} // namespace
} // namespace velkast::libsift
