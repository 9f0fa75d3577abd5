// Texts for the search tests held in heap blocks of exactly their size, so
// that AddressSanitizer reports any read before or after them.
#pragma once

#include <string_view>
#include <vector>

namespace scanrep::test {

class HeapText {
public:
    explicit HeapText(std::string_view bytes) : bytes_(bytes.begin(), bytes.end()) {}
    std::string_view view() const { return {bytes_.data(), bytes_.size()}; }

private:
    std::vector<char> bytes_;
};

} // namespace scanrep::test
