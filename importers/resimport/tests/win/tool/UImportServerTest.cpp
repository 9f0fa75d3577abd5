// ResImport.exe as the builder meets it: registered by its register switch,
// started by COM as a local server for a client that reaches UImport
// late-bound by name, hands it a project and calls Show.
#include "RecordingProject.h"

#include "ComApartment.h"
#include "DispatchDriver.h"
#include "OwnDialogs.h"
#include "Programs.h"
#include "RegistryReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace resimport_test {
namespace {

using velkast::com::DispatchDriver;
using velkast::com::Variant;
using velkast::testing::ReadClassesRootValue;

// The registration test compares the registry with this same identifier spelled as text, so the
// two must change together.
const GUID LIBID_ResImport = {0x2EC13B35, 0x6E2F, 0x11D3, {0xBF, 0x7C, 0x00, 0x08, 0xC7, 0x24, 0x30, 0x0C}};
const IID IID_IUImport = {0x14D36A6B, 0x6E30, 0x11D3, {0xBF, 0x7C, 0x00, 0x08, 0xC7, 0x24, 0x30, 0x0C}};
const std::wstring UImportKey = L"CLSID\\{14D36A6D-6E30-11D3-BF7C-0008C724300C}";
// In milliseconds; the default limit of PumpUntil and the limit for the server's process to end.
const DWORD ServerTimeout = 60000;
// The main window's commands.
const WPARAM ID_FILE_OPEN = 6, ID_FILE_EXPORT = 7;

// Works on its own copy of the argument: C:/out/tool.exe becomes C:\out\tool.exe, the spelling the
// registration test expects under LocalServer32.
std::wstring WindowsPath(std::wstring path)
{
    for (wchar_t& c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

// The visible import windows on the desktop.
std::vector<HWND> ToolWindows()
{
    // The windows come in the order EnumWindows yields them, not the order they were opened in, so
    // the tests take element 0 only after waiting for exactly one window.
    std::vector<HWND> windows;
    // The callback captures nothing, as a plain function pointer must, so the vector travels
    // through the LPARAM.
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            wchar_t title[64] = L"";
            GetWindowTextW(window, title, 64);
            if (IsWindowVisible(window) && std::wstring(title) == L"Import into VELKAST")
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// Pumps this apartment's messages until the condition holds or the time is up.
template <class Condition> bool PumpUntil(Condition condition, DWORD milliseconds = ServerTimeout)
{
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 32 milliseconds.
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > milliseconds)
            return false;
        MSG msg;
        // Calls into a single-threaded apartment arrive as messages, so the server's calls on the
        // test's own project and builder get through only while this loop runs.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        Sleep(20);
    }
    return true;
}

// The caller owns the handle and closes it. It allows waiting only, and must be taken while the
// window still exists, since the window leads to the process.
HANDLE ProcessOf(HWND window)
{
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return OpenProcess(SYNCHRONIZE, FALSE, id);
}

// Polls with a zero wait and pumps in between, because a server that is shutting down may still
// have to release the test's objects through this thread. A null handle never counts as ended, so
// the wait then runs to its limit and answers false.
bool Ended(HANDLE process, DWORD milliseconds)
{
    return PumpUntil([&] { return WaitForSingleObject(process, 0) == WAIT_OBJECT_0; }, milliseconds);
}

// A project whose references are counted.
class CountedProject : public RecordingProject
{
public:
    explicit CountedProject(std::wstring fileName) : RecordingProject(std::move(fileName)) {}
    // A successful query hands out a reference, so it is counted here once the base class has
    // answered.
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override
    {
        const HRESULT result = RecordingProject::QueryInterface(riid, object);
        if (SUCCEEDED(result))
            AddRef();
        return result;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    // Nothing is deleted at zero: the tests keep these objects on the stack and only watch the
    // count.
    STDMETHODIMP_(ULONG) Release() override { return --references; }
    // The test takes no lasting reference of its own, so a return to 0 means that the clients have
    // let go.
    long references = 0;
};

class UImportServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registration comes before each test and must answer exit code 0; without it COM could
        // not find the class by its name.
        ASSERT_EQ(velkast::testing::RunProgram(velkast::testing::QuoteArgument(RESIMPORT_EXE) + L" /RegServer"), 0);
        // A window left over from elsewhere would spoil the window counts the tests wait for.
        ASSERT_TRUE(ToolWindows().empty());
    }
    // The prefix is shared: the builder's tests expect the ProgID free, or
    // held by the stand-in they register themselves.
    void TearDown() override
    {
        // Runs after a failed assertion too, so a test may leave its windows open. The close is
        // posted, so that a busy server cannot block the fixture here.
        for (HWND window : ToolWindows())
            PostMessageW(window, WM_CLOSE, 0, 0);
        // The outcome is ignored on purpose of order: the unregistering below runs even when a
        // window stays.
        PumpUntil([] { return ToolWindows().empty(); });
        velkast::testing::RunProgram(velkast::testing::QuoteArgument(RESIMPORT_EXE) + L" /UnregServer");
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the apartment outlives
    // the drivers and objects local to a test.
    velkast::testing::ComApartment apartment;
};

TEST_F(UImportServer, TheRegisterSwitchRegistersTheClassAndItsTypeLibrary)
{
    EXPECT_EQ(ReadClassesRootValue(UImportKey + L"\\LocalServer32"), WindowsPath(RESIMPORT_EXE));
    EXPECT_EQ(ReadClassesRootValue(UImportKey + L"\\ProgID"), L"ResImport.UImport");
    EXPECT_EQ(ReadClassesRootValue(L"ResImport.UImport\\CLSID"), L"{14D36A6D-6E30-11D3-BF7C-0008C724300C}");
    EXPECT_EQ(ReadClassesRootValue(UImportKey + L"\\TypeLib"), L"{2EC13B35-6E2F-11D3-BF7C-0008C724300C}");

    ITypeLib* library = nullptr;
    // Finds version 1.0 through the registry, which shows that the switch registered the type
    // library as well as the class.
    ASSERT_EQ(LoadRegTypeLib(LIBID_ResImport, 1, 0, 0, &library), S_OK);
    BSTR name = nullptr, help = nullptr;
    // The index -1 asks for the documentation of the library itself rather than of one of its
    // types.
    library->GetDocumentation(-1, &name, &help, nullptr, nullptr);
    EXPECT_STREQ(name, L"ResImport");
    EXPECT_STREQ(help, L"ResImport Type Library");
    SysFreeString(name);
    SysFreeString(help);

    ITypeInfo* dispatch = nullptr;
    // For a dual interface this gives the dispatch view, hence the TKIND_DISPATCH expected below.
    ASSERT_EQ(library->GetTypeInfoOfGuid(IID_IUImport, &dispatch), S_OK);
    TYPEATTR* attributes = nullptr;
    dispatch->GetTypeAttr(&attributes);
    const WORD flags = TYPEFLAG_FDUAL | TYPEFLAG_FHIDDEN | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FDISPATCHABLE;
    EXPECT_EQ(attributes->typekind, TKIND_DISPATCH);
    // Masked, so that further flags do not fail the test while each of the four must be set.
    EXPECT_EQ(attributes->wTypeFlags & flags, flags);
    dispatch->ReleaseTypeAttr(attributes);

    // The interface's own members, in order.
    HREFTYPE reference = 0;
    ITypeInfo* vtable = nullptr;
    // On a dual interface -1 leads from the dispatch view to its vtable partner, which lists the
    // interface's own five functions without those inherited from IDispatch.
    ASSERT_EQ(dispatch->GetRefTypeOfImplType(-1, &reference), S_OK);
    ASSERT_EQ(dispatch->GetRefTypeInfo(reference, &vtable), S_OK);
    struct Member { const wchar_t* name; MEMBERID id; INVOKEKIND kind; SHORT parameters; };
    // The order is that of the vtable, not of the ids: Show comes first with the middle id. The
    // get and the put of a property share one id and differ in kind and in parameter count, 0
    // against 1.
    const Member expected[] = {{L"Show", 0x60020002, INVOKE_FUNC, 0},
                               {L"Project", 0x60020001, INVOKE_PROPERTYGET, 0},
                               {L"Project", 0x60020001, INVOKE_PROPERTYPUTREF, 1},
                               {L"Builder", 0x60020003, INVOKE_PROPERTYGET, 0},
                               {L"Builder", 0x60020003, INVOKE_PROPERTYPUTREF, 1}};
    vtable->GetTypeAttr(&attributes);
    EXPECT_EQ(attributes->cFuncs, 5);
    EXPECT_EQ(attributes->wTypeFlags & (flags | TYPEFLAG_FOLEAUTOMATION), flags | TYPEFLAG_FOLEAUTOMATION);
    vtable->ReleaseTypeAttr(attributes);
    for (UINT i = 0; i < 5; ++i) {
        FUNCDESC* function = nullptr;
        ASSERT_EQ(vtable->GetFuncDesc(i, &function), S_OK);
        BSTR memberName = nullptr;
        vtable->GetDocumentation(function->memid, &memberName, nullptr, nullptr, nullptr);
        EXPECT_STREQ(memberName, expected[i].name);
        EXPECT_EQ(function->memid, expected[i].id) << i;
        EXPECT_EQ(function->invkind, expected[i].kind) << i;
        EXPECT_EQ(function->cParams, expected[i].parameters) << i;
        EXPECT_EQ(function->callconv, CC_STDCALL);
        SysFreeString(memberName);
        vtable->ReleaseFuncDesc(function);
    }
    vtable->Release();
    dispatch->Release();
    library->Release();
}

TEST_F(UImportServer, StartedByComItShowsNoWindowUntilShow)
{
    DispatchDriver tool;
    ASSERT_EQ(DispatchDriver::Create(L"ResImport.UImport", tool), S_OK);
    // That no window appears cannot be waited for, so a window shown too early gets half a second
    // to turn up.
    Sleep(500);
    EXPECT_TRUE(ToolWindows().empty());
    ASSERT_EQ(tool.Call(L"Show"), S_OK);
    ASSERT_TRUE(PumpUntil([] { return ToolWindows().size() == 1; }));
}

TEST_F(UImportServer, ProjectReadsNothingBeforeAPutAndASecondPutReleasesTheFirst)
{
    CountedProject first(L"C:\\proj\\first.vkp"), second(L"C:\\proj\\second.vkp");
    {
        // The inner block ends the driver's life before the last check, which needs the client's
        // hold on the server gone.
        DispatchDriver tool;
        ASSERT_EQ(DispatchDriver::Create(L"ResImport.UImport", tool), S_OK);
        Variant project;
        ASSERT_EQ(tool.Get(L"Project", project), S_OK);
        // Either an empty variant or a null object pointer counts as no project.
        EXPECT_TRUE(project.Get().vt == VT_EMPTY || (project.Get().vt == VT_DISPATCH && !project.Get().pdispVal));
        // The builder's own spelling of the name.
        ASSERT_EQ(tool.PutReference(L"project", Variant(static_cast<IDispatch*>(&first))), S_OK);
        // Only more than zero is asked, since how many references marshalling takes is COM's
        // affair.
        EXPECT_GT(first.references, 0);
        Variant held;
        ASSERT_EQ(tool.Get(L"Project", held), S_OK);
        ASSERT_EQ(held.Get().vt, VT_DISPATCH);
        // An object that comes back to its own apartment is unwrapped from its proxy, so the very
        // same pointer is expected.
        EXPECT_EQ(held.Get().pdispVal, static_cast<IDispatch*>(&first));
        // The test's own reference must go first, or the count of the first project could not
        // reach 0 below.
        held = Variant();
        ASSERT_EQ(tool.PutReference(L"Project", Variant(static_cast<IDispatch*>(&second))), S_OK);
        // The release may arrive as a message after the put has returned, so it is waited for.
        EXPECT_TRUE(PumpUntil([&] { return first.references == 0; }, 10000)) << first.references;
        EXPECT_GT(second.references, 0);
    }
    EXPECT_TRUE(PumpUntil([&] { return second.references == 0; }, 10000)) << second.references;
}

TEST_F(UImportServer, TwoShowsOpenTwoWindowsAndTheFirstIsTheMainOne)
{
    // Declared outside the block, because the process is watched after the driver has gone.
    HANDLE process = nullptr;
    {
        DispatchDriver tool;
        ASSERT_EQ(DispatchDriver::Create(L"ResImport.UImport", tool), S_OK);
        ASSERT_EQ(tool.Call(L"Show"), S_OK);
        ASSERT_TRUE(PumpUntil([] { return ToolWindows().size() == 1; }));
        const HWND first = ToolWindows()[0];
        ASSERT_EQ(tool.Call(L"Show"), S_OK);
        ASSERT_TRUE(PumpUntil([] { return ToolWindows().size() == 2; }));
        process = ProcessOf(first);
        ASSERT_NE(process, nullptr);
        // Closing the main window leaves the other open while the client
        // holds the server.
        PostMessageW(first, WM_CLOSE, 0, 0);
        ASSERT_TRUE(PumpUntil([] { return ToolWindows().size() == 1; }));
        // Waits the full second when all is well: the process must not end in that time.
        EXPECT_FALSE(Ended(process, 1000));
    }
    // With the client gone and no main window, the program ends; the second
    // window was never its main window.
    EXPECT_TRUE(Ended(process, ServerTimeout));
    CloseHandle(process);
}

TEST_F(UImportServer, ShowWithAProjectAsksItsFileForTheOutputFolder)
{
    CountedProject project(L"C:\\proj\\app.vkp");
    // The builder is handed the project's list of calls, and the first entry of that list is
    // checked below.
    RecordingBuilder builder(project.calls);
    DispatchDriver tool;
    ASSERT_EQ(DispatchDriver::Create(L"ResImport.UImport", tool), S_OK);
    ASSERT_EQ(tool.PutReference(L"project", Variant(static_cast<IDispatch*>(&project))), S_OK);
    ASSERT_EQ(tool.PutReference(L"Builder", Variant(static_cast<IDispatch*>(&builder))), S_OK);
    ASSERT_EQ(tool.Call(L"Show"), S_OK);
    ASSERT_TRUE(PumpUntil([] { return ToolWindows().size() == 1; }));
    ASSERT_FALSE(project.calls.empty());
    EXPECT_EQ(project.calls[0].member, L"FileName");
    // The window holds the two objects: it goes, and the server with it,
    // before they do.
    HANDLE process = ProcessOf(ToolWindows()[0]);
    PostMessageW(ToolWindows()[0], WM_CLOSE, 0, 0);
    // Assigning an empty driver drops the client's hold; the server is expected to end once both
    // this and its window are gone.
    tool = DispatchDriver();
    EXPECT_TRUE(Ended(process, ServerTimeout));
    CloseHandle(process);
    // Read after the process has ended, when nothing more can arrive from it.
    EXPECT_EQ(project.references, 0);
}

// The text of another process's window.
std::wstring TextOf(HWND window)
{
    wchar_t text[1024] = L"";
    DWORD_PTR copied = 0;
    // Sent as a message because GetWindowText does not fetch a control's text from another
    // process. A server that hangs or takes over five seconds leaves the text empty instead of
    // blocking the test.
    SendMessageTimeoutW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                        &copied);
    return text;
}

// The box of the tool's process with that title, once it shows.
HWND WaitForBox(DWORD process, const wchar_t* title)
{
    HWND box = nullptr;
    // The condition stores what it finds, so the box is still null when the time runs out.
    PumpUntil([&] { return (box = velkast::testing::FindProcessBox(process, title)) != nullptr; }, ServerTimeout);
    return box;
}

// The file name box of the open dialog: the edit inside its name combo.
HWND FileNameBox(HWND dialog)
{
    HWND edit = nullptr;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM found) -> BOOL {
            wchar_t className[16] = L"";
            GetClassNameW(child, className, 16);
            // Both the id and the class must match, as a combo and the edit inside it can share an
            // id.
            if (GetDlgCtrlID(child) != 0x47C || std::wstring(className) != L"Edit")
                return TRUE;
            *reinterpret_cast<HWND*>(found) = child;
            // Stops the enumeration at the first match; without one the result stays null.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&edit));
    return edit;
}

// The folder that Show takes from the project becomes the output folder and
// the current one: the open dialog finds a bare file name there, and the
// export writes the designs' files there.
TEST_F(UImportServer, ShowWithAProjectMakesItsFolderTheOutputFolderAndTheCurrentOne)
{
    const std::wstring folder = velkast::testing::MakeTemporaryFolder(L"resimport server project");
    // Files left by an earlier run would satisfy the last check even if the export wrote nothing.
    for (const wchar_t* name : {L"IDD_ALPHA.form", L"IDD_ALPHA.cpp", L"IDD_ALPHA.h", L"IDD_ZETA.form"})
        DeleteFileW((folder + L"\\" + name).c_str());
    ASSERT_TRUE(CopyFileW(WindowsPath(RESIMPORT_TWO_DIALOGS_RES).c_str(), (folder + L"\\two.res").c_str(), FALSE));
    CountedProject project(folder + L"\\app.vkp");
    DispatchDriver tool;
    ASSERT_EQ(DispatchDriver::Create(L"ResImport.UImport", tool), S_OK);
    ASSERT_EQ(tool.PutReference(L"Project", Variant(static_cast<IDispatch*>(&project))), S_OK);
    ASSERT_EQ(tool.Call(L"Show"), S_OK);
    ASSERT_TRUE(PumpUntil([] { return ToolWindows().size() == 1; }));
    const HWND window = ToolWindows()[0];
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // However the test ends, the server goes before the project does.
    struct ServerEnd
    {
        DWORD process;
        HANDLE handle;
        DispatchDriver& tool;
        // Being declared last, this guard is destroyed first, while the driver and the project
        // still exist. It cancels open boxes before closing the windows, then drops the driver and
        // waits for the process.
        ~ServerEnd()
        {
            for (const wchar_t* title : {L"Select file...", L"Project import"})
                if (HWND box = velkast::testing::FindProcessBox(process, title))
                    PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
            for (HWND shown : ToolWindows())
                PostMessageW(shown, WM_CLOSE, 0, 0);
            tool = DispatchDriver();
            Ended(handle, ServerTimeout);
            CloseHandle(handle);
        }
    } serverEnd{process, ProcessOf(window), tool};

    // Posted, not sent: the command opens a modal dialog, and a sent message would return only
    // after that had closed.
    PostMessageW(window, WM_COMMAND, ID_FILE_OPEN, 0);
    const HWND open = WaitForBox(process, L"Select file...");
    ASSERT_NE(open, nullptr);
    const HWND name = FileNameBox(open);
    ASSERT_NE(name, nullptr);
    // Sent, so that the name is in place before the posted OK is handled. It has no folder, so the
    // dialog must look in its current one.
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"two.res"));
    PostMessageW(open, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(open, IDOK)));
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(open); }, 10000)) << "the dialog found no two.res";

    PostMessageW(window, WM_COMMAND, ID_FILE_EXPORT, 0);
    const HWND message = WaitForBox(process, L"Project import");
    ASSERT_NE(message, nullptr);
    // The two dialogs are IDD_ALPHA and IDD_ZETA, whose files are looked for below.
    EXPECT_EQ(TextOf(GetDlgItem(message, 0xFFFF)), L"Exported 2 dialog(s)");
    PostMessageW(message, WM_COMMAND, IDOK, 0);
    for (const wchar_t* file : {L"IDD_ALPHA.form", L"IDD_ALPHA.cpp", L"IDD_ALPHA.h", L"IDD_ZETA.form"})
        EXPECT_NE(GetFileAttributesW((folder + L"\\" + file).c_str()), INVALID_FILE_ATTRIBUTES) << file;
}

} // namespace
} // namespace resimport_test
