#include "stdafx.h"
#ifdef INCLUDE_ALL_SYMBOLS
#include "<%def_file%>"
#endif

<%class%>::<%class%>()
{

}

<%class%>::~<%class%>()
{

}
