// The project open dialog over Scanrep's CDlg. SetLastFile and RemoveFromMRU
// take ANSI strings, which automation cannot carry: they are called through
// the dual interface.
#include "ProjectOpenDialog.h"

#include "scanrep.h"

#include "Application.h"
#include "Bstr.h"
#include "DispatchDriver.h"
#include "RuntimeError.h"

namespace velkast::shell {

// Wraps a COM dialog object: the constructor creates it by its program name, asks it for ICDlg and
// sets its properties, and the other methods call through that interface. If either step fails,
// dialog_ stays empty. GetOpenFile then raises an error, while SetLastFile and RemoveFromMRU
// quietly do nothing.
ProjectOpenDialog::ProjectOpenDialog()
    : ProjectOpenDialog(L"ProjectFiles", L"Velkast project (*.vkp)|*.vkp|All Files (*.*)|*.*", L"Open project")
{
}

ProjectOpenDialog::ProjectOpenDialog(const std::wstring& section, const std::wstring& filter,
                                     const std::wstring& title)
{
    com::DispatchDriver created;
    // The order matters: the interface is requested only once creation has succeeded, as there is
    // no object to ask before that.
    if (FAILED(com::DispatchDriver::Create(L"Scanrep.CDlg", created)) ||
        FAILED(created.Object()->QueryInterface(IID_ICDlg, dialog_.ReceiveVoid())))
        return;
    dialog_->put_Section(com::Bstr(section).Get());
    dialog_->put_Filter(com::Bstr(filter).Get());
    dialog_->put_Title(com::Bstr(title).Get());
    dialog_->put_INIFileName(com::Bstr(forms::App().Path + L"\\recent_files.ini").Get());
}

ProjectOpenDialog::~ProjectOpenDialog() = default;

std::wstring ProjectOpenDialog::GetOpenFile(HWND owner)
{
    if (!dialog_)
        throw errors::RuntimeError(429, "ActiveX component can't create object");
    com::Bstr chosen;
    dialog_->GetOpenFile(static_cast<long>(reinterpret_cast<LONG_PTR>(owner)), chosen.Receive());
    return std::wstring(chosen.View());
}

void ProjectOpenDialog::SetLastFile(const std::wstring& FileName)
{
    // A local copy, since the call takes a pointer to writable characters, which must stay valid
    // until it returns.
    std::string name = com::AnsiFromWide(FileName);
    if (dialog_)
        dialog_->SetLastFile(name.data());
}

void ProjectOpenDialog::RemoveFromMRU(const std::wstring& FileName)
{
    std::string name = com::AnsiFromWide(FileName);
    if (dialog_)
        dialog_->RemoveFromMRU(name.data());
}

}
