// What the "Change GUID" dialog accepts: a GUID in the C initializer form the
// blocks paste into C++. The text must be shaped like one, braces and commas
// where an initializer has them ("{*,*,*{*,*,*,*,*,*,*,*}*}", "*" any run of
// characters), and between them stand the hexadecimal numbers of the four
// fields and nothing else, so that no code reaches the sources through it.
#pragma once

#include <string_view>

namespace cbuilder::comexport {

// The shape alone: braces and commas as in "{*,*,*{*,*,*,*,*,*,*,*}*}".
bool MatchesGuidPattern(std::string_view text);
// The shape, and a GUID in C initializer form with only blanks after it.
bool IsAcceptedGuidAnswer(std::string_view text);

} // namespace cbuilder::comexport
