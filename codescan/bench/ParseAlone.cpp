// The parse alone of a list of sources.
#include "ParseAlone.h"

#include "ProjectContext.h"
#include "SourceFiles.h"
#include "clsOneFile.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>

namespace codescan::bench {

namespace {

void CountModel(const clsOneFile& file, SourceTotals& totals)
{
    for (const auto& entry : file.Classes().Entries()) {
        // The comparison adds 1 or 0, so the entry that holds the globals is not counted as a
        // class, though its functions and variables still are: that entry and two real classes add
        // 2.
        totals.classes += entry.item->Name != GlobalsClassName;
        totals.functions += static_cast<size_t>(entry.item->CountFunc());
        totals.variables += static_cast<size_t>(entry.item->CountVars());
    }
}

} // namespace

SourceTotals MeasureSources(const std::vector<std::string>& sources)
{
    SourceTotals totals;
    for (const std::string& name : sources) {
        std::ifstream in(name, std::ios::binary);
        // The extra parentheses keep this from being read as a function declaration. A file that
        // cannot be opened gives empty content.
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        totals.bytes += content.size();
        // Newlines are counted, so "a\nb" adds 1: a last line without its newline is left out.
        for (char c : content)
            totals.lines += c == '\n';
    }
    totals.files = sources.size();
    return totals;
}

// The parsed files are kept until the clock stops, as a project keeps them:
// freeing them is not part of a parse.
double ParseAlone(const std::vector<std::string>& sources, SourceTotals& totals, int runs)
{
    auto context = std::make_shared<ProjectContext>();
    context->Language = LANGUAGE_C;
    double fewest = 0;
    for (int run = 0; run < runs; ++run) {
        std::vector<std::unique_ptr<clsOneFile>> files;
        // Reserved before the clock starts, so that growing the vector is not timed.
        files.reserve(sources.size());
        const auto start = std::chrono::steady_clock::now();
        for (const std::string& name : sources) {
            auto file = std::make_unique<clsOneFile>(context);
            file->SetFileName(name);
            file->FileType = tools::FileTypeOf(name);
            file->UpdateFile();
            files.push_back(std::move(file));
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        // The first run is taken whatever its time, since fewest starts at 0 and nothing would be
        // below it.
        if (run == 0 || elapsed.count() < fewest)
            fewest = elapsed.count();
        // Counted after the clock was read, and in the first run only, or several runs would
        // multiply the totals.
        if (run == 0)
            for (const auto& file : files)
                CountModel(*file, totals);
    }
    return fewest;
}

} // namespace codescan::bench
