// The builder's menu items and toolbar buttons.
#include "BuilderMenus.h"

#include "AddinLibrary.h"
#include "BuildCommands.h"
#include "Builder.h"
#include "CallUIImport.h"
#include "ResourcePictures.h"

#include "frmActiveConfig.h"
#include "ComExportStep.h"
#include "frmClassWiz.h"
#include "frmProjProps.h"
#include "frmPropSetWiz.h"
#include "frmResourceEditor.h"
#include "frmSetup.h"
#include "frmTabOrder.h"

#include <array>

namespace cbuilder::addin {

namespace {

// Keeps the add-in's menu items and toolbar buttons in tables and drives adding, removing,
// enabling and clicking from them. The IDE sends back a caption or a button name; a caption is
// looked up to get the item's number, counted from 1, and that number selects the command. Numbers
// up to 7 are build commands and higher ones open dialogs or tools. The order tables and the
// switch use the same numbers, so moving a row in the item table means changing them all.
enum MenuType : short { mtProject = 2, mtTools = 3 };

// When an item is enabled.
enum class Enabling { whileIdle, whileRunning, withFormWindow, always, never };

// The rows are filled by position, so the field order is part of the table. The caption includes
// its ampersand and its tab with the shortcut, and lookups compare all of it.
struct MenuItem {
    const char* caption;
    MenuType menu;
    const char* statusText;  // null: none
    const wchar_t* picture;  // null: none
    Enabling enabling;
};

// In the order the items are added.
const std::array<MenuItem, 18> menuItems{{
    {"&Build project\tF7", mtProject, "Builds current project", L"Build", Enabling::whileIdle},
    {"Rebuild &All\tShift+F7", mtProject, "Rebuilds current project", nullptr, Enabling::whileIdle},
    {"Ba&tch build...", mtProject, nullptr, nullptr, Enabling::whileIdle},
    {"&Run\tCtrl+F5", mtProject, "Runs your program", L"Run", Enabling::whileIdle},
    {"D&ebug\tF5", mtProject, "Starts system debugger and debugs the project", L"Debug", Enabling::whileIdle},
    {"&Delete temp files", mtProject, "Deletes temporary files created by the compilation", nullptr,
     Enabling::whileIdle},
    {"&Stop compilation", mtProject, "Stops current build process", L"Stop", Enabling::whileRunning},
    {"&Tab order", mtTools, "Sets tab order of the controls on the form", nullptr, Enabling::withFormWindow},
    {"&Property connection wizard", mtTools, "Property wizard - connects properties between controls", nullptr,
     Enabling::withFormWindow},
    {"-1", mtTools, nullptr, nullptr, Enabling::never},
    {"C++ Builder &Options", mtTools, "C++ - specific settings", nullptr, Enabling::always},
    {"-1", mtTools, nullptr, nullptr, Enabling::never},
    {"&Import from other programs", mtTools, "Imports the existing files into project", nullptr, Enabling::always},
    {"-2", mtProject, nullptr, nullptr, Enabling::never},
    {"P&roject properties", mtProject, "Shows compiling, linking and other options of the project", nullptr,
     Enabling::always},
    {"Set &active configuration", mtProject, "Selects active configuration for the project", nullptr,
     Enabling::always},
    {"OLE &wizard", mtProject, "Exports application functions to the world using OLE and COM technology", nullptr,
     Enabling::always},
    {"&Resource editor", mtTools, "Edits resources of the application", nullptr, Enabling::always},
}};

// Items (numbered from 1) in the order of their status-bar texts and of
// their removal.
const int statusTextOrder[] = {1, 2, 4, 5, 6, 7, 15, 16, 17, 8, 9, 11, 13, 18};
// Must hold every item number exactly once, or an item would stay in the IDE's menu after the
// project closes. It may differ from the order of adding: here 18 goes before 14.
const int deleteOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18, 14, 15, 16, 17};

// The name is also the key that a click sends back, so it must be unique among the buttons.
struct ToolbarButton {
    const char* name;  // tag and tooltip
    const wchar_t* picture;
    BuildCommand command;
};

// The build button uses buildFromToolbar where the menu item uses build, so only the button clears
// the pending program start.
const ToolbarButton toolbarButtons[] = {
    {"Compile one file", L"CompileFile", BuildCommand::compileFile},
    {"Build project", L"Build", BuildCommand::buildFromToolbar},
    {"Stop compilation", L"Stop", BuildCommand::stop},
    {"Run project", L"Run", BuildCommand::run},
    {"Debug project", L"Debug", BuildCommand::debug},
};
// These names must match the button table letter for letter, since removal goes by name alone.
const char* const toolbarRemovalOrder[] = {"Build project", "Run project", "Stop compilation", "Compile one file",
                                           "Debug project"};

// The build commands of items 1 to 7.
const BuildCommand itemCommands[] = {BuildCommand::build, BuildCommand::rebuildAll, BuildCommand::batchBuild,
                                     BuildCommand::run,   BuildCommand::debug,      BuildCommand::clean,
                                     BuildCommand::stop};

// Asks the document manager afresh at each use, so nothing has to be released at disconnect; it
// needs the document manager that Connect stored.
win::DispatchDriver MenuService()
{
    return win::ObjectOf(win::CallMember(Library().documents, L"GetMenuHandler"));
}

win::Variant PictureArgument(const wchar_t* name)
{
    // Items without a picture still pass an argument, a null object, which keeps the later
    // arguments in their places.
    if (!name)
        return win::Variant(static_cast<IDispatch*>(nullptr));
    return win::Variant(static_cast<IDispatch*>(BitmapPicture(name).Get()));
}

// Finds a row by its exact caption and writes number only on a match. "&Run\tCtrl+F5" is at index
// 3, so number becomes 4, while "&Run" alone finds nothing. The caption "-1" occurs twice and
// yields the first, 10; that does no harm, as both rows are never enabled and have no command.
const MenuItem* FindItem(const std::string& caption, int& number)
{
    for (std::size_t n = 0; n < menuItems.size(); ++n) {
        if (caption == menuItems[n].caption) {
            number = static_cast<int>(n) + 1;
            return &menuItems[n];
        }
    }
    return nullptr;
}

// Asked at each menu query, since the current form can change between two of them.
bool CurrentFormWindowOpen()
{
    return win::ObjectOf(win::CallMember(Library().documents, L"GetCurrentForm")).Object() != nullptr;
}

template <class Dialog>
void ShowBuilderDialog(Dialog& dialog)
{
    dialog.InitDialog();
    dialog.Show(true);
    // The dialog has already been shown and closed by now, so an error while unloading is dropped
    // and does not reach OnEvent's message.
    try {
        dialog.Unload();
    } catch (...) {
    }
}

// The commands of items 8 to 18.
void ClickToolsItem(Builder& builder, int number)
{
    AddinLibrary& library = Library();
    switch (number) {
    case 8: {
        codegen::frmTabOrder tabOrder(library.state, library.documents.Object());
        // The dialog is shown only if InitDialog reports success, but it is unloaded in both
        // cases.
        if (tabOrder.InitDialog())
            tabOrder.Show(true);
        tabOrder.Unload();
        return;
    }
    case 9: {
        codegen::frmPropSetWiz wizard(library.state, library.documents.Object());
        wizard.InitDialog();
        return;
    }
    case 11: {
        // Needs the help-file list that Connect creates.
        win::frmSetup setup(library.state, *library.helpFiles);
        ShowBuilderDialog(setup);
        return;
    }
    case 13:
        CallUIImport(builder.Dispatch());
        return;
    case 15: {
        dialogs::frmProjProps properties(library.state);
        ShowBuilderDialog(properties);
        return;
    }
    case 16: {
        win::frmActiveConfig configuration(library.state);
        ShowBuilderDialog(configuration);
        return;
    }
    case 17: {
        comexport::frmClassWiz wizard(library.state, comexport::win::SharedOLEParams(*library.state.os));
        wizard.RefreshView();
        wizard.Show(true);
        wizard.Unload();
        return;
    }
    case 18: {
        // A local editor, separate from the one the library keeps for event 134; it lasts only for
        // this command but works on the same project resource model.
        resources::frmResourceEditor editor(library.state, *library.projectResource);
        editor.OpenResourceFile("");
        editor.ShowWindow();
        editor.Unload();
        return;
    }
    // Items 10, 12 and 14, whose captions are "-1" and "-2", end here and do nothing.
    default:
        return;
    }
}

} // namespace

// Works in three passes: items, buttons, then the status texts and pictures. The last pass
// addresses items by caption, menu and 0, so they must have been added before it starts.
void InsertAddinMenus()
{
    win::DispatchDriver menus = MenuService();
    for (const MenuItem& item : menuItems)
        win::CallMember(menus, L"AddMenu",
                        {win::AnsiArgument(item.caption), win::Variant(short{item.menu}), win::Variant(0L)});
    for (const ToolbarButton& button : toolbarButtons)
        win::CallMember(menus, L"AddToolbarButton",
                        {win::AnsiArgument(button.name), PictureArgument(button.picture),
                         win::AnsiArgument(button.name)});
    // Items 3, 10, 12 and 14 are not in this list; they are the rows with a null status text, so
    // no null text is converted here. A new row with a text also needs its number in the list.
    for (int number : statusTextOrder) {
        const MenuItem& item = menuItems[number - 1];
        win::CallMember(menus, L"SetAddMenuInfo",
                        {win::AnsiArgument(item.caption), win::Variant(short{item.menu}), win::Variant(0L),
                         win::AnsiArgument(item.statusText), PictureArgument(item.picture)});
    }
}

// Undoes the adding with the same caption, menu and 0 for each item. The tables are constant, so
// the captions are sure to match those that were added.
void DeleteAddinMenus()
{
    win::DispatchDriver menus = MenuService();
    for (int number : deleteOrder) {
        // The numbers start at 1 and the array at 0: number 18 reads menuItems[17], the resource
        // editor.
        const MenuItem& item = menuItems[number - 1];
        win::CallMember(menus, L"DeleteMenu",
                        {win::AnsiArgument(item.caption), win::Variant(short{item.menu}), win::Variant(0L)});
    }
    for (const char* name : toolbarRemovalOrder)
        win::CallMember(menus, L"RemoveToolbarButton", {win::AnsiArgument(name)});
}

// Answers from the row's rule and the state at the moment of the question. During a build "&Stop
// compilation" gives true and "&Build project\tF7" gives false; once it ends the two swap. An
// unknown caption counts as disabled.
bool EnableAddinMenus(const std::string& MenuName)
{
    int number = 0;
    const MenuItem* item = FindItem(MenuName, number);
    if (!item)
        return false;
    switch (item->enabling) {
    case Enabling::whileIdle:
        return !BuildRunning();
    case Enabling::whileRunning:
        return BuildRunning();
    case Enabling::withFormWindow:
        return CurrentFormWindowOpen();
    case Enabling::always:
        return true;
    default:
        return false;
    }
}

void ClickAddinMenus(Builder& builder, const std::string& MenuName)
{
    int number = 0;
    if (!FindItem(MenuName, number))
        return;
    // itemCommands has seven entries, so this limit also keeps the index in range: number 7 reads
    // itemCommands[6], stop, and number 8 goes on to the tab order dialog.
    if (number <= 7)
        RunBuildCommand(itemCommands[number - 1]);
    else
        ClickToolsItem(builder, number);
}

// Buttons carry their command in their own row, so no numbering is involved here and their order
// can change freely. A name that matches no button is ignored.
void ClickOnToolbar(const std::string& btn)
{
    for (const ToolbarButton& button : toolbarButtons) {
        if (btn == button.name) {
            RunBuildCommand(button.command);
            return;
        }
    }
}

} // namespace cbuilder::addin
