// The texts the COM export writes, byte for byte: a class's dual interface
// block, its dispatch-id enumeration and its implementation block, the
// type library calls made for it, and the texts of new members.
#include "ComExportFixture.h"

#include "NewMemberTexts.h"
#include "UtilsProjectSettings.h"

namespace cbuilder::comexport::testing {
namespace {

using Names = std::vector<std::string>;

// Builds a class by parsing real declarations instead of filling in members by hand, so the tests
// cover the way from header text to written block. ReadClass makes the class, and Calls gives the
// log of what MakeTLib asks of a type library.
class ClassTextTest : public ComExportTest {
protected:
    // A class whose members are read from a header of one declaration a
    // line, each with its name and id.
    clsOLEClass ReadClass(const std::vector<std::tuple<std::string, std::string, std::int32_t>>& members)
    {
        std::string header = "// header\r\n";
        for (const auto& member : members)
            header += std::get<1>(member) + "\r\n";
        LoadText(header);
        clsOLEClass cls(library_, TypeTable());
        cls.Name = "CCounter";
        cls.ExternName = "Counter";
        // The three GUIDs differ only in their first number, which shows in the expected texts
        // where each one ends up: 0x1 in GetCLSID and the interface, 0x11 in GetSinkCLSID and the
        // event interface, 0x21 in GetCoCLSID and the coclass.
        cls.OutGUID = "{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }";
        cls.SinkGUID = "{ 0x11, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }";
        cls.ClassGUID = "{ 0x21, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }";
        for (std::size_t i = 0; i < members.size(); ++i) {
            clsOLEMEthod member = MemberAt(std::get<0>(members[i]), static_cast<std::int32_t>(i) + 2);
            // The declarations carry no dispatch id, so the test sets it here; the enumeration and
            // the BeginMethod calls are checked against it.
            member.m_dispid = std::get<2>(members[i]);
            cls.m_methods.push_back({"p_" + std::to_string(i + 1), std::move(member)});
        }
        return cls;
    }

    Names Calls(const clsOLEClass& cls)
    {
        // The log belongs to the fixture and outlives one call, so it is emptied first. The caller
        // gets a copy, which a later clear does not touch.
        log_->clear();
        RecordingTypeLib tlib(*os_, log_);
        cls.MakeTLib(tlib);
        return *log_;
    }
};

TEST_F(ClassTextTest, TheHeaderBlockEnumerationAndImplementationBlock)
{
    // The members cover a get and put pair sharing id 1, a method with a result, one without, and
    // an event. Their ids include negative ones and one above 0x60000000, for the hex form in the
    // enumeration.
    const clsOLEClass cls = ReadClass({{"Name", "COM_EXPORT_PROPGET HRESULT Name(BSTR* outValue);", 1},
                                       {"Name", "COM_EXPORT_PROPLET HRESULT Name(char* NewValue);", 1},
                                       {"Add", "COM_EXPORT long Add(long a,BOOL b);", -1},
                                       {"Touch", "COM_EXPORT void Touch(LPCSTR text, long* count);", -550},
                                       {"Changed", "COM_EVENT void Changed(long count);", 0x60020001}});
    // The event is left out, so five members give four lines. Parameter types are changed for COM:
    // long becomes int, BOOL becomes VARIANT_BOOL, and char* and LPCSTR become BSTR, while long*
    // and the return type long stay as they are.
    EXPECT_EQ(cls.MakeDefinitionText__(), "\tMAKE_DUAL_INTERFACE(CCounter,Counter)\r\n"
                                          "\t\tCOM_METHOD(HRESULT,get_Name)(BSTR* outValue);\r\n"
                                          "\t\tCOM_METHOD(HRESULT,set_Name)(BSTR NewValue);\r\n"
                                          "\t\tCOM_METHOD(long,Add)(int a,VARIANT_BOOL b);\r\n"
                                          "\t\tCOM_METHOD(void,Touch)(BSTR text,long* count);\r\n"
                                          "\tEND_DUAL_INTERFACE(CCounter,Counter)");
    // The event does appear here. The get has its own prefix, since get and put would otherwise
    // both define DISPID_Name in one enumeration. Ids are written as unsigned 32-bit hex: -1 gives
    // 0xFFFFFFFF, and -550, which is minus 0x226, gives 0xFFFFFDDA.
    EXPECT_EQ(cls.MakeDISPIDEnum__(), "\tenum enumDISPIDs {\r\n"
                                      "\t\tDISPID_PROPGET_Name = 0x1,\r\n"
                                      "\t\tDISPID_Name = 0x1,\r\n"
                                      "\t\tDISPID_Add = 0xFFFFFFFF,\r\n"
                                      "\t\tDISPID_Touch = 0xFFFFFDDA,\r\n"
                                      "\t\tDISPID_Changed = 0x60020001,\r\n"
                                      "\t};\r\n");
    // Each wrapper takes the COM types and calls the class's own function. The get_ and set_
    // prefixes exist only on the outside: both call pThis->Name and leave the choice to
    // overloading. Strings pass through OLE2STRING, other arguments go on unchanged, and a void
    // function is called without return.
    EXPECT_EQ(cls.MakeImplementationText__(),
              "IMPLEMENT_DUAL_INTERFACE\r\n"
              "HRESULT __stdcall CCounter::XCounter::get_Name(BSTR* outValue)\r\n{\r\n"
              "\tMAKE_THIS_POINTER(CCounter,Counter)\r\n\treturn pThis->Name(outValue);\r\n}\r\n"
              "HRESULT __stdcall CCounter::XCounter::set_Name(BSTR NewValue)\r\n{\r\n"
              "\tMAKE_THIS_POINTER(CCounter,Counter)\r\n\treturn pThis->Name(OLE2STRING(NewValue));\r\n}\r\n"
              "long __stdcall CCounter::XCounter::Add(int a,VARIANT_BOOL b)\r\n{\r\n"
              "\tMAKE_THIS_POINTER(CCounter,Counter)\r\n\treturn pThis->Add(a,b);\r\n}\r\n"
              "void __stdcall CCounter::XCounter::Touch(BSTR text,long* count)\r\n{\r\n"
              "\tMAKE_THIS_POINTER(CCounter,Counter)\r\n\tpThis->Touch(OLE2STRING(text),count);\r\n}\r\n"
              "CLSID const& CCounter::GetCLSID()\r\n{\r\n"
              "static CLSID const clsid = { 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} };\r\n"
              "\treturn clsid;\r\n}\r\n"
              "CLSID const& CCounter::GetCoCLSID()\r\n{\r\n"
              "static CLSID const clsid = { 0x21, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} };\r\n"
              "\treturn clsid;\r\n}\r\n"
              "CLSID const& CCounter::GetSinkCLSID()\r\n{\r\n"
              "static CLSID const clsid = { 0x11, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} };\r\n"
              "\treturn clsid;\r\n}\r\n"
              "END_IMPLEMENT_DUAL_INTERFACE");

    // A class without members keeps the opening and closing macros and an enumeration with no
    // entries, so the blocks are still there to be found and replaced.
    const clsOLEClass empty = ReadClass({});
    EXPECT_EQ(empty.MakeDefinitionText__(),
              "\tMAKE_DUAL_INTERFACE(CCounter,Counter)\r\n\tEND_DUAL_INTERFACE(CCounter,Counter)");
    EXPECT_EQ(empty.MakeDISPIDEnum__(), "\tenum enumDISPIDs {\r\n\t};\r\n");
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with these lines. The GUID functions follow the macro directly, with no
    // wrapper between.
    EXPECT_EQ(empty.MakeImplementationText__().rfind("IMPLEMENT_DUAL_INTERFACE\r\nCLSID const& CCounter::GetCLSID()", 0),
              0u);
}

TEST_F(ClassTextTest, TheTypeLibraryCallsOfAClassWithTheirFlagsAndTotals)
{
    // The signatures are chosen for the rules on pointers: a get and a put with the same kind of
    // pointer, an HRESULT-like result whose last parameter is not called out, a void method with
    // one OUT name and one plain pointer, and an event.
    const clsOLEClass cls = ReadClass({{"Total", "COM_EXPORT_PROPGET HRESULT Total(long* outValue);", 1},
                                       {"Total", "COM_EXPORT_PROPSET HRESULT Total(long* NewValue);", 1},
                                       {"Find", "COM_EXPORT SCODE Find(long key, BSTR* found);", 2},
                                       {"Swap", "COM_EXPORT void Swap(short* OUTleft, short* right);", -1},
                                       {"Fired", "COM_EVENT void Fired(long* outCount);", 3}});
    // The list stands in parentheses because the preprocessor would split the macro's arguments at
    // the commas inside braces. In BeginMethod the third value is the number of parameters and the
    // last the dispatch id; EndMethod gets the position within its interface, which starts again
    // at 0 for events. Both interfaces are opened with the total 5, the count of all members,
    // although four methods go into one and one event into the other. A long is 3 and a long* 259,
    // so a pointer adds 256.
    EXPECT_EQ(Calls(cls),
              (Names{"BeginInterface(Counter,{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} },5,0)",
                     // "out" first makes the pointer in and out, the HRESULT rule then the return value.
                     "BeginMethod(Total,25,1,0,1)", "SetMethodType(2)", "AddParam(0,outValue,259,0)",
                     "SetParamType(0,3)", "SetParamType(0,10)", "EndMethod(0)",
                     // A put's pointer is never the return value.
                     "BeginMethod(Total,25,1,0,1)", "SetMethodType(8)", "AddParam(0,NewValue,259,0)", "EndMethod(1)",
                     // A method returning HRESULT returns its last pointer, whatever its name.
                     "BeginMethod(Find,25,2,0,2)", "SetMethodType(1)", "AddParam(0,key,3,0)",
                     "AddParam(1,found,264,0)", "SetParamType(1,10)", "EndMethod(2)",
                     "BeginMethod(Swap,24,2,0,-1)", "SetMethodType(1)", "AddParam(0,OUTleft,258,0)",
                     "SetParamType(0,3)", "AddParam(1,right,258,0)", "EndMethod(3)", "EndInterface()",
                     "BeginDISPInterface(Counter_events,{ 0x11, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, "
                     "0xb} },5,0)",
                     "BeginMethod(Fired,24,1,-1,3)", "SetMethodType(1)", "AddParam(0,outCount,259,0)",
                     "SetParamType(0,3)", "EndMethod(0)", "EndInterface()",
                     "EndCoClass(Counter,{ 0x21, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} })"}));

    // Without events there is no event interface, but the coclass.
    const clsOLEClass methodsOnly = ReadClass({{"Size", "COM_EXPORT long Size();", 4}});
    // The total is 1 here, the single member. A plain long result is logged as 3, and with no
    // parameters no AddParam call comes between SetMethodType and EndMethod.
    EXPECT_EQ(Calls(methodsOnly),
              (Names{"BeginInterface(Counter,{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} },1,0)",
                     "BeginMethod(Size,3,0,0,4)", "SetMethodType(1)", "EndMethod(0)", "EndInterface()",
                     "EndCoClass(Counter,{ 0x21, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} })"}));
    // With no members nothing is called, not even EndCoClass.
    EXPECT_EQ(Calls(ReadClass({})), Names{});
}

TEST(NewMemberTexts, DeclarationsOfEveryKind)
{
    struct Case {
        NewMemberKind kind;
        Names params;
        NewMemberDeclaration expected;
    };
    // The kind decides where the type goes. A method returns it; a property returns HRESULT and
    // carries the type in an extra last parameter, after any index: "short index" gives
    // Total(short index,long* outValue) for a get. An event is void whatever type is passed.
    const Case cases[] = {
        {NewMemberKind::method, {"long a", " BSTR b "}, {"COM_EXPORT long", "Total(long a,BSTR b)"}},
        {NewMemberKind::method, {}, {"COM_EXPORT long", "Total()"}},
        {NewMemberKind::propertyGet, {}, {"COM_EXPORT_PROPGET HRESULT", "Total(long* outValue)"}},
        {NewMemberKind::propertyGet, {"short index"}, {"COM_EXPORT_PROPGET HRESULT", "Total(short index,long* outValue)"}},
        {NewMemberKind::propertyPut, {}, {"COM_EXPORT_PROPLET HRESULT", "Total(long NewValue)"}},
        {NewMemberKind::propertyPutByReference, {"short index"},
         {"COM_EXPORT_PROPSET HRESULT", "Total(short index,long NewValue)"}},
        {NewMemberKind::event, {"long a"}, {"COM_EVENT void", "Total(long a)"}},
    };
    for (const Case& c : cases) {
        // Name and type are passed with blanks around them, as is " BSTR b " in the first case;
        // the expected texts have none, so trimming is part of the check.
        const NewMemberDeclaration made = MakeNewMemberDeclaration(c.kind, " Total ", " long ", c.params);
        EXPECT_EQ(made.FnType, c.expected.FnType);
        EXPECT_EQ(made.FnDeclaration, c.expected.FnDeclaration);
    }
}

TEST(NewMemberTexts, BodiesHandTheClientWhatItOwns)
{
    struct Case {
        std::string type;
        std::string get;
        std::string put;
        NewMemberVariable variable;
    };
    // The stored type may differ from the property's: a BSTR is kept as VelkString and converted
    // with ToOLE on the way out. For a VARIANT, VariantInit has to come before VariantCopy,
    // because VariantCopy first clears its destination and would otherwise try to free whatever
    // the uninitialized memory seems to hold. That body also returns VariantCopy's own result, so
    // a failed copy reaches the client.
    const Case cases[] = {
        {"long", "{\r\n\t*outValue = m_Total;\r\n\treturn S_OK;\r\n}", "{\r\n\tm_Total = NewValue;\r\n\treturn S_OK;\r\n}",
         {"long", "m_Total"}},
        {"BSTR", "{\r\n\t*outValue = m_Total.ToOLE();\r\n\treturn S_OK;\r\n}",
         "{\r\n\tm_Total = NewValue;\r\n\treturn S_OK;\r\n}", {"VelkString", "m_Total"}},
        // A copy of the variant, not its bits: the client frees what it gets.
        {"VARIANT", "{\r\n\tVariantInit(outValue);\r\n\treturn VariantCopy(outValue, &m_Total);\r\n}",
         "{\r\n\tm_Total = NewValue;\r\n\treturn S_OK;\r\n}", {"VelkVariant", "m_Total"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(MakePropertyGetBody("Total", c.type, true), c.get);
        EXPECT_EQ(MakePropertyPutBody("Total", c.type, true), c.put);
        const NewMemberVariable variable = MakePropertyVariable("Total", c.type);
        EXPECT_EQ(variable.VarType, c.variable.VarType);
        EXPECT_EQ(variable.varName, c.variable.varName);
    }
    // An interface: a reference for the client, one kept by the object, and
    // null until the first put.
    for (const char* type : {"IDispatch*", "IUnknown*", "LPDISPATCH", "LPUNKNOWN"}) {
        SCOPED_TRACE(type);
        // The pointer is tested before AddRef, so a property never set hands out null and still
        // succeeds.
        EXPECT_EQ(MakePropertyGetBody("Peer", type, true),
                  "{\r\n\t*outValue = m_Peer;\r\n\tif (*outValue)\r\n\t\t(*outValue)->AddRef();\r\n\treturn S_OK;\r\n}");
        // The new pointer gets its reference before the old one is released. If the same object is
        // put again while this is its last reference, the count goes from 1 to 2 and back to 1;
        // the other way round it would reach 0 and the object would be destroyed while still in
        // use.
        EXPECT_EQ(MakePropertyPutBody("Peer", type, true),
                  "{\r\n\tif (NewValue)\r\n\t\tNewValue->AddRef();\r\n\tif (m_Peer)\r\n\t\tm_Peer->Release();\r\n"
                  "\tm_Peer = NewValue;\r\n\treturn S_OK;\r\n}");
        // The initial value travels inside the variable's name. The put body depends on it: its
        // first call tests m_Peer, and an indeterminate pointer would pass the test and be
        // released.
        EXPECT_EQ(MakePropertyVariable("Peer", type).varName, "m_Peer = NULL");
    }
    // Without a member variable the type no longer matters: VARIANT and IDispatch*, which have
    // bodies of their own above, both get the plain placeholder.
    EXPECT_EQ(MakePropertyGetBody("Total", "VARIANT", false),
              "{\r\n\t//Put property-get code here, or return error\r\n\treturn S_OK;\r\n}");
    EXPECT_EQ(MakePropertyPutBody("Total", "IDispatch*", false),
              "{\r\n\t//Put property-set code here, or return error\r\n\treturn S_OK;\r\n}");
    // The call text is taken over as it is, with its tab and line end; only the braces and the
    // marker line are added, so the caller must pass a complete line.
    EXPECT_EQ(MakeEventBody("\tFireEvent(DISPID_Ended, DISPATCH_METHOD, VT_VOID, NULL, NULL);\r\n"),
              "{\r\n//OLE WIZARD GENERATED CODE\r\n\tFireEvent(DISPID_Ended, DISPATCH_METHOD, VT_VOID, NULL, NULL);\r\n}");
}

TEST_F(ComExportTest, ABlockGoesBeforeTheFirstExportOrUnderANewPublicLabel)
{
    // The name after @@ becomes the external name: it comes back as the second argument of
    // MAKE_DUAL_INTERFACE and EXPORT_COM_CLASS below.
    const std::string tagText = "@@Plain|{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }|"
                                "{ 0x11, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }|"
                                "{ 0x21, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }|3";
    // A class with no member yet: its header block and enumeration stand
    // where a public member would go; the implementation file gets no block.
    OpenWritten({{"Plain.h", "class CPlain : public VelkCOMServerItem\r\n{\r\nprotected:\r\n\tint m_count;\r\n};\r\n"},
                 {"Plain.cpp", "#include \"stdafx.h\"\r\nvoid CPlain::Helper()\r\n{\r\n}\r\n"},
                 {"demo.cpp", "//[[ COM EXPORT DATA\r\n//]]\r\nvoid Demo::Run()\r\n{\r\n}\r\n"}},
                "file 1 Plain.cpp\nfile 1 demo.cpp\nfile 2 Plain.h\ntag CPlain " + tagText + "\n");
    // The files have to be written and opened before this; every check below reads what the pass
    // left on disk, in the output or in the log.
    RunPass();
    EXPECT_EQ(engine_->output, Names{"Updating 1 COM classes"});
    // The enumeration goes in after the last member and so falls under protected, while the
    // interface block brings its own public label, as the class has none. The whole file is
    // compared, so a stray blank or line end fails too.
    EXPECT_EQ(ReadFile(Path("Plain.h")), "class CPlain : public VelkCOMServerItem\r\n{\r\nprotected:\r\n\tint m_count;\r\n"
                                         "\tenum enumDISPIDs {\r\n\t};\r\n"
                                         "public:\r\n\tMAKE_DUAL_INTERFACE(CPlain,Plain)\r\n\tEND_DUAL_INTERFACE(CPlain,Plain)\r\n"
                                         "};\r\n\r\n")
        << "the editor ends its text with an empty line";
    // Compared whole as well, to show that the pass leaves this file's text as it was.
    EXPECT_EQ(ReadFile(Path("Plain.cpp")), "#include \"stdafx.h\"\r\nvoid CPlain::Helper()\r\n{\r\n}\r\n");
    // A class without public functions is exported as a private one.
    EXPECT_NE(ReadFile(Path("demo.cpp")).find("IMPLEMENT_COM_APP(Demo)\r\nEXPORT_COM_CLASS(CPlain,Plain,CLASS_PRIVATE)\r\n"
                                              "END_IMPLEMENT_COM_APP(demo)\r\n//]]"),
              std::string::npos);
    // The type library is still created and closed, with nothing between. The GUID is read from
    // the project's settings after the pass, so the expected text follows the stored value instead
    // of fixing one here.
    EXPECT_EQ(*log_, (Names{"Create(" + Path("demo.tlb") + ",demo,"
                                + GetINILine(library_, "COM", "AppGUID", "") + ")",
                            "EndLib()"}))
        << "no interface for a class without members";
}

} // namespace
} // namespace cbuilder::comexport::testing
