// A stand-in of the IDE's document manager for the builder's tests under
// Wine: it answers by name as the IDE's object does and records the calls it
// is given. It has one code window at most (openWindow, for the file
// openWindowFile); GetFile_Saved answers savedEditor.
#pragma once

#include "NamedDispatch.h"

#include <string>
#include <vector>

namespace cbuilder::win::testing {

class RecordingDocuments : public velkast::testing::NamedDispatch {
public:
    RecordingDocuments();

    std::vector<std::wstring> calls;
    IDispatch* openWindow = nullptr;
    std::wstring openWindowFile;
    IDispatch* savedEditor = nullptr;

protected:
    HRESULT InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result) override;
};

} // namespace cbuilder::win::testing
