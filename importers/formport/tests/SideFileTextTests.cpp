// Texts stored in the side file ($"file.frx":offset): read only from a plain
// file name in the form's folder and only when the whole record lies in the
// file; anything else gives the element of a binary property. A real side
// file on disk is read as bytes, so CR LF and 0x1A survive.
#include "MemorySideFiles.h"
#include "VbFormParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace formport {
namespace {

using test::MemorySideFiles;
using test::Record;

// Builds a form whose only property, Text, points at a record of the side file; the offset goes in
// as hexadecimal digits, as the form itself would spell it.
std::string TextForm(const std::string& storage, const std::string& offset)
{
    return "VERSION 5.00\r\nBegin VB.Form Form1\r\nText = $\"" + storage + "\":" + offset + "\r\nEnd\r\n";
}

// The element the form's Text property gave.
std::string TextElement(const std::string& xml)
{
    // The wanted element lies between the PATH element and the closing FORM tag; 7 is the length
    // of "</PATH>".
    const std::size_t start = xml.find("<PATH>");
    const std::size_t end = xml.rfind("</FORM>");
    const std::size_t element = xml.find("</PATH>", start) + 7;
    return xml.substr(element, end - element);
}

// The fallback element repeats the storage as written, but the offset as a signed decimal number:
// "0013" becomes "19" and "FFFFFFFF" becomes "-1". Its line end belongs to the comparison, while a
// TEXT element has none after it.
std::string Binary(const std::string& storage, const std::string& subkey)
{
    return "<TEXT ID=\"BINARY_PROPERTY\" SUBKEY=\"" + subkey + "\" STORAGE=\"" + storage + "\"/>\r\n";
}

TEST(SideFileText, RecordsAreReadOnlyInsideThePlainFileOfTheFormsFolder)
{
    MemorySideFiles files;
    // Nineteen filler bytes put the record at offset 0x13, and "tail" shows that the record's own
    // length ends the text, not the end of the file.
    const std::string form1 = std::string(0x13, 'x') + Record("Line one\r\nLine two & <three>") + "tail";
    files.files["C:\\Forms\\Form1.frx"] = form1;
    // The length field promises 16 bytes but 3 follow. The explicit size 7 keeps the embedded zero
    // bytes, at which a plain C string would stop.
    files.files["C:\\Forms\\Short.frx"] = std::string("\x10\0\0\0abc", 7);
    // With all length bits set, adding the length to an offset in 32 bits would wrap around and
    // seem to fit.
    files.files["C:\\Forms\\Huge.frx"] = std::string("\xFF\xFF\xFF\xFF", 4);
    // These copies hold the same good record, so a reader that followed "sub\" or "..\" would
    // return its text and fail the comparison.
    files.files["C:\\Forms\\sub\\Form1.frx"] = form1;
    files.files["C:\\Form1.frx"] = form1;

    struct Case {
        const char* storage;
        const char* offset;
        std::string element;
    };
    // The refused names cover subfolders with either slash, a parent folder, a drive-relative path
    // and device names, which Windows recognises even with an extension. Offset 0040 is 64, past
    // the end of Form1.frx.
    const Case cases[] = {
        {"Form1.frx", "0013", "<TEXT>Line one\r\nLine two &amp; &lt;three&gt;</TEXT>"},
        {"Missing.frx", "0013", Binary("Missing.frx", "19")},
        {"sub\\Form1.frx", "0013", Binary("sub\\Form1.frx", "19")},
        {"sub/Form1.frx", "0013", Binary("sub/Form1.frx", "19")},
        {"..\\Form1.frx", "0013", Binary("..\\Form1.frx", "19")},
        {"C:Form1.frx", "0013", Binary("C:Form1.frx", "19")},
        {"CON", "0000", Binary("CON", "0")},
        {"nul.frx", "0000", Binary("nul.frx", "0")},
        {"Form1.frx", "FFFFFFFF", Binary("Form1.frx", "-1")},
        {"Form1.frx", "0040", Binary("Form1.frx", "64")},
        {"Short.frx", "0000", Binary("Short.frx", "0")},
        {"Huge.frx", "0000", Binary("Huge.frx", "0")},
    };
    for (const Case& c : cases) {
        const ParseResult result = ParseVbForm(TextForm(c.storage, c.offset), "C:\\Forms\\", files);
        ASSERT_TRUE(result.ok) << c.storage;
        EXPECT_EQ(TextElement(result.xml), c.element) << c.storage << ":" << c.offset;
    }
    // A right element is not enough: a refused name must not even reach the file reader.
    // Missing.frx is in the list because its name is acceptable and its absence shows only on
    // opening.
    for (const std::string& path : files.opened)
        EXPECT_TRUE(path == "C:\\Forms\\Form1.frx" || path == "C:\\Forms\\Missing.frx"
                    || path == "C:\\Forms\\Short.frx" || path == "C:\\Forms\\Huge.frx")
            << "opened " << path;
}

TEST(SideFileText, AFileOnDiskIsReadAsBytes)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "formport-side-file-test";
    std::filesystem::create_directories(folder);
    // The size less one drops the closing zero. The space after \x1A also ends the escape, which
    // would otherwise take in further hexadecimal digits.
    constexpr char kText[] = "CR LF\r\nthen \x1A and after";
    const std::string text(kText, sizeof kText - 1);
    {
        // Binary mode keeps CR LF as it is, and the block closes the stream so that the bytes are
        // on disk before the parser reads them.
        std::ofstream side(folder / "Notes.frx", std::ios::binary);
        side << Record(text);
    }
    SideFilesOnDisk disk;
    // The folder needs its closing separator, since the side file's name is put directly behind
    // it.
    const std::string folderText = folder.string() + "/";
    const ParseResult result = ParseVbForm(TextForm("Notes.frx", "0000"), folderText, disk);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(TextElement(result.xml), "<TEXT>" + text + "</TEXT>");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace formport
