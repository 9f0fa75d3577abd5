#include "stdafx.h"

IMPLEMENT_DUAL_INTERFACE
END_IMPLEMENT_DUAL_INTERFACE

long CVault::Secret()
{
	return 11;
}
