// ClassFactory: the class object that DllGetClassObject hands out for one
// class of the server; it creates objects through the class's create function.
#pragma once

#include <windows.h>
#include <ole2.h>

namespace velkast::com {

using CreateFunction = HRESULT (*)(REFIID riid, void** object);

class ClassFactory final : public IClassFactory {
public:
    explicit ClassFactory(CreateFunction create) : create_(create) {}

    STDMETHODIMP QueryInterface(REFIID riid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** object) override;
    STDMETHODIMP LockServer(BOOL lock) override;

private:
    ~ClassFactory() = default;

    CreateFunction create_;
    LONG references_ = 0;
};

} // namespace velkast::com
