// DirListBox: the folder list box. It shows the folders along its path, from
// the root down to the path's own folder (open), then that folder's
// subfolders, each indented under its parent. Choosing an entry runs Click;
// opening one (a double click) makes it the path, which runs Change.
//
// Entries are numbered as the path sees them: the subfolders are 0 to
// ListCount() - 1, the path's own folder is -1, its parent -2, and so on up
// to the root.
#pragma once

#include "Control.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velkast::forms {

class DirListBox : public Control {
public:
    DirListBox();
    ~DirListBox() override;

    std::function<void()> Change;
    std::function<void()> Click;

    // The folder shown, a full path ("C:\windows", "C:\"); the process's
    // current folder at first.
    const std::wstring& Path() const { return path_; }
    // Moves the list to a folder: a full path; a drive alone ("d:", or a
    // drive list's entry "d: [DATA]"), which keeps the list's folder when it
    // is on that drive and otherwise takes the process's current folder
    // there; or a path read from the list's folder ("\x", "x", ".."). Runs
    // Change when the folder differs. Error 76 "Path not found" when the
    // folder cannot be read; the list stays where it was.
    void SetPath(const std::wstring& path);

    long ListCount() const;
    // The entry's full path; "" for none.
    std::wstring List(long index) const;
    long ListIndex() const;
    // Choosing another entry runs Click.
    void SetListIndex(long index);

    bool OnCommand(int code, int id) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

protected:
    const wchar_t* WindowClass() const override { return L"LISTBOX"; }
    DWORD WindowStyle() const override;
    DWORD ExtendedStyle() const override { return WS_EX_CLIENTEDGE; }
    void AfterCreate() override;

private:
    struct Entry {
        std::wstring path;
        int level;
        bool open;  // on the way to the path, or the path itself
    };
    struct Icons;

    // The full written path a path given to SetPath leads to.
    std::wstring Resolve(const std::wstring& path) const;
    void Fill();
    long RowOf(long index) const { return index + static_cast<long>(foldersAlong_); }

    std::wstring path_;
    std::vector<Entry> entries_;
    std::size_t foldersAlong_ = 0;
    std::unique_ptr<Icons> icons_;
};

}
