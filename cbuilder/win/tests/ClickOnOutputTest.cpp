// A double-clicked gcc message of the Build pane opens its file in the IDE
// with the caret on its line.
#include "IdeFixture.h"

#include "ClickOnOutput.h"
#include "mdlINIFile.h"

#include "clsDocuments.h"

#include "PumpUntil.h"

namespace cbuilder::win::testing {
namespace {

using velkast::documents::Documents;

class ClickOnOutputInIde : public IdeBuilderTest {
protected:
    void SetUp() override
    {
        IdeBuilderTest::SetUp();
        MakeProject();
        // The option decides whether a gcc message is acted on at all, so it is set before the
        // click; the second test overrides it.
        SaveOption(library, OPTION_COMPILER, std::string("MINGW"));
    }
};

TEST_F(ClickOnOutputInIde, AGccMessageOpensItsFileAtItsLine)
{
    // The message has only the bare file name, whereas the window is looked up by the full path in
    // source.
    ClickOnOutput(library, "shapes.cpp:12: error: 'unused' was not declared in this scope");
    velkast::documents::frmDocument* window = Documents().FindDocument(source.wstring());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible());
    EXPECT_TRUE(velkast::testing::PumpUntil([&] { return window->LineNum() == 12; })) << window->LineNum();
}

TEST_F(ClickOnOutputInIde, AGccMessageOpensNothingWhileTheOptionIsMicrosofts)
{
    SaveOption(library, OPTION_COMPILER, std::string("CL"));
    ClickOnOutput(library, "shapes.cpp:12: error: 'unused' was not declared in this scope");
    EXPECT_EQ(Documents().FindDocument(source.wstring()), nullptr);
}

} // namespace
} // namespace cbuilder::win::testing
