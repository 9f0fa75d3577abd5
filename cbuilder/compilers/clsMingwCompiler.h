// clsMingwCompiler: the back-end for the MinGW port of gcc with its make; as
// the GNU back-end but for its names, defaults and file-name forms.
#pragma once

#include "CCompiler.h"

namespace cbuilder {

class clsMingwCompiler : public CCompiler {
public:
    using CCompiler::CCompiler;

    std::string CompilerFile() const override { return "gcc"; }
    std::string MakefileName() const override { return "MingwMakefile"; }
    std::string CompilerPrefix() const override { return "MINGW"; }

    std::string ChangeProjectType(const std::string& newProjectType, const std::string& linkerOpt,
                                  const std::string& compilerOpt) override;
    void BeforeCompile() override;

    // Doubles every "\" of s.
    static void ReplaceBackslash(std::string& s);

protected:
    std::array<DefaultConfiguration, 2> DefaultConfigurations() const override;
    std::string DefaultMakeCommand() const override { return "make -f MingwMakefile"; }
    std::string MakefileTemplate() const override { return "\\galery\\Compiler\\mingw\\Mingw Makefile Script.txt"; }
    std::string CompilerDefTail() const override { return "\\galery\\Compiler\\Mingw\\Mingw Options.txt"; }
    std::string LinkerDefTail() const override { return "\\galery\\Compiler\\Mingw\\Linker Options.txt"; }
    // The trailing full stop is dropped by the file system: the file is MingwMakefile.
    std::string MakefileOutputName() const override { return "MingwMakefile."; }
    bool MakesAbsoluteHeadersRelative() const override { return false; }
    std::string FolderVariableValue(std::string value) const override;
};

} // namespace cbuilder
