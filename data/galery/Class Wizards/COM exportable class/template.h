#ifndef <%class%>_CLASS
#define <%class%>_CLASS
#if _MSC_VER >= 1000
#pragma once
#endif // _MSC_VER >= 1000
#include "stdafx.h"

class <%class%> : public VelkCOMServerItem
{
public:
	<%class%>();
	virtual ~<%class%>();
};

#endif
