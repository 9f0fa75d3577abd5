// Which view the class tree shows, what is selected in it, and the
// tooltips that the class view's nodes carry in their tags.
#include "ClassTree.h"

namespace codescan::win {

// The style set here decides which view the queries read, so a selection left in the hidden view
// is not reported. The kind of a class view node is read from its key, and the selected class or
// file is then looked up in the model by key. Mouse moves pass a tooltip on only when its text
// changes.
void ClassTree::SetViewStyle(long style)
{
    // A style other than the two is kept but leaves both windows as they are; the queries then
    // answer unknown, empty or null.
    viewStyle_ = style;
    if (style != prvClasses && style != prvFiles)
        return;
    ShowWindow(classView_.Window(), style == prvClasses ? SW_SHOW : SW_HIDE);
    ShowWindow(fileView_.Window(), style == prvFiles ? SW_SHOW : SW_HIDE);
}

SelectedItemType ClassTree::WhatIsSelected() const
{
    // The file view answers ST_FILE even when nothing in it is selected.
    if (viewStyle_ == prvFiles)
        return ST_FILE;
    if (viewStyle_ != prvClasses)
        return ST_UNKNOWN;
    HTREEITEM selected = classView_.Selected();
    if (!selected)
        return ST_UNKNOWN;
    return SelectedItemTypeOfKey(classView_.Key(selected));
}

std::string ClassTree::GetSelectedText() const
{
    if (viewStyle_ == prvFiles) {
        HTREEITEM selected = fileView_.Selected();
        return selected ? fileView_.Text(selected) : std::string();
    }
    if (viewStyle_ != prvClasses)
        return {};
    HTREEITEM selected = classView_.Selected();
    if (!selected)
        return {};
    return SelectedTextOfNode(classView_.Label(selected));
}

std::shared_ptr<clsClassObject> ClassTree::GetSelectedClass() const
{
    if (viewStyle_ != prvClasses)
        return nullptr;
    HTREEITEM node = classView_.Selected();
    const SelectedItemType selected = node ? SelectedItemTypeOfKey(classView_.Key(node)) : ST_UNKNOWN;
    if (selected != ST_CLASS && selected != ST_METHOD && selected != ST_VAR)
        return nullptr;
    // A method or variable climbs to its class node; a class node stays where it is.
    while (node && !IsClassNodeKey(classView_.Key(node)))
        node = classView_.Parent(node);
    if (!node)
        return nullptr;
    // The class name follows a two-character prefix, so a key of seven characters gives a name of
    // five.
    const std::string className = classView_.Key(node).substr(2);
    if (auto cls = core_.files().FindClass(className, FILETYPE_IMPLEMENTATION))
        return cls;
    return core_.files().FindClass(className, FILETYPE_DEFINITION);
}

std::shared_ptr<clsOneFile> ClassTree::GetSelectedFile() const
{
    if (viewStyle_ != prvFiles)
        return nullptr;
    HTREEITEM selected = fileView_.Selected();
    // Only a node below a group names a file: the project and its groups do not.
    if (!selected || !fileView_.Parent(selected) || !fileView_.Parent(fileView_.Parent(selected)))
        return nullptr;
    return core_.files().FindFile(fileView_.Key(selected));
}

void ClassTree::MouseMovedOverClassView(POINT point)
{
    if (!AutoToolTip)
        return;
    TVHITTESTINFO hit = {};
    hit.pt = point;
    SendMessageW(classView_.Window(), TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    // A hit test can name an item for a point beside its label. Such points count as no item, and
    // their empty text clears the tooltip.
    const std::string text = hit.hItem && (hit.flags & TVHT_ONITEM) ? ToolTipOfTag(classView_.Tag(hit.hItem))
                                                                    : std::string();
    if (text == toolTipText_)
        return;
    toolTipText_ = text;
    if (ToolTipChanged)
        ToolTipChanged(text);
}

} // namespace codescan::win
