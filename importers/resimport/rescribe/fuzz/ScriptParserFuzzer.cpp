// The script parser over any text, with the list built and freed as
// Rescribe.dll does: the input up to its first NUL byte is the script, the
// rest a file the script may include as "a.h" (or include again from
// there), both held in memory.
#include "MemoryScripts.h"
#include "RescribeTree.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace velkast::rescribe;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    testing::MemoryScripts scripts;
    scripts.Add("C:\\p\\s.rc", input.substr(0, split));
    if (split < input.size())
        scripts.Add("C:\\p\\a.h", input.substr(split + 1));
    RemoveTree(BuildTree(scripts.Parse("C:\\p\\s.rc")));
    return 0;
}
