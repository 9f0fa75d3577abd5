// The language set-up as hosts drive it by name: Init gives the control's
// own comment tokens and match-case switch the language's values, and a
// colour set afterwards (as the IDE applies its colour settings to every
// editor) leaves the language's tokens in force.
#include "HilitorFixture.h"

#include "DibCanvas.h"

using velkast::com::DispatchDriver;
using velkast::com::Variant;
using velkast::testing::DibCanvas;

namespace {

constexpr COLORREF kCommentColour = RGB(0, 160, 0);

struct LanguageTokens {
    short language;
    const wchar_t* singleLineComment;
    const wchar_t* multiCommentStart;
    const wchar_t* multiCommentEnd;
    const wchar_t* syntaxMatchCase;
};

bool Init(DispatchDriver& editor, short language)
{
    Variant loaded;
    EXPECT_EQ(editor.Call(L"Init", {Variant(language)}, &loaded), S_OK);
    return TextOf(loaded) == L"True";
}

void ExpectTokens(IDispatch* editor, const LanguageTokens& expected)
{
    EXPECT_EQ(GetText(editor, L"SingleLineComment"), expected.singleLineComment) << expected.language;
    EXPECT_EQ(GetText(editor, L"MultiCommentStart"), expected.multiCommentStart) << expected.language;
    EXPECT_EQ(GetText(editor, L"MultiCommentEnd"), expected.multiCommentEnd) << expected.language;
    EXPECT_EQ(GetText(editor, L"SyntaxMatchCase"), expected.syntaxMatchCase) << expected.language;
}

// Loads a Basic file, sets the comment colour after Init as the IDE does,
// rescans, and counts the pixels drawn in the comment colour.
int CommentPixelsOfBasicFile(velkast::activex::ControlSite* site, const char* fixture)
{
    DispatchDriver editor(site->Dispatch());
    Variant loaded;
    EXPECT_EQ(editor.Call(L"Load", {Variant(DataPath(fixture).c_str())}, &loaded), S_OK);
    EXPECT_EQ(TextOf(loaded), L"True");
    EXPECT_TRUE(Init(editor, 2));
    EXPECT_EQ(editor.Put(L"CommentColor", Variant(static_cast<long>(kCommentColour))), S_OK);
    EXPECT_EQ(editor.Call(L"RefreshComplete", {}), S_OK);
    DibCanvas canvas(editorRect.right, editorRect.bottom);
    EXPECT_EQ(site->Draw(canvas.Dc(), canvas.Bounds()), S_OK);
    return canvas.Count(kCommentColour, canvas.Bounds());
}

}  // namespace

TEST_F(HilitorTest, InitGivesTheControlsOwnTokensAndMatchCaseTheLanguagesValues)
{
    auto site = ActiveEditor();
    DispatchDriver editor(site->Dispatch());
    // In an order where every language changes each value the one before left.
    const LanguageTokens languages[] = {
        {0, L"//", L"/*", L"*/", L"True"},
        {2, L"'", L"", L"", L"False"},
        {1, L"//", L"/*", L"*/", L"True"},
        {5, L"'", L"", L"", L"False"},
    };
    for (const LanguageTokens& expected : languages) {
        EXPECT_TRUE(Init(editor, expected.language)) << expected.language;
        ExpectTokens(site->Dispatch(), expected);
    }
    // A number without a colouring list changes nothing.
    EXPECT_FALSE(Init(editor, 3));
    ExpectTokens(site->Dispatch(), languages[3]);
    site->Close();
}

TEST_F(HilitorTest, ABasicFileKeepsItsApostropheCommentsAfterAColourIsSet)
{
    auto site = ActiveEditor();
    EXPECT_GT(CommentPixelsOfBasicFile(site.Get(), "comment.bas"), 0);
    site->Close();
}

TEST_F(HilitorTest, SlashStarOpensNoBlockCommentInABasicFileAfterAColourIsSet)
{
    auto site = ActiveEditor();
    EXPECT_EQ(CommentPixelsOfBasicFile(site.Get(), "slashstar.bas"), 0);
    site->Close();
}
