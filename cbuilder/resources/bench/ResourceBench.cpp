// Benchmark of the resource script reader: LoadResFile with its symbol
// header against windres preprocessing and compiling the same script (the
// tool bridge's windres, as make and rc run it), side by side. It measures a
// generated script of 50,000 lines and the real scripts given on the command
// line (by default the largest of this repository and the demo project's).
// Each figure is the best of several runs, in milliseconds.
#include "PictureSignatureLoader.h"
#include "PosixSystem.h"
#include "clsResEdit.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace cbuilder;
using namespace cbuilder::resources;

// Times the script reader against windres on the same files and prints both figures with their
// ratio. main generates one large script in a scratch folder, then hands it and the chosen real
// scripts one after another to Measure, which times both tools with BestMilliseconds. BenchProject
// gives the reader a project that has just a folder: it refuses added headers and does nothing on
// a save. The scratch folder also takes windres's output and is removed at the end.
class BenchProject : public ResourceProject {
public:
    explicit BenchProject(std::string folder) : folder_(std::move(folder)) {}
    std::string ProjectFolder() override { return folder_; }
    bool AddHeaderFile(const std::string&) override { return false; }
    void SaveProject() override {}
    void CreateSTDAFXFile() override {}

private:
    std::string folder_;
};

// Taking the minimum drops runs slowed by other work on the machine. What work writes to captured
// variables is the last run's outcome, not the best one's. With runs at 0 the result is the
// starting 1e300.
double BestMilliseconds(int runs, const std::function<void()>& work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    // A single quote cannot be escaped inside single quotes, so it closes the string, adds an
    // escaped quote and opens the string again: it's becomes 'it'\''s'.
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Writes a script of at least `lines` lines, with its header and an icon,
// into folder: menus, accelerator tables, string tables and dialogs.
void GenerateScript(const fs::path& folder, int lines)
{
    fs::create_directories(folder / "Res");
    fs::copy_file(fs::path(VELKAST_DEMO_PROJECT) / "Res" / "main.ico", folder / "Res" / "main.ico",
                  fs::copy_options::overwrite_existing);
    std::ostringstream header, script;
    int count = 0;
    const auto line = [&](const std::string& text) {
        script << text << "\r\n";
        ++count;
    };
    line("#include \"resource.h\"");
    // All 50 icons name the one file copied above; the doubled backslash reaches the script as its
    // own escape.
    for (int icon = 0; icon < 50; ++icon)
        line("IDI_ICON" + std::to_string(icon) + "\tICON DISCARDABLE\t\"Res\\\\main.ico\"");
    int symbol = 1000;
    for (int menu = 0; menu < 200; ++menu) {
        header << "#define IDR_MENU" << menu << "\t" << symbol++ << "\r\n";
        line("IDR_MENU" + std::to_string(menu) + " MENU DISCARDABLE");
        line("BEGIN");
        for (int popup = 0; popup < 5; ++popup) {
            line("    POPUP \"&Popup " + std::to_string(popup) + "\"");
            line("    BEGIN");
            for (int item = 0; item < 10; ++item) {
                const std::string id = "ID_P" + std::to_string(popup) + "_" + std::to_string(item);
                // The item IDs are the same in every menu, so they are defined once, during menu
                // 0: IDR_MENU0 gets 1000, the 50 items 1001 to 1050, and IDR_MENU1 gets 1051.
                if (menu == 0)
                    header << "#define " << id << "\t" << symbol++ << "\r\n";
                line("        MENUITEM \"&Item " + std::to_string(item) + "\\tCtrl+" + std::to_string(item) +
                     "\",\t" + id + (item % 3 == 0 ? ", GRAYED" : ""));
            }
            line("    END");
        }
        line("END");
    }
    for (int table = 0; table < 100; ++table) {
        line("IDR_ACCEL" + std::to_string(table) + " ACCELERATORS PRELOAD MOVEABLE PURE");
        line("BEGIN");
        for (int key = 0; key < 40; ++key)
            line("    " + std::to_string(112 + key % 24) + ",\t" + std::to_string(30000 + key) +
                 ",\tVIRTKEY, CONTROL, NOINVERT");
        line("END");
    }
    for (int table = 0; table < 40; ++table) {
        line("STRINGTABLE DISCARDABLE");
        line("BEGIN");
        // The IDs run on across the tables, from 1 to 4000, so no string ID is used twice.
        for (int text = 0; text < 100; ++text)
            line("    " + std::to_string(table * 100 + text + 1) + "\t\"String number " + std::to_string(text) +
                 ", with \"\"quotes\"\"\"");
        line("END");
    }
    for (int dialog = 0; count < lines; ++dialog) {
        line("IDD_DIALOG" + std::to_string(dialog) + " DIALOGEX 0, 0, 200, 100");
        line("STYLE 0x80C80000");
        line("CAPTION \"Dialog " + std::to_string(dialog) + "\"");
        line("BEGIN");
        for (int control = 0; control < 20; ++control)
            line("    LTEXT \"Label " + std::to_string(control) + "\", " + std::to_string(2000 + control) +
                 ", 5, " + std::to_string(control * 10) + ", 90, 8");
        line("END");
    }
    // Binary mode keeps the CR LF endings as written. Each temporary stream closes at the end of
    // its statement, so both files are complete before they are measured.
    std::ofstream(folder / "resource.h", std::ios::binary) << header.str();
    std::ofstream(folder / "bench.rc", std::ios::binary) << script.str();
}

int CountLines(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    int lines = 0;
    for (std::string text; std::getline(in, text);)
        ++lines;
    return lines;
}

void Measure(const fs::path& script, const fs::path& scratch)
{
    PosixSystem os("");
    BenchProject project(PosixSystem::WindowsPath(script.parent_path().string()) + "\\");
    PictureSignatureLoader pictures(os);
    clsResEdit model(ResourceServices{os, project, pictures});
    const std::string name = PosixSystem::WindowsPath(script.string());
    bool loaded = true;
    // All five loads go into the same model; loaded and the counts printed below tell of the last
    // one.
    const double reader = BestMilliseconds(5, [&] { loaded = model.LoadResFile(name); });
    // The shell changes to the script's folder so that file names relative to it resolve, and it
    // drops windres's messages. The measured time includes starting the shell.
    const std::string command = "cd " + Quoted(script.parent_path().string()) + " && " + Quoted(VELKAST_WINDRES) +
                                " --include-dir=" + Quoted(script.parent_path().string()) + " -O res -o " +
                                Quoted((scratch / "bench.res").string()) + " " + Quoted(script.string()) +
                                " >/dev/null 2>&1";
    bool compiled = true;
    const double windres = BestMilliseconds(3, [&] { compiled = std::system(command.c_str()) == 0; });
    std::cout << script.filename().string() << ": " << CountLines(script) << " lines, "
              << model.m_menus.Count() << " menus, " << model.m_accel.Count() << " accelerator tables, "
              << model.m_strings.count() << " strings, " << model.m_includes.count() << " symbols"
              << (loaded ? "" : " (refused: " + model.LastLoadError().reason + ")") << "\n"
              << "  LoadResFile " << reader << " ms, windres " << windres << " ms"
              << (compiled ? "" : " (failed)") << ", windres / LoadResFile " << windres / reader << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path scratch = fs::temp_directory_path() / ("resource-bench-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    GenerateScript(scratch / "generated", 50000);
    std::vector<fs::path> scripts = {scratch / "generated" / "bench.rc"};
    if (argc > 1)
        scripts.insert(scripts.end(), argv + 1, argv + argc);
    else
        scripts.insert(scripts.end(), {VELKAST_LARGEST_SCRIPT, fs::path(VELKAST_DEMO_PROJECT) / "resource.rc"});
    // The path is made absolute because the windres command changes folder first; a relative path
    // would then be looked up from the script's own folder.
    for (const fs::path& script : scripts)
        Measure(fs::absolute(script), scratch);
    fs::remove_all(scratch);
    return 0;
}
