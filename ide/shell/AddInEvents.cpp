// The add-in dispatcher and its event-log entries.
#include "AddInEvents.h"

#include "AddInErrorText.h"
#include "LateBound.h"

#include "Bstr.h"
#include "ComPtr.h"
#include "DispatchDriver.h"

#include <array>

namespace velkast::shell {

namespace {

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

void WriteEventLogEntry(const std::wstring& text)
{
    LastEntry() = text;
    if (HANDLE log = RegisterEventSourceW(nullptr, L"Velkast")) {
        const wchar_t* strings[] = {text.c_str()};
        ReportEventW(log, EVENTLOG_ERROR_TYPE, 0, 0, nullptr, 1, 0, strings, nullptr);
        DeregisterEventSource(log);
    }
}

// The given arguments; from the first one left out on, empty texts.
std::array<com::Variant, 3> ArgumentsOf(const EventArgument& p1, const EventArgument& p2, const EventArgument& p3)
{
    std::array<com::Variant, 3> arguments{com::Variant(L""), com::Variant(L""), com::Variant(L"")};
    const EventArgument* given[] = {&p1, &p2, &p3};
    for (size_t i = 0; i < 3 && given[i]->has_value(); ++i)
        arguments[i] = **given[i];
    return arguments;
}

com::Variant Send(IDispatch* addIn, long eventId, std::array<com::Variant, 3>& arguments, bool byReference)
{
    com::Variant id(eventId);
    com::DispatchDriver driver(addIn);
    com::Variant answer;
    HRESULT hr = S_OK;
    if (byReference) {
        const com::Variant call[] = {com::Variant::ReferenceTo(id), com::Variant::ReferenceTo(arguments[0]),
                                     com::Variant::ReferenceTo(arguments[1]), com::Variant::ReferenceTo(arguments[2])};
        hr = driver.Invoke(L"OnEvent", DISPATCH_METHOD, call, &answer);
    } else {
        const com::Variant call[] = {id, arguments[0], arguments[1], arguments[2]};
        hr = driver.Invoke(L"OnEvent", DISPATCH_METHOD, call, &answer);
    }
    if (SUCCEEDED(hr))
        return answer;
    WriteEventLogEntry(com::WideFromAnsi(AddInErrorText(
        ErrorNumberOf(hr), com::AnsiFromWide(ErrorTextOf(hr, driver.ErrorDescription())))));
    return com::Variant(L"0");
}

}

void SetCurrentAddIn(IDispatch* addIn)
{
    CurrentAddInSlot() = com::ComPtr<IDispatch>(addIn);
}

IDispatch* CurrentAddIn()
{
    return CurrentAddInSlot().Get();
}

com::Variant DispatchAddInEvent(long eventId, EventArgument p1, EventArgument p2, EventArgument p3)
{
    // Held for the call: the add-in may be replaced while it runs.
    const com::ComPtr<IDispatch> addIn = CurrentAddInSlot();
    if (!addIn)
        return com::Variant(L"0");
    std::array<com::Variant, 3> arguments = ArgumentsOf(p1, p2, p3);
    return Send(addIn.Get(), eventId, arguments, true);
}

com::Variant DispatchAddInEvent_ToAddin(IDispatch* obj, long eventId, EventArgument p1, EventArgument p2,
                                        EventArgument p3)
{
    if (!obj)
        return com::Variant(L"0");
    std::array<com::Variant, 3> arguments = ArgumentsOf(p1, p2, p3);
    return Send(obj, eventId, arguments, false);
}

std::wstring LastAddInErrorEntry()
{
    return LastEntry();
}

}
