// The rules of the "Add function" and "Add variable" dialogs: the modifier
// word a check box puts at the front of the function's type, when OK may be
// pressed, and what OK makes of the typed texts. Names reach the class's
// sources as they stand, so they must be legal C++ names (a function's may
// begin with "~", a destructor's).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cbuilder::comexport {

// The words of the modifier check boxes, by index.
inline constexpr std::array<std::string_view, 3> kModifierWords = {"static", "virtual", "COM_EXPORT"};

// Every occurrence of the three words taken out of the type (the text before
// each joined to the text after it, that trimmed of blanks), then the word of
// the box with that index, a blank and the rest trimmed put in front:
// "static int" with "virtual" gives "virtual int".
std::string WithModifier(std::string_view type, std::size_t index);

// OK is enabled in "Add function" while the declaration is not empty, in
// "Add variable" while neither the declaration nor the type is.
bool FunctionOKEnabled(std::string_view declaration);
bool VariableOKEnabled(std::string_view type, std::string_view declaration);

struct AddedFunction {
    std::string FnType;         // the type, trimmed
    std::string FnDeclaration;  // trimmed, its parentheses completed
    bool legalName = false;
};
// "Draw" becomes "Draw()", "Draw(int x" becomes "Draw(int x)"; the name is
// the text before the first "(".
AddedFunction CompleteFunction(std::string_view type, std::string_view declaration);

// The name is the declaration up to its first "[" ("m_items[16]" names
// m_items).
bool IsLegalVariableDeclaration(std::string_view declaration);

} // namespace cbuilder::comexport
