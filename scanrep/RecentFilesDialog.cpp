// RecentFilesDialog: the system's open-file dialog with a child template that
// adds the tabs "Existing" and "Recent".
#include "RecentFilesDialog.h"

#include "Module.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <cstdlib>

namespace scanrep {

namespace {

// Controls of the system's Explorer-style dialog.
constexpr int fileNameBoxId = 1152;
constexpr int fileListId = 1120;
constexpr int lookInLabelId = 1091;

// Controls that leave the visible area on "Recent" move this far.
constexpr int pageShift = 1000;
// Width of the "File" column; "Folder" gets the rest of the list.
constexpr int fileColumnWidth = 150;

// Name of the window property under which Hook keeps the dialog object's pointer.
const char dialogProperty[] = "ClassID";

std::string WindowText(HWND window)
{
    char text[recentPathLimit + 1] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// The rectangle of `window` in the client coordinates of `parent`.
RECT RectIn(HWND window, HWND parent)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    // A RECT is laid out as two points, so both corners are mapped at once; the null source window
    // stands for the screen.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string ItemText(HWND list, int index, int column)
{
    char text[MAX_PATH] = {};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(list, LVM_GETITEMTEXTA, index, reinterpret_cast<LPARAM>(&item));
    return text;
}

// Falls back to the path as given when the system has no long form or it does not fit.
std::string LongPath(const std::string& path)
{
    char longPath[MAX_PATH];
    const DWORD length = GetLongPathNameA(path.c_str(), longPath, MAX_PATH);
    return length == 0 || length >= MAX_PATH ? path : std::string(longPath);
}

// What PlaceForPage needs for one pass, handed through the enumeration's LPARAM.
struct PageLayout {
    HWND child;
    HWND list;
    bool recent;
};

// Visits one descendant of the system's dialog and shows, hides or moves it for the chosen page.
// It returns TRUE on every path, because FALSE would end the enumeration early.
BOOL CALLBACK PlaceForPage(HWND window, LPARAM parameter)
{
    const PageLayout& layout = *reinterpret_cast<const PageLayout*>(parameter);
    if (window == layout.list) {
        ShowWindow(window, layout.recent ? SW_SHOW : SW_HIDE);
        return TRUE;
    }
    const HWND parent = GetParent(window);
    // The template window and its own controls, among them the tabs, stay put on both pages.
    if (window == layout.child || parent == layout.child)
        return TRUE;
    const int id = GetDlgCtrlID(window);
    // OK and Cancel stay visible on "Recent" too, provided they carry a caption.
    if ((id == IDOK || id == IDCANCEL) && GetWindowTextLengthA(window) > 0)
        return TRUE;
    const RECT rect = RectIn(window, parent);
    // The sign of the left edge records whether a control has been moved. One at 80 goes to -920
    // on "Recent" and back to 80 on "Existing". Showing the same page twice changes nothing, since
    // -920 is not above zero.
    int left = rect.left;
    if (!layout.recent && left < 0)
        left += pageShift;
    else if (layout.recent && left > 0)
        left -= pageShift;
    if (left != rect.left)
        SetWindowPos(window, nullptr, left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

} // namespace

// Turns the readable form into the one the system dialog expects: "Text|*.txt" becomes Text and
// *.txt, each ended by a null, with one more null closing the list.
std::string FilterList(const std::string& filter)
{
    std::string list = filter;
    for (char& c : list) {
        if (c == '|')
            c = '\0';
    }
    list.append(2, '\0');
    return list;
}

RecentFilesDialog::RecentFilesDialog(const RecentList& recent, std::string filterList, std::string title)
    : recent_(recent), filterList_(std::move(filterList)), title_(std::move(title))
{
    images_ = ImageList_Create(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), ILC_COLOR,
                               20, 1);
}

RecentFilesDialog::~RecentFilesDialog()
{
    // Still set just when Initialize did not get as far as handing the images to the list view.
    if (images_)
        ImageList_Destroy(images_);
}

std::string RecentFilesDialog::Run(HWND owner)
{
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
    // The list view and tab classes must be registered before the system creates the template that
    // uses them.
    InitCommonControlsEx(&classes);
    // The buffer is input as well as output; starting empty leaves the file name box blank.
    char chosen[MAX_PATH] = {};
    OPENFILENAMEA request{};
    // The form without the later extensions (places bar and the like).
    request.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    request.hwndOwner = owner;
    request.hInstance = velkast::com::ModuleInstance();
    request.lpstrFilter = filterList_.c_str();
    request.lpstrFile = chosen;
    request.nMaxFile = sizeof chosen;
    request.lpstrTitle = title_.c_str();
    request.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                    OFN_ENABLEHOOK | OFN_ENABLETEMPLATE;
    request.lpfnHook = Hook;
    request.lpTemplateName = MAKEINTRESOURCEA(recentDialogTemplate);
    // Hook is static, so this is how it learns which object it serves.
    request.lCustData = reinterpret_cast<LPARAM>(this);
    // Cancel and an error both give zero here, and both come back as an empty path.
    if (!GetOpenFileNameA(&request))
        return {};
    return chosen;
}

UINT_PTR CALLBACK RecentFilesDialog::Hook(HWND child, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<RecentFilesDialog*>(reinterpret_cast<OPENFILENAMEA*>(lParam)->lCustData);
        // The pointer arrives with WM_INITDIALOG alone, so it is stored on the window for later
        // messages. This precedes Initialize, whose work on the controls can already send
        // notifications to Hook.
        SetPropA(child, dialogProperty, dialog);
        dialog->Initialize(child);
        return 1;
    }
    if (message == WM_NOTIFY) {
        auto* dialog = static_cast<RecentFilesDialog*>(GetPropA(child, dialogProperty));
        if (dialog)
            return dialog->Notify(child, *reinterpret_cast<const NMHDR*>(lParam)) ? 1 : 0;
    }
    if (message == WM_DESTROY)
        RemovePropA(child, dialogProperty);
    return 0;
}

void RecentFilesDialog::Initialize(HWND child)
{
    const HWND tabs = GetDlgItem(child, pageTabsId);
    const char* const pageNames[] = {"Existing", "Recent"};
    // Notify casts the selected tab's index to Page, so the order of the names must match the
    // values of Page.
    for (int page = 0; page < 2; ++page) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(pageNames[page]);
        SendMessageA(tabs, TCM_INSERTITEMA, page, reinterpret_cast<LPARAM>(&item));
    }

    const HWND list = GetDlgItem(child, recentListId);
    RECT client{};
    GetClientRect(list, &client);
    // In a list 400 pixels wide the columns get 150 and 250.
    const int columnWidths[] = {fileColumnWidth, client.right - fileColumnWidth};
    const char* const columnNames[] = {"File", "Folder"};
    for (int column = 0; column < 2; ++column) {
        LVCOLUMNA header{};
        header.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
        header.fmt = LVCFMT_LEFT;
        header.cx = columnWidths[column];
        header.pszText = const_cast<char*>(columnNames[column]);
        SendMessageA(list, LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&header));
    }
    // The list view destroys its image list with itself.
    ListView_SetImageList(list, images_, LVSIL_SMALL);
    // Ownership has passed to the list view, so the destructor must not destroy the images again.
    images_ = nullptr;
    FillList(list);
    ShowPage(child, Page::existing);
}

void RecentFilesDialog::FillList(HWND list)
{
    // Asks the control for the images because Initialize has already cleared images_.
    const HIMAGELIST images = ListView_GetImageList(list, LVSIL_SMALL);
    int row = 0;
    for (const std::string& slot : recent_.Slots()) {
        if (slot.empty())
            continue;
        const std::string path = LongPath(slot);
        // C:\Data\a.txt splits into a.txt and C:\Data without the backslash, which Notify puts
        // back when it joins the columns.
        const std::size_t split = path.rfind('\\');
        std::string file = split == std::string::npos ? path : path.substr(split + 1);
        std::string folder = split == std::string::npos ? std::string() : path.substr(0, split);

        // Stays -1 when the shell has no icon for the file.
        int image = -1;
        SHFILEINFOA information{};
        if (SHGetFileInfoA(slot.c_str(), FILE_ATTRIBUTE_NORMAL, &information, sizeof information,
                           SHGFI_ICON | SHGFI_SMALLICON)) {
            image = ImageList_AddIcon(images, information.hIcon);
            // The image list keeps its own copy, so the icon can go at once.
            DestroyIcon(information.hIcon);
        }
        LVITEMA item{};
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = row;
        item.pszText = file.data();
        item.iImage = image;
        // The list view answers with the row it really used, and the folder text has to go to that
        // row.
        const int index = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        if (split != std::string::npos) {
            LVITEMA folderItem{};
            folderItem.iSubItem = 1;
            folderItem.pszText = folder.data();
            SendMessageA(list, LVM_SETITEMTEXTA, index, reinterpret_cast<LPARAM>(&folderItem));
        }
        ++row;
    }
}

void RecentFilesDialog::PlaceListAndCentre(HWND child)
{
    // The template is a child of the system's dialog, so the system's controls are looked up on
    // its parent.
    const HWND dialog = GetParent(child);
    const HWND fileList = GetDlgItem(dialog, fileListId);
    const HWND lookIn = GetDlgItem(dialog, lookInLabelId);
    const HWND list = GetDlgItem(child, recentListId);
    // If either control is missing, the list keeps the place the template gave it. Otherwise it
    // covers the area from the top of the label to the bottom of the file list.
    if (fileList && lookIn) {
        const RECT files = RectIn(fileList, dialog);
        const RECT label = RectIn(lookIn, dialog);
        MoveWindow(list, files.left, label.top, files.right - files.left, files.bottom - label.top, TRUE);
    }
    const RECT tabs = RectIn(GetDlgItem(child, pageTabsId), dialog);
    // The dialog's size follows from the tabs. With the tabs at left 8, top 6, right 440 and
    // bottom 320, the width is 432 + 20 = 452 and the height 320 + 18 = 338.
    const int width = tabs.right - tabs.left - static_cast<int>(-2.5 * tabs.left);
    const int height = tabs.bottom + 3 * tabs.top;
    const int x = (GetSystemMetrics(SM_CXFULLSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYFULLSCREEN) - height) / 2;
    SetWindowPos(dialog, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool RecentFilesDialog::Notify(HWND child, const NMHDR& header)
{
    const HWND dialog = GetParent(child);
    // Sent once the system has arranged its own controls, so their rectangles can be relied on for
    // placing the list.
    if (header.code == CDN_INITDONE) {
        PlaceListAndCentre(child);
        return true;
    }
    if (header.code == NM_CLICK && header.idFrom == pageTabsId) {
        const auto page = static_cast<Page>(SendMessageA(header.hwndFrom, TCM_GETCURSEL, 0, 0));
        ShowPage(child, page);
        // Going to "Recent" keeps the name typed so far; coming back restores it over any path
        // that a click in the list put into the box.
        if (page == Page::recent)
            savedName_ = WindowText(GetDlgItem(dialog, fileNameBoxId));
        else
            SetDlgItemTextA(dialog, fileNameBoxId, savedName_.c_str());
        return true;
    }
    if (header.code == NM_CLICK && header.idFrom == recentListId) {
        // A click on the empty part of the list selects nothing and gives -1, which leaves the
        // file name as it is.
        const int selected = ListView_GetNextItem(header.hwndFrom, -1, LVNI_SELECTED);
        if (selected >= 0) {
            const std::string path = ItemText(header.hwndFrom, selected, 1) + "\\" +
                                     ItemText(header.hwndFrom, selected, 0);
            SetDlgItemTextA(dialog, fileNameBoxId, path.c_str());
        }
        return true;
    }
    if (header.code == NM_DBLCLK && header.idFrom == recentListId) {
        // The first click of the pair has already put the path into the file name box. Posting the
        // OK command lets this notification finish before the dialog acts on it, with the same
        // checks as a press of the button.
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
        return true;
    }
    return header.code == NM_CLICK || header.code == NM_DBLCLK;
}

void RecentFilesDialog::ShowPage(HWND child, Page page)
{
    PageLayout layout{child, GetDlgItem(child, recentListId), page == Page::recent};
    // The enumeration starts at the parent because the controls to be moved belong to the system's
    // dialog. It finishes before returning, so the layout can live on the stack.
    EnumChildWindows(GetParent(child), PlaceForPage, reinterpret_cast<LPARAM>(&layout));
}

} // namespace scanrep
