// The function and variable nodes of the class view: where they go among
// their siblings, their mark digits and tooltips, their pictures, and their
// removal when a file no longer holds the member.
#include "ClassTree.h"

namespace codescan::win {

// A member is either queued for the timed load or shown at once, and showing it needs a class node
// that is ready for members. The node's key comes from the class name plus KeyVal for a function
// or Name for a variable, so a second file with the same member finds the existing node and
// updates its tag. Removal works on the tag by file type and drops the node only when UnmarkTag
// says so.
void ClassTree::AddFunctionNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file)
{
    // The queue is given shared pointers, so the item, class and file must already be owned by a
    // shared_ptr.
    if (timedLoad_.Enabled())
        timedLoad_.AddFunction(item.shared_from_this(), cls.shared_from_this(), file.shared_from_this());
    else
        ShowFunctionNode(item, cls, file);
}

void ClassTree::AddVariableNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file)
{
    if (timedLoad_.Enabled())
        timedLoad_.AddVariable(item.shared_from_this(), cls.shared_from_this(), file.shared_from_this());
    else
        ShowVariableNode(item, cls, file);
}

// A run of members of one class looks its node up once. A null answer is remembered too, and the
// cached handle is good only while that class node stands.
HTREEITEM ClassTree::CachedClassNode(MemberNodeCache& cache, const clsClassObject& cls)
{
    if (!cache.valid || cache.className != cls.Name) {
        cache.classNode = GetClassNode(cls);
        cache.className = cls.Name;
        cache.valid = true;
    }
    return cache.classNode;
}

// An empty class node is expanded, so it counts as ready for the members that follow. One that has
// children but is collapsed takes none now.
bool ClassTree::ReadyForMembers(HTREEITEM classNode)
{
    if (classView_.ChildCount(classNode) == 0) {
        classView_.Expand(classNode);
        return true;
    }
    return classView_.Expanded(classNode);
}

void ClassTree::ShowFunctionNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file)
{
    HTREEITEM classNode = CachedClassNode(functionCache_, cls);
    if (!classNode || !ReadyForMembers(classNode))
        return;
    const std::string key = FunctionNodeKey(cls.Name, item.KeyVal);
    HTREEITEM node = classView_.Find(key);
    const bool isNew = node == nullptr;
    const int picture = ImageForScope(item.Scope, FunctionPictureBase);
    if (isNew) {
        const size_t index = FunctionInsertIndex(classView_.ChildLabels(classNode), item.Name);
        node = classView_.InsertAt(classNode, index, key, item.Name, picture);
    }
    // MarkTag starts from the present tag, which is empty for a new node.
    classView_.SetTag(node, MarkTag(classView_.Tag(node), file.FileType, FunctionToolTip(item)));
    // A definition in a C source keeps the picture that its declaration gave.
    const bool definitionInC = file.FileType == FILETYPE_IMPLEMENTATION && core_.Language() == LANGUAGE_C;
    if (isNew || !definitionInC)
        classView_.SetPicture(node, picture);
}

void ClassTree::ShowVariableNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file)
{
    HTREEITEM classNode = CachedClassNode(variableCache_, cls);
    if (!classNode || !ReadyForMembers(classNode))
        return;
    const std::string key = VariableNodeKey(cls.Name, item.Name);
    HTREEITEM node = classView_.Find(key);
    const int picture = ImageForScope(item.Scope, VariablePictureBase);
    if (!node) {
        const size_t index = VariableInsertIndex(classView_.ChildLabels(classNode), item.Name);
        node = classView_.InsertAt(classNode, index, key, item.Name, picture);
    }
    classView_.SetTag(node, MarkTag(classView_.Tag(node), file.FileType, VariableToolTip(item)));
    classView_.SetPicture(node, picture);
}

void ClassTree::RemoveMemberNode(const std::string& key, const clsOneFile& file)
{
    HTREEITEM node = classView_.Find(key);
    if (!node)
        return;
    const UnmarkResult unmarked = UnmarkTag(classView_.Tag(node), file.FileType);
    if (!unmarked.removeNode) {
        classView_.SetTag(node, unmarked.tag);
        return;
    }
    // The parent must be read first, because Remove ends the node's handle.
    HTREEITEM classNode = classView_.Parent(node);
    classView_.Remove(node);
    if (!classNode)
        return;
    // Going from two children to one in a collapsed class expands it, after which ReadyForMembers
    // accepts later members. With none left, the class node goes too.
    const size_t left = classView_.ChildCount(classNode);
    if (left == 0)
        RemoveClassNode(classNode);
    else if (left == 1 && !classView_.Expanded(classNode))
        classView_.Expand(classNode);
}

void ClassTree::RemoveFunctionNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file)
{
    RemoveMemberNode(FunctionNodeKey(cls.Name, item.KeyVal), file);
}

void ClassTree::RemoveVariableNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file)
{
    RemoveMemberNode(VariableNodeKey(cls.Name, item.Name), file);
}

} // namespace codescan::win
