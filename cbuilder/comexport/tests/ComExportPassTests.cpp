// The build step on the ledger fixture project and on small projects of the
// tests' own: what it writes (byte for byte against the golden files), when
// it writes nothing, what it prints, and how a failure is handled.
#include "ComExportFixture.h"

#include "ProcedureSteps.h"
#include "ProjectModel.h"
#include "UtilsText.h"

#include <filesystem>

namespace cbuilder::comexport::testing {
namespace {

using Names = std::vector<std::string>;

// Each line gets its line feed, the last one too, since the result is compared whole with a golden
// file.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Every member function of that name in the class's header holds the id.
void ExpectIds(ProjectTree& project, const std::string& className, const std::string& member, std::int32_t id)
{
    std::unique_ptr<ClassObject> cls = project.files().FindClass(className, FILETYPE_DEFINITION);
    // A failed ASSERT leaves this helper only; the calling test goes on with its next line.
    ASSERT_TRUE(cls);
    // Counting the matches makes a misspelled or vanished member fail, where the loop alone would
    // pass without comparing anything. A property's get and put both have the name, so both must
    // hold the id.
    int found = 0;
    for (std::int32_t index = 1; index <= cls->CountFunc(); ++index) {
        const MemberItem item = cls->func(index);
        if (item.Name == member) {
            EXPECT_EQ(item.UserId, id) << member;
            ++found;
        }
    }
    EXPECT_GT(found, 0) << member;
}

const Names ledgerSources = {"Account.cpp", "Account.h", "Clerk.cpp", "Clerk.h", "Journal.cpp", "Journal.h",
                             "Ledger.cpp", "Ledger.h", "Memo.cpp", "Memo.h", "Token.cpp", "Token.h",
                             "Vault.cpp", "Vault.h", "resource.rc", "stdafx.cpp", "stdafx.h"};

// The count of 5 is one more than the classes written, because an out-of-date class without an
// export is counted too. The first comparison shows which files the pass changed and the second
// that each came out as the golden one.
TEST_F(ComExportTest, TheLedgerBuildWritesTheGoldenSourcesAndLibrary)
{
    OpenLedger();
    RunPass();
    EXPECT_EQ(engine_->output, Names{"Updating 5 COM classes"});
    EXPECT_EQ(FilesDifferingFrom("ledger"), (Names{"Account.cpp", "Account.h", "Clerk.cpp", "Clerk.h", "Ledger.cpp",
                                                   "Token.cpp", "Token.h", "Vault.cpp", "Vault.h", "resource.rc"}));
    EXPECT_EQ(FilesDifferingFrom("ledger-built"), Names{});
    std::string calls = Joined(*log_);
    // The test's folder stands in the recorded calls and would differ from the golden text, so a
    // fixed mark takes its place.
    Replace(calls, folder_, "%FOLDER%");
    EXPECT_EQ(calls, ComExportData("ledger-built/typelib-calls.txt"));
    // The application class is written as the model spells it, not as the
    // project file is named.
    EXPECT_NE(ReadFile(Path("Ledger.cpp")).find("IMPLEMENT_COM_APP(Ledger)"), std::string::npos);

    // One build leaves the project holding the ids that the library and the
    // sources hold: those of the earlier library, and free ones.
    EXPECT_EQ(parsed_->saves, 1);
    EXPECT_EQ(resourceTouches_, 1);
    ExpectIds(*parsed_, "CAccount", "Owner", 1);
    // Deposit and Changed get the ids that the earlier library's table holds. Balance isn't in
    // that table and takes the first free id, 0x60020000.
    ExpectIds(*parsed_, "CAccount", "Balance", 0x60020000);
    ExpectIds(*parsed_, "CAccount", "Deposit", 0x60020007);
    ExpectIds(*parsed_, "CAccount", "Changed", 0x60020011);
    ExpectIds(*parsed_, "CAccount", "Fee", 0x60020008);
    EXPECT_EQ(reader_.opened, (Names{Path("ledger.tlb"), Path("ledger.tlb")}))
        << "CAccount and CClerk had members without id, CToken and CVault none";
    // Free ids are counted for each class by itself, so CClerk's member may hold the same
    // 0x60020000 as Balance in CAccount.
    ExpectIds(*parsed_, "CClerk", "CommandLine", 0x60020000);
}

TEST_F(ComExportTest, WithNothingNewerTheNextBuildChangesNoByteAndNoTime)
{
    OpenLedger();
    RunPass();
    std::map<std::string, std::int64_t> times;
    for (const std::string& name : ledgerSources)
        times[name] = WriteTime(name);
    times["ledger.tlb"] = WriteTime("ledger.tlb");
    const std::string project = ReadFile(Path("ledger.vkp"));
    // Output and log would otherwise still hold the first build's entries. The saves and touches
    // are not reset, so the 1 expected below is that of the first build.
    engine_->output.clear();
    log_->clear();

    RunPass();
    EXPECT_EQ(engine_->output, Names{"Updating 0 COM classes"});
    EXPECT_TRUE(log_->empty());
    for (const auto& [name, time] : times)
        EXPECT_EQ(WriteTime(name), time) << name;
    EXPECT_EQ(parsed_->saves, 1);
    EXPECT_EQ(resourceTouches_, 1);
    EXPECT_EQ(ReadFile(Path("ledger.vkp")), project);
}

TEST_F(ComExportTest, ANewerHeaderRegeneratesEveryClassAndAnUnchangedClassSavesNoSource)
{
    OpenLedger();
    RunPass();
    // One unit past the library's time is enough to make the header newer. The times are noted
    // after this change, so Clerk.h is also held to the time set here.
    const std::int64_t later = WriteTime("ledger.tlb") + 1;
    os_->SetFileTimes(Path("Clerk.h"), later);
    std::map<std::string, std::int64_t> times;
    for (const std::string& name : ledgerSources)
        times[name] = WriteTime(name);
    const std::size_t firstCalls = log_->size();
    engine_->output.clear();

    RunPass();
    EXPECT_EQ(engine_->output, Names{"Updating 1 COM classes"});
    // The log was not cleared, so twice the first count means that the second pass made as many
    // calls as the first, although only one class was out of date. A type library is written
    // whole, with all its classes.
    EXPECT_EQ(log_->size(), 2 * firstCalls) << "the whole library again";
    for (const auto& [name, time] : times)
        EXPECT_EQ(WriteTime(name), time) << name;
    // The new library is newer than the touched header again, which is what lets a following build
    // find nothing to do.
    EXPECT_GT(WriteTime("ledger.tlb"), later);
    EXPECT_EQ(parsed_->saves, 2);
    EXPECT_EQ(resourceTouches_, 2);
}

TEST_F(ComExportTest, TheGatheringTakesTaggedClassesWithTheBaseOrAlsoUntaggedOnesForTheWizard)
{
    OpenLedger();
    // Puts name, external name and scope into one text, so a wrong field shows in the failure
    // message. An untagged class has an empty middle and scope 0, as in "CMemo::0".
    auto names = [](const clsOLEClasses& classes) {
        Names found;
        for (const std::unique_ptr<clsOLEClass>& cls : classes.m_classes)
            found.push_back(cls->Name + ":" + cls->ExternName + ":" + std::to_string(cls->Scope));
        return found;
    };
    std::unique_ptr<clsOLEClasses> build = Gather(true);
    EXPECT_EQ(names(*build), (Names{"CAccount:Account:3", "CClerk:Clerk:2", "CToken:Token:1", "CVault:Vault:0"}));
    EXPECT_EQ(build->UpdateCount(), 5) << "CJournal is out of date too";
    EXPECT_EQ(build->ListedCount(), 7);
    EXPECT_EQ(build->ServerProgID(), "ledger");
    EXPECT_EQ(build->TLBFileName(), Path("ledger.tlb"));
    std::unique_ptr<clsOLEClasses> wizard = Gather(false);
    EXPECT_EQ(names(*wizard),
              (Names{"CAccount:Account:3", "CClerk:Clerk:2", "CToken:Token:1", "CVault:Vault:0", "CMemo::0"}));
    // Gathering for the wizard counts nothing as out of date, even though the same sources gave 5
    // a moment ago.
    EXPECT_EQ(wizard->UpdateCount(), 0);

    // Members follow the header's lines; the keys count every public function
    // (the constructor and destructor included), so they are not consecutive.
    const clsOLEClass& account = *build->m_classes[0];
    // ASSERT, because the lines below index into the list. The 19 members run from p_3 to p_21:
    // the constructor and destructor use up the first two numbers.
    ASSERT_EQ(account.m_methods.size(), 19u);
    EXPECT_EQ(account.m_methods[0].key, "p_3");
    EXPECT_EQ(account.m_methods[0].method.Name, "Owner");
    EXPECT_TRUE(account.m_methods[0].method.PropGet());
    EXPECT_EQ(account.m_methods.back().key, "p_21");
    EXPECT_TRUE(account.m_methods.back().method.IsEventProc());
    // The numbering starts again in each class, and here the first public function is already an
    // exported one.
    EXPECT_EQ(build->m_classes[2]->m_methods[0].key, "p_1");
}

TEST_F(ComExportTest, TouchingTheLibraryMakesItOlderThanAnySource)
{
    OpenLedger();
    RunPass();
    std::unique_ptr<clsOLEClasses> classes = Gather(true);
    EXPECT_EQ(classes->UpdateCount(), 0);
    // The first gathering found nothing to do, so the 5 at the end can come only from the
    // library's changed time. This is a way to force a full build without touching a source.
    classes->TouchTLBFile();
    for (const std::string& name : ledgerSources)
        EXPECT_LT(WriteTime("ledger.tlb"), WriteTime(name)) << name;
    EXPECT_EQ(Gather(true)->UpdateCount(), 5);
}

TEST_F(ComExportTest, AProjectWithoutTaggedClassesWritesNothing)
{
    // The class has the base and a marked member but no tag line in the manifest, which is enough
    // to keep it out of the build.
    OpenWritten({{"Plain.h", "class CPlain : public VelkCOMServerItem\r\n{\r\npublic:\r\n\tCOM_EXPORT long Size();\r\n};\r\n"},
                 {"Plain.cpp", "long CPlain::Size()\r\n{\r\n\treturn 0;\r\n}\r\n"}},
                "file 1 Plain.cpp\nfile 2 Plain.h\n");
    const std::string header = ReadFile(Path("Plain.h"));
    // The second round shows that the first left nothing behind that would count as out of date.
    // Output piles up over both rounds, hence the look at its last line.
    for (int build = 0; build < 2; ++build) {
        RunPass();
        EXPECT_EQ(engine_->output.back(), "Updating 0 COM classes");
    }
    EXPECT_EQ(ReadFile(Path("Plain.h")), header);
    EXPECT_TRUE(log_->empty());
    EXPECT_EQ(parsed_->saves, 0);
    EXPECT_EQ(resourceTouches_, 0);
}

TEST_F(ComExportTest, OutOfDateClassesOfWhichNoneIsExportableLeaveThePlaceholderInTheScript)
{
    OpenLedger();
    // Emptying the user data removes the tag, so no class is left to export, but CJournal still
    // counts as out of date. The script's block is then rewritten with its placeholder and no
    // library writer is used.
    for (const char* cls : {"CAccount", "CClerk", "CToken", "CVault"})
        parsed_->FindClass(cls, FILETYPE_DEFINITION)->SetUserData("");
    RunPass();
    EXPECT_EQ(engine_->output, Names{"Updating 1 COM classes"});
    EXPECT_EQ(FilesDifferingFrom("ledger"), Names{"resource.rc"});
    EXPECT_NE(ReadFile(Path("resource.rc")).find("//[[ TYPELIB\r\n// TLB file goes here!\r\n//]]"), std::string::npos);
    EXPECT_TRUE(log_->empty());
}

TEST_F(ComExportTest, AProtectedLibraryOnlyPointsTheScriptAtTheOutsideFile)
{
    OpenLedger();
    const std::string settings = Path("ledger.vkp.ini");
    // With this setting the pass doesn't even print its count of classes. The settings file shows
    // up as different only because the test itself writes to it.
    os_->WriteProfileValue(settings, "TLB_File", "DontTouchTLB", "1");
    RunPass();
    EXPECT_TRUE(engine_->output.empty());
    EXPECT_EQ(FilesDifferingFrom("ledger"), Names{"ledger.vkp.ini"}) << "no outside file named";

    // Only the file name goes into the script; the folder in front of it is dropped.
    os_->WriteProfileValue(settings, "TLB_File", "TLBFile", "outside\\given.tlb");
    RunPass();
    EXPECT_TRUE(engine_->output.empty());
    EXPECT_EQ(FilesDifferingFrom("ledger"), (Names{"ledger.vkp.ini", "resource.rc"}));
    EXPECT_NE(ReadFile(Path("resource.rc")).find("//[[ TYPELIB\r\n1\tTYPELIB DISCARDABLE\t\"given.tlb\"\r\n//]]"),
              std::string::npos);
    EXPECT_TRUE(log_->empty());

    // A name that would end the script's quotes is refused.
    os_->WriteProfileValue(settings, "TLB_File", "TLBFile", "evil\".tlb\"\r\n2 TYPELIB \"x.tlb");
    // The script already holds the entry of the run before, so it is compared with this copy and
    // not with the test data.
    const std::string script = ReadFile(Path("resource.rc"));
    RunPass();
    // The setting is read back only up to its line break, so the message shows the first line. The
    // quote in it is reason enough to refuse.
    EXPECT_EQ(engine_->output, (Names{"[TLB_File] TLBFile: 'evil\".tlb\"' holds a double quote or a control character",
                                      "ERROR: Error generating TLB file!"}));
    EXPECT_EQ(ReadFile(Path("resource.rc")), script);
}

TEST_F(ComExportTest, WithoutTheResourceScriptSettingTheScriptIsLeftAlone)
{
    OpenLedger();
    // The setting stops only the script; the sources are still written as in a full build.
    os_->WriteProfileValue(Path("ledger.vkp.ini"), "MINGW32-Debug", "CreateResourceFile", "0");
    RunPass();
    EXPECT_EQ(ReadFile(Path("resource.rc")), ComExportData("ledger/resource.rc"));
    EXPECT_EQ(ReadFile(Path("Account.h")), ComExportData("ledger-built/Account.h"));
}

TEST_F(ComExportTest, CraftedTagsAndSettingsPrintTheirLineAndKeepEveryByte)
{
    // The name and the first two GUIDs are in order, so the cases that add to this text fail on
    // the coclass GUID alone.
    const std::string accountTag = "@@Account|{ 0x8de746c9, 0x2d31, 0x49f8, { 0x87, 0xbd, 0xd3, 0x2a, 0xb8, 0xe8, 0xb4, 0xa2} }|"
                                   "{ 0x17376fb9, 0xd4c4, 0x4019, { 0x8a, 0xc9, 0x5c, 0x5a, 0x72, 0xa0, 0x60, 0x17} }|";
    struct Case {
        std::string tag;         // CAccount's, when not empty
        std::string progId;      // the ProgID setting, when not empty
        std::string appGuid;     // the application GUID, when not empty
        std::string line;
    };
    // Each case spoils one value. A GUID field is judged up to the next '|', so what follows its
    // closing brace belongs to it and is refused with it. A ProgID ends at its line break when
    // read back, which is why only its first line is reported.
    const Case cases[] = {
        // An empty external name field reads the dispatch GUID as the name.
        {"@@||{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }|{ 0x11, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, "
         "0x8, 0x9, 0xa, 0xb} }|3",
         "", "", "Class CAccount: external name '{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} }' is not a "
                 "legal C++ name"},
        {"@@Acc-ount", "", "", "Class CAccount: external name 'Acc-ount' is not a legal C++ name"},
        {accountTag + "{ 0x9514b9c8, 0xca60, 0x4f36, { 0x90, 0x50, 0xa6, 0x74, 0xe4, 0x53, 0xe8, 0xe7} }; int x|3", "", "",
         "Class CAccount: coclass GUID '{ 0x9514b9c8, 0xca60, 0x4f36, { 0x90, 0x50, 0xa6, 0x74, 0xe4, 0x53, 0xe8, 0xe7} "
         "}; int x' is not a GUID in C initializer form"},
        {accountTag + "{ 0xg514b9c8, 0xca60, 0x4f36, { 0x90, 0x50, 0xa6, 0x74, 0xe4, 0x53, 0xe8, 0xe7} }|3", "", "",
         "Class CAccount: coclass GUID '{ 0xg514b9c8, 0xca60, 0x4f36, { 0x90, 0x50, 0xa6, 0x74, 0xe4, 0x53, 0xe8, 0xe7} }' "
         "is not a GUID in C initializer form"},
        {"", "led\")\r\nint x(", "", "[TLB_File] ProgID: 'led\")' is not a list of C++ names joined by '.'"},
        {"", "Acme..Ledger", "", "[TLB_File] ProgID: 'Acme..Ledger' is not a list of C++ names joined by '.'"},
        {"", "", "{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} };system(\"x\")",
         "[COM] AppGUID: the application GUID '{ 0x1, 0x2, 0x3, { 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xa, 0xb} };system(\"x\")' "
         "is not a GUID in C initializer form"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SetUp();
        OpenLedger();
        if (!c.tag.empty())
            parsed_->FindClass("CAccount", FILETYPE_DEFINITION)->SetUserData(c.tag);
        const std::string settings = Path("ledger.vkp.ini");
        if (!c.progId.empty())
            os_->WriteProfileValue(settings, "TLB_File", "ProgID", c.progId);
        if (!c.appGuid.empty())
            os_->WriteProfileValue(settings, "COM", "AppGUID", c.appGuid);
        RunPass();
        // The count comes first, then the reason, then the general error line. The names are
        // checked before anything is written, so a bad value in one class also keeps the good
        // classes from being written.
        EXPECT_EQ(engine_->output, (Names{"Updating 5 COM classes", c.line, "ERROR: Error generating TLB file!"}));
        // A case that changes a setting makes the settings file differ by the test's own hand; any
        // other name in the list would be a file the pass wrote.
        const bool settingsChanged = !c.progId.empty() || !c.appGuid.empty();
        EXPECT_EQ(FilesDifferingFrom("ledger"), settingsChanged ? Names{"ledger.vkp.ini"} : Names{});
        EXPECT_TRUE(log_->empty());
        // Free ids are not stored either, so a refused build can be repeated from the same state.
        EXPECT_EQ(parsed_->saves, 0);
        EXPECT_EQ(resourceTouches_, 0);
        TearDown();
    }
}

TEST_F(ComExportTest, AWriterThatFailsGoesToTheErrorConventionsBox)
{
    OpenLedger();
    RunPass("EndLib");
    EXPECT_EQ(engine_->output, (Names{"Updating 5 COM classes", "ERROR: Error generating TLB file!"}));
    // The box names the class, the procedure and the step in which the writer failed, followed by
    // the error's own text.
    EXPECT_EQ(messages_->errors, Names{"clsOLEClasses.MakeTextRepresentations step 6: Access denied"});
    // Abort leaves the step: the application block and the script's entry
    // are not written.
    EXPECT_EQ(ReadFile(Path("Ledger.cpp")), ComExportData("ledger/Ledger.cpp"));
    EXPECT_EQ(ReadFile(Path("resource.rc")), ComExportData("ledger/resource.rc"));

    SetUp();
    OpenLedger();
    // Ignoring passes over the failed step only. The later ones still run, so the application
    // block and the script come out as in a good build.
    messages_->answer = ErrorAnswer::ignore;
    RunPass("EndLib");
    EXPECT_EQ(ReadFile(Path("Ledger.cpp")), ComExportData("ledger-built/Ledger.cpp"));
    EXPECT_EQ(ReadFile(Path("resource.rc")), ComExportData("ledger-built/resource.rc"));
}

TEST(ProcedureStepsTest, AFailingStepIsRunAgainPassedOverOrEndsTheProcedure)
{
    cbuilder::testing::RecordingMessages messages;
    int failures = 0;
    int runs = 0;
    // Throws on its first two runs and returns on the third, so answering retry each time gives 3
    // runs and true.
    auto failingTwice = [&] {
        ++runs;
        if (failures++ < 2)
            throw std::runtime_error("busy");
    };
    messages.answer = ErrorAnswer::retry;
    ProcedureSteps retried(&messages, "m", "p");
    EXPECT_TRUE(retried.Step(1, failingTwice));
    EXPECT_EQ(runs, 3);

    int told = 0;
    messages.answer = ErrorAnswer::ignore;
    ProcedureSteps ignored(&messages, "m", "p", [&] { ++told; });
    // An ignored failure still returns true, because the result says whether the procedure may go
    // on, not whether the step succeeded.
    EXPECT_TRUE(ignored.Step(1, [] { throw std::runtime_error("x"); }));
    EXPECT_TRUE(ignored.Step(2, [&] { ++runs; }));
    EXPECT_EQ(runs, 4);

    messages.answer = ErrorAnswer::abort;
    ProcedureSteps left(&messages, "m", "p", [&] { ++told; });
    EXPECT_FALSE(left.Step(1, [] { throw std::runtime_error("x"); }));
    // After an abort each later step returns false without running, so a caller may go on calling
    // steps and nothing more happens.
    EXPECT_FALSE(left.Step(2, [&] { ++runs; }));
    EXPECT_EQ(runs, 4);
    // The callback ran once for the ignored failure and once for the aborted one. The step refused
    // after the abort did not call it again.
    EXPECT_EQ(told, 2);
    // Every failure is shown, also those that are retried: two for the step run three times, one
    // ignored and one aborted.
    EXPECT_EQ(messages.errors, (Names{"m.p step 1: busy", "m.p step 1: busy", "m.p step 1: x", "m.p step 1: x"}));
}

TEST_F(ComExportTest, AMarkedDeclarationThatCannotBeReadIsToldAndAnUnmarkedOneIsNot)
{
    OpenLedger();
    std::string header = ReadFile(Path("Account.h"));
    // Both new declarations have the star next to the parameter's name, which the reader can't
    // take. Only the marked one is reported, as an unmarked function is no concern of the export.
    Replace(header, "\tCOM_EVENT void Closed();\r\n",
            "\tCOM_EVENT void Closed();\r\n\tCOM_EXPORT void Broken(long *p);\r\n\tlong Helper(long *p);\r\n");
    WriteFile(Path("Account.h"), header);
    // The header was written past the editor's engine, so no save was noticed and the project has
    // to be told to scan it again. Otherwise it would still hold the old lines.
    parsed_->FindFile(Path("Account.h"))->UpdateFile();
    RunPass();
    // The line about the parameter comes before the count because members are read while the
    // classes are gathered. It doesn't stop the build.
    EXPECT_EQ(engine_->output, (Names{"Account.h:34 - Error near parameter *p", "Updating 5 COM classes"}));
    EXPECT_EQ(ReadFile(Path("Account.cpp")), ComExportData("ledger-built/Account.cpp"));
}

TEST_F(ComExportTest, GUIDsMadeUpForAnIncompleteTagAreKeptInTheProject)
{
    OpenLedger();
    // This tag ends after the dispatch GUID; the event GUID, the coclass GUID and the scope are
    // left for the pass to fill in.
    const std::string partial = "@@Account|{ 0x8de746c9, 0x2d31, 0x49f8, { 0x87, 0xbd, 0xd3, 0x2a, 0xb8, 0xe8, 0xb4, 0xa2} }";
    parsed_->FindClass("CAccount", FILETYPE_DEFINITION)->SetUserData(partial);
    RunPass();
    const std::string tag = parsed_->FindClass("CAccount", FILETYPE_DEFINITION)->UserData();
    // What was given has to stay as it was, with the new fields behind it. ASSERT also makes sure
    // the text is long enough for the substr below.
    ASSERT_EQ(tag.rfind(partial + "|{ 0x", 0), 0u) << tag;
    ASSERT_EQ(tag.substr(tag.size() - 2), "|0") << "private, the default";
    // The new GUIDs are not known beforehand, so they are read from the saved tag and looked for
    // in the source. If the pass wrote one set and kept another, the next build would change the
    // class's identity.
    const ComExportTag saved = ReadComExportTag(*library_.file, tag, "CAccount");
    const std::string source = ReadFile(Path("Account.cpp"));
    EXPECT_NE(source.find("static CLSID const clsid = " + saved.SinkGUID + ";"), std::string::npos);
    EXPECT_NE(source.find("static CLSID const clsid = " + saved.ClassGUID + ";"), std::string::npos);
    EXPECT_NE(ReadFile(Path("Ledger.cpp")).find("EXPORT_COM_CLASS(CAccount,Account,CLASS_PRIVATE)"), std::string::npos);
}

TEST_F(ComExportTest, AFileWhoseChangedWindowTheUserWillNotSaveIsLeftAlone)
{
    OpenLedger();
    // The engine refuses to save this one file. The pass goes on, so the class's source and the
    // other headers are still written in full.
    engine_->refused.insert(Path("Account.h"));
    RunPass();
    EXPECT_EQ(ReadFile(Path("Account.h")), ComExportData("ledger/Account.h"));
    EXPECT_EQ(ReadFile(Path("Account.cpp")), ComExportData("ledger-built/Account.cpp"));
    EXPECT_EQ(ReadFile(Path("Clerk.h")), ComExportData("ledger-built/Clerk.h"));
}

TEST_F(ComExportTest, AShownWindowIsEditedInPlaceWithItsCaretKept)
{
    OpenLedger();
    EngineEditor& shown = engine_->Show(Path("Clerk.h"));
    shown.SetLineNum(3);
    shown.SetCol(5);
    RunPass();
    EXPECT_EQ(shown.LineNum(), 3);
    EXPECT_EQ(shown.Col(), 5);
    EXPECT_EQ(ReadFile(Path("Clerk.h")), ComExportData("ledger-built/Clerk.h"));
}

} // namespace
} // namespace cbuilder::comexport::testing
