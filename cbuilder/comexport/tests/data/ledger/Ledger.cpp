#include "stdafx.h"

//[[ COM EXPORT DATA
//]]

IMPLEMENT_DLLMAIN(Ledger)

// A server shows no window of its own.
BOOL Ledger::InitInstance()
{
	return TRUE;
}
