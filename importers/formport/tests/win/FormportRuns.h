// Formport as the resource import tool runs it: formport.exe started with its
// arguments, its output and exit code captured; the fixture forms; and the
// "RC_" files left in the temporary folder.
#pragma once

#include "Programs.h"

#include <initializer_list>
#include <set>
#include <string>

namespace formport::test {

velkast::testing::CapturedRun RunFormport(std::initializer_list<std::wstring> arguments);

// A fixture form's path, with backslashes as Windows programs write it.
std::wstring FixturePath(const std::wstring& name);
// The folder of the fixtures, with its closing backslash.
std::wstring FixtureFolder();

// The names of the temporary folder's "RC_*.tmp" files.
std::set<std::wstring> TemporaryXmlFiles();

} // namespace formport::test
