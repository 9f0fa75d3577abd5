/*
 * Wraps the shell library's file and folder choosers in the form the Options dialog calls.
 */
#include "mdlUtils.h"

#include "BrowseFolder.h"
#include "mdlCommonDialog.h"

namespace tracewin {

std::wstring SaveDialog(velkast::forms::Form* owner, const std::wstring& filter, const std::wstring& title,
                        const std::wstring& initialFolder)
{
    return velkast::shell::SaveDialog(owner, filter, title, initialFolder, L"");
}

std::wstring GetFolder(const std::wstring& prompt, const std::wstring& currentFolder)
{
    const std::wstring chosen = velkast::shell::BrowseFolder().GetFolder32(nullptr, prompt);
    // An empty answer from the browser means nothing was chosen, so the caller's folder stands in.
    return WithoutTrailingBackslash(chosen.empty() ? currentFolder : chosen);
}

} // namespace tracewin
