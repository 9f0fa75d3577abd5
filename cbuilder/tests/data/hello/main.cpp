#include "stdafx.h"
#include "app/greeting.h"

#include <cstdio>

int main()
{
    std::printf("%s\n", Greeting());
    return 42;
}
