// The owner of the library's file dialogs: a Builder object of this program
// connected and disconnected as the IDE does, and the file dialogs of the
// help-file properties and of the debugger's path box cancelled by the
// test's responder, which notes each dialog's owner window.
#include "AddinLibrary.h"
#include "Builder.h"
#include "RecordingIde.h"

#include "BuilderFixture.h"
#include "frmHelpSetup.h"
#include "frmSetup.h"

#include "DialogResponder.h"
#include "DualObject.h"
#include "PumpUntil.h"

#include <functional>

namespace cbuilder::addin::testing {
namespace {

using velkast::com::Variant;
using velkast::testing::DialogResponder;

// The file dialog's owner and the window whose button opened it.
struct FileDialogOwners {
    HWND owner = nullptr;
    HWND opener = nullptr;
};

// Presses the button and answers the owner of the one file dialog it opened.
HWND OwnerOfTheFileDialogOf(HWND button)
{
    DialogResponder cancel(L"");
    SendMessageW(button, BM_CLICK, 0, 0);
    const auto starts = cancel.FileDialogStarts();
    return starts.size() == 1 ? starts[0].owner : nullptr;
}

FileDialogOwners HelpFileDialog()
{
    win::frmHelpSetup dialog(Library().state);
    dialog.InitDialog("Mine", "C:\\help\\mine.chm");
    dialog.Show();
    const FileDialogOwners owners{OwnerOfTheFileDialogOf(dialog.cmdSel.hWnd()), dialog.hWnd()};
    dialog.Unload();
    return owners;
}

// The path box gives its dialog to the active window when the library has
// no owner of its own, so the options dialog is made active first.
FileDialogOwners DebuggerFileDialog()
{
    win::frmSetup dialog(Library().state, *Library().helpFiles);
    dialog.InitDialog();
    dialog.Show();
    SetForegroundWindow(dialog.hWnd());
    velkast::testing::PumpUntil([&] { return GetActiveWindow() == dialog.hWnd(); });
    const FileDialogOwners owners{OwnerOfTheFileDialogOf(dialog.selectDebugger.cmdSelect.hWnd()), dialog.hWnd()};
    dialog.Unload();
    return owners;
}

const std::pair<const char*, std::function<FileDialogOwners()>> fileDialogs[] = {
    {"help file", HelpFileDialog}, {"debugger", DebuggerFileDialog}};

class BuilderDialogOwner : public win::testing::BuilderTest {
protected:
    void SetUp() override
    {
        BuilderTest::SetUp();
        LoadProject("sample", "sample.vkp");
        ASSERT_EQ(velkast::com::CreateObject<Builder>(IID__Builder, builder_.ReceiveVoid()), S_OK);
    }
    void TearDown() override
    {
        builder_ = {};
        BuilderTest::TearDown();
    }

    void Event(long eventID, Variant p1 = Variant(L""), Variant p2 = Variant(L""), Variant p3 = Variant(L""))
    {
        Variant answer;
        ASSERT_EQ(builder_->OnEvent(eventID, p1.Get(), p2.Get(), p3.Get(), answer.Receive()), S_OK) << eventID;
    }

    velkast::com::ComPtr<_Builder> builder_;
    RecordingIde ide_;
};

TEST_F(BuilderDialogOwner, TheConsoleWindowOwnsTheFileDialogsFromConnectToDisconnect)
{
    Event(250, Variant(static_cast<IDispatch*>(&ide_)), Variant(control_.Object()),
          Variant(static_cast<IDispatch*>(nullptr)));
    ASSERT_TRUE(Library().console);
    const HWND console = Library().console->hWnd();
    EXPECT_FALSE(IsWindowVisible(console));
    for (const auto& [name, open] : fileDialogs)
        EXPECT_EQ(open().owner, console) << name;

    Event(251);
    EXPECT_FALSE(IsWindow(console));
    // With the console gone, each dialog is owned by the window it came from.
    for (const auto& [name, open] : fileDialogs) {
        const FileDialogOwners owners = open();
        EXPECT_EQ(owners.owner, owners.opener) << name;
    }
}

} // namespace
} // namespace cbuilder::addin::testing
