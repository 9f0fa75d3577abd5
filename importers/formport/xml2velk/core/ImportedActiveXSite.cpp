/*
 * Keeps an ActiveX control as a list of named values and fonts instead of a running object.
 * CreateObject sets up the place and the property set, AddLine and AddFont then append to the
 * list, and WriteOwnState writes it out in the order of adding.
 */
#include "ImportedActiveXSite.h"

#include "Controls.h"
#include "QPropertyBag.h"

namespace xml2velk {

bool ImportedActiveXSite::CreateObject(std::string_view className, std::optional<designpad::Rect> rect,
                                       designpad::QPropertyBag* bag)
{
    rect_ = rect.value_or(designpad::kDefaultSiteRect);
    baseName_ = "m_control";
    created_ = true;
    // The class name is stored only once the property set has been made.
    if (!MakePropertySet(className, bag))
        return false;
    className_ = className;
    return true;
}

bool ImportedActiveXSite::WriteOwnState(designpad::QPropertyBag& bag)
{
    // A line with a font is written as a font and its value is ignored. The first failed write
    // ends the loop, with the earlier lines already in the bag.
    for (const Line& line : lines_) {
        const bool written = line.font ? bag.WriteFont(line.name, *line.font) : bag.WriteValue(line.name, line.value);
        if (!written)
            return false;
    }
    return true;
}

void ImportedActiveXSite::AddLine(std::string name, std::string value)
{
    lines_.push_back({std::move(name), std::move(value), std::nullopt});
}

void ImportedActiveXSite::AddFont(std::string name, designpad::FontDescription font)
{
    lines_.push_back({std::move(name), std::string(), std::move(font)});
}

designpad::ActiveXSiteFactory ImportedActiveXSites()
{
    return [](designpad::Surface& surface, designpad::Controls& controls) {
        return std::make_unique<ImportedActiveXSite>(surface, controls);
    };
}

} // namespace xml2velk
