// The log file of a run: a plain ANSI text file that starts with the time
// the run started and then holds one line for each event, its text alone.
// None of these reports a failure: a log that cannot be written leaves only
// the window's output.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace tracewin {

// "Start debug on " and the time as dd/mm/yyyy hh:nn:ss (24-hour).
std::string LogFirstLine(const std::tm& start);

// Deletes the log; nothing happens for an empty name or a missing file.
void DeleteLog(const std::filesystem::path& log);
// Writes the log anew with its first line.
void StartLog(const std::filesystem::path& log, const std::string& firstLine);
// Appends a line for each text (the text and CR-LF), opening the log once.
void AppendLogLines(const std::filesystem::path& log, const std::vector<std::string>& texts);

} // namespace tracewin
