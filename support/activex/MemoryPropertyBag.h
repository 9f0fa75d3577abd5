// MemoryPropertyBag: a property bag kept in memory, for a host that saves a
// control's properties by name and gives them back later (and for tests).
#pragma once

#include "RefCounted.h"
#include "ComPtr.h"
#include "Variant.h"

#include <ocidl.h>

#include <map>
#include <string>

namespace velkast::activex {

class MemoryPropertyBag final : public com::RefCounted<IPropertyBag> {
public:
    static com::ComPtr<MemoryPropertyBag> Create();

    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;

    // A value is read as stored, or converted to the type the caller asks
    // for; a missing name answers E_INVALIDARG.
    STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog* errorLog) override;
    STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override;

    const std::map<std::wstring, com::Variant>& Values() const { return values_; }

private:
    MemoryPropertyBag() = default;
    ~MemoryPropertyBag() = default;

    std::map<std::wstring, com::Variant> values_;
};

} // namespace velkast::activex
