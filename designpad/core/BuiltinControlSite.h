// BuiltinControlSite: a built-in window control on the form ("Control!"
// kinds). It has no window and no COM object; it keeps its values itself,
// most of them as window style bits, and writes them as the generated code
// and the run-time loader expect them.
#pragma once

#include "BuiltinKinds.h"
#include "SiteBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace designpad {

// Window style bits the built-in kinds keep their properties in.
enum BuiltinStyleBit : std::uint32_t {
    kStyleBorder = 0x800000,
    kStyleHScroll = 0x100000,
    kStyleVScroll = 0x200000,
    kStyleGroup = 0x20000,
    kStylePassword = 0x20,
    kStyleLeftText = 0x20,
    kStyleReadOnly = 0x800,
    kStyleMultiLineBits = 0x1044,
    kStyleMultiLine = 0x4,
    kStyleMultiColumn = 0x200,
    kStyleListNoIntegralHeight = 0x100,
    kStyleComboNoIntegralHeight = 0x400,
    kStyleMultipleSelect = 0x8,
    kStyleExtendedSelect = 0x800,
    kStyleListSort = 0x2,
    kStyleComboSort = 0x100,
    kStyleDropDownCombo = 0x2,
    kExStyleClientEdge = 0x200,
};

class BuiltinControlSite : public SiteBase {
public:
    using SiteBase::SiteBase;

    bool CreateObject(std::string_view className, std::optional<Rect> rect, QPropertyBag* bag) override;

    // PropertyObject
    int ReadControlProps(Properties& set) override;
    Result GetPropertyValue(std::int32_t dispid, Value& value) override;
    Result SetPropertyValue(std::int32_t dispid, const Value& value) override;
    bool GetDisplayValue(int index, std::int32_t dispid, std::string& text) override;
    bool WriteOwnState(QPropertyBag& bag) override;
    bool EnumEventParameters(std::int32_t dispid, const EventParamCallback& callback) override;

    std::int32_t Kind() const { return kind_; }
    std::uint32_t Style() const { return style_; }
    std::uint32_t ExStyle() const { return exStyle_; }

protected:
    const PropertyListing* KindListing() const override;

private:
    void SetDefaults();
    void ReadNamedValues(QPropertyBag& bag);
    Result SetNumber(std::int32_t dispid, std::int32_t number);
    Result SetEnumeration(std::int32_t dispid, std::int32_t number);
    void SetBit(std::uint32_t bits, bool on);
    std::optional<std::string> EnumerationValue(std::int32_t dispid) const;

    std::int32_t kind_ = -1;
    std::uint32_t style_ = 0;
    std::uint32_t exStyle_ = 0;
    std::string caption_;
    std::string passwordChar_;
    std::int32_t foreColor_ = 0;
    std::int32_t backColor_ = 0;
    std::optional<FontDescription> font_;
    std::optional<Picture> picture_;
    std::int32_t enabled_ = 1;
    std::int32_t autoSize_ = 0;
    std::int32_t position_ = 0;
    std::int32_t alignment_ = 0;
    std::int32_t min_ = 0;
    std::int32_t max_ = 100;
    std::int32_t value_ = 0;
    std::int32_t smallChange_ = 1;
    std::int32_t bigChange_ = 1;
    bool creating_ = false;
};

} // namespace designpad
