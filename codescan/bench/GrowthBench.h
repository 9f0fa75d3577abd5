// How the parse time of one file grows with its length: a generated source of
// some lines and one of four times as many, each parsed from disk.
#pragma once

namespace codescan::bench {

// Prints both timings and their ratio beside the goal (at most 4.5 for four
// times the lines); answers whether the ratio is within the goal.
bool PrintParseGrowth();

} // namespace codescan::bench
