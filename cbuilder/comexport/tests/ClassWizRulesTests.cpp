// The text rules of the COM export's windows: the answers to "C&hange
// DISPID", the wizard's keys, titles, status texts and layout, the GUIDs the
// "Change GUID" dialog accepts, the modifier words and OK rules of the
// add-function and add-variable dialogs, and what OK of "Add OLE Method"
// makes of its fields.
#include "ComExportFixture.h"

#include "AddMemberRules.h"
#include "ClassWizLayout.h"
#include "ClassWizNodes.h"
#include "DispIdAnswer.h"
#include "GuidAnswer.h"
#include "NewOLEMember.h"

#include <set>

namespace cbuilder::comexport::testing {
namespace {

TEST(ClassWizRules, DispIdAnswersAreHexAfter0xOrDecimalAndAlwaysWithin32Bits)
{
    struct Case {
        const char* answer;
        std::optional<std::int32_t> value;
        const char* refusal;
    };
    const Case cases[] = {
        {"0x1F", 31, ""},
        {"0x1f", 31, ""},
        {"31", 31, ""},
        {" 31 ", 31, ""},
        {"30.6", 31, ""},
        {"-1", -1, ""},
        {"0xFFFFFFFF", -1, ""},
        {"0x80000000", std::numeric_limits<std::int32_t>::min(), ""},
        {"0x00000000001F", 31, ""},
        {"0xG1", std::nullopt, "0XG1 is not a hex number!"},
        {"0x-1", std::nullopt, "0X-1 is not a hex number!"},
        // Too large for 32 bits: refused, nothing wraps round.
        {"0x100000000", std::nullopt, "0X100000000 is not a hex number!"},
        {"2147483648", std::nullopt, "2147483648 is not a number!"},
        {"-2147483649", std::nullopt, "-2147483649 is not a number!"},
        {"1e10", std::nullopt, "1E10 is not a number!"},
        {"2147483647", 2147483647, ""},
        {"abc", std::nullopt, "ABC is not a number!"},
        // Nothing changes.
        {"0x", std::nullopt, ""},
        {"0X", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const DispIdAnswer read = ReadDispIdAnswer(c.answer);
        EXPECT_EQ(read.value, c.value);
        EXPECT_EQ(read.refusal, c.refusal);
    }
    EXPECT_EQ(HexDispId(31), "1F");
    EXPECT_EQ(HexDispId(-1), "FFFFFFFF");
    EXPECT_EQ(HexDispId(0), "0");
}

TEST_F(ComExportTest, NodeKeysTellTheKindAndStayUniquePast999Members)
{
    LoadText("class C\r\n{\r\npublic:\r\n"
             "\tCOM_EXPORT long Add(long a,char* b);\r\n"
             "\tCOM_EXPORT_PROPGET HRESULT Title(BSTR* outValue);\r\n"
             "\tCOM_EXPORT_PROPLET HRESULT Title(BSTR NewValue);\r\n"
             "\tCOM_EXPORT_PROPSET HRESULT Host(IDispatch* NewValue);\r\n"
             "\tCOM_EVENT void Fired();\r\n};\r\n");
    const clsOLEMEthod add = MemberAt("Add", 4);
    const clsOLEMEthod get = MemberAt("Title", 5);
    const clsOLEMEthod put = MemberAt("Title", 6);
    const clsOLEMEthod putRef = MemberAt("Host", 7);
    const clsOLEMEthod fired = MemberAt("Fired", 8);
    EXPECT_EQ(MemberNodeKey(add, 0, 5), "mtd_Add000");
    EXPECT_EQ(MemberNodeKey(get, 1, 5), "get_Title001");
    EXPECT_EQ(MemberNodeKey(put, 2, 5), "set_Title002");
    EXPECT_EQ(MemberNodeKey(putRef, 3, 5), "set_Host003");
    EXPECT_EQ(MemberNodeKey(fired, 4, 5), "evt_Fired004");
    EXPECT_EQ(MemberNodeImage(add), IMAGE_MEMBER);
    EXPECT_EQ(MemberNodeImage(get), IMAGE_MEMBER);
    EXPECT_EQ(MemberNodeImage(fired), IMAGE_EVENT);
    EXPECT_EQ(ClassNodeKey("CMyServer"), "cls_CMyServer");

    // Past 1000 members every key of the refresh has one more digit, so the
    // 1001st member named Add and a first one named Add1 do not meet.
    EXPECT_EQ(MemberNodeKey(add, 999, 1000), "mtd_Add999");
    EXPECT_EQ(MemberNodeKey(add, 1000, 1001), "mtd_Add1000");
    EXPECT_EQ(MemberNodeKey(add, 0, 1001), "mtd_Add0000");
    std::set<std::string> keys;
    for (std::int32_t number = 0; number < 2500; ++number)
        keys.insert(MemberNodeKey(add, number, 2500));
    EXPECT_EQ(keys.size(), 2500u);

    struct KeyCase {
        const char* key;
        bool isClass, isMember, isGet, isPut, isParameter;
    };
    const KeyCase kinds[] = {
        {"root", false, false, false, false, false},     {"cls_C", true, false, false, false, false},
        {"mtd_Add000", false, true, false, false, false}, {"get_Title001", false, true, true, false, false},
        {"set_Title002", false, true, false, true, false}, {"evt_Fired004", false, true, false, false, false},
        {"prm_1", false, false, false, false, true},
    };
    for (const KeyCase& c : kinds) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(IsClassNodeKey(c.key), c.isClass);
        EXPECT_EQ(IsMemberNodeKey(c.key), c.isMember);
        EXPECT_EQ(IsPropertyGetKey(c.key), c.isGet);
        EXPECT_EQ(IsPropertyPutKey(c.key), c.isPut);
        EXPECT_EQ(IsParameterItemKey(c.key), c.isParameter);
    }
    EXPECT_EQ(ParameterItemKey(2), "prm_2");
}

TEST_F(ComExportTest, TitlesAndTheStatusTextNameTheSelection)
{
    LoadText("class C\r\n{\r\npublic:\r\n\tCOM_EXPORT long Add(long a,char* b);\r\n"
             "\tCOM_EVENT void Fired();\r\n};\r\n");
    clsOLEMEthod add = MemberAt("Add", 4);
    add.m_dispid = 31;
    EXPECT_EQ(MemberStatusText(add), "VT_I4 Add(long a,char* b) with DISPID = 0x1F");
    clsOLEMEthod fired = MemberAt("Fired", 5);
    EXPECT_EQ(MemberStatusText(fired), "VT_VOID Fired() with DISPID = 0xFFFFFFFF");
    EXPECT_EQ(ClassesTitle("MyServer"), "Classes of project 'MyServer'");
    EXPECT_EQ(MethodsTitle("CMyServer"), "Methods of CMyServer");
    EXPECT_EQ(ParametersTitle("Add"), "Parameters of Add");
}

TEST(ClassWizRules, TheSplitterStays1500InsideTheWindowAndItsBar500)
{
    struct Case {
        double x, windowWidth;
        double treeWidth, listLeft, listWidth;
    };
    const Case cases[] = {
        {1965, 6500, 1965, 2005, 4395},
        {200, 6500, 1500, 1540, 4860},
        {6000, 6500, 5000, 5040, 1360},
        {1965, 3000, 1500, 1540, 1360},
        // A window narrower than twice the margin keeps what is left.
        {1965, 1000, 0, 40, 860},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const ClassWizPlaces places = ClassWizLayout(c.x, c.windowWidth, 300, 5000);
        EXPECT_EQ(places.treeWidth, c.treeWidth);
        EXPECT_EQ(places.listLeft, c.listLeft);
        EXPECT_EQ(places.listWidth, c.listWidth);
        EXPECT_EQ(places.leftTitleWidth, c.treeWidth);
        EXPECT_EQ(places.rightTitleLeft, c.listLeft + 20);
        EXPECT_EQ(places.rightTitleWidth, c.listWidth - 40);
        EXPECT_EQ(places.top, 300);
        EXPECT_EQ(places.height, 4700);
    }
    EXPECT_EQ(ClassWizLayout(1965, 6500, 300, 200).height, 0);
    EXPECT_EQ(ClassWizBarLeft(1965, 100, 6500), 2065);
    EXPECT_EQ(ClassWizBarLeft(1965, -1800, 6500), 500);
    EXPECT_EQ(ClassWizBarLeft(1965, 5000, 6500), 6000);
}

TEST(ClassWizRules, TheGuidDialogTakesOnlyCInitializersWithNothingButNumbersInThem)
{
    struct Case {
        const char* text;
        bool shaped, accepted;
    };
    const Case cases[] = {
        {"{ 0x8de746c9, 0x2d31, 0x49f8, { 0x87, 0xbd, 0xd3, 0x2a, 0xb8, 0xe8, 0xb4, 0xa2} }", true, true},
        {"{0x1,0x2,0x3,{0x4,0x5,0x6,0x7,0x8,0x9,0xa,0xb}}", true, true},
        {"{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }  ", false, false},
        // The registry form.
        {"{8DE746C9-2D31-49F8-87BD-D32AB8E8B4A2}", false, false},
        // Shaped like one, but code between the commas or after the braces.
        {"{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, f()} }", true, false},
        {"{a,b,c{d,e,f,g,h,i,j,k}l}", true, false},
        {"{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }; int x = {0}", true, false},
        {"{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa} }", false, false},
        {"{ 0x123456789, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }", true, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MatchesGuidPattern(c.text), c.shaped);
        EXPECT_EQ(IsAcceptedGuidAnswer(c.text), c.accepted);
    }
    // A long text of commas is answered at once.
    EXPECT_FALSE(MatchesGuidPattern("{" + std::string(5000, ',') + "{" + std::string(5000, ',')));
}

TEST(AddMemberRules, AModifierBoxPutsItsWordFirstAndTakesTheOthersOut)
{
    struct Case {
        const char* type;
        std::size_t box;
        const char* result;
    };
    const Case cases[] = {
        {"int", 1, "virtual int"},
        {"static int", 1, "virtual int"},
        {"virtual int", 0, "static int"},
        {"virtual int", 1, "virtual int"},
        {"COM_EXPORT long", 0, "static long"},
        {"unsigned static int", 2, "COM_EXPORT unsigned int"},
        {"static virtual  COM_EXPORT  int", 1, "virtual int"},
        {"", 2, "COM_EXPORT "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(WithModifier(c.type, c.box), c.result);
    }
}

TEST(AddMemberRules, OKCompletesTheDeclarationAndTakesOnlyLegalCppNames)
{
    struct Case {
        const char* declaration;
        const char* completed;
        bool legal;
    };
    const Case functions[] = {
        {"Draw", "Draw()", true},
        {"Draw(int x", "Draw(int x)", true},
        {"  Draw(int x, int y)  ", "Draw(int x, int y)", true},
        {"~CShape()", "~CShape()", true},
        {"D", "D()", true},
        {"2Draw()", "2Draw()", false},
        {"Draw ()", "Draw ()", false},
        {"Dr&aw()", "Dr&aw()", false},
        {"a=b()", "a=b()", false},
        {"delete()", "delete()", false},
        {"Dr\xe4w()", "Dr\xe4w()", false},
        {"~()", "~()", false},
        {"Draw)", "Draw)()", false},
    };
    for (const Case& c : functions) {
        SCOPED_TRACE(c.declaration);
        const AddedFunction added = CompleteFunction(" static  void ", c.declaration);
        EXPECT_EQ(added.FnType, "static  void");
        EXPECT_EQ(added.FnDeclaration, c.completed);
        EXPECT_EQ(added.legalName, c.legal);
    }
    const std::pair<const char*, bool> variables[] = {
        {"m_items[16]", true}, {"m_count", true}, {"m_items [16]", false}, {"2count", false},
        {"m_a=5", false},      {"int", false},    {"m_\xe4", false},        {"", false},
    };
    for (const auto& [declaration, legal] : variables)
        EXPECT_EQ(IsLegalVariableDeclaration(declaration), legal) << declaration;

    EXPECT_FALSE(FunctionOKEnabled(""));
    EXPECT_TRUE(FunctionOKEnabled("Draw"));
    EXPECT_FALSE(VariableOKEnabled("", "m_x"));
    EXPECT_FALSE(VariableOKEnabled("int", ""));
    EXPECT_TRUE(VariableOKEnabled("int", "m_x"));
}

class NewOLEMemberTest : public ComExportTest {
protected:
    OLEMemberTexts Compose(const OLEMemberFields& fields) { return ComposeOLEMember(fields, TypeTable(), *library_.file); }

    static OLEMemberFields Method(std::string name, std::vector<std::string> params = {})
    {
        OLEMemberFields fields;
        fields.whatToAdd = ADD_METHOD;
        fields.name = std::move(name);
        fields.type = "long";
        fields.paramLines = std::move(params);
        fields.dispIdText = "<auto-generated>";
        fields.selectedDispId = -1;
        return fields;
    }
};

TEST_F(NewOLEMemberTest, AMethodGetsItsMarkerAndTheIdOfTheListOrTheTypedOne)
{
    OLEMemberTexts texts = Compose(Method("Add", {"long a", "long b"}));
    EXPECT_EQ(texts.refusal, "");
    EXPECT_EQ(texts.m_FnName, "Add");
    EXPECT_EQ(texts.m_dispid, -1);
    EXPECT_EQ(texts.FnType, "COM_EXPORT long");
    EXPECT_EQ(texts.FnDeclaration, "Add(long a,long b)");
    EXPECT_EQ(texts.FnDeclaration_PropSet, "");

    // A typed number wins over the list's selection.
    OLEMemberFields typed = Method("A");
    typed.dispIdText = "12";
    texts = Compose(typed);
    EXPECT_EQ(texts.m_dispid, 12);
    EXPECT_EQ(texts.FnDeclaration, "A()") << "a one-letter name: its \"(\" stands second";

    OLEMemberFields standard = Method("Refresh");
    standard.dispIdText = "DISPID_REFRESH";
    standard.selectedDispId = -550;
    EXPECT_EQ(Compose(standard).m_dispid, -550);

    OLEMemberFields unknown = Method("Refresh");
    unknown.dispIdText = "DISPID_MINE";
    unknown.selectedDispId = std::nullopt;
    EXPECT_EQ(Compose(unknown).refusal, "Select DISPID of your method / property / event");
    unknown.dispIdText = "4294967296";
    EXPECT_EQ(Compose(unknown).refusal, "Select DISPID of your method / property / event")
        << "a number outside 32 bits is no dispatch id";
}

TEST_F(NewOLEMemberTest, NamesThatWouldNotCompileAreRefusedWithTheDialogsMessages)
{
    const char* const illegalNames[] = {"", "2Add", "Add me", "AddRef", "Invoke", "a&b", "a=b", "new", "\xe4"};
    for (const char* name : illegalNames) {
        SCOPED_TRACE(name);
        const OLEMemberTexts texts = Compose(Method(name));
        EXPECT_EQ(texts.refusal, "Invalid name of the OLE method!");
        EXPECT_EQ(texts.refusalIcon, MessageIcon::critical);
    }
    const std::pair<const char*, const char*> params[] = {
        {"long 2x", "Error near parameter 2x"},
        {"long a&b", "Error near parameter a&b"},
        {"long x\xe4", "Error near parameter x\xe4"},
        {"long int", "Error near parameter int"},
        {"unsigned x", "Unknown OLE type for parameter x"},
    };
    for (const auto& [line, error] : params) {
        SCOPED_TRACE(line);
        const OLEMemberTexts texts = Compose(Method("Add", {"long a", line}));
        EXPECT_EQ(texts.refusal, std::string("Error during parsing the params:\r\n") + error +
                                     "\r\nCan not add this method!");
        EXPECT_EQ(texts.refusalIcon, MessageIcon::critical);
    }
}

TEST_F(NewOLEMemberTest, APropertyGetsTheFunctionsTickedAndItsMemberVariable)
{
    OLEMemberFields title;
    title.whatToAdd = ADD_PROPERTY;
    title.name = "Title";
    title.type = "BSTR";
    title.dispIdText = "<auto-generated>";
    title.selectedDispId = -1;
    title.getFunction = title.setFunction = title.memberVariable = true;
    OLEMemberTexts texts = Compose(title);
    EXPECT_EQ(texts.refusal, "");
    EXPECT_EQ(texts.FnType, "COM_EXPORT_PROPGET HRESULT");
    EXPECT_EQ(texts.FnDeclaration, "Title(BSTR* outValue)");
    EXPECT_EQ(texts.FnType_PropSet, "COM_EXPORT_PROPLET HRESULT");
    EXPECT_EQ(texts.FnDeclaration_PropSet, "Title(BSTR NewValue)");
    EXPECT_EQ(texts.FnImplementDetails, "{\r\n\t*outValue = m_Title.ToOLE();\r\n\treturn S_OK;\r\n}");
    EXPECT_EQ(texts.FnImplementDetails_PropSet, "{\r\n\tm_Title = NewValue;\r\n\treturn S_OK;\r\n}");
    EXPECT_EQ(texts.VarType, "VelkString");
    EXPECT_EQ(texts.varName, "m_Title");

    // Set against Set Ref; without the variable the bodies keep a place for
    // the programmer's code.
    title.setFunction = false;
    title.setRefFunction = true;
    title.memberVariable = false;
    title.paramLines = {"long index"};
    texts = Compose(title);
    EXPECT_EQ(texts.FnType_PropSet, "COM_EXPORT_PROPSET HRESULT");
    EXPECT_EQ(texts.FnDeclaration_PropSet, "Title(long index,BSTR NewValue)");
    EXPECT_EQ(texts.FnDeclaration, "Title(long index,BSTR* outValue)");
    EXPECT_EQ(texts.FnImplementDetails,
              "{\r\n\t//Put property-get code here, or return error\r\n\treturn S_OK;\r\n}");
    EXPECT_EQ(texts.VarType, "");

    // The variable alone.
    OLEMemberFields count = title;
    count.name = "Count";
    count.type = "long";
    count.paramLines = {};
    count.getFunction = count.setFunction = count.setRefFunction = false;
    count.memberVariable = true;
    texts = Compose(count);
    EXPECT_EQ(texts.refusal, "");
    EXPECT_EQ(texts.FnType, "");
    EXPECT_EQ(texts.FnType_PropSet, "");
    EXPECT_EQ(texts.VarType, "long");
    EXPECT_EQ(texts.varName, "m_Count");
}

TEST_F(NewOLEMemberTest, AnEventFiresItsParametersConverted)
{
    OLEMemberFields fired = Method("Fired", {"long count", "char* text"});
    fired.whatToAdd = ADD_EVENT;
    fired.type = "void";
    fired.dispIdText = "DISPID_CLICK";
    fired.selectedDispId = -600;
    const OLEMemberTexts texts = Compose(fired);
    EXPECT_EQ(texts.refusal, "");
    EXPECT_EQ(texts.m_dispid, -600);
    EXPECT_EQ(texts.FnType, "COM_EVENT void");
    EXPECT_EQ(texts.FnDeclaration, "Fired(long count,char* text)");
    EXPECT_EQ(texts.m_eventImplementation,
              "static BYTE parms[] = {VT_I4,VT_BSTR,0};\r\n\r\n\tUSES_CONVERSION;\r\n"
              "\tFireEvent(DISPID_Fired, DISPATCH_METHOD, VT_VOID, NULL, parms,count,"
              "SysAllocString(STRING2OLE(text)));\r\n");
}

} // namespace
} // namespace cbuilder::comexport::testing
