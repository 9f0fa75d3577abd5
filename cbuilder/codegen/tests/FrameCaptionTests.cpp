// The caption bar drawn above a designed form: kinds by border style,
// heights by zoom, flags, the icon an "Icon" value names, and the buttons.
#include "FrameCaption.h"

#include <gtest/gtest.h>

namespace cbuilder::codegen {
namespace {

// The border style has to match whole and in its exact case: "sizeable" and the list form "2 -
// Sizeable" give no caption, just as an empty value does.
TEST(FrameCaption, KindAndHeightFollowTheBorderStyle)
{
    struct Case {
        const char* borderStyle;
        CaptionKind kind;
        long heightAtZoom1;
        long heightAtZoom2;
    };
    // System caption heights 19 (normal) and 15 (small).
    for (const Case& c : {Case{"None", CaptionKind::none, 0, 0}, Case{"FixedSingle", CaptionKind::normal, 18, 36},
                          Case{"Sizeable", CaptionKind::normal, 18, 36},
                          Case{"FixedDialog", CaptionKind::normal, 18, 36},
                          Case{"FixedToolwindow", CaptionKind::small, 15, 30},
                          Case{"SizeableToolwindow", CaptionKind::small, 15, 30}, Case{"", CaptionKind::none, 0, 0},
                          Case{"sizeable", CaptionKind::none, 0, 0}, Case{"2 - Sizeable", CaptionKind::none, 0, 0}}) {
        EXPECT_EQ(CaptionKindOf(c.borderStyle), c.kind) << c.borderStyle;
        // A normal caption loses one unit of the system height before the zoom applies, (19 - 1) *
        // 2 = 36, while a small one keeps it whole, 15 * 2 = 30. Without a caption the height
        // stays 0 at both zooms.
        EXPECT_EQ(CaptionHeight(c.kind, 19, 15, 1), c.heightAtZoom1) << c.borderStyle;
        EXPECT_EQ(CaptionHeight(c.kind, 19, 15, 2), c.heightAtZoom2) << c.borderStyle;
    }
    // 11 is 8 + 2 + 1 and 13 is 8 + 4 + 1, so the two kinds differ only in the bits 2 and 4.
    EXPECT_EQ(CaptionFlags(CaptionKind::small), 11u);
    EXPECT_EQ(CaptionFlags(CaptionKind::normal), 13u);
}

TEST(FrameCaption, TheIconValueNamesAResource)
{
    struct Case {
        const char* value;
        const char* name;  // null: no icon
    };
    // The name starts after the first " - ", so "a - b - c" gives "b - c". That part is trimmed,
    // loses one pair of quotes and has its double space reduced to one. A value without the
    // separator keeps its outer spaces.
    for (const Case& c : {Case{"", nullptr}, Case{"<none>", nullptr}, Case{"1 - IDI_MAIN", "IDI_MAIN"},
                          Case{"101 -   \"My  Icon\"  ", "My Icon"}, Case{"IDI_MAIN", "IDI_MAIN"},
                          Case{"\"IDI_MAIN\"", "IDI_MAIN"}, Case{"\"\"IDI\"\"", "\"IDI\""},
                          Case{"a - b - c", "b - c"}, Case{" IDI ", " IDI "}}) {
        const std::optional<std::string> name = IconNameOfValue(c.value);
        // A missing name is replaced by a text no case expects, so the comparison fails with a
        // readable message instead of throwing on an empty optional.
        if (c.name)
            EXPECT_EQ(name.value_or("<no icon>"), c.name) << c.value;
        else
            EXPECT_FALSE(name) << c.value;
    }
}

TEST(FrameCaption, ButtonsByKindAndProperties)
{
    const CaptionRect caption = {0, 0, 300, 18};
    // After the border style come the maximize and then the minimize property, which is why only
    // the second button below is inactive.
    const std::vector<CaptionButton> sizeable =
        CaptionButtons(caption, 18, CaptionKind::normal, {"Sizeable", "0 - False", "-1 - True"});
    ASSERT_EQ(sizeable.size(), 3u);
    EXPECT_EQ(sizeable[0].kind, CaptionButtonKind::close);
    // Places are counted from the right edge: a margin of 2 puts the right side at 300 - 2 = 298,
    // and a width of 16 puts the left at 282.
    EXPECT_EQ((std::array{sizeable[0].place.left, sizeable[0].place.top, sizeable[0].place.right,
                          sizeable[0].place.bottom}),
              (std::array{282L, 2L, 298L, 16L}));
    EXPECT_FALSE(sizeable[0].inactive);
    // The maximize button is drawn disabled, not left out.
    EXPECT_EQ(sizeable[1].kind, CaptionButtonKind::maximize);
    // One unit lies between maximize and close (281 to 282), but minimize ends at 265, exactly
    // where maximize begins.
    EXPECT_EQ(sizeable[1].place.left, 265);
    EXPECT_EQ(sizeable[1].place.right, 281);
    EXPECT_TRUE(sizeable[1].inactive);
    EXPECT_EQ(sizeable[2].kind, CaptionButtonKind::minimize);
    EXPECT_EQ(sizeable[2].place.left, 249);
    EXPECT_EQ(sizeable[2].place.right, 265);
    EXPECT_FALSE(sizeable[2].inactive);

    // Both properties are set here, yet only one button remains: a dialog border and a small
    // caption rule out the other two.
    EXPECT_EQ(CaptionButtons(caption, 18, CaptionKind::normal, {"FixedDialog", "-1", "-1"}).size(), 1u);
    EXPECT_EQ(CaptionButtons(caption, 15, CaptionKind::small, {"FixedToolwindow", "-1", "-1"}).size(), 1u);
    // A bare "True" counts as unset, like the empty value; the set values above begin with -1.
    const std::vector<CaptionButton> neither =
        CaptionButtons(caption, 18, CaptionKind::normal, {"FixedSingle", "", "True"});
    EXPECT_TRUE(neither[1].inactive);
    EXPECT_TRUE(neither[2].inactive);
}

} // namespace
} // namespace cbuilder::codegen
