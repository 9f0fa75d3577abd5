// The command lines the build commands start: make for a configuration, and
// the compiler for one source file.
#pragma once

#include <string>

namespace cbuilder {

// The make command, " cfg=" and the configuration's name in double quotes,
// then " " and the target when one is given ("clean").
std::string MakeCommandLine(const std::string& makeCommand, const std::string& configuration,
                            const std::string& target = {});

// The compiler, its switches with "$(PROJNAME)" and "$(INTDIR)" put in, and
// the source file in double quotes (its folder may hold blanks).
std::string CompileCommandLine(const std::string& compilerFile, const std::string& compilerCommandLine,
                               const std::string& projectName, const std::string& tempDir,
                               const std::string& sourceFile);

} // namespace cbuilder
