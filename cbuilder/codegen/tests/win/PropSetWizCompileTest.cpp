// Every connection the wizard offers on the test form, plain and through a
// function, compiled with MinGW against the class library; and a
// label-to-label statement pasted into a handler of a form class, built and
// run: the caption is copied at run time.
#include "FormClassCompile.h"
#include "PropSetWizFixture.h"

#include "ConnectionNames.h"
#include "ConnectionSource.h"

#include "Bstr.h"

#include <fstream>

namespace cbuilder::codegen::testing {
namespace {

using velkast::codegen::oneConnection_;
using velkast::com::AnsiFromWide;
using velkast::testing::CapturedRun;
using velkast::testing::QuoteArgument;
using velkast::testing::RunCapturingOutput;

// Compiles the statements that the wizard's connections produce. The first test walks through both
// sides' lists, collects the connections that are not refused, and checks all their statements in
// one syntax-only compile. The second makes one connection, builds a program around its statement
// and compares the printed caption. Both gather their data inside RunWizard's scenario, because
// the wizard exists only during that call, and compile after it has returned.
TEST_F(PropSetWizTest, EveryOfferedConnectionCompilesAgainstTheClassLibrary)
{
    std::map<std::string, std::string> controls;
    std::vector<oneConnection_> offered;
    RunWizard([&](frmPropSetWiz& wizard) {
        const std::vector<std::wstring> names = Entries(wizard.source.cmbControl);
        // Entry 0 is passed over in the source list and in the destination list below. A control
        // is also paired with itself, as the inner loop covers the same names.
        for (std::size_t source = 1; source < names.size(); ++source) {
            Choose(wizard.source.cmbControl, names[source]);
            const std::string sourceName = AnsiFromWide(names[source]);
            // recordedClass follows the choice just made, so it is read after Choose. The map
            // keeps one class per control for the form's declarations.
            controls[sourceName] = wizard.source.recordedClass;
            for (const std::wstring& sourceProperty : Entries(wizard.source.cmbProperty)) {
                for (std::size_t dest = 1; dest < names.size(); ++dest) {
                    Choose(wizard.dest.cmbControl, names[dest]);
                    for (const std::wstring& destProperty : Entries(wizard.dest.cmbProperty)) {
                        oneConnection_ connection{sourceName, AnsiFromWide(sourceProperty), wizard.source.recordedClass,
                                                  AnsiFromWide(names[dest]), AnsiFromWide(destProperty),
                                                  wizard.dest.recordedClass, ""};
                        // A non-empty refusal drops the pair before its function variants are
                        // added.
                        if (!velkast::codegen::ConnectionRefusal(connection).empty())
                            continue;
                        // Each accepted pair counts three times: plain, with the source property
                        // in brackets, and with the destination property. The 50 asked for below
                        // thus need at least 17 pairs, which give 51.
                        for (const char* function : {"", "(<srcProp>)", "<destProp>"}) {
                            connection.Function = function;
                            offered.push_back(connection);
                        }
                    }
                }
            }
        }
    });
    // Labels, text boxes, a check box, a scroll bar and a shape: both kinds
    // of value and every read form.
    ASSERT_GE(offered.size(), 50u);
    std::vector<std::string> statements;
    for (const oneConnection_& connection : offered)
        statements.push_back(velkast::codegen::MakeOneSourceLine(connection));
    // Binary mode keeps the line ends exactly as FormSource wrote them.
    std::ofstream(AnsiFromWide(File(L"connections.cpp")), std::ios::binary) << FormSource(controls, statements);
    const CapturedRun build = CompileWithClassLibrary(L"-fsyntax-only -Wall connections.cpp", folder_);
    EXPECT_EQ(build.exitCode, 0) << build.output;
}

TEST_F(PropSetWizTest, ALabelToLabelStatementCopiesTheCaptionAtRunTime)
{
    std::string statement;
    RunWizard([&](frmPropSetWiz& wizard) {
        Connect(wizard, L"lblA", L"Caption", L"lblB", L"Caption");
        // Made while the wizard still exists; the text outlives it.
        statement = velkast::codegen::MakeOneSourceLine(wizard.Connections()[0]);
    });
    EXPECT_EQ(statement, "lblB.SetCaption(lblA.GetCaption());");
    std::string source = FormSource({{"lblA", "Control!Label"}, {"lblB", "Control!Label"}}, {statement});
    // The source caption is set first, then OnConnect runs the pasted statement, so lblB can print
    // this text only if the statement copied it.
    source += "\r\nint main()\r\n{\r\n\tCfrmTest form;\r\n\tform.lblA.SetCaption(\"copied at run time\");\r\n"
              "\tform.OnConnect();\r\n\tprintf(\"%s\\n\", form.lblB.GetCaption());\r\n\treturn 0;\r\n}\r\n";
    std::ofstream(AnsiFromWide(File(L"copy.cpp")), std::ios::binary) << source;
    // The archive and the system libraries follow the source, since the GNU linker takes from a
    // library only what earlier inputs still need.
    const CapturedRun build =
        CompileWithClassLibrary(L"-static -o copy.exe copy.cpp " + QuoteArgument(CLASSLIB_ARCHIVE) +
                                    L" -lole32 -loleaut32 -luuid -lgdi32 -luser32 -lcomctl32",
                                folder_);
    ASSERT_EQ(build.exitCode, 0) << build.output;
    const CapturedRun run = RunCapturingOutput(QuoteArgument(File(L"copy.exe")), folder_);
    EXPECT_EQ(run.exitCode, 0);
    // The program prints "\n"; the C run-time's text mode turns it into "\r\n" on the way out.
    EXPECT_EQ(run.output, "copied at run time\r\n");
}

} // namespace
} // namespace cbuilder::codegen::testing
