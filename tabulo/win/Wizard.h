// Wizard: the add-in object of the database wizard ("Tabulo.Wizard"). It
// puts "Database C++ form wizard" into the IDE's Tools menu when connected
// and runs the wizard window over the IDE when that item is chosen.
#pragma once

#include "Tabulo.h"

#include "ComPtr.h"
#include "DualObject.h"

namespace tabulo {

inline constexpr wchar_t kMenuCaption[] = L"Database C++ form wizard";
inline constexpr long kAddInId = -32767;

class Wizard final : public velkast::com::DualObject<_Wizard> {
public:
    // Any failure inside the handling answers Null.
    STDMETHODIMP OnEvent(long EventID, VARIANT p1, VARIANT p2, VARIANT p3, VARIANT* answer) override;
    STDMETHODIMP GetLongName(BSTR* name) override;
    STDMETHODIMP GetID(long* id) override;

protected:
    const wchar_t* SourceName() const override { return L"Tabulo.Wizard"; }

private:
    void Connect(const VARIANT& documents, const VARIANT& project);
    void Disconnect();
    void RunWizard();
    void ChangeMenu(const wchar_t* member);

    velkast::com::ComPtr<IDispatch> documents_;
    velkast::com::ComPtr<IDispatch> project_;
};

} // namespace tabulo
