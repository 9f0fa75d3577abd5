// The test form's set-up, clicks and the recording property bag.
#include "ControlsTestForm.h"

#include "VariantText.h"

namespace cbuilder::controls::testing {

void ClickAt(HWND window, int x, int y)
{
    // The messages are posted, not sent, so the call returns before the click is handled; the
    // caller has to pump messages before it checks the result.
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void ControlsTest::SetUp()
{
    form.Show();
    SetForegroundWindow(form.hWnd());
    SetActiveWindow(form.hWnd());
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == form.hWnd(); })) << "the test form is active";
}

void ControlsTest::TearDown()
{
    form.Unload();
}

velkast::com::ComPtr<RecordingBag> MakeRecordingBag()
{
    return velkast::com::ComPtr<RecordingBag>(new RecordingBag());
}

STDMETHODIMP RecordingBag::QueryInterface(REFIID riid, void** object)
{
    if (riid != IID_IUnknown && riid != IID_IPropertyBag) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IPropertyBag*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP RecordingBag::Read(LPCOLESTR name, VARIANT* value, IErrorLog* errorLog)
{
    // The name is noted before the lookup, so the record also holds names the bag has no value
    // for. That lets a test check which properties a control asks for, and in what order.
    read.emplace_back(name);
    return values_->Read(name, value, errorLog);
}

STDMETHODIMP RecordingBag::Write(LPCOLESTR name, VARIANT* value)
{
    written.emplace_back(name);
    return values_->Write(name, value);
}

bool RecordingBag::Has(const std::wstring& name) const
{
    return values_->Values().count(name) != 0;
}

std::wstring RecordingBag::Text(const std::wstring& name) const
{
    const auto found = values_->Values().find(name);
    // A stored empty text and a missing name both give "", so a test that must tell them apart
    // asks Has instead.
    return found == values_->Values().end() ? std::wstring() : velkast::testing::TextOf(found->second.Get());
}

}
