// Fuzzes the template engine: the input is a template; the owner answers
// every loop with bounds and every variable with a text taken from the
// loop's name, so that loops nest and values may hold marks of their own
// (which must stay text).
#include "Engine.h"

#include "MemorySystem.h"

#include <cstdint>

namespace {

class FuzzOwner : public cbuilder::EngineOwner {
public:
    void GetBounds(const std::string& LoopName, std::int32_t& LowerBound, std::int32_t& UpperBound) override
    {
        const std::uint8_t seed = LoopName.empty() ? 0 : static_cast<std::uint8_t>(LoopName.front());
        LowerBound = seed % 3 - 1;
        if (seed % 5 != 0)
            UpperBound = seed % 4;
    }
    void GetVariableValue(const std::string& LoopName, const std::string& VariableName, std::int32_t indexValue,
                          std::string& VariableValue) override
    {
        VariableValue = "<" + VariableName + ">{" + LoopName + "," + std::to_string(indexValue) + "}";
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static cbuilder::fuzzing::MemorySystem os;
    static FuzzOwner owner;
    cbuilder::Engine engine(owner, os, cbuilder::EngineLimits{64, 1u << 16, 1u << 20});
    engine.Replace(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
