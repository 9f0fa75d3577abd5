// What the import tests under Wine share: the fixture folder, the test
// program's own folder (the tool's, where Rescribe.dll and formport.exe lie),
// the import's temporary files, and the Path and current folder changed
// for a test and put back after it.
#ifndef IMPORTFOLDERS_H
#define IMPORTFOLDERS_H

#include <string>
#include <vector>

std::string Narrow(const std::wstring& text);
std::string WithBackslashes(std::string path);

// The tests' data folder, with backslashes.
std::string TestDataFolder();
std::string ProgramFolder();
// The names of the temporary folder's files that an import makes (RC_,
// ER_ and IDLG files).
std::vector<std::string> TemporaryFiles();

// The Path with the tool bridge's folder (rc.exe) in front, for as long
// as the object lives.
class PathWithTools
{
public:
    PathWithTools();
    ~PathWithTools();
    PathWithTools(const PathWithTools&) = delete;
    PathWithTools& operator=(const PathWithTools&) = delete;

    // The Path as it was, without the tools.
    void RemoveTools();

private:
    std::string m_original;
};

class CurrentFolder
{
public:
    explicit CurrentFolder(const std::string& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::string m_previous;
};

#endif
