// The fixture of the add-in host's tests: the test add-ins registered, the
// main window with the workspace window and its class tree, a list file of
// the test's choosing, and a record of every call the in-process test
// add-ins get, with answers and actions the test sets per add-in and event.
#pragma once

#include "TestAddInHook.h"

#include "clsCodeToolbox.h"
#include "frmMain.h"
#include "frmProjectEx.h"

#include "ComApartment.h"
#include "ComPtr.h"
#include "Variant.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velkast::shell::testing {

namespace fs = std::filesystem;

inline constexpr const wchar_t* kLogger = L"VelkTestAddIns.Logger";
inline constexpr const wchar_t* kSecond = L"VelkTestAddIns.Second";
inline constexpr const wchar_t* kNoEvent = L"VelkTestAddIns.NoEvent";
inline constexpr const wchar_t* kNoPicture = L"VelkTestAddIns.NoPicture";
inline constexpr const wchar_t* kLocal = L"VelkTestLocalAddIn.Tool";
inline constexpr long kLoggerId = 11, kSecondId = 12, kNoPictureId = 14, kLocalId = 77;

// One call of a test add-in's member.
struct AddInCall {
    std::wstring addIn;   // the class: "Logger", "Second", ...
    std::wstring member;  // "OnEvent", "GetId", ...
    long event = 0;       // OnEvent's id
    bool idByReference = false;
    VARTYPE types[3] = {};  // of p1..p3, VT_BYREF kept
    std::wstring texts[3];  // p1..p3 as texts ("" for objects)
};

// What a test add-in does for an event: it may read and write the
// arguments (read through a reference) and set the answer.
using EventAction = std::function<void(VARIANT* arguments[3], com::Variant& answer)>;

class AddInTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Writes the list file: "Count" and one key per ProgID.
    void WriteList(const std::vector<std::wstring>& progIds);
    void WriteListText(const std::string& text);
    // Loads the workspace window and the main window, whose load connects
    // the listed add-ins, and shows the workspace window.
    void LoadIde();
    // Answers and actions: OnEvent(event) of the add-in class.
    void On(const std::wstring& addIn, long event, EventAction action);
    void Answer(const std::wstring& addIn, long event, com::Variant answer);
    // OnEvent(event) of the add-in class raises that error.
    void Fail(const std::wstring& addIn, long event, HRESULT error, const std::wstring& description);

    // The OnEvent calls, in order, of one add-in class ("" for all), and
    // their ids.
    std::vector<AddInCall> Events(const std::wstring& addIn = {}) const;
    std::vector<long> EventIds(const std::wstring& addIn = {}) const;
    // A new project in the class tree, saved, with the builder id.
    fs::path MakeProject(const std::wstring& name, long builderId);
    // The lines the local-server add-in wrote.
    std::vector<std::wstring> LocalLog() const;

    IDispatch* Tree() { return workspace.tView.Dispatch(); }

    velkast::testing::ComApartment apartment;
    frmMain main;
    frmProjectEx workspace;
    documents::clsCodeToolbox snippets;
    fs::path folder;
    std::vector<AddInCall> calls;

private:
    static HRESULT __stdcall Handle(void* context, const wchar_t* className, const wchar_t* member,
                                    DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception);

    std::map<std::pair<std::wstring, long>, EventAction> actions_;
    std::map<std::pair<std::wstring, long>, std::pair<HRESULT, std::wstring>> failures_;
    SetTestAddInHandlerFunction setHandler_ = nullptr;
};

// Runs fill on the next dialog of that form name the program shows modally,
// from inside its modal loop.
void WhenShown(const std::wstring& formName, std::function<void(forms::Form&)> fill);

// A 2-D safe array of texts with the given bounds, element (i, j) = "i,j".
com::Variant TextArray(long rowsFrom, long rowsTo, long columnsFrom, long columnsTo, VARTYPE elements = VT_BSTR);

// Presses a button of a form as the user does.
void Press(HWND button);

}
