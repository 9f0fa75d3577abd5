// libFuzzer target of the source parser: the first byte picks the language,
// the rest is the source text, parsed as a file of the project would be.
#include "ProjectContext.h"
#include "clsCodeScan.h"
#include "clsOneFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const long languages[] = {codescan::LANGUAGE_C, codescan::LANGUAGE_JAVA, codescan::LANGUAGE_BASIC};
    auto context = std::make_shared<codescan::ProjectContext>();
    context->Language = languages[data[0] % 3];
    codescan::clsOneFile file(context);
    codescan::clsCodeScan parser;
    parser.ParseText(file, context->Language, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
