// frmResourceEditor, the builder's editor of one resource script (".rc")
// and its symbol header: the script's resources in a tree on the left and,
// on the right, one pane for the kind of resource selected. It is shown
// modally; closing it with unsaved changes asks to save them.
//
// This window holds the frame (toolbar, tree, splitter, panes, opening,
// saving, closing, settings) and its five panes: the picture pane
// (pctPicRes), the menu pane (pctMenuRes), the string table and symbol
// panes (pctStringRes, pctIncludeRes) and the accelerator pane
// (pctAccelRes), each with the toolbar actions of its kind.
#pragma once

#include "BorderedLabel.h"
#include "LibraryResourceProject.h"
#include "MenuMoves.h"
#include "OlePictures.h"
#include "ResourceEditorWindow.h"
#include "clsProjectResource.h"
#include "clsResEdit.h"

#include "LibraryState.h"

#include "Buttons.h"
#include "Form.h"
#include "Image.h"
#include "ImageList.h"
#include "ListControls.h"
#include "ListView.h"
#include "Menu.h"
#include "PictureBox.h"
#include "TextControls.h"
#include "Toolbar.h"
#include "TreeView.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cbuilder::resources {

// What the right side shows, by the first letter of the tree node's key.
enum class ResourceKind { nothing = 0, icon = 1, bitmap = 2, cursor = 3, stringTable = 4, menu = 5, symbols = 6,
                          accelerators = 7 };

class frmResourceEditor : public velkast::forms::Form, public ResourceEditorWindow {
public:
    // The project resource is reloaded after every save.
    frmResourceEditor(LibraryState& library, clsProjectResource& projectResource);

    velkast::forms::ImageList imlPictures;
    velkast::forms::Toolbar tbToolBar;
    velkast::forms::TreeView tvTreeView;
    velkast::forms::Image imgSplitter;
    velkast::forms::PictureBox picSplitter;
    velkast::forms::PictureBox pctPresent;
    velkast::forms::PictureBox pctStringRes;
    velkast::forms::ListView lvStringMap;
    velkast::forms::PictureBox pctIncludeRes;
    velkast::forms::ListView lvIncludeMap;

    // The picture pane; the kind label's tag holds the shown node's key.
    velkast::forms::PictureBox pctPicRes;
    velkast::forms::Label txtPicResType;
    velkast::forms::Label Label1;
    velkast::forms::ComboBox txtPicResName;
    velkast::forms::CommandButton cmdPicResNumeric;
    velkast::forms::Label Label2;
    BorderedLabel txtPicResFileName;
    velkast::forms::CommandButton cmdPicResChangePicture;
    velkast::forms::Label lblPicResPreview;
    velkast::forms::PictureBox pctPicResPreview;  // icons and cursors
    velkast::forms::Image imgPicResBitmap;        // bitmaps

    // The menu pane; its tag holds the shown node's key.
    velkast::forms::PictureBox pctMenuRes;
    velkast::forms::Label Label6;
    velkast::forms::ComboBox txtMenuResID;
    velkast::forms::CommandButton cmdMenuResNumeric;
    velkast::forms::Label Label4;
    velkast::forms::TextBox txtMenuResCaption;
    velkast::forms::Label Label5;
    velkast::forms::TextBox txtMenuResName;  // tag "1" once the user edited it
    velkast::forms::CommandButton cmdMenuItemNumeric;
    velkast::forms::CheckBox cbMenuResChecked;
    velkast::forms::CheckBox cbMenuResInactive;
    velkast::forms::CheckBox cbMenuResGrayed;
    velkast::forms::Label Label3;
    velkast::forms::ListBox lstMenuResView;  // row r shows the entry its item data names
    velkast::forms::CommandButton cmdMenuResLeft;
    velkast::forms::CommandButton cmdMenuResRight;
    velkast::forms::CommandButton cmdMenuResUp;
    velkast::forms::CommandButton cmdMenuResDown;
    velkast::forms::CommandButton cmdMenuResStd;
    velkast::forms::CommandButton cmdMenuResDelete;
    velkast::forms::CommandButton cmdMenuResNew;
    velkast::forms::CommandButton cmdMenuResNewAfter;
    velkast::forms::CommandButton cmdMenuResVerify;
    // The pop-up of "Std.": entry k inserts standard menu k.
    velkast::forms::Menu mnuMenuStd;
    std::array<velkast::forms::Menu, 5> mnuMenuStdEntry;

    // The accelerator pane; its tag holds the shown node's key. A row's tag
    // holds the number of its entry.
    velkast::forms::PictureBox pctAccelRes;
    velkast::forms::Label Label7;
    velkast::forms::ComboBox txtAccelID;
    velkast::forms::CommandButton cmdAccelResNumeric;
    velkast::forms::ListView lvAccelMap;
    // The pop-ups of the toolbar's "Accel" and "Delete".
    velkast::forms::Menu mnuAccel;
    velkast::forms::Menu mnuAccelNewTable;
    velkast::forms::Menu mnuAccelNewAccel;
    velkast::forms::Menu mnuAccel_Delete;
    velkast::forms::Menu mnuAccelDeleteTable;
    velkast::forms::Menu mnuAccelDeleteAccel;

    // Loads a script into the window (loading the window first); with an
    // empty name the open dialog asks for one, and a cancelled dialog
    // changes nothing.
    void OpenResourceFile(const std::string& szFileName);
    // Shows the window modally; returns when it closes.
    void ShowWindow();
    // Shows the pane of a tree node; no node, or a group node, shows nothing.
    void MakePresentation(velkast::forms::Node* nd);
    // Save is enabled exactly while the model is changed.
    void EnableSaveButton();
    // Writes the lists back and saves the script; true when it was written.
    // The project's resource model is reloaded either way.
    bool SaveAll();
    // Selects the text of the text box or combo box that has the focus.
    void EnterTextBox();
    // Lays the window out for the splitter at x.
    void SizeControls(double x);

    // ResourceEditorWindow: the form the dialogs centre over, and the
    // symbols of the symbol list for their ID lists.
    velkast::forms::Form& EditorForm() override { return *this; }
    void FillSymbolicValues(velkast::forms::ComboBox& c) override;

    // The symbol pane's procedures. InsertNewIncludeData adds szName as a
    // symbol with the next free value, or, with an empty szName, the symbol
    // the user enters (szName then receives its name); true when a row was
    // added.
    bool InsertNewIncludeData(std::string& szName, bool InsertBefore);
    void DeleteInclude();
    void StoreIncludeMap();
    // The string table pane's.
    void InsertNewStringData(bool InsertBefore);
    void DeleteStringMap();
    void StoreStringMap();

    // The picture pane's procedures (pctType: the kind of picture).
    void InsertNewPicture(PictureKind pctType);
    void DeletePicture();
    // The file's path for the shown picture: where it is, or its copy in the
    // project's "Res" when the user wants one; nothing when the copy failed.
    std::optional<std::string> AskToCopyFile(const std::string& sFile);
    void ResizeBitmapImage(IPicture* picture);

    // The menu pane's.
    void LoadMenus(clsResMenu& menu);
    void MoveMenuSelection(MenuMove side);
    void InsertNewMenu();
    void DeleteMenu();

    // The accelerator pane's. LoadOnlyOneAccel writes entry Index into the
    // row li, or into a new last row without one.
    void LoadAccelMap(clsResAccel& accel);
    void LoadOnlyOneAccel(clsResAccel& accel, std::int32_t Index, velkast::forms::ListItem* li);
    void InsertNewAccel(clsResAccel& accel, std::int32_t Index);
    void InsertNewAccelTable();
    void DeleteAccelTable();

    // The script's model, created on first use.
    clsResEdit& Model();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    std::vector<velkast::forms::MenuLayout> Menus() override;
    HWND CreateFormWindow(DWORD style, DWORD exStyle, RECT place) override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

private:
    // The window's events.
    void tbToolBar_ButtonClick(velkast::forms::ToolbarButton& Button);
    void DeleteShownResource();
    void tvTreeView_NodeClick(velkast::forms::Node& Node);
    void imgSplitter_MouseDown(int Button, int Shift, double X, double Y);
    void imgSplitter_MouseMove(int Button, int Shift, double X, double Y);
    void imgSplitter_MouseUp(int Button, int Shift, double X, double Y);
    void lvStringMap_DblClick();
    void lvStringMap_KeyDown(int& KeyCode, int& Shift);
    void lvIncludeMap_DblClick();
    void lvIncludeMap_KeyDown(int& KeyCode, int& Shift);
    void RecordListPoint(double X, double Y);

    // The frame's steps.
    void AddToolbarButtons();
    void RestoreSettings();
    void StoreSettings();
    void BuildTree();
    void AddGroupNode(const std::wstring& key, const std::wstring& text);
    void AddResourceNode(const std::wstring& group, const std::string& key, const std::string& name);
    void FillLists();
    void ShowLoadError();
    // Asks to save the changes, when there are any; false when the script
    // must stay shown (Cancel, or a save that failed).
    bool SaveChangesFirst();
    void ShowPane(ResourceKind kind);
    // Appends a row of these texts, one a column.
    static velkast::forms::ListItem& AppendRow(velkast::forms::ListView& list, const std::vector<std::string>& columns);
    void PlaceListColumns(velkast::forms::ListView& list);
    void HandleEvent(const char* procedure, const std::function<void()>& body);
    // The node of that key; null when the tree has none.
    velkast::forms::Node* NodeOfKey(const std::wstring& key);
    // Adds a resource's node under its group, selected, and shows it.
    void ShowNewResourceNode(const std::wstring& group, const std::string& key, const std::string& name);
    // A resource and the model are changed.
    void MarkResourceChanged(bool& resourceDirty);
    // The node of a pane's key shows the resource's new name.
    void RenameNode(const std::wstring& key, const std::string& name);
    // Refuses a name typed into a pane: says why. Answers whether it was refused.
    bool NameRefused(const std::string& name, bool resourceName);

    // The picture pane's steps.
    std::vector<velkast::forms::ControlLayout> PicturePaneControls();
    void WirePicturePane();
    void ShowPicture(clsResPicture& resource, const std::wstring& key);
    // The picture resource of the shown kind and node; null when missing.
    clsResPicture* ShownPicture();
    clsResPicture* FindPicture(ResourceKind kind, const std::string& name);
    template <class Resource>
    void InsertNewPictureInto(ResourceCollection<Resource>& collection, PictureKind pctType);
    // A picture file loaded and checked as the kind's; nothing, after the
    // message of its fault, when it is none.
    std::shared_ptr<ResourcePicture> LoadPictureOfKind(const std::string& file, PictureKind kind,
                                                       const std::string& cannotLoad, const std::string& wrongType);
    void ShowPicturePreview(const std::shared_ptr<ResourcePicture>& picture, PictureKind kind);
    void txtPicResName_Change();
    void cmdPicResNumeric_Click();
    void cmdPicResChangePicture_Click();
    void pctPicRes_Resize();

    // The menu pane's steps.
    std::vector<velkast::forms::ControlLayout> MenuPaneControls();
    void WireMenuPane();
    void ShowMenu(clsResMenu& menu, const std::wstring& key);
    clsResMenu* ShownMenu();
    // The entries of the selected rows, in order.
    std::vector<std::int16_t> SelectedMenuEntries() const;
    long FirstSelectedMenuRow() const;
    // Selects that row alone, makes it current and shows its entry.
    void SelectMenuRow(long row);
    bool MenuHasRoom(const clsResMenu& menu, std::size_t more);
    void MenuChanged(clsResMenu& menu);
    void InsertStandardMenu(int k);
    void lstMenuResView_Click();
    void lstMenuResView_KeyDown(int& KeyCode, int& Shift);
    void txtMenuResID_Change();
    void txtMenuResCaption_Change();
    void txtMenuResName_Change();
    void txtMenuResName_LostFocus();
    void cbMenuResFlag_Click(velkast::forms::CheckBox& box, void (clsResMenu::*setFlag)(std::int16_t, bool));
    void cmdMenuResNumeric_Click();
    void cmdMenuItemNumeric_Click();
    void cmdMenuResNew_Click();
    void cmdMenuResNewAfter_Click();
    void cmdMenuResDelete_Click();
    void cmdMenuResVerify_Click();
    void pctMenuRes_Resize();

    // The accelerator pane's steps.
    std::vector<velkast::forms::ControlLayout> AccelPaneControls();
    void WireAccelPane();
    clsResAccel* ShownAccelTable();
    // The shown table when it may be edited: found and not deleted.
    clsResAccel* EditableAccelTable();
    void DeleteSelectedAccel();
    void txtAccelID_Change();
    void cmdAccelResNumeric_Click();
    void lvAccelMap_DblClick();
    void lvAccelMap_KeyDown(int& KeyCode, int& Shift);
    void pctAccelRes_Resize();

    // The list panes' steps. A list row's ID and second column (the
    // string's text as the script writes it, or the symbol's value).
    struct ListEntry {
        std::string id;
        std::string second;
    };
    // A list with what belongs to it in the model and its texts.
    struct EditedList {
        velkast::forms::ListView& list;
        bool& listDirty;  // the string table's or the header's changed mark
        std::string duplicateText;
        std::string deleteQuestion;
    };
    EditedList StringList();
    EditedList SymbolList();
    void MarkChanged(const EditedList& edited);
    // The entry typed into the dialog; nothing when it was cancelled.
    std::optional<ListEntry> AskForString(const ListEntry& shown);
    std::optional<ListEntry> AskForSymbol(const ListEntry& shown);
    velkast::forms::ListItem& PlaceNewRow(velkast::forms::ListView& list, bool InsertBefore, const ListEntry& entry);
    void ShowNewRow(velkast::forms::ListView& list, velkast::forms::ListItem& row);
    // The row takes the entry, unless another row has its ID.
    void RewriteRow(const EditedList& edited, velkast::forms::ListItem& row, const std::optional<ListEntry>& entry);
    void DeleteSelectedRow(const EditedList& edited);
    // A double-click or Enter in a list: the row under the last list point
    // (the selected row after Enter) is edited; below the rows, a new entry
    // is added.
    velkast::forms::ListItem* RowToEdit(velkast::forms::ListView& list, bool& addNew);
    // Insert, Delete and Enter without Shift, Ctrl or Alt.
    void HandleListKey(int& KeyCode, int Shift, const std::function<void()>& insert,
                       const std::function<void()>& remove, const std::function<void()>& edit);

    LibraryState& library_;
    clsProjectResource& projectResource_;
    LibraryResourceProject project_;
    OlePictureLoader pictures_;
    std::unique_ptr<clsResEdit> model_;

    ResourceKind currentKind_ = ResourceKind::nothing;
    // Set while the window itself writes into the pane fields.
    bool filling_ = false;
    bool draggingSplitter_ = false;
    // Where the mouse last went down in a list (twips); -100 after Enter.
    double lastListX_ = -100;
    double lastListY_ = -100;
    // The menu pane's row whose entry the fields show; -1 for none.
    long currentMenuRow_ = -1;
};

} // namespace cbuilder::resources
