// The parse alone of a list of sources: each file parsed into a file of the
// project model as adding it to a project does, with no tree to fill.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace codescan::bench {

struct SourceTotals {
    size_t files = 0;
    size_t bytes = 0;
    size_t lines = 0;
    size_t classes = 0;
    size_t functions = 0;
    size_t variables = 0;
};

// Files, bytes and lines of the sources; reading them also brings them into
// the system's cache, so that no timing after it pays for the disk.
SourceTotals MeasureSources(const std::vector<std::string>& sources);

// Parses every source (headers as definition files) and answers the seconds
// it took, the fewest of `runs` runs; the classes, functions and variables
// found are added to totals once.
double ParseAlone(const std::vector<std::string>& sources, SourceTotals& totals, int runs = 1);

} // namespace codescan::bench
