// clsCLCompiler: the back-end for the Microsoft command-line compiler CL with
// nmake; the default back-end.
#pragma once

#include "CCompiler.h"

namespace cbuilder {

class clsCLCompiler : public CCompiler {
public:
    using CCompiler::CCompiler;

    std::string CompilerFile() const override { return "CL"; }
    std::string MakefileName() const override { return "makefile.mak"; }
    std::string CompilerPrefix() const override { return ""; }

    std::string ChangeProjectType(const std::string& newProjectType, const std::string& linkerOpt,
                                  const std::string& compilerOpt) override;
    // Sets Include, Lib and Path to the builder options.
    void BeforeCompile() override;

protected:
    std::array<DefaultConfiguration, 2> DefaultConfigurations() const override;
    std::string DefaultMakeCommand() const override { return "nmake /nologo /f makefile.mak"; }
    // The configurations' compiler lines hold /c already.
    std::string CompileOnlySwitch() const override { return {}; }
    std::string MakefileTemplate() const override { return "\\galery\\Compiler\\MS\\MSCL Makefile Script.txt"; }
    std::string CompilerDefTail() const override { return "\\galery\\Compiler\\MS\\MSCL Options.txt"; }
    std::string LinkerDefTail() const override { return "\\galery\\Compiler\\MS\\Linker Options.txt"; }
};

} // namespace cbuilder
