// Tables of the extension box: splitting, project mode and the name test.
#include "ExtensionPatterns.h"

#include <gtest/gtest.h>

using namespace velkast::workspace;
using Patterns = std::vector<std::wstring>;

// Checks how the text of the extension box becomes a list of patterns and how file names are
// tested against it. The text is split at semicolons, trimmed and upper-cased; names are then
// compared with the result. One entry of the box stands for the project's files instead of a
// pattern.
TEST(SplitExtensionPatterns, Table)
{
    struct Case {
        const wchar_t* ext;
        Patterns patterns;
    };
    const Case cases[] = {
        {L"*.c; *.H ;", {L"*.C", L"*.H"}},
        {L"*.cpp;*.c;*.h", {L"*.CPP", L"*.C", L"*.H"}},
        {L"", {L"*.*"}},
        {L"  *.cpp  ", {L"*.CPP"}},
        {L";", {L""}},                      // a piece before ";" is kept even when empty
        {L"*.c;;*.h", {L"*.C", L"", L"*.H"}},
        {L"   ", {}},                       // blanks only: nothing to match
        {L"main.c", {L"MAIN.C"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitExtensionPatterns(c.ext), c.patterns) << c.ext;
}

TEST(SearchesProject, OnlyTheFirstEntryAsLastPiece)
{
    EXPECT_TRUE(SearchesProject(ExtensionEntries()[0]));
    EXPECT_TRUE(SearchesProject(L"*.c; In all project files (impl. + def) "));
    // The piece is trimmed before it is compared, but its case must match, as the next line shows.
    EXPECT_FALSE(SearchesProject(L"in all project files (impl. + def)"));
    EXPECT_FALSE(SearchesProject(L"In all project files (impl. + def);*.c"));
    for (std::size_t i = 1; i < ExtensionEntries().size(); ++i)
        EXPECT_FALSE(SearchesProject(ExtensionEntries()[i]));
}

TEST(ExtensionEntries, InOrder)
{
    // The order matters: the project entry must come first, since SearchesProject is tested
    // against entry 0.
    const Patterns expected = {L"In all project files (impl. + def)", L"*.cpp;*.c;*.h;*.hxx;*.hpp;*.java;*.bas;*.cls",
                               L"*.cpp;*.c;*.h", L"*.cpp", L"*.c", L"*.h;*.hxx;*.hpp", L"*.form", L"*.java", L"*.bas",
                               L"*.cls", L"*.htm;*.html", L"*.*"};
    EXPECT_EQ(ExtensionEntries(), expected);
}

TEST(NameMatchesPatterns, NamesAreUpperCased)
{
    const Patterns patterns = SplitExtensionPatterns(L"*.c; *.H ;");
    EXPECT_TRUE(NameMatchesPatterns(L"main.c", patterns));
    EXPECT_TRUE(NameMatchesPatterns(L"Util.h", patterns));
    // A pattern must cover the whole name, so "*.C" does not match "main.cpp".
    EXPECT_FALSE(NameMatchesPatterns(L"main.cpp", patterns));
    EXPECT_FALSE(NameMatchesPatterns(L"readme", patterns));
    EXPECT_FALSE(NameMatchesPatterns(L"main.c", {}));
    // Here "#" matches the digit 1.
    EXPECT_TRUE(NameMatchesPatterns(L"x1.txt", SplitExtensionPatterns(L"x#.txt")));
}
