// clsGCCCompiler: the back-end for GNU gcc driven by GNU make in Unix mode.
#pragma once

#include "CCompiler.h"

namespace cbuilder {

class clsGCCCompiler : public CCompiler {
public:
    using CCompiler::CCompiler;

    std::string CompilerFile() const override { return "gcc"; }
    std::string MakefileName() const override { return "GNUMakefile"; }
    std::string CompilerPrefix() const override { return "GCC"; }

    std::string ChangeProjectType(const std::string& newProjectType, const std::string& linkerOpt,
                                  const std::string& compilerOpt) override;
    void BeforeCompile() override;

    // A copy of the path with every "\" turned into "/".
    static std::string ReplaceSlash(const std::string& sPath);
    // Turns every "\" of s into "/".
    static void ReplaceBackslash(std::string& s);

protected:
    std::array<DefaultConfiguration, 2> DefaultConfigurations() const override;
    std::string DefaultMakeCommand() const override { return "make -f GNUMakefile"; }
    std::string MakefileTemplate() const override { return "\\galery\\Compiler\\GCC\\GCC Makefile Script.txt"; }
    std::string CompilerDefTail() const override { return "\\galery\\Compiler\\GCC\\GCC Options.txt"; }
    std::string LinkerDefTail() const override { return "\\galery\\Compiler\\GCC\\Linker Options.txt"; }
    // The trailing full stop is dropped by the file system: the file is GNUMakefile.
    std::string MakefileOutputName() const override { return "GNUMakefile."; }
    void ConvertFoldersBeforeSave() override;
    std::string FileNameForMakefile(std::string name) const override { return ReplaceSlash(name); }
    bool MakesAbsoluteHeadersRelative() const override { return false; }
};

} // namespace cbuilder
