/*
 * Invokes Add late-bound, turns a failed call into a thrown COM error and releases the object that
 * Add returns.
 */
#include "FilesWrapper.h"

#include "MemberCall.h"

void FilesWrapper::Add(const char* pszPath, short nKind)
{
    static const BYTE parameters[] = {0x7F, VT_I2, 0};
    IDispatch* pAdded = 0;
    InvokeHelper(MemberDispID(*this, "Add"), DISPATCH_METHOD, VT_DISPATCH, &pAdded, parameters, pszPath,
                 static_cast<int>(nKind));
    CheckLastCall(*this);
    if (pAdded)
        pAdded->Release();
}
