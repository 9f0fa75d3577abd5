// codescan_bench: parses every C and C++ file under a folder (or named in a
// list file) as project files, and prints files, lines, classes, functions,
// variables and the parse rate; then how the parse time of one file grows
// with its length.
#include "GrowthBench.h"
#include "ProjectContext.h"
#include "TextRules.h"
#include "clsOneFile.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool IsCOrCppSource(const fs::path& path)
{
    static const char* const extensions[] = {".c", ".cc", ".cpp", ".cxx", ".h", ".hh", ".hpp", ".hxx"};
    const std::string extension = codescan::LowerCase(path.extension().string());
    for (const char* known : extensions)
        if (extension == known)
            return true;
    return false;
}

std::vector<std::string> SourcesUnder(const std::string& folder)
{
    std::vector<std::string> sources;
    for (const auto& entry : fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied))
        if (entry.is_regular_file() && IsCOrCppSource(entry.path()))
            sources.push_back(entry.path().string());
    return sources;
}

std::vector<std::string> SourcesListed(const std::string& listFile)
{
    std::vector<std::string> sources;
    std::ifstream list(listFile);
    for (std::string line; std::getline(list, line);)
        if (!line.empty())
            sources.push_back(line);
    return sources;
}

struct Totals {
    size_t files = 0;
    size_t bytes = 0;
    size_t lines = 0;
    size_t classes = 0;
    size_t functions = 0;
    size_t variables = 0;
};

void MeasureInput(const std::vector<std::string>& sources, Totals& totals)
{
    for (const std::string& name : sources) {
        std::ifstream in(name, std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        totals.bytes += content.size();
        for (char c : content)
            totals.lines += c == '\n';
    }
    totals.files = sources.size();
}

void CountModel(const codescan::clsOneFile& file, Totals& totals)
{
    for (const auto& entry : file.Classes().Entries()) {
        totals.classes += entry.item->Name != codescan::GlobalsClassName;
        totals.functions += static_cast<size_t>(entry.item->CountFunc());
        totals.variables += static_cast<size_t>(entry.item->CountVars());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: codescan_bench folder | codescan_bench -L list-file\n";
        return 2;
    }
    const std::vector<std::string> sources =
        std::string(argv[1]) == "-L" && argc > 2 ? SourcesListed(argv[2]) : SourcesUnder(argv[1]);
    Totals totals;
    MeasureInput(sources, totals);

    auto context = std::make_shared<codescan::ProjectContext>();
    context->Language = codescan::LANGUAGE_C;
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& name : sources) {
        codescan::clsOneFile file(context);
        file.SetFileName(name);
        file.FileType = codescan::FILETYPE_IMPLEMENTATION;
        file.UpdateFile();
        CountModel(file, totals);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    const double megabytes = static_cast<double>(totals.bytes) / 1e6;
    std::printf("files %zu  lines %zu  MB %.2f\n", totals.files, totals.lines, megabytes);
    std::printf("classes %zu  functions %zu  variables %zu\n", totals.classes, totals.functions, totals.variables);
    std::printf("seconds %.3f  MB/s %.1f\n", elapsed.count(), megabytes / elapsed.count());
    return codescan::bench::PrintParseGrowth() ? 0 : 1;
}
