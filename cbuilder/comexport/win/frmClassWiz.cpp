// The COM export wizard window: its frame, tree, list, layout and settings.
#include "frmClassWiz.h"

#include "ClassWizLayout.h"
#include "ClassWizNodes.h"
#include "ClassWizPictures.h"
#include "HelpContexts.h"

#include "DialogHandler.h"

#include "Settings.h"

namespace cbuilder::comexport {

using velkast::forms::Node;

namespace {

// Shows the project's COM classes in a tree, with the selected node's children or parameters in a
// list beside it. RefreshView reads the classes again and rebuilds the tree. Node keys tell the
// root, classes and members apart, and clicks, menu states and lookups depend on them, while names
// lead from a node back to its class or member. A splitter divides tree and list; Form_Load
// restores its position and the window's place from the settings, and Form_Unload stores them.
// Closing first runs the check of the definitions.
constexpr wchar_t SettingsSection[] = L"Settings";

// The window's design, in twips.
constexpr double DesignLeft = 1000, DesignTop = 1000, DesignWidth = 6500, DesignHeight = 6500;
constexpr double TitleHeight = 300;
// Used until a width has been stored; after that the ViewWidth setting replaces it.
constexpr double TreeDesignWidth = 1965;
constexpr double SplitterWidth = 90;
constexpr double ItemColumnWidth = 2400;
constexpr double TypeColumnWidth = 1500;

const COLORREF SplitterBarColour = RGB(0x80, 0x80, 0x80);

// Gives the name under which the window's settings are both stored and read, so the two sides must
// go on sharing it.
std::wstring AppTitle()
{
    return win::Wide(LibraryState::Title);
}

} // namespace

frmClassWiz::frmClassWiz(LibraryState& library, const clsOLEParams& types)
    : Form(L"frmClassWiz",
           velkast::forms::FormDesign{L"OLE Wizard", DesignLeft, DesignTop, DesignWidth, DesignHeight,
                                      velkast::forms::vbSizable, false, velkast::forms::vbTwips, false}),
      library_(library),
      types_(types),
      classes_(library, types, ComExportServices{}),
      memberDialog_(library, types)
{
    HelpContextID = ClassWizHelpContext;
    // The pictures are there before the tree and the list are made, which
    // take the image list as they are created.
    AddClassWizPictures(imlPictures);
    tvTreeView.Images = &imlPictures;
    lvListView.SmallIcons = &imlPictures;
    sbStatusBar.SetStyle(velkast::forms::sbrSimple);
    tvTreeView.NodeClick = [this](Node& node) { HandleCommand("tvTreeView_NodeClick", [&] { tvTreeView_NodeClick(node); }); };
    lvListView.DblClick = [this] { HandleCommand("lvListView_DblClick", [&] { lvListView_DblClick(); }); };
    // The splitter is two controls: imgSplitter takes the mouse and stays in place during a drag,
    // while picSplitter is the grey bar that follows the pointer.
    imgSplitter.MousePointer = velkast::forms::vbSizeWE;
    imgSplitter.MouseDown = [this](int Button, int Shift, double X, double Y) {
        imgSplitter_MouseDown(Button, Shift, X, Y);
    };
    imgSplitter.MouseMove = [this](int Button, int Shift, double X, double Y) {
        imgSplitter_MouseMove(Button, Shift, X, Y);
    };
    imgSplitter.MouseUp = [this](int Button, int Shift, double X, double Y) { imgSplitter_MouseUp(Button, Shift, X, Y); };
    picSplitter.SetVisible(false);
    // Only the area that needs painting is filled, and the brush is released when the handler
    // returns.
    picSplitter.Paint = [](HDC dc) {
        RECT area;
        GetClipBox(dc, &area);
        const velkast::win32::UniqueGdiObject<HBRUSH> grey(CreateSolidBrush(SplitterBarColour));
        FillRect(dc, &area, grey.get());
    };
    mnuFile.Click = [this] { mnuFile_Click(); };
    mnuNewClass.Click = [this] { HandleCommand("mnuNewClass_Click", [&] { mnuNewClass_Click(); }); };
    mnuClassProperties.Click = [this] {
        HandleCommand("mnuClassProperties_Click", [&] { mnuClassProperties_Click(); });
    };
    mnuNewMethod.Click = [this] { HandleCommand("mnuNewMethod_Click", [&] { NewMember(ADD_METHOD); }); };
    mnuNewProperty.Click = [this] { HandleCommand("mnuNewProperty_Click", [&] { NewMember(ADD_PROPERTY); }); };
    mnuNewEvent.Click = [this] { HandleCommand("mnuNewEvent_Click", [&] { NewMember(ADD_EVENT); }); };
    mnuDelete.Click = [this] { HandleCommand("mnuDelete_Click", [&] { mnuDelete_Click(); }); };
    mnuChangeDispId.Click = [this] { HandleCommand("mnuChangeDispId_Click", [&] { mnuChangeDispId_Click(); }); };
    mnuUpdateProject.Click = [this] { HandleCommand("mnuUpdateProject_Click", [&] { mnuUpdateProject_Click(); }); };
    mnuCheckDefinitions.Click = [this] {
        HandleCommand("mnuCheckDefinitions_Click", [&] { mnuCheckDefinitions_Click(); });
    };
    mnuClose.Click = [this] { mnuClose_Click(); };
    mnuHelp.Click = [this] { mnuHelp_Click(); };
}

std::vector<velkast::forms::ControlLayout> frmClassWiz::Layout()
{
    // Tree and list run from 300 to 300 + 5300 = 5600, which is where the status bar starts (6500
    // - 900). SizeControls later replaces these places with ones worked out from the real window
    // size.
    const double top = TitleHeight;
    const double height = DesignHeight - 1200;
    return {{&picTitles, L"picTitles", L"", 0, 0, DesignWidth, TitleHeight},
            {&lblClasses, L"lblClasses", L" OLE Classes:", 0, 0, TreeDesignWidth, TitleHeight, &picTitles},
            {&lblList, L"lblList", L"", TreeDesignWidth + 60, 0, DesignWidth - TreeDesignWidth - 180, TitleHeight,
             &picTitles},
            {&tvTreeView, L"tvTreeView", nullptr, 0, top, TreeDesignWidth, height},
            {&lvListView, L"lvListView", nullptr, TreeDesignWidth + 40, top, DesignWidth - TreeDesignWidth - 140,
             height},
            {&imgSplitter, L"imgSplitter", L"imgSplitter", TreeDesignWidth, top, SplitterWidth, height},
            {&picSplitter, L"picSplitter", L"picSplitter", TreeDesignWidth, top, SplitterWidth / 2, height - 20},
            {&sbStatusBar, L"sbStatusBar", nullptr, 0, DesignHeight - 900, DesignWidth, 300}};
}

std::vector<velkast::forms::MenuLayout> frmClassWiz::Menus()
{
    // The fourth value names the menu an item belongs to; mnuFile and mnuHelp have none and stand
    // in the menu bar itself.
    return {{&mnuFile, L"mnuFile", L"&File"},
            {&mnuNewClass, L"mnuNewClass", L"&New class", L"mnuFile"},
            {&mnuClassProperties, L"mnuClassProperties", L"&Class properties", L"mnuFile"},
            {&mnuSeparator1, L"mnuSeparator1", L"-", L"mnuFile"},
            {&mnuNewMethod, L"mnuNewMethod", L"New &method", L"mnuFile"},
            {&mnuNewProperty, L"mnuNewProperty", L"New &property", L"mnuFile"},
            {&mnuNewEvent, L"mnuNewEvent", L"New &event", L"mnuFile"},
            {&mnuDelete, L"mnuDelete", L"&Delete method / property / event", L"mnuFile"},
            {&mnuChangeDispId, L"mnuChangeDispId", L"C&hange DISPID", L"mnuFile"},
            {&mnuSeparator2, L"mnuSeparator2", L"-", L"mnuFile"},
            {&mnuUpdateProject, L"mnuUpdateProject", L"&Update project", L"mnuFile"},
            {&mnuCheckDefinitions, L"mnuCheckDefinitions", L"C&heck OLE definitions", L"mnuFile"},
            {&mnuSeparator3, L"mnuSeparator3", L"-", L"mnuFile"},
            {&mnuClose, L"mnuClose", L"C&lose", L"mnuFile"},
            {&mnuHelp, L"mnuHelp", L"&Help"}};
}

// Neither a minimise nor a maximise box.
HWND frmClassWiz::CreateFormWindow(DWORD style, DWORD exStyle, RECT place)
{
    return Form::CreateFormWindow(style & ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX), exStyle, place);
}

void frmClassWiz::Form_Load()
{
    lvListView.AddColumn(L"Item", ItemColumnWidth);
    lvListView.AddColumn(L"Type", TypeColumnWidth);
    RestoreSettings();
    draggingSplitter_ = false;
    // The old owner is kept so that Form_Unload can put it back.
    previousOwner_ = reinterpret_cast<HWND>(GetWindowLongPtrW(hWnd(), GWLP_HWNDPARENT));
    // For a top-level window this sets the owner, not a parent: the wizard stays above the main
    // window and is hidden when that is minimised.
    SetWindowLongPtrW(hWnd(), GWLP_HWNDPARENT, static_cast<LONG_PTR>(library_.documents->GetMainWindow()));
}

void frmClassWiz::RestoreSettings()
{
    const std::wstring title = AppTitle();
    // The design values serve as defaults when nothing has been stored yet.
    Move(velkast::forms::GetNumberSetting(title, SettingsSection, L"MainLeft", DesignLeft),
         velkast::forms::GetNumberSetting(title, SettingsSection, L"MainTop", DesignTop),
         velkast::forms::GetNumberSetting(title, SettingsSection, L"MainWidth", DesignWidth),
         velkast::forms::GetNumberSetting(title, SettingsSection, L"MainHeight", DesignHeight));
    SizeControls(velkast::forms::GetNumberSetting(title, SettingsSection, L"ViewWidth", TreeDesignWidth));
}

void frmClassWiz::StoreSettings()
{
    const std::wstring title = AppTitle();
    velkast::forms::SaveNumberSetting(title, SettingsSection, L"MainLeft", Left());
    velkast::forms::SaveNumberSetting(title, SettingsSection, L"MainTop", Top());
    velkast::forms::SaveNumberSetting(title, SettingsSection, L"MainWidth", Width());
    velkast::forms::SaveNumberSetting(title, SettingsSection, L"MainHeight", Height());
    // The splitter's left edge equals the tree's width, because SizeControls places it there, so
    // RestoreSettings can pass this number straight back to SizeControls.
    velkast::forms::SaveNumberSetting(title, SettingsSection, L"ViewWidth", imgSplitter.Left());
}

void frmClassWiz::Form_Resize()
{
    // A minimised window has no useful size to lay out, so the last layout is kept.
    if (WindowState() == velkast::forms::vbMinimized)
        return;
    // A window drawn too narrow is widened again. At exactly the minimum the test is false, so a
    // resize raised by this Move does not repeat it.
    if (Width() < ClassWizMinimumWidth)
        Move(Left(), Top(), ClassWizMinimumWidth, Height());
    // Passing the splitter's present position keeps the tree's width when the window changes size.
    SizeControls(imgSplitter.Left());
}

// Errors of the layout are passed over: the window keeps its last layout.
void frmClassWiz::SizeControls(double x)
{
    if (!Loaded())
        return;
    try {
        // Without a visible status bar, the tree and list may reach down to the bottom of the
        // client area.
        const double statusTop = sbStatusBar.Visible() ? sbStatusBar.Top() : ScaleHeight();
        const ClassWizPlaces places = ClassWizLayout(x, Width(), TitleHeight, statusTop);
        picTitles.Move(0, 0, ScaleWidth(), TitleHeight);
        lblClasses.Move(0, 0, places.leftTitleWidth, TitleHeight);
        lblList.Move(places.rightTitleLeft, 0, places.rightTitleWidth, TitleHeight);
        tvTreeView.Move(0, places.top, places.treeWidth, places.height);
        imgSplitter.Move(places.treeWidth, places.top, imgSplitter.Width(), places.height);
        lvListView.Move(places.listLeft, places.top, places.listWidth, places.height);
        // The splitter must lie above the tree and the list to receive the mouse, and the drag bar
        // above the splitter to be seen.
        imgSplitter.ZOrder(0);
        picSplitter.ZOrder(0);
    } catch (...) {
    }
}

void frmClassWiz::imgSplitter_MouseDown(int, int, double, double)
{
    // The bar starts over the splitter at half its width, 45 twips for a splitter of 90, and 20
    // twips shorter.
    picSplitter.Move(imgSplitter.Left(), imgSplitter.Top(), imgSplitter.Width() / 2, imgSplitter.Height() - 20);
    picSplitter.SetVisible(true);
    picSplitter.ZOrder(0);
    draggingSplitter_ = true;
}

void frmClassWiz::imgSplitter_MouseMove(int, int, double X, double)
{
    // Mouse moves also arrive when no button was pressed on the splitter; those must not move the
    // hidden bar.
    if (!draggingSplitter_)
        return;
    // X is measured from the splitter, which does not move during the drag, so its left edge is
    // needed to find the bar's place in the window.
    picSplitter.Move(ClassWizBarLeft(imgSplitter.Left(), X, Width()), picSplitter.Top(), picSplitter.Width(),
                     picSplitter.Height());
}

void frmClassWiz::imgSplitter_MouseUp(int, int, double, double)
{
    if (!draggingSplitter_)
        return;
    // The tree and list are laid out once, at the release, from the bar's final position.
    SizeControls(picSplitter.Left());
    picSplitter.SetVisible(false);
    draggingSplitter_ = false;
}

void frmClassWiz::RefreshView()
{
    Load();
    // The old class objects go before the tree that shows them. That works because nodes hold keys
    // and texts and no pointers to the classes.
    classes_.ClearAll();
    classes_.ExtractAllClasses(false);
    lvListView.Clear();
    tvTreeView.Clear();
    Node& root = tvTreeView.AddNode(L"", velkast::forms::tvwFirst, win::Wide(kRootKey),
                                    win::Wide(classes_.ServerProgID()), IMAGE_ROOT);
    root.SetExpandedImage(IMAGE_ROOT_EXPANDED);
    // The total is counted beforehand because each member's key is made from its number and the
    // total.
    std::int32_t memberCount = 0;
    for (const std::unique_ptr<clsOLEClass>& cls : classes_.m_classes)
        memberCount += static_cast<std::int32_t>(cls->m_methods.size());
    // The number runs on from class to class: classes with two and three members give 0 to 4, with
    // a count of 5.
    std::int32_t number = 0;
    for (const std::unique_ptr<clsOLEClass>& cls : classes_.m_classes) {
        const std::wstring classKey = win::Wide(ClassNodeKey(cls->Name));
        tvTreeView.AddNode(root.Key(), velkast::forms::tvwChild, classKey, win::Wide(cls->Name), IMAGE_CLASS);
        for (const clsOLEClass::KeyedMethod& member : cls->m_methods)
            tvTreeView.AddNode(classKey, velkast::forms::tvwChild,
                               win::Wide(MemberNodeKey(member.method, number++, memberCount)),
                               win::Wide(member.method.Name), MemberNodeImage(member.method));
    }
    root.SetExpanded(true);
}

// Walks up from the selected node, so a selected member yields its class. The root, or no
// selection, yields null.
Node* frmClassWiz::CurrentClassNode() const
{
    for (Node* node = tvTreeView.SelectedItem(); node; node = node->Parent()) {
        if (IsClassNodeKey(win::Ansi(node->Key())))
            return node;
    }
    return nullptr;
}

clsOLEClass* frmClassWiz::CurrentClass()
{
    const Node* node = CurrentClassNode();
    if (!node)
        return nullptr;
    // The class is found by the node's text, so the text must stay exactly the class's name, as
    // RefreshView sets it. The object belongs to classes_, and the pointer must not be kept across
    // a RefreshView.
    const std::string name = win::Ansi(node->Text());
    for (const std::unique_ptr<clsOLEClass>& cls : classes_.m_classes)
        if (cls->Name == name)
            return cls.get();
    return nullptr;
}

clsOLEMEthod* frmClassWiz::MemberOf(Node& node)
{
    // The class comes from the tree's selection and not from the node passed in, so the node must
    // be selected or belong to the selected class.
    clsOLEClass* cls = CurrentClass();
    if (!cls)
        return nullptr;
    const std::string key = win::Ansi(node.Key());
    const std::string name = win::Ansi(node.Text());
    // The reading and writing halves of a property can share one name, so the key decides which is
    // looked up; a key of neither kind is looked up as a method.
    if (IsPropertyGetKey(key))
        return cls->FindProperty(name, true);
    if (IsPropertyPutKey(key))
        return cls->FindProperty(name, false);
    return cls->FindMethod(name);
}

// A result other than null means that a member is selected and its class was found, so a caller
// can then use CurrentClass without testing it again.
Node* frmClassWiz::SelectedMember()
{
    Node* node = tvTreeView.SelectedItem();
    if (!node || !IsMemberNodeKey(win::Ansi(node->Key())) || !CurrentClass())
        return nullptr;
    return node;
}

void frmClassWiz::SetStatusText(const std::string& text)
{
    sbStatusBar.SetSimpleText(win::Wide(text));
}

void frmClassWiz::tvTreeView_NodeClick(Node& Node)
{
    const std::string key = win::Ansi(Node.Key());
    std::wstring typeText;
    if (key == kRootKey) {
        lblList.SetCaption(win::Wide(ClassesTitle(win::Ansi(Node.Text()))));
        typeText = L"Class";
        SetStatusText("");
    } else if (IsClassNodeKey(key)) {
        lblList.SetCaption(win::Wide(MethodsTitle(win::Ansi(Node.Text()))));
        typeText = L"Method";
        SetStatusText("");
    }
    lvListView.Clear();
    // The root and classes are listed even without children, so an empty class gives an empty list
    // and is not looked up as a member.
    if (Node.Children() > 0 || key == kRootKey || IsClassNodeKey(key))
        ShowChildren(Node, typeText);
    else
        ShowParameters(Node);
}

void frmClassWiz::ShowChildren(Node& node, const std::wstring& typeText)
{
    // Each row takes over the key of its tree node, which is how a double click finds the node
    // again.
    for (const Node* child : tvTreeView.ChildNodes(node)) {
        velkast::forms::ListItem& item =
            lvListView.AddItem(child->Key(), child->Text(), child->Image(), child->Image());
        if (!typeText.empty())
            item.SetSubItem(1, typeText);
    }
}

void frmClassWiz::ShowParameters(Node& node)
{
    lblList.SetCaption(win::Wide(ParametersTitle(win::Ansi(node.Text()))));
    const clsOLEMEthod* member = MemberOf(node);
    // If the member is not found, the title has changed and the list is empty, but the status text
    // is left alone.
    if (!member)
        return;
    // Parameters count from 1. A member without any gives an empty list but still sets the status
    // text.
    for (std::int32_t i = 1; i <= member->CountParams(); ++i) {
        velkast::forms::ListItem& item = lvListView.AddItem(win::Wide(ParameterItemKey(i)),
                                                            win::Wide(member->ParamName(i)), IMAGE_PARAMETER,
                                                            IMAGE_PARAMETER);
        item.SetSubItem(1, win::Wide(member->ParamOriginalType(i)));
    }
    SetStatusText(MemberStatusText(*member));
}

// A class or member listed is opened in the tree.
void frmClassWiz::lvListView_DblClick()
{
    velkast::forms::ListItem* item = lvListView.SelectedItem();
    // Parameter rows have no node in the tree, so there is nothing to open for them.
    if (!item || IsParameterItemKey(win::Ansi(item->Key())))
        return;
    Node& node = tvTreeView.Nodes(item->Key());
    // The node is selected before the click handler runs, because showing a member's parameters
    // finds its class through the selection.
    node.Select();
    node.SetExpanded(true);
    tvTreeView_NodeClick(node);
}

// A right button released over the tree (or the context key) pops the File
// menu up; the drop-down's opening sets its items' states. The tree itself
// takes the button's release, and then asks for its context menu.
LRESULT frmClassWiz::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // wParam holds the window the menu was asked for; requests from other controls get the normal
    // handling.
    if (message == WM_CONTEXTMENU && reinterpret_cast<HWND>(wParam) == tvTreeView.hWnd()) {
        PopupMenu(mnuFile);
        return 0;
    }
    return Form::WindowProc(message, wParam, lParam);
}

void frmClassWiz::mnuFile_Click()
{
    // Delete needs a member node itself, while the items below need only a class at or above the
    // selection. A selected method enables all six, a class all but Delete, and the root none.
    if (const Node* selected = tvTreeView.SelectedItem())
        mnuDelete.SetEnabled(IsMemberNodeKey(win::Ansi(selected->Key())));
    const bool classChosen = CurrentClassNode() != nullptr;
    for (velkast::forms::Menu* item : {&mnuClassProperties, &mnuNewMethod, &mnuNewProperty, &mnuChangeDispId,
                                       &mnuNewEvent})
        item->SetEnabled(classChosen);
}

// Runs a command's body through the common handler, passing on the form's and the procedure's
// names. New commands should come this way, as the existing ones that work on the definitions do.
void frmClassWiz::HandleCommand(const char* procedure, const std::function<void()>& body)
{
    win::RunHandler(library_, "frmClassWiz", procedure, body);
}

// The definitions are checked before the window closes; with errors the
// programmer may keep it open.
void frmClassWiz::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // Only the close box and an unload from code lead to the check; other reasons for unloading
    // pass without a question.
    if (UnloadMode != velkast::forms::vbFormControlMenu && UnloadMode != velkast::forms::vbFormCode)
        return;
    HandleCommand("Form_QueryUnload", [&] {
        library_.documents->ShowOutputWindow();
        // Emptied before the check, so that messages from earlier work are not taken for its
        // results.
        library_.documents->ClearOutputWindow();
        // The question is asked only when the check fails, and answering No keeps the wizard open.
        if (!DefinitionIsOK() && !win::AskYesNo("This definition has errors. Close wizard anyway?"))
            Cancel = 1;
    });
}

void frmClassWiz::Form_Unload(int&)
{
    SetWindowLongPtrW(hWnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(previousOwner_));
    // A minimised window's position and size are not those of its normal state, so the settings
    // stored earlier are kept.
    if (WindowState() != velkast::forms::vbMinimized)
        StoreSettings();
}

} // namespace cbuilder::comexport
