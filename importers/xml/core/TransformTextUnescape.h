// Turns the text that an XSL transform hands back into plain source text:
// the entities the XML component writes for the special characters become
// the characters again, and a doubled carriage return becomes one.
#pragma once

#include <string>

namespace velkast::xml {

enum class UnescapePasses {
    // "&lt;", "&gt;", "&amp;", "&quot;", "&apos;", then "\r\r".
    EntitiesAndLineEnds,
    // The five entities only, line ends as they stand.
    EntitiesOnly,
};

// Runs the passes in order over the text, in place. Each pass replaces its
// pattern until none is left, as if every search began again at the start
// after each replacement ("&amp;amp;" becomes "&"), but in one sweep.
void UnescapeTransformText(std::string& text, UnescapePasses passes);

} // namespace velkast::xml
