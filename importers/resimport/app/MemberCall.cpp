#include "MemberCall.h"

DISPID MemberDispID(VelkDispatchDriver& driver, const char* pszName)
{
    const DISPID dispID = driver.GetDispID(pszName);
    if (dispID == 0 && FAILED(driver.GetStatus()))
        driver.ThrowCOMError(driver.GetStatus());
    return dispID;
}
