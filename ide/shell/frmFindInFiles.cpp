// The find-in-files window's preparation.
#include "frmFindInFiles.h"
#include "FormPlacement.h"

#include "frmDocument.h"
#include "frmMain.h"
#include "frmProjectEx.h"

#include "Bstr.h"
#include "DispatchDriver.h"
#include "PathHelpers.h"
#include "Screen.h"

#include <algorithm>

namespace velkast::shell {

namespace {

std::wstring WithBackslash(std::wstring folder)
{
    // "C:\work" becomes "C:\work\" while "C:\" stays as it is; an empty folder stays empty instead
    // of becoming a lone backslash.
    if (!folder.empty() && folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

std::wstring ProposedFolder()
{
    if (frmProjectEx* workspace = frmProjectEx::Instance()) {
        // A workspace whose project has no file name falls through to the current directory, just
        // as a missing workspace does.
        const std::wstring project = workspace->ProjectFileName();
        if (!project.empty())
            return com::WideFromAnsi(ExtractPath(com::AnsiFromWide(project)));
    }
    wchar_t current[MAX_PATH] = {};
    if (GetCurrentDirectoryW(MAX_PATH, current) > 0)
        return WithBackslash(current);
    return L"C:\\";
}

// The active code window's selection without line breaks and tabs.
std::wstring SelectedCode()
{
    // No main window, no code window, no editor or a selection that is not text all end in an
    // empty string, and InitDialog then empties txtFind.
    auto* main = dynamic_cast<frmMain*>(forms::MDIForm::Instance());
    auto* code = main ? documents::CodeWindowOf(main->GetActiveForm()) : nullptr;
    com::Variant text;
    if (!code || !code->tBox.Dispatch() || FAILED(com::DispatchDriver(code->tBox.Dispatch()).Get(L"SelText", text)) ||
        text.Get().vt != VT_BSTR || !text.Get().bstrVal)
        return {};
    std::wstring selection = text.Get().bstrVal;
    // Line breaks are dropped, not replaced by a blank: the selected lines "int" and "main" become
    // "intmain".
    std::erase_if(selection, [](wchar_t c) { return c == L'\r' || c == L'\n' || c == L'\t'; });
    return selection;
}

}

frmFindInFiles::frmFindInFiles()
    : Form(L"frmFindInFiles", forms::FormDesign{L"Find In Files", 0, 0, 6600, 2100, forms::vbFixedDialog})
{
    cmbTypes.Style = forms::vbComboDropdownList;
    cmdFind.Default = true;
    cmdCancel.Cancel = true;
    // Hiding keeps the window and its controls loaded; the next InitDialog sets the fields anew.
    cmdCancel.Click = [this] { Hide(); };
}

std::vector<forms::ControlLayout> frmFindInFiles::Layout()
{
    return {{&lblFind, L"lblFind", L"Find what:", 120, 150, 1200, 255},
            {&txtFind, L"txtFind", L"", 1380, 120, 3600, 315},
            {&lblFolder, L"lblFolder", L"In folder:", 120, 570, 1200, 255},
            {&txtFolder, L"txtFolder", L"", 1380, 540, 3600, 315},
            {&lblTypes, L"lblTypes", L"In files:", 120, 990, 1200, 255},
            {&cmbTypes, L"cmbTypes", L"", 1380, 960, 3600, 315},
            {&cmdFind, L"cmdFind", L"&Find", 5160, 120, 1215, 375},
            {&cmdCancel, L"cmdCancel", L"Cancel", 5160, 540, 1215, 375}};
}

void frmFindInFiles::Form_Load()
{
    // The order counts, as InitDialog selects index 0, the C and C++ sources.
    for (const wchar_t* kinds : {L"*.c;*.cpp;*.cxx;*.h;*.hpp", L"*.*"})
        cmbTypes.AddItem(kinds);
}

void frmFindInFiles::InitDialog()
{
    // Form_Load must have filled cmbTypes before an entry can be selected, so loading comes first.
    Load();
    forms::CentreOnScreen(*this);
    txtFolder.SetText(ProposedFolder());
    cmbTypes.SetListIndex(0);
    txtFind.SetText(SelectedCode());
}

}
