// A Rescribe.dll with ParseRCFile alone: no library the tool can use.
#include "Rescribe.h"

extern "C" __declspec(dllexport) RescribeNode* ParseRCFile(const char*, const char*)
{
    return 0;
}
