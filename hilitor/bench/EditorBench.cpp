// Prints the editor engine's throughput: loading with the full colouring
// scan of a large real C++ file, saving it, and typing with undo.
#include "EditorEngine.h"
#include "LanguageSetup.h"
#include "SilentObserver.h"
#include "TextFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace velkast::hilitor;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The editor's own C++ sources, repeated up to the store's line limit.
std::string LargeCppText()
{
    std::string sources;
    for (const auto& entry : fs::directory_iterator(fs::path(HILITOR_SOURCE_DIR) / "core")) {
        const auto extension = entry.path().extension();
        if (extension == ".cpp" || extension == ".h")
            sources += ReadWholeFile(entry.path()).value_or("");
    }
    const auto lines = [](const std::string& text) {
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    };
    std::string text;
    while (lines(text) + lines(sources) < LineStore::kMaxLines - 1)
        text += sources;
    return text;
}

}  // namespace

int main()
{
    FixedWidthMeasurer measurer(8, 16);
    SilentObserver observer;
    NoClipboard clipboard;
    EditorEngine engine(measurer, observer, clipboard);
    engine.SetClientSize(800, 600);
    engine.FocusGained();
    InitLanguage(engine.Store(), 0, BuiltInKeywordListSource());

    const fs::path file = fs::temp_directory_path() / "hilitor-bench.cpp";
    const std::string text = LargeCppText();
    std::ofstream(file, std::ios::binary) << text;
    const double megabytes = text.size() / 1e6;
    constexpr int kRounds = 10;

    auto start = Clock::now();
    for (int round = 0; round < kRounds; ++round)
        engine.Load(file);
    const double load = SecondsSince(start) / kRounds;
    std::printf("file: %.2f MB, %d lines\n", megabytes, engine.LineCount());
    std::printf("load with full colouring scan: %.1f MB/s (%.1f ms)\n", megabytes / load, load * 1e3);

    start = Clock::now();
    for (int round = 0; round < kRounds; ++round)
        engine.RefreshComplete();
    const double scan = SecondsSince(start) / kRounds;
    std::printf("full colouring scan alone: %.1f MB/s (%.1f ms)\n", megabytes / scan, scan * 1e3);

    start = Clock::now();
    for (int round = 0; round < kRounds; ++round)
        engine.Save(file, false);
    const double save = SecondsSince(start) / kRounds;
    std::printf("save: %.1f MB/s (%.1f ms)\n", megabytes / save, save * 1e3);

    // Typing in the middle of the file, with Enter now and then; every 100
    // characters the last 100 edits are undone.
    constexpr int kTyped = 10000;
    engine.GotoLine(engine.LineCount() / 2);
    double typing = 0;
    double undoing = 0;
    int undone = 0;
    for (int typed = 0; typed < kTyped; typed += 100) {
        start = Clock::now();
        for (int i = 0; i < 100; ++i)
            engine.Character(i % 50 == 49 ? '\r' : static_cast<unsigned char>('a' + i % 26));
        typing += SecondsSince(start);
        start = Clock::now();
        for (int i = 0; i < 100 && engine.Undo(); ++i)
            ++undone;
        undoing += SecondsSince(start);
    }
    std::printf("typing: %.0f characters/s\n", kTyped / typing);
    std::printf("undo: %.0f edits/s (%d undone)\n", undone / undoing, undone);
    fs::remove(file);
    return 0;
}
