// The dispatch-id check and its corrections, ids changed in the project, the
// free ids a build gives, the earlier library's ids read back, and the checks
// of names and GUIDs before anything is written.
#include "ComExportFixture.h"

#include "ComExportNameCheck.h"
#include "ProjectModel.h"

namespace cbuilder::comexport::testing {
namespace {

using Names = std::vector<std::string>;

// The fields are split by '|': the external name, the dispatch, event and coclass GUIDs, and the
// scope. The GUIDs differ only in their first number (0x1, 0x11, 0x21), so a test can tell which
// of them an interface was matched by.
const std::string tag = "@@Check|{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }|"
                        "{ 0x11, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }|"
                        "{ 0x21, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }|3";

// The tests go one way: write a class and its ids to a project, gather it, act on the gathered
// class, then compare two places. Id reads the gathered member and StoredId the project's own
// record, so a correction made in only one of them is noticed.
class DispatchIdTest : public ComExportTest {
protected:
    // The class CCheck declaring the members (one declaration a line, each
    // named by its own name), with the ids given by name, gathered as the
    // build gathers it.
    clsOLEClass& GatherCheck(const std::vector<std::string>& declarations, const std::string& ids)
    {
        WriteCheck(declarations, ids);
        return Gathered();
    }
    void WriteCheck(const std::vector<std::string>& declarations, const std::string& ids)
    {
        std::string header = "class CCheck : public VelkCOMServerItem\r\n{\r\npublic:\r\n";
        for (const std::string& declaration : declarations)
            header += "\t" + declaration + "\r\n";
        header += "};\r\n";
        OpenWritten({{"Check.h", header}, {"Check.cpp", "long CCheck::Size()\r\n{\r\n\treturn 0;\r\n}\r\n"}},
                    "file 1 Check.cpp\nfile 2 Check.h\ntag CCheck " + tag + "\n" + ids);
    }
    clsOLEClass& Gathered()
    {
        // The new gathering replaces the one held before, which ends the life of any class
        // reference taken from it. When nothing was gathered, at(0) throws instead of giving a bad
        // reference.
        classes_ = Gather(true);
        return *classes_->m_classes.at(0);
    }

    std::int32_t Id(const clsOLEClass& cls, std::size_t member) { return cls.m_methods.at(member).method.m_dispid; }
    // Looks the function up by its header line, since a property's get and put have the same name.
    // The class is fetched anew at each call, so the answer is what the project holds now. A line
    // without a function gives 0, which no test here expects as a stored id. The functions are
    // counted from 1.
    std::int32_t StoredId(std::int32_t line)
    {
        std::unique_ptr<ClassObject> cls = parsed_->FindClass("CCheck", FILETYPE_DEFINITION);
        for (std::int32_t index = 1; index <= cls->CountFunc(); ++index)
            if (cls->func(index).Line == line)
                return cls->func(index).UserId;
        return 0;
    }

    std::unique_ptr<clsOLEClasses> classes_;
};

// Each case has two members and goes through the check twice, first only telling and then
// correcting. The order of declaration matters: an event declared after a method with id 4 is a
// duplicate, while the same two the other way round pass.
TEST_F(DispatchIdTest, DuplicateIdsAreToldOrCorrectedByTheMembersKinds)
{
    struct Case {
        std::vector<std::string> declarations;
        std::string ids;
        Names told;                       // without correction
        std::vector<std::int32_t> fixed;  // the ids after the correction
    };
    const std::string get = "COM_EXPORT_PROPGET HRESULT Value(long* outValue);";
    const std::string put = "COM_EXPORT_PROPLET HRESULT Value(long NewValue);";
    const std::string method = "COM_EXPORT long Size();";
    const std::string event = "COM_EVENT void Fired();";
    const std::string otherEvent = "COM_EVENT void Ended();";
    // An id line names a member by name alone, so one line for Value gives both its get and its
    // put the id. The value -1 stands for a member without an id.
    const Case cases[] = {
        // A property's get and put share their id; unassigned ids never collide.
        {{get, put}, "id CCheck Value 5\n", {}, {5, 5}},
        {{method, event}, "id CCheck Size -1\nid CCheck Fired -1\n", {}, {-1, -1}},
        // Two events, or a method after an event, may share an id.
        {{event, otherEvent}, "id CCheck Fired 4\nid CCheck Ended 4\n", {}, {4, 4}},
        {{event, method}, "id CCheck Fired 4\nid CCheck Size 4\n", {}, {4, 4}},
        // An event after a method may not.
        {{method, event},
         "id CCheck Size 4\nid CCheck Fired 4\n",
         {"Method 'Fired' has duplicate DISPID with method 'Size'"},
         {4, -1}},
        {{get, method},
         "id CCheck Value 4\nid CCheck Size 4\n",
         {"Method 'Size' has duplicate DISPID with property(get) 'Value'"},
         {4, -1}},
        {{put, method},
         "id CCheck Value 4\nid CCheck Size 4\n",
         {"Method 'Size' has duplicate DISPID with property(set) 'Value'"},
         {4, -1}},
        {{method, get},
         "id CCheck Size 4\nid CCheck Value 4\n",
         {"Property(get) 'Value' has same DISPID as property 'Size'"},
         {4, -1}},
        {{method, put},
         "id CCheck Size 4\nid CCheck Value 4\n",
         {"Property(set) 'Value' has same DISPID as property 'Size'"},
         {4, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids);
        // Every case gets a new library state and engine, so output and saves start from nothing
        // and the messages of one case can't be counted in the next.
        SetUp();
        clsOLEClass& cls = GatherCheck(c.declarations, c.ids);
        EXPECT_EQ(cls.CheckOLEDefinition(false), c.told.empty());
        EXPECT_EQ(engine_->output, c.told);
        // Telling must not store anything; only the correcting call below may change the project.
        EXPECT_EQ(parsed_->saves, 0);
        // The correcting call still returns false when it found a duplicate, so the result says
        // what was found, not what is left.
        EXPECT_EQ(cls.CheckOLEDefinition(true), c.told.empty());
        EXPECT_EQ(engine_->output, c.told) << "corrections print nothing";
        // The earlier member keeps its id and the later one loses it: a get and a method that both
        // hold 4 end as 4 and -1. The -1 leaves the later member open for a free id.
        EXPECT_EQ((std::vector<std::int32_t>{Id(cls, 0), Id(cls, 1)}), c.fixed);
        EXPECT_EQ(StoredId(5), c.fixed[1]) << "kept in the project";
        TearDown();
    }
}

// Here 0 counts as no id, so the half that has one passes it on: 0 and 5 become 5 and 5, 3 and 0
// become 3 and 3. With 3 and 5 neither wins and both fall back to -1. The message is the same in
// all three cases and names the get.
TEST_F(DispatchIdTest, AGetAndItsPutWithDifferentIdsAreToldPerGetOrGiveOneTheOthersId)
{
    struct Case {
        std::int32_t get;
        std::int32_t put;
        std::int32_t fixedGet;
        std::int32_t fixedPut;
    };
    for (const Case& c : {Case{0, 5, 5, 5}, Case{3, 0, 3, 3}, Case{3, 5, -1, -1}}) {
        SCOPED_TRACE(std::to_string(c.get) + " " + std::to_string(c.put));
        SetUp();
        const std::string header = "class CCheck : public VelkCOMServerItem\r\n{\r\npublic:\r\n"
                                   "\tCOM_EXPORT_PROPGET HRESULT Value(long* outValue);\r\n"
                                   "\tCOM_EXPORT_PROPLET HRESULT Value(long NewValue);\r\n};\r\n";
        OpenWritten({{"Check.h", header}, {"Check.cpp", "long CCheck::Size()\r\n{\r\n\treturn 0;\r\n}\r\n"}},
                    "file 1 Check.cpp\nfile 2 Check.h\ntag CCheck " + tag + "\n");
        std::unique_ptr<ClassObject> classObject = parsed_->FindClass("CCheck", FILETYPE_DEFINITION);
        // The manifest can't give the two halves different ids, as it goes by name, so they are
        // set by key. A key is the declaration's name and parameters in capitals without blanks:
        // "Value(long NewValue)" becomes "VALUE(LONGNEWVALUE)".
        classObject->SetFuncUserId("VALUE(LONG*OUTVALUE)", c.get);
        classObject->SetFuncUserId("VALUE(LONGNEWVALUE)", c.put);
        // The gathering copies the ids into its members, so it has to come after they are set.
        classes_ = Gather(true);
        EXPECT_FALSE(classes_->CheckOLEDefinition(false));
        EXPECT_EQ(engine_->output, Names{"Property(get) 'Value' does not have the same DISPID as property(set)"});
        EXPECT_FALSE(classes_->CheckOLEDefinition(true));
        clsOLEClass& cls = *classes_->m_classes[0];
        EXPECT_EQ(Id(cls, 0), c.fixedGet);
        EXPECT_EQ(Id(cls, 1), c.fixedPut);
        EXPECT_EQ(StoredId(4), c.fixedGet);
        EXPECT_EQ(StoredId(5), c.fixedPut);
        TearDown();
    }
}

TEST_F(DispatchIdTest, ACorrectedSetMakesTheLibraryOutOfDate)
{
    GatherCheck({"COM_EXPORT long Size();", "COM_EVENT void Fired();"}, "id CCheck Size 4\nid CCheck Fired 4\n");
    // Written after the sources, the library counts as up to date. Without it the class would be
    // out of date from the start and the last expectation would prove nothing.
    WriteFile(classes_->TLBFileName(), "MSFT");
    // A gathering of its own is asked, because classes_ was made before the library was there.
    EXPECT_TRUE(Gather(true)->UpdateCount() == 0);
    EXPECT_FALSE(classes_->CheckOLEDefinition(true));
    EXPECT_EQ(Gather(true)->UpdateCount(), 1);
}

TEST_F(DispatchIdTest, AnIdIsSetInTheProjectOnlyWhenItsClassAndFunctionAreThere)
{
    clsOLEClass& cls = GatherCheck({"COM_EXPORT long Size();"}, "id CCheck Size 4\n");
    clsOLEMEthod& size = cls.m_methods[0].method;
    // One call changes the gathered member, the project's record and the count of saves together.
    cls.SetDISPID_InProject(size, 9);
    EXPECT_EQ(size.m_dispid, 9);
    EXPECT_EQ(StoredId(4), 9);
    EXPECT_EQ(parsed_->saves, 1);

    // First the function can't be found by its key, then the class can't be found by its name.
    // Both calls must leave the member at 9 and save nothing, so that the gathered class and the
    // project never part. The message names the function by Name, not by the key that failed.
    size.ProjectKey = "GONE()";
    cls.SetDISPID_InProject(size, 10);
    cls.Name = "CGone";
    cls.SetDISPID_InProject(size, 11);
    EXPECT_EQ(size.m_dispid, 9);
    EXPECT_EQ(MessageTexts(), (Names{"Can not find function 'Size' in the project. Refresh project and do the operation again!",
                                     "Can not find definition of class 'CGone' in the project!"}));
    EXPECT_EQ(parsed_->saves, 1);
}

// The ids given in decimal are 0x60020001 for Fired and 0x60020003 for Name. Counting from
// 0x60020000, Size takes the first number, Value skips the one Fired holds and gets 0x60020002 for
// both halves, and Name's get follows its put to 0x60020003 instead of taking a new id.
TEST_F(DispatchIdTest, MembersWithoutIdGetTheFirstFreeOnesAPropertyOneForItsGetAndPut)
{
    WriteCheck({"COM_EXPORT long Size();", "COM_EXPORT_PROPGET HRESULT Value(long* outValue);",
                "COM_EXPORT_PROPLET HRESULT Value(long NewValue);", "COM_EVENT void Fired();",
                "COM_EXPORT_PROPGET HRESULT Name(BSTR* outValue);", "COM_EXPORT_PROPLET HRESULT Name(BSTR NewValue);"},
               "id CCheck Size -1\nid CCheck Value -1\nid CCheck Fired 1610743809\nid CCheck Name 1610743811\n");
    // The put of Name has its id already: its get takes the same.
    parsed_->FindClass("CCheck", FILETYPE_DEFINITION)->SetFuncUserId("NAME(BSTR*OUTVALUE)", -1);
    clsOLEClass& cls = Gathered();
    cls.AssignFreeDISPIDs__();
    EXPECT_EQ((std::vector<std::int32_t>{Id(cls, 0), Id(cls, 1), Id(cls, 2), Id(cls, 3), Id(cls, 4), Id(cls, 5)}),
              (std::vector<std::int32_t>{0x60020000, 0x60020002, 0x60020002, 0x60020001, 0x60020003, 0x60020003}));
    EXPECT_EQ(StoredId(4), 0x60020000);
    EXPECT_EQ(StoredId(6), 0x60020002);
    EXPECT_EQ(StoredId(8), 0x60020003);
}

// The interfaces are matched by the tag's GUIDs. Size is read from the first and Fired from the
// one beginning 00000011; the Fired under 00000099 belongs to neither and is passed over, as is
// the Size in the event interface. "count" does not match Count, which stays at -1, and Kept holds
// its 7 although the library says 1.
TEST_F(DispatchIdTest, IdsAreReadBackByNameFromTheEarlierLibrarysMatchingInterfaces)
{
    clsOLEClass& cls = GatherCheck({"COM_EXPORT long Size();", "COM_EXPORT long Count();", "COM_EVENT void Fired();",
                                    "COM_EXPORT long Kept();"},
                                   "id CCheck Size -1\nid CCheck Count -1\nid CCheck Fired -1\nid CCheck Kept 7\n");
    const std::string library = Path("earlier.tlb");
    reader_.libraries[library] = {
        {"{00000001-0002-0003-0405-060708090A0B}", {{"Size", 0x60020004}, {"count", 0x60020005}, {"Kept", 1}}},
        {"{00000099-0002-0003-0405-060708090A0B}", {{"Fired", 0x60020009}}},
        {"{00000011-0002-0003-0405-060708090A0B}", {{"Fired", 0x6002000A}, {"Size", 3}}}};
    EXPECT_TRUE(cls.UpdateDISPIDs__(library, *std::make_unique<ComExportServices>(Services())));
    // Names compare with their case; the event comes from the event interface.
    EXPECT_EQ((std::vector<std::int32_t>{Id(cls, 0), Id(cls, 1), Id(cls, 2), Id(cls, 3)}),
              (std::vector<std::int32_t>{0x60020004, -1, 0x6002000A, 7}));
    EXPECT_EQ(StoredId(4), 0x60020004);
    EXPECT_EQ(StoredId(6), 0x6002000A);

    ComExportServices services = Services();
    // A library that isn't there gives false without a word, while one that can't be read also
    // prints its error code in hexadecimal. The single line expected below covers both calls.
    EXPECT_FALSE(cls.UpdateDISPIDs__(Path("missing.tlb"), services));
    reader_.failure = static_cast<long>(0x80029C4A);
    EXPECT_FALSE(cls.UpdateDISPIDs__(library, services));
    EXPECT_EQ(engine_->output, Names{"Error while reading typelib: 0x80029C4A"});
}

TEST(ComExportNameCheck, TextsThatMayReachTheSourcesLibraryAndRegistry)
{
    EXPECT_TRUE(IsGuidInitializerText("{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }"));
    // Blanks are free between the parts and at the end, and hexadecimal digits may be capitals.
    EXPECT_TRUE(IsGuidInitializerText("{0x1,0x2,0x3,{0x4,0x5,0x6,0x7,0x8,0x9,0xa,0xB}}  "));
    // In turn: empty text, something after the closing brace, a brace too many, seven bytes
    // instead of eight, a second number that needs more than 16 bits, and the registry's way of
    // writing a GUID.
    for (const char* refused : {"", "{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} };",
                                "{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} } }",
                                "{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa} }",
                                "{ 0x1, 0x10000, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }",
                                "{8DE746C9-2D31-49F8-87BD-D32AB8E8B4A2}"})
        EXPECT_FALSE(IsGuidInitializerText(refused)) << refused;
    for (const char* progId : {"ledger", "Acme.Ledger", "_a.b2"})
        EXPECT_TRUE(IsProgIDText(progId)) << progId;
    // Every part between dots has to be a C++ name of its own, so an empty part, a blank, a
    // keyword, a leading digit and a quote each refuse the whole text.
    for (const char* progId : {"", ".ledger", "ledger.", "a..b", "Acme Ledger", "class", "a.2b", "a\"b"})
        EXPECT_FALSE(IsProgIDText(progId)) << progId;
    EXPECT_TRUE(IsQuotableFileName("C:\\libs\\given lib.tlb"));
    // A quote or a line break would end the quoted name in the resource script early; blanks and
    // backslashes do no harm there.
    EXPECT_FALSE(IsQuotableFileName("given\".tlb"));
    EXPECT_FALSE(IsQuotableFileName("given\r\n.tlb"));
}

TEST_F(DispatchIdTest, AClassIsCheckedByItsNamesAndGUIDs)
{
    clsOLEClass& cls = GatherCheck({"COM_EXPORT long Size(long count);"}, "");
    EXPECT_EQ(ClassProblems(cls), Names{});
    // The fields are spoiled in the gathered class itself, without going through the project. All
    // three problems come back from one call, so the check doesn't stop at the first.
    cls.ExternName = "Che ck";
    cls.SinkGUID = "{ 0x1 }";
    cls.m_methods[0].method.Name = "int";
    EXPECT_EQ(ClassProblems(cls), (Names{"Class CCheck: external name 'Che ck' is not a legal C++ name",
                                          "Class CCheck: event GUID '{ 0x1 }' is not a GUID in C initializer form",
                                          "Class CCheck: member 'int' is not a legal C++ name"}));
    EXPECT_EQ(SettingProblems("ledger", "{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }"), Names{});
}

} // namespace
} // namespace cbuilder::comexport::testing
