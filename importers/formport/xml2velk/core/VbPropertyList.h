// VbPropertyList: the properties of one form or control element of the
// intermediate XML (its child elements other than its name, class, folder,
// imports and controls). The conversion takes the properties it carries;
// the ones left untaken are reported as not converted.
#pragma once

#include "XmlElement.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xml2velk {

class VbPropertyList {
public:
    VbPropertyList(const XmlElement& owner, bool isForm);

    // The first untaken property of that (upper-case) name, now taken; null
    // when there is none.
    const XmlElement* Take(std::string_view name);
    // Takes that very property; puts a taken one back among the untaken.
    void Take(const XmlElement* property);
    void PutBack(const XmlElement* property);
    // Whether an untaken property of that name is there.
    bool Has(std::string_view name) const { return Find(name) >= 0; }
    // A property's value as a whole number or as a number; a value that is
    // not one stays untaken and gives nothing.
    std::optional<std::int32_t> TakeInteger(std::string_view name);
    std::optional<double> TakeNumber(std::string_view name);
    // A text value, its doubled quotes made single and its line ends CR LF;
    // a property with elements inside stays untaken and gives nothing.
    std::optional<std::string> TakeText(std::string_view name);
    // A whole number as a flag: true unless 0.
    std::optional<bool> TakeFlag(std::string_view name);

    // The names of the properties left untaken, in their order (a block by
    // the name it was given).
    std::vector<std::string> UntakenNames() const;
    // The untaken properties themselves.
    std::vector<const XmlElement*> Untaken() const;

private:
    int Find(std::string_view name) const;
    void Mark(const XmlElement* property, bool taken);

    std::vector<const XmlElement*> elements_;
    std::vector<bool> taken_;
};

// The text of a value as the form file meant it: doubled quotes single, line
// ends (which the XML reader made LF) CR LF.
std::string VbText(std::string_view value);

} // namespace xml2velk
