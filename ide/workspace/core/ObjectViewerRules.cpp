// The object viewer's lists, texts and layout.
#include "ObjectViewerRules.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

namespace velkast::workspace {

namespace {

// Turns type library descriptions into the viewer's sorted lists, texts and pane places, keeping
// no state between calls. ListMembers first maps member ids to setters, then walks the functions
// and after them the variables, and sorts the finished entries at the end. MemberTag later adds
// the dispatch id to such an entry's text. The layout functions are plain arithmetic on the widths
// below, which are in twips.
constexpr double kMinimumLeftWidth = 1500;
constexpr double kSplitterMargin = 500;
constexpr double kRightListGap = 40;
constexpr double kRightListMargin = 140;
constexpr double kColumnMargin = 600;

bool IsUnknownOrDispatchMethod(const std::wstring& name)
{
    static const std::array<const wchar_t*, 7> names = {L"AddRef", L"Release", L"QueryInterface", L"Invoke",
                                                        L"GetIDsOfNames", L"GetTypeInfo", L"GetTypeInfoCount"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::wstring DocumentationOrNone(const std::wstring& documentation)
{
    return documentation.empty() ? std::wstring(L"no doc available") : documentation;
}

// The names of the first put function of each member id, which make a
// property writable.
std::map<std::int32_t, std::wstring> SettersOf(const std::vector<FunctionDescription>& functions)
{
    std::map<std::int32_t, std::wstring> setters;
    for (const FunctionDescription& function : functions) {
        // A property's get and put share the member id, which links them here. emplace ignores an
        // id already present, so of a put and a putref the one listed first gives the name.
        if (function.invokeKind == kInvokePropertyPut || function.invokeKind == kInvokePropertyPutRef)
            setters.emplace(function.memberId, function.name);
    }
    return setters;
}

void AddCapped(std::vector<methodEntry>& entries, methodEntry entry)
{
    // A full list drops further entries silently. Sorting comes later, so what is lost depends on
    // reading order, not on the name.
    if (entries.size() < kMaxMembersListed)
        entries.push_back(std::move(entry));
}

void SortByName(std::vector<methodEntry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const methodEntry& a, const methodEntry& b) { return a.name < b.name; });
}

}

void SortRecords(std::vector<InterfaceRecord>& records)
{
    std::stable_sort(records.begin(), records.end(), [](const InterfaceRecord& a, const InterfaceRecord& b) {
        const bool aFirst = a.kind == kDispatchKind;
        const bool bFirst = b.kind == kDispatchKind;
        // The kind decides before the name: a dispatch interface "Zoom" comes before an
        // enumeration "Align".
        if (aFirst != bFirst)
            return aFirst;
        return a.name < b.name;
    });
}

InterfaceMembers ListMembers(const std::vector<FunctionDescription>& functions,
                             const std::vector<PropertyDescription>& properties)
{
    InterfaceMembers members;
    const std::map<std::int32_t, std::wstring> setters = SettersOf(functions);
    for (const FunctionDescription& function : functions) {
        if (function.invokeKind == kInvokeMethod && !IsUnknownOrDispatchMethod(function.name)) {
            AddCapped(members.methods, {function.name, L"",
                                        GetFunctionDeclaration(function) + L"\r\n" +
                                            DocumentationOrNone(function.documentation),
                                        function.memberId});
        } else if (function.invokeKind == kInvokePropertyGet) {
            methodEntry entry{function.name, L"", GetFunctionDeclaration(function), function.memberId};
            if (const auto setter = setters.find(function.memberId); setter != setters.end())
                entry.setterName = setter->second;
            else
                entry.text += L" (read only)";
            // Added after the read-only mark, so that the mark stays on the declaration's line.
            entry.text += L"\r\n" + DocumentationOrNone(function.documentation);
            AddCapped(members.properties, std::move(entry));
        }
    }
    // Variables share the cap with the gets added above. The name doubles as the setter's name,
    // because an empty one would mean read-only.
    for (const PropertyDescription& property : properties) {
        AddCapped(members.properties, {property.name, property.name,
                                       GetPropertyDeclaration(property) + L"\r\n" + property.documentation,
                                       property.memberId});
    }
    SortByName(members.properties);
    SortByName(members.methods);
    return members;
}

std::wstring MemberTag(const methodEntry& entry)
{
    wchar_t hex[16];
    // The unsigned cast gives a negative id as its 32-bit pattern; eight digits and the terminator
    // fit in the buffer.
    std::swprintf(hex, 16, L"%X", static_cast<std::uint32_t>(entry.memberId));
    return entry.text + L"\r\nDISP_ID = 0x" + hex;
}

std::wstring ConstantText(const std::wstring& name, const std::wstring& value, bool isString)
{
    size_t start = 0;
    // Stopping one short of the end keeps a character: "__Max" gives "Max" and "___" gives "_". An
    // empty name skips the loop.
    while (start + 1 < name.size() && name[start] == L'_')
        ++start;
    const std::wstring shown = isString ? L"\"" + value + L"\"" : value;
    return name.substr(start) + L" = " + shown;
}

PaneLayout LayOutPanes(double leftWidth, double windowWidth, double innerHeight, double toolbarHeight,
                       double statusHeight)
{
    PaneLayout layout;
    layout.leftWidth = std::max(leftWidth, kMinimumLeftWidth);
    layout.top = toolbarHeight;
    layout.height = std::max(0.0, innerHeight - toolbarHeight - statusHeight);
    layout.rightLeft = layout.leftWidth + kRightListGap;
    // With leftWidth 1000 and a window of 6000, the left pane is raised to 1500, the right one
    // starts at 1540 and is 6000 - 1640 = 4360 wide. A narrow window gives 0, not a negative
    // width.
    layout.rightWidth = std::max(0.0, windowWidth - (layout.leftWidth + kRightListMargin));
    layout.leftColumnWidth = std::max(0.0, layout.leftWidth - kColumnMargin);
    layout.rightColumnWidth = std::max(0.0, layout.rightWidth - kColumnMargin);
    return layout;
}

double SplitterBarLeft(double handleLeft, double mouseX, double windowWidth)
{
    const double left = handleLeft + mouseX;
    // In a window of 8000, a handle at 3000 and a mouse offset of 6000 give 9000, held at 7500.
    // The left limit is applied last, so it wins when the window is narrower than 1000.
    return std::max(kSplitterMargin, std::min(left, windowWidth - kSplitterMargin));
}

}
