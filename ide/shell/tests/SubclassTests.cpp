// The subclassing service on real windows: the order in which clients and
// the previous procedure run, the bookkeeping properties, and its errors.
#include "MSubclass.h"

#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velkast::shell;

namespace {

constexpr UINT kProbe = WM_USER + 5;
// Clients and OriginalProc append their names here, so one SendMessageW leaves the whole run
// order. The vector outlives a single test, which is why SetUp and each compared send start by
// clearing it.
std::vector<std::string> journal;
// True is the failing value: only OriginalProc, on finding the property gone at WM_NCDESTROY, can
// turn it false.
bool hookedAtDestroy = true;

// Answers the probe with 100 where a client answers 7, so the result of SendMessageW tells whose
// answer reached the sender.
LRESULT CALLBACK OriginalProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kProbe) {
        journal.push_back("previous");
        return 100;
    }
    // WM_NCDESTROY is the last message a window gets. The property looked up is "C" followed by
    // the handle in decimal, the count of attachments.
    if (message == WM_NCDESTROY)
        hookedAtDestroy = GetPropW(hwnd, (L"C" + std::to_wstring(reinterpret_cast<intptr_t>(hwnd))).c_str()) != nullptr;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class Client : public ISubclass {
public:
    Client(std::string name, EMsgResponse response) : name_(std::move(name)), response_(response) {}
    EMsgResponse MsgResponse() override { return response_; }
    LRESULT WindowProc(HWND, UINT iMsg, WPARAM, LPARAM) override
    {
        journal.push_back(name_);
        // While a client runs, CurrentMessage has to name the message being delivered to it.
        EXPECT_EQ(CurrentMessage(), iMsg);
        return 7;
    }

private:
    std::string name_;
    EMsgResponse response_;
};

class Subclassing : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnableSubclassing();
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = OriginalProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"VelkastSubclassProbe";
        // From the second test on, the class already exists and this call fails. The result is
        // ignored because the earlier registration has the same procedure.
        RegisterClassW(&windowClass);
        window = CreateWindowExW(0, L"VelkastSubclassProbe", L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        journal.clear();
    }
    void TearDown() override
    {
        // One test destroys the window itself, so the handle may already be dead here.
        if (IsWindow(window))
            DestroyWindow(window);
    }
    HWND window = nullptr;
};

// Returns the low 16 bits of the error number, or 0 when the statement throws nothing. Exceptions
// of other types pass through and fail the test.
long ErrorOf(const std::function<void()>& statement)
{
    try {
        statement();
    } catch (const velkast::errors::RuntimeError& error) {
        return error.Number() & 0xFFFF;
    }
    return 0;
}

}

TEST_F(Subclassing, ClientsAndThePreviousProcedureRunInTheOrderTheyAsk)
{
    struct Case {
        EMsgResponse first, last;
        std::vector<std::string> order;
        LRESULT answer;
    };
    // The sender gets the answer of whoever runs last: 100 when the previous procedure closes the
    // round, otherwise 7. In the fourth case the first client asks for it before and the last for
    // it after, yet it runs once, in front, and the answer is 7.
    for (const Case& c : {Case{mrPreviousAfter, mrPreviousAfter, {"first", "last", "previous"}, 100},
                          Case{mrPreviousBefore, mrNoPrevious, {"previous", "first", "last"}, 7},
                          Case{mrNoPrevious, mrNoPrevious, {"first", "last"}, 7},
                          Case{mrPreviousBefore, mrPreviousAfter, {"previous", "first", "last"}, 7}}) {
        Client first("first", c.first), last("last", c.last);
        AttachMessage(first, window, kProbe);
        AttachMessage(last, window, kProbe);
        journal.clear();
        EXPECT_EQ(SendMessageW(window, kProbe, 0, 0), c.answer);
        EXPECT_EQ(journal, c.order);
        DetachMessage(first, window, kProbe);
        DetachMessage(last, window, kProbe);
    }
    // With every client detached, the window has its own procedure back.
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&OriginalProc));
}

TEST_F(Subclassing, BookkeepingLivesInWindowPropertiesAndDetachingCloseTheGaps)
{
    Client a("a", mrNoPrevious), b("b", mrNoPrevious), c("c", mrNoPrevious);
    const std::wstring handle = std::to_wstring(reinterpret_cast<intptr_t>(window));
    AttachMessage(a, window, kProbe);
    AttachMessage(b, window, kProbe);
    AttachMessage(c, window, WM_USER + 6);
    // The count under "C" and the handle covers the whole window: three attachments over two
    // messages give 3, while the count for kProbe alone is 2.
    EXPECT_EQ(reinterpret_cast<intptr_t>(GetPropW(window, (L"C" + handle).c_str())), 3);
    EXPECT_EQ(reinterpret_cast<intptr_t>(GetPropW(window, (handle + L"#" + std::to_wstring(kProbe) + L"C").c_str())), 2);
    // Client a held place 1 and b place 2. Detaching a moves b down to place 1 and clears place 2,
    // so the numbering stays unbroken.
    DetachMessage(a, window, kProbe);
    EXPECT_EQ(GetPropW(window, (handle + L"#" + std::to_wstring(kProbe) + L"#1").c_str()),
              reinterpret_cast<HANDLE>(static_cast<ISubclass*>(&b)));
    EXPECT_EQ(GetPropW(window, (handle + L"#" + std::to_wstring(kProbe) + L"#2").c_str()), nullptr);
    journal.clear();
    SendMessageW(window, kProbe, 0, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"b"}));
    DetachMessage(b, window, kProbe);
    DetachMessage(c, window, WM_USER + 6);
    // The last detach removes the properties themselves instead of leaving a count of zero.
    EXPECT_EQ(GetPropW(window, (L"C" + handle).c_str()), nullptr);
    EXPECT_EQ(GetPropW(window, handle.c_str()), nullptr);
}

TEST_F(Subclassing, AttachingRefusesTwiceTheSameClientAndNoWindow)
{
    Client a("a", mrPreviousAfter);
    AttachMessage(a, window, kProbe);
    EXPECT_EQ(ErrorOf([&] { AttachMessage(a, window, kProbe); }), 13082);
    EXPECT_EQ(ErrorOf([&] { AttachMessage(a, reinterpret_cast<HWND>(0x7777), kProbe); }), 13083);
    DetachMessage(a, window, kProbe);
}

TEST_F(Subclassing, ADestroyedWindowDropsItsHooksBeforeItsOwnProcedureEnds)
{
    Client a("a", mrPreviousAfter);
    AttachMessage(a, window, kProbe);
    hookedAtDestroy = true;
    // DestroyWindow delivers WM_NCDESTROY before it returns, so the flag is settled by the next
    // line. Client a is never detached by hand; the service has to drop it.
    DestroyWindow(window);
    EXPECT_FALSE(hookedAtDestroy);
}
