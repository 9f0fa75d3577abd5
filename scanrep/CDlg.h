// CDlg: the open-file dialog with recent files (ICDlg). Each client keeps its
// own recent list by naming an INI file and a section.
#pragma once

#include "DualObject.h"
#include "scanrep.h"

#include <optional>
#include <string>

namespace scanrep {

class RecentFileStore;

class CDlg final : public velkast::com::DualObject<ICDlg> {
public:
    STDMETHODIMP GetOpenFile(long hWnd, BSTR* SelectedFile) override;
    STDMETHODIMP get_INIFileName(BSTR* pVal) override;
    STDMETHODIMP put_INIFileName(BSTR newVal) override;
    STDMETHODIMP get_Section(BSTR* pVal) override;
    STDMETHODIMP put_Section(BSTR newVal) override;
    STDMETHODIMP get_Filter(BSTR* pVal) override;
    STDMETHODIMP put_Filter(BSTR newVal) override;
    STDMETHODIMP get_Title(BSTR* pVal) override;
    STDMETHODIMP put_Title(BSTR newVal) override;
    STDMETHODIMP RemoveFromMRU(LPSTR FileName) override;
    STDMETHODIMP SetLastFile(LPSTR FileName) override;

private:
    const wchar_t* SourceName() const override { return L"Scanrep.CDlg"; }
    // The recent list of the INI file and section the properties name now.
    RecentFileStore Store() const;

    std::wstring iniFileName_;
    std::wstring section_;
    std::wstring filter_;
    // Never set: the dialog's caption is "Open a file".
    std::optional<std::wstring> title_;
};

} // namespace scanrep
