// The form designer window's design surface, its file and its showing.
#include "frmDocForm.h"

#include "WindowBackground.h"
#include "clsForms.h"

#include "LateBound.h"
#include "frmMain.h"

#include "Procedure.h"

#include <olectl.h>

namespace velkast::documents {

namespace {

constexpr wchar_t kModule[] = L"frmDocForm.frm";

}

frmDocForm* FormWindowOf(forms::Form* form)
{
    return form && form->Tag == L"form" ? dynamic_cast<frmDocForm*>(form) : nullptr;
}

frmDocForm::frmDocForm() : Form(L"frmDocForm", forms::FormDesign{L"", 0, 0, 7000, 5000, forms::vbSizable, true})
{
    Tag = L"form";
}

void frmDocForm::Form_Load()
{
    errors::Procedure proc(kModule, L"Form_Load");
    proc.Step(1, [this] { fc.CreateOrRaise(L"DESIGNPAD.DesignPadCtrl.1", hWnd()); });
    proc.Step(2, [this] { BaseClass.Init(*this, false); });
    proc.Step(3, [this] {
        clsForms& list = FormWindows();
        shell::PutMember(fc.Dispatch(), L"GridSizeX", com::Variant(list.m_gridX));
        shell::PutMember(fc.Dispatch(), L"GridSizeY", com::Variant(list.m_gridY));
    });
}

bool frmDocForm::LoadForm(const std::wstring& formFile)
{
    if (!fc.Dispatch() || !shell::FlagOf(shell::CallMember(fc.Dispatch(), L"Load", {com::Variant(formFile)})))
        return false;
    FileName = formFile;
    const size_t slash = formFile.rfind(L'\\');
    SetCaption(slash == std::wstring::npos ? formFile : formFile.substr(slash + 1));
    return true;
}

bool frmDocForm::Save()
{
    errors::Procedure proc(kModule, L"Save");
    bool saved = false;
    proc.Step(1, [&] { saved = shell::FlagOf(shell::CallMember(fc.Dispatch(), L"Save", {com::Variant(FileName)})); });
    return saved;
}

bool frmDocForm::SaveDocumentAs(const std::wstring& newFile)
{
    if (!shell::FlagOf(shell::CallMember(fc.Dispatch(), L"Save", {com::Variant(newFile)})))
        return false;
    FileName = newFile;
    return true;
}

void frmDocForm::ShowForm()
{
    BaseClass.ShowWindow(true);
}

void frmDocForm::SetBackColor(long color)
{
    backColor_ = color;
    if (Loaded())
        InvalidateRect(hWnd(), nullptr, TRUE);
}

LRESULT frmDocForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND) {
        COLORREF colour = 0;
        OleTranslateColor(static_cast<OLE_COLOR>(backColor_), nullptr, &colour);
        FillBackground(hWnd(), reinterpret_cast<HDC>(wParam), colour);
        return TRUE;
    }
    return Form::WindowProc(message, wParam, lParam);
}

void frmDocForm::Form_Unload(int&)
{
    FormWindows().When_Unload(FileName);
    fc.Close();
    if (auto* main = dynamic_cast<shell::frmMain*>(forms::MDIForm::Instance()); main && main->Loaded())
        main->SetActiveForm(nullptr);
}

}
