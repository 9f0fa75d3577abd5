// The designer properties: the table, the value lists and the reactions to
// changed values.
#include "clsFormProperties.h"

#include "ResourceValue.h"
#include "clsResEdit.h"

#include "ProjectModel.h"
#include "RuntimeError.h"

#include <algorithm>

namespace cbuilder::codegen {

namespace {

constexpr const char* booleanTrue = "-1 - True";
// Tab-separated; GetValuesForProperty splits it into the items of the list.
constexpr const char* borderStyles = "None\tFixedSingle\tSizeable\tFixedDialog\tFixedToolwindow\tSizeableToolwindow";
constexpr const char* controlClassQuestion =
    "Input name of the class that will represent your control. This class MUST BE derived from the "
    "VelkBaseCtrl class!";

// Rows 1 to 6 belong to forms.
constexpr std::size_t formRowCount = 6;

// The error a lookup of a resource the model does not hold raises.
constexpr long invalidArgumentError = 5;

std::string TrimmedBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The parent of each item (1 to count; 0 for the bar): the nearest earlier
// item one level up, or the bar when there is none.
std::vector<std::int16_t> MenuItemParents(const resources::clsResMenu& menu)
{
    // Slot 0 is unused so that items can be indexed from 1. Levels 0, 1, 1, 2, 0 give the parents
    // 0, 1, 1, 3, 0: item 4 finds item 3 one level up, and items at level 0 keep the initial 0.
    std::vector<std::int16_t> parents(static_cast<std::size_t>(menu.MenuCount()) + 1, 0);
    for (std::int16_t item = menu.MenuCount(); item >= 1; --item) {
        if (menu.level(item) == 0)
            continue;
        for (std::int16_t earlier = item - 1; earlier >= 1; --earlier)
            if (menu.level(earlier) + 1 == menu.level(item)) {
                parents[item] = earlier;
                break;
            }
    }
    return parents;
}

std::int16_t MenuItemFlags(const resources::clsResMenu& menu, std::int16_t item)
{
    // Grayed adds 2 and checked adds 1, so an item that is both gets 3.
    return static_cast<std::int16_t>((menu.Grayed(item) ? 2 : 0) + (menu.Checked(item) ? 1 : 0));
}

} // namespace

// The order matters: code that handles the form's properties takes the first formRowCount rows by
// index, so a new form row belongs among them and the constant must grow with it. Those rows carry
// a default, while the control rows have none. The table is built once, on first use, and never
// changed, so pointers into it stay valid.
const std::vector<clsFormProperties::PropertyRow>& clsFormProperties::Rows()
{
    static const std::vector<PropertyRow> rows = {
        {"MinButton", nullptr, typeBoolean, booleanTrue},
        {"MaxButton", nullptr, typeBoolean, booleanTrue},
        {"ControlButton", nullptr, typeBoolean, booleanTrue},
        {"BorderStyle", borderStyles, typeList, "Sizeable"},
        {"Icon", nullptr, typeList, ""},
        {"Menu", nullptr, typeList, ""},
        {"TabStop", nullptr, typeBoolean, nullptr},
        {"TabIndex", nullptr, typeInteger, nullptr},
        {"Default", nullptr, typeBoolean, nullptr},
        {"Cancel", nullptr, typeBoolean, nullptr},
        {"Visible", nullptr, typeBoolean, nullptr},
        {"Tag", nullptr, typeText, nullptr},
        {"(ControlClass)", nullptr, typeList, nullptr},
    };
    return rows;
}

// Returns null for a name the table lacks; the comparison is exact and case-sensitive. Callers
// must test the pointer before using it.
const clsFormProperties::PropertyRow* clsFormProperties::FindRow__(const std::string& name)
{
    const auto& rows = Rows();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const PropertyRow& row) { return name == row.name; });
    return found == rows.end() ? nullptr : &*found;
}

std::int16_t clsFormProperties::GetPropertyType(const std::string& name) const
{
    const PropertyRow* row = FindRow__(name);
    return row ? row->type : typeText;
}

void clsFormProperties::BeforeOpenForm(DesignerProperties& form)
{
    // Control rows are left out, which also keeps their null defaults from being passed on.
    for (std::size_t row = 0; row < formRowCount; ++row)
        form.AddUserProperty(Rows()[row].name, Rows()[row].defaultValue);
    form.SortProperties();
}

void clsFormProperties::GetValuesForProperty(const std::string& name, PropertyValueList& list)
{
    // Icon, Menu and (ControlClass) are list properties with a null valueList in the table,
    // because their items depend on the project. They must be handled before the fixed lists,
    // where a null valueList means that nothing is added.
    if (name == "Icon" || name == "Menu") {
        AddResourceItems__(name, list);
        return;
    }
    if (name == "(ControlClass)") {
        AddClassItems__(list);
        return;
    }
    const PropertyRow* row = FindRow__(name);
    if (!row || !row->valueList)
        return;
    std::string items = row->valueList;
    // For "None\tFixedSingle", the first tab at 4 yields "None" and start moves to 5. No further
    // tab is found, so the count runs past the end, substr stops at the end of the text, and the
    // loop ends after "FixedSingle".
    for (std::size_t start = 0;;) {
        const auto tab = items.find('\t', start);
        list.AddItem(TrimmedBlanks(items.substr(start, tab - start)));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
}

// Resources without a numeric identifier cannot be named by a value.
void clsFormProperties::AddResourceItems__(const std::string& name, PropertyValueList& list)
{
    // Comes first and regardless of the model's content, so the user can always choose to have no
    // resource.
    list.AddItem(NoResource);
    const resources::clsResEdit& model = host_.ResourceModel();
    if (name == "Icon") {
        model.m_icons.ForEach([&](const resources::clsResIcon& icon) {
            if (icon.Numeric >= 0)
                list.AddItem(ResourceValueText(icon.Numeric, icon.Name));
        });
        return;
    }
    model.m_menus.ForEach([&](const resources::clsResMenu& menu) {
        if (menu.Numeric >= 0)
            list.AddItem(ResourceValueText(menu.Numeric, menu.menuID));
    });
}

void clsFormProperties::AddClassItems__(PropertyValueList& list)
{
    list.AddItem(DefaultClass);
    // EnumClass appends to classes_, so rows of an earlier call would show up again without this.
    // The host must have made its callbacks by the time EnumAllClasses returns, since the rows are
    // read straight afterwards.
    classes_.clear();
    host_.EnumAllClasses(*this, FILETYPE_DEFINITION);
    for (const ClassRow& row : classes_)
        list.AddItem(row.name);
    list.AddItem(SelectOtherClass);
}

// Called back by the host during AddClassItems__; the rows remain available through Classes()
// until the next listing clears them.
bool clsFormProperties::EnumClass(const std::string& szClassName, const std::string& UserData, std::int32_t UserId)
{
    classes_.push_back(ClassRow{szClassName, UserData, UserId});
    return true;
}

bool clsFormProperties::UpdateUserProperty(const DesignerSelection& selection, const std::string& name,
                                           const std::string& value)
{
    // The only property that can make this method return true. Without a menu bar in the selection
    // nothing is rebuilt and the answer is false.
    if (name == "Menu")
        return selection.menuBar && RebuildMenuBar__(*selection.menuBar, value);
    // The "<select other>" item is a command rather than a class name, so it is replaced with what
    // the user enters. Ordinary class names need no reaction here.
    if (name == "(ControlClass)" && value == SelectOtherClass && selection.changed)
        AskForControlClass__(*selection.changed);
    return false;
}

bool clsFormProperties::UpdateUserProperties(const DesignerSelection& selection)
{
    if (!selection.form)
        return false;
    // Leaves out the changed object, so passing the form's rows through UpdateUserProperty can't
    // write to it.
    const DesignerSelection formOnly{selection.form, selection.menuBar, nullptr};
    bool update = false;
    for (std::size_t row = 0; row < formRowCount; ++row) {
        const std::string name = Rows()[row].name;
        // The call stands before "|| update" on purpose: in the other order, short-circuiting
        // would skip the remaining rows after the first one that returned true.
        update = UpdateUserProperty(formOnly, name, selection.form->GetPropertyValue(name)) || update;
    }
    return update;
}

void clsFormProperties::AskForControlClass__(DesignerProperties& changed)
{
    const std::string answer = host_.InputBox(controlClassQuestion);
    // An empty answer, which is also what cancelling gives, falls back to "<default>", so the
    // command text does not remain as the value.
    changed.SetPropertyValue("(ControlClass)", answer.empty() ? DefaultClass : answer, true);
}

// A menu the model does not hold leaves the bar empty and is reported.
bool clsFormProperties::RebuildMenuBar__(DesignerMenuBar& menuBar, const std::string& value)
{
    // An unchanged value keeps the existing items and asks for no repaint.
    if (menuBar.menuID() == value)
        return false;
    menuBar.SetmenuID(value);
    // The old items go before the new value is resolved, so they are gone on every path below,
    // including the one that throws.
    menuBar.RemoveMenu();
    const std::optional<std::string> menuName = ResourceNameOfValue(value);
    // A value that names no resource still returns true, because the bar has just been emptied and
    // the form must be laid out again.
    if (!menuName)
        return true;
    const resources::clsResMenu* menu = host_.ResourceModel().m_menus.Find(*menuName);
    if (!menu)
        throw velkast::errors::RuntimeError(invalidArgumentError,
                                            "The project's resource script has no menu " + *menuName);
    const std::vector<std::int16_t> parents = MenuItemParents(*menu);
    // Runs upwards from 1 so that a parent is added before its children; MenuItemParents only ever
    // picks an earlier item. Separators are passed as "-" in place of their text.
    for (std::int16_t item = 1; item <= menu->MenuCount(); ++item)
        menuBar.AddItem(parents[item], menu->Separator(item) ? "-" : menu->Text(item), item,
                        MenuItemFlags(*menu, item));
    return true;
}

} // namespace cbuilder::codegen
