// The builder's items in the IDE's Project and Tools menus and its buttons on
// the main toolbar, added through the IDE's menu service while a project of
// the builder is open. The IDE names an item by its caption and a button by
// its tag, so the captions are the commands' identities.
#pragma once

#include <string>

namespace cbuilder::addin {

class Builder;

// Events 1 and 22: every item and button added.
void InsertAddinMenus();
// Event 23: every item and button removed.
void DeleteAddinMenus();
// Event 130: whether the item of that caption is enabled.
bool EnableAddinMenus(const std::string& MenuName);
// Event 131: the command of the item of that caption.
void ClickAddinMenus(Builder& builder, const std::string& MenuName);
// Event 133: the command of the button with that tag.
void ClickOnToolbar(const std::string& btn);

} // namespace cbuilder::addin
