#include "stdafx.h"
#include "app/greeting.h"

const char* Greeting()
{
    return "hello from velkast";
}

extern "C" __declspec(dllexport) int VelkAnswer()
{
    return 42;
}
