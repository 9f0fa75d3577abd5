// The control palette's built-in tools and its pressed tool.
#include "clsToolbox.h"

#include "clsForms.h"

#include <iterator>

namespace velkast::shell {

namespace {

// Set by the constructor and cleared by the destructor; it does not own the palette.
clsToolbox* livePalette = nullptr;

// The tags of the tools at positions 1 to 18.
constexpr const wchar_t* kBuiltInTags[] = {
    L"",                L"Shape!Line",       L"Shape!Circle",      L"Shape!Rect",        L"Shape!RoundRect",
    L"Shape!Poly",      L"Control!Image",    L"Control!Label",     L"Control!TextBox",   L"Control!Frame",
    L"Control!Button",  L"Control!CheckBox", L"Control!RadioButton", L"Control!ComboBox", L"Control!ListBox",
    L"Control!HScroll", L"Control!VScroll",  L"Control!Generic"};

}

clsToolbox::clsToolbox()
{
    livePalette = this;
}

clsToolbox::~clsToolbox()
{
    // If a newer palette has registered itself since, the end of the older one must not clear it.
    if (livePalette == this)
        livePalette = nullptr;
}

clsToolbox* clsToolbox::Instance()
{
    return livePalette;
}

long clsToolbox::count() const
{
    // Taken from the table, so the range checks below follow it when a tag is added.
    return static_cast<long>(std::size(kBuiltInTags));
}

std::wstring clsToolbox::ButtonTag(long position) const
{
    // Position 2 reads element 1, "Shape!Line"; 0 and 19 give "".
    return position >= 1 && position <= count() ? kBuiltInTags[position - 1] : L"";
}

void clsToolbox::PressButton(long position)
{
    if (position < 1 || position > count())
        return;
    pressed_ = position;
    // The form windows count tools from 0, so position 9, the text box, is sent as 8.
    documents::FormWindows().SetSelectedButton(static_cast<short>(position - 1));
}

void clsToolbox::SelectPointer()
{
    pressed_ = 1;
}

std::wstring clsToolbox::GetCLSID() const
{
    return ButtonTag(pressed_);
}

}
