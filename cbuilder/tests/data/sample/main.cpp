#include "stdafx.h"
#include "include/App.h"

int main()
{
    CApp app;
    return app.Run();
}
