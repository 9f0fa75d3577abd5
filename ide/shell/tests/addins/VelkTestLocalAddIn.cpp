// VelkTestLocalAddIn.exe: an add-in served by a program of its own (a COM
// local server), as the database wizard is. Connected (event 250), it adds
// the item "Local tool" to the IDE's Tools menu through the document
// manager's menu service; it enables that item (event 130) and writes every
// event it gets, with its first argument, as a line of VelkTestLocalAddIn.log
// beside itself. "/RegServer" and "/UnregServer" register and unregister it.
#include "VelkTestLocalAddIn.h"

#include "DispatchDriver.h"
#include "LateBoundObject.h"
#include "LocalServer.h"
#include "Module.h"
#include "Variant.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Runs as a COM local server whose one class, Tool, plays the add-in. wWinMain either carries out
// a registration switch or enters Serve, which registers the class objects and pumps messages;
// calls from the IDE arrive through that loop. Invoke turns ids 1 to 3 into an event, the id or
// the long name, and OnEvent logs before it acts. The module lock held by each Tool ties the
// objects to the loop, which the idle timer may end only while nothing is locked.
constexpr long kId = 77;
constexpr UINT_PTR kIdleTimer = 1;
constexpr UINT kIdleMilliseconds = 120000;

std::wstring ProgramPath()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

void Log(const std::wstring& line)
{
    // The file is opened for appending and closed again for each line, so a reader finds an
    // event's line once the event has been answered.
    std::wofstream log(std::filesystem::path(ProgramPath()).replace_extension(L".log"), std::ios::app);
    log << line << L"\n";
}

// Follows one level of reference to a VARIANT. The result refers to the caller's argument and is
// good only as long as that is.
const VARIANT& ReadThrough(const VARIANT& value)
{
    return V_VT(&value) == (VT_BYREF | VT_VARIANT) ? *V_VARIANTREF(&value) : value;
}

// A value that cannot be turned into text gives an empty string, so an event is logged whatever
// its first argument is.
std::wstring TextOf(const VARIANT& value)
{
    VARIANT text;
    VariantInit(&text);
    std::wstring result;
    if (SUCCEEDED(VariantChangeType(&text, const_cast<VARIANT*>(&ReadThrough(value)), 0, VT_BSTR)) && V_BSTR(&text))
        result = V_BSTR(&text);
    VariantClear(&text);
    return result;
}

class Tool final : public velkast::com::LateBoundObject {
public:
    Tool() { velkast::com::LockModule(); }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        const wchar_t* const members[] = {L"OnEvent", L"GetId", L"GetLongName"};
        ids[0] = DISPID_UNKNOWN;
        // The ids are the positions plus one: OnEvent 1, GetId 2, GetLongName 3. Invoke tests for
        // these numbers, so the order of the array matters.
        for (DISPID id = 0; id < 3; ++id) {
            if (count == 1 && _wcsicmp(names[0], members[id]) == 0)
                ids[0] = id + 1;
        }
        return ids[0] == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK;
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                        UINT*) override
    {
        velkast::com::Variant answer;
        if (id == 2) {
            answer = velkast::com::Variant(kId);
        } else if (id == 3) {
            answer = velkast::com::Variant(L"Local tool add-in");
        } else if (id == 1 && parameters->cArgs == 4) {
            // Arguments are stored last first: of four, the event id is at index 3 and the
            // argument after it at index 2.
            answer = OnEvent(parameters->rgvarg[3], parameters->rgvarg[2]);
        } else {
            // OnEvent with any other number of arguments ends here as well, as a member that does
            // not exist.
            return DISP_E_MEMBERNOTFOUND;
        }
        // The caller gets a copy of its own, as the local answer is freed on return.
        if (result)
            VariantCopy(result, const_cast<VARIANT*>(&answer.Get()));
        return S_OK;
    }

private:
    ~Tool() override { velkast::com::UnlockModule(); }

    velkast::com::Variant OnEvent(const VARIANT& eventId, const VARIANT& p1)
    {
        VARIANT number;
        VariantInit(&number);
        VariantChangeType(&number, const_cast<VARIANT*>(&ReadThrough(eventId)), 0, VT_I4);
        const long event = V_I4(&number);
        Log(std::to_wstring(event) + L" " + TextOf(p1));
        // Without an object as first argument there is no document manager to ask, and the event
        // is only logged.
        if (event == 250 && V_VT(&ReadThrough(p1)) == VT_DISPATCH) {
            documents_ = velkast::com::ComPtr<IDispatch>(V_DISPATCH(&ReadThrough(p1)));
            velkast::com::Variant menus;
            velkast::com::DispatchDriver(documents_.Get()).Call(L"GetMenuHandler", {}, &menus);
            if (V_VT(&menus.Get()) == VT_DISPATCH && V_DISPATCH(&menus.Get())) {
                // The last argument is the same number that GetId answers. The result of the call
                // goes to the log too, so a failure can be read there.
                const HRESULT added = velkast::com::DispatchDriver(V_DISPATCH(&menus.Get()))
                                          .Call(L"AddMenu", {velkast::com::Variant(L"Local tool"),
                                                             velkast::com::Variant(short{3}), velkast::com::Variant(kId)});
                Log(L"AddMenu " + std::to_wstring(added));
            }
        }
        if (event == 251)
            documents_ = {};
        if (event == 130)
            return velkast::com::Variant(true);
        return velkast::com::Variant(L"0");
    }

    // Set at event 250 and dropped at 251, so the document manager is held only while the add-in
    // is connected.
    velkast::com::ComPtr<IDispatch> documents_;
};

HRESULT CreateTool(REFIID riid, void** object)
{
    velkast::com::ComPtr<Tool> made(new Tool());
    return made->QueryInterface(riid, object);
}

std::span<const velkast::com::ServerClass> Classes()
{
    static const velkast::com::ServerClass classes[] = {
        {CreateTool,
         {.clsid = &CLSID_Tool,
          .progIdStem = L"VelkTestLocalAddIn.Tool",
          .description = L"VelkTestLocalAddIn.Tool",
          .clsidUnderVersionIndependentProgId = true,
          .typeLib = &LIBID_VelkTestLocalAddIn}}};
    return classes;
}

int Serve(velkast::com::StartMode mode)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    int result = 1;
    {
        // The inner scope destroys the lifetime and the class objects before CoUninitialize, while
        // COM is still up.
        velkast::com::LocalClassObjects classObjects;
        if (SUCCEEDED(classObjects.Register(Classes()))) {
            // A server nobody asks for ends by itself.
            SetTimer(nullptr, kIdleTimer, kIdleMilliseconds, nullptr);
            velkast::com::LocalServerLifetime lifetime(mode);
            MSG msg;
            // GetMessageW gives 0 for WM_QUIT and -1 on failure; the comparison ends the loop for
            // both.
            while (lifetime.KeepsRunning(false) && GetMessageW(&msg, nullptr, 0, 0) > 0) {
                // The timer comes every 120 seconds. While a Tool lives the module is locked, so
                // the message is just dispatched and the program waits for the next one.
                if (msg.message == WM_TIMER && !velkast::com::ModuleIsLocked())
                    break;
                DispatchMessageW(&msg);
            }
            result = 0;
        }
    }
    CoUninitialize();
    return result;
}

}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int)
{
    const velkast::com::StartMode mode = velkast::com::StartModeOf(commandLine ? commandLine : L"");
    // A registration switch yields an exit code and the program ends there; with no code it goes
    // on to serve.
    if (const std::optional<int> code = velkast::com::RunRegistrationSwitch(mode, Classes()))
        return *code;
    return Serve(mode);
}
