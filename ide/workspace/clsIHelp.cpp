// The one code-assistance and help object and what it holds.
#include "clsIHelp.h"

#include "Application.h"
#include "DispatchDriver.h"

namespace velkast::workspace {

namespace {

// Builds the process-wide help object around a late-bound text index; if that cannot be created,
// the user sees a message and the object carries on with a null index.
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

clsIHelp::clsIHelp() : clsIHelp(CreateTextIndex()) {}

clsIHelp::clsIHelp(com::ComPtr<IDispatch> textIndex) : m_TextIndex(std::move(textIndex)) {}

clsIHelp::~clsIHelp() = default;

clsIHelp& IHelp()
{
    // A function-local static, so the index is created during the first call.
    static clsIHelp help;
    return help;
}

}
