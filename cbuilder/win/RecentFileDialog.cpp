// The builder's client of Scanrep's CDlg.
#include "RecentFileDialog.h"

#include "LateBound.h"

#include "RuntimeError.h"

namespace cbuilder::win {

// Configures a late-bound dialog object through its properties and then has it ask for the file;
// the properties come first because the final call takes nothing but the owner window.
std::string AskForRecentFile(const RecentFileQuestion& question, std::int64_t owner)
{
    DispatchDriver dialog;
    const HRESULT created = DispatchDriver::Create(L"Scanrep.CDlg", dialog);
    if (FAILED(created))
        throw velkast::errors::RuntimeError(static_cast<long>(created), "Can not create the Scanrep.CDlg dialog");
    PutMember(dialog, L"Filter", AnsiArgument(question.filter));
    PutMember(dialog, L"INIFileName", AnsiArgument(question.iniFileName));
    PutMember(dialog, L"Section", AnsiArgument(question.section));
    PutMember(dialog, L"Title", AnsiArgument(question.title));
    // Win32 window handles carry 32 significant bits, so narrowing the owner to a long keeps it
    // whole.
    return AnsiOf(CallMember(dialog, L"GetOpenFile", {Variant(static_cast<long>(owner))}));
}

} // namespace cbuilder::win
