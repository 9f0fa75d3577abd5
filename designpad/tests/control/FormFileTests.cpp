// Load and Save through the control: a form saved, loaded into a fresh
// surface and saved again is byte-identical; the backups; Dirty and
// FormSaved around them.
#include "ControlFixture.h"

#include "Programs.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace designpad::test {
namespace {

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class FormFiles : public SurfaceTest {
protected:
    FormFiles()
        : folder_(velkast::testing::MakeTemporaryFolder(L"designpad-control-files"))
    {
        // Files of an earlier run would hide a file that is not written.
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            std::filesystem::remove_all(entry.path());
    }

    std::wstring File(const wchar_t* name) const { return folder_ + L"\\" + name; }
    static std::wstring Data(const wchar_t* name) { return std::wstring(DESIGNPAD_TEST_DATA) + L"\\" + name; }

    // Load or Save of a surface, answered as a flag.
    static bool Run(DispatchDriver& surface, const wchar_t* member, const std::wstring& path)
    {
        Variant result;
        EXPECT_EQ(surface.Call(member, {Variant(path)}, &result), S_OK) << member;
        return TextOf(result.Get()) == L"True";
    }

    void CopyFixture(const wchar_t* target)
    {
        std::filesystem::copy_file(Data(L"canonical.form"), File(target),
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::path dtx = File(target);
        dtx.replace_extension(L".dtx");
        std::filesystem::copy_file(Data(L"canonical.dtx"), dtx, std::filesystem::copy_options::overwrite_existing);
    }

    std::wstring folder_;
};

TEST_F(FormFiles, SavedLoadedIntoAFreshSurfaceAndSavedAgainIsByteIdentical)
{
    ASSERT_TRUE(Run(surface_, L"Load", Data(L"canonical.form")));
    EXPECT_EQ(Property(surface_, L"Dirty"), L"False");
    DispatchDriver controls = Controls();
    EXPECT_GT(Number(controls, L"Count"), 0);
    ASSERT_TRUE(Run(surface_, L"Save", File(L"first.form")));
    EXPECT_EQ(ReadBytes(File(L"first.form")), ReadBytes(Data(L"canonical.form")));
    EXPECT_EQ(ReadBytes(File(L"first.dtx")), ReadBytes(Data(L"canonical.dtx")));

    auto fresh = NewSurface();
    DispatchDriver second(fresh->Dispatch());
    ASSERT_TRUE(Run(second, L"Load", File(L"first.form")));
    ASSERT_TRUE(Run(second, L"Save", File(L"second.form")));
    EXPECT_EQ(ReadBytes(File(L"second.form")), ReadBytes(File(L"first.form")));
    EXPECT_EQ(ReadBytes(File(L"second.dtx")), ReadBytes(File(L"first.dtx")));
    fresh->Close();
}

TEST_F(FormFiles, SaveUnderTheCurrentNameBacksUpBothFilesOnlyWithCreateBackup)
{
    EXPECT_FALSE(Run(surface_, L"Save", L""));
    EXPECT_FALSE(std::filesystem::exists(File(L"form.form")));

    CopyFixture(L"form.form");
    ASSERT_TRUE(Run(surface_, L"Load", File(L"form.form")));
    const std::string before = ReadBytes(File(L"form.form"));
    DispatchDriver form;
    Variant set;
    ASSERT_EQ(surface_.Get(L"Properties", set), S_OK);
    form = DispatchDriver(V_DISPATCH(&set.Get()));
    Variant result;
    ASSERT_EQ(form.Call(L"SetPropertyValue", {L"Caption", L"Changed", true}, &result), S_OK);

    ASSERT_EQ(surface_.Put(L"CreateBackup", Variant(true)), S_OK);
    site_->events.clear();
    ASSERT_TRUE(Run(surface_, L"Save", L""));
    EXPECT_EQ(ReadBytes(File(L"form.form.bak")), before);
    EXPECT_EQ(ReadBytes(File(L"form.dtx.bak")), ReadBytes(Data(L"canonical.dtx")));
    EXPECT_NE(ReadBytes(File(L"form.form")), before);
    ASSERT_FALSE(site_->events.empty());
    EXPECT_EQ(site_->events.back().name, L"FormSaved");
    EXPECT_EQ(site_->events.back().arguments.front(), File(L"form.form"));
    EXPECT_EQ(Property(surface_, L"Dirty"), L"False");

    // An explicit name backs up only the side file.
    CopyFixture(L"other.form");
    ASSERT_TRUE(Run(surface_, L"Save", File(L"other.form")));
    EXPECT_FALSE(std::filesystem::exists(File(L"other.form.bak")));
    EXPECT_TRUE(std::filesystem::exists(File(L"other.dtx.bak")));
}

TEST_F(FormFiles, AFailedLoadLeavesTheSurfaceCleanAndNamesNothing)
{
    ASSERT_EQ(surface_.Put(L"Dirty", Variant(true)), S_OK);
    EXPECT_FALSE(Run(surface_, L"Load", File(L"missing.form")));
    EXPECT_EQ(Property(surface_, L"Dirty"), L"False");
    EXPECT_FALSE(Run(surface_, L"Save", L""));
}

} // namespace
} // namespace designpad::test
