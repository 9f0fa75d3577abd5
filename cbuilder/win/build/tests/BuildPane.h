// A stand-in of the IDE's document manager for the build commands' tests: it
// answers by name as the IDE's object does, keeps the lines printed to the
// Build pane and records the other calls in order. It has no active window
// and no open code window unless the test gives it one.
#pragma once

#include "NamedDispatch.h"

#include <string>
#include <vector>

namespace cbuilder::win::testing {

class BuildPane : public velkast::testing::NamedDispatch {
public:
    BuildPane();

    // The lines printed since the pane was last cleared.
    std::vector<std::string> lines;
    // Every call by name, a printed line as "PrintOutput".
    std::vector<std::wstring> calls;
    bool shown = false;
    IDispatch* topFile = nullptr;
    IDispatch* openWindow = nullptr;

    // Whether the pane holds the line; where it stands, or -1.
    long IndexOf(const std::string& line) const;

protected:
    HRESULT InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result) override;
};

} // namespace cbuilder::win::testing
