// The un-escape sweep against the slow restart-from-start version, on any
// text: both must agree, and the sweep must stay inside the text.
#include "../tests/core/NaiveUnescape.h"
#include "TransformTextUnescape.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    using velkast::xml::UnescapePasses;
    for (auto passes : {UnescapePasses::EntitiesAndLineEnds, UnescapePasses::EntitiesOnly}) {
        std::string swept = input;
        std::string restarted = input;
        velkast::xml::UnescapeTransformText(swept, passes);
        velkast::xml::testing::UnescapeByRestarting(restarted, passes);
        if (swept != restarted)
            std::abort();
    }
    return 0;
}
