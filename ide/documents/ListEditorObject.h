// The property window's list editor as an add-in fills it for a user
// property (event 35): an object called by name with AddItem, Clear,
// ListCount, List and Text. An add-in that keeps it after the list's window
// is gone gets RPC_E_DISCONNECTED from every member.
#pragma once

#include "ListControls.h"

#include "LateBoundObject.h"

namespace velkast::documents {

class ListEditorObject final : public com::LateBoundObject {
public:
    explicit ListEditorObject(forms::ComboBox& list) : list_(&list) {}

    // The list's window goes.
    void Disconnect() { list_ = nullptr; }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* argumentError) override;

private:
    HRESULT AddItem(const DISPPARAMS& parameters);
    HRESULT List(const DISPPARAMS& parameters, VARIANT* result);
    HRESULT Text(WORD flags, const DISPPARAMS& parameters, VARIANT* result);

    forms::ComboBox* list_;
};

// Makes text the choice of a list-only drop-down: the first entry equal to
// it. False, and the choice unchanged, when no entry is.
bool ChooseEntry(forms::ComboBox& list, const std::wstring& text);

}
