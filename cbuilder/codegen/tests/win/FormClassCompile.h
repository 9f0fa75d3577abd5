// Statements written into a handler of a form class, compiled with MinGW
// through the tests' tool bridge against the class library: the form class
// has a member for every designed built-in control.
#pragma once

#include "Programs.h"

#include <map>
#include <string>
#include <vector>

namespace cbuilder::codegen::testing {

// A form class CfrmTest with a member for each control (name to class
// string; shapes and ActiveX controls have none) and a handler OnConnect
// made of the statements, one a line.
std::string FormSource(const std::map<std::string, std::string>& controls, const std::vector<std::string>& statements);

// Runs g++ with the class library's headers on the arguments in folder.
velkast::testing::CapturedRun CompileWithClassLibrary(const std::wstring& arguments, const std::wstring& folder);

} // namespace cbuilder::codegen::testing
