#include "stdafx.h"
#ifdef INCLUDE_ALL_SYMBOLS
#include "<%def_file%>"
#endif

IMPLEMENT_DUAL_INTERFACE
END_IMPLEMENT_DUAL_INTERFACE


<%class%>::<%class%>()
{

}

<%class%>::~<%class%>()
{

}
