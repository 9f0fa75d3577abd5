// The form designer window with the real design surface: its title and
// dirty mark, the add-in's events with their arguments, surface events held
// back until the first activation, placement of the palette's tool by mouse
// messages, saving, and closing with its question.
#include "DesignerFixture.h"

#include "EventArguments.h"
#include "clsForms.h"

#include "LateBound.h"

#include "Application.h"
#include "DialogResponder.h"
#include "Settings.h"

#include <commctrl.h>

using namespace velkast::documents;
using namespace velkast::documents::testing;
using velkast::com::Variant;
namespace forms = velkast::forms;
namespace shell = velkast::shell;

namespace {

// Runs a real designer window together with the palette, the property window and a recording
// add-in, and checks what passes between them. Input goes in as window messages or as property
// changes on the surface; results are read from the window's title and layout, from the surface,
// and from the events the add-in recorded by id. Answers for the add-in are set before the action
// that asks for them, and the recorded events are cleared where a test counts only later ones.
// Message boxes are modal, so a responder has to exist before the step that shows one.
class FormDesigner : public DesignerTest {
protected:
    // The surface's place in the container.
    static RECT SurfacePlace(const frmDocForm& form) { return PlaceInParent(form.fc.Window()); }
    // Clicks the palette's real button at that position, as the toolbar
    // reports a click.
    void ClickTool(long position)
    {
        HWND toolbar = workspace.Toolbar.hWnd();
        TBBUTTON tool{};
        // Toolbar indexes start at 0 and palette positions at 1: position 19 is index 18. The
        // button is fetched to learn its command id.
        SendMessageW(toolbar, TB_GETBUTTON, static_cast<WPARAM>(position - 1), reinterpret_cast<LPARAM>(&tool));
        // A toolbar reports a click to its parent with its own window in lParam. The message is
        // sent, not posted, so the click has been handled when this returns.
        SendMessageW(GetParent(toolbar), WM_COMMAND, MAKEWPARAM(tool.idCommand, BN_CLICKED),
                     reinterpret_cast<LPARAM>(toolbar));
    }
};

// Handles reach the add-in as numbers that are recorded as text, so the expected handle goes
// through the same conversion before it is compared.
std::wstring HandleText(const void* handle)
{
    return std::to_wstring(shell::LongOf(HandleNumber(handle)));
}

}

TEST_F(FormDesigner, TheTitleFollowsTheCaptionTheNameAndTheDirtyMark)
{
    frmDocForm& form = OpenForm(L"CCircle.form");
    // The title is the form's caption followed by its name in brackets.
    EXPECT_EQ(form.Caption(), L"Circle (CCircle)");
    EXPECT_FALSE(Dirty(form));
    PropertySet label = ControlNamed(form, L"lblRadius");
    label.SetPropertyValue(L"Caption", L"Size", true);
    EXPECT_EQ(form.Caption(), L"Circle (CCircle) *");
    PropertySet formSet = FormSet(form);
    formSet.SetPropertyValue(L"(Name)", L"CRound", true);
    EXPECT_EQ(form.Caption(), L"Circle (CRound) *");
    formSet.SetPropertyValue(L"Caption", L"Round", true);
    EXPECT_EQ(form.Caption(), L"Round (CRound) *");
    // Clearing the flag on the surface lets the next change make it dirty once more while the
    // title still has its mark, which is the case where a second mark could be added.
    DesignSurface(form.fc.Dispatch()).Put(L"Dirty", Variant(false));
    label.SetPropertyValue(L"Caption", L"Again", true);
    EXPECT_EQ(form.Caption(), L"Round (CRound) *") << "one mark however often it changes";
}

TEST_F(FormDesigner, LoadingTellsTheAddInOfTheSurfaceItsMenuBarAndTheLayout)
{
    // Set before the form is opened, because the layout during loading already asks for this
    // height.
    addIn->answers[136] = Variant(24L);
    frmDocForm& form = OpenForm(L"CCircle.form");
    const auto loaded = addIn->EventsWithId(20);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].objects[0], form.fc.Dispatch());
    const auto formLoaded = addIn->EventsWithId(138);
    ASSERT_EQ(formLoaded.size(), 1u);
    EXPECT_EQ(formLoaded[0].types[0], VT_ARRAY | VT_DISPATCH);
    // The two objects come in one array, the surface first and the menu bar second.
    EXPECT_EQ(formLoaded[0].arrays[0], (std::vector<IDispatch*>{form.fc.Dispatch(), form.menuCtrl.AutomationObject()}));

    // Each new site is told, the form's own set (-1) with them.
    std::vector<std::wstring> sites;
    for (const RecordedEvent& event : addIn->EventsWithId(32))
        sites.push_back(event.objects[1] ? PropertySet(event.objects[1]).GetName() : L"?");
    // Looked for by name and not by count, since the form's own set is among the sites as well.
    EXPECT_NE(std::find(sites.begin(), sites.end(), L"lblRadius"), sites.end());
    EXPECT_NE(std::find(sites.begin(), sites.end(), L"Editor"), sites.end());

    // The band the add-in asks for lies above the surface.
    const auto asked = addIn->EventsWithId(136);
    // The layout may run more than once while loading, so the last request is the one examined.
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().texts[0], HandleText(form.pContainer.hWnd()));
    EXPECT_EQ(asked.back().texts[1], HandleText(form.pContainer.hDC()));
    EXPECT_EQ(asked.back().objects[2], form.fc.Dispatch());
    const auto laidOut = addIn->EventsWithId(135);
    ASSERT_FALSE(laidOut.empty());
    EXPECT_EQ(laidOut.back().texts[0], HandleText(form.pContainer.hWnd()));
    // The band takes the top 24 pixels and the surface keeps its height of 200 below it, which
    // makes the container 24 + 200 = 224 high.
    EXPECT_EQ(SurfacePlace(form).top, 24);
    EXPECT_EQ(SurfacePlace(form).bottom - SurfacePlace(form).top, 200);
    EXPECT_EQ(form.pContainer.InnerHeight(), 224);
    EXPECT_EQ(form.pContainer.InnerWidth(), 320);
    EXPECT_FALSE(Dirty(form));

    // A menu bar goes between the band and the surface.
    velkast::com::DispatchDriver bar(form.menuCtrl.AutomationObject());
    ASSERT_EQ(bar.Call(L"AddItem", {-1L, L"&File", 100L, short{0}}), S_OK);
    form.RedrawCaption();
    const long menuHeight = form.menuCtrl.MenuHeight();
    EXPECT_GT(menuHeight, 5);
    // The menu bar pushes the surface down by its own height, and the form's height shrinks by the
    // same amount. With a bar of 20 the surface would start at 44 and (Height) would be 180.
    EXPECT_EQ(SurfacePlace(form).top, 24 + menuHeight);
    EXPECT_EQ(PlaceInParent(form.menuCtrl.hWnd()).top, 24);
    EXPECT_EQ(Number(FormSet(form), L"(Height)"), 200 - menuHeight);
}

TEST_F(FormDesigner, OnlyUserPropertiesReachTheAddInAsArraysOfObjects)
{
    frmDocForm& form = OpenForm(L"CCircle.form");
    // Drops what loading recorded, so the counts below cover only the changes made here.
    addIn->events.clear();
    ControlNamed(form, L"lblRadius").SetPropertyValue(L"Caption", L"Size", true);
    // Caption is a built-in property, so changing it is not reported with this event.
    EXPECT_TRUE(addIn->EventsWithId(137).empty());
    PropertySet formSet = FormSet(form);
    formSet.SetPropertyValue(L"Author", L"someone", true);
    const auto changed = addIn->EventsWithId(137);
    ASSERT_EQ(changed.size(), 1u);
    // The array holds the surface, the menu bar and the property set that changed; the property's
    // name and new value follow as separate arguments.
    ASSERT_EQ(changed[0].arrays[0].size(), 3u);
    EXPECT_EQ(changed[0].arrays[0][0], form.fc.Dispatch());
    EXPECT_EQ(changed[0].arrays[0][1], form.menuCtrl.AutomationObject());
    EXPECT_EQ(PropertySet(changed[0].arrays[0][2]).GetClass(), L"Form");
    EXPECT_EQ(changed[0].texts[1], L"Author");
    EXPECT_EQ(changed[0].texts[2], L"someone");

    // A control's user property goes the same way; True lays the container
    // out again.
    PropertySet label = ControlNamed(form, L"lblRadius");
    label.AddUserProperty(L"Tip", L"none");
    // Set only now, so the change of Author above ran without this answer and the new layout can
    // be put down to it.
    addIn->answers[137] = Variant(true);
    const size_t layouts = addIn->EventsWithId(135).size();
    label.SetPropertyValue(L"Tip", L"round", true);
    // One event for Author and one for Tip: adding the property with its first value raised none
    // of its own.
    ASSERT_EQ(addIn->EventsWithId(137).size(), 2u);
    EXPECT_EQ(PropertySet(addIn->EventsWithId(137)[1].arrays[0][2]).GetName(), L"lblRadius");
    EXPECT_GT(addIn->EventsWithId(135).size(), layouts);
}

TEST_F(FormDesigner, SurfaceEventsBeforeTheFirstActivationChangeNothing)
{
    // The second argument leaves the form unshown, so it has not been activated yet.
    frmDocForm& form = OpenForm(L"about.form", false);
    EXPECT_FALSE(form.Ready());
    const auto click = [&](int x, int y) {
        // Both messages are posted before any is handled, because the press starts a tracking loop
        // that waits for the release; a sent press would not return to queue it.
        PostMessageW(form.fc.Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        PostMessageW(form.fc.Window(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        forms::DoEvents();
    };
    // Names the set the property window holds for this surface, or gives an empty text when it
    // holds none.
    const auto shown = [&] {
        IDispatch* set = properties.GetSelectedProps(form.fc.Dispatch());
        return set ? PropertySet(set).GetName() : std::wstring();
    };
    const long width = form.pContainer.InnerWidth();
    const std::wstring before = shown();
    FormSet(form).SetPropertyValue(L"(Width)", L"200", true);
    click(45, 65);
    // The surface itself did take the click and select the control, so the unchanged values below
    // show that the window ignored the event, not that the click missed.
    ASSERT_EQ(DesignSurface(form.fc.Dispatch()).CountSelected(), 1);
    EXPECT_EQ(form.pContainer.InnerWidth(), width);
    EXPECT_EQ(shown(), before);

    form.ShowForm();
    forms::DoEvents();
    EXPECT_TRUE(form.Ready());
    // The width set before the activation does not count as a change to be saved.
    EXPECT_FALSE(Dirty(form));
    FormSet(form).SetPropertyValue(L"(Width)", L"250", true);
    // The same kind of change as before, which now reaches the container.
    EXPECT_EQ(form.pContainer.InnerWidth(), 250);
    click(15, 25);
    EXPECT_EQ(shown(), L"lblName");
}

TEST_F(FormDesigner, ARubberBandPlacesThePressedToolAndThePointerComesBack)
{
    frmDocForm& form = OpenForm(L"about.form");
    const DesignSurface surface(form.fc.Dispatch());
    const long before = surface.ControlCount();
    // The pointer creates nothing. The press starts the surface's tracking
    // loop, so the whole drag is queued before it runs.
    Drag(form.fc.Window(), {20, 120}, {80, 150});
    EXPECT_EQ(surface.ControlCount(), before);

    addIn->events.clear();
    ClickTool(8);  // the Label tool
    EXPECT_EQ(palette.GetCLSID(), L"Control!Label");
    // The surface counts its tools from 0 and the palette its buttons from 1, so button 8 is tool
    // 7 and the pointer, button 1, is tool 0.
    EXPECT_EQ(shell::LongOf(surface.Get(L"UserPointer")), 7);
    Drag(form.fc.Window(), {20, 120}, {100, 150});
    ASSERT_EQ(surface.ControlCount(), before + 1);
    // Controls are numbered from 0, so the old count is the index of the new control.
    const PropertySet created = surface.Control(before);
    EXPECT_EQ(created.GetClass(), L"Control!Label");
    // A new label shows its own name as its caption, as the text box below does in its Text.
    EXPECT_EQ(Value(created, L"Caption"), created.GetName());
    EXPECT_TRUE(created.Selected());
    EXPECT_EQ(Number(created, L"(Left)"), 20);
    // The band ran from x = 20 to x = 100, so the control is 80 wide.
    EXPECT_EQ(Number(created, L"(Width)"), 80);
    EXPECT_EQ(palette.PressedButton(), 1);
    EXPECT_EQ(shell::LongOf(surface.Get(L"UserPointer")), 0);
    // Every new site is told to the add-in: the label, whose set was copied
    // from the form's other label, as the text box, the first of its class.
    palette.PressButton(9);
    // The second band starts at y = 160, below the label that ends at 150, so the press lands on
    // the empty form and not on a control.
    Drag(form.fc.Window(), {20, 160}, {100, 180});
    ASSERT_EQ(surface.ControlCount(), before + 2);
    const PropertySet text = surface.Control(before + 1);
    EXPECT_EQ(text.GetClass(), L"Control!TextBox");
    EXPECT_EQ(Value(text, L"Text"), text.GetName());
    // Exactly two events, in the order the controls were placed; the drag with the pointer came
    // before the list was cleared.
    const auto newSites = addIn->EventsWithId(32);
    ASSERT_EQ(newSites.size(), 2u);
    for (const auto& newSite : newSites)
        EXPECT_EQ(newSite.types[0], VT_I4);
    EXPECT_EQ(PropertySet(newSites[0].objects[1]).GetName(), created.GetName());
    EXPECT_EQ(PropertySet(newSites[1].objects[1]).GetName(), text.GetName());
}

TEST_F(FormDesigner, AToolTheSurfaceCannotMakeGivesTheBoxWithTheErrorNumber)
{
    frmDocForm& form = OpenForm(L"about.form");
    // Arms the surface directly while the palette still has its pointer pressed, so a band is
    // drawn but the palette has no class to give for it.
    DesignSurface(form.fc.Dispatch()).Put(L"UserPointer", Variant(short{1}));
    // The palette's pointer answers no class: nothing can be made of it.
    velkast::testing::DialogResponder responder(L"");
    Drag(form.fc.Window(), {20, 120}, {100, 150});
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text, L"Can not create ActiveX object! (0x0)");
}

TEST_F(FormDesigner, ASavedToolWhoseClassIsNotInstalledShowsTheBoxWhenPlaced)
{
    // The settings are those of a palette saved on a machine where the
    // control was installed; here no class of that ProgID is registered.
    struct SavedPalette {
        SavedPalette()
        {
            forms::SaveSetting(kTitle, L"Toolbox", L"ButtonsCount", L"19");
            forms::SaveSetting(kTitle, L"Toolbox", L"Button19_Tag", L"Velkast.NotInstalledCtrl.1");
            forms::SaveSetting(kTitle, L"Toolbox", L"Button19_Tooltip", L"Not installed");
            forms::SaveSetting(kTitle, L"Toolbox", L"Button19_Picture", L"C:\\gone\\gone.ocx, 1");
        }
        // Runs on leaving the test even when an assertion ends it early, so the saved button does
        // not reach the palettes of later tests.
        ~SavedPalette() { forms::DeleteSetting(kTitle, L"Toolbox"); }
    } saved;
    // Reads the settings written just above, so it has to come after the object that saves them.
    palette.RestoreOriginalToolbox();
    ASSERT_EQ(palette.count(), 19);

    frmDocForm& form = OpenForm(L"about.form");
    const DesignSurface surface(form.fc.Dispatch());
    const long before = surface.ControlCount();
    ClickTool(19);
    EXPECT_EQ(palette.GetCLSID(), L"Velkast.NotInstalledCtrl.1");
    EXPECT_EQ(shell::LongOf(surface.Get(L"UserPointer")), 18);

    // Created after the click and before the drag: the box appears while the drag is being
    // handled.
    velkast::testing::DialogResponder responder(L"");
    Drag(form.fc.Window(), {20, 120}, {100, 150});
    ASSERT_EQ(responder.Boxes().size(), 1u);
    // The surface answers no object for a class it cannot create.
    EXPECT_EQ(responder.Boxes()[0].text, L"Can not create ActiveX object! (0x0)");
    EXPECT_EQ(responder.Boxes()[0].title, forms::App().Title);
    EXPECT_EQ(surface.ControlCount(), before);
    EXPECT_EQ(palette.PressedButton(), 1) << "the pointer is armed again";
    EXPECT_EQ(shell::LongOf(surface.Get(L"UserPointer")), 0);
}

TEST_F(FormDesigner, SavingTellsTheAddInOnlyWhenTheFormsClassIsFound)
{
    // The lookup of the form's class needs a project to search, so it is loaded before the form is
    // saved.
    MakeProject();
    frmDocForm& circle = OpenForm(L"CCircle.form");
    ControlNamed(circle, L"lblRadius").SetPropertyValue(L"Caption", L"Size", true);
    addIn->events.clear();
    circle.Save();
    EXPECT_FALSE(Dirty(circle));
    EXPECT_EQ(circle.Caption(), L"Circle (CCircle)");
    EXPECT_NE(FileText(folder / "CCircle.form").find("Caption = Size"), std::string::npos);
    // The class that was found is stored as a property of the form and has to be in the written
    // file too.
    EXPECT_NE(FileText(folder / "CCircle.form").find("___CClass = CCircle"), std::string::npos);
    const auto saved = addIn->EventsWithId(21);
    ASSERT_EQ(saved.size(), 1u);
    // The event's first object is the class that was found and its second is the surface.
    EXPECT_EQ(shell::TextOf(shell::GetMember(saved[0].objects[0], L"Name")), L"CCircle");
    EXPECT_EQ(saved[0].objects[1], circle.fc.Dispatch());

    frmDocForm& about = OpenForm(L"about.form");
    ControlNamed(about, L"lblName").SetPropertyValue(L"Caption", L"Who", true);
    addIn->events.clear();
    // Answers No to the question about the class, so none is chosen and the add-in hears nothing.
    velkast::testing::DialogResponder responder(L"", IDNO);
    about.Save();
    ASSERT_EQ(responder.Boxes().size(), 1u);
    EXPECT_EQ(responder.Boxes()[0].text,
              L"Can not find class where form 'about' is defined!\r\nDo you want to select it manually?");
    EXPECT_TRUE(addIn->EventsWithId(21).empty());
    EXPECT_FALSE(Dirty(about)) << "the form file is written all the same";
}

TEST_F(FormDesigner, ClosingAsksOnlyAboutChangesAndKeepsWhatCouldNotBeSaved)
{
    MakeProject();
    fs::create_directories(folder / "forms");
    // The form lies in a subfolder so that its folder can be removed later without touching the
    // rest of the project.
    frmDocForm& unchanged = OpenForm(L"CCircle.form", true, L"forms\\CCircle.form");
    {
        // Cancel would keep the window open if a question came, so a successful unload also shows
        // that there was none. The block ends this responder before the next one is made, and each
        // starts with an empty list of boxes.
        velkast::testing::DialogResponder responder(L"", IDCANCEL);
        EXPECT_TRUE(unchanged.Unload());
        EXPECT_TRUE(responder.Boxes().empty());
    }
    const auto change = [](frmDocForm& form) {
        ControlNamed(form, L"lblRadius").SetPropertyValue(L"Caption", L"Changed", true);
    };
    // The same file can be opened again because the first window has been unloaded.
    frmDocForm& form = OpenForm(L"CCircle.form", true, L"forms\\CCircle.form");
    change(form);
    {
        velkast::testing::DialogResponder responder(L"", IDCANCEL);
        EXPECT_FALSE(form.Unload());
        ASSERT_EQ(responder.Boxes().size(), 1u);
        EXPECT_EQ(responder.Boxes()[0].text, L"Do you want to save changes to " + form.FileName + L"?");
        EXPECT_EQ(responder.Boxes()[0].title, kTitle);
    }
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(Dirty(form));

    MakeReadOnly(folder / "forms" / "CCircle.form");
    {
        velkast::testing::DialogResponder responder(L"", IDYES);
        EXPECT_FALSE(form.Unload());
        // The first box is the question, answered Yes, and the second reports why saving failed.
        // The failure cancels the closing, so the change is not lost.
        ASSERT_EQ(responder.Boxes().size(), 2u);
        EXPECT_EQ(responder.Boxes()[1].title, std::wstring(kTitle) + L" - Read Only File");
    }
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(Dirty(form));

    // The file's folder is gone: the surface cannot write it.
    fs::permissions(folder / "forms" / "CCircle.form", fs::perms::owner_write, fs::perm_options::add);
    fs::remove_all(folder / "forms");
    addIn->events.clear();
    {
        velkast::testing::DialogResponder responder(L"", IDYES);
        EXPECT_FALSE(form.Unload());
        ASSERT_EQ(responder.Boxes().size(), 2u);
        EXPECT_EQ(responder.Boxes()[1].text, L"Unable to save '" + form.FileName + L"' file.");
        EXPECT_EQ(responder.Boxes()[1].title, std::wstring(kTitle) + L" - Unable To Save File");
    }
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(Dirty(form));
    EXPECT_EQ(form.Caption().substr(form.Caption().size() - 2), L" *");
    EXPECT_TRUE(addIn->EventsWithId(21).empty()) << "no code is made for a form that was not written";

    // No discards the change, so the window closes with one box although its file could not be
    // written.
    velkast::testing::DialogResponder responder(L"", IDNO);
    EXPECT_TRUE(form.Unload());
    EXPECT_EQ(responder.Boxes().size(), 1u);
    EXPECT_FALSE(form.Loaded());
}

TEST_F(FormDesigner, ActivationIsPostedToTheMainWindowAndAClickBesideTheContainerDeselects)
{
    frmDocForm& form = OpenForm(L"about.form");
    // Handles the activation messages left from opening the form, so that the ones found below
    // come from the messages sent here.
    forms::DoEvents();
    const struct { BOOL active; LPARAM posted; } activations[] = {{FALSE, 0}, {TRUE, -1}};
    for (const auto& activation : activations) {
        SendMessageW(form.hWnd(), WM_NCACTIVATE, activation.active, 0);
        MSG posted{};
        // The same number as lower and upper limit takes just this message from the queue and
        // leaves the others there. It is removed, so the second round cannot find the first one's
        // message.
        ASSERT_TRUE(PeekMessageW(&posted, main.hWnd(), shell::kChildActivationMessage,
                                 shell::kChildActivationMessage, PM_REMOVE));
        EXPECT_EQ(posted.wParam, reinterpret_cast<WPARAM>(form.hWnd()));
        EXPECT_EQ(posted.lParam, activation.posted);
    }

    const DesignSurface surface(form.fc.Dispatch());
    // Something must be selected and shown in the property window first, or the empty results at
    // the end would prove nothing.
    ControlNamed(form, L"lblName").SetSelected(true);
    ASSERT_EQ(surface.CountSelected(), 1);
    ASSERT_NE(properties.GetSelectedProps(form.fc.Dispatch()), nullptr);
    const RECT container = PlaceInParent(form.pContainer.hWnd());
    // Four pixels left of and above the container's corner lies the form window itself, neither
    // the container nor the surface.
    Mouse(form.hWnd(), WM_LBUTTONDOWN, container.left - 4, container.top - 4, MK_LBUTTON);
    Mouse(form.hWnd(), WM_LBUTTONUP, container.left - 4, container.top - 4);
    EXPECT_EQ(surface.CountSelected(), 0);
    EXPECT_EQ(properties.GetSelectedProps(form.fc.Dispatch()), nullptr);
}
