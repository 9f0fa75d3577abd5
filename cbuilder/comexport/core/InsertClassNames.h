// The names the "Insert new class" dialog works with: the files a class
// name proposes, the file a chosen name is written to and added to the
// project under, the checks of class names and prefixes, and the filling of
// a gallery template.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cbuilder::comexport {

struct ClassFileNames {
    std::string Implementation;
    std::string Definition;
};

// name + ".cpp" and name + ".h"; none for an empty name or one of
// underscores only, which leave the fields as they were.
std::optional<ClassFileNames> FileNamesForClass(std::string_view className);

// The name under which a new file is written and added to the project: a
// plain name goes into the project folder; a name in the project folder is
// written there; one in another folder is made relative to the project
// folder (..\common\MyList.cpp), or kept when it is on another drive.
// projectFolder is complete (ends with "\").
std::string MakeFileName__(std::string_view fileName, std::string_view projectFolder);

// A class name must be a legal C++ name; a wrapper prefix must be one too,
// or empty.
bool IsLegalClassName(std::string_view className);
bool IsLegalClassPrefix(std::string_view prefix);

// A gallery template with every "<%class%>" replaced by the class name, then
// every "<%def_file%>" by the definition file's name.
std::string FillClassTemplate(std::string_view text, std::string_view className, std::string_view definitionFile);

} // namespace cbuilder::comexport
