// Handing the control's properties to a new engine: each value lands in the
// view, the scheme or the store it belongs to.
#include "ControlProperties.h"
#include "EngineFixture.h"

#include <set>

namespace velkast::hilitor::testing {
namespace {

// Checks that the table of persisted properties repeats no name or dispatch id, and that
// CopyIntoEngine hands each value to its owner: selection, bookmark and margin settings to the
// view, colouring rules to the scheme, match-case to the store and the freeze to the engine. The
// first test relies on sets dropping duplicates, so a set smaller than the table means a repeat.
TEST(ControlProperties, EachPersistedNameAndMemberAppearsOnce)
{
    std::set<std::string_view> names;
    std::set<int> ids;
    for (const PersistedProperty& property : PersistedProperties()) {
        names.insert(property.persistedName);
        ids.insert(property.dispatchId);
    }
    EXPECT_EQ(names.size(), PersistedProperties().size());
    EXPECT_EQ(ids.size(), PersistedProperties().size());
}

TEST_F(EngineTest, CopyingPropertiesReachesViewSchemeAndStore)
{
    ControlProperties properties;
    // These first five colours differ from one another, so a swap among them would fail a check
    // below.
    properties.commentColor = 0x000001;
    properties.stringColor = 0x000002;
    properties.reservedWordColor = 0x000003;
    properties.selectionForeColor = 0x000004;
    properties.selectionBackColor = 0x000005;
    properties.bookmarkColor = 0x80000005;
    properties.leftMarginColor = 0x8000000F;
    properties.leftMargin = 24;
    properties.syntaxColoring = false;
    properties.changeWords = false;
    properties.syntaxMatchCase = true;
    properties.multiCommentStart = "(*";
    properties.multiCommentEnd = "*)";
    properties.singleLineComment = "'";
    properties.freezeUpdate = true;

    // The function passed in keeps a colour's low byte: 0x80000005 becomes 0x05 and 0x8000000F
    // becomes 0x0F, while the colours 1 to 5 would come out unchanged.
    CopyIntoEngine(properties, engine, [](Colour colour) { return colour & 0xFF; });

    const SelectionView& view = engine.View();
    EXPECT_EQ(view.selectionForeColour, 0x000004u);
    EXPECT_EQ(view.selectionBackColour, 0x000005u);
    EXPECT_EQ(view.bookmarkColour, 0x05u);
    EXPECT_EQ(view.leftMarginColour, 0x0Fu);
    EXPECT_EQ(view.leftMargin, 24);
    // The last term is the left margin of 24 set above, which narrows the text area.
    EXPECT_EQ(engine.TextAreaWidth(), 16 + 40 * kCharWidth + 1 - 24);
    const SyntaxScheme& scheme = engine.Store().Scheme();
    EXPECT_EQ(scheme.commentColour, 0x000001u);
    EXPECT_EQ(scheme.stringColour, 0x000002u);
    EXPECT_EQ(scheme.keywordColour, 0x000003u);
    EXPECT_FALSE(scheme.colouring);
    EXPECT_FALSE(scheme.retype);
    EXPECT_EQ(scheme.blockStart, "(*");
    EXPECT_EQ(scheme.blockEnd, "*)");
    EXPECT_EQ(scheme.lineComment, "'");
    EXPECT_TRUE(engine.Store().matchCase);
    EXPECT_TRUE(engine.Frozen());
}

}  // namespace
}  // namespace velkast::hilitor::testing
