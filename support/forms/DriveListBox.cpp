// The drive list box over a drop-down list combo box.
#include "DriveListBox.h"

#include "DropDownHeight.h"

#include <cwctype>

namespace velkast::forms {

namespace {

std::vector<std::wstring> DriveRoots()
{
    std::vector<std::wstring> roots;
    wchar_t buffer[27 * 4 + 1] = {};
    const DWORD length = GetLogicalDriveStringsW(static_cast<DWORD>(std::size(buffer)), buffer);
    if (length == 0 || length >= std::size(buffer))
        return roots;
    for (const wchar_t* root = buffer; *root; root += wcslen(root) + 1)
        roots.emplace_back(root);
    return roots;
}

wchar_t CurrentDriveLetter()
{
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = GetCurrentDirectoryW(MAX_PATH, folder);
    return length >= 2 && length < MAX_PATH && folder[1] == L':' ? static_cast<wchar_t>(towlower(folder[0])) : 0;
}

// The entry of a drive root such as "C:\": the letter in lower case and its
// colon, then the volume's label in brackets where the drive has one.
// Removable drives are not asked for a label, so that an empty floppy drive
// is not touched.
std::wstring DriveEntry(const std::wstring& root)
{
    std::wstring entry{static_cast<wchar_t>(towlower(root.at(0))), L':'};
    const UINT type = GetDriveTypeW(root.c_str());
    if (type == DRIVE_REMOVABLE || type == DRIVE_NO_ROOT_DIR || type == DRIVE_UNKNOWN)
        return entry;
    wchar_t label[MAX_PATH + 1] = {};
    if (GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0) && *label)
        entry += std::wstring(L" [") + label + L"]";
    return entry;
}

}

void DriveListBox::AfterCreate()
{
    entries_.clear();
    const wchar_t current = CurrentDriveLetter();
    long currentIndex = -1;
    for (const std::wstring& root : DriveRoots()) {
        entries_.push_back(DriveEntry(root));
        Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entries_.back().c_str()));
        if (entries_.back()[0] == current)
            currentIndex = ListCount() - 1;
    }
    Send(CB_SETCURSEL, static_cast<WPARAM>(currentIndex));
    KeepDropDownHeight(hWnd());
}

std::wstring DriveListBox::Drive() const
{
    return List(ListIndex());
}

std::wstring DriveListBox::List(long index) const
{
    return index >= 0 && index < ListCount() ? entries_[static_cast<size_t>(index)] : std::wstring{};
}

long DriveListBox::ListIndex() const
{
    return static_cast<long>(Send(CB_GETCURSEL));
}

void DriveListBox::SetListIndex(long index)
{
    if (index == ListIndex())
        return;
    Send(CB_SETCURSEL, static_cast<WPARAM>(index));
    if (Change)
        Change();
}

bool DriveListBox::OnCommand(int code, int)
{
    if (code != CBN_SELCHANGE)
        return false;
    if (Change)
        Change();
    return true;
}

}
