// The progress bar and the image: range and position read back from the
// progress control, and the image's pointer and hold on the mouse from real
// messages.
#include "Application.h"
#include "Form.h"
#include "Image.h"
#include "InputPreview.h"
#include "ProgressBar.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>
#include <commctrl.h>

using namespace velkast::forms;

namespace {

// Checks that a progress bar and an image keep their objects and their windows in step. Values set
// before the form loads must show up in the native progress control, and later changes are read
// back with its messages. For the image, posted mouse messages run through DoEvents, and its
// handlers log what they receive. The capture is read between these steps to show when the image
// holds the mouse.
class frmProgress : public Form {
public:
    frmProgress() : Form(L"frmProgress", FormDesign{L"Progress", 0, 0, 6000, 4000})
    {
        imgHandle.MousePointer = vbSizeWE;
        imgHandle.MouseMove = [this](int Button, int, double, double) {
            log.push_back(L"imgHandle_MouseMove " + std::to_wstring(Button));
        };
        imgHandle.MouseUp = [this](int Button, int, double, double) {
            log.push_back(L"imgHandle_MouseUp " + std::to_wstring(Button));
        };
    }

    ProgressBar pBar;
    Image imgHandle;
    std::vector<std::wstring> log;

protected:
    std::vector<ControlLayout> Layout() override
    {
        return {{&pBar, L"pBar", nullptr, 120, 120, 3000, 195},
                {&imgHandle, L"imgHandle", nullptr, 2000, 600, 150, 2000}};
    }
};

}

TEST(ProgressAndImage, TheProgressBarKeepsItsRangeAndPosition)
{
    frmProgress form;
    // Set while the bar has no window yet; the values must be kept and handed to the control when
    // Load creates it.
    form.pBar.SetMax(10);
    form.pBar.SetValue(4);
    form.Load();
    PBRANGE range{};
    // The message's own result is just one limit; the structure receives both.
    SendMessageW(form.pBar.hWnd(), PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    EXPECT_EQ(range.iLow, 0);
    EXPECT_EQ(range.iHigh, 10);
    EXPECT_EQ(SendMessageW(form.pBar.hWnd(), PBM_GETPOS, 0, 0), 4);

    form.pBar.SetMax(3);
    EXPECT_EQ(form.pBar.Value(), 3) << "a lower maximum pulls the position down";
    EXPECT_EQ(SendMessageW(form.pBar.hWnd(), PBM_GETPOS, 0, 0), 3);
    // The range is now 0 to 3. Lowering the maximum adjusts the position, but setting a position
    // outside the range is an error and is not clamped.
    EXPECT_THROW(form.pBar.SetValue(5), velkast::errors::RuntimeError);
    EXPECT_THROW(form.pBar.SetValue(-1), velkast::errors::RuntimeError);
    form.pBar.SetMin(1);
    form.pBar.SetValue(1);
    EXPECT_EQ(SendMessageW(form.pBar.hWnd(), PBM_GETPOS, 0, 0), 1);
    form.Unload();
}

TEST(ProgressAndImage, TheImageShowsItsPointerAndKeepsTheMouseWhileHeld)
{
    frmProgress form;
    form.Show();
    const HWND image = form.imgHandle.hWnd();
    // TRUE tells Windows that the pointer has been set, which stops further processing from
    // replacing it.
    EXPECT_EQ(SendMessageW(image, WM_SETCURSOR, reinterpret_cast<WPARAM>(image), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              TRUE);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_SIZEWE));

    PostMessageW(image, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    DoEvents();
    EXPECT_EQ(GetCapture(), image);
    // Messages for the image go on reaching its handlers wherever the mouse is.
    PostMessageW(image, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-200, 2));
    // The released button is no longer in the message's key flags, so wParam is 0, yet the handler
    // must still report button 1. The x of -200 lies left of the image, where only the capture
    // would bring real mouse messages to it.
    PostMessageW(image, WM_LBUTTONUP, 0, MAKELPARAM(-200, 2));
    DoEvents();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(form.log, (std::vector<std::wstring>{L"imgHandle_MouseMove 1", L"imgHandle_MouseUp 1"}));
    form.Unload();
}
