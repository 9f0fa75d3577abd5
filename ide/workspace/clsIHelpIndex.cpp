// The quick-help index: Scanrep's TextIndex over the text file that the
// current add-in names, built in the background once per file name.
#include "clsIHelp.h"

#include "AddInEvents.h"
#include "LateBound.h"
#include "VbNumbers.h"
#include "clsDocuments.h"

#include "Bstr.h"
#include "DispatchDriver.h"
#include "Hourglass.h"

namespace velkast::workspace {

namespace {

constexpr long kQuickHelpIndexEvent = 163;
constexpr short kBusyStatus = 16;

// The list-filling budget in milliseconds, 0 (none) when not set.
long QuickHelpTime()
{
    const std::string text = com::AnsiFromWide(documents::Documents().GetSettings(L"QuickHelpTime"));
    return shell::ReadVbNumber(text) ? shell::ReadVbWholeNumber(text) : 0;
}

}

bool clsIHelp::LoadIndexFile()
{
    if (!m_TextIndex)
        return false;
    com::DispatchDriver index(m_TextIndex.Get());
    const std::wstring name = shell::TextOf(shell::DispatchAddInEvent(kQuickHelpIndexEvent));
    // No index file is no index, also while the index still has no name.
    if (name.empty() || name == L"0")
        return false;
    com::Variant current;
    index.Get(L"FileName", current);
    if (name == shell::TextOf(current))
        return true;
    // The name is kept even when loading fails, so that a file that cannot
    // be read is reported once and not again on every key.
    index.Put(L"FileName", com::Variant(name));
    com::Variant started;
    {
        const forms::Hourglass busy;
        documents::Documents().SetStatusText(L"Building text index, please wait...", kBusyStatus);
        forms::DoEvents();
        index.Call(L"Load", {}, &started);
        documents::Documents().SetStatusText(L"Ready", 0);
    }
    if (shell::LongOf(started) == 0) {
        forms::MsgBox(L"Can not open quick help file named " + name, forms::vbCritical);
        return false;
    }
    index.Put(L"MaxLoadTime", com::Variant(QuickHelpTime()));
    return true;
}

}
