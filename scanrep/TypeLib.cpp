// TypeLib: writes a COM type library file from a sequence of simple calls
// (ITLib), over the system's type library creation interfaces.
#include "TypeLib.h"

#include "Bstr.h"
#include "scanrep/core/GuidText.h"

#include <optional>
#include <vector>

using velkast::com::ComPtr;
using velkast::com::WideFromAnsi;

namespace scanrep {

namespace {

// A null text counts as an empty one, because building a std::string from a null pointer is
// undefined.
std::string Text(LPSTR text)
{
    return text ? std::string(text) : std::string();
}

std::wstring Wide(const std::string& text)
{
    return WideFromAnsi(text);
}

// The GUID of a C-initialiser text, or nothing when the text is not in that form.
std::optional<GUID> GuidFromInitializer(LPSTR text)
{
    const std::optional<GuidFields> fields = ParseGuidInitializer(Text(text));
    if (!fields)
        return std::nullopt;
    GUID guid{fields->data1, fields->data2, fields->data3, {}};
    std::copy(fields->data4.begin(), fields->data4.end(), guid.Data4);
    return guid;
}

} // namespace

// Brings the object back to its state before Create. With the library writer gone, BeginType
// answers E_FAIL, while EndCoClass and EndLib do nothing and answer S_OK.
void TypeLib::ReleaseAll()
{
    libraryWriter_.Reset();
    dispatchInfo_.Reset();
    currentType_.Reset();
    for (ComPtr<ICreateTypeInfo>& type : finishedTypes_)
        type.Reset();
    method_ = {};
}

// Any library still being built is dropped unsaved before the arguments are looked at, so even a
// call refused for its GUID ends the earlier work. The writer is obtained last, so an earlier
// failure leaves the object without a library.
STDMETHODIMP TypeLib::Create(LPSTR FileName, LPSTR tlibName, LPSTR guidString)
{
    ReleaseAll();
    const std::optional<GUID> libraryId = GuidFromInitializer(guidString);
    if (!libraryId)
        return Fail(L"The library's GUID is not in C-initialiser form.", E_INVALIDARG);
    ComPtr<ITypeLib> standardTypes;
    HRESULT hr = LoadTypeLib(L"stdole32.tlb", standardTypes.Receive());
    // This description of IDispatch is kept for the whole library, since BeginType makes it the
    // base of each type it starts.
    if (SUCCEEDED(hr))
        hr = standardTypes->GetTypeInfoOfGuid(IID_IDispatch, dispatchInfo_.Receive());
    if (FAILED(hr))
        return hr;
    // Written for the platform this code runs on, so that the library's
    // pointer sizes and vtable offsets are the ones its clients use.
    const SYSKIND platform = sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32;
    // This only sets up the library in memory under its file name; SaveAllChanges in EndLib writes
    // it out.
    hr = CreateTypeLib2(platform, Wide(Text(FileName)).c_str(), libraryWriter_.Receive());
    if (FAILED(hr)) {
        // Lets go of the IDispatch description fetched above, so a failed call keeps nothing.
        ReleaseAll();
        return hr;
    }
    const std::string name = Text(tlibName);
    libraryWriter_->SetName(Wide(name).data());
    libraryWriter_->SetGuid(*libraryId);
    libraryWriter_->SetDocString(Wide(name + " Type Library").data());
    libraryWriter_->SetVersion(1, 0);
    return S_OK;
}

HRESULT TypeLib::BeginType(const std::string& name, LPSTR intfGuid, TYPEKIND kind, WORD typeFlags)
{
    if (!libraryWriter_)
        return E_FAIL;
    const std::optional<GUID> guid = GuidFromInitializer(intfGuid);
    if (!guid)
        return Fail(L"The interface's GUID is not in C-initialiser form.", E_INVALIDARG);
    HRESULT hr = libraryWriter_->CreateTypeInfo(Wide(name).data(), kind, currentType_.Receive());
    if (FAILED(hr))
        return hr;
    currentType_->SetGuid(*guid);
    currentType_->SetVersion(1, 0);
    currentType_->SetTypeFlags(typeFlags);
    currentType_->SetDocString(Wide(name + " Interface").data());
    // A type reference is valid only inside the type info that issued it, so one is requested for
    // each new type and then entered as its implemented type 0.
    HREFTYPE dispatchReference = 0;
    currentType_->AddRefTypeInfo(dispatchInfo_.Get(), &dispatchReference);
    return currentType_->AddImplType(0, dispatchReference);
}

// The two counts are not used, as methods are added one at a time. The name "File" yields the type
// "IFile" with the description "IFile Interface".
STDMETHODIMP TypeLib::BeginInterface(LPSTR intfName, LPSTR intfGuid, long, long)
{
    const WORD dualHiddenAutomation = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION |
                                      TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FHIDDEN;
    return BeginType("I" + Text(intfName), intfGuid, TKIND_INTERFACE, dualHiddenAutomation);
}

STDMETHODIMP TypeLib::BeginDISPInterface(LPSTR intfName, LPSTR intfGuid, long, long)
{
    // The name "File" yields "DFile" here, a pure dispatch interface with no type flags.
    return BeginType("D" + Text(intfName), intfGuid, TKIND_DISPATCH, 0);
}

STDMETHODIMP TypeLib::BeginMethod(LPSTR MethodName, long retValue, long numParams, long vTablePos,
                                  long memberID)
{
    // Replaces the whole draft, so SetMethodType, AddParam and SetParamType must come after this
    // call. They change only the draft; EndMethod is what puts the method into the current type.
    method_ = MethodDraft::Begin(Text(MethodName), retValue, numParams, vTablePos, memberID);
    return S_OK;
}

STDMETHODIMP TypeLib::SetMethodType(long newType)
{
    // The number is later cast straight to INVOKEKIND, so it has to be one of its values: 1 for a
    // method, 2 for a property get, 4 for a put, 8 for a put by reference.
    method_.invokeKind = newType;
    return S_OK;
}

STDMETHODIMP TypeLib::AddParam(long index, LPSTR ParamName, long paramType, long bOutParam)
{
    return method_.SetParam(index, Text(ParamName), paramType, bOutParam != 0) ? S_OK : E_FAIL;
}

STDMETHODIMP TypeLib::SetParamType(long index, long newParamType)
{
    // Despite its name, newParamType holds parameter flags, which AddMethod passes on as
    // wParamFlags; the parameter's type stays as AddParam set it.
    return method_.SetParamFlags(index, newParamType) ? S_OK : E_FAIL;
}

STDMETHODIMP TypeLib::EndMethod(long index)
{
    if (!currentType_)
        return E_FAIL;
    const HRESULT hr = AddMethod(static_cast<UINT>(index));
    // The parameters are dropped even when adding failed, so they cannot be added a second time.
    method_.params.clear();
    return hr;
}

// Turns the draft into a FUNCDESC, adds it at the given index and then names it. A vtableOffset of
// 28 is slot 7, the first after IDispatch's seven methods; it becomes 56 with 8-byte pointers and
// stays 28 with 4-byte ones.
HRESULT TypeLib::AddMethod(UINT index)
{
    // Pointer parameters point at descriptions of their own; the vectors are
    // sized once so that those addresses stay put.
    std::vector<TYPEDESC> pointees(method_.params.size());
    std::vector<ELEMDESC> elements(method_.params.size());
    for (std::size_t i = 0; i < method_.params.size(); ++i) {
        const ParamRow& row = method_.params[i];
        if (row.IsPointer()) {
            // A pointer takes two descriptions: the element says VT_PTR and refers to the pointee,
            // which holds the base type. A pointer to a long is thus VT_PTR leading to VT_I4.
            pointees[i].vt = row.BaseType();
            elements[i].tdesc.vt = VT_PTR;
            elements[i].tdesc.lptdesc = &pointees[i];
        } else {
            elements[i].tdesc.vt = row.type;
        }
        elements[i].paramdesc.wParamFlags = static_cast<USHORT>(row.flags);
    }
    FUNCDESC function{};
    function.memid = method_.memberId;
    function.lprgelemdescParam = elements.empty() ? nullptr : elements.data();
    function.funckind = method_.dispatchOnly ? FUNC_DISPATCH : FUNC_PUREVIRTUAL;
    function.invkind = static_cast<INVOKEKIND>(method_.invokeKind);
    function.callconv = CC_STDCALL;
    function.cParams = static_cast<SHORT>(method_.params.size());
    // Callers count vtable offsets in 4-byte slots; the slots are as wide as
    // a pointer on the platform the library is written for.
    function.oVft = static_cast<SHORT>(method_.vtableOffset / 4 * static_cast<int>(sizeof(void*)));
    function.elemdescFunc.tdesc.vt = method_.returnType;
    HRESULT hr = currentType_->AddFuncDesc(index, &function);
    if (FAILED(hr))
        return hr;

    // SetFuncAndParamNames expects the function's own name first and the parameters' names after
    // it, and the function must already exist at that index.
    const std::vector<std::string> names = method_.Names();
    std::vector<std::wstring> wideNames;
    for (const std::string& name : names)
        wideNames.push_back(Wide(name));
    // The pointers are collected only once wideNames is complete, because a growing vector moves
    // its strings and would leave earlier pointers dangling.
    std::vector<LPOLESTR> namePointers;
    for (std::wstring& name : wideNames)
        namePointers.push_back(name.data());
    return currentType_->SetFuncAndParamNames(index, namePointers.data(),
                                              static_cast<UINT>(namePointers.size()));
}

STDMETHODIMP TypeLib::EndInterface()
{
    if (!currentType_)
        return S_OK;
    // Laying out assigns the vtable offsets, so it has to follow the last EndMethod of this type.
    currentType_->LayOut();
    // The first free place is taken, so the order of the EndInterface calls decides the role each
    // type gets in EndCoClass.
    for (ComPtr<ICreateTypeInfo>& place : finishedTypes_) {
        if (!place) {
            place = std::move(currentType_);
            return S_OK;
        }
    }
    return S_OK;
}

STDMETHODIMP TypeLib::EndCoClass(LPSTR InterfaceName, LPSTR classGUID)
{
    if (!libraryWriter_)
        return S_OK;
    const std::optional<GUID> classId = GuidFromInitializer(classGUID);
    if (!classId)
        return Fail(L"The class's GUID is not in C-initialiser form.", E_INVALIDARG);
    const std::string name = Text(InterfaceName);
    ComPtr<ICreateTypeInfo> coclass;
    if (FAILED(libraryWriter_->CreateTypeInfo(Wide(name).data(), TKIND_COCLASS, coclass.Receive())))
        return S_OK;
    coclass->SetGuid(*classId);
    coclass->SetVersion(1, 0);
    coclass->SetTypeFlags(TYPEFLAG_FCANCREATE);
    coclass->SetDocString(Wide(name).data());
    // The place in the array is also the index of the implemented interface. Finishing "IFile" and
    // then "DFile" makes the first the default interface and the second the default event source.
    for (UINT place = 0; place < finishedTypeLimit; ++place) {
        ComPtr<ITypeInfo> finished;
        if (!finishedTypes_[place] || FAILED(finishedTypes_[place].As(finished)))
            continue;
        // Empties the place for the next class's interfaces; the local pointer keeps the type
        // alive until it has been referenced below.
        finishedTypes_[place].Reset();
        HREFTYPE reference = 0;
        coclass->AddRefTypeInfo(finished.Get(), &reference);
        coclass->AddImplType(place, reference);
        // The dual interface comes first, its event interface second.
        if (place == 0)
            coclass->SetImplTypeFlags(place, IMPLTYPEFLAG_FDEFAULT);
        else if (place == 1)
            coclass->SetImplTypeFlags(place, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE);
    }
    coclass->LayOut();
    return S_OK;
}

STDMETHODIMP TypeLib::EndLib()
{
    if (!libraryWriter_)
        return S_OK;
    // A build must not go on without a valid library, so a failed save is told.
    const HRESULT hr = libraryWriter_->SaveAllChanges();
    // Released after a failed save too, so another attempt has to begin again with Create.
    ReleaseAll();
    return hr;
}

// Compares a registry-style text such as "{00020400-0000-0000-C000-000000000046}" with a
// C-initialiser. A text that cannot be read gives 0 with S_OK, just as two different GUIDs do.
STDMETHODIMP TypeLib::IsGUIDEqual(LPSTR RegistryGUID, LPSTR CDefGUID, long* bResult)
{
    if (!bResult)
        return E_POINTER;
    *bResult = 0;
    const std::optional<GUID> initializerGuid = GuidFromInitializer(CDefGUID);
    std::wstring registryText = Wide(Text(RegistryGUID));
    GUID registryGuid{};
    if (!initializerGuid || FAILED(CLSIDFromString(registryText.data(), &registryGuid)))
        return S_OK;
    *bResult = IsEqualGUID(registryGuid, *initializerGuid) ? 1 : 0;
    return S_OK;
}

} // namespace scanrep
