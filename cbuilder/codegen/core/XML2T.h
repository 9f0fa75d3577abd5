// XML2T: the output of a wizard's style sheet made plain text again. The
// five entity references are replaced in five passes (&gt;, &lt;, &quot;,
// &apos;, then &amp;), each pass searching from the start after every
// replacement, so "&amp;amp;" ends as "&" and "&amp;lt;" as "&lt;".
#pragma once

#include <string>
#include <string_view>

namespace velkast::codegen {

std::wstring XML2T(std::wstring_view text);

} // namespace velkast::codegen
