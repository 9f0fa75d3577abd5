// How texts are written into the document: the escaping sets, and
// characters outside ASCII as character references.
#include "XmlTextEscaping.h"

#include <gtest/gtest.h>

namespace velkast::libsift {
namespace {

TEST(XmlTextEscaping, EscapesTheSpecialCharactersAndWritesReferencesForTheRest)
{
    const struct {
        const char* text;
        const char* escaped;
        const char* attribute;
    } cases[] = {
        {"a < b & c", "a &lt; b &amp; c", "a &lt; b &amp; c"},
        {"say \"x\" > y", "say \"x\" &gt; y", "say &quot;x&quot; &gt; y"},
        {"Caf\xC3\xA9", "Caf&#233;", "Caf&#233;"},
        {"\xE2\x82\xAC \xF0\x9F\x98\x80", "&#8364; &#128512;", "&#8364; &#128512;"},
        // Bytes that are no UTF-8 (a code-page text, a cut sequence, an
        // overlong form, a surrogate) each become U+FFFD.
        {"\xE9t\xC3", "&#65533;t&#65533;", "&#65533;t&#65533;"},
        {"\xC0\xAF\xED\xA0\x80", "&#65533;&#65533;&#65533;&#65533;&#65533;",
         "&#65533;&#65533;&#65533;&#65533;&#65533;"},
    };
    for (const auto& test : cases) {
        std::string text, attribute;
        AppendEscapedText(text, test.text);
        AppendEscapedAttribute(attribute, test.text);
        EXPECT_EQ(text, test.escaped);
        EXPECT_EQ(attribute, test.attribute);
    }
}

} // namespace
} // namespace velkast::libsift
