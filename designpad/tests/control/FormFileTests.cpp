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
    // Binary mode keeps each CR LF pair as it is on disk; text mode would fold it to LF, and
    // neither the byte comparisons nor the block markers would match. A file that cannot be opened
    // reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A form text without the control block of that class.
std::string WithoutBlock(std::string text, const std::string& className)
{
    const std::size_t begin = text.find("\tBeginControl " + className + "\r\n");
    const std::string end = "\tEndControl\r\n";
    const std::size_t stop = text.find(end, begin);
    // Only the first block of the class goes, from its BeginControl line through the next
    // EndControl line. Without a match the text comes back unchanged.
    if (begin != std::string::npos && stop != std::string::npos)
        text.erase(begin, stop + end.size() - begin);
    return text;
}

// A store image (count, sizes, bytes; 32-bit little-endian words) without
// its last blob.
std::string WithoutLastBlob(const std::string& image)
{
    // Builds the word from its highest byte down, so bytes 01 02 00 00 give 0x201, or 513. The
    // cast to unsigned char stops a byte above 0x7F from sign-extending over the bits already
    // gathered.
    auto word = [&](std::size_t offset) {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(image[offset + static_cast<std::size_t>(i)]);
        return value;
    };
    const std::uint32_t count = word(0);
    // The sizes follow the count, so the last of them starts at 4 * count: with three blobs they
    // lie at 4, 8 and 12. The next line then joins bytes 0 to 11 to everything from 16 on, and the
    // resize cuts the last blob's bytes off the end. The image must hold at least one blob.
    const std::uint32_t lastSize = word(4 * count);
    std::string result = image.substr(0, 4 * count) + image.substr(4 + 4 * count);
    result.resize(result.size() - lastSize);
    const std::uint32_t fewer = count - 1;
    for (std::size_t i = 0; i < 4; ++i)
        result[i] = static_cast<char>(fewer >> (8 * i) & 0xFF);
    return result;
}

class FormFiles : public FormFileTest {
protected:
    FormFiles()
        : FormFileTest(L"designpad-control-files")
    {
    }

    // Puts the canonical form and its side file in the test's folder under one stem: form.form
    // brings form.dtx with it.
    void CopyFixture(const wchar_t* target)
    {
        std::filesystem::copy_file(Data(L"canonical.form"), File(target),
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::path dtx = File(target);
        dtx.replace_extension(L".dtx");
        std::filesystem::copy_file(Data(L"canonical.dtx"), dtx, std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(FormFiles, SavedLoadedIntoAFreshSurfaceAndSavedAgainIsByteIdentical)
{
    ASSERT_TRUE(Run(surface_, L"Load", Data(L"canonical.form")));
    EXPECT_EQ(Property(surface_, L"Dirty"), L"False");
    DispatchDriver controls = Controls();
    EXPECT_GT(Number(controls, L"Count"), 0);
    ASSERT_TRUE(Run(surface_, L"Save", File(L"first.form")));
    // The tree view control the canonical form names is not installed here:
    // the surface skips its block, and with it its stream, the last blob.
    EXPECT_EQ(ReadBytes(File(L"first.form")), WithoutBlock(ReadBytes(Data(L"canonical.form")), "MSComctlLib.TreeCtrl.2"));
    EXPECT_EQ(ReadBytes(File(L"first.dtx")), WithoutLastBlob(ReadBytes(Data(L"canonical.dtx"))));

    // A second surface has only the saved files to go by, so anything the first save lost cannot
    // be filled in from the first surface's memory.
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
    // Nothing has been loaded or saved yet, so an empty path has no current name to stand for, and
    // Save answers False.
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
    // The changed caption makes the new file differ from the old one, which tells the backup apart
    // from a copy of the fresh save.
    ASSERT_EQ(form.Call(L"SetPropertyValue", {L"Caption", L"Changed", true}, &result), S_OK);

    ASSERT_EQ(surface_.Put(L"CreateBackup", Variant(true)), S_OK);
    // Drops the events of the load and the edit, so the last one recorded comes from Save.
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
    // CreateBackup is still on, and both target files exist beforehand, so the missing form backup
    // is due to the explicit name.
    ASSERT_TRUE(Run(surface_, L"Save", File(L"other.form")));
    EXPECT_FALSE(std::filesystem::exists(File(L"other.form.bak")));
    EXPECT_TRUE(std::filesystem::exists(File(L"other.dtx.bak")));
}

TEST_F(FormFiles, AFailedLoadLeavesTheSurfaceCleanAndNamesNothing)
{
    // Set first, so that the False read below shows the failed load itself cleared the flag.
    ASSERT_EQ(surface_.Put(L"Dirty", Variant(true)), S_OK);
    EXPECT_FALSE(Run(surface_, L"Load", File(L"missing.form")));
    EXPECT_EQ(Property(surface_, L"Dirty"), L"False");
    // The path that failed to load has not become the current name, so an empty path still has
    // nowhere to save.
    EXPECT_FALSE(Run(surface_, L"Save", L""));
}

} // namespace
} // namespace designpad::test
