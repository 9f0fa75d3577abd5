// Prints the project model as plain text, one line per file, class and
// member: for the command-line tools and the golden tests.
#pragma once

#include <ostream>

namespace codescan {

class clsOneFile;
class TreeViewCore;

void DumpFile(std::ostream& out, clsOneFile& file);
void DumpProject(std::ostream& out, TreeViewCore& project);

} // namespace codescan
