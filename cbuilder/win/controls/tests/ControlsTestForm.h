// The test form holding one of each of the builder's input controls and a
// plain text box to move the focus to, shown and brought to the front for
// each test; messages are pumped as the program's message loop would.
#pragma once

#include "ComApartment.h"
#include "MemoryPropertyBag.h"
#include "PumpUntil.h"
#include "RefCounted.h"
#include "Form.h"
#include "ListSelect.h"
#include "TextControls.h"
#include "editListBox.h"
#include "selectFolderBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cbuilder::controls::testing {

class frmControls : public velkast::forms::Form {
public:
    frmControls() : Form(L"frmControls", {L"Builder controls", 600, 600, 10500, 9600}) {}

    selectFolderBox fld;
    ListSelect sel;
    editListBox edl;
    velkast::forms::TextBox txtOther;

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override
    {
        return {{&fld, L"fld", L"", 120, 120, 4800, 315},
                {&sel, L"sel", L"", 120, 600, 6135, 3915},
                {&edl, L"edl", L"", 120, 4680, 4800, 2400},
                {&txtOther, L"txtOther", L"", 5100, 4680, 2000, 315}};
    }
};

using velkast::testing::PumpUntil;

// Posts a left click at a point of a window's client area.
void ClickAt(HWND window, int x, int y);

class ControlsTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    velkast::testing::ComApartment apartment;
    frmControls form;
};

// Stored properties as written or read, in order, kept by name.
class RecordingBag;
velkast::com::ComPtr<RecordingBag> MakeRecordingBag();

class RecordingBag final : public velkast::com::RefCounted<IPropertyBag> {
public:
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;
    STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog* errorLog) override;
    STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override;

    std::vector<std::wstring> written;
    std::vector<std::wstring> read;
    // The stored value's text; "" when the name was not stored.
    std::wstring Text(const std::wstring& name) const;
    bool Has(const std::wstring& name) const;

private:
    velkast::com::ComPtr<velkast::activex::MemoryPropertyBag> values_ = velkast::activex::MemoryPropertyBag::Create();
};

}
