// The class list that the control style sheet writes beside the wrapper
// ("class_data.temp"): a "{" line names a coclass by its CLSID, and the lines
// after it, up to the next "{" line, name the classes generated for it as
// class name + "@@" + one separator + the interface's implementation flags.
#pragma once

#include <string>
#include <string_view>

namespace cbuilder::comexport {

// The wrapper class of the coclass whose CLSID line equals clsid exactly:
// the first class of its section whose flags lack the source bit (2). Empty
// when the section is missing or holds no such class. Lines end with LF or
// CR LF; lines without "@@" are ignored.
std::string WrapperClassOf(std::string_view classList, std::string_view clsid);

} // namespace cbuilder::comexport
