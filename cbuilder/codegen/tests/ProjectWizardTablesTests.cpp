// The project wizard's tables: the kinds of the files a type's wizard
// writes, and the buttons each step enables.
#include "WizardButtons.h"
#include "WrittenFileKind.h"

#include <gtest/gtest.h>

using namespace velkast::codegen;

namespace {

TEST(WrittenFileKindTest, TheTextAfterTheFirstDotOfTheNameDecides)
{
    // One path with the type number and the two flags expected for it. A makefile or resource
    // script also has type 4, so the flags are what sets it apart from a .def file.
    struct Case {
        const char* path;
        int fileType;
        bool makefile;
        bool resourceScript;
    };
    // Extensions compare without case, but "GNUMakefile" is matched with case and anywhere in the
    // path: the folder "GNUMakefile files" turns notes.txt into a makefile, while "gnumakefile" is
    // of no kind. Type 0 stands for a file of no known kind, the empty path included.
    const Case cases[] = {
        {"C:\\p\\demo.cpp", 1, false, false},
        {"C:\\p\\Demo.CPP", 1, false, false},
        {"C:\\p\\demo.h", 2, false, false},
        {"C:\\p\\frmMain.form", 3, false, false},
        {"C:\\p\\exports.def", 4, false, false},
        {"C:\\p\\resource.RC", 4, false, true},
        {"C:\\p\\.RC", 4, false, true},
        {"C:\\p\\demo.mak", 4, true, false},
        {"C:\\p\\GNUMakefile", 4, true, false},
        {"C:\\GNUMakefile files\\notes.txt", 4, true, false},
        {"C:\\p\\gnumakefile", 0, false, false},
        // A second dot before the extension makes the kind "B.CPP".
        {"C:\\p\\a.b.cpp", 0, false, false},
        // The folder's dots do not count.
        {"C:\\p.old\\demo", 0, false, false},
        {"C:\\p\\frmMain.dtx", 0, false, false},
        {"C:\\p\\stdafx", 0, false, false},
        {"", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const WrittenFileKind kind = KindOfWrittenFile(c.path);
        EXPECT_EQ(kind.fileType, c.fileType);
        EXPECT_EQ(kind.isMakefile, c.makefile);
        EXPECT_EQ(kind.isResourceScript, c.resourceScript);
    }
}

TEST(WizardButtonsTest, TheTypeChoiceLeadsOnAndTheTypeWizardFinishesOnItsLastStep)
{
    // `typeWizard` is false while the user still chooses the type, and true in the chosen type's
    // own steps.
    struct Case {
        bool typeWizard;
        long step;
        long total;
        bool prev, next, finish;
    };
    // During the type choice the total has no effect. In the type's wizard, Next and Finish
    // exclude each other: Finish takes over once step >= total, so step 3 of 2 still finishes, and
    // Prev stays enabled even on step 1, which leads back to the type choice.
    const Case cases[] = {
        {false, 1, 1, false, true, false},
        {false, 1, 0, false, true, false},
        {true, 1, 2, true, true, false},
        {true, 2, 2, true, false, true},
        {true, 3, 2, true, false, true},
        {true, 1, 1, true, false, true},
        // A description without a step count finishes at once.
        {true, 1, 0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.typeWizard << " " << c.step << "/" << c.total);
        const WizardButtons buttons = ButtonsForStep(c.typeWizard, c.step, c.total);
        EXPECT_EQ(buttons.prev, c.prev);
        EXPECT_EQ(buttons.next, c.next);
        EXPECT_EQ(buttons.finish, c.finish);
    }
}

} // namespace
