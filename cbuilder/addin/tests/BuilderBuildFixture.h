// The builder in the real IDE with the options a user's first run leaves
// (MinGW, with the tool, library and include folders), the Build pane loaded,
// and the helpers of the build tests: the builder's hello project, the Build
// pane's rows, and waiting for a build while the IDE's messages run.
#pragma once

#include "BuilderIdeFixture.h"
#include "frmOutput.h"

#include "LateBound.h"

#include "Application.h"
#include "Bstr.h"

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace velkast::shell::testing {

// The builder's folder, where its CBUILDER.INI lies.
inline fs::path BuilderFolder()
{
    return fs::path(VELKCBUILDER_DLL).parent_path();
}

// Lets messages and timers run until the condition holds or time is up.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition() && std::chrono::steady_clock::now() < end) {
        forms::DoEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

// How long one build under Wine may take.
constexpr std::chrono::seconds kBuildTime{180};

class BuilderBuildTest : public BuilderIdeTest {
protected:
    void SetUp() override
    {
        std::ofstream(BuilderFolder() / L"CBUILDER.INI", std::ios::binary)
            << "[General]\r\nCompiler=MINGW\r\nExePath=" << CBUILDER_TOOLS_DIR << "\r\nLibPath="
            << CBUILDER_MINGW_LIB_DIR << "\r\nIncludePath=" << CBUILDER_MINGW_INCLUDE_DIR << "\r\n";
        BuilderIdeTest::SetUp();
        output.Load();
    }

    void TearDown() override
    {
        output.Unload();
        BuilderIdeTest::TearDown();
        std::error_code ignored;
        fs::remove(BuilderFolder() / L"CBUILDER.INI", ignored);
    }

    // The hello project of the builder's test data, saved and closed.
    fs::path HelloProject()
    {
        const fs::path source = fs::path(CBUILDER_TEST_DATA) / L"hello";
        fs::copy(source, folder, fs::copy_options::recursive);
        const fs::path project = folder / L"hello.vkp";
        CallMember(Tree(), L"NewProject", {com::Variant(project.wstring()), com::Variant(0L), com::Variant(0L)});
        const com::Variant filesValue = GetMember(Tree(), L"files");
        IDispatch* files = ObjectOf(filesValue);
        const struct { const wchar_t* name; short type; } added[] = {
            {L"stdafx.cpp", 1}, {L"main.cpp", 1}, {L"greeting.cpp", 1}, {L"stdafx.h", 2}, {L"app\\greeting.h", 2}};
        for (const auto& file : added)
            CallMember(files, L"Add", {com::Variant((folder / file.name).wstring()), com::Variant(file.type)});
        CallMember(Tree(), L"Save");
        CallMember(Tree(), L"CloseProject");
        return project;
    }

    // The hello project opened in the IDE.
    void OpenHelloProject() { ASSERT_TRUE(main.OpenProject(HelloProject().wstring())); }

    std::vector<std::wstring> BuildRows()
    {
        std::vector<std::wstring> rows;
        for (long row = 1; row <= output.lstView.ItemCount(); ++row)
            rows.push_back(output.lstView.ListItems(row).Text());
        return rows;
    }

    // The Build pane's rows, one a line, for a failure's message.
    std::string BuildText()
    {
        std::wstring all;
        for (const std::wstring& row : BuildRows())
            all += row + L"\n";
        return com::AnsiFromWide(all);
    }

    // The number (from 1) of the first Build pane row that holds text; 0 when none does.
    long RowHolding(const std::wstring& text)
    {
        const std::vector<std::wstring> rows = BuildRows();
        for (size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].find(text) != std::wstring::npos)
                return static_cast<long>(row) + 1;
        }
        return 0;
    }

    // How many Build pane rows hold text.
    long RowsHolding(const std::wstring& text)
    {
        long count = 0;
        for (const std::wstring& row : BuildRows())
            count += row.find(text) != std::wstring::npos;
        return count;
    }

    bool Finished()
    {
        const std::vector<std::wstring> rows = BuildRows();
        return !rows.empty() && rows.back() == L"Finish.";
    }

    // Clicks an item of the builder's in the Project menu, its menu dropped
    // down first as a user does, so the item follows the builder's answer.
    void ClickProjectItem(int number)
    {
        main.mnuProject.Click();
        main.mnuUserProject(number).Click();
    }

    // Clicks the builder's menu item and waits for the Build pane's "Finish.".
    bool RunToTheEnd(int number)
    {
        ClickProjectItem(number);
        return WaitUntil([&] { return Finished(); }, kBuildTime);
    }

    frmOutput output;
};

} // namespace velkast::shell::testing
