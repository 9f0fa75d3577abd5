// The C and C++ sources a tool or a benchmark is pointed at.
#include "SourceFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace codescan::tools {

namespace fs = std::filesystem;

namespace {

// The kinds a project gives its files (FILETYPE_IMPLEMENTATION and
// FILETYPE_DEFINITION); this file stands apart from the core.
constexpr std::int16_t ImplementationFile = 1;
constexpr std::int16_t DefinitionFile = 2;

// Entries are in lower case and include the dot, because OneOf compares them exactly with what
// LowerCaseExtension returns.
const char* const HeaderExtensions[] = {".h", ".hh", ".hpp", ".hxx", ".inl"};
const char* const SourceExtensions[] = {".c", ".cc", ".cpp", ".cxx"};

std::string LowerCaseExtension(const std::string& name)
{
    // The extension runs from the last dot: Shape.Test.HPP gives .hpp. A name without a dot gives
    // an empty text, which is in neither table.
    std::string extension = fs::path(name).extension().string();
    // A plain char may be negative, which tolower does not accept, hence the step through unsigned
    // char.
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

// N is deduced from the table, so entries can be added without a count to keep in step.
template <size_t N>
bool OneOf(const std::string& extension, const char* const (&known)[N])
{
    return std::find(std::begin(known), std::end(known), extension) != std::end(known);
}

bool IsCOrCppSource(const std::string& name)
{
    const std::string extension = LowerCaseExtension(name);
    return OneOf(extension, SourceExtensions) || OneOf(extension, HeaderExtensions);
}

} // namespace

std::vector<std::string> SourcesUnder(const std::string& folder)
{
    std::vector<std::string> sources;
    // Subfolders that may not be read are passed over, but a folder that does not exist still
    // throws.
    for (const auto& entry : fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied))
        if (entry.is_regular_file() && IsCOrCppSource(entry.path().string()))
            sources.push_back(entry.path().string());
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(sources.begin(), sources.end());
    return sources;
}

std::vector<std::string> SourcesListed(const std::string& listFile)
{
    std::vector<std::string> sources;
    std::ifstream list(listFile);
    for (std::string line; std::getline(list, line);) {
        // getline takes off the line feed, but a list with Windows line ends can leave a carriage
        // return that would become part of the file name.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        if (!line.empty())
            sources.push_back(line);
    }
    return sources;
}

std::int16_t FileTypeOf(const std::string& name)
{
    return OneOf(LowerCaseExtension(name), HeaderExtensions) ? DefinitionFile : ImplementationFile;
}

} // namespace codescan::tools
