// Engine: the template expansion.
#include "Engine.h"

#include "OperatingSystem.h"
#include "UtilsFiles.h"

#include <vector>

namespace cbuilder {

namespace {

// Expands a template in one pass from left to right. Replace builds an Expansion, whose
// constructor indexes the marks and whose Run walks the text, recursing into loop bodies and
// appending to a single result. The owner's values are appended without being scanned, so marks
// inside a value stay as they are. Reaching a bound throws a signal that unwinds all nested loops
// at once; Replace turns it into an empty text, which the saving methods treat as failure.
constexpr std::size_t none = static_cast<std::size_t>(-1);

struct LimitReachedSignal {};

} // namespace

// One expansion of one template. Where each brace closes, where the next
// comma stands and where a variable's name would end are found once for the
// whole text, so that every mark is read in constant time however the
// template is damaged.
class Engine::Expansion {
public:
    Expansion(Engine& engine, std::string_view text) : engine_(engine), text_(text)
    {
        const std::size_t n = text_.size();
        closeOf_.assign(n, none);
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < n; ++i) {
            if (text_[i] == '{') {
                open.push_back(i);
            } else if (text_[i] == '}' && !open.empty()) {
                // The innermost open brace closes first: in "{a,{b,c}}" position 3 gets 7 and
                // position 0 gets 8. A brace without a partner keeps none and is later copied as
                // text.
                closeOf_[open.back()] = i;
                open.pop_back();
            }
        }
        // The extra entry lets position i + 1 be read even when i is the last character.
        nextComma_.assign(n + 1, none);
        nameStop_.assign(n + 1, none);
        for (std::size_t i = n; i-- > 0;) {
            nextComma_[i] = text_[i] == ',' ? i : nextComma_[i + 1];
            const unsigned char c = static_cast<unsigned char>(text_[i]);
            // A name ends at ">" or at any code below 48, such as a blank, "-" or "."; TryVariable
            // accepts only the ">". The unsigned type keeps bytes from 0x80 up from turning
            // negative and ending a name.
            nameStop_[i] = (c == '>' || c < 48) ? i : nameStop_[i + 1];
        }
    }

    std::string Run()
    {
        ReplaceString(0, text_.size(), std::string(), -1, 0);
        return std::move(result_);
    }

private:
    // Expands text_[begin, end) inside the loop loopName at index loopIndex.
    void ReplaceString(std::size_t begin, std::size_t end, const std::string& loopName, std::int32_t loopIndex,
                       int depth)
    {
        // The template itself is depth 0, so a limit of 64 allows 64 nested loops and the body of
        // the 65th throws.
        if (depth > engine_.limits_.depth)
            throw LimitReachedSignal();
        for (std::size_t i = begin; i < end; ++i) {
            const char c = text_[i];
            // On success i stands on the closing mark and the loop's ++i steps past it. A mark
            // that is refused is copied as one plain character and the scan goes on behind it, so
            // "{<projname>}" keeps its braces and still expands the variable.
            if (c == '<' && TryVariable(i, end, loopName, loopIndex))
                continue;
            if (c == '{' && TryLoop(i, end, depth))
                continue;
            Append(std::string_view(&text_[i], 1));
        }
    }

    // A variable at i; on success i is left on its closing ">".
    bool TryVariable(std::size_t& i, std::size_t end, const std::string& loopName, std::int32_t loopIndex)
    {
        const std::size_t stop = nameStop_[i + 1];
        if (stop == none || stop >= end || text_[stop] != '>' || stop == i + 1)
            return false;
        std::string name(text_.substr(i + 1, stop - i - 1));
        std::string value;
        Step();
        // Only the innermost loop's index is handed on; an outer loop's index cannot be reached
        // from an inner body.
        if (name.size() >= 2 && name.ends_with(":x")) {
            name.resize(name.size() - 2);
            engine_.owner_.GetVariableValue(loopName, name, loopIndex, value);
        } else {
            engine_.owner_.GetVariableValue(std::string(), name, -1, value);
        }
        Append(value);
        i = stop;
        return true;
    }

    // A loop at i; on success i is left on its closing "}".
    bool TryLoop(std::size_t& i, std::size_t end, int depth)
    {
        const std::size_t close = closeOf_[i];
        if (close == none || close >= end)
            return false;
        const std::size_t comma = nextComma_[i + 1];
        if (comma == none || comma >= close || comma == i + 1)
            return false;
        const std::string loopName(text_.substr(i + 1, comma - i - 1));
        // Bounds 1 to 0 mean no pass, which is what a loop gets when the owner leaves them alone.
        std::int32_t lower = 1;
        std::int32_t upper = 0;
        Step();
        engine_.owner_.GetBounds(loopName, lower, upper);
        // The 64-bit counter lets an upper bound of the largest 32-bit value end normally instead
        // of overflowing.
        for (std::int64_t k = lower; k <= upper; ++k) {
            // Counts each pass, so that even a loop with an empty body and a huge bound comes to
            // an end.
            Step();
            ReplaceString(comma + 1, close, loopName, static_cast<std::int32_t>(k), depth + 1);
        }
        i = close;
        return true;
    }

    void Step()
    {
        if (++steps_ > engine_.limits_.steps)
            throw LimitReachedSignal();
    }

    void Append(std::string_view text)
    {
        // Checked before appending, so the result never grows past the bound.
        if (result_.size() + text.size() > engine_.limits_.resultBytes)
            throw LimitReachedSignal();
        result_.append(text);
    }

    Engine& engine_;
    // Only a view: the caller's text must outlive the expansion, as content does in
    // LoadAndReplace.
    std::string_view text_;
    std::vector<std::size_t> closeOf_;
    std::vector<std::size_t> nextComma_;
    std::vector<std::size_t> nameStop_;
    std::string result_;
    std::uint64_t steps_ = 0;
};

Engine::Engine(EngineOwner& owner, OperatingSystem& os, EngineLimits limits) : owner_(owner), os_(os), limits_(limits) {}

std::string Engine::Replace(std::string_view szInputString)
{
    limitReached_ = false;
    try {
        return Expansion(*this, szInputString).Run();
    } catch (const LimitReachedSignal&) {
        limitReached_ = true;
        return {};
    }
}

std::string Engine::LoadAndReplace(const std::string& szFileName)
{
    std::optional<std::string> content = os_.ReadFile(szFileName);
    if (!content) {
        // Replace is not reached here, so the flag of an earlier expansion has to be cleared by
        // hand.
        limitReached_ = false;
        return {};
    }
    return Replace(*content);
}

bool Engine::LoadReplaceAndSave(const std::string& InputFile, const std::string& OutputFile)
{
    std::string expansion = LoadAndReplace(InputFile);
    // An empty expansion is not written, so an existing output file is left alone.
    return !expansion.empty() && SaveAsFile(os_, OutputFile, expansion);
}

bool Engine::ReplaceAndSave(std::string_view InputString, const std::string& OutputFile)
{
    std::string expansion = Replace(InputString);
    return !expansion.empty() && SaveAsFile(os_, OutputFile, expansion);
}

} // namespace cbuilder
