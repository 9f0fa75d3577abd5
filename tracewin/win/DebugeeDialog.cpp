#include "DebugeeDialog.h"

#include "scanrep.h"

#include "Application.h"
#include "Bstr.h"
#include "DispatchDriver.h"

namespace tracewin {

namespace com = velkast::com;

DebugeeDialog::DebugeeDialog()
{
    com::DispatchDriver created;
    if (FAILED(com::DispatchDriver::Create(L"Scanrep.CDlg", created)) ||
        FAILED(created.Object()->QueryInterface(IID_ICDlg, dialog_.ReceiveVoid())))
        return;
    dialog_->put_Filter(com::Bstr(L"EXE files (*.exe)|*.exe").Get());
    dialog_->put_INIFileName(com::Bstr(velkast::forms::App().Path + L"\\recent_files.ini").Get());
    dialog_->put_Section(com::Bstr(L"Tracewin").Get());
    dialog_->put_Title(com::Bstr(L"Select debugee...").Get());
}

DebugeeDialog::~DebugeeDialog() = default;

std::wstring DebugeeDialog::GetOpenFile(HWND owner)
{
    if (!dialog_)
        return {};
    com::Bstr chosen;
    dialog_->GetOpenFile(static_cast<long>(reinterpret_cast<LONG_PTR>(owner)), chosen.Receive());
    return std::wstring(chosen.View());
}

void DebugeeDialog::SetLastFile(const std::wstring& program)
{
    std::string name = com::AnsiFromWide(program);
    if (dialog_)
        dialog_->SetLastFile(name.data());
}

} // namespace tracewin
