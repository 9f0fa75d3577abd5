// The add-ins in a whole start-up under Wine: the listed test add-in
// connects once, after the main window shows and the drawing form loads,
// with the workspace window loaded and before the hidden tool windows.
#include "TestAddInHook.h"
#include "StartUp.h"
#include "clsAddIns.h"
#include "frmMain.h"

#include "Application.h"
#include "ComApartment.h"
#include "Programs.h"
#include "Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace velkast;
using namespace velkast::shell;
using namespace velkast::forms;

namespace {

// Runs a whole start-up through Main with one listed add-in and checks which windows existed at
// the moment that add-in was told to connect. The test writes the add-in list and installs
// RecordConnections as the test DLL's handler before the start. The handler adds one Connection
// per connect event to the test's vector, and the expectations read it after Main has returned and
// the waiting messages have run. The DLL keeps a plain pointer to that vector, so the handler is
// taken out again before the vector goes.
constexpr long kConnect = 250;

bool IsLoaded(const wchar_t* name)
{
    const std::vector<Form*> forms = Forms();
    return std::any_of(forms.begin(), forms.end(), [name](Form* form) { return form->Name() == name; });
}

// What the IDE looked like each time an add-in was told to connect.
struct Connection {
    bool mainShown = false;
    bool drawingFormLoaded = false;
    bool workspaceLoaded = false;
    bool searchWindowLoaded = false;
};

// Answers S_FALSE on every path, so the add-in still gives its default answer and the recording
// does not change what the IDE gets back.
HRESULT __stdcall RecordConnections(void* context, const wchar_t*, const wchar_t* member, DISPPARAMS* parameters,
                                    VARIANT*, EXCEPINFO*)
{
    if (std::wstring(member) != L"OnEvent" || !parameters || parameters->cArgs != 4)
        return S_FALSE;
    // DISPPARAMS holds the arguments last first: the event's id is the first.
    VARIANT id;
    VariantInit(&id);
    // The conversion accepts the id in whatever type can become a long; any id but 250 leaves the
    // vector as it was.
    if (FAILED(VariantChangeType(&id, &parameters->rgvarg[3], 0, VT_I4)) || V_I4(&id) != kConnect)
        return S_FALSE;
    MDIForm* main = MDIForm::Instance();
    // The windows are sampled here, inside the call: once Main is done the search window is loaded
    // too, and the order could no longer be seen.
    static_cast<std::vector<Connection>*>(context)->push_back(
        {main && main->Visible(), IsLoaded(L"frmDraw"), IsLoaded(L"frmProjectEx"), IsLoaded(L"frmSearch")});
    return S_FALSE;
}

}

TEST(StartUpAddIns, TheListedAddInConnectsOnceAfterTheMainWindowShowsAndBeforeTheHiddenToolWindows)
{
    for (const wchar_t* server : {CODESCAN_OCX, HILITOR_OCX, TEST_ADDINS_DLL})
        ASSERT_EQ(velkast::testing::RegisterServer(server), 0) << server;
    velkast::testing::ComApartment apartment;
    App().Title = L"VelkastStartUpAddInTests";
    SaveSetting(App().EXEName, L"Options", L"Show Tips at Startup", L"0");
    const std::filesystem::path list(clsAddIns::ListFileName());
    std::ofstream(list, std::ios::binary) << "[AddIns]\r\nCount=1\r\n1Addin=VelkTestAddIns.Logger\r\n";
    // With all three names null the call flushes Windows' cached copy of the file, so that profile
    // reads see the text the stream has just written.
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, list.c_str());
    // The handler is a variable of the DLL, so it has to be set in the module loaded in this
    // process, before Main creates the add-in.
    const HMODULE addIns = LoadLibraryW(TEST_ADDINS_DLL);
    ASSERT_NE(addIns, nullptr);
    const auto setHandler = reinterpret_cast<SetTestAddInHandlerFunction>(
        reinterpret_cast<void*>(GetProcAddress(addIns, "SetTestAddInHandler")));
    ASSERT_NE(setHandler, nullptr);
    std::vector<Connection> connections;
    setHandler(RecordConnections, &connections);

    Main(L"");
    DoEvents();
    auto* main = dynamic_cast<frmMain*>(MDIForm::Instance());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(AddIns().count(), 1);
    ASSERT_EQ(connections.size(), 1u) << "the add-in connects once";
    EXPECT_TRUE(connections[0].mainShown);
    EXPECT_TRUE(connections[0].drawingFormLoaded);
    EXPECT_TRUE(connections[0].workspaceLoaded) << "the add-in gets the workspace window's class tree";
    EXPECT_FALSE(connections[0].searchWindowLoaded);
    EXPECT_TRUE(IsLoaded(L"frmSearch"));

    // The window goes first, while the handler and its vector still exist for calls made during
    // the unloading.
    main->Unload();
    setHandler(nullptr, nullptr);
    std::error_code ignored;
    std::filesystem::remove(list, ignored);
    DeleteSetting(App().Title, L"General");
    DeleteSetting(App().EXEName, L"Options");
}
