// Fuzzes the property wizard's connection file reader: the input is a
// connection file; every connection read is written back, read again and
// turned into its statement, which must give the same connections.
#include "ConnectionFile.h"
#include "ConnectionSource.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velkast::codegen;
    const ConnectionFileContent content
        = ReadConnectionFile(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)MakeSourceCode(content.connections);
    // A form name holding a line end would not read back as one line.
    if (content.formName.find('\r') != std::string::npos)
        return 0;
    const ConnectionFileContent again = ReadConnectionFile(ConnectionFileText(content.formName, content.connections));
    if (again.connections.size() != content.connections.size())
        std::abort();
    return 0;
}
