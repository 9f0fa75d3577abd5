/*
 * Writes a type library with one interface, IPlain, derived from IUnknown, through the system's
 * type library builder. The order matters: the base is set first, then the functions are added and
 * named, then the interface is laid out, and SaveAllChanges writes the file last.
 */
#include "CreatedLibrary.h"

#include "ComPtr.h"

#include <windows.h>
#include <oleauto.h>

namespace libsift_test {

namespace {

using velkast::com::ComPtr;

const GUID LibraryId = {0x8d2c1f40, 0x1b7e, 0x4a3c, {0x9e, 0x51, 0x2f, 0x60, 0x7a, 0x11, 0xc4, 0x01}};
const GUID PlainId = {0x8d2c1f40, 0x1b7e, 0x4a3c, {0x9e, 0x51, 0x2f, 0x60, 0x7a, 0x11, 0xc4, 0x02}};

// Keeps only the address of the pointed-to type, which must therefore outlive the AddFuncDesc
// call.
ELEMDESC Element(VARTYPE type, USHORT flags, TYPEDESC* pointed = nullptr)
{
    ELEMDESC element = {};
    element.tdesc.vt = type;
    if (pointed)
        element.tdesc.lptdesc = pointed;
    element.paramdesc.wParamFlags = flags;
    return element;
}

// A function whose parameters get no names: only the function's is set.
bool AddUnnamedFunction(ICreateTypeInfo* type, UINT index, MEMBERID id, INVOKEKIND kind, const wchar_t* name,
                        ELEMDESC* parameters, SHORT count)
{
    FUNCDESC function = {};
    function.memid = id;
    function.funckind = FUNC_PUREVIRTUAL;
    function.invkind = kind;
    function.callconv = CC_STDCALL;
    function.cParams = count;
    function.lprgelemdescParam = parameters;
    function.elemdescFunc.tdesc.vt = VT_HRESULT;
    // The function's name comes first in this list and parameter names would follow, so a count of
    // 1 names the function alone.
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    return SUCCEEDED(type->AddFuncDesc(index, &function)) && SUCCEEDED(type->SetFuncAndParamNames(index, names, 1));
}

} // namespace

bool WriteCreatedLibrary(const std::wstring& path)
{
    ComPtr<ICreateTypeLib2> library;
    if (FAILED(CreateTypeLib2(SYS_WIN64, path.c_str(), library.Receive())))
        return false;
    library->SetGuid(LibraryId);
    library->SetName(const_cast<LPOLESTR>(L"Created"));
    library->SetVersion(1, 0);
    // The escapes keep the source in ASCII, and each takes exactly four hex digits, so the letters
    // after it are not swallowed.
    library->SetDocString(const_cast<LPOLESTR>(L"Caf\u00e9 cr\u00e8me"));

    ComPtr<ITypeLib> standard;
    ComPtr<ITypeInfo> unknown;
    // IUnknown's description comes from the standard library, loaded without registering it.
    if (FAILED(LoadTypeLibEx(L"stdole2.tlb", REGKIND_NONE, standard.Receive())) ||
        FAILED(standard->GetTypeInfoOfGuid(IID_IUnknown, unknown.Receive())))
        return false;

    ComPtr<ICreateTypeInfo> plain;
    if (FAILED(library->CreateTypeInfo(const_cast<LPOLESTR>(L"IPlain"), TKIND_INTERFACE, plain.Receive())))
        return false;
    plain->SetGuid(PlainId);
    plain->SetDocString(const_cast<LPOLESTR>(L"D\u00e9j\u00e0 vu \u20ac"));
    HREFTYPE base = 0;
    // AddRefTypeInfo turns the foreign type into a handle valid inside this library, which
    // AddImplType needs.
    if (FAILED(plain->AddRefTypeInfo(unknown.Get(), &base)) || FAILED(plain->AddImplType(0, base)))
        return false;
    TYPEDESC longType = {};
    longType.vt = VT_I4;
    ELEMDESC measure[] = {Element(VT_I4, PARAMFLAG_FIN), Element(VT_PTR, PARAMFLAG_FOUT, &longType),
                          Element(VT_PTR, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL, &longType)};
    ELEMDESC size[] = {Element(VT_I4, PARAMFLAG_FIN)};
    // The indexes must follow on from 0, and the counts must match the arrays' lengths.
    if (!AddUnnamedFunction(plain.Get(), 0, 0x60010000, INVOKE_FUNC, L"Measure", measure, 3) ||
        !AddUnnamedFunction(plain.Get(), 1, 0x60010001, INVOKE_PROPERTYPUT, L"Size", size, 1))
        return false;
    return SUCCEEDED(plain->LayOut()) && SUCCEEDED(library->SaveAllChanges());
}

} // namespace libsift_test
