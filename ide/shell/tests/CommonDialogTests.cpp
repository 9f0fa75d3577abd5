// The colour dialog's custom colours in the settings and the font dialog's
// fonts, with the real dialogs answered by message.
#include "mdlCommonDialog.h"

#include "Bstr.h"
#include "DialogResponder.h"
#include "Settings.h"

#include <gtest/gtest.h>

using namespace velkast::shell;
using velkast::forms::GetSetting;
using velkast::forms::SaveSetting;
using velkast::testing::DialogResponder;

namespace {

// Drives the real colour and font dialogs through a responder and checks what the wrappers return
// and store. The colour tests start from settings with one valid entry, one unreadable entry and
// the others missing, so a single OK exercises the three ways an entry is read. The font test
// passes a start font through the dialog and reads the result back through IFont.
const wchar_t kApp[] = L"Velkast";
const wchar_t kSection[] = L"User Colors";

class CustomColours : public ::testing::Test {
protected:
    void SetUp() override
    {
        velkast::forms::DeleteSetting(kApp, kSection);
        SaveSetting(kApp, kSection, L"1", L"255");
        SaveSetting(kApp, kSection, L"3", L"blue");
    }
    void TearDown() override { velkast::forms::DeleteSetting(kApp, kSection); }
};

}

TEST_F(CustomColours, OkReturnsTheColourAndWritesAllSixteenBack)
{
    // No colour has the value -1, so the later check proves that the result was written, on cancel
    // as well as on OK.
    long chosen = -1;
    DialogResponder responder(L"ok");
    EXPECT_TRUE(ColorDialog(nullptr, 0x00FF00, chosen));
    EXPECT_EQ(responder.OtherDialogTitles().size(), 1u);
    EXPECT_EQ(chosen, 0x00FF00);
    EXPECT_EQ(GetSetting(kApp, kSection, L"1"), L"255");
    // 16777215 is 0xFFFFFF, with red, green and blue all at 255.
    EXPECT_EQ(GetSetting(kApp, kSection, L"2"), L"16777215") << "a missing colour is white";
    EXPECT_EQ(GetSetting(kApp, kSection, L"3"), L"16777215") << "so is one stored as other text";
    EXPECT_EQ(GetSetting(kApp, kSection, L"16"), L"16777215");
}

TEST_F(CustomColours, CancelKeepsTheStartColourAndWritesNothing)
{
    long chosen = -1;
    DialogResponder responder(L"");
    EXPECT_FALSE(ColorDialog(nullptr, 0x123456, chosen));
    EXPECT_EQ(chosen, 0x123456);
    // The default "none" is returned only if the value is absent, which shows that cancel did not
    // fill in the missing colours.
    EXPECT_EQ(GetSetting(kApp, kSection, L"2", L"none"), L"none");
    EXPECT_EQ(GetSetting(kApp, kSection, L"3"), L"blue");
}

namespace {

velkast::com::ComPtr<IFont> MakeFont(const wchar_t* name, long points)
{
    velkast::com::ComPtr<IFont> font;
    FONTDESC description{sizeof(FONTDESC), const_cast<LPOLESTR>(name), {}, FW_BOLD, DEFAULT_CHARSET, TRUE, FALSE, FALSE};
    // A CY holds its amount times 10000, so 12 points are stored as 120000. The result of the
    // creation is not checked here; callers test the pointer.
    description.cySize.int64 = points * 10000;
    OleCreateFontIndirect(&description, IID_IFont, font.ReceiveVoid());
    return font;
}

}

TEST(FontDialog, OkGivesANewFontAsChosenAndCancelGivesNone)
{
    velkast::com::ComPtr<IFont> start = MakeFont(L"Tahoma", 12);
    ASSERT_TRUE(start.Get());
    {
        // The inner scope ends this responder before the next one, which answers differently, is
        // created.
        DialogResponder responder(L"");
        EXPECT_FALSE(FontDialog(nullptr, start.Get()).Get());
    }
    DialogResponder responder(L"ok");
    velkast::com::ComPtr<IFont> chosen = FontDialog(nullptr, start.Get());
    ASSERT_TRUE(chosen.Get());
    EXPECT_NE(chosen.Get(), start.Get());
    velkast::com::Bstr name;
    CY size{};
    // Both start as FALSE, so the checks below pass only if the bold and italic of the start font
    // came through the dialog.
    BOOL bold = FALSE, italic = FALSE;
    chosen->get_Name(name.Receive());
    chosen->get_Size(&size);
    chosen->get_Bold(&bold);
    chosen->get_Italic(&italic);
    // The dialog shows the installed face nearest to the start font.
    EXPECT_FALSE(name.View().empty());
    EXPECT_NEAR(static_cast<double>(size.int64) / 10000, 12, 1) << "about 12 points";
    EXPECT_TRUE(bold);
    EXPECT_TRUE(italic);
}
