/*
 * Turns a string of type codes and a C argument list into the DISPPARAMS of a late-bound call.
 * Build walks the codes, has one VARIANT filled for each argument, and reverses the finished list
 * because Invoke takes its arguments last first. Value copies and Booleans that arguments point at
 * live in vectors sized before the walk. The order of use is Build, Parameters, the call itself,
 * then CopyBack while the object still exists.
 */
#include "VelkInvokeArguments.h"

#include "VelkConversion.h"

#include <algorithm>
#include <string.h>

namespace {

const BYTE CodeVariantByValue = 0x7C;
const BYTE CodeVariantArray = 0x7D;
const BYTE CodeCString = 0x7F;
const BYTE CodeByReference = 0x80;
// Has its meaning only as the first code, where it announces an int count ahead of the other
// arguments.
const BYTE CodeCounted = '~';

// A null array, or one whose element type cannot be read, is taken as an array of VARIANTs. An
// array of VT_I4 (3) gives 0x2000 | 3 = 0x2003.
VARTYPE ArrayType(SAFEARRAY* pArray)
{
    VARTYPE element = VT_VARIANT;
    if (!pArray || FAILED(SafeArrayGetVartype(pArray, &element)))
        element = VT_VARIANT;
    return static_cast<VARTYPE>(VT_ARRAY | element);
}

// Limits by-reference codes to types that may be combined with VT_BYREF; the type arrives with the
// 0x80 bit already removed.
bool IsPlainType(VARTYPE type)
{
    switch (type) {
    case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_CY: case VT_DATE: case VT_BSTR:
    case VT_DISPATCH: case VT_ERROR: case VT_BOOL: case VT_VARIANT: case VT_UNKNOWN: case VT_UI1:
    case VT_SAFEARRAY:
        return true;
    default:
        return false;
    }
}

} // namespace

VelkInvokeArguments::VelkInvokeArguments() : m_dispidPut(DISPID_PROPERTYPUT)
{
    memset(&m_parameters, 0, sizeof(m_parameters));
}

VelkInvokeArguments::~VelkInvokeArguments()
{
    // The indexes refer to the reversed list, which is why Build converts them before it returns.
    for (size_t i = 0; i < m_ownedStrings.size(); ++i)
        VariantClear(&m_arguments[m_ownedStrings[i]]);
}

// Gives the upper bound used to size the storage. With a count of 3, one VT_I4 code and one array
// code make 1 + 3 = 4; a null array later adds nothing, so fewer may be used.
int VelkInvokeArguments::CountArguments(const BYTE* pbParamInfo, int nArrayCount)
{
    int count = 0;
    for (const BYTE* code = pbParamInfo; *code; ++code)
        count += *code == CodeVariantArray ? nArrayCount : 1;
    return count;
}

HRESULT VelkInvokeArguments::Build(const BYTE* pbParamInfo, va_list argList)
{
    if (!pbParamInfo)
        return S_OK;
    va_list args;
    // Reading from a copy leaves the caller's list where it was.
    va_copy(args, argList);

    int nArrayCount = 1;
    if (*pbParamInfo == CodeCounted) {
        nArrayCount = va_arg(args, int);
        if (nArrayCount < 0)
            nArrayCount = 0;
        ++pbParamInfo;
    }
    const int count = CountArguments(pbParamInfo, nArrayCount);
    m_arguments.reserve(count);
    // Must be sized before the first read: arguments keep pointers to these elements, and a later
    // growth would move them.
    m_valueCopies.resize(count);
    m_booleans.resize(count);

    HRESULT hr = S_OK;
    for (const BYTE* code = pbParamInfo; *code && hr == S_OK; ++code) {
        if (*code == CodeVariantArray) {
            ReadArray(va_arg(args, VARIANT*), nArrayCount);
            continue;
        }
        VARIANT argument;
        VariantInit(&argument);
        if (!ReadArgument(*code, args, argument)) {
            hr = DISP_E_BADVARTYPE;
            break;
        }
        // Taken before the push, the size is the index this argument is about to get.
        if (argument.vt == VT_BSTR)
            m_ownedStrings.push_back(m_arguments.size());
        m_arguments.push_back(argument);
    }
    va_end(args);
    // Done after a bad code too, so the strings read up to then are still found and freed.
    std::reverse(m_arguments.begin(), m_arguments.end());
    // Mirrors each index to follow the reversal: with three arguments, index 0 becomes 3 - 1 - 0 =
    // 2.
    for (size_t i = 0; i < m_ownedStrings.size(); ++i)
        m_ownedStrings[i] = m_arguments.size() - 1 - m_ownedStrings[i];
    return hr;
}

// Each element of the array goes as one argument, by reference.
void VelkInvokeArguments::ReadArray(VARIANT* pArray, int nCount)
{
    for (int i = 0; i < nCount && pArray; ++i) {
        VARIANT argument;
        VariantInit(&argument);
        argument.vt = VT_BYREF | VT_VARIANT;
        argument.pvarVal = pArray + i;
        m_arguments.push_back(argument);
    }
}

bool VelkInvokeArguments::ReadArgument(BYTE code, va_list& argList, VARIANT& argument)
{
    // The high bit marks a pointer argument: 0x83 becomes type 3, VT_I4, by reference.
    if (code & CodeByReference)
        return ReadReference(static_cast<VARTYPE>(code & ~CodeByReference), argList, argument);

    switch (code) {
    case VT_I2:
        argument.vt = VT_I2;
        // Types smaller than int are promoted in a variadic call, so they must be read as int and
        // narrowed.
        argument.iVal = static_cast<SHORT>(va_arg(argList, int));
        return true;
    case VT_I4:
    case VT_ERROR:
        argument.vt = code;
        argument.lVal = va_arg(argList, LONG);
        return true;
    case VT_R4:
    case VT_R8:
        // A float reaches a variadic function as a double.
        argument.vt = VT_R8;
        argument.dblVal = va_arg(argList, double);
        return true;
    case VT_DATE:
        argument.vt = VT_DATE;
        argument.date = va_arg(argList, double);
        return true;
    case VT_CY:
        argument.vt = VT_CY;
        argument.cyVal = *va_arg(argList, CY*);
        return true;
    case VT_BSTR:
        argument.vt = VT_BSTR;
        argument.bstrVal = va_arg(argList, BSTR);
        return true;
    case VT_DISPATCH:
        argument.vt = VT_DISPATCH;
        argument.pdispVal = va_arg(argList, IDispatch*);
        return true;
    case VT_UNKNOWN:
        argument.vt = VT_UNKNOWN;
        argument.punkVal = va_arg(argList, IUnknown*);
        return true;
    case VT_BOOL:
        argument.vt = VT_BOOL;
        argument.boolVal = va_arg(argList, int) ? VARIANT_TRUE : VARIANT_FALSE;
        return true;
    case VT_UI1:
        argument.vt = VT_UI1;
        argument.bVal = static_cast<BYTE>(va_arg(argList, int));
        return true;
    case VT_SAFEARRAY:
        argument.parray = va_arg(argList, SAFEARRAY*);
        argument.vt = ArrayType(argument.parray);
        return true;
    case VT_VARIANT: {
        // The slot number is the argument's position before the reversal, so no two arguments
        // share one. The copy is shallow and is not cleared here; whatever it refers to stays with
        // the caller.
        VARIANT& copy = m_valueCopies[m_arguments.size()];
        copy = va_arg(argList, VARIANT);
        argument.vt = VT_BYREF | VT_VARIANT;
        argument.pvarVal = &copy;
        return true;
    }
    case CodeVariantByValue:
        argument = va_arg(argList, VARIANT);
        return true;
    case CodeCString: {
        const char* text = va_arg(argList, const char*);
        argument.vt = VT_BSTR;
        // The new BSTR is freed by the destructor, since Build records VT_BSTR arguments as owned.
        // Null text is passed on with length 0.
        argument.bstrVal = VelkBSTRFromAnsi(text, text ? lstrlenA(text) : 0);
        return true;
    }
    default:
        return false;
    }
}

bool VelkInvokeArguments::ReadReference(VARTYPE type, va_list& argList, VARIANT& argument)
{
    if (!IsPlainType(type))
        return false;
    void* pointer = va_arg(argList, void*);
    if (type == VT_BOOL) {
        // The caller's BOOL is four bytes, a VARIANT_BOOL two: the server
        // works on a VARIANT_BOOL that is copied back after the call.
        BOOL* target = static_cast<BOOL*>(pointer);
        VARIANT_BOOL& value = m_booleans[m_arguments.size()];
        // A null target still gets a valid Boolean, set to false; CopyBack then skips it.
        value = (target && *target) ? VARIANT_TRUE : VARIANT_FALSE;
        BooleanCopy booleanCopy = {target, &value};
        m_booleanCopies.push_back(booleanCopy);
        argument.vt = VT_BYREF | VT_BOOL;
        argument.pboolVal = &value;
        return true;
    }
    if (type == VT_SAFEARRAY) {
        SAFEARRAY** ppArray = static_cast<SAFEARRAY**>(pointer);
        // The element type comes from the array held at this moment; a null pointer or null array
        // is announced as an array of VARIANTs.
        argument.vt = static_cast<VARTYPE>(VT_BYREF | ArrayType(ppArray ? *ppArray : 0));
        argument.pparray = ppArray;
        return true;
    }
    argument.vt = static_cast<VARTYPE>(VT_BYREF | type);
    argument.byref = pointer;
    return true;
}

DISPPARAMS* VelkInvokeArguments::Parameters(bool bPropertyPut)
{
    // An empty vector has no first element to point at, so null goes with the zero count.
    m_parameters.rgvarg = m_arguments.empty() ? 0 : &m_arguments[0];
    m_parameters.cArgs = static_cast<UINT>(m_arguments.size());
    // Named arguments stand first in rgvarg. After the reversal index 0 holds the last argument
    // given, which is the new value of a property put.
    m_parameters.rgdispidNamedArgs = bPropertyPut ? &m_dispidPut : 0;
    m_parameters.cNamedArgs = bPropertyPut ? 1 : 0;
    return &m_parameters;
}

// Call it after the invocation and before this object goes, because each source value lies in
// m_booleans.
void VelkInvokeArguments::CopyBack()
{
    for (size_t i = 0; i < m_booleanCopies.size(); ++i)
        if (m_booleanCopies[i].pTarget)
            *m_booleanCopies[i].pTarget = *m_booleanCopies[i].pValue ? 1 : 0;
}
