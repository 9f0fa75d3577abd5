// The "Icon" and "Menu" values of a form as the designer stores them: the
// resource's numeric identifier in decimal, " - " and the resource's name
// ("36 - IDI_ICON"); empty or "<none>" for none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace cbuilder::codegen {

std::string ResourceValueText(std::int32_t numeric, const std::string& name);

// The resource name of a value: the text after the first " - "; none when
// the value is empty, "<none>" or holds no " - ".
std::optional<std::string> ResourceNameOfValue(const std::string& value);

} // namespace cbuilder::codegen
