// The built-in keyword lists as "ID_TEXTFILE" resources of the module that
// embeds hilitor.rc (here the test program): the same texts as the engine's
// own copies, in UK English, ending with a NUL byte, and usable by Init.
#include "KeywordListResources.h"
#include "KeywordLists.h"
#include "LineStore.h"

#include <gtest/gtest.h>

namespace velkast::hilitor::testing {
namespace {

TEST(KeywordResources, HoldTheBuiltInListsWithCrLfAndATerminatingNul)
{
    HMODULE module = GetModuleHandleW(nullptr);
    const KeywordListSource source = ResourceKeywordListSource(module);
    for (int number : {203, 204, 205, 207}) {
        SCOPED_TRACE(number);
        const std::optional<std::string> text = source(number);
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, std::string(*BuiltInKeywordList(number)));
        EXPECT_TRUE(text->ends_with("\r\n"));

        HRSRC resource = FindResourceExW(module, L"ID_TEXTFILE", MAKEINTRESOURCEW(number),
                                         MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK));
        ASSERT_NE(resource, nullptr);
        const DWORD size = SizeofResource(module, resource);
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, resource)));
        ASSERT_GT(size, 0u);
        EXPECT_EQ(bytes[size - 1], '\0');
        EXPECT_EQ(size, text->size() + 1);
    }
    EXPECT_FALSE(source(206));
    EXPECT_FALSE(source(3));
}

TEST(KeywordResources, LanguageSetUpLoadsTheListFromTheResources)
{
    LineStore store;
    ASSERT_TRUE(InitLanguage(store, 0, ResourceKeywordListSource(GetModuleHandleW(nullptr))));
    EXPECT_TRUE(store.Scheme().Lookup("class"));
    EXPECT_EQ(store.Scheme().KeywordCount(), 51u);
    EXPECT_TRUE(InitLanguage(store, 2, ResourceKeywordListSource(GetModuleHandleW(nullptr))));
    EXPECT_EQ(store.Scheme().Find("date")->kind, 1);
    // A module without the resources gives no list.
    EXPECT_FALSE(InitLanguage(store, 0, ResourceKeywordListSource(GetModuleHandleW(L"kernel32.dll"))));
}

}  // namespace
}  // namespace velkast::hilitor::testing
