// The option-removal rule the back-ends share when they change a project's
// type: a switch is cut from a command line up to the next blank, and runs
// of blanks are then collapsed to one.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace cbuilder {

// Cuts every occurrence of szSearch (found without regard to case) from its
// first character up to the next blank, collapsing blanks after each cut.
void RemoveTheOption(std::string& sz, std::string_view szSearch);
// Replaces szSearch (exact case) by one blank until none is left; a single
// blank (or an empty text) as szSearch leaves the string as it is.
std::string RemoveString(std::string szString, std::string_view szSearch);

// What a back-end appends for each project type (compared exactly); any
// other type ("LIB") appends nothing.
struct TypeSwitches {
    const char* exe;
    const char* dll;
    const char* con;
};
// The line without the removed options (in their order) and its outer
// blanks, followed by what newProjectType appends.
std::string ReplaceTypeSwitches(std::string line, std::initializer_list<std::string_view> removed,
                                const std::string& newProjectType, const TypeSwitches& appended);

} // namespace cbuilder
