// Tables for the set-up of code windows by file kind and extension, the
// language translation and the caret's status text.
#include "DocumentKinds.h"

#include <gtest/gtest.h>

using namespace velkast::documents;

TEST(DocumentKinds, ExtensionsChooseLanguageIconAndColouring)
{
    struct Case { const char* name; long language; const char* icon; bool colouring; };
    // Extensions match in any case. Language 0 is given both to C and script files and to unknown
    // ones, so the colouring flag and the icon are what tell a recognised file from an unknown
    // one.
    const Case cases[] = {
        {"C:\\src\\main.cpp", 0, "FILE_IMPLEMENT", true}, {"a.C", 0, "FILE_IMPLEMENT", true},
        {"script.js", 0, "FILE_IMPLEMENT", true},         {"x.h", 0, "FILE_DEF", true},
        {"x.HPP", 0, "FILE_DEF", true},                   {"x.hxx", 0, "FILE_DEF", true},
        {"App.java", 1, "FILE_IMPLEMENT", true},          {"m.bas", 2, "FILE_IMPLEMENT", true},
        {"f.frm", 2, "FILE_IMPLEMENT", true},             {"c.Cls", 2, "FILE_IMPLEMENT", true},
        {"s.vbs", 2, "FILE_IMPLEMENT", true},             {"readme.txt", 0, "FILE_OTHER", false},
        {"Makefile", 0, "FILE_OTHER", false},
        // Without an extension the text after a folder's "." is taken.
        {"C:\\my.cpp\\Makefile", 0, "FILE_OTHER", false}, {"C:\\dir.h\\notes", 0, "FILE_OTHER", false},
    };
    for (const Case& c : cases) {
        const CodeWindowKind kind = KindOfExternalFile(c.name);
        EXPECT_TRUE(kind.callInit) << c.name;
        EXPECT_EQ(kind.language, c.language) << c.name;
        EXPECT_STREQ(kind.icon, c.icon) << c.name;
        EXPECT_EQ(kind.colouring, c.colouring) << c.name;
    }
}

TEST(DocumentKinds, ProjectKindsFollowTheProjectsLanguage)
{
    const CodeWindowKind implementation = KindOfProjectFile(kImplementationFile, 1);
    EXPECT_TRUE(implementation.callInit);
    EXPECT_EQ(implementation.language, 1);
    EXPECT_STREQ(implementation.icon, "FILE_IMPLEMENT");
    EXPECT_STREQ(KindOfProjectFile(kDefinitionFile, 0).icon, "FILE_DEF");
    // A project file without a kind is set up like an implementation file and still takes the
    // project's language.
    EXPECT_STREQ(KindOfProjectFile(std::nullopt, 2).icon, "FILE_IMPLEMENT");
    EXPECT_EQ(KindOfProjectFile(std::nullopt, 2).language, 2);
    // Form and other files of a project skip the initialisation call, unlike external files of
    // unknown type, which get it without colouring.
    for (short other : {kFormFile, kOtherFile}) {
        const CodeWindowKind kind = KindOfProjectFile(other, 0);
        EXPECT_FALSE(kind.callInit);
        EXPECT_FALSE(kind.colouring);
        EXPECT_STREQ(kind.icon, "FILE_OTHER");
    }
}

TEST(DocumentKinds, ProjectLanguagesMapOntoTheEditorsLists)
{
    // The index is the project's language. 1 and 6 give 1, 2 and 5 give 2, and the rest give 0, as
    // does a negative number. The table needs an entry for each value up to the loop's bound.
    const short expected[] = {0, 1, 2, 0, 0, 2, 1, 0, 0};
    for (long language = 0; language <= 8; ++language)
        EXPECT_EQ(TranslateLanguage(language), expected[language]) << language;
    EXPECT_EQ(TranslateLanguage(-1), 0);
}

TEST(DocumentKinds, CaretStatusTexts)
{
    // A selection length of 0 leaves the selection part out of the text.
    EXPECT_EQ(CaretStatusText(3, 7, 0), "Line 3 Col 7");
    EXPECT_EQ(CaretStatusText(12, 1, 4), "Line 12 Col 1 selection length 4 chars");
}
