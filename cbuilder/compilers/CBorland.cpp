// CBorland: the Borland back-end.
#include "CBorland.h"

#include "AnsiText.h"
#include "LibraryState.h"
#include "OptionRemoval.h"
#include "UtilsFiles.h"
#include "UtilsText.h"
#include "mdlINIFile.h"

namespace cbuilder {

namespace {

// A switch followed by every folder of a ";"-separated list in quotes, the
// folders separated by ";".
std::string FolderSwitchLine(const std::string& switchText, const std::string& folders)
{
    // With the switch -I and the folders C:\a;C:\b the loop builds -I"C:\a";"C:\b"; and the last
    // semicolon is then cut off. When the list yields no folder, the bare switch is returned.
    std::string line = switchText;
    for (const std::string& folder : SplitString(folders, ";"))
        line += "\"" + folder + "\";";
    if (line.ends_with(';'))
        line.pop_back();
    return line;
}

} // namespace

std::array<CCompiler::DefaultConfiguration, 2> CBorland::DefaultConfigurations() const
{
    // The order counts: CreateDefaultFile stores the first entry as Config1 and the second as
    // Config2. The last text of an entry ends in a backslash because it is put directly before the
    // output name.
    return {{
        {"BORLANDWin32 - Debug", "Debug",
         R"x(-C -AT -Hc -5 -Od -y -v -R -w-par -w-hid -u -tW -VF -D"_WIN32_WINNT=0x0400" -D"WINVER=0x0400")x",
         "VelkastD_BD.lib /aa /Tpe", "Debug\\"},
        {"BORLANDWin32 - Release", "Release",
         R"x(-tW -u -AT -Hc -O2 -w-par -w-hid -D"_WIN32_WINNT=0x0400" -D"WINVER=0x0400")x",
         "Velkast_BD.lib /aa /Tpe", "Release\\"},
    }};
}

std::string CBorland::FileNameForMakefile(std::string name) const
{
    return LowerCase(name);
}

std::string CBorland::ChangeProjectType(const std::string& newProjectType, const std::string& linkerOpt,
                                        const std::string& compilerOpt)
{
    // The replacements stand in the same order in both calls: windowed program, DLL, console
    // program. The new compiler line is stored here as a side effect, while the linker line is
    // just returned, so the caller has to store it.
    CompilerCommandLine =
        ReplaceTypeSwitches(compilerOpt, {"-tW", "-tWC", "-tWD"}, newProjectType, {" -tW", " -tWD", " -tWC"});
    return ReplaceTypeSwitches(linkerOpt, {"/Tpe", "/Tpd", "/aa", "/ap", "/ad"}, newProjectType,
                               {" /Tpe /aa", " /Tpd /aa", " /Tpe /ap"});
}

void CBorland::BeforeCompile()
{
    OperatingSystem& os = *library_.os;
    const std::string folder = library_.ProjectFolder();
    const std::string includeLine = FolderSwitchLine("-I", GetTextOption(library_, OPTION_INCLUDEPATH));
    const std::string libraryLine = FolderSwitchLine("-L", GetTextOption(library_, OPTION_LIBPATH));
    // The compiler's file carries the library folders as well as the include folders; the linker's
    // file needs the library folders alone.
    SaveAsFile(os, folder + "BCC32.CFG", includeLine + "\r\n" + libraryLine + "\r\n");
    SaveAsFile(os, folder + "ILINK32.CFG", libraryLine + "\r\n");
    // The value passed is the option's text by itself; nothing of the previous Path is joined to
    // it here.
    os.SetEnvironment("Path", GetTextOption(library_, OPTION_EXEPATH));
}

} // namespace cbuilder
