// The object viewer's rules apart from its window: the order of the
// interfaces and enumerations on the left, the members of an interface and
// their texts on the right, the texts of constants, and where the panes and
// the splitter go.
#pragma once

#include "TypeLibTexts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velkast::workspace {

// One interface or enumeration of the library, numbered from 1 in reading
// order.
struct InterfaceRecord {
    long number = 0;
    std::wstring name;
    std::wstring doc;
    std::wstring guid;
    long kind = kDispatchKind;
    std::wstring helpFile;
    long helpContext = 0;
};

// Dispatch interfaces before enumerations, each group by name in character
// code order (upper case before lower case); equal names keep their order.
void SortRecords(std::vector<InterfaceRecord>& records);

// A member shown for a dispatch interface: the setter's name (properties;
// "" for a read-only one), the declaration with the documentation, and the
// dispatch id.
struct methodEntry {
    std::wstring name;
    std::wstring setterName;
    std::wstring text;
    std::int32_t memberId = 0;
};

// At most this many properties and this many methods of one interface are
// listed.
constexpr size_t kMaxMembersListed = 4095;

struct InterfaceMembers {
    std::vector<methodEntry> properties;
    std::vector<methodEntry> methods;
};

// The properties and methods of a dispatch interface, each list sorted by
// name: property gets (with their setter) and methods from its functions,
// leaving out the methods of IUnknown and IDispatch; then its properties
// declared as variables.
InterfaceMembers ListMembers(const std::vector<FunctionDescription>& functions,
                             const std::vector<PropertyDescription>& properties);

// A member's tag, shown when it is selected: its text and its dispatch id
// ("DISP_ID = 0xFFFFFFFC" for -4).
std::wstring MemberTag(const methodEntry& entry);

// A constant of an enumeration: its name without leading underscores (one
// character always stays), " = " and its value, quoted for a string.
std::wstring ConstantText(const std::wstring& name, const std::wstring& value, bool isString);

// The places of the viewer's panes in twips for a left pane leftWidth wide.
struct PaneLayout {
    double leftWidth = 0;
    double top = 0, height = 0;  // of both lists and the splitter handle
    double rightLeft = 0, rightWidth = 0;
    double leftColumnWidth = 0, rightColumnWidth = 0;
};

// The inner size of the window and the heights of its toolbar and status
// area (0 when hidden) give the panes; the left pane is never narrower
// than 1500 twips.
PaneLayout LayOutPanes(double leftWidth, double windowWidth, double innerHeight, double toolbarHeight,
                       double statusHeight);

// Where the splitter's bar goes while it is dragged: the handle's left
// plus the mouse offset, kept 500 twips away from both edges of the window.
double SplitterBarLeft(double handleLeft, double mouseX, double windowWidth);

}
