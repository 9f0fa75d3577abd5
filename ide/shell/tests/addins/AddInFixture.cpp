// The fixture of the add-in host's tests.
#include "AddInFixture.h"

#include "AddInEvents.h"
#include "LateBound.h"
#include "MSubclass.h"
#include "clsAddIns.h"
#include "clsDocuments.h"
#include "clsForms.h"

#include "Application.h"
#include "Bstr.h"
#include "DialogResponder.h"
#include "Programs.h"
#include "VariantText.h"

#include <fstream>
#include <sstream>

namespace velkast::shell::testing {

namespace {

// Puts an IDE with test add-ins around each test and takes it apart again. SetUpTestSuite
// registers the servers, SetUp gives the in-process add-ins' DLL the static Handle with the
// fixture as context, and LoadIde opens the windows and connects the add-ins. A hooked call then
// arrives in Handle, which records it in calls and answers from failures_ or actions_, the maps
// that Fail, On and Answer fill. List file, answers and failures must be in place before LoadIde
// if they are to affect loading. WhenShown and its timer callback share the pending form name and
// fill through two function-local statics.
std::function<void(forms::Form&)>& PendingFill()
{
    static std::function<void(forms::Form&)> fill;
    return fill;
}

std::wstring& PendingForm()
{
    static std::wstring name;
    return name;
}

// Ticks that find no visible form of the pending name change nothing, so the timer tries again
// every 50 ms until the dialog is up.
void CALLBACK FillShownDialog(HWND, UINT, UINT_PTR timer, DWORD)
{
    for (forms::Form* form : forms::Forms()) {
        if (form->Name() == PendingForm() && form->Visible()) {
            // Stopped before fill runs: if fill dispatches messages, another tick would find the
            // form again and call an emptied function.
            KillTimer(nullptr, timer);
            auto fill = std::move(PendingFill());
            PendingFill() = nullptr;
            fill(*form);
            return;
        }
    }
}

const VARIANT& ReadThrough(const VARIANT& value)
{
    return V_VT(&value) == (VT_BYREF | VT_VARIANT) ? *V_VARIANTREF(&value) : value;
}

}

// Returns at once, so call it before the step that opens the dialog. The timer belongs to no
// window; its messages go to the thread's queue, where the dialog's own modal loop dispatches
// them.
void WhenShown(const std::wstring& formName, std::function<void(forms::Form&)> fill)
{
    PendingForm() = formName;
    PendingFill() = std::move(fill);
    SetTimer(nullptr, 0, 50, FillShownDialog);
}

// Bounds are inclusive: TextArray(0, 1, 0, 1) has 2 by 2 elements, from "0,0" to "1,1".
com::Variant TextArray(long rowsFrom, long rowsTo, long columnsFrom, long columnsTo, VARTYPE elements)
{
    SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(rowsTo - rowsFrom + 1), rowsFrom},
                                {static_cast<ULONG>(columnsTo - columnsFrom + 1), columnsFrom}};
    SAFEARRAY* array = SafeArrayCreate(elements, 2, bounds);
    for (long i = rowsFrom; i <= rowsTo; ++i) {
        for (long j = columnsFrom; j <= columnsTo; ++j) {
            LONG at[] = {i, j};
            const std::wstring text = std::to_wstring(i) + L"," + std::to_wstring(j);
            if (elements == VT_BSTR) {
                BSTR value = SysAllocString(text.c_str());
                // For VT_BSTR the string itself is passed, not its address, and the array stores a
                // copy, so the local one is freed.
                SafeArrayPutElement(array, at, value);
                SysFreeString(value);
            } else {
                com::Variant value(text);
                SafeArrayPutElement(array, at, const_cast<VARIANT*>(&value.Get()));
            }
        }
    }
    com::Variant result;
    V_VT(result.Receive()) = VT_ARRAY | elements;
    V_ARRAY(const_cast<VARIANT*>(&result.Get())) = array;
    return result;
}

// SendMessageW returns only after the click is handled, so effects can be checked on the next
// line, but whatever must answer a modal dialog has to be ready before.
void Press(HWND button)
{
    SendMessageW(button, BM_CLICK, 0, 0);
}

void AddInTest::SetUpTestSuite()
{
    for (const wchar_t* server : {CODESCAN_OCX, HILITOR_OCX, DESIGNPAD_OCX, SCANREP_DLL, TEST_ADDINS_DLL, NOT_ADDIN_DLL})
        ASSERT_EQ(velkast::testing::RegisterServer(server), 0) << server;
    ASSERT_EQ(velkast::testing::RunProgram(std::wstring(L"\"") + LOCAL_ADDIN_EXE + L"\" /RegServer"), 0);
    EnableSubclassing();
}

void AddInTest::SetUp()
{
    forms::App().Title = L"VelkastAddInTests";
    folder = fs::path(velkast::testing::MakeTemporaryFolder(L"addins"));
    fs::current_path(fs::temp_directory_path());
    // A DLL is mapped once per process, so the handler set in this module is the one that the
    // add-ins created through COM call.
    const HMODULE addIns = LoadLibraryW(TEST_ADDINS_DLL);
    ASSERT_NE(addIns, nullptr);
    setHandler_ = reinterpret_cast<SetTestAddInHandlerFunction>(
        reinterpret_cast<void*>(GetProcAddress(addIns, "SetTestAddInHandler")));
    ASSERT_NE(setHandler_, nullptr);
    setHandler_(Handle, this);
    std::error_code ignored;
    fs::remove(fs::path(LOCAL_ADDIN_EXE).replace_extension(L".log"), ignored);
}

void AddInTest::TearDown()
{
    {
        velkast::testing::DialogResponder responder(L"", IDNO);
        documents::FormWindows().UnloadAll();
        documents::Documents().UnloadAll();
        AddIns().UnloadAddins();
        for (forms::Form* form : forms::Forms()) {
            if (form != &main && form != &workspace)
                form->Unload();
        }
        workspace.Unload();
        main.Unload();
    }
    // Cleared only after UnloadAddins, so that the shut-down events are still recorded; later
    // calls must not reach a destroyed fixture.
    setHandler_(nullptr, nullptr);
    std::error_code ignored;
    fs::remove(clsAddIns::ListFileName(), ignored);
    // Windows does not delete a process's current directory, so leave it before removing the
    // folder.
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(folder, ignored);
}

void AddInTest::WriteList(const std::vector<std::wstring>& progIds)
{
    std::string text = "[AddIns]\r\nCount=" + std::to_string(progIds.size()) + "\r\n";
    for (size_t n = 0; n < progIds.size(); ++n)
        text += std::to_string(n + 1) + "Addin=" + com::AnsiFromWide(progIds[n]) + "\r\n";
    WriteListText(text);
}

void AddInTest::WriteListText(const std::string& text)
{
    // Binary mode keeps the CR LF pairs as written; text mode would add a second CR.
    std::ofstream(fs::path(clsAddIns::ListFileName()), std::ios::binary) << text;
    // The profile functions may keep an earlier state of the file.
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, clsAddIns::ListFileName().c_str());
}

void AddInTest::LoadIde()
{
    workspace.Load();
    main.Show();
    workspace.Init();
    forms::DoEvents();
}

// Keys are class names such as "Logger", not ProgIDs. A later On or Answer for the same pair
// replaces the earlier one.
void AddInTest::On(const std::wstring& addIn, long event, EventAction action)
{
    actions_[{addIn, event}] = std::move(action);
}

void AddInTest::Answer(const std::wstring& addIn, long event, com::Variant answer)
{
    On(addIn, event, [answer](VARIANT**, com::Variant& result) { result = answer; });
}

// Handle looks here first, so a failure wins over an action for the same event.
void AddInTest::Fail(const std::wstring& addIn, long event, HRESULT error, const std::wstring& description)
{
    failures_[{addIn, event}] = {error, description};
}

std::vector<AddInCall> AddInTest::Events(const std::wstring& addIn) const
{
    std::vector<AddInCall> found;
    for (const AddInCall& call : calls) {
        if (call.member == L"OnEvent" && (addIn.empty() || call.addIn == addIn))
            found.push_back(call);
    }
    return found;
}

std::vector<long> AddInTest::EventIds(const std::wstring& addIn) const
{
    std::vector<long> ids;
    for (const AddInCall& call : Events(addIn))
        ids.push_back(call.event);
    return ids;
}

fs::path AddInTest::MakeProject(const std::wstring& name, long builderId)
{
    const fs::path project = folder / (name + L".vkp");
    CallMember(Tree(), L"NewProject", {com::Variant(project.wstring()), 0L, com::Variant(builderId)});
    CallMember(Tree(), L"Save");
    return project;
}

std::vector<std::wstring> AddInTest::LocalLog() const
{
    std::wifstream log(fs::path(LOCAL_ADDIN_EXE).replace_extension(L".log"));
    std::vector<std::wstring> lines;
    for (std::wstring line; std::getline(log, line);)
        lines.push_back(line);
    return lines;
}

HRESULT __stdcall AddInTest::Handle(void* context, const wchar_t* className, const wchar_t* member,
                                    DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception)
{
    auto* test = static_cast<AddInTest*>(context);
    AddInCall call;
    call.addIn = className;
    call.member = member;
    if (call.member != L"OnEvent" || !parameters || parameters->cArgs != 4) {
        test->calls.push_back(call);
        return S_FALSE;
    }
    // DISPPARAMS holds the arguments last first.
    const VARIANT& eventId = parameters->rgvarg[3];
    call.idByReference = (V_VT(&eventId) & VT_BYREF) != 0;
    com::Variant id;
    VariantCopy(id.Receive(), const_cast<VARIANT*>(&ReadThrough(eventId)));
    call.event = LongOf(id);
    VARIANT* arguments[3];
    for (int i = 0; i < 3; ++i) {
        // The order is reversed: i = 0 reads rgvarg[2], which is p1, and i = 2 reads rgvarg[0],
        // which is p3.
        VARIANT& raw = parameters->rgvarg[2 - i];
        // A reference to a VARIANT is recorded as its content's type plus VT_BYREF, so a
        // referenced object shows as VT_BYREF | VT_DISPATCH.
        call.types[i] = V_VT(&raw) == (VT_BYREF | VT_VARIANT) ? (V_VT(V_VARIANTREF(&raw)) | VT_BYREF) : V_VT(&raw);
        // Points at the caller's own variable, so what an action writes here is seen by the host.
        arguments[i] = V_VT(&raw) == (VT_BYREF | VT_VARIANT) ? V_VARIANTREF(&raw) : &raw;
        call.texts[i] = (V_VT(arguments[i]) & ~VT_BYREF) == VT_DISPATCH ? std::wstring()
                                                                         : velkast::testing::TextOf(*arguments[i]);
    }
    // Recorded before any answer, so failing calls count too, and calls that an action sets off
    // come after this one.
    test->calls.push_back(call);
    if (const auto failure = test->failures_.find({className, call.event}); failure != test->failures_.end()) {
        if (exception) {
            *exception = {};
            exception->scode = failure->second.first;
            exception->bstrDescription = SysAllocString(failure->second.second.c_str());
        }
        return DISP_E_EXCEPTION;
    }
    const auto action = test->actions_.find({className, call.event});
    if (action == test->actions_.end())
        return S_FALSE;
    com::Variant answer(L"0");
    action->second(arguments, answer);
    VariantClear(result);
    VariantCopy(result, const_cast<VARIANT*>(&answer.Get()));
    return S_OK;
}

}
