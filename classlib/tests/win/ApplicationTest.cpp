// The application object's process side under Wine: the start mode from the
// command line, the window class, vtMissing, CanUnload and a DLL's life.
#include <velkast.h>

#include "SampleItems.h"

#include <gtest/gtest.h>

namespace classlib_test {
namespace {

// An application that counts its InitInstance calls.
template <class Base> class InitCounting : public Base
{
public:
    virtual BOOL InitInstance()
    {
        // Counts the calls so that a test can tell whether DllEntry ran this hook; TRUE reports
        // success.
        ++initialized;
        return TRUE;
    }
    int initialized = 0;
};

// A program without COM classes.
using PlainApplication = InitCounting<VelkApplication>;

// The command line has to match as a whole, without regard to case. The register words work with a
// slash, a dash or neither, while "embedding" counts only with its dash. A further word, as in
// "/regserver /s", makes it a normal start.
TEST(ApplicationTest, TheWholeCommandLineNamesTheStartMode)
{
    const struct {
        const char* commandLine;
        int mode;
    } cases[] = {
        {"/RegServer", VelkApplication::StartRegister},
        {"-REGSERVER", VelkApplication::StartRegister},
        {"regserver", VelkApplication::StartRegister},
        {"/register", VelkApplication::StartRegister},
        {"-Register", VelkApplication::StartRegister},
        {"REGISTER", VelkApplication::StartRegister},
        {"/UnregServer", VelkApplication::StartUnregister},
        {"-unregserver", VelkApplication::StartUnregister},
        {"unregserver", VelkApplication::StartUnregister},
        {"/Unregister", VelkApplication::StartUnregister},
        {"-unregister", VelkApplication::StartUnregister},
        {"unregister", VelkApplication::StartUnregister},
        {"Automation", VelkApplication::StartByCOM},
        {"-Embedding", VelkApplication::StartByCOM},
        {"-embedding file.txt", VelkApplication::StartNormal},
        {"/regserver /s", VelkApplication::StartNormal},
        {"embedding", VelkApplication::StartNormal},
        {"", VelkApplication::StartNormal},
    };
    for (const auto& c : cases) {
        // Each row gets an application of its own, because the object is finished once
        // ExitInstance has run: the tests neither delete it nor touch it afterwards.
        PlainApplication* app = new PlainApplication;
        app->m_lpCmdLine = const_cast<char*>(c.commandLine);
        // A program without COM classes starts successfully in each mode but gets no COM manager,
        // and with none to hold it CanUnload answers TRUE.
        EXPECT_TRUE(app->StartCOMManager(FALSE)) << c.commandLine;
        EXPECT_EQ(app->m_nStartMode, c.mode) << c.commandLine;
        EXPECT_EQ(app->m_pCOMManager, nullptr);
        EXPECT_TRUE(app->CanUnload());
        app->ExitInstance();
    }
}

TEST(ApplicationTest, ProcessWideStateFollowsTheObject)
{
    // Constructing the object makes it the one GetApp returns, and ExitInstance clears that again.
    // vtMissing holds the VARIANT value that Automation uses for an omitted optional argument.
    PlainApplication* app = new PlainApplication;
    EXPECT_EQ(VelkApplication::GetApp(), app);
    EXPECT_EQ(vtMissing.vt, VT_ERROR);
    EXPECT_EQ(vtMissing.scode, DISP_E_PARAMNOTFOUND);
    app->ExitInstance();
    EXPECT_EQ(VelkApplication::GetApp(), nullptr);
}

TEST(ApplicationTest, RegistersTheWindowClassOnce)
{
    PlainApplication* app = new PlainApplication;
    // Set by hand, because no DllEntry call has filled it in this test; the class is looked up
    // below with the same handle.
    app->m_hInstance = GetModuleHandleW(nullptr);
    app->RegisterWindowClass();
    // The second call meets a class that is already registered and has to leave it usable.
    app->RegisterWindowClass();
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    ASSERT_TRUE(GetClassInfoExA(app->m_hInstance, "VelkWindowClass", &windowClass));
    EXPECT_EQ(windowClass.style, static_cast<UINT>(CS_DBLCLKS));
    EXPECT_EQ(windowClass.cbClsExtra, 0);
    EXPECT_EQ(windowClass.cbWndExtra, 30);
    // A system colour given in place of a brush handle is raised by one, since the first colour
    // index is 0 and would read as no brush.
    EXPECT_EQ(windowClass.hbrBackground, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    EXPECT_EQ(windowClass.hCursor, LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(windowClass.lpszMenuName, nullptr);
    // The test program has no "ApplicationIcon".
    EXPECT_EQ(windowClass.hIcon, nullptr);
    // A window of the class is made for its object, and only with one.
    VelkWindow object;
    // The last argument reaches the window procedure through CREATESTRUCT, which ties the new
    // window to object: m_hWnd and FromHandle must then lead to each other.
    HWND window = CreateWindowA("VelkWindowClass", "probe", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                app->m_hInstance, &object);
    EXPECT_NE(window, nullptr);
    EXPECT_EQ(object.m_hWnd, window);
    EXPECT_EQ(VelkWindow::FromHandle(window), &object);
    DestroyWindow(window);
    EXPECT_EQ(CreateWindowA("VelkWindowClass", "no object", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                            app->m_hInstance, nullptr),
              nullptr);
    app->ExitInstance();
}

// A DLL's application that counts its first-instance hook.
class HookedApplication : public VelkApplication
{
public:
    virtual void InitFirstInstance() { ++firstInstances; }
    int firstInstances = 0;
};

// The first attach finds no window of the class and runs the hook. The second one happens while
// the first application's window is still open, so the hook is skipped and its count stays 0.
TEST(ApplicationTest, TheFirstInstanceHookRunsOnlyWithoutAWindowOfTheClass)
{
    HookedApplication* app = new HookedApplication;
    ASSERT_TRUE(app->DllEntry(GetModuleHandleW(nullptr), DLL_PROCESS_ATTACH));
    EXPECT_EQ(app->firstInstances, 1);
    VelkWindow object;
    HWND window = CreateWindowA("VelkWindowClass", "open", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                GetModuleHandleW(nullptr), &object);
    ASSERT_NE(window, nullptr);
    // The first application ends here while its window stays open, which is the state the second
    // attach has to notice.
    app->DllEntry(GetModuleHandleW(nullptr), DLL_PROCESS_DETACH);

    app = new HookedApplication;
    ASSERT_TRUE(app->DllEntry(GetModuleHandleW(nullptr), DLL_PROCESS_ATTACH));
    EXPECT_EQ(app->firstInstances, 0);
    // The window refers to object, so it is destroyed before object leaves scope.
    DestroyWindow(window);
    app->DllEntry(GetModuleHandleW(nullptr), DLL_PROCESS_DETACH);
}

TEST(ApplicationTest, AServerIsHeldWhileItsLockCountIsPositive)
{
    TestApplication* app = new TestApplication;
    app->m_hInstance = GetModuleHandleW(nullptr);
    ASSERT_TRUE(app->StartCOMManager(TRUE));
    ASSERT_NE(app->m_pCOMManager, nullptr);
    EXPECT_TRUE(app->CanUnload());
    // The lock count goes from 0 to 1 and back to 0, and CanUnload follows with TRUE, FALSE, TRUE.
    app->m_pCOMManager->Lock(TRUE);
    EXPECT_FALSE(app->CanUnload());
    app->m_pCOMManager->Lock(FALSE);
    EXPECT_TRUE(app->CanUnload());
    // Done before ExitInstance, since the manager is reached through the application.
    app->m_pCOMManager->UnregisterServer();
    app->ExitInstance();
}

// DllEntry covers the whole life here: attach fills in the start values, starts the COM manager
// and calls InitInstance once, and detach ends the application, so no call of ExitInstance
// follows.
TEST(ApplicationTest, ADllsAttachStartsItsServerAndDetachEndsIt)
{
    auto* app = new InitCounting<TestApplication>;
    ASSERT_TRUE(app->DllEntry(GetModuleHandleW(nullptr), DLL_PROCESS_ATTACH));
    EXPECT_EQ(app->m_nCmdShow, SW_SHOW);
    EXPECT_STREQ(app->m_lpCmdLine, "");
    EXPECT_EQ(app->m_nStartMode, VelkApplication::StartNormal);
    EXPECT_EQ(app->initialized, 1);
    ASSERT_NE(app->m_pCOMManager, nullptr);
    EXPECT_TRUE(app->m_pCOMManager->m_bInProc);
    EXPECT_TRUE(app->DllEntry(GetModuleHandleW(nullptr), DLL_THREAD_ATTACH));
    app->m_pCOMManager->UnregisterServer();
    EXPECT_TRUE(app->DllEntry(GetModuleHandleW(nullptr), DLL_PROCESS_DETACH));
    EXPECT_EQ(VelkApplication::GetApp(), nullptr);
}

} // namespace
} // namespace classlib_test
