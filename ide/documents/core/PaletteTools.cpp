// The palette's built-in tools and its saved ActiveX tools.
#include "PaletteTools.h"

#include "NumberText.h"

#include <cmath>

namespace velkast::documents {

const std::vector<BuiltInTool>& BuiltInTools()
{
    // The order is the button order: entry 0 is button 2 and the 17th is button 18. Adding or
    // removing an entry shifts the positions where saved tools begin, so kBuiltInButtons has to
    // change with it.
    static const std::vector<BuiltInTool> tools{
        {L"Line", 15, L"Line", L"Shape!Line"},
        {L"Circle", 16, L"Circle", L"Shape!Circle"},
        {L"Rectangle", 17, L"Rectangle", L"Shape!Rect"},
        {L"Round Rectangle", 18, L"Round Rectangle", L"Shape!RoundRect"},
        {L"Poly line", 19, L"Poly line", L"Shape!Poly"},
        {L"Picture", 2, L"Image", L"Control!Image"},
        {L"Label", 3, L"Label", L"Control!Label"},
        {L"Text", 4, L"Text box", L"Control!TextBox"},
        {L"Frame", 5, L"Frame", L"Control!Frame"},
        {L"Command", 6, L"Button", L"Control!Button"},
        {L"CheckBox", 7, L"Check box", L"Control!CheckBox"},
        {L"RadioButton", 8, L"Radio button", L"Control!RadioButton"},
        {L"Combo", 9, L"Combo box", L"Control!ComboBox"},
        {L"ListBox", 10, L"List box", L"Control!ListBox"},
        {L"HScroll", 11, L"Scoll bar horizontal", L"Control!HScroll"},
        {L"VScroll", 12, L"Scoll bar vertical", L"Control!VScroll"},
        {L"UserWindow", 20, L"User-defined child window", L"Control!Generic"}};
    return tools;
}

bool IsActiveXTag(const std::wstring& tag)
{
    // Searching backwards from position 0 tests only the start of the tag, so "Shape!" further
    // inside does not count. The match is case-sensitive.
    return !tag.empty() && tag.rfind(L"Shape!", 0) != 0 && tag.rfind(L"Control!", 0) != 0;
}

std::wstring SavedToolKey(long position, const wchar_t* ending)
{
    // Position 19 with "_Tag" gives "Button19_Tag".
    return L"Button" + std::to_wstring(position) + ending;
}

namespace {

long ButtonsCount(const ToolboxReader& read)
{
    // An unset count defaults to 18, which leaves the reading loop nothing to do. The range is
    // tested before rounding because lround has no defined result for a value that does not fit a
    // long.
    const std::optional<double> number = ReadNumberText(read(kButtonsCountKey, std::to_wstring(kBuiltInButtons)));
    // A count beyond any palette is no count.
    return number && std::fabs(*number) < 32768 ? std::lround(*number) : 0;
}

}

std::vector<SavedTool> ReadSavedTools(const ToolboxReader& read)
{
    std::vector<SavedTool> tools;
    const long count = ButtonsCount(read);
    // A count of 20 reads positions 19 and 20; 18 or less reads none.
    for (long position = kBuiltInButtons + 1; position <= count; ++position) {
        SavedTool tool{read(SavedToolKey(position, L"_Tag"), L""), read(SavedToolKey(position, L"_Tooltip"), L""),
                       read(SavedToolKey(position, L"_Picture"), L"")};
        if (!tool.tag.empty() && !tool.tooltip.empty())
            tools.push_back(std::move(tool));
    }
    return tools;
}

std::vector<std::pair<std::wstring, std::wstring>> SavedToolboxValues(const std::vector<SavedTool>& buttons)
{
    std::vector<std::pair<std::wstring, std::wstring>> values;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const SavedTool& button = buttons[i];
        // Skipped buttons still use up their position, so the ActiveX tool at index 18 is saved as
        // button 19, where ReadSavedTools starts.
        if (!IsActiveXTag(button.tag))
            continue;
        const long position = static_cast<long>(i) + 1;
        values.emplace_back(SavedToolKey(position, L"_Picture"), button.picture);
        values.emplace_back(SavedToolKey(position, L"_Tag"), button.tag);
        values.emplace_back(SavedToolKey(position, L"_Tooltip"), button.tooltip);
    }
    // This counts all buttons, not just the ActiveX ones, because ReadSavedTools takes it as the
    // last position to read. Two tools after the 18 built-in buttons store "20".
    values.emplace_back(kButtonsCountKey, std::to_wstring(buttons.size()));
    return values;
}

}
