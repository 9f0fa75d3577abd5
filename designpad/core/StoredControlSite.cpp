// Keeping and writing back an ActiveX control's own lines.
#include "StoredControlSite.h"

#include "FormEntry.h"
#include "Properties.h"
#include "QPropertyBag.h"

namespace designpad {

bool StoredControlSite::CreateObject(std::string_view className, std::optional<Rect> rect, QPropertyBag* bag)
{
    if (!bag)
        return false;
    rect_ = rect.value_or(kDefaultSiteRect);
    // The preset m_control stays when the bag leaves baseName_ unchanged.
    baseName_ = "m_control";
    bag->GetControlName(baseName_);
    for (FormEntry& entry : bag->TakeOwnStateLines()) {
        StoredLine line {std::move(entry.name), std::move(entry.value), entry.code == kLineEndFont, std::nullopt};
        // The bytes are fetched here because the site keeps no link to the bag; WriteLine later
        // writes line.blob and not the old reference.
        if (line.value.starts_with("BLOB:"))
            line.blob = bag->BlobOfReference(line.value);
        lines_.push_back(std::move(line));
    }
    // ReadControlProps lists eventNames_, so the names must be gathered before the property set is
    // made.
    std::string name, handler;
    if (bag->FindEventsBlock())
        while (bag->NextEvent(name, handler))
            eventNames_.push_back(name);
    // Until this is set, PositionWindow answers true without moving anything.
    created_ = true;
    if (!MakePropertySet(className, bag))
        return false;
    className_ = className;
    return true;
}

int StoredControlSite::ReadControlProps(Properties& set)
{
    for (const std::string& name : eventNames_)
        set.AddEvent(name, 0);
    return 0;
}

// Marker lines go to the bag's block calls, the rest out as text: Font with BeginFont opens a font
// block, Left with 5 becomes "Left = 5". The endFont test comes first because such a line is known
// by its code, not its value.
bool StoredControlSite::WriteLine(QPropertyBag& bag, const StoredLine& line) const
{
    if (line.endFont)
        return bag.CloseFontBlock();
    if (line.value == "BeginFont")
        return bag.OpenFontBlock(line.name);
    if (line.value == "IDispatchStart")
        return bag.OpenNestedObject(line.name);
    if (line.value == "IDispatchEnd")
        return bag.CloseNestedObject(line.name);
    if (line.value.starts_with("BLOB:"))
        return !line.blob || bag.WriteBlob(line.name, *line.blob); // a lost blob is not pointed at
    return bag.WriteRawLine(line.name + " = " + line.value);
}

bool StoredControlSite::WriteOwnState(QPropertyBag& bag)
{
    if (bag.IsMemoryMode()) {
        for (const StoredLine& line : lines_)
            if (line.name == "Props" && line.blob)
                return bag.WriteBlob("Props", *line.blob);
        return false;
    }
    // The stored order must hold, since opening and closing lines pair up by position; the first
    // failure ends the loop.
    for (const StoredLine& line : lines_)
        if (!WriteLine(bag, line))
            return false;
    return true;
}

} // namespace designpad
