// The catalogue of the ActiveX controls installed on the machine, read from
// the class entries of the registry once at start-up.
#pragma once

#include <string>
#include <vector>

namespace velkast::shell {

struct InstalledControl {
    std::wstring clsid;  // "{...}"
    std::wstring name;   // the class entry's description
};

class clsEnumActiveX {
public:
    // Reads every class entry that is marked as a control.
    void BuildControlList();
    const std::vector<InstalledControl>& Controls() const { return controls_; }

private:
    std::vector<InstalledControl> controls_;
};

// Builds the IDE's one catalogue.
void EnumerateActiveX();
const clsEnumActiveX& ActiveXCatalogue();

}
