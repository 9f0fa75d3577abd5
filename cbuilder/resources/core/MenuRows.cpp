// The menu pane's rows and captions.
#include "MenuRows.h"

#include "QuotedText.h"

namespace cbuilder::resources {

namespace {

// Builds an entry's list row from its level and caption, and turns captions from the script's form
// into the user's and back.
constexpr std::string_view LevelDots = "....";

} // namespace

std::string MenuRowText(const clsResMenu& menu, std::int16_t index)
{
    std::string text;
    // Level 2 gives eight dots, level 0 none.
    for (std::int16_t level = menu.level(index); level > 0; --level)
        text += LevelDots;
    return text + (menu.Separator(index) ? std::string("-") : ShownMenuCaption(menu.Text(index)));
}

std::string ShownMenuCaption(std::string_view text)
{
    return SingleQuotes(text);
}

std::string StoredMenuCaption(std::string_view typed)
{
    std::string oneLine;
    // Breaks go before the quotes are doubled, so that the escape check sees a backslash and a
    // quote as neighbours when only a break stood between them.
    for (char c : typed)
        if (c != '\r' && c != '\n')
            oneLine += c;
    return DoubledQuotes(oneLine);
}

} // namespace cbuilder::resources
