// TextIndex as its clients drive it, late-bound by name through IDispatch:
// a real index file loaded at once or on the worker thread, look-ups, and
// real list and combo boxes filled by window message.
#include "ClientValues.h"
#include "ScanrepFixture.h"
#include "ServerModule.h"

#include <filesystem>
#include <fstream>

using velkast::com::DispatchDriver;
using velkast::com::Variant;

namespace {

const std::wstring quickHelpFile = std::wstring(SCANREP_TEST_DATA) + L"/quick-help.txt";

class TextIndexClient : public ScanrepTest {
protected:
    void SetUp() override
    {
        index_ = Create(L"TextIndex.TextIndex");
        ASSERT_TRUE(index_.Object());
    }

    long CallLong(const wchar_t* name)
    {
        Variant result;
        EXPECT_EQ(index_.Call(name, {}, &result), S_OK) << name;
        return LongOf(result);
    }

    std::wstring CallText(const wchar_t* name, const wchar_t* findString)
    {
        Variant result;
        EXPECT_EQ(index_.Call(name, {findString}, &result), S_OK) << name;
        return TextOf(result);
    }

    // A window of a system class, of the test's own, destroyed with the test.
    HWND MakeWindow(const wchar_t* className)
    {
        HWND window = CreateWindowExW(0, className, L"", WS_POPUP | WS_VSCROLL, 0, 0, 300, 200, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
        windows_.push_back(window);
        return window;
    }

    void TearDown() override
    {
        for (HWND window : windows_)
            DestroyWindow(window);
    }

    DispatchDriver index_;
    std::vector<HWND> windows_;
};

std::vector<std::string> ItemsOf(HWND window, UINT countMessage, UINT textMessage)
{
    std::vector<std::string> items;
    const auto count = SendMessageA(window, countMessage, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[1100] = {};
        SendMessageA(window, textMessage, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

long AsLong(HWND window)
{
    return static_cast<long>(reinterpret_cast<LONG_PTR>(window));
}

} // namespace

TEST_F(TextIndexClient, OpensAnIndexFileAndFindsItsLines)
{
    EXPECT_EQ(CallLong(L"Open"), 0); // no file name yet
    ASSERT_EQ(index_.Put(L"FileName", {quickHelpFile}), S_OK);
    Variant fileName;
    ASSERT_EQ(index_.Get(L"FileName", fileName), S_OK);
    EXPECT_EQ(TextOf(fileName), quickHelpFile);
    EXPECT_EQ(CallLong(L"Open"), 1);

    EXPECT_EQ(CallText(L"FindExact", L"ABC"), L"Abc\tone\n");
    EXPECT_EQ(CallText(L"FindExact", L"ab"), L"");
    EXPECT_EQ(CallText(L"FindFirst", L"ab"), L"Abc one");
    EXPECT_EQ(CallText(L"FindFirst", L"No tab"), L"");

    // A missing file answers 0 and keeps the index.
    ASSERT_EQ(index_.Put(L"FileName", {TemporaryPath(L"no-such-index.txt")}), S_OK);
    EXPECT_EQ(CallLong(L"Open"), 0);
    ASSERT_EQ(index_.Put(L"FileName", {quickHelpFile}), S_OK);
    EXPECT_EQ(CallText(L"FindFirst", L"zeta"), L"zeta last");
}

// How often a look-up is tried, 25 ms apart, while the worker loads: a
// generous bound, as a busy machine may give the worker little time.
constexpr int LoadAttempts = 1600;

TEST_F(TextIndexClient, LoadsOnItsWorkerThread)
{
    EXPECT_EQ(CallLong(L"Load"), 0); // no file name
    // An index big enough that loading takes a while. The worker gives up
    // its time slice after every line, so on a busy machine each line may
    // wait for the others: the index is kept to a few thousand lines.
    const std::wstring bigIndex = TemporaryPath(L"big-index.txt");
    {
        std::ofstream file(std::filesystem::path(bigIndex), std::ios::binary);
        for (int i = 0; i < 5000; ++i)
            file << "key" << i << "\tentry number " << i << "\r\n";
    }
    ASSERT_EQ(index_.Put(L"FileName", {bigIndex}), S_OK);
    EXPECT_EQ(CallLong(L"Load"), 1);
    std::wstring found;
    for (int attempt = 0; attempt < LoadAttempts && found.empty(); ++attempt) {
        found = CallText(L"FindFirst", L"key4999");
        if (found.empty())
            Sleep(25);
    }
    EXPECT_EQ(found, L"key4999 entry number 4999");

    // A second load of another file supersedes the first: no duplicates.
    ASSERT_EQ(index_.Put(L"FileName", {quickHelpFile}), S_OK);
    EXPECT_EQ(CallLong(L"Load"), 1);
    ASSERT_EQ(index_.Put(L"FileName", {bigIndex}), S_OK);
    EXPECT_EQ(CallLong(L"Load"), 1);
    HWND list = MakeWindow(L"LISTBOX");
    std::vector<std::string> items;
    for (int attempt = 0; attempt < LoadAttempts; ++attempt) {
        SendMessageA(list, LB_RESETCONTENT, 0, 0);
        ASSERT_EQ(index_.Call(L"FillLBWithProxy", {L"key499", AsLong(list)}), S_OK);
        items = ItemsOf(list, LB_GETCOUNT, LB_GETTEXT);
        if (items.size() == 11)
            break;
        Sleep(25);
    }
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items.front(), "key499 entry number 499");
    EXPECT_EQ(items.back(), "key4999 entry number 4999");

    // Released by its client, the object lives on until its worker is out,
    // and then lets the library go: no test after this one finds it locked.
    index_ = DispatchDriver();
    HRESULT canUnload = S_FALSE;
    for (int attempt = 0; attempt < LoadAttempts && canUnload != S_OK; ++attempt) {
        canUnload = velkast::testing::LoadedServerCanUnloadNow(L"scanrep.dll");
        if (canUnload != S_OK)
            Sleep(25);
    }
    EXPECT_EQ(canUnload, S_OK);
}

TEST_F(TextIndexClient, FillsListAndComboBoxesInKeyOrder)
{
    ASSERT_EQ(index_.Put(L"FileName", {quickHelpFile}), S_OK);
    ASSERT_EQ(CallLong(L"Open"), 1);
    Variant budget;
    ASSERT_EQ(index_.Get(L"MaxLoadTime", budget), S_OK);
    EXPECT_EQ(LongOf(budget), 0);

    HWND list = MakeWindow(L"LISTBOX");
    ASSERT_TRUE(list);
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("already there"));
    ASSERT_EQ(index_.Call(L"FillLBWithProxy", {L"ab", AsLong(list)}), S_OK);
    EXPECT_EQ(ItemsOf(list, LB_GETCOUNT, LB_GETTEXT),
              (std::vector<std::string>{"already there", "Abc one", "abd two", "ABE x three"}));

    HWND combo = MakeWindow(L"COMBOBOX");
    ASSERT_TRUE(combo);
    ASSERT_EQ(index_.Put(L"MaxLoadTime", {100000L}), S_OK);
    ASSERT_EQ(index_.Call(L"FillCBWithProxy", {L"ABE", AsLong(combo)}), S_OK);
    EXPECT_EQ(ItemsOf(combo, CB_GETCOUNT, CB_GETLBTEXT), (std::vector<std::string>{"ABE x three"}));
}
