// CCompiler: properties, file lists and fixed values shared by the back-ends.
#include "CCompiler.h"

#include "AnsiText.h"
#include "LibraryState.h"
#include "UtilsPaths.h"

#include <algorithm>

namespace cbuilder {

// Holds the state the back-ends share: the exclusion list, the resource-include list and the
// ProgID, along with helpers that build compiler lines and definition file paths. Both lists are
// reached by indexes from 1 and guarded by a separately stored count, so a count has to be set
// before its entries can be written. Reading outside the range gives an empty string, and writing
// there does nothing.
CCompiler::CCompiler(LibraryState& library) : library_(library) {}

CCompiler::~CCompiler() = default;

void CCompiler::SetExcludeFilesCount(std::int16_t count)
{
    excludeFilesCount_ = count;
    // A count of 0 or less leaves the old strings in the vector, but they are out of reach because
    // the accessors compare the index with the count.
    if (count > 0)
        excludeFiles_.resize(static_cast<std::size_t>(count));
}

void CCompiler::SetResourceIncludeCount(std::int32_t count)
{
    // An unchanged count leaves the entries alone. Code that empties the vector itself must
    // therefore also reset the count, or this return would skip the resize.
    if (count == resourceIncludeCount_)
        return;
    resourceIncludes_.resize(static_cast<std::size_t>(std::max(count, 0)));
    resourceIncludeCount_ = count;
}

std::string CCompiler::AppProgID()
{
    // The default is worked out on first use and then kept, so later calls give the same text
    // until SetAppProgID is called.
    if (appProgId_.empty())
        appProgId_ = DefaultProgID(library_);
    return appProgId_;
}

void CCompiler::SetAppProgID(const std::string& progId)
{
    appProgId_ = progId.empty() ? DefaultProgID(library_) : progId;
}

std::string CCompiler::SingleFileCompilerLine() const
{
    const std::string compileOnly = CompileOnlySwitch();
    // For example, -O2 with the switch -c becomes -O2 -c; without a switch no trailing blank is
    // added.
    return compileOnly.empty() ? CompilerCommandLine : CompilerCommandLine + " " + compileOnly;
}

std::string CCompiler::CompilerDefFile() const
{
    return library_.builderFolder + CompilerDefTail();
}

std::string CCompiler::LinkerDefFile() const
{
    return library_.builderFolder + LinkerDefTail();
}

std::string CCompiler::Excludefile(std::int16_t Index) const
{
    if (Index < 1 || Index > excludeFilesCount_ || static_cast<std::size_t>(Index) > excludeFiles_.size())
        return {};
    return excludeFiles_[Index - 1];
}

void CCompiler::SetExcludefile(std::int16_t Index, const std::string& sNewVal)
{
    if (Index < 1 || Index > excludeFilesCount_ || static_cast<std::size_t>(Index) > excludeFiles_.size())
        return;
    excludeFiles_[Index - 1] = sNewVal;
}

bool CCompiler::ShouldExcludeFile(const std::string& sFile) const
{
    for (std::int16_t index = 1; index <= excludeFilesCount_; ++index)
        if (EqualIgnoringCase(Excludefile(index), sFile))
            return true;
    return false;
}

std::string CCompiler::ResourceInclude(std::int16_t Index) const
{
    if (Index < 1 || Index > resourceIncludeCount_)
        return {};
    return resourceIncludes_[Index - 1];
}

void CCompiler::SetResourceInclude(std::int16_t Index, const std::string& newVal)
{
    if (Index < 1 || Index > resourceIncludeCount_)
        return;
    resourceIncludes_[Index - 1] = newVal;
}

std::string CCompiler::ExtractSymbols(std::string_view sz, std::string_view szSearch)
{
    std::string result;
    // Searching -D"A" -D"B" for -D collects A, then B, each followed by a comma, and the final
    // comma is dropped to give A,B. The search resumes one character after the last hit, not after
    // the closing quote.
    for (std::size_t at = FindIgnoringCase(sz, szSearch); at != std::string_view::npos;
         at = FindIgnoringCase(sz, szSearch, at + 1)) {
        const std::size_t open = sz.find('"', at);
        const std::size_t close = open == std::string_view::npos ? open : sz.find('"', open + 1);
        // Without a complete pair of quotes after this hit, no later hit can have one either, so
        // the search ends.
        if (close == std::string_view::npos)
            break;
        // An empty pair of quotes is skipped, which keeps empty items out of the list.
        if (close > open + 1) {
            result.append(sz.substr(open + 1, close - open - 1));
            result += ',';
        }
    }
    if (!result.empty() && result.back() == ',')
        result.pop_back();
    return result;
}

} // namespace cbuilder
