// Tables for the folder case, extensions, type names and size texts of the
// file facts object.
#include "FileFacts.h"

#include <gtest/gtest.h>

#include <map>

using namespace velkast::documents;

namespace {

// A small disk: the stored names of the folders and files that exist, by
// their path in upper case.
std::optional<FoundEntry> Disk(const std::string& path)
{
    static const std::map<std::string, FoundEntry> entries{
        {"C:\\PROJECTS", {"Projects", true}},
        {"C:\\PROJECTS\\VELKAST", {"Velkast", true}},
        {"C:\\PROJECTS\\VELKAST\\MAIN.CPP", {"Main.cpp", false}},
        {"\\\\SERVER\\SHARE\\DOCS", {"Docs", true}},
    };
    std::string key = path;
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto found = entries.find(key);
    return found == entries.end() ? std::nullopt : std::optional<FoundEntry>(found->second);
}

}

TEST(FileFacts, FoldersTakeTheCaseStoredOnDisk)
{
    struct Case { const char* path; const char* folder; };
    const Case cases[] = {
        {"c:\\projects\\velkast\\", "C:\\Projects\\Velkast"},
        {"c:\\PROJECTS\\velkast", "C:\\Projects\\Velkast"},
        {"c:\\", "C:\\"},
        {"c:", "C:"},
        {"\\\\server\\share", "\\\\server\\share"},
        {"\\\\server\\share\\", "\\\\server\\share"},
        {"\\\\server\\share\\docs", "\\\\server\\share\\Docs"},
        {"relative", "RELATIVE"},
        // A folder that is not there, or a file in its place, gives nothing.
        {"c:\\projects\\gone", ""},
        {"c:\\projects\\velkast\\main.cpp", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProperCasedFolder(c.path, Disk), c.folder) << c.path;
}

TEST(FileFacts, ExtensionsTypeNamesAndShortFolders)
{
    EXPECT_EQ(FileExtensionOf("main.cpp"), "cpp");
    EXPECT_EQ(FileExtensionOf("archive.tar.gz"), "gz");
    EXPECT_EQ(FileExtensionOf("Makefile"), "");
    EXPECT_EQ(TypeNameOrFallback("C++ Source", "cpp"), "C++ Source");
    EXPECT_EQ(TypeNameOrFallback("   ", "txt"), "TXT File");
    EXPECT_EQ(TypeNameOrFallback("", ""), "File");
    EXPECT_EQ(ShortPathOf("C:\\PROGRA~1\\LONGNA~1.TXT", "LONGNA~1.TXT"), "C:\\PROGRA~1\\");
    EXPECT_EQ(ShortPathOf("A.TXT", "LONGER.TXT"), "");
}

TEST(FileFacts, SizesAsTextsWithTheLocalesSeparators)
{
    struct Case { std::int32_t size; const char* text; };
    const Case cases[] = {
        {0, "0 bytes"},
        {500, "500 bytes"},
        {1023, "1,023 bytes"},
        {1536, "1.50KB (1,536 bytes)"},
        {10240, "10.0KB (10,240 bytes)"},
        {102400, "100KB (102,400 bytes)"},
        {1048576, "1.00MB (1,048,576 bytes)"},
        {15728640, "15.0MB (15,728,640 bytes)"},
        {157286400, "150MB (157,286,400 bytes)"},
        {1073741824, "1.00GB (1,073,741,824 bytes)"},
        {INT32_MAX, "2.00GB (2,147,483,647 bytes)"},
        // A size of 2 GiB and more is negative in 32 bits and takes the first row.
        {INT32_MIN, "-2,147,483,648 bytes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFileSize(c.size, {}), c.text) << c.size;
    EXPECT_EQ(FormatFileSize(1536, {",", "."}), "1,50KB (1.536 bytes)");
    EXPECT_EQ(FormatFileSize(1234567, {",", "\xA0"}), "1,18MB (1\xA0" "234\xA0" "567 bytes)");
}
