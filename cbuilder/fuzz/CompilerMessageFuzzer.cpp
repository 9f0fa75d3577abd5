// Fuzzes the readings of compiler messages: the first byte of the input
// chooses the tool chain, the rest is the Build pane line.
#include "CompilerMessages.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::string_view compilers[] = {"CL", "GNU", "MINGW", "BORLAND"};
    if (size == 0)
        return 0;
    const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
    cbuilder::ReadCompilerMessage(compilers[data[0] % 4], line, "C:\\proj\\");
    return 0;
}
