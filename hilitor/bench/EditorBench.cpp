// Prints the editor engine's throughput: loading with the full colouring
// scan of a large real C++ file beside the full colouring scan alone, saving
// it, and typing with undo. Exits non-zero when loading runs at less than
// 0.75 of the scan's speed: reading and splitting the file should cost little
// beside colouring it.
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
#include <vector>

namespace {

using namespace velkast::hilitor;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kLoadGoal = 0.75;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    constexpr int kRounds = 15;

    // Loading and the scan alone take turns, so that a busy machine slows
    // both alike; the medians are compared.
    std::vector<double> loads, scans;
    for (int round = 0; round < kRounds; ++round) {
        auto start = Clock::now();
        engine.Load(file);
        loads.push_back(SecondsSince(start));
        start = Clock::now();
        engine.RefreshComplete();
        scans.push_back(SecondsSince(start));
    }
    const double load = Median(loads);
    const double scan = Median(scans);
    std::printf("file: %.2f MB, %d lines\n", megabytes, engine.LineCount());
    std::printf("load with full colouring scan: %.1f MB/s (%.1f ms)\n", megabytes / load, load * 1e3);
    std::printf("full colouring scan alone: %.1f MB/s (%.1f ms)\n", megabytes / scan, scan * 1e3);
    const double ratio = scan / load;
    std::printf("load at %.2f of the scan's speed (goal: at least %.2f)\n", ratio, kLoadGoal);

    auto start = Clock::now();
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
    return ratio >= kLoadGoal ? 0 : 1;
}
