// ImportedActiveXSite: an ActiveX control of a converted form. Nothing hosts
// the control here: the site keeps the property lines the conversion gives
// it and writes them as the control's own state, which the control reads
// through its property bag when the designer creates it.
#pragma once

#include "Controls.h"
#include "FontDescription.h"
#include "SiteBase.h"

#include <optional>
#include <string>
#include <vector>

namespace xml2velk {

class ImportedActiveXSite : public designpad::SiteBase {
public:
    using SiteBase::SiteBase;

    // Created without a bag: the lines come from AddLine and AddFont.
    bool CreateObject(std::string_view className, std::optional<designpad::Rect> rect,
                      designpad::QPropertyBag* bag) override;
    int ReadControlProps(designpad::Properties&) override { return 0; }
    designpad::Result GetPropertyValue(std::int32_t, designpad::Value&) override
    {
        return designpad::Result::notImplemented;
    }
    designpad::Result SetPropertyValue(std::int32_t, const designpad::Value&) override
    {
        return designpad::Result::notImplemented;
    }
    bool WriteOwnState(designpad::QPropertyBag& bag) override;

    void AddLine(std::string name, std::string value);
    void AddFont(std::string name, designpad::FontDescription font);

protected:
    bool SharesPropertySets() const override { return false; }

private:
    struct Line {
        std::string name;
        std::string value;
        std::optional<designpad::FontDescription> font;
    };
    std::vector<Line> lines_;
};

// The sites of a converted form's ActiveX controls.
designpad::ActiveXSiteFactory ImportedActiveXSites();

} // namespace xml2velk
