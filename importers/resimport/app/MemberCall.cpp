/*
 * Looks up a member by name and turns a failed driver status into a thrown error.
 */
#include "MemberCall.h"

DISPID MemberDispID(VelkDispatchDriver& driver, const char* pszName)
{
    const DISPID dispID = driver.GetDispID(pszName);
    CheckLastCall(driver);
    return dispID;
}

void CheckLastCall(VelkDispatchDriver& driver)
{
    if (FAILED(driver.GetStatus()))
        driver.ThrowCOMError(driver.GetStatus());
}
