// Shared helpers of the core tests: a surface that records what the model
// fires, fixture paths and scratch folders.
#pragma once

#include "Bytes.h"
#include "Properties.h"
#include "Surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace designpad::test {

struct RecordingSurface : Surface {
    int dirtyCalls = 0;
    bool dirty = false;
    std::vector<std::string> events;
    // The class and the status of each announced new property set.
    std::vector<std::pair<std::string, std::int32_t>> newSets;

    void SetDirty(bool on) override
    {
        ++dirtyCalls;
        dirty = on;
    }
    void FireSelectionChange(Properties* set) override
    {
        events.push_back("SelectionChange:" + (set ? set->GetName() : std::string("form")));
    }
    void FireMultipleSelection() override { events.push_back("MultipleSelection"); }
    void FirePropertyChange(Properties&, std::string_view name, std::string_view text) override
    {
        events.push_back("PropertyChange:" + std::string(name) + "=" + std::string(text));
    }
    void FireNewPropertySetCreated(std::int32_t miscStatus, Properties& set) override
    {
        newSets.emplace_back(set.GetClass(), miscStatus);
    }
};

inline std::string DataPath(const std::string& name)
{
    const char* root = std::getenv("VELKAST_TEST_DATA");
    return std::string(root ? root : "data") + "/" + name;
}

inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing fixture stops the run with its name: read as empty, it would
    // fail far from the cause (or crash a table built before the tests run).
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline Bytes ReadBytes(const std::string& path)
{
    const std::string text = ReadText(path);
    return Bytes(text.begin(), text.end());
}

inline void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path()
            / ("designpad-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

} // namespace designpad::test
