// The error log: one line for each run-time error, appended to a text file.
#pragma once

#include <string>

namespace velkast::errors {

struct ErrorPlace {
    std::wstring module;     // the module's file name
    std::wstring procedure;
    std::wstring arguments;  // the procedure's arguments as text
    int step = 0;            // the failing statement's number
};

struct ErrorDetails {
    long number = 0;
    std::wstring description;
};

// "Velkast reports <program> program error #<n> (<text>) occured in module
// <module>, <procedure>, line <step>"
std::wstring FormatErrorLogLine(const std::wstring& programPath, const ErrorDetails& error,
                                const ErrorPlace& place);

// Appends line and CR-LF to the file as ANSI text; false when it cannot be written.
bool AppendErrorLogLine(const std::wstring& logFile, const std::wstring& line);

}
