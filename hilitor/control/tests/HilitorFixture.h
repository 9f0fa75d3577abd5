// The frame of the editor control's tests: hilitor.ocx registered as an
// installer leaves it, a COM apartment for each test, a real host window,
// and a site that records the events it receives.
#pragma once

#include "ComApartment.h"
#include "ControlSite.h"
#include "DispatchDriver.h"
#include "VariantText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct RecordedEvent {
    DISPID id;
    std::wstring name;
    std::vector<std::wstring> arguments;
};

class RecordingSite : public velkast::activex::ControlSite {
public:
    RecordingSite() = default;

    void ControlEvent(DISPID id, const DISPPARAMS& arguments) override;
    void FocusChanged(bool focus) override { focusChanges.push_back(focus); }
    // The events of one kind received so far.
    std::vector<RecordedEvent> EventsWithId(DISPID id) const;

    std::vector<RecordedEvent> events;
    std::vector<bool> focusChanges;
};

class HilitorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();

    HilitorTest();
    ~HilitorTest() override;

    // A site holding a new editor, in run mode unless said, activated in
    // place in the host window (which a design-mode editor refuses).
    velkast::com::ComPtr<RecordingSite> ActiveEditor(bool userMode = true);
    // Types the characters into the control's window as the keyboard would.
    static void Type(HWND window, const std::string& characters);
    // The DllCanUnloadNow answer of the loaded server.
    static HRESULT ServerCanUnloadNow();

    velkast::testing::ComApartment apartment_;
    HWND host_ = nullptr;
};

inline const std::wstring hilitorPath = HILITOR_OCX;
inline const wchar_t* const hilitorProgId = L"HILITOR.HilitorCtrl.1";
inline const RECT editorRect = {0, 0, 320, 200};

enum HilitorEventId : DISPID { UpdateCursorPosId = 1, FileSavedId = 2, FileLoadedId = 3, DirtyId = 4 };

using velkast::testing::TextOf;
std::wstring TextOf(const velkast::com::Variant& value);
// A member's value read by name, as text.
std::wstring GetText(IDispatch* object, const wchar_t* name, std::initializer_list<velkast::com::Variant> arguments = {});
// A fixture file's full Windows path; a fresh temporary file's path.
std::wstring DataPath(const char* name);
std::wstring TemporaryPath(const wchar_t* name);
std::string ReadBytes(const std::wstring& path);
