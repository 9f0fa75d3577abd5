#include "TracehookLibrary.h"

#include "Application.h"

namespace tracewin {

namespace {

template <class Routine>
Routine RoutineOf(HMODULE module, const char* name)
{
    return reinterpret_cast<Routine>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

} // namespace

bool TracehookLibrary::Load()
{
    if (waitForEvent_)
        return true;
    if (!module_) {
        const std::wstring path = velkast::forms::App().Path + L"\\Tracehook.dll";
        module_ = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    }
    if (!module_)
        return false;
    getTimeout_ = RoutineOf<GetTimeoutRoutine>(module_, "GetTimeout");
    setTimeout_ = RoutineOf<SetTimeoutRoutine>(module_, "SetTimeout");
    waitForEvent_ = RoutineOf<WaitForEventRoutine>(module_, "WaitForEvent");
    if (!getTimeout_ || !setTimeout_ || !waitForEvent_) {
        waitForEvent_ = nullptr;
        return false;
    }
    return true;
}

} // namespace tracewin
