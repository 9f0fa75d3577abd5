// The profile functions' behaviour as one table.
#include "ProfileTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace cbuilder::testing {

namespace {

// Most keys of [S] probe one parsing rule, so a change to a line can alter several expected
// results below. The bare line feeds, the lone carriage return, the second [S] and the unclosed [U
// are deliberate input, and the order of the lines matters for the duplicates.
const char* const readFixture =
    "pre=before\r\n"
    "\r\n"
    "; a comment\r\n"
    "[S]\r\n"
    "k = value  \r\n"
    "sp=   in side  \r\n"
    "q=\"quoted\"\r\n"
    "q2=  \"quoted\"  \r\n"
    "q3=\"unbalanced\r\n"
    "q4='single'\r\n"
    "q5=\"a\"b\"\r\n"
    "q6=\"\"\r\n"
    "q7=\"\r\n"
    "long=abcdefgh\r\n"
    "quotedlong=\"abcdef\"\r\n"
    "empty=\r\n"
    "noeq\r\n"
    "dup=first\r\n"
    "dup=second\r\n"
    "semi=a;b\r\n"
    ";comment=x\r\n"
    "tab=\tt\t\r\n"
    "eqk=a=b\r\n"
    "=emptykey\r\n"
    "sub=\x1a z \x1a\r\n"
    "   lead = x\r\n"
    "lf=1\n"
    "after=2\n"
    "crx=a\rb\r\n"
    "n1=42\r\nn2=-5\r\nn3= 12abc\r\nn4=yes\r\nn5=0x10\r\nn6=99999999999\r\nn7=+3\r\nn8=  -7  \r\n"
    "n9=4294967295\r\nn10=\"5\"\r\nn11=0X10\r\nn12=0b101\r\nn13=0o17\r\n"
    "n14=00000000000000000000000000000000000000012\r\n"
    "  [T]  \r\n"
    "x=1\r\n"
    "[S]\r\n"
    "new=in second\r\n"
    "[U\r\n"
    "y=2\r\n";

// The size counts the terminating null as the system functions do, so a size of 5 leaves room for
// four characters.
struct ReadCase {
    const char* section;
    const char* key;
    const char* defaultValue;
    std::uint32_t size;
    const char* expected;
};

// The first match wins: "dup" gives "first", and "new" in the second [S] is not found. A line
// without an equals sign counts as missing, while an empty value is a result of its own. For
// quoted text the closing quote still takes part in the size: behind the opening quote, abcdef"
// has 7 characters, so size 7 copies six and drops the last, giving "abcde"; size 8 gives
// "abcdef". Defaults lose their quotes and trailing blanks but keep leading blanks.
const ReadCase readCases[] = {
    {"S", "k", "d", 64, "value"},
    {"s", "K", "d", 64, "value"},
    {" S ", "  k  ", "d", 64, "value"},
    {"S", "sp", "d", 64, "in side"},
    {"S", "q", "d", 64, "quoted"},
    {"S", "q2", "d", 64, "quoted"},
    {"S", "q3", "d", 64, "\"unbalanced"},
    {"S", "q4", "d", 64, "single"},
    {"S", "q5", "d", 64, "a\"b"},
    {"S", "q6", "d", 64, ""},
    {"S", "q7", "d", 64, "\""},
    {"S", "long", "d", 5, "abcd"},
    {"S", "long", "d", 1, ""},
    {"S", "long", "toolongdefault", 5, "abcd"},
    {"S", "quotedlong", "d", 6, "abcde"},
    {"S", "quotedlong", "d", 7, "abcde"},
    {"S", "quotedlong", "d", 8, "abcdef"},
    {"S", "empty", "d", 64, ""},
    {"S", "noeq", "d", 64, "d"},
    {"S", "dup", "d", 64, "first"},
    {"S", "semi", "d", 64, "a;b"},
    {"S", ";comment", "d", 64, "x"},
    {"S", "tab", "d", 64, "t"},
    {"S", "eqk", "d", 64, "a=b"},
    {"S", "", "d", 64, "emptykey"},
    {"S", "sub", "d", 64, "z"},
    {"S", "lead", "d", 64, "x"},
    {"S", "lf", "d", 64, "1"},
    {"S", "after", "d", 64, "2"},
    {"S", "crx", "d", 64, "a"},
    {"S", "new", "d", 64, "d"},
    {"T", "x", "d", 64, "1"},
    {"U", "y", "d", 64, "d"},
    {"", "pre", "d", 64, "before"},
    {"S", "missing", "def   ", 64, "def"},
    {"S", "missing", "  def", 64, "  def"},
    {"S", "missing", "\"def\"", 64, "def"},
    {"S", "missing", "", 64, ""},
    {"S", "missing", "\"dflt\"", 3, "df"},
    {"S", "missing", "\"dflt\"", 5, "dfl"},
    {"S", "missing", "\"dflt\"", 6, "dflt"},
    {"Nowhere", "k", "d", 64, "d"},
};

// The section and the default are not part of a case, because the loop reads each key from [S]
// with the default 7.
struct IntCase {
    const char* key;
    std::int32_t expected;
};

// Overflow keeps the low 32 bits: 99999999999 less 23 times 4294967296 is 1215752191, and
// 4294967295 becomes -1. Text that is not a number gives 0, not the default; only an empty or
// missing value gives 7. The prefix 0x counts in lower case only, and in n14 the 12 behind the
// long run of zeros is not reached.
const IntCase intCases[] = {
    {"n1", 42}, {"n2", -5}, {"n3", 12},         {"n4", 0},        {"n5", 16}, {"n6", 1215752191},
    {"n7", 3},  {"n8", -7}, {"n9", -1},         {"n10", 5},       {"n11", 0}, {"n12", 5},
    {"n13", 15}, {"n14", 0}, {"missing", 7},    {"empty", 7},     {"q6", 7},  {"noeq", 7},
};

struct Write {
    const char* section;
    const char* key;
    const char* value;
};

// A null initial text leaves the file to be created by the first write, while an empty string puts
// an empty file there first; both must work.
struct WriteCase {
    const char* name;
    const char* initial;  // nullptr: no file
    std::vector<Write> writes;
    const char* expected;
};

// A write that changes nothing leaves the bytes alone, but a real change rewrites the whole file:
// blank lines go, blanks around names and the equals sign go, and line ends become CR LF, even for
// the lone CR inside "crx". An existing name keeps its spelling, so writing B=3 to "sec" turns b=2
// into b=3.
const WriteCase writeCases[] = {
    {"new file, sections and keys in order, keys found without case",
     nullptr,
     {{"Sec", "b", "2"}, {"Sec", "a", "1"}, {"Other", "x", "\"quoted\""}, {"sec", "B", "3"}, {" Sec ", "c", "4"},
      {"Sec", "e", ""}, {"Third", "k", "v"}},
     "[Sec]\r\nb=3\r\na=1\r\nc=4\r\ne=\r\n[Other]\r\nx=\"quoted\"\r\n[Third]\r\nk=v\r\n"},
    {"the same value leaves the file as it was",
     "; note\r\n\r\n[S]\r\nk = value  \r\n",
     {{"S", "k", "value"}},
     "; note\r\n\r\n[S]\r\nk = value  \r\n"},
    {"a change writes the whole file in the system's form",
     "pre=before\r\n\r\n; a comment\r\n[S]\r\nk = value  \r\n   lead = x\r\n\r\nnoeq\r\nlf=1\nafter=2\n  [T]  \r\n"
     "x=1\r\n[S]\r\nnew=in second\r\n[U\r\ny=2\r\ncrx=a\rb\r\n",
     {{"S", "k", "changed"}},
     "pre=before\r\n; a comment\r\n[S]\r\nk=changed\r\nlead=x\r\nnoeq\r\nlf=1\r\nafter=2\r\n[T]\r\nx=1\r\n[S]\r\n"
     "new=in second\r\n[U\r\ny=2\r\ncrx=a\r\nb\r\n"},
    {"a new key goes to the first section of its name",
     "[S]\r\na=1\r\n[T]\r\n[S]\r\nb=2\r\n",
     {{"S", "b", "3"}},
     "[S]\r\na=1\r\nb=3\r\n[T]\r\n[S]\r\nb=2\r\n"},
    {"leading blanks are dropped from names and values, trailing ones kept",
     "[A]\r\nb=1\r\n",
     {{" New ", " key ", "  v  "}},
     "[A]\r\nb=1\r\n[New ]\r\nkey =v  \r\n"},
    {"a last line without line end", "[A]\r\nb=1", {{"A", "c", "2"}}, "[A]\r\nb=1\r\nc=2\r\n"},
    {"an empty file", "", {{"A", "b", "c"}}, "[A]\r\nb=c\r\n"},
    {"a key without a value gets one", "[A]\r\nflag\r\n", {{"A", "flag", "1"}}, "[A]\r\nflag=1\r\n"},
};

} // namespace

void RunProfileReadTable(OperatingSystem& os, const std::string& folder)
{
    const std::string file = folder + "read.ini";
    // Without the fixture every case below would fail for the same reason, so the function stops
    // here.
    ASSERT_TRUE(os.WriteFile(file, readFixture));
    for (const ReadCase& c : readCases)
        EXPECT_EQ(os.ProfileString(file, c.section, c.key, c.defaultValue, c.size), c.expected)
            << "[" << c.section << "] " << c.key << " default \"" << c.defaultValue << "\" size " << c.size;
    // None of the numbers in the fixture reads as 7, so a result of 7 can only be the default.
    for (const IntCase& c : intCases)
        EXPECT_EQ(os.ProfileInt(file, "S", c.key, 7), c.expected) << c.key;
    // A missing file behaves like a missing key: the caller's default comes back, negative numbers
    // included.
    EXPECT_EQ(os.ProfileString(folder + "missing.ini", "S", "k", "fallback", 64), "fallback");
    EXPECT_EQ(os.ProfileInt(folder + "missing.ini", "S", "k", -3), -3);
}

void RunProfileWriteTable(OperatingSystem& os, const std::string& folder)
{
    int number = 0;
    for (const WriteCase& c : writeCases) {
        SCOPED_TRACE(c.name);
        // A file of its own for each case keeps the writes of one case out of the next.
        const std::string file = folder + "write" + std::to_string(++number) + ".ini";
        if (c.initial) {
            ASSERT_TRUE(os.WriteFile(file, c.initial));
        }
        // The writes run in order on the same file, so later ones find the sections and keys made
        // by earlier ones.
        for (const Write& write : c.writes)
            EXPECT_TRUE(os.WriteProfileValue(file, write.section, write.key, write.value));
        EXPECT_EQ(os.ReadFile(file).value_or("<no file>"), c.expected);
    }
    // A write into a folder that does not exist must report failure to the caller.
    EXPECT_FALSE(os.WriteProfileValue(folder + "no such folder\\x.ini", "A", "b", "c"));
}

} // namespace cbuilder::testing
