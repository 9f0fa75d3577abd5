// The frame of the property wizard's tests: a real design surface (the
// DesignPad control, registered with regsvr32) hosted in a window with a
// few controls and a shape, a document manager whose GetCurrentForm answers
// that surface (or nothing), and the builder's library state with a folder
// of the test's own and its messages recorded.
#pragma once

#include "frmPropSetWiz.h"

#include "LibraryState.h"

#include "ComApartment.h"
#include "ControlSite.h"
#include "DispatchDriver.h"
#include "NamedDispatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace cbuilder::codegen::testing {

// The messages the builder showed, and the unexpected errors.
class RecordingMessages : public UserMessages {
public:
    void Show(const std::string& text, MessageIcon icon) override;
    void ReportUnexpectedError(const std::string& module, const std::string& procedure,
                               std::exception_ptr error) override;

    std::vector<std::string> shown;
    std::vector<std::string> errors;
};

// The IDE's document manager as far as the wizard asks it.
class CurrentFormDocuments : public velkast::testing::NamedDispatch {
public:
    CurrentFormDocuments() : NamedDispatch({L"GetCurrentForm"}) {}
    IDispatch* currentForm = nullptr;

protected:
    HRESULT InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result) override;
};

class PropSetWizTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Opens the wizard and runs the scenario inside its modal loop; the
    // wizard is closed by its close box afterwards if the scenario left it
    // open.
    void RunWizard(const std::function<void(frmPropSetWiz&)>& scenario);

    // Chooses a control in one side's list, as the user does.
    static void Choose(velkast::forms::ComboBox& list, const std::wstring& text);
    static std::vector<std::wstring> Entries(const velkast::forms::ComboBox& list);
    // Drags a side's tool onto the centre of a control of the form with
    // mouse messages; answers once the drag is over.
    void DragToolOnto(frmPropSetWiz& wizard, ConnectionSide& side, const std::wstring& controlName);
    // A connection through the lists: source control and property, then
    // the destination's, then Connect.
    void Connect(frmPropSetWiz& wizard, const std::wstring& sourceName, const std::wstring& sourceProperty,
                 const std::wstring& destName, const std::wstring& destProperty);
    // The list's rows as "source | dest | function".
    static std::vector<std::wstring> Rows(frmPropSetWiz& wizard);
    static void SelectRows(frmPropSetWiz& wizard, const std::vector<int>& rows);

    velkast::com::DispatchDriver Item(const std::wstring& name);
    bool IsSelected(const std::wstring& name);
    std::wstring File(const std::wstring& name) const { return folder_ + L"\\" + name; }

    velkast::testing::ComApartment apartment_;
    HWND host_ = nullptr;
    velkast::com::ComPtr<velkast::activex::ControlSite> surfaceSite_;
    velkast::com::DispatchDriver surface_;
    CurrentFormDocuments documents_;
    LibraryState library_;
    RecordingMessages* messages_ = nullptr;
    std::wstring folder_;
};

} // namespace cbuilder::codegen::testing
