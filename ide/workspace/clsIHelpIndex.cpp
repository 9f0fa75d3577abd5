// The quick-help index: Scanrep's TextIndex over the file the current
// add-in names, built in the background once per name.
#include "clsIHelp.h"

#include "clsDocuments.h"

#include "AddInEvents.h"
#include "Bstr.h"
#include "LateBound.h"
#include "VbNumbers.h"

#include "Application.h"
#include "DispatchDriver.h"
#include "Hourglass.h"

namespace velkast::workspace {

namespace {

com::ComPtr<IDispatch> CreateTextIndex()
{
    com::DispatchDriver created;
    if (FAILED(com::DispatchDriver::Create(L"TextIndex.TextIndex", created))) {
        forms::MsgBox(L"SCANREP.DLL not correctly registered. Some functionality will be missing!", forms::vbCritical);
        return {};
    }
    return com::ComPtr<IDispatch>(created.Object());
}

}

clsIHelp::clsIHelp() : m_TextIndex(CreateTextIndex())
{
}

bool clsIHelp::LoadIndexFile()
{
    if (!m_TextIndex)
        return false;
    const std::wstring name = shell::TextOf(shell::DispatchAddInEvent(163));
    if (name == shell::TextOf(shell::GetMember(m_TextIndex.Get(), L"FileName")))
        return true;
    if (name.empty() || name == L"0")
        return false;
    shell::PutMember(m_TextIndex.Get(), L"FileName", com::Variant(name));
    documents::clsDocuments& documents = documents::Documents();
    long started = 0;
    {
        const forms::Hourglass busy;
        documents.SetStatusText(L"Building text index, please wait...", 16);
        forms::DoEvents();
        started = shell::LongOf(shell::CallMember(m_TextIndex.Get(), L"Load"));
    }
    documents.SetStatusText(L"Ready", 0);
    if (started != 1) {
        forms::MsgBox(L"Can not open quick help file named " + name, forms::vbCritical);
        return false;
    }
    const auto budget = shell::ReadVbNumber(com::AnsiFromWide(documents.GetSettings(L"QuickHelpTime")));
    shell::PutMember(m_TextIndex.Get(), L"MaxLoadTime", com::Variant(static_cast<long>(budget.value_or(0))));
    return true;
}

}
