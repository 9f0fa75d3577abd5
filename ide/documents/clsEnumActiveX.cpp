// The installed controls: the catalogue walk over the real registry, and
// the catalogue's members by index.
#include "clsEnumActiveX.h"

#include "RegistryClassKey.h"
#include "Velkast.h"

#include "Bstr.h"

namespace velkast::documents {

namespace {

// Reads the installed controls from the class registrations and serves them by 1-based index or by
// identifier. A walk fills the list either at once or on a worker thread that hands its result
// over through a future. Readers go through Entries, which first collects a pending walk, so they
// never see a half-built list. The worker touches no member of the catalogue, only its own
// returned vector.
std::vector<ActiveXEntry> ReadInstalledControls()
{
    if (const std::unique_ptr<ClassKey> classes = RegistryClassKey::Open(HKEY_CLASSES_ROOT, "CLSID"))
        return WalkControls(*classes);
    return {};
}

}

clsEnumActiveX::clsEnumActiveX() : DualObject(DIID_clsEnumActiveX) {}

void clsEnumActiveX::BuildControlList()
{
    // A pending walk is collected first; otherwise the next reader would replace the fresh list
    // with the older walk's result.
    FinishWalk();
    entries_ = ReadInstalledControls();
}

void clsEnumActiveX::BuildControlListInBackground()
{
    FinishWalk();
    entries_.clear();
    // The async policy forces a real thread; the default policy could put the walk off until the
    // first reader asks.
    walk_ = std::async(std::launch::async, ReadInstalledControls);
}

void clsEnumActiveX::FinishWalk() const
{
    // get() leaves the future invalid, so the result is taken once and later calls return at once.
    // An exception thrown in the walk is rethrown here, in the first reader.
    if (walk_.valid())
        entries_ = walk_.get();
}

const std::vector<ActiveXEntry>& clsEnumActiveX::Entries() const
{
    FinishWalk();
    return entries_;
}

const ActiveXEntry* clsEnumActiveX::Entry(long Index) const
{
    // count() waits for a pending walk before entries_ is indexed. With three entries, 1 gives
    // entries_[0], while 0 and 4 give null. The pointer holds only until the list is rebuilt.
    return Index >= 1 && Index <= count() ? &entries_[Index - 1] : nullptr;
}

void clsEnumActiveX::FindDataAboutClass(const std::wstring& szClsId, std::wstring& szName, std::wstring& szServer,
                                        std::wstring& szClass) const
{
    szName.clear();
    szServer.clear();
    if (const ActiveXEntry* entry = FindActiveXEntry(Entries(), com::AnsiFromWide(szClsId))) {
        szName = com::WideFromAnsi(entry->Name);
        szServer = com::WideFromAnsi(entry->ServerPath);
        // The class id comes from the entry, so a caller that searched by ProgID learns the id
        // here.
        szClass = com::WideFromAnsi(entry->ClsId);
    }
}

HRESULT clsEnumActiveX::Field(short Index, std::string ActiveXEntry::*field, BSTR* result) const
{
    if (!result)
        return E_POINTER;
    // An index out of range is no error: the caller gets an empty string and S_OK, and frees it
    // like any other BSTR.
    const ActiveXEntry* entry = Entry(Index);
    *result = com::Bstr(entry ? com::WideFromAnsi(entry->*field) : std::wstring()).Detach();
    return S_OK;
}

STDMETHODIMP clsEnumActiveX::get_count(long* result)
{
    if (!result)
        return E_POINTER;
    *result = count();
    return S_OK;
}

STDMETHODIMP clsEnumActiveX::get_Name(short Index, BSTR* result)
{
    return Field(Index, &ActiveXEntry::Name, result);
}

STDMETHODIMP clsEnumActiveX::get_ProgID(short Index, BSTR* result)
{
    return Field(Index, &ActiveXEntry::ProgID, result);
}

STDMETHODIMP clsEnumActiveX::get_BITMAP(short Index, BSTR* result)
{
    return Field(Index, &ActiveXEntry::Bitmap, result);
}

STDMETHODIMP clsEnumActiveX::get_ClsId(short Index, BSTR* result)
{
    return Field(Index, &ActiveXEntry::ClsId, result);
}

STDMETHODIMP clsEnumActiveX::get_ServerPath(short Index, BSTR* result)
{
    return Field(Index, &ActiveXEntry::ServerPath, result);
}

clsEnumActiveX& ActiveXCatalogue()
{
    static clsEnumActiveX* catalogue = [] {
        auto* made = new clsEnumActiveX();
        // This reference is never released, so balanced AddRef and Release calls by add-ins cannot
        // bring the count to zero and destroy the catalogue.
        made->AddRef();
        return made;
    }();
    return *catalogue;
}

void EnumerateActiveX()
{
    ActiveXCatalogue().BuildControlListInBackground();
}

}
