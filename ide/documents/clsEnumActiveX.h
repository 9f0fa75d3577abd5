// The catalogue of the ActiveX controls installed on the machine, read from
// the class registrations once at start-up and then only read: by the
// control palette and its dialog, and by add-ins through the dispatch
// interface clsEnumActiveX of the type library Velkast. The same class
// registers the project file type with the shell.
//
// The start-up's walk over the class registrations runs on a thread of its
// own, as it takes a while under Wine and nothing reads the catalogue until
// a dialog opens or an add-in asks for it: the first reader waits for the
// walk to end.
#pragma once

#include "ActiveXCatalogue.h"

#include "VelkastTwins.h"

#include "DualObject.h"

#include <future>
#include <string>
#include <vector>

namespace velkast::documents {

class clsEnumActiveX final : public com::DualObject<IclsEnumActiveXTwin> {
public:
    clsEnumActiveX();

    // Empties the catalogue and reads it again from HKEY_CLASSES_ROOT\CLSID.
    void BuildControlList();
    // BuildControlList on a thread of its own; every reader of the
    // catalogue waits for it.
    void BuildControlListInBackground();
    long count() const { return static_cast<long>(Entries().size()); }
    // The entry at a 1-based index, or null outside 1 to count.
    const ActiveXEntry* Entry(long Index) const;
    const std::vector<ActiveXEntry>& Entries() const;
    // Looks up the first entry whose ProgID or class id is szClsId (case
    // counts). szName and szServer are emptied first; a hit fills them and
    // szClass, which otherwise keeps what the caller passed.
    void FindDataAboutClass(const std::wstring& szClsId, std::wstring& szName, std::wstring& szServer,
                            std::wstring& szClass) const;
    // Registers ".vkp" as the type "Velkast" opened by this program.
    void CreateAssociation() const;

    // clsEnumActiveX, as add-ins call it.
    STDMETHODIMP get_count(long* result) override;
    STDMETHODIMP get_Name(short Index, BSTR* result) override;
    STDMETHODIMP get_ProgID(short Index, BSTR* result) override;
    STDMETHODIMP get_BITMAP(short Index, BSTR* result) override;
    STDMETHODIMP get_ClsId(short Index, BSTR* result) override;
    STDMETHODIMP get_ServerPath(short Index, BSTR* result) override;

protected:
    const wchar_t* SourceName() const override { return L"Velkast.clsEnumActiveX"; }

private:
    // The text of a field of the entry at Index; "" outside 1 to count.
    HRESULT Field(short Index, std::string ActiveXEntry::*field, BSTR* result) const;

    // Takes the entries of a walk still under way, waiting for its end.
    void FinishWalk() const;

    mutable std::vector<ActiveXEntry> entries_;
    mutable std::future<std::vector<ActiveXEntry>> walk_;
};

// Starts building the IDE's one catalogue (a start-up step).
void EnumerateActiveX();
// The IDE's one catalogue, kept for the whole run: add-ins hold references.
clsEnumActiveX& ActiveXCatalogue();

}
