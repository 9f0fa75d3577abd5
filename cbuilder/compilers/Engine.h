// Engine: expands a text template. Variables are written <name> (or <name:x>
// for the index of the innermost loop around them) and loops {name,body}; the
// engine asks its owner for every variable's value and every loop's bounds.
// A damaged template cannot make it run away: nesting, the number of steps
// and the size of the result are bounded, and an expansion that reaches a
// bound yields the empty text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cbuilder {

class OperatingSystem;

class EngineOwner {
public:
    virtual ~EngineOwner() = default;
    // Sets the first and last index of the loop.
    virtual void GetBounds(const std::string& LoopName, std::int32_t& LowerBound, std::int32_t& UpperBound) = 0;
    // Sets the text that replaces the variable. LoopName and indexValue are
    // the innermost loop and its index for a variable written with ":x", ""
    // and -1 otherwise.
    virtual void GetVariableValue(const std::string& LoopName, const std::string& VariableName,
                                  std::int32_t indexValue, std::string& VariableValue) = 0;
};

// The bounds of one expansion.
struct EngineLimits {
    int depth = 64;                             // loops inside loops
    std::uint64_t steps = 1u << 24;             // loop passes and variables
    std::size_t resultBytes = 64u * 1024 * 1024;
};

class Engine {
public:
    Engine(EngineOwner& owner, OperatingSystem& os, EngineLimits limits = {});

    std::string Replace(std::string_view szInputString);
    // The expansion of a file's whole content; empty when it cannot be read.
    std::string LoadAndReplace(const std::string& szFileName);
    // Expands and writes the result as Utils.SaveAsFile does; false when the
    // expansion is empty or anything fails.
    bool LoadReplaceAndSave(const std::string& InputFile, const std::string& OutputFile);
    bool ReplaceAndSave(std::string_view InputString, const std::string& OutputFile);

    // Whether the last expansion stopped at a bound.
    bool LimitReached() const { return limitReached_; }

private:
    class Expansion;

    EngineOwner& owner_;
    OperatingSystem& os_;
    EngineLimits limits_;
    bool limitReached_ = false;
};

} // namespace cbuilder
