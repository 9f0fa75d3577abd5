// The add-in dispatcher and its event-log entries.
#include "AddInEvents.h"

#include "AddInProtocol.h"
#include "LateBound.h"
#include "clsAddIns.h"

#include "Bstr.h"
#include "ComPtr.h"
#include "DispatchDriver.h"

#include <array>

namespace velkast::shell {

namespace {

// Handing out a reference lets the setter and the getter share one slot, which is created on first
// use.
com::ComPtr<IDispatch>& CurrentAddInSlot()
{
    static com::ComPtr<IDispatch> addIn;
    return addIn;
}

std::wstring& LastEntry()
{
    static std::wstring entry;
    return entry;
}

// The source under which the IDE's entries stand in the application log.
constexpr const wchar_t* kEventLogSource = L"Velkast";

// Keeps the text before it opens the log, so LastAddInErrorEntry() has it even when the event
// source cannot be opened and nothing is logged.
void WriteEventLogEntry(const std::wstring& text)
{
    LastEntry() = text;
    if (HANDLE log = RegisterEventSourceW(nullptr, kEventLogSource)) {
        const wchar_t* strings[] = {text.c_str()};
        ReportEventW(log, EVENTLOG_ERROR_TYPE, 0, 0, nullptr, 1, 0, strings, nullptr);
        DeregisterEventSource(log);
    }
}

// The event id and its three arguments: those given before the first one
// left out, then empty texts.
std::array<com::Variant, 4> CallOf(long eventId, const EventArgument& p1, const EventArgument& p2,
                                   const EventArgument& p3)
{
    // All three arguments start as empty texts and only the leading given ones overwrite them.
    // With p1 and p3 given but p2 left out, one argument is sent: the call is the id, p1, "" and
    // "", and p3 is dropped.
    std::array<com::Variant, 4> call{com::Variant(eventId), com::Variant(L""), com::Variant(L""), com::Variant(L"")};
    const EventArgument* given[] = {&p1, &p2, &p3};
    const int sent = GivenLeadingArguments({p1.has_value(), p2.has_value(), p3.has_value()});
    for (int i = 0; i < sent; ++i)
        call[i + 1] = **given[i];
    return call;
}

// Makes the one OnEvent call behind both dispatchers. A failed call is logged and turned into the
// text "0", the same answer that a missing add-in gives, so callers cannot tell the two cases
// apart.
com::Variant Send(IDispatch* addIn, std::array<com::Variant, 4>& call, bool byReference)
{
    com::DispatchDriver driver(addIn);
    com::Variant answer;
    const HRESULT hr = byReference ? driver.InvokeByReference(L"OnEvent", DISPATCH_METHOD, call, &answer)
                                   : driver.Invoke(L"OnEvent", DISPATCH_METHOD, call, &answer);
    if (SUCCEEDED(hr))
        return answer;
    // The error text passes through AddInErrorText as narrow characters and is widened again for
    // the log.
    WriteEventLogEntry(com::WideFromAnsi(AddInErrorText(
        ErrorNumberOf(hr), com::AnsiFromWide(ErrorTextOf(hr, driver.ErrorDescription())))));
    return com::Variant(L"0");
}

}

void SetCurrentAddIn(IDispatch* addIn)
{
    // Assigning a new ComPtr replaces the former add-in; null empties the slot.
    CurrentAddInSlot() = com::ComPtr<IDispatch>(addIn);
}

IDispatch* CurrentAddIn()
{
    return CurrentAddInSlot().Get();
}

// Asks the add-in host for the object instead of reading the slot directly. The arguments are
// copied into a local array, so an add-in that replaces one through its reference changes nothing
// for the caller.
com::Variant DispatchAddInEvent(long eventId, EventArgument p1, EventArgument p2, EventArgument p3)
{
    // Held for the call: the add-in may be replaced while it runs.
    const com::ComPtr<IDispatch> addIn(AddIns().AddIn());
    if (!addIn)
        return com::Variant(L"0");
    std::array<com::Variant, 4> call = CallOf(eventId, p1, p2, p3);
    return Send(addIn.Get(), call, true);
}

com::Variant DispatchAddInEvent_ToAddin(IDispatch* obj, long eventId, EventArgument p1, EventArgument p2,
                                        EventArgument p3)
{
    // Tested before the arguments are built, so a null object causes neither a call nor a log
    // entry.
    if (!obj)
        return com::Variant(L"0");
    std::array<com::Variant, 4> call = CallOf(eventId, p1, p2, p3);
    return Send(obj, call, false);
}

// Only sorts the variant into an AddInAnswer; the overload that takes that struct decides the
// truth value. One level of reference to a variant is followed first.
AnswerTruth AnswerToBoolean(const com::Variant& answer)
{
    const VARIANT& raw = V_VT(&answer.Get()) == (VT_BYREF | VT_VARIANT) ? *V_VARIANTREF(&answer.Get()) : answer.Get();
    AddInAnswer read;
    switch (V_VT(&raw)) {
    case VT_EMPTY:
        read.kind = AddInAnswer::Empty;
        break;
    case VT_NULL:
        read.kind = AddInAnswer::Null;
        break;
    case VT_BSTR:
        read.kind = AddInAnswer::Text;
        read.text = com::AnsiFromWide(com::WideFromBstr(V_BSTR(&raw)));
        break;
    case VT_BOOL:
        read.kind = AddInAnswer::Flag;
        read.flag = V_BOOL(&raw) != VARIANT_FALSE;
        break;
    case VT_I1: case VT_I2: case VT_I4: case VT_I8: case VT_UI1: case VT_UI2: case VT_UI4: case VT_UI8:
    case VT_INT: case VT_UINT: case VT_R4: case VT_R8: case VT_CY: case VT_DECIMAL: {
        // Every numeric type goes through one conversion to double, so a VT_I2 of 5 and a VT_R4 of
        // 5 both arrive as 5.0. A failed conversion makes the answer count as Other.
        VARIANT number;
        VariantInit(&number);
        read.kind = SUCCEEDED(VariantChangeType(&number, const_cast<VARIANT*>(&raw), 0, VT_R8)) ? AddInAnswer::Number
                                                                                                : AddInAnswer::Other;
        read.number = V_R8(&number);
        break;
    }
    default:
        read.kind = AddInAnswer::Other;
    }
    return velkast::shell::AnswerToBoolean(read);
}

std::wstring LastAddInErrorEntry()
{
    return LastEntry();
}

}
