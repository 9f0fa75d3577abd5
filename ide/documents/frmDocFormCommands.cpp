// The form designer window's commands: its toolbar, the menu commands that
// the main window routes to it by name, the states of the Edit and Format
// menus and of the surface's context menu, alignment, sizing and help.
#include "frmDocForm.h"

#include "DesignerCommands.h"
#include "DesignerToolbarArt.h"
#include "EventArguments.h"

#include "LateBound.h"
#include "MainMenuHelpers.h"
#include "clsIHelp.h"
#include "frmMain.h"
#include "frmPropertiesEx.h"

#include "Application.h"
#include "Bstr.h"
#include "GdiObject.h"
#include "Hourglass.h"
#include "Procedure.h"
#include "Screen.h"

namespace velkast::documents {

namespace {

constexpr wchar_t kModule[] = L"frmDocForm.frm";

// Answers null for an MDI parent of another type as well as for a main window that is not loaded,
// so callers test the result before they use it.
shell::frmMain* MainWindow()
{
    auto* main = dynamic_cast<shell::frmMain*>(forms::MDIForm::Instance());
    return main && main->Loaded() ? main : nullptr;
}

frmPropertiesEx* PropertyWindow()
{
    return frmPropertiesEx::Instance();
}

// One toolbar line. The picture is a key into imlFormatIcons, and the tag is the command name that
// a click hands on. The key may be null on a real button too; the tag alone decides what a line
// is.
struct ToolbarLine {
    const wchar_t* key;
    const wchar_t* picture;
    const wchar_t* tag;
    const wchar_t* tip;
};

// Left to right; a line without a tag is a separator.
constexpr ToolbarLine kToolbar[] = {
    {nullptr, nullptr, nullptr, nullptr},
    {L"ZoomIn", L"ZoomIn", L"mnuZoomIn", L"Zoom in"},
    {L"ZoomOut", L"ZoomOut", L"mnuZoomOut", L"Zoom out"},
    {L"Pane", L"Pane", L"mnuRefreshPict", L"Refresh picture"},
    {nullptr, nullptr, nullptr, nullptr},
    {nullptr, L"AlignLeft", L"mnuAlignLeft", L"Align left"},
    {nullptr, L"AlignRight", L"mnuAlignRight", L"Align right"},
    {nullptr, L"AlignTop", L"mnuAlignTop", L"Align top"},
    {nullptr, L"AlignBottom", L"mnuAlignBottom", L"Align bottom"},
    {nullptr, nullptr, nullptr, nullptr},
    {nullptr, L"Front", L"mnuFormatFront", L"Bring to front"},
    {nullptr, L"Back", L"mnuFormatBack", L"Send to back"},
    {nullptr, nullptr, nullptr, nullptr},
    {nullptr, L"SizeTall", L"mnuSizeTall", L"Size to tallest"},
    {nullptr, L"SizeShort", L"mnuSizeShort", L"Size to shortest"},
    {nullptr, L"SizeWide", L"mnuSizeWide", L"Size to widest"},
    {nullptr, L"SizeNarrow", L"mnuSizeNarrow", L"Size to narrowest"},
};

// The screen measures itself in twips, while form sizes are written in pixels: 28800 twips at 15
// twips per pixel give 1920. The cast drops a fraction.
long ScreenPixelsX()
{
    return static_cast<long>(forms::Screen::Width() / forms::Screen::TwipsPerPixelX());
}

long ScreenPixelsY()
{
    return static_cast<long>(forms::Screen::Height() / forms::Screen::TwipsPerPixelY());
}

// SetPropertyValue takes its values as text, so sizes and positions pass through here before they
// are written.
std::wstring Decimal(long long value)
{
    return std::to_wstring(value);
}

}

// The pictures go into the image list first, because the button loop looks up each picture's index
// by key while it adds the buttons.
void frmDocForm::SetUpToolbar()
{
    for (const shell::PictureArt& picture : DesignerToolbarArt()) {
        // The bitmap belongs to this pass of the loop, so no code here uses the raw handle after
        // Add.
        const win32::UniqueGdiObject<HBITMAP> image(shell::MakeArtImage(picture));
        imlFormatIcons.Add(picture.key, image.get(), shell::kMenuImageMask);
    }
    tBar.Images = &imlFormatIcons;
    for (const ToolbarLine& line : kToolbar) {
        // A separator line has null in its other fields too, so the loop must move on before it
        // reads the picture or the tip.
        if (!line.tag) {
            tBar.AddButton({}, forms::tbrSeparator);
            continue;
        }
        // The align, order and size buttons have no key of their own and get an empty one; a click
        // on them is recognised by the Tag.
        forms::ToolbarButton& button =
            tBar.AddButton(line.key ? line.key : L"", forms::tbrDefault, imlFormatIcons.IndexOf(line.picture));
        button.Tag = line.tag;
        button.ToolTipText = line.tip;
    }
    tBar.ButtonClick = [this](forms::ToolbarButton& Button) { tBar_ButtonClick(Button); };
}

// Zoom in, zoom out and refresh are settled here because ExecuteMenuCommand has no branch for
// their tags. Any other tag takes the same path as the menu command of that name, so a new button
// needs a tag that ExecuteMenuCommand knows.
void frmDocForm::tBar_ButtonClick(forms::ToolbarButton& Button)
{
    if (Button.Tag == L"mnuZoomIn")
        ZoomPlus();
    else if (Button.Tag == L"mnuZoomOut")
        ZoomMinus();
    else if (Button.Tag == L"mnuRefreshPict")
        pContainer.Refresh();
    else
        ExecuteMenuCommand(Button.Tag);
}

// Compares the name with the known commands one after the other. An unknown name changes nothing
// on the form and only resets the mouse pointer. Toolbar clicks and menu commands both arrive
// here, so a change to a branch affects both.
void frmDocForm::ExecuteMenuCommand(const std::wstring& MenuName)
{
    errors::Procedure proc(kModule, L"ExecuteMenuCommand", MenuName);
    DesignSurface surface = Surface();
    // Cut, Copy and Paste pass the main window's handle to the surface as a number; without a
    // loaded main window it is made from a null handle.
    const com::Variant mainWindow = HandleNumber(MainWindow() ? MainWindow()->hWnd() : nullptr);
    // Needed after commands that add or remove controls, since the property window keeps its own
    // view of the surface's controls. Without a property window it does nothing.
    const auto reload = [this] {
        if (frmPropertiesEx* properties = PropertyWindow())
            properties->ReloadAllControls(fc.Dispatch());
    };
    // Fetches the form's property set anew at each call, so that it is read after the edit and not
    // before it.
    const auto formSet = [this] {
        if (frmPropertiesEx* properties = PropertyWindow())
            properties->SelectControl(Surface().Properties().Object(), fc.Dispatch());
    };
    const auto refresh = [&] { surface.Call(L"Refresh"); };
    proc.Step(1, [&] {
        if (MenuName == L"mnuEditCut") {
            // The hourglass object lives until the branch is left, so it spans the surface call
            // and the property window's update.
            forms::Hourglass busy;
            surface.Call(L"Cut", {mainWindow});
            // The removed controls may still be on show in the property window. It therefore
            // reloads first and then turns to the form's own set, which outlasts the cut.
            reload();
            formSet();
            refresh();
        } else if (MenuName == L"mnuEditCopy") {
            // Copying leaves the controls as they are, so neither the property window nor the
            // surface needs an update.
            forms::Hourglass busy;
            surface.Call(L"Copy", {mainWindow});
        } else if (MenuName == L"mnuEditPaste" || MenuName == L"mnuEditDuplicate") {
            forms::Hourglass busy;
            // Duplicate takes no window handle but adds controls just as Paste does, so the two
            // share the steps that follow.
            if (MenuName == L"mnuEditPaste")
                surface.Call(L"Paste", {mainWindow});
            else
                surface.Call(L"Duplicate");
            refresh();
            reload();
            // After a paste the property window ends on the form's own set, not on that of a new
            // control.
            formSet();
        } else if (MenuName == L"mnuEditSelectAll") {
            // True selects; Form_Click calls the same member with false to clear the selection.
            shell::CallMember(surface.Controls().Get(), L"SelectAllControls", {com::Variant(true)});
            refresh();
        } else if (MenuName == L"mnuEditDelete") {
            forms::Hourglass busy;
            surface.Call(L"DeleteSelected");
            reload();
            formSet();
            refresh();
        } else if (MenuName == L"mnuFormPopupObjectProps") {
            frmPropertiesEx* properties = PropertyWindow();
            // The set comes from the property window, not from the surface's selection. With no
            // property window, or no set shown for this surface, the command does nothing.
            if (IDispatch* shown = properties ? properties->GetSelectedProps(fc.Dispatch()) : nullptr)
                PropertySet(shown).InvokePropertyWindow();
        } else if (MenuName == L"mnuAlignTop" || MenuName == L"mnuAlignLeft" || MenuName == L"mnuAlignRight" ||
                   MenuName == L"mnuAlignBottom") {
            // The last choice needs no test of its own, because the condition of this branch
            // admits just these four names. The size commands below work the same way, so a name
            // added to either condition needs its own case here.
            AlignControls(MenuName == L"mnuAlignTop"    ? kAlignTop
                          : MenuName == L"mnuAlignLeft" ? kAlignLeft
                          : MenuName == L"mnuAlignRight" ? kAlignRight
                                                         : kAlignBottom);
        } else if (MenuName == L"mnuSizeTall" || MenuName == L"mnuSizeShort" || MenuName == L"mnuSizeWide" ||
                   MenuName == L"mnuSizeNarrow") {
            SizeControls(MenuName == L"mnuSizeTall"    ? kSizeTallest
                         : MenuName == L"mnuSizeShort" ? kSizeShortest
                         : MenuName == L"mnuSizeWide"  ? kSizeWidest
                                                       : kSizeNarrowest);
        } else if (MenuName == L"mnuFormatFront" || MenuName == L"mnuFormatBack") {
            // Acts on the selection as the surface holds it, so no control is passed. The Format
            // menu offers it for exactly one selected control, while the toolbar buttons come here
            // without that check.
            shell::CallMember(surface.Controls().Get(),
                              MenuName == L"mnuFormatFront" ? L"BringSelectedToFront" : L"SendSelectedToBack");
            refresh();
        } else if (MenuName == L"mnuZoom1" || MenuName == L"mnuZoom2" || MenuName == L"mnuZoom4") {
            const long target = MenuName == L"mnuZoom1" ? 1 : MenuName == L"mnuZoom2" ? 2 : 4;
            // The menu names an absolute factor, but the change is made in single steps through
            // ZoomPlus and ZoomMinus, so it follows the same path as the toolbar's zoom buttons. A
            // positive step enlarges, any other reduces.
            for (int step : ZoomMenuSteps(target, surface.ZoomFactor())) {
                if (step > 0)
                    ZoomPlus();
                else
                    ZoomMinus();
            }
        } else if (MenuName == L"mnuFormatFull") {
            PropertySet form = surface.Properties();
            // Sets the form to the screen's size in pixels: a screen of 1920 by 1080 writes "1920"
            // and "1080". The form's left and top stay as they were; centring is a command of its
            // own.
            form.SetPropertyValue(L"(Width)", Decimal(ScreenPixelsX()), true);
            form.SetPropertyValue(L"(Height)", Decimal(ScreenPixelsY()), true);
        } else if (MenuName == L"mnuFormatCenter") {
            PropertySet form = surface.Properties();
            // Screen and form size both go in as pixels. The size is just read and the origin
            // alone is written, so the form keeps its dimensions.
            const FormOrigin origin =
                CentredOrigin(ScreenPixelsX(), ScreenPixelsY(), static_cast<long>(form.NumericValue(L"(Width)")),
                              static_cast<long>(form.NumericValue(L"(Height)")));
            form.SetPropertyValue(L"(Left)", Decimal(origin.left), true);
            form.SetPropertyValue(L"(Top)", Decimal(origin.top), true);
        } else if (MenuName == L"mnuHelp") {
            ShowSelectionHelp();
        }
    });
    // Stands after the step and outside the branches, so the pointer is reset whichever command
    // ran.
    forms::Screen::SetMousePointer(forms::vbDefault);
}

// Supplies just the rule: AlignWrites turns the bounds of the selected controls into property
// writes for the given side. Reading and writing the controls is left to WriteSelectionBounds,
// which SizeControls shares.
void frmDocForm::AlignControls(int side)
{
    errors::Procedure proc(kModule, L"AlignControls");
    proc.Step(1, [&] { WriteSelectionBounds([side](const auto& bounds) { return AlignWrites(bounds, side); }); });
}

void frmDocForm::SizeControls(int Size)
{
    errors::Procedure proc(kModule, L"SizeControls");
    proc.Step(1, [&] { WriteSelectionBounds([Size](const auto& bounds) { return SizeWrites(bounds, Size); }); });
}

// Works in three passes: collect the selected controls with their bounds, let the rule compute its
// writes, then carry them out. Since the bounds are read before the first write, the rule works
// from the positions the controls had at the start.
void frmDocForm::WriteSelectionBounds(
    const std::function<std::vector<BoundsWrite>(const std::vector<ControlBounds>&)>& writesFor)
{
    DesignSurface surface = Surface();
    std::vector<PropertySet> selection;
    std::vector<ControlBounds> bounds;
    const long count = surface.ControlCount();
    // The two vectors grow together, so one index means the same control in both. It counts
    // selected controls, not surface controls: with surface controls 1 and 3 selected, index 1
    // stands for surface control 3.
    for (long index = 0; index < count; ++index) {
        PropertySet control = surface.Control(index);
        if (!control.Selected())
            continue;
        bounds.push_back({static_cast<long long>(control.NumericValue(L"(Left)")),
                          static_cast<long long>(control.NumericValue(L"(Top)")),
                          static_cast<long long>(control.NumericValue(L"(Width)")),
                          static_cast<long long>(control.NumericValue(L"(Height)"))});
        selection.push_back(control);
    }
    // A write names its control by its index in the selection, and that index is not checked here,
    // so a rule must stay within the bounds it was given.
    for (const BoundsWrite& write : writesFor(bounds))
        selection[write.control].SetPropertyValue(com::WideFromAnsi(write.name), Decimal(write.value), true);
    // Runs even when the rule asked for no writes, for instance with an empty selection.
    if (frmPropertiesEx* properties = PropertyWindow())
        properties->SelectControl(surface.Properties().Object(), fc.Dispatch());
}

// An empty property name, as ShowSelectionHelp passes it, asks for help on the control as a whole.
void frmDocForm::GetControlHelp(const PropertySet& ctrlProps, const std::wstring& sPropName)
{
    const std::wstring text = ctrlProps.GetHelp(sPropName);
    // This text is the control's answer for having no help file, so it is reported to the user and
    // not split into a topic.
    if (text == L"<unknown>") {
        forms::MsgBox(L"No help file associated with the control!", forms::vbExclamation, forms::App().Title);
        return;
    }
    // The text is split into a help file and a topic. When it cannot be split, or names no file,
    // the request ends without a message.
    const std::optional<HelpTopic> topic = SplitHelpText(com::AnsiFromWide(text));
    if (topic && !topic->file.empty())
        workspace::IHelp().PresentTopic(com::WideFromAnsi(topic->file), topic->topic);
}

void frmDocForm::ShowSelectionHelp()
{
    // Help for a selection ignores errors.
    try {
        DesignSurface surface = Surface();
        // With nothing selected, the help request is for the designer window itself.
        if (surface.CountSelected() == 0) {
            workspace::IHelp().CallHelp(this, L"");
            return;
        }
        const long count = surface.ControlCount();
        // Every selected control gets its own request, so two selected controls can bring up two
        // topics or two messages. The loop lies inside the try block, so an error at one control
        // also ends the help for those after it.
        for (long index = 0; index < count; ++index) {
            PropertySet control = surface.Control(index);
            if (control.Selected())
                GetControlHelp(control, L"");
        }
    } catch (...) {
    }
}

void frmDocForm::UpdateEditMenu(shell::frmMain& main)
{
    // Without a surface object there is nothing to ask, and the menu items keep the states they
    // had.
    if (!fc.Dispatch())
        return;
    errors::Procedure proc(kModule, L"UpdateEditMenu");
    proc.Step(1, [&] {
        DesignSurface surface = Surface();
        const bool selected = surface.CountSelected() > 0;
        for (forms::Menu* item : {&main.mnuEditCut, &main.mnuEditCopy, &main.mnuEditDelete, &main.mnuEditDuplicate})
            shell::EnableMainMenu(*item, selected);
        // The surface itself decides whether there is something it can paste; this does not depend
        // on the selection.
        shell::EnableMainMenu(main.mnuEditPaste, shell::FlagOf(surface.Call(L"CanPaste")));
        shell::EnableMainMenu(main.mnuEditSelectAll, surface.ControlCount() > 0);
        // The text search commands have no branch in ExecuteMenuCommand, so they are switched off
        // while a form is being designed.
        for (forms::Menu* item : {&main.mnuEditFind, &main.mnuEditFindNext, &main.mnuEditReplace, &main.mnuEditGoto})
            shell::EnableMainMenu(*item, false);
        shell::EnableMainMenu(main.mnuEditZoom, true);
        // At most one factor is ticked; a factor of 3 would leave all three items unticked.
        const long zoom = surface.ZoomFactor();
        main.mnuZoom1.SetChecked(zoom == 1);
        main.mnuZoom2.SetChecked(zoom == 2);
        main.mnuZoom4.SetChecked(zoom == 4);
        shell::UpdateMainFormMenus();
    });
}

void frmDocForm::UpdateFormatMenu(shell::frmMain& main)
{
    if (!fc.Dispatch())
        return;
    errors::Procedure proc(kModule, L"UpdateFormatMenu");
    proc.Step(1, [&] {
        const long selected = Surface().CountSelected();
        // Aligning and sizing compare controls and need at least two, while the order commands are
        // offered for exactly one. One selected control thus enables just Front and Back, two
        // enable just Align and Size, and none leaves all four off.
        shell::EnableMainMenu(main.mnuAlign, selected > 1);
        shell::EnableMainMenu(main.mnuSize, selected > 1);
        shell::EnableMainMenu(main.mnuFormatFront, selected == 1);
        shell::EnableMainMenu(main.mnuFormatBack, selected == 1);
        // These act on the form itself and so do not depend on a selection.
        for (forms::Menu* item : {&main.mnuFormatFullScreen, &main.mnuFormatCenter, &main.mnuFormatForm})
            shell::EnableMainMenu(*item, true);
    });
}

// Called from fc_Event when the right mouse button is released over the surface. The popup menu
// belongs to the main window, so without one no menu appears.
void frmDocForm::ShowContextMenu()
{
    shell::frmMain* main = MainWindow();
    if (!main)
        return;
    errors::Procedure proc(kModule, L"ShowContextMenu");
    proc.Step(1, [&] {
        DesignSurface surface = Surface();
        const long selected = surface.CountSelected();
        // The item states are set before PopupMenu, because they must be right when the menu
        // opens.
        for (forms::Menu* item : {&main->mnuFormPopupCut, &main->mnuFormPopupCopy, &main->mnuFormPopupDelete})
            item->SetEnabled(selected > 0);
        main->mnuFormPopupPaste.SetEnabled(shell::FlagOf(surface.Call(L"CanPaste")));
        main->mnuFormPopupSelectAll.SetEnabled(surface.ControlCount() > 0);
        // Properties are offered for a single control, since the command opens one property set.
        main->mnuFormPopupObjectProps.SetEnabled(selected == 1);
        main->PopupMenu(main->mnuFormPopup);
    });
}

}
