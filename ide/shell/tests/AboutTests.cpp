// The about box: its labels, the registry's values read for reading only,
// and System Info started from the program the registry names.
#include "DialogResponder.h"
#include "Programs.h"
#include "frmAbout.h"

#include <gtest/gtest.h>

using namespace velkast::shell;
using velkast::testing::DialogResponder;

namespace {

// Tests the about box against real values under HKEY_LOCAL_MACHINE, so the account that runs them
// needs write access there. The fixture clears its values before and after each test, and a test
// then sets just those its case needs. The System Info cases click the button and watch the
// outcome from outside: message boxes collected by a responder, or a file that appears beside the
// started program.
const wchar_t kMsInfo[] = L"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const wchar_t kLocation[] = L"SOFTWARE\\Microsoft\\Shared Tools Location";

// Keeps the two system-information keys of the machine as the test leaves
// them: neither is there.
class AboutBox : public testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    // Results are ignored, because a key or value that is already absent is the state wanted.
    static void Clear()
    {
        RegDeleteKeyW(HKEY_LOCAL_MACHINE, kMsInfo);
        RegDeleteValueW(HKEY_LOCAL_MACHINE, kLocation);
        RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kLocation, L"MSINFO");
    }
    static void SetValue(const wchar_t* key, const wchar_t* name, const std::wstring& text)
    {
        // The size is in bytes and includes the terminating null: three characters take (3 + 1) *
        // 2 = 8 bytes.
        RegSetKeyValueW(HKEY_LOCAL_MACHINE, key, name, REG_SZ, text.c_str(),
                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
};

}

TEST_F(AboutBox, LabelsShowTheProgramsVersion)
{
    frmAbout about;
    about.Load();
    EXPECT_EQ(about.Caption(), L"About Velkast");
    EXPECT_EQ(about.lblTitle.Caption(), L"Velkast for C++ 3.2");
    EXPECT_EQ(about.lblVersion.Caption(), L"Version 3.2.0");
    EXPECT_EQ(about.lblDescription.Caption(), L"Velkast GUI Development system for Microsoft Windows (tm)");
    about.cmdOK.Click();
    EXPECT_FALSE(about.Loaded());
}

TEST_F(AboutBox, KeyValuesAreReadAsTexts)
{
    SetValue(kMsInfo, L"PATH", L"C:\\tools\\info.exe");
    const DWORD number = 42;
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, kMsInfo, L"Count", REG_DWORD, &number, sizeof number);
    std::wstring value = L"before";
    EXPECT_TRUE(GetKeyValue(HKEY_LOCAL_MACHINE, kMsInfo, L"PATH", value));
    EXPECT_EQ(value, L"C:\\tools\\info.exe");
    EXPECT_TRUE(GetKeyValue(HKEY_LOCAL_MACHINE, kMsInfo, L"Count", value));
    EXPECT_EQ(value, L"42");
    // The variable still holds "42" here, so the check that follows proves that a failed read
    // empties it instead of leaving the old text.
    EXPECT_FALSE(GetKeyValue(HKEY_LOCAL_MACHINE, kMsInfo, L"None", value));
    EXPECT_EQ(value, L"");
    EXPECT_FALSE(GetKeyValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\No Such Key", L"PATH", value));
}

TEST_F(AboutBox, SysInfoUnavailableWithoutTheKeysOrTheProgram)
{
    frmAbout about;
    about.Load();
    {
        DialogResponder responder(L"");
        // Neither key exists at this point, so this click covers the case without any registry
        // entry; the next one covers a folder that lacks the program.
        about.cmdSysInfo.Click();
        // The second key names a folder without MSINFO32.EXE.
        SetValue(kLocation, L"MSINFO", velkast::testing::MakeTemporaryFolder(L"no msinfo"));
        about.cmdSysInfo.Click();
        const auto boxes = responder.Boxes();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].text, L"System Information Is Unavailable At This Time");
        EXPECT_EQ(boxes[1].text, L"System Information Is Unavailable At This Time");
    }
    about.Unload();
}

TEST_F(AboutBox, SysInfoStartsTheProgramNamedByPath)
{
    // A folder with blanks, as the program's usual place has.
    const std::wstring program = velkast::testing::MakeTemporaryFolder(L"sys info tools") + L"\\msinfo stand in.exe";
    ASSERT_TRUE(CopyFileW(SYSINFO_EXE, program.c_str(), FALSE));
    // A marker left by an earlier run would let the test pass without the program having started.
    DeleteFileW((program + L".ran").c_str());
    SetValue(kMsInfo, L"PATH", program);
    frmAbout about;
    about.Load();
    about.cmdSysInfo.Click();
    bool ran = false;
    // The program runs in its own process, so its marker is polled for: 200 tries of 50 ms, about
    // 10 seconds at most.
    for (int i = 0; i < 200 && !ran; ++i) {
        ran = GetFileAttributesW((program + L".ran").c_str()) != INVALID_FILE_ATTRIBUTES;
        if (!ran)
            Sleep(50);
    }
    EXPECT_TRUE(ran);
    about.Unload();
}
