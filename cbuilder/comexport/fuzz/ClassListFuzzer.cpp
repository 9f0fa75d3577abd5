// Fuzzes the readers of what an import leaves behind: the control style
// sheet's class list and the imported-server marks of project files. A
// wrapper class found is a line's text before "@@" (so it holds no line
// break), and a mark written from what was read is read back alike.
#include "ClassListReader.h"
#include "ImportedServerTag.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const std::size_t firstBreak = input.find('\n');
    const std::string_view clsid = input.substr(0, firstBreak == std::string_view::npos ? 0 : firstBreak);
    const std::string wrapper = cbuilder::comexport::WrapperClassOf(input, clsid);
    if (wrapper.find('\n') != std::string::npos || wrapper.find("@@") != std::string::npos)
        std::abort();

    if (const auto server = cbuilder::comexport::ReadImportedServerTag(input)) {
        if (server->ServerFile.find('/') != std::string::npos)
            std::abort();
        const std::string again = cbuilder::comexport::MakeImportedServerTag(server->ServerFile, server->LibraryName);
        const auto reread = cbuilder::comexport::ReadImportedServerTag(again);
        if (!reread || reread->ServerFile != server->ServerFile || reread->LibraryName != server->LibraryName)
            std::abort();
    }
    cbuilder::comexport::ImportedServersOf({{2, std::string(input)}, {1, std::string(input)}});
    return 0;
}
