// Accelerator and string tables: entries and script text.
#include "clsResAccel.h"
#include "clsResString.h"

#include "RuntimeError.h"

#include <gtest/gtest.h>

namespace cbuilder::resources {
namespace {

// Appends an entry and answers its index, which starts at 1. Control, shift, alt and noinvert are
// left for the caller to set through that index.
std::int32_t AddEntry(clsResAccel& table, const std::string& key, const std::string& id, bool isVirtual)
{
    table.SetCount(table.count() + 1);
    table.SetKey(table.count(), key);
    table.SetID(table.count(), id);
    table.SetVirtual(table.count(), isVirtual);
    return table.count();
}

// The whole text is compared, so this fixes the order in which flags are written: ASCII or
// VIRTKEY, then CONTROL, SHIFT, ALT and NOINVERT. There is no line end after END, unlike the
// string table.
TEST(clsResAccel, GoldenLinesAndKeys)
{
    clsResAccel table;
    table.Name = "IDR_MAIN";
    AddEntry(table, "\"^C\"", "ID_EDIT_COPY", false);
    const std::int32_t help = AddEntry(table, "VK_F1", "ID_HELP", true);
    table.SetControl(help, true);
    table.SetNoinvert(help, true);
    const std::int32_t all = AddEntry(table, "x", "ID_ALL", true);
    table.SetControl(all, true);
    table.SetShift(all, true);
    table.SetAlt(all, true);
    table.SetNoinvert(all, true);
    AddEntry(table, "65", "ID_CODE", true);
    AddEntry(table, "\"VK_F2", "ID_QUOTED_VK", true);
    EXPECT_EQ(table.MakeText("\r\n"),
              "IDR_MAIN ACCELERATORS PRELOAD MOVEABLE PURE\r\n"
              "BEGIN\r\n"
              "\"^C\"\t,ID_EDIT_COPY,ASCII\r\n"
              "VK_F1\t,ID_HELP,VIRTKEY,CONTROL,NOINVERT\r\n"
              "\"x\"\t,ID_ALL,VIRTKEY,CONTROL,SHIFT,ALT,NOINVERT\r\n"
              "65\t,ID_CODE,VIRTKEY\r\n"
              "\"VK_F2\"\t,ID_QUOTED_VK,VIRTKEY\r\n"
              "END");
    // Keys are stored as written.
    EXPECT_EQ(table.Key(3), "\"x\"");
    table.ShortStatement = true;
    // The short form leaves out PRELOAD, MOVEABLE and PURE. The 23 characters are the 21 of the
    // statement, the line end passed in and the B of BEGIN.
    EXPECT_EQ(table.MakeText("\n").substr(0, 23), "IDR_MAIN ACCELERATORS\nB");
}

TEST(clsResAccel, NormalisedKeys)
{
    struct Case {
        const char* key;
        const char* written;
    };
    // A VK_ name with something after the prefix, or a number, stays bare; other keys are quoted,
    // and a missing quote on either side is supplied. A leading quote decides for text, so "65" in
    // quotes remains a character text, while a stray quote behind VK_F1 is dropped.
    const Case cases[] = {
        {"VK_F1", "VK_F1"}, {"VK_F1\"", "VK_F1"}, {"VK_", "\"VK_\""}, {"a", "\"a\""},
        {"\"a\"", "\"a\""}, {"\"a", "\"a\""},     {"a\"", "\"a\""},   {"65", "65"},
        {"0x41", "0x41"},   {"\"65\"", "\"65\""}, {"", "\"\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsResAccel::NormalisedKey(c.key), c.written) << c.key;
}

TEST(clsResAccel, EntriesAndLimits)
{
    clsResAccel table;
    EXPECT_EQ(table.MakeText(), "");
    AddEntry(table, "a", "ID_A", false);
    AddEntry(table, "b", "ID_B", false);
    // Deleting moves the later entries down, so ID_B takes index 1.
    table.Delete(1);
    EXPECT_EQ(table.count(), 1);
    EXPECT_EQ(table.ID(1), "ID_B");
    // Indexes outside the table are harmless: deleting or setting does nothing, and reading gives
    // an empty text or false. Only a count above MaxEntries throws; MaxEntries itself is still
    // accepted.
    table.Delete(5);
    table.SetID(0, "x");
    EXPECT_EQ(table.ID(0), "");
    EXPECT_FALSE(table.Alt(2));
    table.SetCount(clsResAccel::MaxEntries);
    EXPECT_THROW(table.SetCount(clsResAccel::MaxEntries + 1), velkast::errors::RuntimeError);
}

TEST(clsResString, TextAndIndexes)
{
    clsResString table;
    EXPECT_EQ(table.MakeText(), "");
    table.SetCount(2);
    table.SetAt(1, "IDS_A", "Tab\\there");
    table.SetAt(2, "7", "He said \"\"yes\"\"");
    // Texts are written exactly as held, with the script's escapes and doubled quotes untouched,
    // so a caller must supply them already escaped.
    EXPECT_EQ(table.MakeText(),
              "STRINGTABLE PRELOAD DISCARDABLE\r\nBEGIN\r\n"
              "IDS_A\t\"Tab\\there\"\r\n"
              "7\t\"He said \"\"yes\"\"\"\r\n"
              "END\r\n");
    // Any index up to 4096 is read and written whatever the count.
    table.SetText(4096, "far");
    EXPECT_EQ(table.Text(4096), "far");
    // A place never written reads as empty. Writing to 4096 does not raise the count either, which
    // SetCount alone decides here.
    EXPECT_EQ(table.ID(300), "");
    EXPECT_EQ(table.count(), 2);
    // Unlike the accelerator table, this one throws for an index outside its range, when reading
    // as well as when writing.
    EXPECT_THROW(table.SetID(4097, "x"), velkast::errors::RuntimeError);
    EXPECT_THROW(table.Text(-1), velkast::errors::RuntimeError);
    EXPECT_THROW(table.SetCount(4097), velkast::errors::RuntimeError);
}

} // namespace
} // namespace cbuilder::resources
