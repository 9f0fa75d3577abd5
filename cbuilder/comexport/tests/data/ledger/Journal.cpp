#include "stdafx.h"

long CJournal::Lines()
{
	return 3;
}
