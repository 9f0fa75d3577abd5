// Late-bound calls on the objects that the builder hands over: the DISPID of
// a member looked up by its name at each call, and a failure of the call
// thrown as the COM error it is, whether or not the object raised an
// exception.
#ifndef MEMBERCALL_H
#define MEMBERCALL_H

#include <velkast.h>

// Throws the COM error of a name the object does not know.
DISPID MemberDispID(VelkDispatchDriver& driver, const char* pszName);
// Throws the COM error of the driver's last call when it failed.
void CheckLastCall(VelkDispatchDriver& driver);

#endif
