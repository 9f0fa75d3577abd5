// The late-bound calls of the database classes of generated programs. Every
// failure, a member the object does not know, a call the object refuses or an
// exception it raises, is thrown as a VelkCOMException pointer, which the
// catcher deletes.
#ifndef VELKDBDISPATCH_H
#define VELKDBDISPATCH_H

#include <windows.h>
#include <oleauto.h>

#include "VelkCOMException.h"
#include "VelkDispatchDriver.h"
#include "VelkString.h"
#include "VelkVariant.h"

// The parameter strings of the calls below (see VelkDispatchDriver.h).
static const BYTE VELKDB_NO_ARGUMENTS[] = {0};
static const BYTE VELKDB_ONE_VARIANT[] = {VT_VARIANT, 0};
static const BYTE VELKDB_ONE_LONG[] = {VT_I4, 0};

inline void VelkDbCheck(VelkDispatchDriver& object)
{
    if (FAILED(object.GetStatus()))
        object.ThrowCOMError(object.GetStatus());
}

inline DISPID VelkDbMember(VelkDispatchDriver& object, const char* pszName)
{
    DISPID dispID = object.GetDispID(pszName);
    VelkDbCheck(object);
    return dispID;
}

// A method without arguments or result.
inline void VelkDbCall(VelkDispatchDriver& object, const char* pszMethod)
{
    object.InvokeHelper(VelkDbMember(object, pszMethod), DISPATCH_METHOD, VT_EMPTY, 0, VELKDB_NO_ARGUMENTS);
    VelkDbCheck(object);
}

inline VelkVariant VelkDbGetProperty(VelkDispatchDriver& object, const char* pszName)
{
    VARIANT value;
    VariantInit(&value);
    object.InvokeHelper(VelkDbMember(object, pszName), DISPATCH_PROPERTYGET, VT_VARIANT, &value, VELKDB_NO_ARGUMENTS);
    VelkDbCheck(object);
    VelkVariant result(value);
    VariantClear(&value);
    return result;
}

inline long VelkDbGetLong(VelkDispatchDriver& object, const char* pszName)
{
    long value = 0;
    object.InvokeHelper(VelkDbMember(object, pszName), DISPATCH_PROPERTYGET, VT_I4, &value, VELKDB_NO_ARGUMENTS);
    VelkDbCheck(object);
    return value;
}

inline BOOL VelkDbGetBool(VelkDispatchDriver& object, const char* pszName)
{
    BOOL value = FALSE;
    object.InvokeHelper(VelkDbMember(object, pszName), DISPATCH_PROPERTYGET, VT_BOOL, &value, VELKDB_NO_ARGUMENTS);
    VelkDbCheck(object);
    return value;
}

// The object that the call answers becomes what target holds.
inline void VelkDbTakeObject(VelkDispatchDriver& target, IDispatch* pDispatch)
{
    target.AttachDispatch(pDispatch);
    if (pDispatch)
        pDispatch->Release();
}

// An object property (with an index when pIndex is not 0) into target.
inline void VelkDbGetObject(VelkDispatchDriver& object, const char* pszName, const VARIANT* pIndex,
                            VelkDispatchDriver& target)
{
    IDispatch* pDispatch = 0;
    const WORD wFlags = DISPATCH_PROPERTYGET | DISPATCH_METHOD;
    if (pIndex)
        object.InvokeHelper(VelkDbMember(object, pszName), wFlags, VT_DISPATCH, &pDispatch, VELKDB_ONE_VARIANT,
                            *pIndex);
    else
        object.InvokeHelper(VelkDbMember(object, pszName), wFlags, VT_DISPATCH, &pDispatch, VELKDB_NO_ARGUMENTS);
    VelkDbCheck(object);
    VelkDbTakeObject(target, pDispatch);
}

// The error's description in a box; the error is deleted.
inline void VelkDbReportError(VelkCOMException* pError, const char* pszWhat)
{
    VelkString text(pszWhat, ":\r\n");
    if (pError->m_strDescription.length())
        text += pError->m_strDescription;
    else {
        text += "error ";
        text += static_cast<long>(pError->m_scError);
    }
    MessageBoxA(0, text, "Database error", MB_ICONERROR | MB_OK);
    delete pError;
}

#endif
