// The file facts object over the real file system: the case stored on disk,
// a drive's root, a file that vanished, a path beyond 260 characters, and
// the locale's number and date texts.
#include "DocumentsFixture.h"

#include "CFileInfo.h"

#include <cwctype>
#include <fstream>

using namespace velkast::documents;
using namespace velkast::documents::testing;

namespace {

// Checks the facts object against files that the tests write themselves, mostly in the fixture's
// own folder. A test sets a name, which resolves the path and reads the facts, and then compares
// the path parts, sizes and times with what was written. Several names are given in the wrong
// case, so that a match proves the text came from the disk and not from the argument. The last
// test needs no file: it checks the static formatting functions against texts built from the
// user's locale.
class FileInfo : public DocumentsTest {
protected:
    static std::wstring Lower(std::wstring text)
    {
        // The loop variable is a reference, so the by-value copy is changed in place and the
        // caller's text stays as it was.
        for (wchar_t& c : text)
            c = towlower(c);
        return text;
    }
};

}

TEST_F(FileInfo, AWrongCaseNameGivesThePathInTheCaseStoredOnDisk)
{
    const fs::path file = folder / "MixedCase.Txt";
    // The stream is a temporary, closed at the end of the statement, so the 12 characters are on
    // disk before the facts are read.
    std::ofstream(file) << "twelve bytes";
    // The name below has no folder, so it is resolved against the current directory, which
    // therefore must be the fixture's folder.
    fs::current_path(folder);
    CFileInfo facts;
    facts.SetFullPathName(L"mixedcase.txt");
    EXPECT_TRUE(facts.FileExists());
    EXPECT_EQ(facts.FileName(), L"MixedCase.Txt");
    EXPECT_EQ(facts.FullPathName(), file.wstring());

    CFileInfo whole;
    whole.SetFullPathName(Lower(file.wstring()));
    EXPECT_EQ(whole.FullPathName(), file.wstring()) << "every folder in its stored case, the drive upper-cased";
    // The folder is given with its trailing backslash, while the extension comes without its dot.
    EXPECT_EQ(whole.FilePath(), folder.wstring() + L"\\");
    EXPECT_EQ(whole.FileExtension(), L"Txt");
    EXPECT_EQ(whole.FileSize(), 12u);
    EXPECT_FALSE(whole.ShortName().empty());
    EXPECT_FALSE(whole.ShortPathName().empty());
    EXPECT_FALSE(whole.TypeName().empty());
    EXPECT_GT(whole.ModifyTime(), 0);
}

TEST_F(FileInfo, AFileInADrivesRootHasTheRootAsItsFolder)
{
    const fs::path file = L"C:\\velkast-root-facts";
    std::ofstream(file) << "root";
    CFileInfo facts;
    facts.SetFullPathName(L"c:\\VELKAST-ROOT-FACTS");
    EXPECT_TRUE(facts.FileExists());
    // The root already ends in a backslash and must not get a second one.
    EXPECT_EQ(facts.FilePath(), L"C:\\");
    EXPECT_EQ(facts.FileName(), L"velkast-root-facts");
    EXPECT_EQ(facts.FileExtension(), L"") << "a name without a dot";
    EXPECT_EQ(facts.TypeName().empty(), false);
    // This file lies outside the fixture's folder, so the test removes it itself. The checks above
    // are expectations, not assertions, so this line is reached even when one of them fails.
    fs::remove(file);
}

TEST_F(FileInfo, AVanishedFileKeepsTheFactsOfTheLastRefresh)
{
    const fs::path file = folder / "gone.cpp";
    // Binary mode keeps the line end a single byte: nine characters and one newline give the size
    // of 10 checked below.
    std::ofstream(file, std::ios::binary) << "int gone;\n";
    CFileInfo facts;
    facts.SetFullPathName(file.wstring());
    ASSERT_TRUE(facts.FileExists());
    // Read before the file is removed, to compare with the time kept after the refresh.
    const DATE written = facts.ModifyTime();
    fs::remove(file);
    facts.Refresh();
    EXPECT_FALSE(facts.FileExists());
    EXPECT_TRUE(facts.PathExists()) << "never set back";
    EXPECT_EQ(facts.FileName(), L"gone.cpp");
    EXPECT_EQ(facts.FileSize(), 10u);
    EXPECT_EQ(facts.ModifyTime(), written);
}

TEST_F(FileInfo, APathBeyondTheBufferIsResolvedWhole)
{
    fs::current_path(folder);
    // The name alone is longer than 260 characters, so the path exceeds that length wherever the
    // folder is.
    const std::wstring longName(300, L'n');
    CFileInfo facts;
    facts.SetFullPathName(longName + L".txt");
    EXPECT_EQ(facts.FullPathName(), folder.wstring() + L"\\" + longName + L".txt");
    EXPECT_FALSE(facts.FileExists());

    // A new object has an empty path, so one that is still empty shows that the failed call stored
    // nothing.
    CFileInfo fresh;
    fresh.SetFullPathName(L"");
    EXPECT_EQ(fresh.FullPathName(), L"") << "a name that cannot be resolved changes nothing";
}

TEST_F(FileInfo, SizesAndDatesInTheLocalesFormats)
{
    // The separators are read from the user's locale, so the expected texts hold on a machine with
    // other regional settings.
    wchar_t decimal[8] = {}, thousands[8] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 8);
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, thousands, 8);
    const std::wstring d = decimal, t = thousands;
    EXPECT_EQ(CFileInfo::FormatFileSize(500), L"500 bytes");
    // 1536 / 1024 is 1.5, shown with two decimals; the exact byte count follows with its digits
    // grouped.
    EXPECT_EQ(CFileInfo::FormatFileSize(1536), L"1" + d + L"50KB (1" + t + L"536 bytes)");
    EXPECT_EQ(CFileInfo::FormatFileSize(1048576), L"1" + d + L"00MB (1" + t + L"048" + t + L"576 bytes)");
    EXPECT_EQ(CFileInfo::FormatFileSize(-1), L"-1 bytes");

    // The third field is the day of the week, so this is 3 February 2001, 04:05:06.
    SYSTEMTIME moment{2001, 2, 0, 3, 4, 5, 6, 0};
    DATE date = 0;
    SystemTimeToVariantTime(&moment, &date);
    const std::wstring text = CFileInfo::FormatFileDate(date);
    // The locale decides the order and form of the parts, so only the year and a space are looked
    // for.
    EXPECT_NE(text.find(L"2001"), std::wstring::npos) << text;
    EXPECT_NE(text.find(L' '), std::wstring::npos) << text;
}
