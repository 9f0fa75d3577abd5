// What the add-in manager's Install finds in a COM server file: the classes
// its type library describes, each named by the library's name, "." and the
// class's name, and whether the object such a name creates answers as an
// add-in.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkast::shell {

struct ServerClasses {
    bool hasTypeLibrary = false;
    // The ProgIDs of the classes that name their own class and whose
    // registered server (in-process or local) is the file itself.
    std::vector<std::wstring> progIds;
};

ServerClasses ReadServerClasses(const std::wstring& serverFile);

// The display name of the object that progId creates when it takes
// OnEvent(-1, three null objects) and then answers GetLongName with a
// non-empty name, both without an error; nothing otherwise.
std::optional<std::wstring> ProbeAddIn(const std::wstring& progId);

}
