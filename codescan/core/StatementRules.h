// The last stage of a parse: turns the recorded statements into functions,
// variables and class ends, and reports them to the file.
#pragma once

#include "RecordedStatement.h"

#include <string>
#include <vector>

namespace codescan {

class clsOneFile;

// lines are the file's lines after literal and comment removal, line 1 first;
// parameter lists that go on over several lines are collected from them.
void BuildItems(const std::vector<RecordedStatement>& statements, const std::vector<std::string>& lines,
                long language, clsOneFile& file);

} // namespace codescan
