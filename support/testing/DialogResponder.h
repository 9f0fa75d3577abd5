// Answers the file dialogs and message boxes that the test program shows
// while a command runs, from a thread of its own: a file dialog gets a file
// name typed and OK pressed (or is cancelled), a message box gets Yes (or OK
// where it has no Yes) and its text is kept, and any other dialog (a colour
// or font dialog) gets OK (or is cancelled).
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace velkast::testing {

class DialogResponder {
public:
    // An empty fileName cancels every file dialog and every other dialog.
    // Message boxes get boxAnswer (IDNO, IDCANCEL, IDABORT, IDIGNORE, ...)
    // when they have that button, else Yes or OK.
    explicit DialogResponder(std::wstring fileName, int boxAnswer = IDYES);
    // Message boxes get the answers in turn, the last one from then on.
    DialogResponder(std::wstring fileName, std::vector<int> boxAnswers);
    // File dialogs get the names in turn, the last one from then on (an
    // empty one cancels its dialog), and message boxes their answers.
    DialogResponder(std::vector<std::wstring> fileNames, std::vector<int> boxAnswers);
    // Stops answering; boxes still up stay up.
    ~DialogResponder();
    DialogResponder(const DialogResponder&) = delete;
    DialogResponder& operator=(const DialogResponder&) = delete;

    // The texts of the message boxes answered so far, each with its title
    // and its icon: MB_ICONERROR, MB_ICONQUESTION, MB_ICONWARNING or
    // MB_ICONINFORMATION, 0 for none.
    struct Box { std::wstring title, text; UINT icon = 0; };
    std::vector<Box> Boxes() const;
    // What each file dialog answered so far offered: the entries of its
    // file type list and the text of its file name box; and its owner window.
    struct FileDialogStart { std::vector<std::wstring> fileTypes; std::wstring fileName; HWND owner = nullptr; };
    std::vector<FileDialogStart> FileDialogStarts() const;
    // The titles of the file dialogs answered so far.
    std::vector<std::wstring> FileDialogTitles() const;
    // The titles of the other dialogs answered so far.
    std::vector<std::wstring> OtherDialogTitles() const;

private:
    void Run();
    void Answer(HWND dialog);
    // Adds what was read about a dialog to a list the test reads.
    template <class Entry>
    void Record(std::vector<Entry>& list, Entry entry)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        list.push_back(std::move(entry));
    }

    std::vector<std::wstring> fileNames_;
    std::vector<int> boxAnswers_;
    size_t boxesAnswered_ = 0;  // this thread's only, as answered_
    size_t fileDialogsAnswered_ = 0;  // likewise
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<Box> boxes_;
    std::vector<std::wstring> fileDialogs_;
    std::vector<FileDialogStart> fileDialogStarts_;
    std::vector<std::wstring> otherDialogs_;
    std::vector<HWND> answered_;
    std::thread thread_;
};

} // namespace velkast::testing
