// The arguments of one late-bound call, decoded from a parameter-type
// string and a C argument list (see VelkDispatchDriver.h for the codes).
// It owns what the call is handed: BSTR arguments and the BSTRs made from C
// strings are freed when it goes.
#ifndef VELKINVOKEARGUMENTS_H
#define VELKINVOKEARGUMENTS_H

#include <windows.h>
#include <oleauto.h>
#include <stdarg.h>

#include <vector>

class VelkInvokeArguments
{
public:
    VelkInvokeArguments();
    ~VelkInvokeArguments();

    // Reads the arguments; DISP_E_BADVARTYPE for a code it does not know,
    // whose argument (and those after it) cannot be read.
    HRESULT Build(const BYTE* pbParamInfo, va_list argList);
    // The arguments last first, as Invoke takes them; a property put names
    // its one argument DISPID_PROPERTYPUT.
    DISPPARAMS* Parameters(bool bPropertyPut);
    // Writes by-reference Booleans back to the caller's BOOLs as 1 or 0.
    void CopyBack();

private:
    VelkInvokeArguments(const VelkInvokeArguments&);
    VelkInvokeArguments& operator=(const VelkInvokeArguments&);

    static int CountArguments(const BYTE* pbParamInfo, int nArrayCount);
    bool ReadArgument(BYTE code, va_list& argList, VARIANT& argument);
    bool ReadReference(VARTYPE type, va_list& argList, VARIANT& argument);
    void ReadArray(VARIANT* pArray, int nCount);

    std::vector<VARIANT> m_arguments;
    // Copies of VARIANTs passed by value, and the VARIANT_BOOLs that stand
    // for the caller's BOOLs; sized once, so their addresses hold.
    std::vector<VARIANT> m_valueCopies;
    std::vector<VARIANT_BOOL> m_booleans;
    struct BooleanCopy {
        BOOL* pTarget;
        VARIANT_BOOL* pValue;
    };
    std::vector<BooleanCopy> m_booleanCopies;
    // The arguments whose strings this object frees.
    std::vector<size_t> m_ownedStrings;
    DISPID m_dispidPut;
    DISPPARAMS m_parameters;
};

#endif
