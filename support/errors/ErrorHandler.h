// The one error handler shared by every procedure of a program: it logs the
// error and asks the user, in the "Unexpected Error" box, how to go on.
#pragma once

#include "ErrorLog.h"

#include <exception>
#include <string>

namespace velkast::errors {

enum class ErrorAction { Abort, Retry, Ignore };

struct ErrorHandlerSettings {
    std::wstring logFile;         // where the log lines go
    std::wstring supportAddress;  // named in the box
};

// The handler's settings; by default the log is "velkast.err" in the folder
// of the running program and no support address is named.
void ConfigureErrorHandler(const ErrorHandlerSettings& settings);

// The full path of the running program.
std::wstring ProgramPath();

// Number and text of the exception being handled (RuntimeError, a standard
// exception, or anything else).
ErrorDetails DescribeException(const std::exception_ptr& error);

// Logs the error, shows the box and answers the user's choice.
ErrorAction HandleError(const ErrorDetails& error, const ErrorPlace& place);

}
