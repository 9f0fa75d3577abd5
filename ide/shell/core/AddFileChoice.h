// What the Add file commands ask for: the open dialog's title and filter and
// the kind the chosen files get in the project, by the kind of file and the
// project's language.
#pragma once

#include <optional>
#include <string>

namespace velkast::shell {

// The project model's file kinds.
enum AddedFileKind { kAddImplementation = 1, kAddDefinition = 2, kAddForm = 3, kAddOther = 4 };

struct AddFileChoice {
    std::wstring title;
    std::wstring filter;  // "Text|*.txt|..."
};

// The dialog for adding files of that kind to a project in that language;
// none when there is nothing to add (definition files outside C and C++).
std::optional<AddFileChoice> AddFileChoiceFor(AddedFileKind kind, long language);

}
