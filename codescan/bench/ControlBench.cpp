// codescan_control_bench: drives the registered class-tree control as a host
// does, late-bound and never shown: a new project, every C and C++ source of
// a folder (or named in a list file) added one by one through files.Add, the
// project saved and closed, then loaded by a fresh control and closed again.
// Beside each figure it prints the parse alone of the same files through the
// portable core in the same process, and their ratio. Every figure is the
// fewest seconds of a few rounds, so that a busy machine or the process's
// heap growing in the first round does not count; each round parses alone
// just before it drives the control, so that both see the machine as busy
// as it is then.
#include "Bstr.h"
#include "ComApartment.h"
#include "DispatchDriver.h"
#include "ParseAlone.h"
#include "SourceFiles.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using velkast::com::DispatchDriver;
using velkast::com::Variant;
using velkast::com::WideFromAnsi;
using Clock = std::chrono::steady_clock;

constexpr const wchar_t* ControlProgId = L"CodeScan.TreeView";
// The goals: adding within this many times the parse alone, and closing or
// loading the project within this many seconds.
constexpr double AddGoalRatio = 1.5;
constexpr double CloseAndLoadGoalSeconds = 0.3;
// Adds up to here are shown apart, so that a cost that grows with the
// project's size shows against the first files' cost.
constexpr size_t FirstFiles = 50;
constexpr int Rounds = 5;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A failed call ends the run: a figure of a step that did not work means nothing.
void Check(HRESULT hr, const DispatchDriver& object, const char* what)
{
    if (SUCCEEDED(hr))
        return;
    std::fprintf(stderr, "%s failed: 0x%08lx %ls\n", what, static_cast<unsigned long>(hr),
                 object.ErrorDescription().c_str());
    std::exit(1);
}

DispatchDriver CreateControl()
{
    DispatchDriver control;
    const HRESULT hr = DispatchDriver::Create(ControlProgId, control);
    if (FAILED(hr)) {
        std::fprintf(stderr, "%ls cannot be created (0x%08lx): register codescan.ocx in this prefix first\n",
                     ControlProgId, static_cast<unsigned long>(hr));
        std::exit(1);
    }
    return control;
}

// Calls a member that answers a Boolean, which must be true.
void CallTrue(DispatchDriver& control, const wchar_t* name, std::initializer_list<Variant> arguments,
              const char* what)
{
    Variant result;
    Check(control.Call(name, arguments, &result), control, what);
    long answer = 0;
    if (FAILED(result.ToLong(answer)) || answer == 0) {
        std::fprintf(stderr, "%s answered false\n", what);
        std::exit(1);
    }
}

// The seconds of each step of one round.
struct StepTimes {
    double newProject = 0;
    double addFirst = 0;
    double add = 0;
    double save = 0;
    double close = 0;
    double load = 0;
    double closeLoaded = 0;

    void KeepFewest(const StepTimes& round)
    {
        for (auto step : {&StepTimes::newProject, &StepTimes::addFirst, &StepTimes::add, &StepTimes::save,
                          &StepTimes::close, &StepTimes::load, &StepTimes::closeLoaded})
            this->*step = std::min(this->*step, round.*step);
    }
};

// As a host writes tree.files.Add name, kind: the files property is asked
// for at every call.
void AddEveryFile(DispatchDriver& control, const std::vector<std::string>& sources, StepTimes& times)
{
    const auto start = Clock::now();
    for (size_t index = 0; index < sources.size(); ++index) {
        Variant value;
        Check(control.Get(L"files", value), control, "files");
        DispatchDriver files(V_DISPATCH(&value.Get()));
        const Variant name(WideFromAnsi(sources[index]));
        const Variant kind(static_cast<short>(codescan::tools::FileTypeOf(sources[index])));
        Variant added;
        Check(files.Call(L"Add", {name, kind}, &added), files, "files.Add");
        if (index + 1 == FirstFiles)
            times.addFirst = SecondsSince(start);
    }
    times.add = SecondsSince(start);
}

// One round: a new project filled file by file, saved and closed; then the
// project loaded by a fresh control and closed.
StepTimes RunRound(const std::vector<std::string>& sources, const std::wstring& projectFile)
{
    StepTimes times;
    DispatchDriver control = CreateControl();
    auto start = Clock::now();
    Check(control.Call(L"NewProject", {Variant(projectFile), Variant(0L), Variant(0L)}), control, "NewProject");
    times.newProject = SecondsSince(start);
    AddEveryFile(control, sources, times);
    start = Clock::now();
    CallTrue(control, L"Save", {}, "Save");
    times.save = SecondsSince(start);
    start = Clock::now();
    Check(control.Call(L"CloseProject"), control, "CloseProject");
    times.close = SecondsSince(start);
    control = DispatchDriver();

    DispatchDriver loader = CreateControl();
    start = Clock::now();
    CallTrue(loader, L"Load", {Variant(projectFile)}, "Load");
    times.load = SecondsSince(start);
    start = Clock::now();
    Check(loader.Call(L"CloseProject"), loader, "CloseProject");
    times.closeLoaded = SecondsSince(start);
    return times;
}

std::wstring BenchProjectFile()
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    std::wstring path = std::wstring(folder) + L"codescan-control-bench";
    CreateDirectoryW(path.c_str(), nullptr);
    return path + L"\\bench.vkp";
}

long FileSize(const std::wstring& name)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data))
        return -1;
    return static_cast<long>(data.nFileSizeLow);
}

void PrintStep(const char* step, double seconds, double parse)
{
    std::printf("%-26s %8.3f s  %6.2fx the parse alone\n", step, seconds, seconds / parse);
}

void PrintAdds(const StepTimes& times, size_t fileCount)
{
    if (fileCount <= FirstFiles)
        return;
    const double rest = times.add - times.addFirst;
    std::printf("  the first %zu files       %8.3f s  (%.2f ms a file)\n", FirstFiles, times.addFirst,
                1000 * times.addFirst / FirstFiles);
    std::printf("  the other %zu files      %8.3f s  (%.2f ms a file)\n", fileCount - FirstFiles, rest,
                1000 * rest / static_cast<double>(fileCount - FirstFiles));
}

bool PrintGoals(double add, double parse, double close, double load)
{
    const bool addMet = add <= AddGoalRatio * parse;
    const bool closeMet = close < CloseAndLoadGoalSeconds;
    const bool loadMet = load < CloseAndLoadGoalSeconds;
    std::printf("goal: files.Add within %.1fx the parse alone: %.2fx, %s\n", AddGoalRatio, add / parse,
                addMet ? "met" : "missed");
    std::printf("goal: CloseProject and Load each under %.1f s: %.3f s and %.3f s, %s\n", CloseAndLoadGoalSeconds,
                close, load, closeMet && loadMet ? "met" : "missed");
    return addMet && closeMet && loadMet;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: codescan_control_bench folder | codescan_control_bench -L list-file\n");
        return 2;
    }
    const bool listed = std::string(argv[1]) == "-L" && argc > 2;
    const std::vector<std::string> sources =
        listed ? codescan::tools::SourcesListed(argv[2]) : codescan::tools::SourcesUnder(argv[1]);
    if (sources.empty()) {
        std::fprintf(stderr, "no C or C++ source found\n");
        return 2;
    }
    velkast::testing::ComApartment apartment;
    if (FAILED(apartment.Result()))
        return 1;

    codescan::bench::SourceTotals totals = codescan::bench::MeasureSources(sources);
    double parse = codescan::bench::ParseAlone(sources, totals);
    const std::wstring projectFile = BenchProjectFile();
    StepTimes fewest = RunRound(sources, projectFile);
    for (int round = 1; round < Rounds; ++round) {
        codescan::bench::SourceTotals counted;
        parse = std::min(parse, codescan::bench::ParseAlone(sources, counted));
        fewest.KeepFewest(RunRound(sources, projectFile));
    }

    std::printf("sources: %zu files, %zu bytes, %zu lines; %zu classes, %zu functions, %zu variables\n",
                totals.files, totals.bytes, totals.lines, totals.classes, totals.functions, totals.variables);
    std::printf("the fewest seconds of %d rounds\n", Rounds);
    std::printf("%-26s %8.3f s\n", "parse alone (core)", parse);

    PrintStep("NewProject", fewest.newProject, parse);
    PrintStep("files.Add, every file", fewest.add, parse);
    PrintAdds(fewest, sources.size());
    PrintStep("Save", fewest.save, parse);
    std::printf("  project file: %ld bytes\n", FileSize(projectFile));
    PrintStep("CloseProject", fewest.close, parse);
    PrintStep("Load (a fresh control)", fewest.load, parse);
    PrintStep("CloseProject of the loaded", fewest.closeLoaded, parse);

    const bool met = PrintGoals(fewest.add, parse, std::max(fewest.close, fewest.closeLoaded), fewest.load);
    return met ? 0 : 1;
}
