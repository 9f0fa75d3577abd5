// StoredControlSite: an ActiveX control's block kept as the text holds it.
// Tools that read and write forms without hosting controls (and the surface,
// when a control cannot be created) keep its own lines, nested objects, fonts
// and blobs, and write them back unchanged.
#pragma once

#include "Bytes.h"
#include "SiteBase.h"

#include <optional>
#include <string>
#include <vector>

namespace designpad {

class StoredControlSite : public SiteBase {
public:
    using SiteBase::SiteBase;

    // Only from a bag: without one there is no control to keep.
    bool CreateObject(std::string_view className, std::optional<Rect> rect, QPropertyBag* bag) override;

    // The events are those the block has handlers for.
    int ReadControlProps(Properties& set) override;
    Result GetPropertyValue(std::int32_t, Value&) override { return Result::notImplemented; }
    Result SetPropertyValue(std::int32_t, const Value&) override { return Result::notImplemented; }
    // File modes: the kept lines; memory modes: only the "Props" stream blob,
    // as a control without IPersistStreamInit gives nothing to copy.
    bool WriteOwnState(QPropertyBag& bag) override;

protected:
    // Each kept block has its own events, so sets are never shared.
    bool SharesPropertySets() const override { return false; }

private:
    struct StoredLine {
        std::string name;
        std::string value; // as stored, line breaks still encoded
        bool endFont = false;
        std::optional<Bytes> blob; // for a "BLOB:n" value whose blob was read
    };
    bool WriteLine(QPropertyBag& bag, const StoredLine& line) const;

    std::vector<StoredLine> lines_;
    std::vector<std::string> eventNames_;
};

} // namespace designpad
