// Late-bound callbacks of the project model.
#include "LateBoundCallees.h"

#include "AutomationErrors.h"
#include "Bstr.h"

namespace codescan::win {

using velkast::com::AnsiFromWide;
using velkast::com::DispatchDriver;
using velkast::com::Variant;
using velkast::com::WideFromAnsi;

namespace {

// Calls go by name through a DispatchDriver, and a failed result, whether from the call or from
// converting its answer, is thrown with the driver's error description. Text is widened on the way
// out and narrowed to ANSI on the way back.
void ThrowOnFailure(HRESULT hr, const DispatchDriver& driver)
{
    if (FAILED(hr))
        throw AutomationError(hr, driver.ErrorDescription());
}

} // namespace

EnumClassCallback EnumClassOn(IDispatch* sink)
{
    if (!sink)
        throw AutomationError(E_POINTER, L"No object to enumerate into");
    DispatchDriver driver(sink);
    // The callback captures its own copy of the driver, so it does not depend on the local one
    // after EnumClassOn returns.
    return [driver](const std::string& className, const std::string& userData, std::int32_t userId) mutable {
        const HRESULT hr = driver.Call(L"EnumClass", {Variant(WideFromAnsi(className)),
                                                      Variant(WideFromAnsi(userData)),
                                                      Variant(static_cast<long>(userId))});
        ThrowOnFailure(hr, driver);
    };
}

std::int32_t DispatchEditorLines::LineCount()
{
    Variant count;
    ThrowOnFailure(editor_.Get(L"LineCount", count), editor_);
    long number = 0;
    // An answer that cannot be turned into a number fails here, after a successful Get, and is
    // thrown the same way.
    ThrowOnFailure(count.ToLong(number), editor_);
    return number;
}

std::string DispatchEditorLines::Line(std::int32_t lineNumber)
{
    Variant line;
    ThrowOnFailure(editor_.Get(L"Line", line, {Variant(static_cast<long>(lineNumber))}), editor_);
    std::wstring text;
    ThrowOnFailure(line.ToText(text), editor_);
    return AnsiFromWide(text);
}

} // namespace codescan::win
