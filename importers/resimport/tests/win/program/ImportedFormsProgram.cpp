// A program built from imported dialogs: each form class that the style
// sheets wrote and the designer's save filled, its window made from its
// form resource, beside the dialog that the dialog manager makes from the
// same template.
//   ImportedForms report <file>   writes where both put everything
//   ImportedForms show <form>     shows the form and its dialog side by side
// The list of forms comes from forms.inc, written with the program:
// FORM(class name, dialog resource).
#include "stdafx.h"

#include "DialogLayout.h"

#include <stdio.h>
#include <string.h>

struct ImportedForm
{
	const char* pszName;
	LPCSTR lpszDialog;
	VelkWindow* (*pfnCreate)();
};

#define FORM(name, dialog) {#name, dialog, []() -> VelkWindow* { return new name; }},
static const ImportedForm Forms[] = {
#include "forms.inc"
};

static void PrintRect(FILE* pFile, const char* pszWhat, const char* pszName, const RECT& rect)
{
	fprintf(pFile, "%s %s %ld %ld %ld %ld\n", pszWhat, pszName, rect.left, rect.top, rect.right, rect.bottom);
}

// The form's client size, each control's rectangle (a window's, or the
// rectangle a windowless control paints) and each shape's.
static void ReportForm(FILE* pFile, const ImportedForm& form)
{
	VelkWindow* pWindow = form.pfnCreate();
	if (!pWindow->CreateFromForm(NULL, form.pszName)) {
		fprintf(pFile, "FORM %s 0 0 0\n", form.pszName);
		delete pWindow;
		return;
	}
	RECT client;
	GetClientRect(pWindow->m_hWnd, &client);
	fprintf(pFile, "FORM %s 1 %ld %ld\n", form.pszName, client.right, client.bottom);
	for (int i = 0; i < pWindow->GetControlCount(); ++i) {
		const VelkControlRecord& record = pWindow->GetControlRecord(i);
		if (!record.pControl || !record.pszName)
			continue;
		const HWND hControl = record.pControl->m_hWnd;
		PrintRect(pFile, "CONTROL", record.pszName, hControl ? ChildRect(hControl) : record.pControl->GetRect());
	}
	for (int i = 0; const VelkShape* pShape = pWindow->m_shapes.GetShape(i); ++i) {
		if (!pShape->pIdentifier)
			break;
		RECT rect = {pShape->left, pShape->top, pShape->right, pShape->bottom};
		PrintRect(pFile, "SHAPE", static_cast<const char*>(pShape->pIdentifier), rect);
	}
	DestroyWindow(pWindow->m_hWnd);
	delete pWindow;
}

static const void* DialogTemplate(LPCSTR lpszDialog)
{
	HRSRC hResource = FindResourceA(NULL, lpszDialog, MAKEINTRESOURCEA(5));
	HGLOBAL hData = hResource ? LoadResource(NULL, hResource) : 0;
	return hData ? LockResource(hData) : 0;
}

static void ReportDialog(FILE* pFile, const ImportedForm& form)
{
	const void* pTemplate = DialogTemplate(form.lpszDialog);
	const DialogLayout layout = pTemplate ? LayOutDialog(pTemplate) : DialogLayout();
	fprintf(pFile, "DIALOG %s %d %ld %ld\n", form.pszName, pTemplate && layout.created ? 1 : 0, layout.client.cx,
	        layout.client.cy);
	for (size_t i = 0; pTemplate && i < layout.items.size(); ++i) {
		char id[16];
		sprintf(id, "%d", layout.items[i].id);
		PrintRect(pFile, "ITEM", id, layout.items[i].rect);
	}
}

class ImportedForms : public VelkApplication
{
public:
	virtual BOOL InitInstance();

private:
	BOOL Report(const char* pszFile);
	BOOL Show(const char* pszForm);
};

IMPLEMENT_WINMAIN(ImportedForms)

BOOL ImportedForms::InitInstance()
{
	InitCommonControls();
	char command[16] = "";
	char argument[MAX_PATH] = "";
	sscanf(m_lpCmdLine, "%15s %259[^\n]", command, argument);
	if (strcmp(command, "report") == 0)
		return Report(argument);
	if (strcmp(command, "show") == 0)
		return Show(argument);
	return FALSE;
}

BOOL ImportedForms::Report(const char* pszFile)
{
	FILE* pFile = fopen(pszFile, "w");
	if (!pFile)
		return FALSE;
	for (size_t i = 0; i < sizeof(Forms) / sizeof(Forms[0]); ++i) {
		ReportForm(pFile, Forms[i]);
		ReportDialog(pFile, Forms[i]);
	}
	fclose(pFile);
	return FALSE;
}

static INT_PTR CALLBACK ShownDialogProcedure(HWND, UINT message, WPARAM, LPARAM)
{
	return message == WM_INITDIALOG;
}

// The form at the left of the screen, the dialog to its right; closing the
// form ends the program.
BOOL ImportedForms::Show(const char* pszForm)
{
	for (size_t i = 0; i < sizeof(Forms) / sizeof(Forms[0]); ++i) {
		if (lstrcmpiA(Forms[i].pszName, pszForm) != 0)
			continue;
		VelkWindow* pWindow = Forms[i].pfnCreate();
		if (!pWindow->CreateFromForm(NULL, Forms[i].pszName)) {
			delete pWindow;
			return FALSE;
		}
		m_pMainWindow = pWindow;
		RECT rect;
		GetWindowRect(pWindow->m_hWnd, &rect);
		SetWindowPos(pWindow->m_hWnd, 0, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
		ShowWindow(pWindow->m_hWnd, SW_SHOW);
		HWND hDialog = CreateDialogIndirectParamA(m_hInstance, static_cast<LPCDLGTEMPLATEA>(DialogTemplate(Forms[i].lpszDialog)),
		                                          0, ShownDialogProcedure, 0);
		if (hDialog) {
			SetWindowPos(hDialog, 0, 40 + rect.right - rect.left, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
			ShowWindow(hDialog, SW_SHOW);
		}
		return TRUE;
	}
	return FALSE;
}
