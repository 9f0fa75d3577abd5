// The frame of the resource editor's tests under Wine: the builder
// connected to a real CodeScan project that holds the demo resource.rc with
// its resource.h and its pictures in Res (a real .ico, .bmp and .cur), the
// editor's settings cleared, and what the tests ask of the boxes and files
// the editor leaves.
#pragma once

#include "AddinFixture.h"
#include "ResourceEditorByMessages.h"

#include "Bstr.h"
#include "DialogResponder.h"
#include "Settings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace cbuilder::addin::testing {

inline constexpr wchar_t kTitle[] = L"VelkCBuilder";

inline std::string Narrow(const std::wstring& text)
{
    return velkast::com::AnsiFromWide(text);
}

class ResourceEditor : public AddinTest {
protected:
    void SetUp() override
    {
        AddinTest::SetUp();
        Connect();
        velkast::forms::DeleteSetting(kTitle, L"ResEditor");
        namespace fs = std::filesystem;
        const fs::path fixture = fs::path(RESOURCE_TEST_DATA) / "project";
        fs::copy_file(fixture / "resource.rc", Path("resource.rc"), fs::copy_options::overwrite_existing);
        fs::copy_file(fixture / "resource.h", Path("resource.h"), fs::copy_options::overwrite_existing);
        win::testing::CopyFolder(fixture / "Res", Path("Res"));
        AddFile("resource.rc", 4);
    }

    // Event 134 with a script of the project's folder, the session running
    // in the window; the answer.
    short OpenScript(const std::string& name, cbuilder::testing::EditorSession& session)
    {
        const Variant answer = Event(134, Variant(velkast::com::WideFromAnsi(Path(name))));
        EXPECT_TRUE(session.Finished()) << "steps done: " << session.StepsDone();
        return answer.Type() == VT_I2 ? V_I2(&answer.Get()) : -1;
    }

    static std::vector<std::wstring> Texts(const std::vector<velkast::testing::DialogResponder::Box>& boxes)
    {
        std::vector<std::wstring> texts;
        for (const velkast::testing::DialogResponder::Box& box : boxes)
            texts.push_back(box.text);
        return texts;
    }

    // Every box carries the add-in's title and the icon of its kind.
    static void ExpectTitledBoxes(const std::vector<velkast::testing::DialogResponder::Box>& boxes)
    {
        for (const velkast::testing::DialogResponder::Box& box : boxes) {
            EXPECT_EQ(box.title, kTitle) << Narrow(box.text);
            EXPECT_EQ(box.icon, box.text.find(L'?') != std::wstring::npos ? UINT{MB_ICONQUESTION} : UINT{MB_ICONERROR})
                << Narrow(box.text);
        }
    }

    static std::string StringTableOf(const std::string& script)
    {
        const size_t start = script.find("STRINGTABLE");
        return start == std::string::npos ? "" : script.substr(start, script.find("END\r\n", start) + 5 - start);
    }

    // The project's file entries of that name.
    int ProjectEntries(const std::string& name)
    {
        int count = 0;
        ProjectFiles& files = library_.projectTree->files();
        for (std::int32_t index = 1; index <= files.Count(); ++index)
            count += files.Item(index)->FileName() == Path(name);
        return count;
    }
};

} // namespace cbuilder::addin::testing
