// The control palette's tools as texts: the built-in tools it is rebuilt
// with, which tags name ActiveX classes, and the ActiveX tools it keeps in
// the settings store (section "Toolbox").
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velkast::documents {

struct BuiltInTool {
    const wchar_t* key;
    long picture;  // 1-based in the palette's image list
    const wchar_t* tooltip;
    const wchar_t* tag;
};

// Buttons 2 to 18 of the palette, in order (button 1, the pointer, stays).
const std::vector<BuiltInTool>& BuiltInTools();

// The number of buttons that are not ActiveX tools: the pointer, the five
// shapes and the twelve built-in controls.
constexpr long kBuiltInButtons = 18;
// The picture an ActiveX tool shows when its bitmap cannot be drawn.
constexpr long kFallbackPicture = 17;
constexpr const wchar_t* kToolboxSection = L"Toolbox";
constexpr const wchar_t* kButtonsCountKey = L"ButtonsCount";

// A tag naming an ActiveX class: not empty, and neither a shape ("Shape!")
// nor a built-in control ("Control!").
bool IsActiveXTag(const std::wstring& tag);

// One ActiveX tool as the store keeps it.
struct SavedTool {
    std::wstring tag;
    std::wstring tooltip;
    std::wstring picture;  // the toolbox bitmap entry its picture was drawn from
};

// The store's key of a saved tool's field: "Button", the position in
// decimal, and the ending ("_Tag", "_Tooltip", "_Picture").
std::wstring SavedToolKey(long position, const wchar_t* ending);

// Reads a key of section "Toolbox", answering the default when unset.
using ToolboxReader = std::function<std::wstring(const std::wstring& key, const std::wstring& defaultValue)>;

// The saved tools of positions 19 to "ButtonsCount", in order; a position
// whose tag or tooltip is empty is skipped, and a count that is no number
// loads none.
std::vector<SavedTool> ReadSavedTools(const ToolboxReader& read);

// The key/value pairs that save the palette's buttons (all of them, first
// to last): the three keys of each ActiveX tool at its position, then
// "ButtonsCount".
std::vector<std::pair<std::wstring, std::wstring>> SavedToolboxValues(const std::vector<SavedTool>& buttons);

}
