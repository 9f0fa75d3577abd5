// The designer properties of forms and controls over a real resource model
// read from the fixture script data/menus/resource.rc.
#include "DesignerRecorders.h"
#include "clsFormProperties.h"

#include "ProjectResourceReload.h"
#include "ResourceTestFolder.h"
#include "clsResEdit.h"

#include "ProjectModel.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace cbuilder::codegen {
namespace {

using testing::RecordingList;
using testing::RecordingMenuBar;
using testing::RecordingProperties;
using Strings = std::vector<std::string>;

// Plays the designer around clsFormProperties: it hands out a real resource model, replays
// projectClasses through the callback and answers each question with a preset text. It also notes
// what it was asked. The object under test works on this instance, so a test may change
// projectClasses or answer between two calls.
class TestHost : public FormPropertiesHost {
public:
    explicit TestHost(resources::ResourceServices services) : model(services) {}

    const resources::clsResEdit& ResourceModel() override { return model; }
    void EnumAllClasses(clsFormProperties& callback, std::int16_t fileType) override
    {
        // Noted before the loop, so a request is recorded even when projectClasses is empty.
        enumeratedKinds.push_back(fileType);
        for (const auto& [name, data, id] : projectClasses)
            callback.EnumClass(name, data, id);
    }
    std::string InputBox(const std::string& prompt) override
    {
        questions.push_back(prompt);
        return answer;
    }

    resources::clsResEdit model;
    std::vector<std::tuple<std::string, std::string, std::int32_t>> projectClasses;
    std::vector<std::int16_t> enumeratedKinds;
    std::string answer;
    Strings questions;
};

class DesignerProperties : public ::testing::Test {
protected:
    // The script must be in the folder before it is loaded, and the numbers are assigned on the
    // loaded model. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        folder_.CopyFixture("menus");
        ASSERT_TRUE(host_.model.LoadResFile(folder_.Path("resource.rc")));
        resources::AssignNumericValues(host_.model);
    }

    // A menu made in the model, one entry per level given.
    void AddMenu(const std::string& name, const std::vector<std::int16_t>& levels)
    {
        auto menu = std::make_unique<resources::clsResMenu>();
        menu->menuID = name;
        // Each menu made here gets the number 300, so a test names it as "300 - " and its symbol.
        menu->Numeric = 300;
        for (std::int16_t level : levels) {
            // The new item's index goes into its text. It starts at 1, which makes the first entry
            // "Item1" and lets the expected lines be matched to the levels.
            const std::int16_t item = menu->InsertNew();
            menu->Setlevel(item, level);
            menu->SetText(item, "Item" + std::to_string(item));
        }
        // Ownership passes to the model, and menu is null afterwards. The name is set both in the
        // menu and as its key in the collection.
        host_.model.m_menus.Add(std::move(menu), name);
    }

    // The order of these members matters, as they are built from top to bottom: host_ takes the
    // services of folder_, properties_ takes host_, and selection_ holds the addresses of form_
    // and menuBar_.
    resources::testing::ResourceTestFolder folder_;
    TestHost host_{folder_.services};
    clsFormProperties properties_{host_};
    RecordingProperties form_;
    RecordingMenuBar menuBar_;
    DesignerSelection selection_{&form_, &menuBar_, nullptr};
};

TEST_F(DesignerProperties, TypesOfTheThirteenRowsAndOfUnknownNames)
{
    // Names are compared exactly: "menu" is not the row "Menu" and gets 8, the answer for an
    // unknown name. Tag has 8 as a row of its own.
    const std::vector<std::pair<std::string, std::int16_t>> cases = {
        {"MinButton", 11}, {"MaxButton", 11}, {"ControlButton", 11}, {"BorderStyle", 518}, {"Icon", 518},
        {"Menu", 518}, {"TabStop", 11}, {"TabIndex", 2}, {"Default", 11}, {"Cancel", 11}, {"Visible", 11},
        {"Tag", 8}, {"(ControlClass)", 518}, {"menu", 8}, {"", 8}, {"Caption", 8}};
    for (const auto& [name, type] : cases)
        EXPECT_EQ(properties_.GetPropertyType(name), type) << name;
    // Ties the row count to the thirteen known names above, so that a row added later shows up
    // here.
    EXPECT_EQ(clsFormProperties::Rows().size(), 13u);
}

TEST_F(DesignerProperties, BeforeOpenFormAddsTheFormRowsWithTheirDefaultsThenSorts)
{
    properties_.BeforeOpenForm(form_);
    // Six of the thirteen rows belong to a form. The whole list is compared, which also proves
    // that sorting comes once, after the last row is added.
    EXPECT_EQ(form_.calls, (Strings{"Property MinButton=-1 - True", "Property MaxButton=-1 - True",
                                    "Property ControlButton=-1 - True", "Property BorderStyle=Sizeable",
                                    "Property Icon=", "Property Menu=", "SortProperties"}));
}

TEST_F(DesignerProperties, ValueListsOfTheRows)
{
    host_.projectClasses = {{"CMainForm", "", 0}, {"CDerived", "@@data", 7}};
    const std::vector<std::pair<std::string, Strings>> cases = {
        {"BorderStyle",
         {"None", "FixedSingle", "Sizeable", "FixedDialog", "FixedToolwindow", "SizeableToolwindow"}},
        // IDI_LOOSE and IDR_LOOSE have no symbol, so no value names them.
        {"Icon", {"<none>", "101 - IDI_APP"}},
        {"Menu", {"<none>", "128 - IDR_MAIN", "129 - IDR_EDIT"}},
        {"(ControlClass)", {"<default>", "CMainForm", "CDerived", "<select other>"}},
        {"MinButton", {}},
        {"Tag", {}},
        {"Caption", {}}};
    for (const auto& [name, items] : cases) {
        RecordingList list;
        properties_.GetValuesForProperty(name, list);
        EXPECT_EQ(list.items, items) << name;
    }
    // Seven lists were asked for, but one enumeration is recorded: just "(ControlClass)" goes to
    // the host.
    EXPECT_EQ(host_.enumeratedKinds, (std::vector<std::int16_t>{FILETYPE_DEFINITION}));
    // The list had four items, yet two classes are kept: "<default>" and "<select other>" are
    // choices and no project classes. The data and id that EnumClass delivered stay with the
    // class.
    ASSERT_EQ(properties_.Classes().size(), 2u);
    EXPECT_EQ(properties_.Classes()[1].userData, "@@data");
    EXPECT_EQ(properties_.Classes()[1].userId, 7);
}

TEST_F(DesignerProperties, TheClassListIsRebuiltOnEachRequest)
{
    host_.projectClasses = {{"CFirst", "", 0}};
    RecordingList first;
    properties_.GetValuesForProperty("(ControlClass)", first);
    host_.projectClasses = {{"CSecond", "", 0}};
    RecordingList second;
    properties_.GetValuesForProperty("(ControlClass)", second);
    // CFirst has gone from the list as well as from Classes(), so the kept classes are dropped
    // before each enumeration and do not pile up.
    EXPECT_EQ(second.items, (Strings{"<default>", "CSecond", "<select other>"}));
    EXPECT_EQ(properties_.Classes().size(), 1u);
}

TEST_F(DesignerProperties, MenuBuildsTheBarWithParentsCaptionsAndFlags)
{
    EXPECT_TRUE(properties_.UpdateUserProperty(selection_, "Menu", "128 - IDR_MAIN"));
    // Each item line reads parent, caption, index, flags. "1 &Remember 3 1" is item 3 under item 1
    // with flags 1, and parent 0 is the bar itself. The id is set and the old menu removed before
    // the first item is added.
    EXPECT_EQ(menuBar_.calls, (Strings{"menuID=128 - IDR_MAIN", "RemoveMenu", "0 &File 1 0", "1 &Open file 2 0",
                                       "1 &Remember 3 1", "1 - 4 0", "1 E&xit 5 2", "0 &Help 6 0",
                                       "6 &About 7 0"}));
}

TEST_F(DesignerProperties, MenuItemsWithoutAnItemOneLevelUpHangFromTheBar)
{
    // Item2 has level 2 with no level 1 item before it, so its parent is 0. Item3 at level 1 goes
    // under Item1, Item4 at level 2 under Item3, and Item6 under Item5, the latest item of level
    // 0.
    AddMenu("IDR_SKIP", {0, 2, 1, 2, 0, 1});
    EXPECT_TRUE(properties_.UpdateUserProperty(selection_, "Menu", "300 - IDR_SKIP"));
    EXPECT_EQ(menuBar_.calls, (Strings{"menuID=300 - IDR_SKIP", "RemoveMenu", "0 Item1 1 0", "0 Item2 2 0",
                                       "1 Item3 3 0", "3 Item4 4 0", "0 Item5 5 0", "5 Item6 6 0"}));
}

TEST_F(DesignerProperties, MenuValuesWithoutAMenuEmptyTheBar)
{
    // "IDR_MAIN" is a symbol the script has, but without the leading number it does not select a
    // menu.
    for (const std::string value : {"", "<none>", "IDR_MAIN"}) {
        // Set back on each pass, because a value equal to the one shown would be skipped.
        menuBar_.shown = "128 - IDR_MAIN";
        menuBar_.calls.clear();
        EXPECT_TRUE(properties_.UpdateUserProperty(selection_, "Menu", value)) << value;
        EXPECT_EQ(menuBar_.calls, (Strings{"menuID=" + value, "RemoveMenu"})) << value;
    }
}

TEST_F(DesignerProperties, TheMenuAlreadyShownIsLeftAlone)
{
    menuBar_.shown = "129 - IDR_EDIT";
    EXPECT_FALSE(properties_.UpdateUserProperty(selection_, "Menu", "129 - IDR_EDIT"));
    EXPECT_TRUE(menuBar_.calls.empty());
}

TEST_F(DesignerProperties, AMenuTheScriptLacksIsAnErrorAndTheBarStaysEmpty)
{
    // The id is set and the old menu removed before the lookup fails, so both calls are recorded
    // although the update throws.
    EXPECT_THROW(properties_.UpdateUserProperty(selection_, "Menu", "5 - IDR_GONE"), velkast::errors::RuntimeError);
    EXPECT_EQ(menuBar_.calls, (Strings{"menuID=5 - IDR_GONE", "RemoveMenu"}));
}

TEST_F(DesignerProperties, SelectOtherAsksForTheControlClass)
{
    RecordingProperties control;
    const DesignerSelection changed{&form_, &menuBar_, &control};
    // An empty answer is stored as "<default>", which gives the control its standard class again.
    const std::vector<std::pair<std::string, std::string>> cases = {{"CMyButton", "CMyButton"}, {"", "<default>"}};
    for (const auto& [answer, stored] : cases) {
        host_.answer = answer;
        // The result is false although the property was set: it tells of a rebuilt menu bar, not
        // of a changed value.
        EXPECT_FALSE(properties_.UpdateUserProperty(changed, "(ControlClass)", "<select other>"));
        EXPECT_EQ(control.calls.back(), "Set (ControlClass)=" + stored + " at target");
    }
    EXPECT_EQ(host_.questions.back(),
              "Input name of the class that will represent your control. This class MUST BE derived from the "
              "VelkBaseCtrl class!");

    // Cleared so that the last checks see just the two calls below. Neither a plain class name nor
    // "<select other>" under another property asks or stores anything.
    control.calls.clear();
    EXPECT_FALSE(properties_.UpdateUserProperty(changed, "(ControlClass)", "CMyButton"));
    EXPECT_FALSE(properties_.UpdateUserProperty(changed, "Tag", "<select other>"));
    EXPECT_TRUE(control.calls.empty());
    EXPECT_TRUE(menuBar_.calls.empty());
}

TEST_F(DesignerProperties, UpdateUserPropertiesRebuildsTheBarFromTheFormsMenu)
{
    form_.values["Menu"] = "129 - IDR_EDIT";
    // Would raise a question if this property were handled here too; the empty questions list
    // below proves that it is not.
    form_.values["(ControlClass)"] = "<select other>";
    EXPECT_TRUE(properties_.UpdateUserProperties(selection_));
    EXPECT_EQ(menuBar_.calls, (Strings{"menuID=129 - IDR_EDIT", "RemoveMenu", "0 Cu&t 1 0"}));
    // The first call left the form's menu as the one shown, so the second finds nothing to do.
    EXPECT_FALSE(properties_.UpdateUserProperties(selection_));
    EXPECT_TRUE(host_.questions.empty());
}

} // namespace
} // namespace cbuilder::codegen
