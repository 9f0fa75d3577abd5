// Numbers held by wide texts that the settings store or an add-in answers.
#pragma once

#include <optional>
#include <string>

namespace velkast::documents {

// The number a wide text holds as a whole, read as the settings store reads
// its numbers (shell::ReadVbNumber); nothing for any other text, one with a
// character beyond ASCII included.
std::optional<double> ReadNumberText(const std::wstring& text);

}
