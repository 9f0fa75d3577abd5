// CBorland: the back-end for the Borland command-line tools (BCC32, ILINK32
// and Borland make), which take their folders from configuration files in
// the project folder.
#pragma once

#include "CCompiler.h"

namespace cbuilder {

class CBorland : public CCompiler {
public:
    using CCompiler::CCompiler;

    std::string CompilerFile() const override { return "borland"; }
    std::string MakefileName() const override { return "BORLAND_Makefile"; }
    std::string CompilerPrefix() const override { return "BORLAND"; }

    // Changes the compiler line (stored in CompilerCommandLine) and the linker line.
    std::string ChangeProjectType(const std::string& newProjectType, const std::string& linkerOpt,
                                  const std::string& compilerOpt) override;
    // Writes BCC32.CFG and ILINK32.CFG into the project folder and sets Path.
    void BeforeCompile() override;

protected:
    std::array<DefaultConfiguration, 2> DefaultConfigurations() const override;
    std::string DefaultMakeCommand() const override { return "make -f " + MakefileName(); }
    std::string MakefileTemplate() const override
    {
        return "\\galery\\Compiler\\BORLAND\\BORLAND Makefile Script.txt";
    }
    std::string CompilerDefTail() const override { return "\\galery\\Compiler\\BORLAND\\BCC32 Options.txt"; }
    std::string LinkerDefTail() const override { return "\\galery\\Compiler\\BORLAND\\ILINK32 Options.txt"; }
    std::string FileNameForMakefile(std::string name) const override;
    bool MakesAbsoluteHeadersRelative() const override { return false; }
};

} // namespace cbuilder
