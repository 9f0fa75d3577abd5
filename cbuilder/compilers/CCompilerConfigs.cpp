// CCompiler: the project settings file (configurations, the active one, the
// project-wide sections and the default configurations).
#include "CCompiler.h"

#include "AnsiText.h"
#include "LibraryState.h"
#include "UtilsPaths.h"
#include "UtilsProjectSettings.h"

#include <algorithm>
#include <limits>

namespace cbuilder {

namespace {

// Moves configurations between the object's fields and the project settings file. A section named
// after the back-end's prefix lists the configurations (Num, Config1, Config2 and so on) and the
// active one (Default); each name in it is in turn the section holding that configuration's
// values. The exclusion list, the resource includes and the type library settings have sections of
// their own, shared by the configurations. Loading goes from the active number to its name to
// LoadConfig, while creating defaults fills the fields and saves them through SaveConfig.
std::string BooleanText(bool value)
{
    return value ? "1" : "0";
}

std::string NumberedKey(const char* prefix, std::int32_t number)
{
    return prefix + std::to_string(number);
}

} // namespace

std::string CCompiler::GetConfigName(std::int16_t cfgNum)
{
    return GetINILine(library_, ConfigListSection(), NumberedKey("Config", cfgNum), "");
}

void CCompiler::SetDefaultConfig(std::int16_t cfgIndex)
{
    // The index is stored unchecked; GetDefaultConfigName falls back to 1 when it lies outside the
    // list.
    SaveINILine(library_, ConfigListSection(), "Default", std::to_string(cfgIndex));
}

std::string CCompiler::GetDefaultConfigName()
{
    const std::string settingsFile = library_.SettingsFileName();
    // With no settings file to read, CreateMakefile is called for its side effect of writing the
    // default configurations.
    if (!library_.os->FileLength(settingsFile))
        CreateMakefile(false);
    // LoadDefaultConfig passes this member on to LoadConfig, so it has to be set before returning.
    settingsFile_ = settingsFile;
    std::int32_t active = GetININum(library_, ConfigListSection(), "Default", 1);
    const std::int32_t count = GetININum(library_, ConfigListSection(), "Num", 0);
    // With Num 2, a stored Default of 5 or 0 selects configuration 1. When the list is empty, 1 is
    // used as well and the lookup below falls back to an empty name.
    if (active <= 0 || active > count)
        active = 1;
    return GetINILine(library_, ConfigListSection(), NumberedKey("Config", active), "");
}

std::string CCompiler::LoadDefaultConfig()
{
    std::string name = GetDefaultConfigName();
    // An empty name means there is no section to read, so LoadConfig is not run and the caller
    // receives the empty name.
    if (!name.empty())
        LoadConfig(settingsFile_, name);
    return name;
}

void CCompiler::SaveConfig(const std::string& projectFile, const std::string& cfgName)
{
    OperatingSystem& os = *library_.os;
    auto write = [&](const std::string& section, const std::string& key, const std::string& value) {
        os.WriteProfileValue(projectFile, section, key, value);
    };
    // Has to run before the first write, since a back-end may change the folder fields that are
    // written below.
    ConvertFoldersBeforeSave();
    write(cfgName, "ProjectType", ProjectType);
    write(cfgName, "Output", OutputName);
    write(cfgName, "TempDir", TempDir);
    write(cfgName, "OutputDir", OutDir);
    write(cfgName, "Compiler", CompilerCommandLine);
    write(cfgName, "Linker", LinkerCommandLine);
    write(cfgName, "DebugExecName", DebugExecName);
    write(cfgName, "DebugStartDir", DebugStartDir);
    write(cfgName, "DebugArgs", DebugArgs);
    write(cfgName, "DebugStartConsole", BooleanText(DebugStartConsole));
    write(cfgName, "DebugStartSystemDebugger", BooleanText(DebugStartSystemDebugger));
    write(cfgName, "MakeCommand", MakeCommand);
    write(cfgName, "CreatePrecompiledHeader", CreatePrecompiledHeader);
    write(cfgName, "CreateSTDAFXFile", std::to_string(HowToCreateSTDAFX));
    write(cfgName, "CreateResourceFile", BooleanText(CreateRESOURCE));

    // From here on the sections belong to the whole project: saving one configuration also
    // replaces these values for the others. A shorter list can leave higher FileN keys behind, but
    // the loader stops at Count.
    write("IncludeResource", "Count", std::to_string(resourceIncludeCount_));
    for (std::int32_t index = 1; index <= resourceIncludeCount_; ++index)
        write("IncludeResource", NumberedKey("File", index), resourceIncludes_[index - 1]);
    write("ExcludeFiles", "Count", std::to_string(excludeFilesCount_));
    for (std::int16_t index = 1; index <= excludeFilesCount_; ++index)
        write("ExcludeFiles", NumberedKey("File", index), Excludefile(index));
    write("TLB_File", "DontTouchTLB", BooleanText(TLBDontTouch));
    write("TLB_File", "TLBFile", TLBFile);
    // Read through the accessor and not the member, so that an unset ProgID is written as the
    // default.
    write("TLB_File", "ProgID", AppProgID());
}

void CCompiler::LoadConfig(const std::string& prjFileName, const std::string& cfgName)
{
    // The file name is just remembered here; the reads below go through GetINILine and GetININum,
    // which are not given it.
    settingsFile_ = prjFileName;
    auto text = [&](const char* key, const std::string& missing) {
        return GetINILine(library_, cfgName, key, missing);
    };
    auto number = [&](const std::string& section, const char* key, std::int32_t missing) {
        return GetININum(library_, section, key, missing);
    };
    // Upper-cased so that a type written as dll in the file still equals DLL.
    ProjectType = UpperCase(text("ProjectType", "EXE"));
    OutputName = text("Output", library_.ProjectName() + ".EXE");
    TempDir = text("TempDir", "");
    OutDir = text("OutputDir", "");
    CompilerCommandLine = text("Compiler", "");
    LinkerCommandLine = text("Linker", "");
    DebugExecName = text("DebugExecName", "");
    DebugStartDir = text("DebugStartDir", "");
    DebugArgs = text("DebugArgs", "");
    DebugStartConsole = number(cfgName, "DebugStartConsole", 0) != 0;
    DebugStartSystemDebugger = number(cfgName, "DebugStartSystemDebugger", 0) != 0;
    MakeCommand = text("MakeCommand", DefaultMakeCommand());
    CreatePrecompiledHeader = text("CreatePrecompiledHeader", "stdafx.cpp");
    HowToCreateSTDAFX = number(cfgName, "CreateSTDAFXFile", 1);

    // Emptied first, because a missing or zero count skips the block below and would otherwise
    // leave the previously loaded entries in place.
    excludeFiles_.clear();
    excludeFilesCount_ = 0;
    if (std::int32_t count = CutCountToSettingsFile(number("ExcludeFiles", "Count", 0)); count > 0) {
        SetExcludeFilesCount(static_cast<std::int16_t>(std::min<std::int32_t>(count, 32767)));
        for (std::int16_t index = 1; index <= excludeFilesCount_; ++index)
            excludeFiles_[index - 1] = GetINILine(library_, "ExcludeFiles", NumberedKey("File", index), "");
    }
    resourceIncludes_.clear();
    // Without this reset, loading a file with the same count as before would make
    // SetResourceIncludeCount return early, and the loop would write into the emptied vector.
    resourceIncludeCount_ = 0;
    if (std::int32_t count = CutCountToSettingsFile(number("IncludeResource", "Count", 0)); count > 0) {
        SetResourceIncludeCount(count);
        for (std::int32_t index = 1; index <= resourceIncludeCount_; ++index)
            resourceIncludes_[index - 1] = GetINILine(library_, "IncludeResource", NumberedKey("File", index), "");
    }

    // Unlike the other switches, a missing key counts as on here.
    CreateRESOURCE = number(cfgName, "CreateResourceFile", 1) != 0;
    TLBDontTouch = number("TLB_File", "DontTouchTLB", 0) != 0;
    TLBFile = GetINILine(library_, "TLB_File", "TLBFile", "");
    SetAppProgID(GetINILine(library_, "TLB_File", "ProgID", DefaultProgID(library_)));
}

// A count read from the settings file can name no more entries than the
// file has lines: a damaged count must not make the reader run away.
std::int32_t CCompiler::CutCountToSettingsFile(std::int32_t count)
{
    // Zero and negative counts go back unchanged; the callers treat both as an empty list.
    if (count <= 0)
        return count;
    std::optional<std::string> content = library_.os->ReadFile(library_.SettingsFileName());
    std::int32_t lines = 0;
    if (content) {
        bool inLine = false;
        for (char c : *content) {
            // A line is counted at its first character, so CR LF pairs and blank lines add
            // nothing: a, CR LF, CR LF, b makes 2 lines.
            const bool lineEnd = c == '\r' || c == '\n';
            if (!lineEnd && !inLine)
                ++lines;
            inLine = !lineEnd;
        }
    }
    // A Count of 100000 in a file with 40 non-blank lines is cut to 40. If the file cannot be
    // read, lines stays 0 and the list loads empty.
    return std::min(count, lines);
}

std::int32_t CCompiler::CountConfigurations()
{
    OperatingSystem& os = *library_.os;
    const std::string settingsFile = library_.SettingsFileName();
    std::int32_t count = os.ProfileInt(settingsFile, ConfigListSection(), "Num", 0);
    if (count >= 2)
        return count;
    // This also happens when the list holds a single configuration: its Config1 entry is then
    // replaced by the first default's name.
    CreateDefaultFile();
    count = os.ProfileInt(settingsFile, ConfigListSection(), "Num", 0);
    if (count >= 2)
        return count;
    CreateDefaultFile();
    return count;
}

void CCompiler::CreateDefaultFile()
{
    OperatingSystem& os = *library_.os;
    const std::string settingsFile = library_.SettingsFileName();
    const std::array<DefaultConfiguration, 2> defaults = DefaultConfigurations();
    os.WriteProfileValue(settingsFile, ConfigListSection(), "Num", "2");
    os.WriteProfileValue(settingsFile, ConfigListSection(), "Config1", defaults[0].name);
    os.WriteProfileValue(settingsFile, ConfigListSection(), "Config2", defaults[1].name);
    // Set before the loop because SaveConfig writes the ProgID along with each configuration.
    SetAppProgID(DefaultProgID(library_));
    // SaveConfig writes from the object's fields, so each default is first copied into them.
    // Whatever configuration was loaded is overwritten, and afterwards the fields hold the second
    // default; a caller that needs the earlier values has to load them again.
    for (const DefaultConfiguration& configuration : defaults) {
        ApplyDefaultConfiguration(configuration);
        SaveConfig(settingsFile, configuration.name);
    }
}

void CCompiler::ApplyDefaultConfiguration(const DefaultConfiguration& configuration)
{
    ProjectType = "EXE";
    OutputName = library_.ProjectName() + ".EXE";
    TempDir = configuration.folder;
    OutDir = configuration.folder;
    CompilerCommandLine = configuration.compiler;
    LinkerCommandLine = configuration.linker;
    DebugExecName = configuration.debugExecFolder + OutputName;
    DebugStartDir.clear();
    DebugArgs.clear();
    DebugStartConsole = false;
    MakeCommand = DefaultMakeCommand();
    CreatePrecompiledHeader = "stdafx.cpp";
    HowToCreateSTDAFX = 1;
    CreateRESOURCE = true;
    TLBDontTouch = false;
    TLBFile.clear();
}

} // namespace cbuilder
