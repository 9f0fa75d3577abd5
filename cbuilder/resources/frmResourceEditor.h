// frmResourceEditor, the builder's editor of one resource script (".rc")
// and its symbol header: the script's resources in a tree on the left and,
// on the right, one pane for the kind of resource selected. It is shown
// modally; closing it with unsaved changes asks to save them.
//
// This window holds the frame (toolbar, tree, splitter, panes, opening,
// saving, closing, settings) and the string table and symbol panes. The
// picture, menu and accelerator panes sit in pctPicRes, pctMenuRes and
// pctAccelRes.
#pragma once

#include "LibraryResourceProject.h"
#include "OlePictures.h"
#include "ResourceEditorWindow.h"
#include "clsProjectResource.h"
#include "clsResEdit.h"

#include "LibraryState.h"

#include "Form.h"
#include "Image.h"
#include "ImageList.h"
#include "ListView.h"
#include "PictureBox.h"
#include "Toolbar.h"
#include "TreeView.h"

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
    velkast::forms::PictureBox pctPicRes;
    velkast::forms::PictureBox pctMenuRes;
    velkast::forms::PictureBox pctStringRes;
    velkast::forms::ListView lvStringMap;
    velkast::forms::PictureBox pctIncludeRes;
    velkast::forms::ListView lvIncludeMap;
    velkast::forms::PictureBox pctAccelRes;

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

    // The script's model, created on first use.
    clsResEdit& Model();

protected:
    std::vector<velkast::forms::ControlLayout> Layout() override;
    HWND CreateFormWindow(DWORD style, DWORD exStyle, RECT place) override;
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

private:
    // The window's events.
    void tbToolBar_ButtonClick(velkast::forms::ToolbarButton& Button);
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
    void PlaceListColumns(velkast::forms::ListView& list);
    void HandleEvent(const char* procedure, const std::function<void()>& body);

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
    // The accelerator list's column widths, kept with the settings.
    double accelColumnWidths_[2] = {};
};

} // namespace cbuilder::resources
