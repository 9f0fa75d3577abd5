// FormObject: the form itself as its property set sees it: its attributes
// by number, its rectangle, and its sites written after its own lines.
#pragma once

#include "FormAttributes.h"
#include "PropertyObject.h"

namespace designpad {

class Controls;
struct PropertyListing;
class Surface;

class FormObject : public PropertyObject {
public:
    FormObject(Surface& surface, FormAttributes& attributes, Controls& controls)
        : surface_(surface)
        , attributes_(attributes)
        , controls_(controls)
    {
    }

    // The entries of a form's property set before any value is read, the
    // same for every form: made once, then only read.
    static const PropertyListing& Listing();

    bool IsForm() const override { return true; }
    int ReadControlProps(Properties& set) override;
    Result GetPropertyValue(std::int32_t id, Value& value) override;
    Result SetPropertyValue(std::int32_t id, const Value& value) override;
    std::string EnumerationDisplayText(std::int32_t id, std::string_view valueText) override;
    void EnumValues(std::int32_t id, const ValueTextCallback& offer) override;
    // The surface window's rectangle when there is one, else the rectangle
    // the form file gave.
    Rect ObjectRect() const override;
    // Asks the host to move the form (RequestPositionChange).
    void MoveTo(const Rect& rect) override;
    bool WriteOwnState(QPropertyBag& bag) override;
    bool WriteChildren(QPropertyBag& bag) override;
    void ReadAttributes(QPropertyBag& bag) override;

private:
    Surface& surface_;
    FormAttributes& attributes_;
    Controls& controls_;
    Rect rect_;
};

} // namespace designpad
