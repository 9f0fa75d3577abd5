/*
 * Writes a run's log as CRLF lines: StartLog replaces the file, and AppendLogLines adds to its
 * end. The file is opened and closed within each call, and an empty path means no log.
 */
#include "LogFile.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace tracewin {

namespace {

void WriteLines(const std::filesystem::path& log, const std::vector<std::string>& texts, std::ios::openmode mode)
{
    if (log.empty() || texts.empty())
        return;
    // Binary mode keeps the written "\r\n" from becoming "\r\r\n" on Windows.
    std::ofstream file(log, std::ios::binary | mode);
    for (const std::string& text : texts)
        file << text << "\r\n";
}

} // namespace

std::string LogFirstLine(const std::tm& start)
{
    char text[32] = {};
    // tm_mon counts from 0 and tm_year from 1900.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", start.tm_mday, start.tm_mon + 1,
                  start.tm_year + 1900, start.tm_hour, start.tm_min, start.tm_sec);
    return std::string("Start debug on ") + text;
}

void DeleteLog(const std::filesystem::path& log)
{
    // With an error code, remove does not throw when the deletion fails.
    std::error_code ignored;
    if (!log.empty())
        std::filesystem::remove(log, ignored);
}

void StartLog(const std::filesystem::path& log, const std::string& firstLine)
{
    WriteLines(log, {firstLine}, std::ios::trunc);
}

void AppendLogLines(const std::filesystem::path& log, const std::vector<std::string>& texts)
{
    WriteLines(log, texts, std::ios::app);
}

} // namespace tracewin
