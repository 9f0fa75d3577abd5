#ifndef PROJECT_STDAFX_FILE
#define PROJECT_STDAFX_FILE
#include <windows.h>
#endif
