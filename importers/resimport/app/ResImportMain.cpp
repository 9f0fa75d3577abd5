// The import tool's entry point.
#include "ResImportApp.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    ResImportApp* pApp = new ResImportApp;
    return pApp->Run(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
