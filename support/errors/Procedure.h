// A procedure written as numbered steps under the error convention: it names
// its module, itself and its arguments once, and each failing step goes to the
// shared handler, whose answer it obeys: Retry runs the step again, Ignore
// goes on with the next step, Abort leaves the procedure (later steps do not
// run).
//
//     Procedure proc(L"mdlUtils", L"GetFolder", szInitDir);
//     proc.Step(1, [&] { folder = Browse(szInitDir); });
//     if (!proc.Step(2, [&] { Check(folder); }))
//         return {};
#pragma once

#include "ErrorHandler.h"
#include "ErrorLog.h"

#include <functional>
#include <string>

namespace velkast::errors {

enum class OnError {
    Report,  // the shared handler's box
    Skip,    // a failing step is passed over silently
};

// A procedure's own handler in place of the shared one: it is told the error
// and where it happened and answers how to go on.
using OwnErrorHandler = std::function<ErrorAction(const ErrorDetails& error, const ErrorPlace& place)>;

class Procedure {
public:
    Procedure(std::wstring module, std::wstring name, std::wstring arguments = {},
              OnError onError = OnError::Report);
    Procedure(std::wstring module, std::wstring name, std::wstring arguments, OwnErrorHandler handler);

    // Runs step number n unless the procedure was left; false once it was.
    bool Step(int n, const std::function<void()>& statement);

    bool Left() const { return left_; }

private:
    ErrorPlace place_;
    OnError onError_;
    OwnErrorHandler ownHandler_;
    bool left_ = false;
};

}
