/*
 * Builds a type library on disk through the system's own writer for such files. WriteLargeLibrary
 * creates the library, loads IDispatch's description once from stdole2.tlb and hands both to
 * AddInterface for each interface; AddEnum needs only the library. A type gets its members first
 * and is laid out last, and the library is saved after all types are in. A failure in a checked
 * call ends the build with false.
 */
#include "LargeLibrary.h"

#include "ComPtr.h"

#include <windows.h>
#include <oleauto.h>

namespace libsift_bench {

namespace {

using velkast::com::ComPtr;

// The number goes into the first field, so a type has the same GUID in every run. Interfaces count
// from 0, enums from 0x8000, and the library itself takes 0xFFFF: the GUIDs stay distinct up to
// 0x8000 interfaces and 0x7FFF enums.
GUID Numbered(DWORD number)
{
    return {0x5a1e0000 + number, 0x7b2c, 0x4d11, {0x8a, 0x3e, 0x1c, 0x44, 0x90, 0x21, 0x6f, 0x07}};
}

bool AddInterface(ICreateTypeLib2* library, ITypeInfo* dispatch, int number, int functions)
{
    const std::wstring name = L"IGenerated" + std::to_wstring(number);
    ComPtr<ICreateTypeInfo> type;
    if (FAILED(library->CreateTypeInfo(const_cast<LPOLESTR>(name.c_str()), TKIND_INTERFACE, type.Receive())))
        return false;
    type->SetGuid(Numbered(number));
    type->SetTypeFlags(TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION);
    type->SetDocString(const_cast<LPOLESTR>(L"A generated interface & its <members>"));
    HREFTYPE base = 0;
    // IDispatch lives in another library, so it first needs a reference handle valid within this
    // type; only that handle can be set as the base.
    if (FAILED(type->AddRefTypeInfo(dispatch, &base)) || FAILED(type->AddImplType(0, base)))
        return false;
    // Declared outside the loop because the last parameter of each function points at it.
    TYPEDESC longType = {};
    longType.vt = VT_I4;
    for (int index = 0; index < functions; ++index) {
        ELEMDESC parameters[4] = {};
        parameters[0].tdesc.vt = VT_I4;
        parameters[0].paramdesc.wParamFlags = PARAMFLAG_FIN;
        parameters[1].tdesc.vt = VT_BSTR;
        parameters[1].paramdesc.wParamFlags = PARAMFLAG_FIN;
        parameters[2].tdesc.vt = VT_VARIANT;
        parameters[2].paramdesc.wParamFlags = PARAMFLAG_FIN | PARAMFLAG_FOPT;
        parameters[3].tdesc.vt = VT_PTR;
        parameters[3].tdesc.lptdesc = &longType;
        parameters[3].paramdesc.wParamFlags = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
        FUNCDESC function = {};
        // Member ids must differ within a type: Method0 gets 0x60020000, Method39 gets 0x60020027.
        function.memid = 0x60020000 + index;
        function.funckind = FUNC_PUREVIRTUAL;
        function.invkind = INVOKE_FUNC;
        function.callconv = CC_STDCALL;
        function.cParams = 4;
        function.cParamsOpt = 0;
        function.lprgelemdescParam = parameters;
        function.elemdescFunc.tdesc.vt = VT_HRESULT;
        const std::wstring functionName = L"Method" + std::to_wstring(index);
        // The function's own name comes first, then those of the parameters in order, hence 5
        // names for 4 parameters.
        LPOLESTR names[] = {const_cast<LPOLESTR>(functionName.c_str()), const_cast<LPOLESTR>(L"count"),
                            const_cast<LPOLESTR>(L"text"), const_cast<LPOLESTR>(L"extra"),
                            const_cast<LPOLESTR>(L"result")};
        if (FAILED(type->AddFuncDesc(index, &function)) || FAILED(type->SetFuncAndParamNames(index, names, 5)))
            return false;
    }
    return SUCCEEDED(type->LayOut());
}

bool AddEnum(ICreateTypeLib2* library, int number)
{
    const std::wstring name = L"GeneratedEnum" + std::to_wstring(number);
    ComPtr<ICreateTypeInfo> type;
    if (FAILED(library->CreateTypeInfo(const_cast<LPOLESTR>(name.c_str()), TKIND_ENUM, type.Receive())))
        return false;
    type->SetGuid(Numbered(0x8000 + number));
    for (int index = 0; index < 10; ++index) {
        VARIANT value;
        value.vt = VT_I4;
        // The values run from -1 to 8, so each enum has a negative one and a zero.
        value.lVal = index - 1;
        VARDESC variable = {};
        variable.memid = 0x40000000 + index;
        variable.lpvarValue = &value;
        variable.varkind = VAR_CONST;
        variable.elemdescVar.tdesc.vt = VT_I4;
        const std::wstring valueName = name + L"_" + std::to_wstring(index);
        if (FAILED(type->AddVarDesc(index, &variable)) ||
            FAILED(type->SetVarName(index, const_cast<LPOLESTR>(valueName.c_str()))))
            return false;
    }
    return SUCCEEDED(type->LayOut());
}

} // namespace

bool WriteLargeLibrary(const std::wstring& path, int interfaces, int functionsEach, int enums)
{
    ComPtr<ICreateTypeLib2> library;
    if (FAILED(CreateTypeLib2(SYS_WIN64, path.c_str(), library.Receive())))
        return false;
    library->SetGuid(Numbered(0xFFFF));
    library->SetName(const_cast<LPOLESTR>(L"Large"));
    library->SetVersion(1, 0);
    ComPtr<ITypeLib> standard;
    ComPtr<ITypeInfo> dispatch;
    // REGKIND_NONE loads the standard library without touching the registry.
    if (FAILED(LoadTypeLibEx(L"stdole2.tlb", REGKIND_NONE, standard.Receive())) ||
        FAILED(standard->GetTypeInfoOfGuid(IID_IDispatch, dispatch.Receive())))
        return false;
    for (int number = 0; number < interfaces; ++number)
        if (!AddInterface(library.Get(), dispatch.Get(), number, functionsEach))
            return false;
    for (int number = 0; number < enums; ++number)
        if (!AddEnum(library.Get(), number))
            return false;
    // The file's contents are written here; the earlier returns leave without saving.
    return SUCCEEDED(library->SaveAllChanges());
}

} // namespace libsift_bench
