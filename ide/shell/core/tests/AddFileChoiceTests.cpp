// The Add file commands' titles and filters by kind and project language.
#include "AddFileChoice.h"

#include <gtest/gtest.h>

using namespace velkast::shell;

TEST(AddFileChoice, ImplementationFiltersFollowTheLanguage)
{
    // Languages 2 and 5 share this text. Its last entry has no blank before the parenthesis,
    // unlike "All files (*.*)" in the other rows, and the comparison below is exact, so the
    // difference must stay.
    const std::wstring basic =
        L"Basic files (*.bas)|*.bas|Class files (*.cls)|*.cls|VB form files (*.frm)|*.frm|All files(*.*)|*.*";
    const std::pair<long, std::wstring> cases[] = {
        {0, L"CPP files (*.cpp)|*.cpp|C files (*.c)|*.c|All files (*.*)|*.*"},
        {1, L"JAVA files (*.java)|*.java|All files (*.*)|*.*"},
        {6, L"JAVA files (*.java)|*.java|All files (*.*)|*.*"},
        {2, basic},
        {5, basic},
        {3, L"All files (*.*)|*.*"},
        {254, L"All files (*.*)|*.*"},
    };
    // Languages 3 and 254 still yield a choice, with the all-files entry alone, rather than an
    // empty result.
    for (const auto& [language, filter] : cases) {
        const auto choice = AddFileChoiceFor(kAddImplementation, language);
        // An empty result ends the test here, before the next lines read through it.
        ASSERT_TRUE(choice) << language;
        EXPECT_EQ(choice->title, L"Add implementation file...");
        EXPECT_EQ(choice->filter, filter) << language;
    }
}

TEST(AddFileChoice, DefinitionsOnlyInCAndTheOtherKindsInEveryLanguage)
{
    const auto definition = AddFileChoiceFor(kAddDefinition, 0);
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->title, L"Add definition file...");
    EXPECT_EQ(definition->filter, L"H files (*.h)|*.h|All files (*.*)|*.*");
    // For these languages the result is empty, so a caller must test it before reading the title
    // or filter.
    for (long language : {1L, 2L, 5L, 6L})
        EXPECT_FALSE(AddFileChoiceFor(kAddDefinition, language)) << language;
    // Form and other files do not depend on the language, so one set of expected texts serves the
    // whole loop.
    for (long language : {0L, 1L, 2L}) {
        const auto form = AddFileChoiceFor(kAddForm, language);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->title, L"Add form file...");
        EXPECT_EQ(form->filter, L"Form files (*.form)|*.form|All files (*.*)|*.*");
        const auto other = AddFileChoiceFor(kAddOther, language);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->title, L"Add file...");
        EXPECT_EQ(other->filter, L"All files (*.*)|*.*");
    }
}
