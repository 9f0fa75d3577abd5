// The event table of the builder add-in: each event number reaches the part
// of the library that serves it, and its answer goes back to the IDE. Events
// the table does not list answer "0".
#include "Builder.h"

#include "AddMember.h"
#include "AddinLibrary.h"
#include "BuilderMenus.h"
#include "CallUIImport.h"
#include "CreateNewProject.h"
#include "EventArguments.h"
#include "LoadGoodResource.h"
#include "ProjectFileEvents.h"

#include "AnsiText.h"
#include "ClickOnOutput.h"
#include "UtilsPaths.h"

#include "Hourglass.h"

namespace cbuilder::addin {

using velkast::com::Variant;

namespace {

// Routes an event number through three switches, each handing unknown numbers to the next by its
// default branch: project and menu events first, then the form designer's, then the rest.
// Arguments are read by position, counted from 1, and a handler writes its result into the answer
// it was given. Many handlers rely on objects that the connect event creates, so that event has to
// come first. The enumerators are the numbers the IDE sends and cannot be renumbered here alone.
enum Event : long {
    evNewProject = 1,
    evNewForm = 2,
    evNewClass = 3,
    evFileAdded = 16,
    evFileRemoved = 17,
    evOpenForm = 20,
    evSaveForm = 21,
    evProjectOpened = 22,
    evProjectClosing = 23,
    evNewControl = 32,
    evUserPropertyType = 34,
    evValuesForProperty = 35,
    evInsertEvent = 64,
    evRemoveEventHandler = 65,
    evAddFunction = 66,
    evAddVariable = 67,
    evOfferNewClass = 128,
    evOfferNewForm = 129,
    evEnableMenu = 130,
    evClickMenu = 131,
    evClickOutput = 132,
    evClickToolbar = 133,
    evOpenProjectFile = 134,
    evDrawFrame = 135,
    evFrameSize = 136,
    evUpdateUserProperty = 137,
    evUpdateUserProperties = 138,
    evDesignerMenu = 139,
    evQuickHelpIndex = 163,
    evHelpFileForClass = 164,
    evDefinedServers = 166,
    evHelpList = 167,
    evCodeBoxItems = 168,
    evCodeBoxButton = 169,
    // Must precede events 164, 167, 168 and 169, whose handlers dereference the help-file list or
    // the code box without a test; both are created in Connect.
    evConnect = 250,
    evDisconnect = 251,
};

// The help list as the IDE reads it: rows 0 to count, columns 0 to 2.
Variant HelpListArray(const std::vector<clsHelpFiles::HelpListRow>& rows)
{
    // Each pair is an element count and a lower bound. Two help rows give {2, 0} and {3, 0}, so
    // the valid indexes run from (0, 0) to (1, 2).
    SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(rows.size()), 0}, {3, 0}};
    SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 2, bounds);
    for (LONG row = 0; row < static_cast<LONG>(rows.size()); ++row) {
        for (LONG column = 0; column < 3; ++column) {
            LONG at[] = {row, column};
            Variant text = win::AnsiArgument(rows[row][column]);
            // SafeArrayPutElement stores a copy of the variant, so text can be destroyed at the
            // end of each pass.
            SafeArrayPutElement(array, at, const_cast<VARIANT*>(&text.Get()));
        }
    }
    Variant list;
    VARIANT* raw = list.Receive();
    V_ARRAY(raw) = array;
    // The type tag makes the variant the holder of the array, so the array is not destroyed
    // separately here.
    V_VT(raw) = VT_ARRAY | VT_VARIANT;
    return list;
}

// Event 134: a resource script goes to the resource editor; 1 when taken.
short OpenProjectFile(const std::string& fileName)
{
    const std::string name = ExtractFilename(fileName, false);
    // The length test guards the subtraction: for a two-letter name, size() - 3 would wrap round
    // and substr would throw. "app.rc" gives ".RC" and goes on, while "main.cpp" gives "CPP" and
    // is answered with 0.
    if (name.size() < 3 || UpperCase(name.substr(name.size() - 3)) != ".RC")
        return 0;
    velkast::forms::Hourglass hourglass;
    // This is the library's kept editor, so a second script opens in the same object until
    // disconnect resets it.
    resources::frmResourceEditor& editor = Library().ResourceEditor();
    editor.OpenResourceFile(fileName);
    editor.ShowWindow();
    return 1;
}

} // namespace

// The first of the three switches. Every case returns, so only a number without a case reaches the
// default branch and the designer's table.
void Builder::HandleEvent(long eventID, const EventArguments& arguments, Variant& answer)
{
    switch (eventID) {
    case evConnect:
        Connect(arguments);
        return;
    case evDisconnect:
        Disconnect();
        return;
    case evNewProject:
        // The answer is stored before the menus go in, so if adding them throws, OnEvent still
        // returns the text from CreateNewProject.
        answer = win::AnsiArgument(CreateNewProject(arguments.Text(1), arguments.Text(2)));
        InsertAddinMenus();
        return;
    case evFileAdded:
        FileAdded(arguments.Text(1), static_cast<short>(arguments.Integer(2)));
        return;
    case evFileRemoved:
        FileRemoved(arguments.Text(1));
        return;
    case evProjectOpened:
        InsertAddinMenus();
        // The library keeps one resource model for successive projects, so it is invalidated both
        // when a project opens and when one closes.
        Library().projectResource->Invalidate();
        FramePainter().Init();
        return;
    case evProjectClosing:
        DeleteAddinMenus();
        Library().projectResource->Invalidate();
        FramePainter().Init();
        return;
    // Both offers are accepted without doing anything yet; the work follows with events 3 and 2.
    case evOfferNewClass:
    case evOfferNewForm:
        answer = Variant(true);
        return;
    case evEnableMenu:
        answer = Variant(EnableAddinMenus(arguments.Text(1)));
        return;
    case evClickMenu:
        // The object itself goes along because the import command needs its dispatch pointer.
        ClickAddinMenus(*this, arguments.Text(1));
        return;
    case evClickOutput:
        ClickOnOutput(Library().state, arguments.Text(1));
        return;
    case evClickToolbar:
        ClickOnToolbar(arguments.Text(1));
        return;
    case evOpenProjectFile:
        // A file that is not a resource script is answered with the number 0, not left at the
        // default text "0".
        answer = Variant(OpenProjectFile(arguments.Text(1)));
        return;
    default:
        HandleDesignerEvent(eventID, arguments, answer);
    }
}

// The second switch, for forms, controls and handlers. The services are fetched through their
// accessors in each case, so they are created here if nothing has used them before.
void Builder::HandleDesignerEvent(long eventID, const EventArguments& arguments, Variant& answer)
{
    switch (eventID) {
    case evNewForm:
        FormService().InsertNewForm();
        return;
    case evOpenForm:
        // This call precedes the form service here and in events 137 and 138, so keep it first in
        // all three.
        LoadGoodResource();
        FormService().BeforeOpenForm(arguments.Object(1), GetEvents());
        return;
    case evSaveForm:
        FormService().SaveForm(arguments.Object(1), arguments.Object(2));
        return;
    case evNewControl:
        FormService().WhenNewControlCreated(arguments.Integer(1), arguments.Object(2));
        return;
    case evUserPropertyType:
        answer = Variant(FormService().GetUserPropertyType(arguments.Text(1)));
        return;
    case evValuesForProperty:
        FormService().GetValuesForProperty(arguments.Text(1), arguments.Object(2), arguments.Object(3));
        return;
    case evInsertEvent:
        // The argument order differs from event 65: here the text comes first and two objects
        // follow, there the object comes first and two texts follow.
        answer = win::AnsiArgument(
            GetEvents().InsertNewEvent(arguments.Text(1), arguments.Object(2), arguments.Object(3)));
        return;
    case evRemoveEventHandler:
        answer = Variant(GetEvents().RemoveEventHandler(arguments.Object(1), arguments.Text(2), arguments.Text(3)));
        return;
    case evDrawFrame:
        answer = Variant(FramePainter().Draw(arguments.Integer(1), arguments.Integer(2), arguments.Object(3)));
        return;
    case evFrameSize:
        // Takes the same three arguments as event 135, in the same positions.
        answer = Variant(FramePainter().CalcSize(arguments.Integer(1), arguments.Integer(2), arguments.Object(3)));
        return;
    case evUpdateUserProperty:
        LoadGoodResource();
        answer = Variant(FormService().UpdateUserProperty(arguments.Value(1), arguments.Text(2), arguments.Text(3)));
        return;
    case evUpdateUserProperties:
        LoadGoodResource();
        answer = Variant(FormService().UpdateUserProperties(arguments.Value(1)));
        return;
    case evDesignerMenu:
        FormService().HandleMenuClick(arguments.Object(1), arguments.Object(2), arguments.Integer(3), GetEvents());
        return;
    default:
        HandleAddinEvent(eventID, arguments, answer);
    }
}

// The last switch. A number that gets this far without a case leaves the answer as OnEvent
// prepared it.
void Builder::HandleAddinEvent(long eventID, const EventArguments& arguments, Variant& answer)
{
    AddinLibrary& library = Library();
    switch (eventID) {
    case evNewClass:
        ClassService().InsertNewClass();
        return;
    case evAddFunction:
        // The returned bool is dropped, here and for variables, so the IDE gets "0" whether or not
        // a member was inserted.
        AddFunction(arguments.Object(1));
        return;
    case evAddVariable:
        AddVariable(arguments.Object(1));
        return;
    case evQuickHelpIndex:
        // The folder has no final backslash and none is added here, so a separator can only come
        // from the string resource. If that string cannot be loaded, the answer is the folder
        // alone.
        answer = win::AnsiArgument(library.state.builderFolder +
                                   library.state.os->LoadStringResource(100).value_or(""));
        return;
    case evHelpFileForClass:
        answer = win::AnsiArgument(library.helpFiles->GetHelpFileForClass(arguments.Text(1)));
        return;
    case evDefinedServers:
        answer = ClassService().GetListOfDefinedServers();
        return;
    case evHelpList:
        answer = HelpListArray(library.helpFiles->GetHelpList());
        return;
    case evCodeBoxItems:
        // codeBox_ exists only between Connect and Disconnect, so this event and the next one are
        // valid only in that time.
        answer = codeBox_->GetCodeBoxItems();
        return;
    case evCodeBoxButton:
        answer = codeBox_->WhenCodeBoxButtonPressed(arguments.Value(1), arguments.Value(2), arguments.Value(3));
        return;
    default:
        return;
    }
}

} // namespace cbuilder::addin
