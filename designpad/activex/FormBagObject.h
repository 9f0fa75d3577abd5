// FormBagObject: the form bag as hosted controls see it. IPropertyBag
// writes and reads a control's own properties as lines of the form text
// (pictures as blobs, fonts as font blocks, objects that save themselves as
// nested blocks); IErrorLog takes and ignores what a control reports.
#pragma once

#include "RefCounted.h"
#include "ComPtr.h"

#include "QPropertyBag.h"

#include <ocidl.h>

namespace designpad::win {

class FormBagObject : public velkast::com::RefCounted<IPropertyBag, IErrorLog> {
public:
    static velkast::com::ComPtr<FormBagObject> Make(QPropertyBag& bag);

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;

    // IPropertyBag
    STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog* errorLog) override;
    STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override;

    // IErrorLog
    STDMETHODIMP AddError(LPCOLESTR, EXCEPINFO*) override { return S_OK; }

private:
    explicit FormBagObject(QPropertyBag& bag)
        : bag_(bag)
    {
    }
    virtual ~FormBagObject() = default;

    HRESULT WriteObject(const std::string& name, IUnknown* object);
    HRESULT ReadObject(const std::string& name, VARIANT& value);
    HRESULT ReadNested(const std::string& name, IUnknown* object);

    QPropertyBag& bag_;
};

// The own state of a hosted control in the bag: property lines through
// IPersistPropertyBag, else its stream as the "Props" blob (the clipboard
// keeps only the stream); false when the control cannot be stored.
bool WriteControlState(QPropertyBag& bag, IUnknown* control);
// Loads a control's own state from its block, the same way round.
bool LoadControlState(QPropertyBag& bag, IUnknown* control);

} // namespace designpad::win
