// The property wizard's third page: the statements of every connection in a
// code preview, copied to the clipboard or saved to a text file.
#include "frmPropSetWiz.h"

#include "ConnectionSource.h"
#include "PropSetWizShared.h"
#include "mdlCommonDialog.h"

#include "Hourglass.h"

#include <fstream>

namespace cbuilder::codegen {

namespace {

// SetSelection's end column past any line: the whole last line.
constexpr long kLineEnd = 8192;

std::string TemporarySourceFile()
{
    char folder[MAX_PATH + 1] = {};
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + "tmpSrc.txt";
}

} // namespace

void frmPropSetWiz::CreatePreview()
{
    auto site = velkast::activex::ControlSite::Make<velkast::activex::ControlSite>();
    const RECT place{8, 32, 280, 240};
    if (!site || FAILED(site->CreateControl(L"HILITOR.HilitorCtrl.1"))
        || FAILED(site->Activate(picPage[2].hWnd(), place))) {
        if (site)
            site->Close();
        return;
    }
    preview_ = std::move(site);
}

void frmPropSetWiz::MakeSourceCode()
{
    velkast::forms::Hourglass hourglass;
    const std::string file = TemporarySourceFile();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << velkast::codegen::MakeSourceCode(connections_.Records()) << "\r\n";
    }
    if (!Preview())
        return;
    win::DispatchDriver preview(Preview());
    win::CallMember(preview, L"Init", {win::Variant(short{0})});
    win::PutMember(preview, L"ChangeWords", win::Variant(false));
    win::CallMember(preview, L"Load", {win::AnsiArgument(file)});
}

void frmPropSetWiz::cmdClipboard_Click()
{
    RunHandler(library_, kPropSetWizModule, "cmdClipboard_Click", [&] {
        if (!Preview())
            return;
        win::DispatchDriver preview(Preview());
        win::CallMember(preview, L"SetSelection", {win::Variant(-1L), win::Variant(-1L), win::Variant(-1L),
                                                   win::Variant(kLineEnd), win::Variant(true)});
        win::CallMember(preview, L"Copy");
    });
}

void frmPropSetWiz::cmdSaveCode_Click()
{
    RunHandler(library_, kPropSetWizModule, "cmdSaveCode_Click", [&] {
        const std::wstring path = velkast::shell::SaveDialog(this, L"Text files (*.txt)|*.txt|All files (*.*)|*.*",
                                                             L"Save code", L"", L"");
        if (path.empty() || !Preview())
            return;
        win::DispatchDriver preview(Preview());
        win::CallMember(preview, L"SaveAs", {win::Variant(path)});
        library_.ShowMessage("Text saved!", MessageIcon::information);
    });
}

} // namespace cbuilder::codegen
