// The builder's menu items and toolbar buttons as the menu service is asked
// to add and remove them, and the answers to the IDE's questions whether an
// item is enabled.
#include "AddinFixture.h"

namespace cbuilder::addin::testing {
namespace {

// These tests check what the builder asks of the menu service and how it answers questions about
// its items. SetUp connects the builder to the recording IDE object and empties the call log. Each
// test then sends numbered events and reads two things: the answer that comes back and the calls
// left in the log. Opening and closing a project are compared as whole ordered lists, so an added,
// missing or moved call fails the test. Captions must match to the character, the tab and shortcut
// text included.
class BuilderMenus : public AddinTest {
protected:
    void SetUp() override
    {
        AddinTest::SetUp();
        Connect();
        // Calls logged while connecting are dropped here, after Connect, so that the lists
        // compared below hold only what a test's own events caused.
        ide_.calls.clear();
    }

    // Sends event 130 with the caption and turns the answer into a bool. The answer has to be a
    // real VT_BOOL, and only VARIANT_TRUE, which is -1, counts as enabled; a plain 1 would read as
    // false.
    bool Enabled(const wchar_t* caption)
    {
        const Variant answer = Event(130, Variant(caption));
        EXPECT_EQ(answer.Type(), VT_BOOL) << caption;
        return V_BOOL(&answer.Get()) == VARIANT_TRUE;
    }

    // The calls to the menu service, in order.
    std::vector<std::wstring> MenuCalls() const
    {
        // Keeps the logged order and leaves out entries that begin with GetMenuHandler, so the
        // expected lists do not depend on how often the builder fetches the menu service.
        std::vector<std::wstring> found;
        for (const std::wstring& call : ide_.calls) {
            if (call.rfind(L"GetMenuHandler", 0) != 0)
                found.push_back(call);
        }
        return found;
    }
};

TEST_F(BuilderMenus, OpeningAProjectAddsTheItemsButtonsAndStatusTexts)
{
    EXPECT_EQ(Text(Event(22, Variant(L"sample.vkp"))), L"0");
    // An AddMenu entry reads caption, menu, 0, where menu 2 takes the Project items and menu 3 the
    // Tools items. The 18 items come first, then the 5 buttons, then 14 SetAddMenuInfo calls.
    // Those 14 are the items without the three entries -1, -1 and -2 and without the batch build,
    // which gets no status text. Only Build, Run, Debug and Stop pass an object as the last part.
    const std::vector<std::wstring> expected = {
        L"AddMenu|&Build project\tF7|2|0",
        L"AddMenu|Rebuild &All\tShift+F7|2|0",
        L"AddMenu|Ba&tch build...|2|0",
        L"AddMenu|&Run\tCtrl+F5|2|0",
        L"AddMenu|D&ebug\tF5|2|0",
        L"AddMenu|&Delete temp files|2|0",
        L"AddMenu|&Stop compilation|2|0",
        L"AddMenu|&Tab order|3|0",
        L"AddMenu|&Property connection wizard|3|0",
        L"AddMenu|-1|3|0",
        L"AddMenu|C++ Builder &Options|3|0",
        L"AddMenu|-1|3|0",
        L"AddMenu|&Import from other programs|3|0",
        L"AddMenu|-2|2|0",
        L"AddMenu|P&roject properties|2|0",
        L"AddMenu|Set &active configuration|2|0",
        L"AddMenu|OLE &wizard|2|0",
        L"AddMenu|&Resource editor|3|0",
        L"AddToolbarButton|Compile one file|<object>|Compile one file",
        L"AddToolbarButton|Build project|<object>|Build project",
        L"AddToolbarButton|Stop compilation|<object>|Stop compilation",
        L"AddToolbarButton|Run project|<object>|Run project",
        L"AddToolbarButton|Debug project|<object>|Debug project",
        L"SetAddMenuInfo|&Build project\tF7|2|0|Builds current project|<object>",
        L"SetAddMenuInfo|Rebuild &All\tShift+F7|2|0|Rebuilds current project|<nothing>",
        L"SetAddMenuInfo|&Run\tCtrl+F5|2|0|Runs your program|<object>",
        L"SetAddMenuInfo|D&ebug\tF5|2|0|Starts system debugger and debugs the project|<object>",
        L"SetAddMenuInfo|&Delete temp files|2|0|Deletes temporary files created by the compilation|<nothing>",
        L"SetAddMenuInfo|&Stop compilation|2|0|Stops current build process|<object>",
        L"SetAddMenuInfo|P&roject properties|2|0|Shows compiling, linking and other options of the project|<nothing>",
        L"SetAddMenuInfo|Set &active configuration|2|0|Selects active configuration for the project|<nothing>",
        L"SetAddMenuInfo|OLE &wizard|2|0|Exports application functions to the world using OLE and COM "
        L"technology|<nothing>",
        L"SetAddMenuInfo|&Tab order|3|0|Sets tab order of the controls on the form|<nothing>",
        L"SetAddMenuInfo|&Property connection wizard|3|0|Property wizard - connects properties between "
        L"controls|<nothing>",
        L"SetAddMenuInfo|C++ Builder &Options|3|0|C++ - specific settings|<nothing>",
        L"SetAddMenuInfo|&Import from other programs|3|0|Imports the existing files into project|<nothing>",
        L"SetAddMenuInfo|&Resource editor|3|0|Edits resources of the application|<nothing>",
    };
    EXPECT_EQ(MenuCalls(), expected);
}

TEST_F(BuilderMenus, ClosingTheProjectRemovesEveryItemAndButton)
{
    // No project was opened in this test, so the removal calls are expected even when the items
    // were not added before.
    EXPECT_EQ(Text(Event(23)), L"0");
    // The order is not simply that of adding: the resource editor goes before the -2 entry here
    // but is added last, and the buttons start with Build instead of Compile. A new item needs an
    // entry in this list as well as in the one for opening.
    const std::vector<std::wstring> expected = {
        L"DeleteMenu|&Build project\tF7|2|0",
        L"DeleteMenu|Rebuild &All\tShift+F7|2|0",
        L"DeleteMenu|Ba&tch build...|2|0",
        L"DeleteMenu|&Run\tCtrl+F5|2|0",
        L"DeleteMenu|D&ebug\tF5|2|0",
        L"DeleteMenu|&Delete temp files|2|0",
        L"DeleteMenu|&Stop compilation|2|0",
        L"DeleteMenu|&Tab order|3|0",
        L"DeleteMenu|&Property connection wizard|3|0",
        L"DeleteMenu|-1|3|0",
        L"DeleteMenu|C++ Builder &Options|3|0",
        L"DeleteMenu|-1|3|0",
        L"DeleteMenu|&Import from other programs|3|0",
        L"DeleteMenu|&Resource editor|3|0",
        L"DeleteMenu|-2|2|0",
        L"DeleteMenu|P&roject properties|2|0",
        L"DeleteMenu|Set &active configuration|2|0",
        L"DeleteMenu|OLE &wizard|2|0",
        L"RemoveToolbarButton|Build project",
        L"RemoveToolbarButton|Run project",
        L"RemoveToolbarButton|Stop compilation",
        L"RemoveToolbarButton|Compile one file",
        L"RemoveToolbarButton|Debug project",
    };
    EXPECT_EQ(MenuCalls(), expected);
}

TEST_F(BuilderMenus, ItemsAreEnabledByTheirKind)
{
    // No build runs: the build items are enabled, Stop is not.
    for (const wchar_t* caption : {L"&Build project\tF7", L"Rebuild &All\tShift+F7", L"Ba&tch build...",
                                   L"&Run\tCtrl+F5", L"D&ebug\tF5", L"&Delete temp files"})
        EXPECT_TRUE(Enabled(caption)) << caption;
    EXPECT_FALSE(Enabled(L"&Stop compilation"));
    for (const wchar_t* caption : {L"C++ Builder &Options", L"&Import from other programs", L"P&roject properties",
                                   L"Set &active configuration", L"OLE &wizard", L"&Resource editor"})
        EXPECT_TRUE(Enabled(caption)) << caption;
    // Leaving off the tab and shortcut is enough to make a caption unknown: "&Build project" is
    // refused although "&Build project\tF7" is enabled above.
    for (const wchar_t* caption : {L"-1", L"-2", L"&Build project", L"Something else", L""})
        EXPECT_FALSE(Enabled(caption)) << caption;

    // The form items follow the current form designer window.
    EXPECT_FALSE(Enabled(L"&Tab order"));
    EXPECT_FALSE(Enabled(L"&Property connection wizard"));
    // The IDE object itself serves as the current form, so the two answers turn from false to true
    // with no project event in between. The pointer is cleared again at the end of the test.
    ide_.currentForm = &ide_;
    EXPECT_TRUE(Enabled(L"&Tab order"));
    EXPECT_TRUE(Enabled(L"&Property connection wizard"));
    ide_.currentForm = nullptr;
}

TEST_F(BuilderMenus, AnItemOrButtonTheAddinDidNotAddDoesNothing)
{
    // Event 131 carries an item's caption and event 133 a button's name. Unknown ones still answer
    // 0, the same answer as for a handled event, so the empty call log below is what shows that no
    // menu call was made.
    for (const wchar_t* caption : {L"&Build project", L"Unknown", L"-1"})
        EXPECT_EQ(Text(Event(131, Variant(caption))), L"0");
    EXPECT_EQ(Text(Event(133, Variant(L"Unknown button"))), L"0");
    EXPECT_TRUE(MenuCalls().empty());
}

} // namespace
} // namespace cbuilder::addin::testing
