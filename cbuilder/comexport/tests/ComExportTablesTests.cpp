// The COM export's tables: the class tag's read and written forms, the type
// table and the standard dispatch ids of the builder's resources, and marked
// declarations read into members or refused with their exact errors.
#include "ComExportFixture.h"

#include "BuilderStrings.h"
#include "ComExportTag.h"

namespace cbuilder::comexport::testing {
namespace {

// Compares the tag reader and writer, the type table, the dispatch id strings and the declaration
// reader with literal expected text. A declaration test first loads a header into the fixture's
// library_.file, then gives a member a name and a line number, from which the member finds and
// parses its declaration. TypeTable() is shared by the table tests and the members: it settles a
// member's VT_ names, rewritten parameter types and conversions. A changed table entry can
// therefore fail the declaration and event tests as well as the table's own.
const std::string guid1 = "{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }";
// The three GUIDs differ only in their first number, so a field read into the wrong member shows
// up as a mismatch.
const std::string guid2 = "{ 0x11, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }";
const std::string guid3 = "{ 0x21, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }";

TEST_F(ComExportTest, TagsAreReadAsStrtokSplitsThemAndWrittenWithAllFields)
{
    struct Case {
        std::string userData;
        ComExportTag read;
    };
    // In the row that starts with "@@||" the split yields guid1, guid2, guid3 and "2". The first
    // GUID becomes the name, "2" lands in the last GUID field, and Scope stays 0 because there is
    // no fifth token. A numeric fifth token is rounded, not cut off: "2.6" gives 3. It is not
    // limited to the known scopes either, as 12 shows.
    const Case cases[] = {
        {"@@Counter|" + guid1 + "|" + guid2 + "|" + guid3 + "|3", {"Counter", guid1, guid2, guid3, 3}},
        // Missing fields take their defaults: the class name, no GUID, private.
        {"@@Counter|" + guid1, {"Counter", guid1, "", "", 0}},
        {"@@", {"CCounter", "", "", "", 0}},
        // Empty fields are skipped, so the later ones move up.
        {"@@||" + guid1 + "|" + guid2 + "|" + guid3 + "|2", {guid1, guid2, guid3, "2", 0}},
        // The fifth token counts only when it is numeric.
        {"@@Counter|" + guid1 + "|" + guid2 + "|" + guid3 + "|x3", {"Counter", guid1, guid2, guid3, 0}},
        {"@@Counter|" + guid1 + "|" + guid2 + "|" + guid3 + "|12", {"Counter", guid1, guid2, guid3, 12}},
        {"@@Counter|" + guid1 + "|" + guid2 + "|" + guid3 + "|2.6", {"Counter", guid1, guid2, guid3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userData);
        const ComExportTag tag = ReadComExportTag(*library_.file, c.userData, "CCounter");
        EXPECT_EQ(tag.ExternName, c.read.ExternName);
        EXPECT_EQ(tag.OutGUID, c.read.OutGUID);
        EXPECT_EQ(tag.SinkGUID, c.read.SinkGUID);
        EXPECT_EQ(tag.ClassGUID, c.read.ClassGUID);
        EXPECT_EQ(tag.Scope, c.read.Scope);
    }
    // The writer keeps the separator of an empty field, so the missing GUID leaves "||" in the
    // text.
    EXPECT_EQ(MakeComExportTag({"Counter", guid1, "", guid3, 2}), "@@Counter|" + guid1 + "||" + guid3 + "|2");
    EXPECT_TRUE(HasComExportTag("@@"));
    // The two signs must stand next to each other at the start; "@@" alone is enough.
    EXPECT_FALSE(HasComExportTag("@x@"));
    EXPECT_FALSE(HasComExportTag(""));
    EXPECT_EQ(InstancingConstant(0), "CLASS_PRIVATE");
    EXPECT_EQ(InstancingConstant(1), "CLASS_DISPATCH");
    EXPECT_EQ(InstancingConstant(2), "CLASS_SINGLE");
    EXPECT_EQ(InstancingConstant(3), "CLASS_MULTIPLE");
    // Numbers just outside 0 to 3 give the text "0" instead of a constant's name. The reader lets
    // such numbers through, so this case can be reached from a tag.
    EXPECT_EQ(InstancingConstant(4), "0");
    EXPECT_EQ(InstancingConstant(-1), "0");
}

TEST(ComExportTypeTable, TheResourcesGiveTheTableAndItsLists)
{
    const clsOLEParams& table = TypeTable();
    // An ASSERT, because the checks below index the table by position and would read past the end
    // of a shorter one. The positions count from 0, so inserting an entry before them shifts what
    // they find.
    ASSERT_EQ(table.Entries().size(), 36u);
    const OLEParamType& shortPointer = table.Entries()[17];
    EXPECT_EQ(shortPointer.CType, "short*");
    EXPECT_EQ(shortPointer.VTType, "VT_I2");
    EXPECT_EQ(shortPointer.Number, 2);
    EXPECT_TRUE(shortPointer.IsPointer);
    // "char*" ends in a star but is not flagged as a pointer: it stands for a converted string,
    // not for a value passed by reference. This is why a char* parameter is declared as BSTR in
    // the member tests and fires as plain VT_BSTR, without VTS_BYREF.
    const OLEParamType& text = table.Entries()[29];
    EXPECT_EQ(text.CType, "char*");
    EXPECT_FALSE(text.IsPointer);
    EXPECT_EQ(text.Conversion, "OLE2STRING");

    // With false the list leaves out void, which no parameter can have: 36 entries less one are
    // 35.
    const std::vector<std::string> parameterTypes = table.FillListWithValues(false);
    EXPECT_EQ(parameterTypes.size(), 35u);
    EXPECT_EQ(std::count(parameterTypes.begin(), parameterTypes.end(), "void"), 0);
    EXPECT_EQ(table.FillListWithValues(true).size(), 36u);
    // The order is compared too. void must stay first, since the list without it is checked
    // against the same vector from its second element on.
    const std::vector<std::string> returnTypes = {"void", "short", "int", "long", "float", "double", "CURRENCY",
                                                  "DATE", "IDispatch*", "IUnknown*", "LPDISPATCH", "LPUNKNOWN",
                                                  "SCODE", "HRESULT", "VARIANT_BOOL", "BSTR", "VARIANT"};
    EXPECT_EQ(table.FillComboWithRetValues(true), returnTypes);
    EXPECT_EQ(table.FillComboWithRetValues(false),
              std::vector<std::string>(returnTypes.begin() + 1, returnTypes.end()));

    // Both out parameters start with values the lookup has to overwrite, so a call that leaves
    // them alone cannot pass by chance.
    std::int32_t number = -7;
    bool pointer = true;
    EXPECT_EQ(table.FindCParam("BOOL", number, pointer), "VT_BOOL");
    EXPECT_EQ(number, 11);
    EXPECT_FALSE(pointer);
    // A pointer type gives the same VT_ name as its base type; only the flag tells them apart.
    EXPECT_EQ(table.FindCParam("BOOL*", number, pointer), "VT_BOOL");
    EXPECT_TRUE(pointer);
    // Reset to show that a failed lookup returns an empty name and leaves the number as it was.
    number = -7;
    EXPECT_EQ(table.FindCParam("Long", number, pointer), "") << "compared with exact case";
    EXPECT_EQ(number, -7);
    // The way back from a VT_ name is not the exact reverse: "long" is read as VT_I4, but VT_I4 is
    // declared as "int". That is why "long a" comes out as "int a" in the member tests. A combined
    // name such as "VT_I4 | VT_PTR" matches no entry and gives an empty text.
    EXPECT_EQ(table.GetParamDeclaration("VT_I4"), "int");
    EXPECT_EQ(table.GetParamDeclaration("VT_BOOL"), "VARIANT_BOOL");
    EXPECT_EQ(table.GetParamDeclaration("VT_HRESULT"), "SCODE");
    EXPECT_EQ(table.GetParamDeclaration("VT_I4 | VT_PTR"), "");
    for (const char* converted : {"char*", "LPSTR", "LPCSTR"}) {
        EXPECT_EQ(table.GetConvertedParam("s", converted), "OLE2STRING(s)");
        EXPECT_EQ(table.GetAntiConvertedParam("s", converted), "SysAllocString(STRING2OLE(s))");
    }
    // A type without a conversion hands the argument's name back unchanged in both directions.
    EXPECT_EQ(table.GetConvertedParam("n", "long"), "n");
    EXPECT_EQ(table.GetAntiConvertedParam("n", "BOOL"), "n");
}

TEST(ComExportTypeTable, TheStandardDispatchIdsRunUpToTheFirstMissingString)
{
    struct Range {
        std::uint32_t first;
        std::uint32_t count;
        const char* firstEntry;
        const char* lastEntry;
    };
    for (const Range& range : {Range{6000, 50, "DISPID_AUTOSIZE|-500", "DISPID_Object|-802"},
                               Range{6200, 6, "DISPID_REFRESH|-550", "DISPID_REMOVEITEM|-555"},
                               Range{6400, 14, "DISPID_CLICK|-600", "DISPID_THIS|-613"}}) {
        // Walks up from the first id until a string is missing. For 6000 the loop stops at 6050,
        // so the run holds 50 strings and the last is 6049. A gap inside a run would end it early
        // and fail the count.
        std::uint32_t id = range.first;
        while (BuilderString(id))
            ++id;
        EXPECT_EQ(id - range.first, range.count) << range.first;
        EXPECT_EQ(BuilderString(range.first), range.firstEntry);
        EXPECT_EQ(BuilderString(range.first + range.count - 1), range.lastEntry);
    }
    EXPECT_EQ(BuilderString(6047), "DISPID_Name|-800");
}

// A member as the tables below check it: its kind, return type and the two
// parameter lists, or its error.
std::string Summary(const clsOLEMEthod& member, bool read)
{
    if (!read)
        return "error: " + member.Error.Text;
    // The two lists follow the declared type without a space, each with its own parentheses: "1
    // VT_I4 long(int a,int b)(a,b)" is kind 1, VT_I4, long, the declared parameters and the call's
    // arguments.
    return std::to_string(member.Kind) + " " + member.RetType + " " + member.OriginalRetType +
           member.MakeMethodParamList() + member.MakeCallParamList();
}

TEST_F(ComExportTest, MarkedDeclarationsBecomeMembersOrTheirExactErrors)
{
    struct Case {
        const char* declaration;  // on line 2 of the header
        const char* name;
        const char* expected;
    };
    // COM_EXPORT is also the start of the property markers. As a marker is compared only over its
    // own length, kinds 2, 3 and 4 come out right only if the longer markers win over the shorter
    // one. In the parameters the star must belong to the type: "long* count" is read, while "long
    // *p" is refused with "*p" as the name.
    const Case cases[] = {
        {"\tCOM_EXPORT long Add(long a,long b);", "Add", "1 VT_I4 long(int a,int b)(a,b)"},
        {"COM_EXPORT_PROPGET HRESULT Name(BSTR* outValue);", "Name", "2 VT_HRESULT HRESULT(BSTR* outValue)(outValue)"},
        {"COM_EXPORT_PROPLET HRESULT Name(BSTR NewValue);", "Name", "4 VT_HRESULT HRESULT(BSTR NewValue)(NewValue)"},
        {"COM_EXPORT_PROPSET HRESULT Ref(IDispatch* NewValue);", "Ref",
         "3 VT_HRESULT HRESULT(IDispatch* NewValue)(NewValue)"},
        {"COM_EVENT void Fired(long* count, char* text);", "Fired", "5 VT_VOID void(long* count,BSTR text)"
                                                                    "(count,OLE2STRING(text))"},
        {"COM_EXPORT BOOL Ready(BOOL now, HRESULT code);", "Ready",
         "1 VT_BOOL BOOL(VARIANT_BOOL now,SCODE code)(now,code)"},
        // Only as many characters as the marker has are compared.
        {"COM_EXPORTX long Sum(long a);", "Sum", "1 VT_I4 long(int a)(a)"},
        // Neither a comment nor a "(" before the name disturbs the reading.
        {"COM_EXPORT /* sums (all; of them) */ long Sum(long a);", "Sum", "1 VT_I4 long(int a)(a)"},
        {"COM_EXPORT __declspec(nothrow) long Sum(long a);", "Sum", "1 VT_I4 long(int a)(a)"},
        {"COM_EXPORT long Split(long a, // first\r\n\t\tlong b);", "Split", "1 VT_I4 long(int a,int b)(a,b)"},
        {"COM_EXPORT void Touch(void);", "Touch", "error: Error near parameter "},
        {"COM_EXPORT void Touch(long *p);", "Touch", "error: Error near parameter *p"},
        {"COM_EXPORT void Touch(long 2p);", "Touch", "error: Error near parameter 2p"},
        {"COM_EXPORT void Touch(widget w);", "Touch", "error: Unknown OLE type for parameter w"},
        {"COM_EXPORT void Touch( );", "Touch", "error: Unknown OLE type for parameter "},
        // The name inside HRESULT cuts the prefix short: no return type is left.
        {"COM_EXPORT HRESULT RESULT(long a);", "RESULT", "error: Can not parse return value of function 'RESULT'"},
        // A C pointer or a converted string cannot be the value a client gets.
        {"COM_EXPORT long* Items();", "Items", "error: Can not parse return value of function 'Items'"},
        {"COM_EXPORT char* Title();", "Title", "error: Can not parse return value of function 'Title'"},
        {"COM_EXPORT widget Make();", "Make", "error: Can not parse return value of function 'Make'"},
        {"virtual long Plain(long a);", "Plain",
         "error: Function not VIRTUAL STDCALL 'virtual long Plain(long a)'. Please rebuild class view!"},
        {"COM_EXPORT long Other();", "Missing",
         "error: Can not find function 'COM_EXPORT long Other()'. Please rebuild class view!"},
        {"COM_EXPORT long Count;", "Count",
         "error: Can not find parameters for function 'COM_EXPORT long Count'. Please rebuild class view!"},
        {"COM_EXPORT long Late(long a) // no end", "Late", "error: Can not parse file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declaration);
        LoadText(std::string("// header\r\n") + c.declaration + "\r\n");
        clsOLEMEthod member(TypeTable());
        member.Name = c.name;
        member.fnLine = 2;
        const bool read = member.LoadMethodData(*library_.file);
        EXPECT_EQ(Summary(member, read), c.expected);
        EXPECT_EQ(member.Error.Line, 2);
    }
    LoadText("// header\r\n");
    EXPECT_EQ(MemberAt("Gone", 3).Error.Text, "Can not find line");
}

TEST_F(ComExportTest, AFailingDeclarationIsToldOnlyWhenItIsMarked)
{
    // Both functions have the parameter "long *p", which the reader refuses, so only the marker
    // makes the difference. A line that does not exist counts as unmarked.
    LoadText("// header\r\n\tCOM_EXPORT void Touch(long *p);\r\n\tlong Helper(long *p);\r\n");
    EXPECT_TRUE(MemberAt("Touch", 2).IsMarkedDeclaration(*library_.file));
    EXPECT_FALSE(MemberAt("Helper", 3).IsMarkedDeclaration(*library_.file));
    EXPECT_FALSE(MemberAt("Gone", 9).IsMarkedDeclaration(*library_.file));
}

TEST_F(ComExportTest, AnEventFiresWithItsParameterTypesAndConvertedArguments)
{
    LoadText("// header\r\n"
             "\tCOM_EVENT void Changed(long count, char* text, long* total);\r\n"
             "\tCOM_EVENT void Closed();\r\n");
    // Each parameter adds one entry to parms: count gives VT_I4, text gives VT_BSTR, and the
    // pointer total gives VT_I4 | VTS_BYREF. The closing 0 ends the array. Only text is wrapped on
    // its way into FireEvent, because only its type has a conversion.
    EXPECT_EQ(MemberAt("Changed", 2).MakeEventImplementation(),
              "static BYTE parms[] = {VT_I4,VT_BSTR,VT_I4 | VTS_BYREF,0};\r\n"
              "\r\n"
              "\tUSES_CONVERSION;\r\n"
              "\tFireEvent(DISPID_Changed, DISPATCH_METHOD, VT_VOID, NULL, "
              "parms,count,SysAllocString(STRING2OLE(text)),total);\r\n");
    // An event without parameters gets no parms array; NULL is passed in its place.
    EXPECT_EQ(MemberAt("Closed", 3).MakeEventImplementation(),
              "\tFireEvent(DISPID_Closed, DISPATCH_METHOD, VT_VOID, NULL, NULL);\r\n");
}

} // namespace
} // namespace cbuilder::comexport::testing
