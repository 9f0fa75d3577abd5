// Answering the test program's own file dialogs and message boxes by message.
#include "DialogResponder.h"

#include <dlgs.h>

#include <algorithm>
#include <utility>

namespace velkast::testing {

namespace {

std::wstring TextOf(HWND window)
{
    wchar_t text[2048] = {};
    GetWindowTextW(window, text, 2048);
    return text;
}

// The enabled dialogs of this process: a dialog that shows a box of its
// own is disabled meanwhile.
std::vector<HWND> OwnEnabledDialogs()
{
    std::vector<HWND> dialogs;
    for (HWND dialog = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); dialog;
         dialog = FindWindowExW(nullptr, dialog, L"#32770", nullptr)) {
        DWORD process = 0;
        GetWindowThreadProcessId(dialog, &process);
        if (process == GetCurrentProcessId() && IsWindowVisible(dialog) && IsWindowEnabled(dialog))
            dialogs.push_back(dialog);
    }
    return dialogs;
}

// A message box has its text and buttons, and no field to type into.
bool IsMessageBox(HWND dialog)
{
    return !FindWindowExW(dialog, nullptr, L"Edit", nullptr) && !FindWindowExW(dialog, nullptr, L"ComboBox", nullptr);
}

// The file types a file dialog lists, the name in its file name box and
// the window that owns it.
DialogResponder::FileDialogStart StartOf(HWND dialog)
{
    DialogResponder::FileDialogStart start;
    start.owner = GetWindow(dialog, GW_OWNER);
    const HWND types = GetDlgItem(dialog, cmb1);
    const LRESULT count = SendMessageW(types, CB_GETCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index) {
        std::wstring entry(static_cast<size_t>(SendMessageW(types, CB_GETLBTEXTLEN, index, 0)), L'\0');
        SendMessageW(types, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(entry.data()));
        start.fileTypes.push_back(entry);
    }
    for (int field : {edt1, cmb13})
        if (HWND box = GetDlgItem(dialog, field))
            start.fileName = TextOf(box);
    return start;
}

// The system icon a message box shows, by its style constant.
UINT IconOf(HWND box)
{
    const HWND picture = GetDlgItem(box, stc1);
    const auto shown = reinterpret_cast<HICON>(picture ? SendMessageW(picture, STM_GETICON, 0, 0) : 0);
    const std::pair<UINT, const wchar_t*> icons[] = {{MB_ICONERROR, IDI_ERROR}, {MB_ICONQUESTION, IDI_QUESTION},
                                                     {MB_ICONWARNING, IDI_WARNING},
                                                     {MB_ICONINFORMATION, IDI_INFORMATION}};
    for (const auto& [style, icon] : icons) {
        if (shown && shown == LoadIconW(nullptr, icon))
            return style;
    }
    return 0;
}

bool IsFileDialog(HWND dialog)
{
    return GetDlgItem(dialog, cmb1) && (GetDlgItem(dialog, edt1) || GetDlgItem(dialog, cmb13));
}

}

DialogResponder::DialogResponder(std::wstring fileName, int boxAnswer)
    : DialogResponder(std::move(fileName), std::vector<int>{boxAnswer})
{
}

DialogResponder::DialogResponder(std::wstring fileName, std::vector<int> boxAnswers)
    : DialogResponder(std::vector<std::wstring>{std::move(fileName)}, std::move(boxAnswers))
{
}

DialogResponder::DialogResponder(std::vector<std::wstring> fileNames, std::vector<int> boxAnswers)
    : fileNames_(fileNames.empty() ? std::vector<std::wstring>{L""} : std::move(fileNames)),
      boxAnswers_(std::move(boxAnswers)),
      thread_([this] { Run(); })
{
}

DialogResponder::~DialogResponder()
{
    stop_ = true;
    thread_.join();
}

std::vector<DialogResponder::Box> DialogResponder::Boxes() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return boxes_;
}

std::vector<std::wstring> DialogResponder::FileDialogTitles() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return fileDialogs_;
}

std::vector<DialogResponder::FileDialogStart> DialogResponder::FileDialogStarts() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return fileDialogStarts_;
}

std::vector<std::wstring> DialogResponder::OtherDialogTitles() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return otherDialogs_;
}

void DialogResponder::Run()
{
    while (!stop_) {
        for (HWND dialog : OwnEnabledDialogs())
            Answer(dialog);
        Sleep(10);
    }
}

void DialogResponder::Answer(HWND dialog)
{
    // Only this thread uses answered_ and boxesAnswered_. The lock guards
    // what the test reads, and is never held while a window is asked for its
    // text or contents: that sends a message to the test's thread, which may
    // itself be waiting for the lock. A dialog is answered once; it may
    // take a moment to go.
    if (std::find(answered_.begin(), answered_.end(), dialog) != answered_.end())
        return;
    answered_.push_back(dialog);
    if (IsFileDialog(dialog)) {
        Record(fileDialogs_, TextOf(dialog));
        Record(fileDialogStarts_, StartOf(dialog));
        const std::wstring& fileName = fileNames_[std::min(fileDialogsAnswered_, fileNames_.size() - 1)];
        ++fileDialogsAnswered_;
        if (fileName.empty()) {
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return;
        }
        for (int field : {edt1, cmb13}) {
            if (HWND box = GetDlgItem(dialog, field))
                SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(fileName.c_str()));
        }
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        // The dialog may ask about the name and then stay open; answering it
        // again later would loop, so it is remembered as answered.
        return;
    }
    if (HWND text = GetDlgItem(dialog, 0xFFFF); text && IsMessageBox(dialog)) {
        Record(boxes_, Box{TextOf(dialog), TextOf(text), IconOf(dialog)});
        const int wanted = boxAnswers_.empty() ? IDYES : boxAnswers_[std::min(boxesAnswered_, boxAnswers_.size() - 1)];
        ++boxesAnswered_;
        const int answer = GetDlgItem(dialog, wanted) ? wanted : GetDlgItem(dialog, IDYES) ? IDYES : IDOK;
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0);
        return;
    }
    Record(otherDialogs_, TextOf(dialog));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(fileNames_.front().empty() ? IDCANCEL : IDOK, BN_CLICKED), 0);
}

} // namespace velkast::testing
