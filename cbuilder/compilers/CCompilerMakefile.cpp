// CCompiler: the project's makefile, written from the back-end's template
// with the engine, whose questions the working lists and the project
// settings file answer.
#include "CCompiler.h"

#include "AnsiText.h"
#include "LibraryState.h"
#include "MakefileNames.h"
#include "NumericText.h"
#include "UtilsFiles.h"
#include "UtilsPaths.h"
#include "UtilsProjectSettings.h"

namespace cbuilder {

// Writes the project's makefile, or its DSP file, by expanding a template. FillWorkingLists puts
// the configurations and the project's files into member lists, NamesCanBeCarried checks the
// names, and ExpandTemplate runs the engine and saves the result. While it runs, the engine calls
// back into GetBounds and GetVariableValue, which answer from those same lists and from the
// settings file, so the lists must be filled before the expansion and kept until it ends. Loop
// indexes count from 1, hence the "index - 1" wherever a list is read.
bool CCompiler::CreateMakefile(bool MakeDSPFile)
{
    const std::string outputFile = MakeDSPFile ? library_.ProjectFolder() + library_.ProjectName() + ".DSP"
                                               : library_.ProjectFolder() + MakefileOutputName();
    const std::string templateFile =
        library_.builderFolder + (MakeDSPFile ? "\\galery\\Compiler\\MS\\MSDEV DSP Template2.txt" : MakefileTemplate());
    const bool written = FillWorkingLists() && NamesCanBeCarried() && ExpandTemplate(templateFile, outputFile);
    // FillWorkingLists only appends, so without this clearing a second run would carry the first
    // run's entries again. A step that returns false still ends up here, because the chain above
    // merely yields false.
    configurations_.clear();
    sources_.clear();
    headers_.clear();
    forms_.clear();
    definitionFile_.clear();
    return written;
}

bool CCompiler::FillWorkingLists()
{
    const std::int32_t count = CutCountToSettingsFile(CountConfigurations());
    // Besides refusing a shorter list, this guarantees that configurations_.front() exists for
    // MovePrecompiledFilesToFront and for the variable cfg_name_1.
    if (count < 2)
        return false;
    for (std::int32_t index = 1; index <= count; ++index)
        configurations_.push_back(GetINILine(library_, ConfigListSection(), "Config" + std::to_string(index), ""));
    ProjectFiles& files = library_.projectTree->files();
    const std::int32_t fileCount = files.Count();
    for (std::int32_t index = 1; index <= fileCount; ++index)
        if (std::shared_ptr<ProjectFile> file = files.Item(index))
            CollectFile(*file);
    // Must come after both loops: it reads the first configuration's settings and reorders the
    // collected sources and headers.
    MovePrecompiledFilesToFront();
    return true;
}

void CCompiler::CollectFile(ProjectFile& file)
{
    switch (file.FileType()) {
    case FILETYPE_IMPLEMENTATION: {
        const std::string name = file.FileName();
        // Each source is kept in two forms. The first, made with true, is the form
        // MovePrecompiledFilesToFront compares and <cfile> yields; the second is what <cfileName>
        // yields.
        sources_.push_back(
            {FileNameForMakefile(ExtractFilename(name, true)), FileNameForMakefile(ExtractFilename(name, false))});
        break;
    }
    case FILETYPE_DEFINITION: {
        // Headers start from their stored relative name, not from the bare file name as sources
        // and forms do. An absolute one is rewritten relative to the project folder only when
        // MakesAbsoluteHeadersRelative asks for it.
        std::string stored = file.RelativeFilename();
        if (IsAbsolutePath(stored) && MakesAbsoluteHeadersRelative())
            stored = RelativePath(ExtractPath(stored), library_.ProjectFolder()) + ExtractFilename(stored, false);
        headers_.push_back(FileNameForMakefile(stored));
        break;
    }
    case FILETYPE_FORM:
        forms_.push_back(FileNameForMakefile(ExtractFilename(file.FileName(), false)));
        break;
    case FILETYPE_NOPARSE: {
        const std::string name = file.FileName();
        // The comparison is made in upper case, so "app.def" counts too. With several such files
        // the last one collected wins, since there is only one definitionFile_.
        if (UpperCase(name).ends_with(".DEF"))
            definitionFile_ = FileNameForMakefile(RelativePath(ExtractPath(name), library_.ProjectFolder()) +
                                                  ExtractFilename(name, false));
        break;
    }
    default:
        break;
    }
}

// Brings the source that creates the precompiled header, and the header itself, to index 1 of
// their template loops. The first configuration's settings decide for all configurations. It is a
// swap, not a shift: a, b, stdafx becomes stdafx, b, a. The search starts at the second entry
// because the first needs no move, and an empty list passes straight through.
void CCompiler::MovePrecompiledFilesToFront()
{
    const std::string firstConfiguration = configurations_.front();
    const std::string precompiledSource =
        ExtractFilename(GetINILine(library_, firstConfiguration, "CreatePrecompiledHeader", "stdafx.cpp"), true);
    for (std::size_t index = 1; index < sources_.size(); ++index) {
        if (EqualIgnoringCase(sources_[index].cfile, precompiledSource)) {
            std::swap(sources_[0], sources_[index]);
            break;
        }
    }
    const std::string symbols = ExtractSymbols(GetINILine(library_, firstConfiguration, "Compiler", ""), "/Yu");
    const std::string precompiledHeader = ExtractFilename(symbols, false);
    for (std::size_t index = 1; index < headers_.size(); ++index) {
        if (EqualIgnoringCase(headers_[index], precompiledHeader)) {
            std::swap(headers_[0], headers_[index]);
            break;
        }
    }
}

// Names that reach the makefile must stay one word for make and the shell.
bool CCompiler::NamesCanBeCarried()
{
    // The definition file may be empty when the project has none; an empty name has no character
    // to refuse and passes.
    std::vector<std::string> names = {library_.ProjectName(), definitionFile_};
    for (const SourceEntry& source : sources_)
        names.push_back(source.cfileName);
    names.insert(names.end(), headers_.begin(), headers_.end());
    names.insert(names.end(), forms_.begin(), forms_.end());
    for (const std::string& configuration : configurations_) {
        // Configuration names get the looser rule, as they stand in quotes: "Win32 - Debug" passes
        // here, while its blanks would be refused in a folder name. The settings below are read
        // only under a name that has passed.
        if (std::optional<std::string> refused = RefusedInConfigurationName(configuration)) {
            library_.ShowMessage(*refused);
            return false;
        }
        for (const char* key : {"Output", "TempDir", "OutputDir"})
            names.push_back(GetINILine(library_, configuration, key, ""));
    }
    for (const std::string& name : names) {
        if (std::optional<std::string> refused = RefusedInFileName(name)) {
            library_.ShowMessage(*refused);
            return false;
        }
    }
    return true;
}

bool CCompiler::ExpandTemplate(const std::string& templateFile, const std::string& outputFile)
{
    EngineOwner& owner = *this;
    engine_ = std::make_unique<Engine>(owner, *library_.os);
    // ValidIndex only ever sets this flag, so it has to be reset before each expansion.
    errorFlag_ = false;
    if (!library_.os->FileLength(templateFile)) {
        library_.ShowMessage("Missing file " + templateFile + "\r\nMakefile can not be made!");
        return false;
    }
    const std::string expansion = engine_->LoadAndReplace(templateFile);
    // The expansion is empty when the template could not be read or the engine hit a bound. With
    // errorFlag_ set, the text holds "ERROR" in place of some value. Neither may reach the output
    // file.
    if (!expansion.empty() && !errorFlag_ && SaveAsFile(*library_.os, outputFile, expansion))
        return true;
    library_.ShowMessage("Makefile not created!");
    return false;
}

// A loop name not listed here leaves UpperBound as the caller set it. The engine starts it at 0,
// so such a loop makes no pass, just like one over an empty list; three sources give the bounds 1
// to 3.
void CCompiler::GetBounds(const std::string& LoopName, std::int32_t& LowerBound, std::int32_t& UpperBound)
{
    LowerBound = 1;
    if (LoopName == "configs")
        UpperBound = static_cast<std::int32_t>(configurations_.size());
    else if (LoopName == "cfileLoop")
        UpperBound = static_cast<std::int32_t>(sources_.size());
    else if (LoopName == "hfileLoop")
        UpperBound = static_cast<std::int32_t>(headers_.size());
    else if (LoopName == "hFormLoop")
        UpperBound = static_cast<std::int32_t>(forms_.size());
}

std::int32_t CCompiler::ActiveConfigurationNumber()
{
    std::int32_t active = GetININum(library_, ConfigListSection(), "Default", 1);
    // A stored number outside the list falls back to the first configuration: with two
    // configurations, 5 gives 1.
    if (active < 1 || active > static_cast<std::int32_t>(configurations_.size()))
        active = 1;
    return active;
}

// Reports a bad index but does not stop the engine. The callers answer "ERROR" and the expansion
// runs on; ExpandTemplate then sees errorFlag_ and discards the whole text.
bool CCompiler::ValidIndex(std::int32_t index, std::size_t count, const std::string& VariableName)
{
    if (index >= 1 && static_cast<std::size_t>(index) <= count)
        return true;
    errorFlag_ = true;
    library_.ShowMessage("In script file there is invalid index value for variable " + VariableName +
                         "\r\nIndex value is " + std::to_string(index) + "\r\nMakefile not created successfully!");
    return false;
}

// Does not check the index: callers must first bring it into 1 to configurations_.size().
std::string CCompiler::ConfigurationValue(std::int32_t index, const char* key, const std::string& missing)
{
    return GetINILine(library_, configurations_[index - 1], key, missing);
}

// Returns nothing when the name is not one of its own, which sends GetVariableValue on to the next
// group. "ERROR" means the name is known but its index is not valid.
std::optional<std::string> CCompiler::ConfigurationVariable(const std::string& name, std::int32_t index,
                                                           const std::string& VariableName)
{
    const std::size_t count = configurations_.size();
    if (name == "projtype") {
        // Any index out of range means the first configuration here, so a plain <projtype>, which
        // arrives with -1, is answered without an error.
        if (index < 1 || static_cast<std::size_t>(index) > count)
            index = 1;
        return UpperCase(ConfigurationValue(index, "ProjectType", "EXE"));
    }
    if (name == "cfg_name") {
        // Zero and negative indexes select the first configuration, but one above the count is
        // still an error, unlike projtype.
        if (index <= 0)
            index = 1;
        return ValidIndex(index, count, VariableName) ? configurations_[index - 1] : "ERROR";
    }
    const char* key = name == "outDir"  ? "OutputDir"
                      : name == "tempDir" ? "TempDir"
                      : name == "target"  ? "Output"
                      : name == "cflags"  ? "Compiler"
                      : name == "lflags"  ? "Linker"
                                          : nullptr;
    if (!key)
        return std::nullopt;
    // These settings have no fallback: a plain <outDir> arrives with -1 and fails the expansion,
    // so the template must write :x inside a loop or an explicit number.
    if (!ValidIndex(index, count, VariableName))
        return "ERROR";
    const std::string value = ConfigurationValue(index, key, "");
    return name == "outDir" || name == "tempDir" ? FolderVariableValue(value) : value;
}

std::optional<std::string> CCompiler::PrecompiledHeaderVariable(const std::string& name, std::int32_t index,
                                                               const std::string& VariableName)
{
    if (name != "cflags_precomp" && name != "precompFileName")
        return std::nullopt;
    // Without a usable index the active configuration answers, so both variables can stand outside
    // every loop.
    if (index <= 0)
        index = ActiveConfigurationNumber();
    if (!ValidIndex(index, configurations_.size(), VariableName))
        return "ERROR";
    std::string compilerLine = ConfigurationValue(index, "Compiler", "");
    if (name == "cflags_precomp") {
        // Only the three characters of the first switch change and the header name after it stays:
        // /Yu"stdafx.h" becomes /Yc"stdafx.h".
        if (std::size_t at = compilerLine.find("/Yu"); at != std::string::npos)
            compilerLine.replace(at, 3, "/Yc");
        return compilerLine;
    }
    // A compiler line that uses no precompiled header has no source to create one, whatever
    // CreatePrecompiledHeader says.
    if (ExtractSymbols(compilerLine, "/Yu").empty())
        return std::string();
    std::string source = ConfigurationValue(index, "CreatePrecompiledHeader", "stdafx.cpp");
    return source == "<none>" || source == "<select>" ? std::string() : source;
}

std::optional<std::string> CCompiler::FileVariable(const std::string& name, std::int32_t index,
                                                  const std::string& VariableName)
{
    if (name == "cfile" || name == "cfileName") {
        if (!ValidIndex(index, sources_.size(), VariableName))
            return "ERROR";
        return name == "cfile" ? sources_[index - 1].cfile : sources_[index - 1].cfileName;
    }
    const std::vector<std::string>* list = name == "hfile" ? &headers_ : name == "ffile" ? &forms_ : nullptr;
    if (!list)
        return std::nullopt;
    return ValidIndex(index, list->size(), VariableName) ? (*list)[index - 1] : "ERROR";
}

// The loop name is ignored and only the index counts, so <cfile:x> directly inside a configs loop
// picks the source by the configuration's number.
void CCompiler::GetVariableValue(const std::string&, const std::string& VariableName, std::int32_t indexValue,
                                 std::string& VariableValue)
{
    // An explicit index follows the name after a colon (name:3).
    std::string name = VariableName;
    std::int32_t index = indexValue;
    // An explicit number overrides the loop's index: "cfile:3" becomes the name cfile with index
    // 3. The engine has already cut a trailing ":x" from the name.
    if (std::size_t colon = VariableName.find(':'); colon != std::string::npos) {
        name = VariableName.substr(0, colon);
        index = LeadingNumberToInt32(std::string_view(VariableName).substr(colon + 1));
    }
    // The groups are asked in turn until one knows the name. An unknown name goes back in its
    // angle brackets, so <foo> comes out as <foo> and raises no error.
    if (name == "projname")
        VariableValue = library_.ProjectName();
    else if (name == "deffile")
        VariableValue = definitionFile_;
    else if (name == "cfg_name_1")
        VariableValue = configurations_.front();
    else if (std::optional<std::string> value = ConfigurationVariable(name, index, VariableName))
        VariableValue = *value;
    else if (std::optional<std::string> value = PrecompiledHeaderVariable(name, index, VariableName))
        VariableValue = *value;
    else if (std::optional<std::string> value = FileVariable(name, index, VariableName))
        VariableValue = *value;
    else
        VariableValue = "<" + VariableName + ">";
}

} // namespace cbuilder
