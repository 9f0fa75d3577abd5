// The DISPID of an object's member, looked up by its name at each call: the
// objects that the builder hands over are reached late-bound only.
#ifndef MEMBERCALL_H
#define MEMBERCALL_H

#include <velkast.h>

// Throws the COM error of a name the object does not know, as the call
// itself would.
DISPID MemberDispID(VelkDispatchDriver& driver, const char* pszName);

#endif
