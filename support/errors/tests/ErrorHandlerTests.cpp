// The error convention under Wine: the exact log line, and Retry, Ignore and
// Abort obeyed by the step runner, with the real box answered by message.
#include "ErrorHandler.h"
#include "OwnDialogs.h"
#include "Procedure.h"
#include "Programs.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

using velkast::testing::FindOwnBox;
using namespace velkast::errors;

namespace {

// Answers each "Unexpected Error" box in turn with the next of the answers,
// keeping the text each box showed.
class BoxAnswerer {
public:
    // The thread starts running inside this constructor and uses answers_ and texts_ at once, so
    // thread_ has to stay the last member declared.
    explicit BoxAnswerer(std::vector<int> answers)
        : answers_(std::move(answers)), thread_([this] { Run(); }) {}
    // Waits until every answer is used or the search for a box has given up. The tests keep the
    // answerer in an inner block, so the thread is finished before they read the log.
    ~BoxAnswerer() { thread_.join(); }

    // Read without a lock: Run stores a box's text before it clicks the box away, so the text is
    // there once the failing step has returned.
    const std::vector<std::wstring>& Texts() const { return texts_; }

private:
    void Run()
    {
        for (int answer : answers_) {
            HWND box = nullptr;
            // Looks up to 2000 times, 5 ms apart, so a box that does not come ends the thread
            // after some ten seconds instead of hanging the test; the remaining answers are then
            // dropped.
            for (int tries = 0; tries < 2000 && !box; ++tries) {
                box = FindOwnBox(L"Unexpected Error");
                if (!box)
                    Sleep(5);
            }
            if (!box)
                return;
            wchar_t text[1024] = {};
            GetDlgItemTextW(box, 0xFFFF, text, 1024);
            texts_.emplace_back(text);
            // Imitates a click on the button whose id is the answer. It is posted, not sent, so
            // this thread does not wait inside the box's own handling.
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0);
            // The box must be gone before the next answer's turn, or the search would find the
            // same box again and answer it twice.
            while (IsWindow(box))
                Sleep(5);
        }
    }

    std::vector<int> answers_;
    std::vector<std::wstring> texts_;
    std::thread thread_;
};

class ErrorHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = velkast::testing::MakeTemporaryFolder(L"errors");
        logFile_ = folder_ + L"\\velkast.err";
        // Each test counts lines from an empty log, and the skipping test expects no file at all,
        // so a log left behind would spoil both.
        DeleteFileW(logFile_.c_str());
        ConfigureErrorHandler({logFile_, L"support@velkast.example"});
    }

    // Reads in binary mode, since text mode would turn CR-LF into LF and hide the line ends under
    // test. A missing file gives no lines.
    std::vector<std::string> LogLines() const
    {
        std::ifstream in(std::filesystem::path(logFile_), std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        std::vector<std::string> lines;
        std::string text = content.str();
        // Cuts off one finished line at a time: "a\r\nb\r\n" gives "a" and "b" and leaves nothing.
        // A last line without CR-LF stays in text and fails the check below.
        for (size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n")) {
            lines.push_back(text.substr(0, end));
            text.erase(0, end + 2);
        }
        EXPECT_EQ(text, "") << "the log ends with CR-LF";
        return lines;
    }

    // Narrows each character by itself with no code page, so it holds for ASCII text only.
    static std::string Ansi(const std::wstring& text)
    {
        return std::string(text.begin(), text.end());
    }

    std::wstring folder_;
    std::wstring logFile_;
};

}

TEST_F(ErrorHandlerTest, RetryRepeatsTheFailingStepAndLogsTheExactLine)
{
    std::vector<int> ran;
    // Makes step 2 fail once: the first run sees 1 and throws, the retry sees 0 and passes. Hence
    // one box, one log line and the order 1, 2, 2, 3.
    int failures = 1;
    {
        BoxAnswerer answerer({IDRETRY});
        Procedure proc(L"mdlUtils.bas", L"MakePathAux", L"c:\\a\\b");
        EXPECT_TRUE(proc.Step(1, [&] { ran.push_back(1); }));
        EXPECT_TRUE(proc.Step(2, [&] {
            ran.push_back(2);
            if (failures-- > 0)
                throw RuntimeError(76, "Path not found");
        }));
        EXPECT_TRUE(proc.Step(3, [&] { ran.push_back(3); }));
        EXPECT_FALSE(proc.Left());
        // ASSERT, not EXPECT, because the next line reads the first text and must not run on an
        // empty list.
        ASSERT_EQ(answerer.Texts().size(), 1u);
        const std::wstring& text = answerer.Texts()[0];
        EXPECT_NE(text.find(logFile_), std::wstring::npos) << Ansi(text);
        EXPECT_NE(text.find(L"support@velkast.example"), std::wstring::npos);
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 2, 3}));
    const std::string expected = "Velkast reports " + Ansi(ProgramPath()) +
        " program error #76 (Path not found) occured in module mdlUtils.bas, MakePathAux, line 2";
    EXPECT_EQ(LogLines(), std::vector<std::string>{expected});
}

TEST_F(ErrorHandlerTest, IgnoreGoesOnWithTheNextStep)
{
    std::vector<int> ran;
    {
        BoxAnswerer answerer({IDIGNORE});
        Procedure proc(L"frmMain.frm", L"MDIForm_Load");
        // A standard exception carries no error number of its own; the log check below expects
        // this one to be reported as number 9.
        proc.Step(1, [&] { ran.push_back(1); throw std::out_of_range("Subscript out of range"); });
        EXPECT_TRUE(proc.Step(2, [&] { ran.push_back(2); }));
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_NE(LogLines()[0].find("error #9 (Subscript out of range) occured in module frmMain.frm, "
                                 "MDIForm_Load, line 1"), std::string::npos);
}

TEST_F(ErrorHandlerTest, AbortLeavesTheProcedure)
{
    std::vector<int> ran;
    {
        // Step 1 throws on every run, so it needs two answers: the first box repeats it, the
        // second leaves the procedure. That makes two runs and two log lines, and step 2 never
        // runs.
        BoxAnswerer answerer({IDRETRY, IDABORT});
        Procedure proc(L"mdlMain.bas", L"Main");
        EXPECT_FALSE(proc.Step(1, [&] { ran.push_back(1); throw RuntimeError(91, "Object variable not set"); }));
        EXPECT_TRUE(proc.Left());
        EXPECT_FALSE(proc.Step(2, [&] { ran.push_back(2); }));
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 1}));
    EXPECT_EQ(LogLines().size(), 2u) << "each failure is logged, the retried one too";
}

TEST_F(ErrorHandlerTest, SkippingProceduresNeitherAskNorLog)
{
    std::vector<int> ran;
    // There is no answerer here, as no box may come up; the missing log file at the end shows that
    // nothing was written either.
    Procedure proc(L"mdlUtils.bas", L"UnloadFormCollection", L"doc", OnError::Skip);
    EXPECT_TRUE(proc.Step(1, [&] { ran.push_back(1); throw RuntimeError(5, "x"); }));
    EXPECT_TRUE(proc.Step(2, [&] { ran.push_back(2); }));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(GetFileAttributesW(logFile_.c_str()), INVALID_FILE_ATTRIBUTES);
}
