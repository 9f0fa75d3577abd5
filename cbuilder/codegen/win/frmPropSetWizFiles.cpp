// The property wizard's connection files: Save and Load of the connection
// list, bound to the form by its name.
#include "frmPropSetWiz.h"

#include "ConnectionFile.h"
#include "PropSetWizShared.h"
#include "UtilsPaths.h"
#include "mdlCommonDialog.h"

#include <fstream>
#include <iterator>

namespace cbuilder::codegen {

namespace {

constexpr const wchar_t* kFilter = L"Connection data (*.cdt)|*.cdt|All files (*.*)|*.*";

} // namespace

std::string& frmPropSetWiz::ConnectionFilePath()
{
    static std::string path;
    return path;
}

std::string frmPropSetWiz::ProposedConnectionFile()
{
    const std::string path = ConnectionFilePath().empty() ? currentForm_.FormName() : ConnectionFilePath();
    return ExtractFilename(path, false);
}

void frmPropSetWiz::cmdSave_Click()
{
    RunHandler(library_, kPropSetWizModule, "cmdSave_Click", [&] { SaveConnections(); });
}

bool frmPropSetWiz::SaveConnections()
{
    const std::wstring chosen = velkast::shell::SaveDialog(this, kFilter, L"Save connection data", L"",
                                                           Wide(ProposedConnectionFile()));
    if (chosen.empty())
        return false;
    const std::string path = velkast::codegen::ConnectionFilePath(Ansi(chosen));
    ConnectionFilePath() = path;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        library_.ShowMessage("Can not open file " + path);
        return false;
    }
    out << velkast::codegen::ConnectionFileText(currentForm_.FormName(), connections_.Records());
    out.close();
    changed_ = false;
    return true;
}

void frmPropSetWiz::cmdLoad_Click()
{
    RunHandler(library_, kPropSetWizModule, "cmdLoad_Click", [&] { LoadConnections(); });
}

void frmPropSetWiz::LoadConnections()
{
    std::wstring filter = kFilter;
    const std::wstring chosen = velkast::shell::OpenDialog(this, filter, L"Load connection data", L"",
                                                           Wide(ProposedConnectionFile()), true);
    if (chosen.empty())
        return;
    const std::string path = Ansi(chosen);
    ConnectionFilePath() = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        library_.ShowMessage("Can not open file " + path);
        return;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    velkast::codegen::ConnectionFileContent content = velkast::codegen::ReadConnectionFile(text);
    if (content.formName != currentForm_.FormName()) {
        library_.ShowMessage("This CDT file was not generated for this form; can not proceed!");
        return;
    }
    connections_.Clear();
    lvConnections.Clear();
    for (velkast::codegen::oneConnection_& connection : content.connections)
        AddConnection(std::move(connection));
    changed_ = false;
}

} // namespace cbuilder::codegen
