// codescan_bench: parses every C and C++ file under a folder (or named in a
// list file) as project files, and prints files, lines, classes, functions,
// variables and the parse rate; then how the parse time of one file grows
// with its length.
#include "GrowthBench.h"
#include "ParseAlone.h"
#include "SourceFiles.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: codescan_bench folder | codescan_bench -L list-file\n";
        return 2;
    }
    const std::vector<std::string> sources =
        std::string(argv[1]) == "-L" && argc > 2 ? codescan::tools::SourcesListed(argv[2])
                                                : codescan::tools::SourcesUnder(argv[1]);
    codescan::bench::SourceTotals totals = codescan::bench::MeasureSources(sources);
    const double seconds = codescan::bench::ParseAlone(sources, totals);

    const double megabytes = static_cast<double>(totals.bytes) / 1e6;
    std::printf("files %zu  lines %zu  MB %.2f\n", totals.files, totals.lines, megabytes);
    std::printf("classes %zu  functions %zu  variables %zu\n", totals.classes, totals.functions, totals.variables);
    std::printf("seconds %.3f  MB/s %.1f\n", seconds, megabytes / seconds);
    return codescan::bench::PrintParseGrowth() ? 0 : 1;
}
