// The palette's built-in tools and the saved ActiveX tools of section
// "Toolbox".
#include "PaletteTools.h"

#include <gtest/gtest.h>

#include <map>

using namespace velkast::documents;

namespace {

ToolboxReader ReaderOf(const std::map<std::wstring, std::wstring>& store)
{
    // The reader holds a reference to the store, so the map must outlive it. A temporary map lasts
    // only to the end of the full expression that calls the reader.
    return [&store](const std::wstring& key, const std::wstring& defaultValue) {
        const auto found = store.find(key);
        // An absent key gives the caller's default, while a key stored with empty text gives that
        // empty text.
        return found == store.end() ? defaultValue : found->second;
    };
}

}

TEST(PaletteTools, BuiltInToolsAreButtonsTwoToEighteen)
{
    const std::vector<BuiltInTool>& tools = BuiltInTools();
    // The first button has no entry in the table, so tools[i] is button i + 2. The assertion also
    // stops the test before the indexes below could read past a shorter table.
    ASSERT_EQ(static_cast<long>(tools.size()) + 1, kBuiltInButtons);
    EXPECT_STREQ(tools.front().tag, L"Shape!Line");
    EXPECT_STREQ(tools[3].key, L"Round Rectangle");
    EXPECT_EQ(tools[2].picture, kFallbackPicture);
    EXPECT_STREQ(tools[14].tooltip, L"Scoll bar horizontal");
    EXPECT_STREQ(tools.back().tag, L"Control!Generic");
    EXPECT_EQ(tools.back().picture, 20);
    // Saving writes only ActiveX tools, so a built-in tag taken for one would end up among the
    // saved tools.
    for (const BuiltInTool& tool : tools)
        EXPECT_FALSE(IsActiveXTag(tool.tag)) << tool.tag;
}

TEST(PaletteTools, ActiveXTagsAreEverythingButShapesAndControls)
{
    EXPECT_TRUE(IsActiveXTag(L"Edit.Ctl"));
    EXPECT_TRUE(IsActiveXTag(L"{0A1B2C3D-0000-0000-0000-000000000000}"));
    EXPECT_TRUE(IsActiveXTag(L"shape!Line"));  // case counts
    EXPECT_FALSE(IsActiveXTag(L""));
    EXPECT_FALSE(IsActiveXTag(L"Shape!"));
    EXPECT_FALSE(IsActiveXTag(L"Control!Anything"));
}

TEST(PaletteTools, SavedToolsLoadFromNineteenToTheCountSkippingIncompleteOnes)
{
    const std::map<std::wstring, std::wstring> store{
        {L"ButtonsCount", L"21"},
        {L"Button19_Tag", L"A.Ctl"},   {L"Button19_Tooltip", L"A"},   {L"Button19_Picture", L"a.ocx, 1"},
        {L"Button20_Tag", L"B.Ctl"},   {L"Button20_Tooltip", L""},    {L"Button20_Picture", L"b.ocx, 1"},
        {L"Button21_Tag", L"C.Ctl"},   {L"Button21_Tooltip", L"C"},
        {L"Button22_Tag", L"Old.Ctl"}, {L"Button22_Tooltip", L"Old"},  // above the count: ignored
    };
    const std::vector<SavedTool> tools = ReadSavedTools(ReaderOf(store));
    // Button 20 is dropped for its empty tooltip, while button 21 loads without a picture. A
    // tool's index therefore does not give its button number: tools[1] is button 21.
    ASSERT_EQ(tools.size(), 2u);
    EXPECT_EQ(tools[0].tag, L"A.Ctl");
    EXPECT_EQ(tools[0].picture, L"a.ocx, 1");
    EXPECT_EQ(tools[1].tag, L"C.Ctl");
    EXPECT_EQ(tools[1].tooltip, L"C");
    EXPECT_EQ(tools[1].picture, L"");
}

TEST(PaletteTools, CountsThatLoadNothing)
{
    // Button 19 is complete in each store, so only the count can keep it out. Even the huge count
    // loads nothing, not just the buttons that exist.
    for (const wchar_t* count : {L"", L"18", L"3", L"-5", L"many", L"99999999", L"1\x0131"}) {
        const std::map<std::wstring, std::wstring> store{
            {L"ButtonsCount", count}, {L"Button19_Tag", L"A.Ctl"}, {L"Button19_Tooltip", L"A"}};
        EXPECT_TRUE(ReadSavedTools(ReaderOf(store)).empty()) << count;
    }
    EXPECT_TRUE(ReadSavedTools(ReaderOf({})).empty());
}

TEST(PaletteTools, SavingWritesActiveXToolsAtTheirPositionsThenTheCount)
{
    // The list starts with blank entries for the built-in buttons, and index i is button i + 1.
    // The two tools pushed below therefore become buttons 19 and 20.
    std::vector<SavedTool> buttons(kBuiltInButtons);
    buttons[1] = {L"Shape!Line", L"Line", L""};
    buttons[6] = {L"Control!Image", L"Image", L""};
    buttons.push_back({L"A.Ctl", L"A", L"a.ocx, 1"});
    buttons.push_back({L"C.Ctl", L"C", L""});
    const std::vector<std::pair<std::wstring, std::wstring>> expected{
        {L"Button19_Picture", L"a.ocx, 1"}, {L"Button19_Tag", L"A.Ctl"}, {L"Button19_Tooltip", L"A"},
        {L"Button20_Picture", L""},         {L"Button20_Tag", L"C.Ctl"}, {L"Button20_Tooltip", L"C"},
        {L"ButtonsCount", L"20"}};
    // The pairs are compared in order: picture, tag and tooltip for each button, then the count.
    // The count is the number of all buttons, 20, which ReadSavedTools takes as the last position
    // to read.
    EXPECT_EQ(SavedToolboxValues(buttons), expected);
    EXPECT_EQ(SavedToolboxValues({{L"", L"", L""}}),
              (std::vector<std::pair<std::wstring, std::wstring>>{{L"ButtonsCount", L"1"}}));
}
