#include "stdafx.h"

long CMemo::Length()
{
	return 4;
}
