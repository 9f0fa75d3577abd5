// parsedump: parses sources as a project would and prints their classes,
// members, keys, lines, scopes and parameters.
#include "FileAccess.h"
#include "ModelDump.h"
#include "ProjectContext.h"
#include "SourceFiles.h"
#include "clsOneFile.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

// Parses each source named on the command line and prints its model to standard output. main puts
// the language into a shared ProjectContext, then builds one clsOneFile per argument, gives it a
// name and a kind, updates it and dumps it before the next one starts.
long LanguageNamed(const std::string& name)
{
    if (name == "c" || name == "cpp")
        return codescan::LANGUAGE_C;
    if (name == "java")
        return codescan::LANGUAGE_JAVA;
    if (name == "basic")
        return codescan::LANGUAGE_BASIC;
    // Other words are read as a language number; atol gives 0 when the word does not start with
    // one.
    return std::atol(name.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    auto context = std::make_shared<codescan::ProjectContext>();
    context->SetProjectFolder(codescan::CurrentDirectory());
    int first = 1;
    // Sources then start at index 3, so "-l java" without a source ends in the usage text.
    if (argc > 2 && std::string(argv[1]) == "-l") {
        context->Language = LanguageNamed(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::cerr << "usage: parsedump [-l c|java|basic|number] source...\n";
        return 2;
    }
    for (int i = first; i < argc; ++i) {
        codescan::clsOneFile file(context);
        file.SetFileName(argv[i]);
        file.FileType = codescan::tools::FileTypeOf(argv[i]);
        file.UpdateFile();
        codescan::DumpFile(std::cout, file);
    }
    return 0;
}
