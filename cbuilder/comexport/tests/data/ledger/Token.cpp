#include "stdafx.h"

long CToken::Value()
{
	return 7;
}
