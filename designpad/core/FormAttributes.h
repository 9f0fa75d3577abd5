// FormAttributes: the form's own attributes (colours, font, picture, scroll
// bars, caption, start mode, border width), served to the form's property
// set by number and written to and read from the form block. Caption and
// start mode are kept here; the others are the surface's own values.
#pragma once

#include "PropertyObject.h"
#include "Result.h"
#include "Value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace designpad {

class QPropertyBag;
class Surface;

enum FormAttributeId : std::int32_t {
    kAttrBackColor = 1,
    kAttrForeColor = 2,
    kAttrFont = 3,
    kAttrPicture = 4,
    kAttrScrollBars = 5,
    kAttrCaption = 6,
    kAttrStartMode = 7,
    kAttrLineWidth = 8,
};

class FormAttributes {
public:
    explicit FormAttributes(Surface& surface)
        : surface_(surface)
    {
    }

    // Calls back once per attribute (id, name, type code) until it answers
    // false. Every form has the same attributes.
    static void Enumerate(const std::function<bool(std::int32_t, const char*, std::uint32_t)>& callback);
    Value GetValue(std::int32_t id) const;
    Result SetValue(std::int32_t id, const Value& value);
    // The value text of ScrollBars and StartMode; empty for the others.
    std::string GetValueText(std::int32_t id) const;
    void EnumValues(std::int32_t id, const ValueTextCallback& offer) const;
    bool WriteToBag(QPropertyBag& bag) const;
    void ReadFromBag(QPropertyBag& bag);

    std::string caption;
    std::int32_t startMode = 0;

private:
    Result SetColour(std::int32_t id, const Value& value);
    Result SetScrollBars(const Value& value);
    Surface& surface_;
};

} // namespace designpad
