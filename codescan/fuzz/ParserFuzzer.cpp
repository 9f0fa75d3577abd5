// libFuzzer target of the source parser: the first byte picks the language,
// the rest is the source text, handed to the parser from memory and parsed as
// a file of the project would be. The project's context and the parser are
// made once; each input gets a fresh file.
#include "ProjectContext.h"
#include "clsCodeScan.h"
#include "clsOneFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

struct Parsing {
    std::shared_ptr<codescan::ProjectContext> context = std::make_shared<codescan::ProjectContext>();
    codescan::clsCodeScan parser;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static Parsing parsing;
    const long languages[] = {codescan::LANGUAGE_C, codescan::LANGUAGE_JAVA, codescan::LANGUAGE_BASIC};
    parsing.context->Language = languages[data[0] % 3];
    codescan::clsOneFile file(parsing.context);
    parsing.parser.ParseText(file, parsing.context->Language,
                             std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
