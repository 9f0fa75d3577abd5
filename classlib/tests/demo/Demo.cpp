/*
 * Starts the demo by creating its main form, loading the accelerators and showing the window; if
 * creation fails, the form is deleted and InitInstance returns FALSE.
 */
#include "stdafx.h"
#include "Demo.h"
#include "DemoForm.h"

BOOL CDemo::InitInstance()
{
    CDemoForm* pForm = new CDemoForm;
    if (!pForm->CreateFromForm(NULL, "FRMDEMO")) {
        delete pForm;
        return FALSE;
    }
    m_pMainWindow = pForm;
    m_hAccel = LoadAccelerators(m_hInstance, MAKEINTRESOURCE(IDR_ACCELERATORS));
    ShowWindow(pForm->m_hWnd, m_nCmdShow);
    UpdateWindow(pForm->m_hWnd);
    return TRUE;
}

IMPLEMENT_WINMAIN(CDemo)
