// The folder list box over an owner-drawn list box, with the system's small
// folder pictures.
#include "DirListBox.h"

#include "FolderPath.h"
#include "RuntimeError.h"

#include <shellapi.h>

#include <algorithm>

namespace velkast::forms {

namespace {

// Keeps the list box's rows and entries_ in step, so that row n of the window shows entries_[n].
// AfterCreate sets the row height and a first path, then calls Fill, which rebuilds both from
// path_; SetPath resolves and checks a folder, stores it and fills again. Callers number entries
// from the path's subfolders, so List, ListIndex and SetListIndex shift by foldersAlong_, which
// Fill sets. A double click reaches OnCommand and leads back into SetPath, while OnDrawItem paints
// a row from its entry.
constexpr int kIndentPixels = 8;
constexpr int kGapPixels = 3;

HICON FolderIcon(bool open)
{
    // With SHGFI_USEFILEATTRIBUTES the shell goes by the attribute passed in and does not look for
    // the name on disk. The caller owns the icon; a failed call leaves it null.
    SHFILEINFOW info{};
    const UINT flags = SHGFI_ICON | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES | (open ? SHGFI_OPENICON : 0);
    SHGetFileInfoW(L"folder", FILE_ATTRIBUTE_DIRECTORY, &info, sizeof info, flags);
    return info.hIcon;
}

bool IsFolder(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The full path of path, "" when it cannot be made.
std::wstring FullPath(const std::wstring& path)
{
    // The first call counts the terminating null and the second does not: C:\ab needs 6 and writes
    // 5. A second answer as large as the buffer means the path no longer fitted.
    const DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (length == 0)
        return {};
    std::wstring full(length, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
    if (written == 0 || written >= length)
        return {};
    full.resize(written);
    return full;
}

struct FindHandleClose {
    void operator()(HANDLE find) const { FindClose(find); }
};

// The subfolders of folder, in alphabetical order without regard to case.
std::vector<std::wstring> Subfolders(const std::wstring& folder)
{
    std::vector<std::wstring> subfolders;
    const std::wstring under = folder.back() == L'\\' ? folder : folder + L'\\';
    WIN32_FIND_DATAW found{};
    const HANDLE first = FindFirstFileW((under + L"*").c_str(), &found);
    if (first == INVALID_HANDLE_VALUE)
        return subfolders;
    const std::unique_ptr<void, FindHandleClose> find(first);
    do {
        const std::wstring name = found.cFileName;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != L"." && name != L"..")
            subfolders.push_back(under + name);
    } while (FindNextFileW(find.get(), &found));
    std::sort(subfolders.begin(), subfolders.end(),
              [](const std::wstring& a, const std::wstring& b) { return lstrcmpiW(a.c_str(), b.c_str()) < 0; });
    return subfolders;
}

}

// Owns both pictures for as long as the list box object lives. Copying is off because two copies
// would destroy the same icons.
struct DirListBox::Icons {
    Icons() = default;
    Icons(const Icons&) = delete;
    Icons& operator=(const Icons&) = delete;
    ~Icons()
    {
        if (closed)
            DestroyIcon(closed);
        if (open)
            DestroyIcon(open);
    }

    HICON closed = FolderIcon(false);
    HICON open = FolderIcon(true);
};

// The constructor and destructor are defined here, where Icons is complete, since the unique_ptr
// member must be able to destroy one.
DirListBox::DirListBox() = default;
DirListBox::~DirListBox() = default;

DWORD DirListBox::WindowStyle() const
{
    return WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
}

void DirListBox::AfterCreate()
{
    if (!icons_)
        icons_ = std::make_unique<Icons>();
    const HDC dc = GetDC(hWnd());
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(Send(WM_GETFONT)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(hWnd(), dc);
    // The row fits the taller of text and small icon, plus 2 pixels: a 13 pixel font and a 16
    // pixel icon give 18.
    const int height = std::max<int>(metrics.tmHeight, GetSystemMetrics(SM_CYSMICON)) + 2;
    Send(LB_SETITEMHEIGHT, 0, height);
    if (path_.empty())
        path_ = Resolve(L".");
    Fill();
}

std::wstring DirListBox::Resolve(const std::wstring& path) const
{
    // Only the first two characters count from here on, so "d: [DATA]" is handled as "d:".
    if (IsDriveOnly(path)) {
        const std::wstring root = NormalFolderPath(path.substr(0, 2));
        if (RootOf(path_) == root)
            return path_;
        // The drive alone is the process's current folder on it.
        return NormalFolderPath(FullPath(path.substr(0, 2)));
    }
    return NormalFolderPath(FullPath(FolderPathFrom(path_, path)));
}

void DirListBox::SetPath(const std::wstring& path)
{
    const std::wstring folder = Resolve(path);
    // Checked before path_ changes, so a failure leaves the path, the entries and the window as
    // they were.
    if (folder.empty() || !IsFolder(folder))
        throw errors::RuntimeError(76, "Path not found");
    // The comparison ignores case. Setting the same folder again still refills the list but does
    // not run Change.
    const bool changed = lstrcmpiW(folder.c_str(), path_.c_str()) != 0;
    path_ = folder;
    Fill();
    if (changed && Change)
        Change();
}

void DirListBox::Fill()
{
    entries_.clear();
    const std::vector<std::wstring> along = FoldersAlong(path_);
    foldersAlong_ = along.size();
    int level = 0;
    for (const std::wstring& folder : along)
        entries_.push_back({folder, level++, true});
    if (!path_.empty()) {
        for (const std::wstring& subfolder : Subfolders(path_))
            entries_.push_back({subfolder, level, false});
    }
    if (!hWnd())
        return;
    Send(WM_SETREDRAW, FALSE);
    Send(LB_RESETCONTENT);
    for (const Entry& entry : entries_)
        Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(FolderDisplayName(entry.path).c_str()));
    // RowOf(-1) is the path's own folder: with three folders along the path it is row 2, and
    // subfolder 0 is row 3.
    Send(LB_SETCURSEL, static_cast<WPARAM>(RowOf(-1)));
    Send(WM_SETREDRAW, TRUE);
    InvalidateRect(hWnd(), nullptr, TRUE);
}

long DirListBox::ListCount() const
{
    return static_cast<long>(entries_.size() - foldersAlong_);
}

std::wstring DirListBox::List(long index) const
{
    const long row = RowOf(index);
    return row >= 0 && row < static_cast<long>(entries_.size()) ? entries_[static_cast<size_t>(row)].path
                                                                : std::wstring{};
}

long DirListBox::ListIndex() const
{
    const LRESULT row = Send(LB_GETCURSEL);
    return row == LB_ERR ? -1 : static_cast<long>(row) - static_cast<long>(foldersAlong_);
}

void DirListBox::SetListIndex(long index)
{
    if (index == ListIndex())
        return;
    // LB_SETCURSEL sends no LBN_SELCHANGE to the form, so Click has to be run here.
    Send(LB_SETCURSEL, static_cast<WPARAM>(RowOf(index)));
    if (Click)
        Click();
}

bool DirListBox::OnCommand(int code, int)
{
    if (code == LBN_SELCHANGE) {
        if (Click)
            Click();
        return true;
    }
    if (code != LBN_DBLCLK)
        return false;
    try {
        SetPath(List(ListIndex()));
    } catch (const errors::RuntimeError&) {
        // The folder went since the list was filled: show what is there now.
        Fill();
    }
    return true;
}

bool DirListBox::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    // An empty list box with the focus asks for item -1, which as an unsigned number lies past the
    // last entry.
    if (item.itemID >= entries_.size())
        return true;
    const Entry& entry = entries_[item.itemID];
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int iconSize = GetSystemMetrics(SM_CXSMICON);
    // At level 2 the icon starts 3 + 2 * 8 = 19 pixels in; with a 16 pixel icon the text starts at
    // 19 + 16 + 3 = 38.
    const int x = item.rcItem.left + kGapPixels + entry.level * kIndentPixels;
    const int y = item.rcItem.top + (item.rcItem.bottom - item.rcItem.top - iconSize) / 2;
    if (HICON icon = !icons_ ? nullptr : entry.open ? icons_->open : icons_->closed)
        DrawIconEx(item.hDC, x, y, icon, iconSize, iconSize, 0, nullptr, DI_NORMAL);
    RECT text = item.rcItem;
    text.left = x + iconSize + kGapPixels;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const std::wstring name = FolderDisplayName(entry.path);
    DrawTextW(item.hDC, name.c_str(), static_cast<int>(name.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(item.hDC, &item.rcItem);
    return true;
}

}
