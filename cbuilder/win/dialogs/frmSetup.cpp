// The "Setup C++ Builder" dialog.
#include "frmSetup.h"

#include "DialogHandler.h"
#include "DirectoryOption.h"
#include "frmHelpSetup.h"

#include "AnsiText.h"
#include "UtilsEditor.h"
#include "mdlINIFile.h"

#include "BrowseFolder.h"
#include "FormPlacement.h"
#include "MListView.h"

#include <commctrl.h>

namespace cbuilder::win {

namespace {

const char kModule[] = "frmSetup";

using velkast::forms::ControlLayout;

// The compiler buttons' option values, in button order.
const std::array<const char*, 4> compilerValues = {"CL", "GNU", "MINGW", "BORLAND"};
// The folder lists in the order of cmbForDir, with their options.
const std::array<std::int16_t, 3> directoryOptions = {OPTION_INCLUDEPATH, OPTION_LIBPATH, OPTION_EXEPATH};

bool OptionOn(const LibraryState& library, std::int16_t option)
{
    // std::get throws if the option holds another type, so this suits numeric options only; text
    // options go through GetTextOption.
    return std::get<std::int16_t>(GetOption(library, option)) != 0;
}

void Tick(velkast::forms::CheckBox& box, bool on)
{
    box.SetValue(on ? velkast::forms::vbChecked : velkast::forms::vbUnchecked);
}

std::int16_t Ticked(const velkast::forms::CheckBox& box)
{
    // Gives 1 or 0 in the same 16-bit type that OptionOn reads, so a saved tick comes back as it
    // was.
    return box.Value() == velkast::forms::vbChecked ? 1 : 0;
}

} // namespace

frmSetup::frmSetup(LibraryState& library, clsHelpFiles& helpFiles)
    : Form(L"frmSetup", velkast::forms::FormDesign{L"Setup C++ Builder", 0, 0, 5505, 4095, velkast::forms::vbFixedDialog,
                                                    false, velkast::forms::vbTwips, false}),
      library_(library),
      helpFiles_(helpFiles)
{
    HelpContextID = 2100;
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    cmbForDir.Style = velkast::forms::vbComboDropdownList;
    // The list points at images_ and does not get its own icons here; rows refer to the picture
    // that LoadHelpFileRows adds as number 1.
    lstHelpFile.SmallIcons = &images_;
    lstHelpFile.SetView(velkast::forms::lvwReport);
    selectDebugger.SetSelectFile(true);
    selectDebugger.SetCaption(L"Select debugger program:");
    selectDebugger.SetFilter(L"EXE files (*.exe)|*.exe|All files (*.*)|*.*");
    BindEvents();
}

void frmSetup::BindEvents()
{
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdHelp.Click = [this] { cmdHelp_Click(); };
    tbsSetup.Click = [this] { tbsSetup_Click(); };
    cmbForDir.Click = [this] { cmbForDir_Click(); };
    lstDir.BeforeEdit = [this](const std::wstring& NewValue, short& Cancel) { lstDir_BeforeEdit(NewValue, Cancel); };
    lstDir.WizardClick = [this](std::wstring& Text, short& Cancel) { lstDir_WizardClick(Text, Cancel); };
    lstDir.AfterEdit = [this](short ListIndex) { lstDir_AfterEdit(ListIndex); };
    cmdUp.Click = [this] { cmdUp_Click(); };
    cmdDown.Click = [this] { cmdDown_Click(); };
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdEdit.Click = [this] { cmdEdit_Click(); };
    // A double click takes the same path as the edit button, including its check for a selected
    // row.
    lstHelpFile.DblClick = [this] { cmdEdit_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
}

std::vector<ControlLayout> frmSetup::Layout()
{
    // The frames are numbered in the order in which InitDialog adds the tabs, and tbsSetup_Click
    // relies on that: a new page needs the same place in both.
    velkast::forms::Control* general = &fraSetup[0];
    velkast::forms::Control* directories = &fraSetup[1];
    velkast::forms::Control* compiler = &fraSetup[2];
    velkast::forms::Control* helpFiles = &fraSetup[3];
    velkast::forms::Control* debugger = &fraSetup[4];
    std::vector<ControlLayout> layout = {{&tbsSetup, L"tbsSetup", nullptr, 120, 90, 5175, 3000}};
    // The frames are listed ahead of the controls that name them as container, whose positions
    // count from the frame's corner.
    for (velkast::forms::PictureBox& frame : fraSetup)
        layout.push_back({&frame, L"fraSetup", nullptr, 210, 450, 4995, 2550});
    const std::vector<ControlLayout> pages = {
        {&cbAutoClass, L"cbAutoClass", L"&Generate AcitveX Wrapper class when control is created", 120, 120, 4755,
         255, general},
        {&fraWizards, L"fraWizards", L"Wizards && additional help", 120, 540, 4755, 1020, general},
        {&cbWiz[0], L"cbWiz", L"&Event wizard", 300, 840, 4400, 255, general},
        {&cbWiz[1], L"cbWiz", L"&Close output window on success", 300, 1170, 4400, 255, general},

        {&lblForDir, L"lblForDir", L"&Show directories for:", 120, 150, 1800, 255, directories},
        {&cmbForDir, L"cmbForDir", nullptr, 1920, 105, 2955, 315, directories},
        {&lblDir, L"lblDir", L"&Directories", 120, 555, 2400, 255, directories},
        {&cmdUp, L"cmdUp", L"\u2191", 4245, 510, 300, 285, directories},
        {&cmdDown, L"cmdDown", L"\u2193", 4575, 510, 300, 285, directories},
        {&lstDir, L"lstDir", nullptr, 120, 840, 4755, 1620, directories},

        {&fraCompiler, L"fraCompiler", L"Compile &using:", 120, 120, 4755, 1680, compiler},
        {&rbCompiler[0], L"rbCompiler", L"Microsoft C++ compiler (CL)", 360, 420, 4300, 255, compiler},
        {&rbCompiler[1], L"rbCompiler", L"GNU C++ compiler (GCC)", 360, 750, 4300, 255, compiler},
        {&rbCompiler[2], L"rbCompiler", L"GNU Win32 C++ compiler (Mingw32)", 360, 1080, 4300, 255, compiler},
        {&rbCompiler[3], L"rbCompiler", L"BORLAND compiler", 360, 1410, 4300, 255, compiler},

        {&lblHelpFile, L"lblHelpFile", L"Help files:", 120, 120, 2400, 255, helpFiles},
        {&lstHelpFile, L"lstHelpFile", nullptr, 120, 390, 4275, 2070, helpFiles},
        {&cmdAdd, L"cmdAdd", L"+", 4515, 390, 360, 330, helpFiles},
        {&cmdEdit, L"cmdEdit", L"\u2026", 4515, 780, 360, 330, helpFiles},
        {&cmdDelete, L"cmdDelete", L"\u00D7", 4515, 1170, 360, 330, helpFiles},

        {&lblDebugger, L"lblDebugger", L"&Use this program as debugger:", 120, 120, 4755, 255, debugger},
        {&selectDebugger, L"selectDebugger", nullptr, 120, 390, 4755, 315, debugger},
        {&lblDebuggerArgs, L"lblDebuggerArgs", L"&When starting, pass following arguments to debugger:", 120, 840,
         4755, 255, debugger},
        {&txtDebuggerArgs, L"txtDebuggerArgs", L"", 120, 1110, 4755, 315, debugger},
        {&lblDebuggerHint, L"lblDebuggerHint", L"Use %prg% to spec. debugee program file", 120, 1500, 4755, 255,
         debugger},
    };
    layout.insert(layout.end(), pages.begin(), pages.end());
    layout.push_back({&cmdOK, L"cmdOK", L"OK", 1575, 3210, 1155, 375});
    layout.push_back({&cmdCancel, L"cmdCancel", L"Cancel", 2835, 3210, 1155, 375});
    layout.push_back({&cmdHelp, L"cmdHelp", L"&Help", 4095, 3210, 1155, 375});
    return layout;
}

void frmSetup::InitDialog()
{
    RunHandler(library_, kModule, "InitDialog", [this] {
        Load();
        velkast::forms::CentreOnScreen(*this);
        // Their order has to match fraSetup, since a tab finds its frame by number. The caption
        // doubles as the tab's key.
        for (const wchar_t* caption : {L"General", L"Directories", L"Compiler", L"Help files", L"Debugger"})
            tbsSetup.AddTab(caption, caption);
        cmdUp.SetToolTipText(L"Move the current control up in the list.");
        cmdDown.SetToolTipText(L"Move the current control down in the list.");
        cmdAdd.SetToolTipText(L"Add");
        cmdEdit.SetToolTipText(L"Edit");
        cmdDelete.SetToolTipText(L"Delete");

        Tick(cbAutoClass, OptionOn(library_, OPTION_AUTOAX));
        Tick(cbWiz[0], OptionOn(library_, OPTION_EVENTWIZARD));
        Tick(cbWiz[1], OptionOn(library_, OPTION_CLOSEONSUCCESS));
        // The stored value is put in upper case to match compilerValues, so "gnu" still turns on
        // the second button. A value that is not in the table leaves all four off.
        const std::string compiler = UpperCase(GetTextOption(library_, OPTION_COMPILER));
        for (std::size_t button = 0; button < compilerValues.size(); ++button)
            rbCompiler[button].SetValue(compiler == compilerValues[button]);
        LoadDirectoryLists();
        LoadHelpFileRows();
        // Has to follow LoadDirectoryLists, which adds the entries and fills the lists that
        // cmbForDir_Click shows.
        cmbForDir.SetListIndex(0);
        selectDebugger.SetText(Wide(GetTextOption(library_, OPTION_DEBUGGER)));
        txtDebuggerArgs.SetText(Wide(GetTextOption(library_, OPTION_DEBUGGERARGS)));
        tbsSetup.SetSelectedItem(1);
        // Called directly, so that just the first frame is showing even if selecting the tab
        // raises no click.
        tbsSetup_Click();
    });
}

void frmSetup::LoadDirectoryLists()
{
    cmbForDir.Clear();
    for (std::size_t list = 0; list < directories_.size(); ++list) {
        // directories_ is a working copy: edits change it alone, and the options stay untouched
        // until SaveDirectoryLists runs at OK.
        directories_[list] = SplitDirectoryOption(GetTextOption(library_, directoryOptions[list]));
        static const std::array<const wchar_t*, 3> captions = {L"Include files", L"Library files", L"Execute files"};
        // The item data is the list's changed mark: 0 here, 1 once TakeRows has copied an edit,
        // and read by SaveDirectoryLists. Rows are added in list order, so row number and list
        // number agree.
        cmbForDir.SetItemData(cmbForDir.AddItem(captions[list]), 0);
    }
}

void frmSetup::LoadHelpFileRows()
{
    // The picture, and the columns below, are added only when missing, so another InitDialog on
    // the same object does not double them. The icon is a shared system one that needs no
    // destroying.
    if (images_.Count() == 0)
        images_.Add(L"help", LoadIconW(nullptr, IDI_QUESTION));
    lstHelpFile.Clear();
    if (lstHelpFile.ColumnCount() == 0) {
        lstHelpFile.AddColumn(L"Category", 1800);
        lstHelpFile.AddColumn(L"File", 2400);
    }
    // Help files are numbered from 1. The category is the row's own text and the file its sub-item
    // 1; cmdEdit_Click and SaveHelpFileRows read them back from these places.
    for (std::int16_t entry = 1; entry <= helpFiles_.HelpFileCount(); ++entry) {
        velkast::forms::ListItem& row =
            lstHelpFile.AddItem(L"", Wide(helpFiles_.HelpFileCategory(entry)), 1, 1);
        row.SetSubItem(1, Wide(helpFiles_.HelpFile(entry)));
    }
    // In report view a list highlights only the first column by default; this extends the
    // selection over the file column too.
    velkast::shell::LVSetStyleEx(lstHelpFile, LVS_EX_FULLROWSELECT, true);
}

void frmSetup::tbsSetup_Click()
{
    const velkast::forms::Tab* selected = tbsSetup.SelectedItem();
    // Tabs count from 1 and frames from 0: the third tab, Compiler, shows fraSetup[2]. Without a
    // selected tab the first frame is shown.
    const long chosen = selected ? selected->Index() - 1 : 0;
    for (long frame = 0; frame < static_cast<long>(fraSetup.size()); ++frame) {
        fraSetup[static_cast<std::size_t>(frame)].SetVisible(frame == chosen);
        if (frame == chosen)
            fraSetup[static_cast<std::size_t>(frame)].ZOrder(0);
    }
}

int frmSetup::ChosenList() const
{
    const long chosen = cmbForDir.ListIndex();
    // A combo box without a choice reports a negative index; taking list 0 instead keeps the
    // result usable as an index into directories_.
    return chosen < 0 ? 0 : static_cast<int>(chosen);
}

void frmSetup::cmbForDir_Click()
{
    RunHandler(library_, kModule, "cmbForDir_Click", [this] {
        lstDir.Clear();
        for (const std::string& row : directories_[static_cast<std::size_t>(ChosenList())])
            lstDir.AddItem(Wide(row));
        // The extra empty row is the place to type a new folder; TakeRows leaves it out of the
        // stored list.
        lstDir.AddItem(L"");
    });
}

void frmSetup::lstDir_BeforeEdit(const std::wstring& NewValue, short& Cancel)
{
    RunHandler(library_, kModule, "lstDir_BeforeEdit", [&] {
        // An empty row needs no question: it is dropped when the list is saved.
        if (NewValue.empty() || library_.os->FolderExists(Ansi(NewValue)))
            return;
        // A folder that does not exist can still be kept, for instance one to be made later; only
        // a refusal sets Cancel, which turns the edit down.
        if (!AskYesNo("\"" + Ansi(NewValue) + "\" is not a valid path. Add this anyway?"))
            Cancel = -1;
    });
}

void frmSetup::lstDir_WizardClick(std::wstring& Text, short& Cancel)
{
    RunHandler(library_, kModule, "lstDir_WizardClick", [&] {
        // Text serves both ways: it goes in as the folder to start from and comes out as the one
        // picked. An empty result means that none was picked, so the edit is cancelled and Text
        // stays as it was.
        const std::wstring folder = velkast::shell::BrowseFolder().GetFolder(L"Select Folder", Text);
        if (folder.empty())
            Cancel = -1;
        else
            Text = folder;
    });
}

void frmSetup::lstDir_AfterEdit(short)
{
    RunHandler(library_, kModule, "lstDir_AfterEdit", [this] { TakeRows(); });
}

void frmSetup::TakeRows()
{
    std::vector<std::string>& list = directories_[static_cast<std::size_t>(ChosenList())];
    // The list is rebuilt from the rows on screen instead of being patched, so edits, moves and
    // removals need no separate bookkeeping.
    list.clear();
    for (short row = 0; row < lstDir.ListCount(); ++row)
        list.push_back(Ansi(lstDir.List(row)));
    // The empty last row is where a new folder is typed, not a folder of the
    // list: kept, it would come back as a second empty row each time the
    // list is shown again.
    if (!list.empty() && list.back().empty())
        list.pop_back();
    // Typing into the empty last row uses it up, so a new one is added. Rows "a", "b" and "" store
    // two folders and add nothing; if "c" is typed into the last row, three are stored and a fresh
    // empty row follows.
    if (lstDir.ListCount() == 0 || !lstDir.List(static_cast<short>(lstDir.ListCount() - 1)).empty())
        lstDir.AddItem(L"");
    // Marks this list as changed; without the mark SaveDirectoryLists would pass it over.
    cmbForDir.SetItemData(ChosenList(), 1);
}

void frmSetup::MoveRow(short step)
{
    // A failed move leaves the list as it was; nothing to report.
    try {
        const short row = lstDir.ListIndex();
        const short target = static_cast<short>(row + step);
        // Covers no selected row as well as moves past either end: row 0 moved up gives target -1,
        // and the last row moved down gives ListCount().
        if (row < 0 || target < 0 || target >= lstDir.ListCount())
            return;
        const std::wstring text = lstDir.List(row);
        // Removing first makes the target right in both directions. With A, B, C, moving row 0
        // down leaves B, C after the removal, and inserting at 1 gives B, A, C.
        lstDir.RemoveItem(row);
        lstDir.AddItem(text, target);
        // Keeps the moved row selected, so that repeated clicks carry the same folder further.
        lstDir.SetListIndex(target);
        TakeRows();
    } catch (...) {
    }
}

void frmSetup::cmdUp_Click()
{
    MoveRow(-1);
}

void frmSetup::cmdDown_Click()
{
    MoveRow(1);
}

void frmSetup::EditHelpFile(std::string& category, std::string& file)
{
    frmHelpSetup properties(library_);
    properties.InitDialog(category, file);
    // Modal: the next line runs only when the dialog has been hidden, and the results must be read
    // before Unload. After Cancel they equal the values passed in, so callers cannot tell Cancel
    // from an OK without changes.
    properties.Show(true, this);
    category = properties.Category;
    file = properties.FileName;
    properties.Unload();
}

void frmSetup::cmdAdd_Click()
{
    RunHandler(library_, kModule, "cmdAdd_Click", [this] {
        // The file starts empty, so Cancel hands back an empty file and the check below drops the
        // entry although the category is filled.
        std::string category = "<new>";
        std::string file;
        EditHelpFile(category, file);
        if (category.empty() || file.empty())
            return;
        velkast::forms::ListItem& row = lstHelpFile.AddItem(L"", Wide(category), 1, 1);
        row.SetSubItem(1, Wide(file));
    });
}

void frmSetup::cmdEdit_Click()
{
    RunHandler(library_, kModule, "cmdEdit_Click", [this] {
        velkast::forms::ListItem* row = lstHelpFile.SelectedItem();
        if (!row)
            return;
        // The dialog works on copies, and the row is written only after it closes. Cancel
        // therefore writes the same two texts back.
        std::string category = Ansi(row->Text());
        std::string file = Ansi(row->SubItems(1));
        EditHelpFile(category, file);
        row->SetText(Wide(category));
        row->SetSubItem(1, Wide(file));
    });
}

void frmSetup::cmdDelete_Click()
{
    RunHandler(library_, kModule, "cmdDelete_Click", [this] {
        velkast::forms::ListItem* row = lstHelpFile.SelectedItem();
        if (!row)
            return;
        const std::string category = Ansi(row->Text());
        // The two built-in entries are recognised by their category text and stay in the list; the
        // file they point to plays no part.
        if (category == clsHelpFiles::LibraryReference || category == clsHelpFiles::Win32Help) {
            library_.ShowMessage("Can not remove this help file!");
            return;
        }
        lstHelpFile.RemoveItem(lstHelpFile.IndexOf(*row));
    });
}

void frmSetup::cmdOK_Click()
{
    RunHandler(library_, kModule, "cmdOK_Click", [this] {
        // The folder lists and help files are held back until OK, and the options are written here
        // too, so nothing needs undoing on Cancel.
        SaveDirectoryLists();
        SaveOption(library_, OPTION_AUTOAX, Ticked(cbAutoClass));
        SaveOption(library_, OPTION_EVENTWIZARD, Ticked(cbWiz[0]));
        SaveOption(library_, OPTION_CLOSEONSUCCESS, Ticked(cbWiz[1]));
        std::string compiler;
        // Stops at the first button that is on. If none is, the empty string is saved as the
        // compiler.
        for (std::size_t button = 0; button < compilerValues.size() && compiler.empty(); ++button) {
            if (rbCompiler[button].Value())
                compiler = compilerValues[button];
        }
        SaveOption(library_, OPTION_COMPILER, compiler);
        SaveHelpFileRows();
        SaveOption(library_, OPTION_DEBUGGER, Ansi(selectDebugger.Text()));
        SaveOption(library_, OPTION_DEBUGGERARGS, Ansi(txtDebuggerArgs.Text()));
        // Comes last, so an exception from one of the saves skips it and does not close the dialog
        // as if all had been stored.
        Hide();
    });
}

void frmSetup::SaveDirectoryLists()
{
    for (std::size_t list = 0; list < directories_.size(); ++list) {
        // Only lists marked by TakeRows are written. An untouched option keeps its exact stored
        // text instead of being split and joined again.
        if (cmbForDir.ItemData(static_cast<long>(list)) != 0)
            SaveOption(library_, directoryOptions[list], JoinDirectoryOption(directories_[list]));
    }
}

void frmSetup::SaveHelpFileRows()
{
    // The count is set before the entries are written by number, so it already matches the rows on
    // screen, fewer or more than before.
    helpFiles_.SetHelpFileCount(static_cast<std::int16_t>(lstHelpFile.ItemCount()));
    for (long row = 1; row <= lstHelpFile.ItemCount(); ++row) {
        velkast::forms::ListItem& item = lstHelpFile.ListItems(row);
        // Entries take the number of their row, which closes gaps: after the second of three rows
        // is deleted, the former third is saved as entry 2.
        helpFiles_.SetHelpFile(static_cast<std::int16_t>(row), Ansi(item.SubItems(1)));
        helpFiles_.SetHelpFileCategory(static_cast<std::int16_t>(row), Ansi(item.Text()));
    }
    helpFiles_.SaveHelpFiles();
}

void frmSetup::cmdCancel_Click()
{
    // Unloads at once, where OK only hides; the working folder lists are dropped by Form_Unload.
    Unload();
}

void frmSetup::cmdHelp_Click()
{
    PresentFormHelp(library_, HelpContextID, "");
}

void frmSetup::Form_Unload(int&)
{
    // Drops the working copies, not the saved options; LoadDirectoryLists fills them again at the
    // next InitDialog.
    for (std::vector<std::string>& list : directories_)
        list.clear();
}

} // namespace cbuilder::win
