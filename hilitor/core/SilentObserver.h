// An observer and a clipboard for an engine that nobody watches: one that
// works on text without a window, as benchmarks and fuzzers drive it.
#pragma once

#include "EngineObserver.h"

namespace velkast::hilitor {

class SilentObserver : public EngineObserver {
public:
    void CaretMoved(int, int) override {}
    void ModifiedReported(bool) override {}
    void RepaintAll() override {}
    void RepaintLines(int, int) override {}
    void Beep() override {}
};

class NoClipboard : public Clipboard {
public:
    std::optional<std::string> GetText() override { return std::nullopt; }
    void SetText(std::string_view) override {}
};

}  // namespace velkast::hilitor
