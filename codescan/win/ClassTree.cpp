// The class tree's project, class and file nodes, its lazy expansion and
// the pruning of class nodes that have nothing left to show.
#include "ClassTree.h"

#include "PathRules.h"
#include "TextRules.h"

#include <optional>

namespace codescan::win {

namespace {

// The pointer shows the hourglass while a large class is handed to the tree.
constexpr int MembersShownWithoutHourglass = 20;

// Holds the wait cursor for the lifetime of the object and puts the previous one back in the
// destructor, also when an exception ends the scope.
class HourglassPointer {
public:
    HourglassPointer() : previous_(SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)))) {}
    ~HourglassPointer() { SetCursor(previous_); }
    HourglassPointer(const HourglassPointer&) = delete;
    HourglassPointer& operator=(const HourglassPointer&) = delete;

private:
    HCURSOR previous_;
};

} // namespace

ClassTree::ClassTree(TreeViewCore& core, HWND classView, HWND fileView, LoadTimer& timer) : core_(core)
{
    classView_.Attach(classView);
    fileView_.Attach(fileView);
    timedLoad_.Init(*this, timer);
    // Registration comes last, so that the core gets a tree whose views are already attached.
    core_.SetTree(this);
}

ClassTree::~ClassTree()
{
    // The core may live on, so it has to let go of this tree before the views are destroyed, which
    // happens after this body.
    core_.SetTree(nullptr);
}

// Finds or creates the node for a key, so repeated calls add no duplicates. An existing node keeps
// its text and parent and gets only its pictures refreshed. A null parent marks a project node,
// which has a picture of its own for the expanded state.
HTREEITEM ClassTree::AddNode(TreeViewNodes& view, const std::string& key, const std::string& text,
                             HTREEITEM parent, int picture)
{
    if (HTREEITEM existing = view.Find(key)) {
        view.SetPicture(existing, picture);
        if (parent)
            view.SetExpandedPicture(existing, picture);
        return existing;
    }
    HTREEITEM node = view.Insert(parent, key, text, picture);
    view.SetExpandedPicture(node, parent ? picture : ProjectExpandedPicture);
    view.SetSorted(node, true);
    return node;
}

// Creates the project node on demand too, so a class can be added to an empty view.
HTREEITEM ClassTree::GetClassNode(const clsClassObject& cls)
{
    const std::string& projectName = core_.ProjectName();
    HTREEITEM project = AddNode(classView_, ProjectNodeKey(projectName), projectName, nullptr, ProjectPicture);
    HTREEITEM classNode = AddNode(classView_, ClassNodeKey(cls.Name), cls.Name, project, ClassPicture);
    // Undoes the sorting that AddNode switches on for a new node.
    classView_.SetSorted(classNode, false);
    return classNode;
}

void ClassTree::AddPlaceholder(HTREEITEM classNode)
{
    // A node needs a child before the user can expand it; the placeholder fills that role until
    // ClassNodeExpanded swaps it for the members.
    classView_.Insert(classNode, PlaceholderKey(classView_.Key(classNode)), PlaceholderText, I_IMAGENONE);
}

void ClassTree::AddClassNode(clsOneFile&, clsClassObject& cls)
{
    HTREEITEM classNode = GetClassNode(cls);
    // An existing child is either the placeholder or a member, for example when a second file
    // contributes to the same class; neither needs another placeholder.
    if (classView_.ChildCount(classNode) != 0)
        return;
    AddPlaceholder(classNode);
    classView_.Collapse(classNode);
}

void ClassTree::AddFileNode(clsOneFile& file)
{
    const std::string& projectName = core_.ProjectName();
    HTREEITEM project = AddNode(fileView_, ProjectNodeKey(projectName), projectName, nullptr, ProjectPicture);
    const FileGroup group = FileGroupFor(file.FileType);
    HTREEITEM groupNode = AddNode(fileView_, group.key, group.text, project, group.picture);
    const std::string& fileName = file.FileName();
    // The node is keyed by FileName() but labelled with the name part, so files of the same name
    // in different folders stay apart.
    AddNode(fileView_, fileName, FileNamePart(fileName), groupNode, group.picture);
}

void ClassTree::RemoveFileNode(clsOneFile& file)
{
    HTREEITEM node = fileView_.Find(file.FileName());
    if (!node)
        return;
    HTREEITEM group = fileView_.Parent(node);
    if (!group)
        return;
    fileView_.Remove(node);
    // The last file of a group takes the group node with it; AddFileNode creates it again when
    // needed.
    if (fileView_.ChildCount(group) == 0) {
        fileView_.Remove(group);
        ResetMemberNodeCaches();
    }
}

void ClassTree::ResetMemberNodeCaches()
{
    functionCache_ = {};
    variableCache_ = {};
}

// Every removal of a class node forgets the cached nodes, so that no cache
// ever names a node that is gone.
void ClassTree::RemoveClassNode(HTREEITEM classNode)
{
    classView_.Remove(classNode);
    ResetMemberNodeCaches();
}

// Takes the file's type out of the tag of each member node under the class. UnmarkTag decides
// whether the node goes or stays with the rewritten tag, and the class node itself goes once it
// has no children left.
void ClassTree::RemoveClassNodes(clsClassObject& cls, clsOneFile& file)
{
    HTREEITEM classNode = classView_.Find(ClassNodeKey(cls.Name));
    if (!classNode)
        return;
    // A class node that waits to be expanded keeps its placeholder while
    // another shown file still gives the class something to show.
    const bool keepPlaceholder = ShownMemberCount(cls.Name) != 0;
    const std::string placeholderKey = PlaceholderKey(classView_.Key(classNode));
    bool removedOne = true;
    // Each pass that removes something is followed by another over a freshly read child list,
    // until a pass removes nothing. Nodes that stay are unmarked again on every further pass.
    while (removedOne) {
        removedOne = false;
        for (HTREEITEM child : classView_.Children(classNode)) {
            if (keepPlaceholder && EqualsNoCase(classView_.Key(child), placeholderKey))
                continue;
            const UnmarkResult unmarked = UnmarkTag(classView_.Tag(child), file.FileType);
            if (unmarked.removeNode) {
                classView_.Remove(child);
                removedOne = true;
            } else {
                classView_.SetTag(child, unmarked.tag);
            }
        }
    }
    if (classView_.ChildCount(classNode) == 0)
        RemoveClassNode(classNode);
}

// Returns each class node to its unexpanded state, so the next expansion fills it from the model
// as it then stands. The class nodes themselves stay, so cached handles to them remain valid.
void ClassTree::CollapseClassNodes()
{
    HTREEITEM project = classView_.FirstRoot();
    if (!project)
        return;
    for (HTREEITEM classNode : classView_.Children(project)) {
        classView_.Collapse(classNode);
        for (HTREEITEM child : classView_.Children(classNode))
            classView_.Remove(child);
        AddPlaceholder(classNode);
    }
}

// Adds up per file without merging: 3 functions and 2 variables in a header plus the same 3
// functions in its implementation give 8. The callers only ask whether the sum is zero.
int ClassTree::ShownMemberCount(const std::string& className) const
{
    int count = 0;
    for (const auto& file : core_.files().Files().Items()) {
        if (!IsParsedFileType(file->FileType) || !file->PresentContent())
            continue;
        if (const auto cls = file->GetClass(className))
            count += cls->CountFunc() + cls->CountVars();
    }
    return count;
}

void ClassTree::PruneEmptyClassNodes()
{
    bool removedOne = true;
    while (removedOne) {
        removedOne = false;
        HTREEITEM project = classView_.FirstRoot();
        if (!project)
            return;
        for (HTREEITEM node : classView_.Children(project)) {
            const std::string key = classView_.Key(node);
            const std::vector<HTREEITEM> children = classView_.Children(node);
            // Only a collapsed class node whose first child is the placeholder is a candidate;
            // nodes that already show members are left alone.
            if (classView_.Expanded(node) || !IsClassNodeKey(key) || children.empty() ||
                classView_.Text(children.front()) != PlaceholderText)
                continue;
            // The first two characters of a class key are its prefix, the rest is the class name.
            // A node with an empty name counts as having nothing to show.
            const std::string className = key.substr(2);
            if (!className.empty() && ShownMemberCount(className) != 0)
                continue;
            RemoveClassNode(node);
            removedOne = true;
            // The removal outdates the list being walked, so the search starts again from the
            // root; it ends when a full walk removes nothing.
            break;
        }
    }
}

void ClassTree::ShowClassContent(const std::string& className)
{
    for (const auto& file : core_.files().Files().Items()) {
        if (!IsParsedFileType(file->FileType) || !file->PresentContent())
            continue;
        const auto cls = file->GetClass(className);
        if (!cls)
            continue;
        // The optional lets the cursor change only above the limit, and only for this file's turn:
        // 20 members leave it alone, 21 show the hourglass.
        std::optional<HourglassPointer> hourglass;
        if (cls->CountFunc() + cls->CountVars() > MembersShownWithoutHourglass)
            hourglass.emplace();
        cls->ShowContent(*this, *file);
    }
}

void ClassTree::ClassNodeExpanded(HTREEITEM node)
{
    const std::string key = classView_.Key(node);
    if (!IsClassNodeKey(key))
        return;
    const std::vector<HTREEITEM> children = classView_.Children(node);
    // A node that already holds members is not filled again when it is collapsed and reopened.
    if (children.size() != 1 || classView_.Text(children.front()) != PlaceholderText)
        return;
    const std::string className = key.substr(2);
    if (className.empty())
        return;
    ShowClassContent(className);
    // The placeholder goes last, so the node is not left childless while its members are being
    // added.
    classView_.Remove(children.front());
}

void ClassTree::ClearViews()
{
    classView_.Clear();
    fileView_.Clear();
    // The cached class nodes went with the view, so their handles must not be used again.
    ResetMemberNodeCaches();
}

} // namespace codescan::win
