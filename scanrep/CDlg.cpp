// CDlg: the open-file dialog with recent files; the COM face over the
// dialog and the recent list kept in an INI file.
#include "CDlg.h"

#include "Bstr.h"
#include "RecentFileStore.h"
#include "RecentFilesDialog.h"
#include "Retval.h"

using velkast::com::AnsiFromWide;
using velkast::com::Bstr;
using velkast::com::WideFromBstr;

namespace scanrep {

namespace {

// The working copies of the texts hold at most 259 characters.
std::string WorkingText(const std::wstring& property)
{
    // The cut comes after the conversion, so the limit counts ANSI bytes.
    return AnsiFromWide(property).substr(0, recentPathLimit);
}

HRESULT CopyOut(const std::wstring& value, BSTR* result)
{
    return velkast::com::Retval(result, [&] { return Bstr(value).Detach(); });
}

} // namespace

// Built afresh for each call, so a changed property takes effect with the next one.
RecentFileStore CDlg::Store() const
{
    return RecentFileStore(WorkingText(iniFileName_), WorkingText(section_));
}

STDMETHODIMP CDlg::GetOpenFile(long hWnd, BSTR* SelectedFile)
{
    if (!SelectedFile)
        return E_POINTER;
    const RecentFileStore store = Store();
    const RecentList recent = store.Load();
    // An unset title takes the default, while one put as empty stays empty. The filter, unlike the
    // title, is not cut to the working length.
    const std::string title = title_ ? WorkingText(*title_) : std::string("Open a file");
    RecentFilesDialog dialog(recent, FilterList(AnsiFromWide(filter_)), title);
    // The handle arrives as a 32-bit long; going through LONG_PTR sign-extends it to pointer width
    // in a 64-bit process.
    const std::string chosen = dialog.Run(reinterpret_cast<HWND>(static_cast<LONG_PTR>(hWnd)));
    // An empty path means no file was chosen: the recent list stays as it is and the caller gets
    // an empty string with S_OK.
    if (!chosen.empty())
        store.SetLastFile(chosen);
    *SelectedFile = Bstr::FromAnsi(chosen).Detach();
    return S_OK;
}

STDMETHODIMP CDlg::SetLastFile(LPSTR FileName)
{
    Store().SetLastFile(FileName ? FileName : "");
    return S_OK;
}

STDMETHODIMP CDlg::RemoveFromMRU(LPSTR FileName)
{
    Store().RemoveFile(FileName ? FileName : "");
    return S_OK;
}

STDMETHODIMP CDlg::get_INIFileName(BSTR* pVal)
{
    return CopyOut(iniFileName_, pVal);
}

STDMETHODIMP CDlg::put_INIFileName(BSTR newVal)
{
    iniFileName_ = WideFromBstr(newVal);
    return S_OK;
}

STDMETHODIMP CDlg::get_Section(BSTR* pVal)
{
    return CopyOut(section_, pVal);
}

STDMETHODIMP CDlg::put_Section(BSTR newVal)
{
    section_ = WideFromBstr(newVal);
    return S_OK;
}

STDMETHODIMP CDlg::get_Filter(BSTR* pVal)
{
    return CopyOut(filter_, pVal);
}

STDMETHODIMP CDlg::put_Filter(BSTR newVal)
{
    filter_ = WideFromBstr(newVal);
    return S_OK;
}

STDMETHODIMP CDlg::get_Title(BSTR* pVal)
{
    // An unset title reads as empty text, not as the default caption.
    return CopyOut(title_.value_or(std::wstring()), pVal);
}

STDMETHODIMP CDlg::put_Title(BSTR newVal)
{
    // From here on title_ holds a value, so even an empty title replaces the default.
    title_ = WideFromBstr(newVal);
    return S_OK;
}

} // namespace scanrep
