// The folder pickers on real windows: "Choose folder" shown modal by
// GetFolder and answered as a user would, a drive whose folder is missing,
// the shell's folder browser cancelled, and the IDE's own folder question.
#include "BrowseFolder.h"
#include "DialogResponder.h"
#include "FileHelpers.h"
#include "TimerAct.h"
#include "frmBrowseForFolder.h"

#include <gtest/gtest.h>

#include <winioctl.h>

#include <functional>

using namespace velkast::shell;
using velkast::forms::Forms;

namespace {

// Runs act on "Choose folder" once it is up, from this thread's message loop
// (the dialog's modal one).
class WhenDialogShows : public velkast::testing::TimerAct {
public:
    // Looks through the open forms for a visible "Choose folder" dialog. It reports false while
    // there is none, and true once act has run. The object has to be made before the call that
    // shows the dialog, since that call does not return until the dialog is answered.
    explicit WhenDialogShows(std::function<void(frmBrowseForFolder&)> act)
        : TimerAct([act = std::move(act)] {
              for (velkast::forms::Form* form : Forms()) {
                  auto* dialog = dynamic_cast<frmBrowseForFolder*>(form);
                  if (dialog && dialog->Visible()) {
                      act(*dialog);
                      return true;
                  }
              }
              return false;
          })
    {
    }
};

// Compares the first character of each entry with the letter, ignoring case, and returns the
// entry's index, or -1 when the drive is not listed.
long DriveEntryOf(const frmBrowseForFolder& dialog, wchar_t letter)
{
    for (long i = 0; i < dialog.lstDrive.ListCount(); ++i) {
        if (towupper(dialog.lstDrive.List(i)[0]) == towupper(letter))
            return i;
    }
    return -1;
}

// A drive chosen in the list as the user chooses it.
void ChooseDrive(frmBrowseForFolder& dialog, long entry)
{
    // CB_SETCURSEL changes the selection without notifying the parent, so the message a user's
    // choice would cause is sent after it. Without that the dialog would not react to the new
    // drive.
    SendMessageW(dialog.lstDrive.hWnd(), CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    SendMessageW(dialog.hWnd(), WM_COMMAND, MAKEWPARAM(dialog.lstDrive.ControlId(), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(dialog.lstDrive.hWnd()));
}

// A free drive letter mapped, as Wine's drive settings map one through its
// mount manager (which writes the prefix's dosdevices link), to a folder of
// the test prefix that does not exist: the drive is listed but cannot be
// read. The mapping goes with the object.
class DriveToMissingFolder {
public:
    // Takes the first free letter from Q to Y. Bit 0 of the drive mask is A, so Q is bit 16. With
    // no free letter, or without WINEPREFIX in the environment, nothing is mapped and Mapped()
    // stays false.
    DriveToMissingFolder()
    {
        const DWORD drives = GetLogicalDrives();
        for (wchar_t letter = L'Q'; letter <= L'Y' && !letter_; ++letter) {
            if (!(drives & (1u << (letter - L'A'))))
                letter_ = letter;
        }
        wchar_t prefix[MAX_PATH] = {};
        if (letter_ && GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH))
            mapped_ = Define(WideCharToUtf8(prefix) + "/drive_c/velkast missing folder");
    }
    // Not copyable, because the destructor of a copy would remove the mapping while the first
    // object still relies on it.
    DriveToMissingFolder(const DriveToMissingFolder&) = delete;
    DriveToMissingFolder& operator=(const DriveToMissingFolder&) = delete;
    ~DriveToMissingFolder()
    {
        if (mapped_)
            Define({});
    }

    bool Mapped() const { return mapped_; }
    wchar_t Letter() const { return letter_; }

private:
    // The mount manager's request to map a drive letter to a Linux folder,
    // or with no folder to remove the mapping.
    struct UnixDrive {
        ULONG size;
        ULONG type;
        ULONG fsType;
        DWORD serial;
        ULONGLONG unixDevice;
        WCHAR letter;
        // The offsets count bytes from the start of the request, where the texts follow this
        // structure. An offset of 0 stands for a text that is not given.
        USHORT mountPointOffset;
        USHORT deviceOffset;
        USHORT labelOffset;
    };
    static constexpr DWORD kDefineUnixDrive = CTL_CODE('m', 32, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS);

    static std::string WideCharToUtf8(const std::wstring& text)
    {
        // Three bytes for each UTF-16 unit are enough: a single unit needs at most three in UTF-8,
        // and a surrogate pair needs four for its two. The string is then cut to the length really
        // written.
        std::string utf8(static_cast<size_t>(text.size()) * 3, '\0');
        utf8.resize(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                                            utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr)));
        return utf8;
    }

    // Sends one request to the mount manager: the structure, followed by the folder's name when
    // there is one. An empty name asks for the letter to be released. Returns false when the
    // manager cannot be opened or refuses.
    bool Define(const std::string& unixFolder) const
    {
        const HANDLE manager = CreateFileW(L"\\\\.\\MountPointManager", GENERIC_READ | GENERIC_WRITE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (manager == INVALID_HANDLE_VALUE)
            return false;
        // The extra byte ends the folder's name; it is already null because the vector starts
        // zeroed. Without a folder the request is the structure alone.
        std::vector<char> request(sizeof(UnixDrive) + (unixFolder.empty() ? 0 : unixFolder.size() + 1));
        UnixDrive drive{};
        drive.size = static_cast<ULONG>(request.size());
        drive.type = unixFolder.empty() ? DRIVE_NO_ROOT_DIR : DRIVE_FIXED;
        drive.letter = static_cast<WCHAR>(towlower(letter_));
        if (!unixFolder.empty()) {
            drive.mountPointOffset = sizeof(UnixDrive);
            std::copy(unixFolder.begin(), unixFolder.end(), request.begin() + sizeof(UnixDrive));
        }
        // The structure is filled as a variable of its own and copied in as bytes, so the
        // character buffer is never written through a pointer to another type.
        std::copy_n(reinterpret_cast<const char*>(&drive), sizeof drive, request.begin());
        DWORD returned = 0;
        const BOOL done = DeviceIoControl(manager, kDefineUnixDrive, request.data(), static_cast<DWORD>(request.size()),
                                          nullptr, 0, &returned, nullptr);
        CloseHandle(manager);
        return done != FALSE;
    }

    wchar_t letter_ = 0;
    bool mapped_ = false;
};

}

TEST(FolderBrowser, OKAnswersTheFolderShownWithABackslash)
{
    struct Case {
        const wchar_t* caption;
        const wchar_t* initFolder;
        const wchar_t* title;
        const wchar_t* label;
        const wchar_t* answer;
    };
    const Case cases[] = {
        {L"", L"c:\\windows", L"Choose folder", L"Folder: C:\\windows", L"C:\\windows\\"},
        {L"Pick a folder", L"c:\\", L"Pick a folder", L"Folder: C:\\", L"C:\\"},
    };
    for (const Case& c : cases) {
        std::wstring title, drive, caption;
        HWND owner = nullptr;
        bool ownerShown = true;
        // Reads the dialog while it is open, because it is gone once GetFolder returns. The click
        // is posted, so act is finished before the dialog starts to close.
        WhenDialogShows ok([&](frmBrowseForFolder& dialog) {
            title = dialog.Caption();
            drive = dialog.lstDrive.Drive();
            caption = dialog.lblCaption.Caption();
            owner = GetWindow(dialog.hWnd(), GW_OWNER);
            ownerShown = owner && IsWindowVisible(owner);
            PostMessageW(dialog.cmdOK.hWnd(), BM_CLICK, 0, 0);
        });
        EXPECT_EQ(BrowseFolder().GetFolder(c.caption, c.initFolder), c.answer) << c.initFolder;
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(drive.substr(0, 2), L"c:") << c.initFolder << L" chose drive C:";
        EXPECT_EQ(caption, c.label);
        EXPECT_TRUE(owner && !ownerShown) << "kept out of the task bar by a hidden owner";
    }
    for (velkast::forms::Form* form : Forms())
        EXPECT_EQ(dynamic_cast<frmBrowseForFolder*>(form), nullptr) << "each dialog is gone after its answer";
}

TEST(FolderBrowser, CancelAndTheCloseBoxAnswerNothing)
{
    {
        // The start folder is a valid one, so an empty answer comes from the cancelling and not
        // from a folder that could not be shown.
        WhenDialogShows cancel([](frmBrowseForFolder& dialog) { PostMessageW(dialog.cmdCancel.hWnd(), BM_CLICK, 0, 0); });
        EXPECT_EQ(BrowseFolder().GetFolder(L"", L"c:\\windows"), L"");
    }
    {
        WhenDialogShows close([](frmBrowseForFolder& dialog) { PostMessageW(dialog.hWnd(), WM_CLOSE, 0, 0); });
        EXPECT_EQ(BrowseFolder().GetFolder(L"", L"c:\\windows"), L"");
    }
}

TEST(FolderBrowser, AnUnreadableDriveSaysSoAndTheListGoesBackToThePreviousDrive)
{
    // Made before the dialog, so that the letter exists when the drive list is filled, and
    // destroyed after it.
    const DriveToMissingFolder missing;
    ASSERT_TRUE(missing.Mapped());
    frmBrowseForFolder dialog;
    dialog.InitDialog(L"", L"c:\\windows");
    ASSERT_EQ(dialog.lstFolder.Path(), L"C:\\windows");
    const long unreadable = DriveEntryOf(dialog, missing.Letter());
    ASSERT_GE(unreadable, 0) << "the mapped drive is listed";

    // The drive of this program's folder is read first, so the list has
    // another drive than the first one to go back to.
    const long previous = DriveEntryOf(dialog, CurrentFolder()[0]);
    ChooseDrive(dialog, previous);
    ASSERT_EQ(dialog.lstFolder.Path(), CurrentFolder());

    // Created just before the unreadable drive is chosen, so the one box counted below belongs to
    // that choice.
    velkast::testing::DialogResponder responder(L"", IDOK);
    ChooseDrive(dialog, unreadable);
    const auto boxes = responder.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"Drive unavailable!");
    // Both lists are checked, since the drive list alone could go back while the folder list lost
    // its place.
    EXPECT_EQ(dialog.lstDrive.ListIndex(), previous);
    EXPECT_EQ(dialog.lstFolder.Path(), CurrentFolder()) << "the folder list keeps its folder";
    dialog.Unload();
}

TEST(FolderBrowser, AStartFolderThatCannotBeShownLeavesTheListsOnItsDrive)
{
    frmBrowseForFolder dialog;
    dialog.InitDialog(L"", L"c:\\no such folder");
    EXPECT_EQ(dialog.lstDrive.Drive().substr(0, 2), L"c:");
    // The missing folder is dropped but its drive is kept, so the list shows the root of C:.
    EXPECT_EQ(dialog.lstFolder.Path(), L"C:\\");
    dialog.Unload();
}

TEST(FolderBrowser, TheShellsBrowserCancelledAnswersNothing)
{
    velkast::testing::DialogResponder responder(L"", IDCANCEL);
    EXPECT_EQ(BrowseFolder().GetFolder32(nullptr, L"Pick a folder"), L"");
    // The shell's browser may be recorded as a message box or as another dialog, so the two lists
    // are counted together; exactly one window must have come up.
    EXPECT_EQ(responder.Boxes().size() + responder.OtherDialogTitles().size(), 1u);
}

TEST(FolderBrowser, TheIdesQuestionStartsOnTheCurrentFolderUnlessToldOtherwise)
{
    std::wstring title, folder;
    {
        WhenDialogShows ok([&](frmBrowseForFolder& dialog) {
            title = dialog.Caption();
            folder = dialog.lstFolder.Path();
            PostMessageW(dialog.cmdOK.hWnd(), BM_CLICK, 0, 0);
        });
        // With no argument the dialog opens on the current folder, and OK returns it with a
        // backslash added.
        EXPECT_EQ(GetFolder(), CurrentFolder() + L"\\");
    }
    EXPECT_EQ(title, L"Selected directory...");
    EXPECT_EQ(folder, CurrentFolder());
    // A second helper is needed, as the first has done its one act and went with its block.
    WhenDialogShows ok([&](frmBrowseForFolder& dialog) { PostMessageW(dialog.cmdOK.hWnd(), BM_CLICK, 0, 0); });
    EXPECT_EQ(GetFolder(L"c:\\windows\\system32"), L"C:\\windows\\system32\\");
}
