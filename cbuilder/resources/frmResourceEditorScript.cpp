// The resource editor window and its script: opening it into the tree and
// the lists, showing the pane of a node, the toolbar, the tree's resource
// nodes as the panes add, rename and delete resources, and saving.
#include "frmResourceEditor.h"

#include "PaneNames.h"
#include "ResourceEditorPictures.h"

#include "DialogHandler.h"
#include "UtilsPaths.h"

#include "Application.h"
#include "Hourglass.h"
#include "mdlCommonDialog.h"

#include <commctrl.h>

namespace cbuilder::resources {

using velkast::forms::Node;
using win::Ansi;
using win::Wide;

namespace {

// Loads a resource script into the model, mirrors it as a tree of groups and resource nodes plus
// two lists, and shows the pane that fits a clicked node. A resource node's key holds its kind in
// the first letter and the resource's name after it, so the resource can be found again from the
// key. The kind last shown steers the Delete and Accel buttons. Changes set the model's Dirty
// mark, which the Save button follows, and a save moves both lists into the model before writing
// it. Until a script has filled the tree, Open is the one toolbar button that works.
constexpr wchar_t GateMessage[] = L"Load existing resource file first!";

// The tree's groups, in the tree's order.
struct Group {
    const wchar_t* key;
    const wchar_t* text;
};
constexpr Group Groups[] = {{L"icons", L"Icons"},     {L"bmp", L"Bitmaps"},       {L"cur", L"Cursors"},
                            {L"str", L"String table"}, {L"menus", L"Menus"},       {L"accel", L"Accelerators"},
                            {L"includes", L"Includes"}};

// The script's strings share one node, so its key is fixed; its first letter is what KindOfKey
// reads.
constexpr wchar_t StringTableKey[] = L"sstrings";

// Looks at the first letter alone: "mIDR_MAIN" is a menu. Group keys would match as well, and
// "includes" would even pass for an icon, so the caller must rule out groups beforehand.
ResourceKind KindOfKey(const std::wstring& key)
{
    switch (key.empty() ? L' ' : key[0]) {
    case L'i': return ResourceKind::icon;
    case L'b': return ResourceKind::bitmap;
    case L'c': return ResourceKind::cursor;
    case L's': return ResourceKind::stringTable;
    case L'm': return ResourceKind::menu;
    case L'j': return ResourceKind::symbols;
    case L'a': return ResourceKind::accelerators;
    default: return ResourceKind::nothing;
    }
}

std::wstring CurrentFolder()
{
    // Zeroed, so a call that writes nothing gives an empty folder instead of stray characters.
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    return folder;
}

} // namespace

// An empty name asks the user for a file. Cancelling returns before anything is cleared, so the
// script already open stays. After that point the old contents are gone even if the new script is
// refused, and the empty tree then holds back the toolbar.
void frmResourceEditor::OpenResourceFile(const std::string& szFileName)
{
    Load();
    std::string fileName = szFileName;
    if (fileName.empty()) {
        std::wstring filter = L"Resource files (*.rc)|*.rc|All files (*.*)|*.*";
        fileName = Ansi(velkast::shell::OpenDialog(this, filter, L"Select resource file", CurrentFolder(), L"", false));
        if (fileName.empty())
            return;
    }
    tvTreeView.Clear();
    lvStringMap.Clear();
    lvIncludeMap.Clear();
    // Without a node this brings up the empty pane, so no pane goes on showing a resource of the
    // script about to be replaced.
    MakePresentation(nullptr);
    clsResEdit& model = Model();
    // The header's name and changed mark are the last script's until the
    // reader finds this one's.
    model.m_includes.FileName.clear();
    model.m_includes.Dirty = false;
    bool loaded = false;
    {
        // The block ends the hourglass before ShowLoadError puts up its message.
        velkast::forms::Hourglass hourglass;
        loaded = model.LoadResFile(fileName);
        if (loaded) {
            if (model.m_includes.FileName.empty()) {
                model.m_includes.FileName = "resource.h";
                model.m_includes.Dirty = true;
            }
            // Has to follow the default name above, because the header's node takes its key and
            // text from FileName.
            BuildTree();
            FillLists();
            SetCaption(L"Resource editor - " + Wide(ExtractFilename(fileName, false)));
        }
    }
    if (!loaded) {
        ShowLoadError();
        SetCaption(L"Resource editor");
    }
    EnableSaveButton();
}

// The reader keeps why it refused the script, and where: the user needs
// both to find the fault.
void frmResourceEditor::ShowLoadError()
{
    const ResourceLoadError& error = Model().LastLoadError();
    std::string message = "Can not load RES file!";
    if (!error.reason.empty())
        message += "\r\n" + error.reason;
    if (error.line > 0)
        message += "\r\nLine " + std::to_string(error.line) + ": " + error.text;
    library_.ShowMessage(message);
}

// The empty first argument gives the node no parent, which is how MakePresentation tells a group
// from a resource.
void frmResourceEditor::AddGroupNode(const std::wstring& key, const std::wstring& text)
{
    Node& group = tvTreeView.AddNode(L"", velkast::forms::tvwLast, key, text, imlPictures.IndexOf(FolderClosedPicture));
    group.SetExpandedImage(imlPictures.IndexOf(FolderOpenPicture));
    group.SetSorted(true);
}

// The group must already be in the tree. The key is the kind's letter before the name: the bitmap
// IDB_TOOL gets the key "bIDB_TOOL" and the text "IDB_TOOL".
void frmResourceEditor::AddResourceNode(const std::wstring& group, const std::string& key, const std::string& name)
{
    tvTreeView.AddNode(group, velkast::forms::tvwChild, Wide(key), Wide(name), imlPictures.IndexOf(ResourcePicture));
}

void frmResourceEditor::BuildTree()
{
    clsResEdit& model = Model();
    // Groups come first, since every node added below hangs under one of them.
    for (const Group& group : Groups)
        AddGroupNode(group.key, group.text);
    model.m_icons.ForEach([&](const clsResIcon& icon) { AddResourceNode(L"icons", "i" + icon.Name, icon.Name); });
    model.m_bitmaps.ForEach(
        [&](const clsResBitmap& bitmap) { AddResourceNode(L"bmp", "b" + bitmap.Name, bitmap.Name); });
    model.m_cursors.ForEach(
        [&](const clsResCursor& cursor) { AddResourceNode(L"cur", "c" + cursor.Name, cursor.Name); });
    tvTreeView.AddNode(L"str", velkast::forms::tvwChild, StringTableKey, L"String table",
                       imlPictures.IndexOf(ResourcePicture));
    model.m_menus.ForEach([&](const clsResMenu& menu) { AddResourceNode(L"menus", "m" + menu.menuID, menu.menuID); });
    model.m_accel.ForEach([&](const clsResAccel& table) { AddResourceNode(L"accel", "a" + table.Name, table.Name); });
    // The header's letter is j because i already stands for icons.
    AddResourceNode(L"includes", "j" + model.m_includes.FileName, model.m_includes.FileName);
}

// The columns after the first are written by the row's place, which a new
// last row knows without looking for it: a whole table is read in this way.
velkast::forms::ListItem& frmResourceEditor::AppendRow(velkast::forms::ListView& list,
                                                       const std::vector<std::string>& columns)
{
    // The first column is the row's own text, so columns must hold at least one entry.
    velkast::forms::ListItem& row = list.AddItem(L"", Wide(columns.front()));
    for (std::size_t column = 1; column < columns.size(); ++column) {
        // Needs a name of its own: the item only points at the characters, and they must live
        // until the message has been handled.
        const std::wstring text = Wide(columns[column]);
        LVITEMW item{};
        item.iSubItem = static_cast<int>(column);
        item.pszText = const_cast<wchar_t*>(text.c_str());
        // The control counts rows from 0, so the new row is ItemCount() - 1. This holds only while
        // added rows go to the end of the list.
        SendMessageW(list.hWnd(), LVM_SETITEMTEXTW, static_cast<WPARAM>(list.ItemCount() - 1),
                     reinterpret_cast<LPARAM>(&item));
    }
    return row;
}

void frmResourceEditor::FillLists()
{
    const clsResString& strings = Model().m_strings;
    // The model's strings and symbols are counted from 1, so the last index is count() itself.
    for (std::int32_t i = 1; i <= strings.count(); ++i)
        AppendRow(lvStringMap, {strings.ID(i), strings.Text(i)});
    const clsResIncludes& symbols = Model().m_includes;
    for (std::int32_t i = 1; i <= symbols.count(); ++i)
        AppendRow(lvIncludeMap, {symbols.ID(i), symbols.value(i)});
}

void frmResourceEditor::tvTreeView_NodeClick(Node& Node)
{
    HandleEvent("tvTreeView_NodeClick", [&] { MakePresentation(&Node); });
}

// Finds the node's resource in the model, fills its pane and then makes that pane visible.
// filling_ is true for the whole of it, so whatever runs while the controls are being loaded can
// tell this from the user's typing.
void frmResourceEditor::MakePresentation(Node* nd)
{
    filling_ = true;
    // A group has no parent and counts as nothing, so clicking one shows the empty pane.
    ResourceKind kind = nd && nd->Parent() ? KindOfKey(nd->Key()) : ResourceKind::nothing;
    const std::wstring key = nd ? nd->Key() : L"";
    // Drops the kind's letter: "iIDI_MAIN" gives "IDI_MAIN". The key must not be empty, which
    // holds for the groups and resources added above.
    const std::string name = nd ? Ansi(key.substr(1)) : "";
    clsResEdit& model = Model();
    switch (kind) {
    case ResourceKind::icon:
    case ResourceKind::bitmap:
    case ResourceKind::cursor:
        // A name the model does not hold falls back to the empty pane, here and for menus and
        // accelerator tables.
        if (clsResPicture* picture = FindPicture(kind, name))
            ShowPicture(*picture, key);
        else
            kind = ResourceKind::nothing;
        break;
    case ResourceKind::menu:
        if (clsResMenu* menu = model.m_menus.Find(name))
            ShowMenu(*menu, key);
        else
            kind = ResourceKind::nothing;
        break;
    case ResourceKind::accelerators:
        if (clsResAccel* table = model.m_accel.Find(name)) {
            pctAccelRes.Tag = key;
            LoadAccelMap(*table);
        } else {
            kind = ResourceKind::nothing;
        }
        break;
    // The string table and the header exist once each and their lists were filled at loading, so
    // there is nothing to look up.
    default:
        break;
    }
    ShowPane(kind);
    filling_ = false;
    EnableSaveButton();
}

// Goes through all the panes, hiding as well as showing. The conditions do not overlap, so one
// pane is visible at a time.
void frmResourceEditor::ShowPane(ResourceKind kind)
{
    currentKind_ = kind;
    const std::pair<velkast::forms::PictureBox*, bool> panes[] = {
        {&pctPresent, kind == ResourceKind::nothing},
        {&pctPicRes, kind == ResourceKind::icon || kind == ResourceKind::bitmap || kind == ResourceKind::cursor},
        {&pctStringRes, kind == ResourceKind::stringTable},
        {&pctMenuRes, kind == ResourceKind::menu},
        {&pctIncludeRes, kind == ResourceKind::symbols},
        {&pctAccelRes, kind == ResourceKind::accelerators}};
    for (const auto& [pane, shown] : panes)
        pane->SetVisible(shown);
}

void frmResourceEditor::EnableSaveButton()
{
    if (Loaded())
        tbToolBar.Buttons(L"Save").SetEnabled(Model().Dirty);
}

void frmResourceEditor::tbToolBar_ButtonClick(velkast::forms::ToolbarButton& Button)
{
    HandleEvent("tbToolBar_ButtonClick", [&] {
        const std::wstring& key = Button.Key();
        // BuildTree adds the groups even for a script without resources, so an empty tree means
        // that no script is loaded.
        if (key != L"Open" && tvTreeView.NodeCount() == 0) {
            library_.ShowMessage(Ansi(GateMessage));
            return;
        }
        if (key == L"Open") {
            // When SaveChangesFirst answers false, the current script stays open.
            if (SaveChangesFirst())
                OpenResourceFile("");
        } else if (key == L"Save") {
            SaveAll();
        } else if (key == L"Delete") {
            DeleteShownResource();
        } else if (key == L"StringData") {
            InsertNewStringData(false);
        } else if (key == L"Cursor") {
            InsertNewPicture(PictureKind::cursor);
        } else if (key == L"Icon") {
            InsertNewPicture(PictureKind::icon);
        } else if (key == L"Bitmap") {
            InsertNewPicture(PictureKind::bitmap);
        } else if (key == L"Menu") {
            InsertNewMenu();
        } else if (key == L"Include") {
            std::string name;
            InsertNewIncludeData(name, false);
        } else if (key == L"Accel") {
            // The button has two uses: with an accelerator table shown it opens that table's menu,
            // otherwise it makes a new table.
            if (currentKind_ == ResourceKind::accelerators)
                PopupMenu(mnuAccel);
            else
                InsertNewAccelTable();
        }
    });
}

void frmResourceEditor::DeleteShownResource()
{
    switch (currentKind_) {
    case ResourceKind::nothing: MessageBeep(0); break;
    case ResourceKind::icon:
    case ResourceKind::bitmap:
    case ResourceKind::cursor: DeletePicture(); break;
    case ResourceKind::stringTable: DeleteStringMap(); break;
    case ResourceKind::menu: DeleteMenu(); break;
    case ResourceKind::symbols: DeleteInclude(); break;
    case ResourceKind::accelerators: PopupMenu(mnuAccel_Delete); break;
    }
}

// Answers null for an unknown key, which lets RenameNode pass over it. Nodes are counted from 1.
Node* frmResourceEditor::NodeOfKey(const std::wstring& key)
{
    for (long index = 1; index <= tvTreeView.NodeCount(); ++index)
        if (tvTreeView.Nodes(index).Key() == key)
            return &tvTreeView.Nodes(index);
    return nullptr;
}

// The resource must be in the model before this call, since MakePresentation looks it up by name
// and would otherwise show the empty pane.
void frmResourceEditor::ShowNewResourceNode(const std::wstring& group, const std::string& key, const std::string& name)
{
    AddResourceNode(group, key, name);
    Node& node = tvTreeView.Nodes(Wide(key));
    node.Select();
    MakePresentation(&node);
}

void frmResourceEditor::RenameNode(const std::wstring& key, const std::string& name)
{
    if (Node* node = NodeOfKey(key))
        node->SetText(Wide(name));
}

// Sets two marks: the resource's own, through the reference, and the model's, which is the one the
// Save button reads.
void frmResourceEditor::MarkResourceChanged(bool& resourceDirty)
{
    resourceDirty = true;
    Model().Dirty = true;
    EnableSaveButton();
}

// Answers true for a name that may not be used, after telling the user why; an empty reason means
// the name is accepted.
bool frmResourceEditor::NameRefused(const std::string& name, bool resourceName)
{
    const std::string refused = RefusedName(name, resourceName ? NameUse::resource : NameUse::identifier);
    if (!refused.empty())
        library_.ShowMessage(refused);
    return !refused.empty();
}

// The answer tells only whether the model was written. Trouble with loading the project resource
// afterwards is reported but does not change it.
bool frmResourceEditor::SaveAll()
{
    std::string error;
    {
        velkast::forms::Hourglass hourglass;
        // The lists' contents must reach the model first, because Save writes the model and not
        // the controls.
        StoreIncludeMap();
        StoreStringMap();
        error = Model().Save();
    }
    if (!error.empty()) {
        library_.ShowMessage("There is an error during saving:\r\n" + error + "\r\nResource file not saved!");
        // Marked again so that the Save button stays enabled for another try.
        Model().Dirty = true;
    }
    if (!projectResource_.LoadProjectResource())
        library_.ShowMessage(
            "Can not load project resource file (RESOURCE.RC) - some properties of the form might be incorrect!");
    EnableSaveButton();
    return error.empty();
}

} // namespace cbuilder::resources
