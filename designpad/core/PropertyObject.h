// PropertyObject: the object a property set describes, the form or one site.
// The set reads and writes values through it by DISPID and lets it write and
// read its own part of the form text.
#pragma once

#include "Rect.h"
#include "Result.h"
#include "Value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace designpad {

class Properties;
class QPropertyBag;

using ValueTextCallback = std::function<bool(const std::string& text)>;
// One parameter of an event: its position (from 0), name, type and the name
// of its enumeration type (empty when it has none); false ends the walk.
using EventParamCallback
    = std::function<bool(int position, const std::string& name, std::uint32_t type, const std::string& enumName)>;

class PropertyObject {
public:
    virtual ~PropertyObject() = default;

    virtual bool IsForm() const { return false; }
    // Registers the object's own properties and events in the set
    // (ReadControlProps); a negative answer makes the set empty.
    virtual int ReadControlProps(Properties& set) = 0;
    virtual Result GetPropertyValue(std::int32_t dispid, Value& value) = 0;
    virtual Result SetPropertyValue(std::int32_t dispid, const Value& value) = 0;
    // The index-th text of a property's value list; false past its end.
    virtual bool GetDisplayValue(int /*index*/, std::int32_t /*dispid*/, std::string& /*text*/) { return false; }
    // The display text of an enumeration value; the value text itself when
    // the object knows no name for it.
    virtual std::string EnumerationDisplayText(std::int32_t /*dispid*/, std::string_view valueText)
    {
        return std::string(valueText);
    }
    // Offers the value list of a property until the callback answers false.
    virtual void EnumValues(std::int32_t dispid, const ValueTextCallback& offer);

    // Walks the parameters of the event with that DISPID (EnumEvents of a
    // site without a control object); false for an unknown event.
    virtual bool EnumEventParameters(std::int32_t /*dispid*/, const EventParamCallback& /*callback*/) { return true; }

    // The object's rectangle in form units, and moving it there.
    virtual Rect ObjectRect() const = 0;
    virtual void MoveTo(const Rect& rect) = 0;
    virtual void SetName(std::string_view) { }

    // Its own lines of the form text, after the pseudo lines (the form's
    // attributes, a control's state); false ends the write.
    virtual bool WriteOwnState(QPropertyBag& bag) = 0;
    // What follows its events: the form writes its sites there.
    virtual bool WriteChildren(QPropertyBag&) { return true; }
    // The form reads its attributes while its set reads its range.
    virtual void ReadAttributes(QPropertyBag&) { }
};

inline void PropertyObject::EnumValues(std::int32_t dispid, const ValueTextCallback& offer)
{
    std::string text;
    for (int index = 0; GetDisplayValue(index, dispid, text); ++index)
        if (!offer(text))
            return;
}

} // namespace designpad
