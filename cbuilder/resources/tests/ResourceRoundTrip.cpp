// The round trip over a folder of resource scripts: the fixtures of
// data/scripts and data/project, or every script under the folder that
// VELKAST_RESOURCE_SCRIPTS names. For each script the reader takes:
// - saved with only the model changed, the bytes are the same;
// - saved with every resource changed, the script compiles with windres
//   wherever the original does, reads back to the same resources, entries,
//   flags and symbols, and a second regeneration gives the same text.
// Saves go to memory; the regenerated script (and its header) is compiled
// from a temporary folder, in the original's folder so that the files it
// names are found. Scripts whose menus the editor would not save (an item
// whose ID is a number, for instance) are counted, not failed.
#include "ResourceModelDump.h"
#include "ResourceTestFolder.h"
#include "clsResEdit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include <unistd.h>

namespace cbuilder::resources {
namespace {

namespace fs = std::filesystem;
using testing::DumpModel;
using testing::MarkEverythingDirty;
using testing::RecordingProject;

// The disk for reading; writes stay in memory and are read back from there.
class OverlaySystem : public PosixSystem {
public:
    OverlaySystem() : PosixSystem("") {}
    std::map<std::string, std::string> written;

    std::optional<std::string> ReadFile(const std::string& name) override
    {
        const auto found = written.find(name);
        return found != written.end() ? std::optional<std::string>(found->second) : PosixSystem::ReadFile(name);
    }
    std::optional<std::uint64_t> FileLength(const std::string& name) override
    {
        const auto found = written.find(name);
        return found != written.end() ? found->second.size() : PosixSystem::FileLength(name);
    }
    bool WriteFile(const std::string& name, std::string_view bytes) override
    {
        written[name] = std::string(bytes);
        return true;
    }
    bool MoveFileReplacing(const std::string& from, const std::string& to) override
    {
        written[to] = written[from];
        written.erase(from);
        return true;
    }
    bool RemoveFile(const std::string& name) override { return written.erase(name) != 0; }
};

std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Compiles script in folder (its files found from there); true on success.
bool Compiles(const fs::path& script, const fs::path& folder, const fs::path& output)
{
    const std::string command = "cd " + Quoted(folder.string()) + " && " + Quoted(VELKAST_WINDRES) +
                                " --include-dir=" + Quoted(folder.string()) + " -O res -o " +
                                Quoted(output.string()) + " " + Quoted(script.string()) + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

std::vector<fs::path> ScriptsToTry()
{
    std::vector<fs::path> folders;
    if (const char* chosen = std::getenv("VELKAST_RESOURCE_SCRIPTS"))
        folders.push_back(chosen);
    else
        folders = {fs::path(testing::TestDataFolder()) / "scripts", fs::path(testing::TestDataFolder()) / "project"};
    std::vector<fs::path> scripts;
    for (const fs::path& folder : folders)
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && (entry.path().extension() == ".rc" || entry.path().extension() == ".RC"))
                scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

struct Tally {
    int scripts = 0, refused = 0, identical = 0, originalsCompiled = 0, regeneratedCompiled = 0, menusRefused = 0;
};

class RoundTrip {
public:
    RoundTrip(const fs::path& script, const fs::path& scratch) : script_(script), scratch_(scratch)
    {
        project_.folder = PosixSystem::WindowsPath(script.parent_path().string()) + "\\";
    }

    void Run(Tally& tally)
    {
        ++tally.scripts;
        const std::string name = PosixSystem::WindowsPath(script_.string());
        const std::string original = os_.ReadFile(name).value_or("");
        if (!model_.LoadResFile(name)) {
            ++tally.refused;
            std::cout << "refused " << script_ << ":" << model_.LastLoadError().line << " "
                      << model_.LastLoadError().reason << "\n";
            return;
        }
        const std::string loaded = DumpModel(model_);
        model_.Dirty = true;
        ASSERT_EQ(model_.Save(), "") << script_;
        EXPECT_TRUE(os_.written[name] == original) << "only the model changed, but the bytes differ: " << script_;
        tally.identical += os_.written[name] == original;

        const bool originalCompiles = Compiles(script_, script_.parent_path(), scratch_ / "original.res");
        tally.originalsCompiled += originalCompiles;
        MarkEverythingDirty(model_);
        const std::string saved = model_.Save();
        if (saved.rfind("Error while verifying menu", 0) == 0) {
            ++tally.menusRefused;
            std::cout << "menus not saved " << script_ << ": " << saved << "\n";
            return;
        }
        ASSERT_EQ(saved, "") << script_;
        const std::string regenerated = os_.written[name];
        if (originalCompiles) {
            WriteScratchCopies();
            const bool compiles = Compiles(scratch_ / script_.filename(), script_.parent_path(), scratch_ / "new.res");
            EXPECT_TRUE(compiles) << "the regenerated script does not compile: " << script_;
            tally.regeneratedCompiled += compiles;
        }
        ASSERT_TRUE(model_.LoadResFile(name)) << script_ << ": " << model_.LastLoadError().reason;
        EXPECT_EQ(DumpModel(model_), loaded) << script_;
        MarkEverythingDirty(model_);
        ASSERT_EQ(model_.Save(), "") << script_;
        EXPECT_TRUE(os_.written[name] == regenerated) << "a second regeneration differs: " << script_;
    }

private:
    // The saved files under the scratch folder by their names.
    void WriteScratchCopies()
    {
        for (const auto& [path, text] : os_.written) {
            std::ofstream out(scratch_ / fs::path(PosixSystem::NativePath(path)).filename(), std::ios::binary);
            out << text;
        }
    }

    fs::path script_;
    fs::path scratch_;
    OverlaySystem os_;
    RecordingProject project_;
    PictureSignatureLoader pictures_{os_};
    clsResEdit model_{ResourceServices{os_, project_, pictures_}};
};

TEST(ResourceRoundTrip, FolderOfScripts)
{
    const fs::path scratch = fs::temp_directory_path() / ("resource-roundtrip-" + std::to_string(getpid()));
    Tally tally;
    for (const fs::path& script : ScriptsToTry()) {
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        RoundTrip(script, scratch).Run(tally);
    }
    fs::remove_all(scratch);
    std::cout << tally.scripts << " scripts: " << tally.refused << " refused by the reader, " << tally.identical
              << " saved byte-identical, " << tally.menusRefused << " with menus the editor would not save, "
              << tally.regeneratedCompiled << " of " << tally.originalsCompiled
              << " compiling originals compiled regenerated\n";
    EXPECT_GT(tally.scripts, 0);
}

} // namespace
} // namespace cbuilder::resources
