// CCompiler: the compiler back-end. An instance holds one configuration of the
// open project, the project-wide settings and two file lists; it reads and
// writes the project settings file, writes the project's makefile from the
// back-end's template, and prepares a build. The four back-ends derive from
// it and give its fixed values and their own differences.
#pragma once

#include "Engine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cbuilder {

class ProjectFile;
struct LibraryState;

class CCompiler : private EngineOwner {
public:
    explicit CCompiler(LibraryState& library);
    ~CCompiler() override;
    CCompiler(const CCompiler&) = delete;
    CCompiler& operator=(const CCompiler&) = delete;

    // Properties of one configuration (keys of its section in the settings file).
    std::string TempDir;                   // TempDir
    std::string OutDir;                    // OutputDir
    std::string OutputName;                // Output
    std::string ProjectType;               // ProjectType: "EXE", "DLL", "CON" or "LIB"
    std::string CompilerCommandLine;       // Compiler
    std::string LinkerCommandLine;         // Linker
    std::string DebugExecName;             // DebugExecName
    std::string DebugStartDir;             // DebugStartDir
    std::string DebugArgs;                 // DebugArgs
    bool DebugStartConsole = false;        // DebugStartConsole
    bool DebugStartSystemDebugger = false; // DebugStartSystemDebugger
    std::string MakeCommand;               // MakeCommand
    std::string CreatePrecompiledHeader;   // CreatePrecompiledHeader
    std::int32_t HowToCreateSTDAFX = 0;    // CreateSTDAFXFile, bit flags
    bool CreateRESOURCE = false;           // CreateResourceFile

    // Project-wide properties.
    bool TLBDontTouch = false;             // [TLB_File] DontTouchTLB
    std::string TLBFile;                   // [TLB_File] TLBFile
    std::int16_t ExcludeFilesCount() const { return excludeFilesCount_; }
    // Stores the count; a positive count also resizes the exclusion list.
    void SetExcludeFilesCount(std::int16_t count);
    std::int32_t ResourceIncludeCount() const { return resourceIncludeCount_; }
    // A new count resizes the resource-include list (empty for 0 or less).
    void SetResourceIncludeCount(std::int32_t count);
    // Never empty: an empty value gives, and stores, the default ProgID.
    std::string AppProgID();
    void SetAppProgID(const std::string& progId);

    // Fixed values of the back-end.
    virtual std::string CompilerFile() const = 0;
    virtual std::string MakefileName() const = 0;
    virtual std::string CompilerPrefix() const = 0;
    // The compiler line for one source file compiled on its own: the
    // configuration's line, then the switch that stops before linking.
    std::string SingleFileCompilerLine() const;
    std::string CompilerDefFile() const;
    std::string LinkerDefFile() const;

    // The project settings file.
    std::string GetConfigName(std::int16_t cfgNum);
    void SaveConfig(const std::string& projectFile, const std::string& cfgName);
    void SetDefaultConfig(std::int16_t cfgIndex);
    std::string GetDefaultConfigName();
    std::string LoadDefaultConfig();
    void LoadConfig(const std::string& prjFileName, const std::string& cfgName);

    // Writes the default configurations when the project has fewer than two,
    // then the makefile (or, with MakeDSPFile, the project's .DSP file); true
    // when the file was written.
    bool CreateMakefile(bool MakeDSPFile = false);

    // The two file lists, entries from 1.
    std::string Excludefile(std::int16_t Index) const;
    void SetExcludefile(std::int16_t Index, const std::string& sNewVal);
    bool ShouldExcludeFile(const std::string& sFile) const;
    std::string ResourceInclude(std::int16_t Index) const;
    void SetResourceInclude(std::int16_t Index, const std::string& newVal);

    // The linker line with the back-end's project-type switches replaced by
    // those of newProjectType; a back-end may also store a new compiler line.
    virtual std::string ChangeProjectType(const std::string& newProjectType, const std::string& linkerOpt,
                                          const std::string& compilerOpt) = 0;
    // Prepares the environment (and for some back-ends files) for a build.
    virtual void BeforeCompile() = 0;

    // The texts between double quotes that follow each occurrence of
    // szSearch (found without regard to case), joined by commas.
    static std::string ExtractSymbols(std::string_view sz, std::string_view szSearch);

protected:
    struct DefaultConfiguration {
        std::string name;
        std::string folder;          // TempDir and OutputDir
        std::string compiler;
        std::string linker;
        std::string debugExecFolder; // written before the Output value in DebugExecName
    };

    virtual std::array<DefaultConfiguration, 2> DefaultConfigurations() const = 0;
    virtual std::string DefaultMakeCommand() const = 0;
    // Below the builder's folder.
    virtual std::string MakefileTemplate() const = 0;
    virtual std::string CompilerDefTail() const = 0;
    virtual std::string LinkerDefTail() const = 0;
    // The name under which the makefile is written into the project folder.
    virtual std::string MakefileOutputName() const { return MakefileName(); }

    // The switch that stops the compiler before linking. A makefile adds it
    // for each source, so the configurations' compiler lines of the GNU and
    // Borland compilers hold none.
    virtual std::string CompileOnlySwitch() const { return "-c"; }

    // Differences of the back-ends in the settings file and the makefile.
    virtual void ConvertFoldersBeforeSave() {}
    virtual std::string FileNameForMakefile(std::string name) const { return name; }
    virtual bool MakesAbsoluteHeadersRelative() const { return true; }
    virtual std::string FolderVariableValue(std::string value) const { return value; }

    LibraryState& library_;

private:
    struct SourceEntry {
        std::string cfile;
        std::string cfileName;
    };

    void GetBounds(const std::string& LoopName, std::int32_t& LowerBound, std::int32_t& UpperBound) override;
    void GetVariableValue(const std::string& LoopName, const std::string& VariableName, std::int32_t indexValue,
                          std::string& VariableValue) override;

    std::string ConfigListSection() const { return CompilerPrefix() + "Configs"; }
    std::int32_t CountConfigurations();
    void CreateDefaultFile();
    void ApplyDefaultConfiguration(const DefaultConfiguration& configuration);
    std::int32_t CutCountToSettingsFile(std::int32_t count);
    bool FillWorkingLists();
    void CollectFile(ProjectFile& file);
    void MovePrecompiledFilesToFront();
    bool NamesCanBeCarried();
    bool ExpandTemplate(const std::string& templateFile, const std::string& outputFile);
    std::int32_t ActiveConfigurationNumber();
    bool ValidIndex(std::int32_t index, std::size_t count, const std::string& VariableName);
    std::string ConfigurationValue(std::int32_t index, const char* key, const std::string& missing);
    // The value of a variable of each kind; nothing when the name is not of that kind.
    std::optional<std::string> ConfigurationVariable(const std::string& name, std::int32_t index,
                                                     const std::string& VariableName);
    std::optional<std::string> PrecompiledHeaderVariable(const std::string& name, std::int32_t index,
                                                         const std::string& VariableName);
    std::optional<std::string> FileVariable(const std::string& name, std::int32_t index,
                                            const std::string& VariableName);

    std::string settingsFile_;
    std::int16_t excludeFilesCount_ = 0;
    std::vector<std::string> excludeFiles_;
    std::int32_t resourceIncludeCount_ = 0;
    std::vector<std::string> resourceIncludes_;
    std::string appProgId_;

    // Working lists of a makefile generation.
    std::vector<std::string> configurations_;
    std::vector<SourceEntry> sources_;
    std::vector<std::string> headers_;
    std::vector<std::string> forms_;
    std::string definitionFile_;
    std::unique_ptr<Engine> engine_;
    bool errorFlag_ = false;
};

} // namespace cbuilder
