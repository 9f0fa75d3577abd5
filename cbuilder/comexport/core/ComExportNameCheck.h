// What the COM export takes from the project and its settings only after a
// check: names that go into C++, the type library and the registry must be
// legal C++ names, the ProgID a dot-separated list of them, GUIDs exact C
// initializers with nothing after them, and an outside type library's file
// name must stand inside the resource script's quotes. Each problem is a line
// naming the class or setting and the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cbuilder::comexport {

class clsOLEClass;

// A GUID in C initializer form, blanks allowed around its parts, and nothing
// but blanks after its closing brace.
bool IsGuidInitializerText(std::string_view text);
// Names joined by "." ("Abacus", "Acme.Abacus").
bool IsProgIDText(std::string_view text);
// A file name without double quote or control character.
bool IsQuotableFileName(std::string_view text);

// The problems of an exported class: its C++ and external names, its GUIDs,
// and its members' and parameters' names.
std::vector<std::string> ClassProblems(const clsOLEClass& cls);
// The problems of the project's settings (section and key named).
std::vector<std::string> SettingProblems(const std::string& progId, const std::string& appGuid);
std::string TLBFileProblem(const std::string& tlbFile);

} // namespace cbuilder::comexport
