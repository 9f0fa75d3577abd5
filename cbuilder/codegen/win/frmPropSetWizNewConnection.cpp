// The property wizard's first page: choosing the two controls from their
// lists or by dragging a tool onto the form, their properties, highlighting
// the pair, and Connect.
#include "frmPropSetWiz.h"

#include "ClassLibraryProperties.h"
#include "ConnectionNames.h"
#include "PropSetWizShared.h"

#include "Screen.h"

namespace cbuilder::codegen {

namespace {

constexpr int kSelectionMargin = 6;

// Whether the class library lets that side use the property: the source
// reads it, the destination writes it.
bool OffersProperty(const ConnectionSide& side, const std::string& className, const std::string& property)
{
    const velkast::codegen::LibraryProperty* known = velkast::codegen::FindLibraryProperty(className, property);
    return known && (side.isSource || known->writable);
}

} // namespace

DesignedObject frmPropSetWiz::ChosenControl(ConnectionSide& side)
{
    if (side.cmbControl.ListIndex() <= 0 || currentForm_.IsNothing())
        return {};
    return currentForm_.Item(Ansi(side.cmbControl.Text()));
}

void frmPropSetWiz::cmbControl_Click(ConnectionSide& side)
{
    RunHandler(library_, kPropSetWizModule, "cmbControl_Click", [&] {
        if (side.dragging)
            return;
        DesignedObject control = ChosenControl(side);
        side.recordedClass = control.IsNothing() ? std::string() : control.GetClass();
        if (!currentForm_.IsNothing() && currentForm_.CountSelected() > 0)
            currentForm_.DeselectAll();
        SelectControl(control, true);
        FillPropertyList(side, control);
        EnableHighlighButton();
        EnableConnectionButton();
    });
}

void frmPropSetWiz::cmbProperty_Click()
{
    EnableConnectionButton();
}

void frmPropSetWiz::FillPropertyList(ConnectionSide& side, DesignedObject control)
{
    side.cmbProperty.Clear();
    if (control.IsNothing())
        return;
    const std::string className = control.GetClass();
    for (const std::string& property : control.PropertyNames())
        if (OffersProperty(side, className, property))
            side.cmbProperty.AddItem(Wide(property));
}

void frmPropSetWiz::SelectControl(DesignedObject control, bool on)
{
    if (control.IsNothing())
        return;
    RECT place = control.Place();
    InflateRect(&place, kSelectionMargin, kSelectionMargin);
    control.SetSelected(on);
    InvalidateRect(currentForm_.Window(), &place, TRUE);
}

void frmPropSetWiz::EndDrags()
{
    source.dragging = false;
    dest.dragging = false;
}

void frmPropSetWiz::Tool_MouseDown(ConnectionSide& side)
{
    RunHandler(library_, kPropSetWizModule, "Tool_MouseDown", [&] {
        DisableHighlight();
        if (currentForm_.IsNothing()) {
            library_.ShowMessage("Current window is not FORM object; wizard can't do the task!");
            return;
        }
        if (currentForm_.CountSelected() > 0)
            currentForm_.DeselectAll();
        underCursor_ = {};
        EndDrags();
        side.dragging = true;
        side.cmbControl.SetListIndex(0);
        side.cmbProperty.Clear();
        side.recordedClass.clear();
        SetCapture(side.tool.hWnd());
        SetCursor(LoadCursor(nullptr, IDC_CROSS));
        side.tool.Refresh();
    });
}

void frmPropSetWiz::Tool_MouseMove(ConnectionSide& side, POINT toolPixels)
{
    if (!side.dragging)
        return;
    RunHandler(library_, kPropSetWizModule, "Tool_MouseMove", [&] {
        SetCursor(LoadCursor(nullptr, IDC_CROSS));
        POINT point = toolPixels;
        MapWindowPoints(side.tool.hWnd(), currentForm_.Window(), &point, 1);
        DesignedObject found = currentForm_.ControlFromPoint(point);
        if (found.SameAs(underCursor_))
            return;
        SelectControl(underCursor_, false);
        SelectControl(found, true);
        underCursor_ = found;
        if (found.IsNothing()) {
            side.cmbControl.SetListIndex(0);
            side.recordedClass.clear();
            return;
        }
        const std::wstring name = Wide(found.GetPropertyValue("(Name)"));
        for (long index = 0; index < side.cmbControl.ListCount(); ++index)
            if (side.cmbControl.List(index) == name)
                side.cmbControl.SetListIndex(index);
        side.recordedClass = found.GetClass();
    });
}

void frmPropSetWiz::Tool_MouseUp(ConnectionSide& side)
{
    if (!side.dragging)
        return;
    RunHandler(library_, kPropSetWizModule, "Tool_MouseUp", [&] {
        ReleaseCapture();
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        side.dragging = false;
        FillPropertyList(side, underCursor_);
        PreselectProperty(side);
        underCursor_ = {};
        side.tool.Refresh();
        EnableHighlighButton();
        EnableConnectionButton();
    });
}

void frmPropSetWiz::PreselectProperty(ConnectionSide& side)
{
    const auto& records = connections_.Records();
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        const std::string& className = side.isSource ? record->SourceClass : record->DestClass;
        if (className != side.recordedClass)
            continue;
        const std::wstring property = Wide(side.isSource ? record->SourceProperty : record->DestProperty);
        for (long index = 0; index < side.cmbProperty.ListCount(); ++index)
            if (side.cmbProperty.List(index) == property) {
                side.cmbProperty.SetListIndex(index);
                return;
            }
        return;
    }
}

void frmPropSetWiz::EnableConnectionButton()
{
    const bool enabled = source.cmbControl.ListIndex() > 0 && dest.cmbControl.ListIndex() > 0
                      && source.cmbProperty.ListIndex() >= 0 && dest.cmbProperty.ListIndex() >= 0;
    cmdConnect.SetEnabled(enabled);
    cmdConnect.SetCaption(enabled ? L"> Connect <" : L"Connect");
}

void frmPropSetWiz::EnableHighlighButton()
{
    cmdHighlight.SetEnabled(tmrHighlight.Enabled()
                            || (source.cmbControl.ListIndex() > 0 && dest.cmbControl.ListIndex() > 0));
}

void frmPropSetWiz::ResetControlLists()
{
    for (ConnectionSide* side : {&source, &dest}) {
        side->cmbControl.SetListIndex(0);
        side->cmbProperty.Clear();
        side->recordedClass.clear();
    }
    EnableHighlighButton();
    EnableConnectionButton();
}

void frmPropSetWiz::cmdConnect_Click()
{
    RunHandler(library_, kPropSetWizModule, "cmdConnect_Click", [&] {
        velkast::codegen::oneConnection_ connection{Ansi(source.cmbControl.Text()),  Ansi(source.cmbProperty.Text()),
                                                    source.recordedClass,            Ansi(dest.cmbControl.Text()),
                                                    Ansi(dest.cmbProperty.Text()),   dest.recordedClass,
                                                    ""};
        if (connections_.DoesConnectionExists(connection)) {
            library_.ShowMessage("This connection already exists in the system!");
        } else if (const std::string refusal = velkast::codegen::ConnectionRefusal(connection); !refusal.empty()) {
            library_.ShowMessage(refusal);
        } else {
            AddConnection(std::move(connection));
        }
        ResetControlLists();
    });
}

void frmPropSetWiz::StartHighlight(DesignedObject first, DesignedObject second)
{
    highlightPair_[0] = std::move(first);
    highlightPair_[1] = std::move(second);
    highlightToggle_ = false;
    tmrHighlight.SetEnabled(true);
}

void frmPropSetWiz::cmdHighlight_Click()
{
    RunHandler(library_, kPropSetWizModule, "cmdHighlight_Click", [&] {
        if (cmdHighlight.Caption() != L"Highlight connection") {
            DisableHighlight();
            return;
        }
        DisableHighlight();
        cmdHighlight.SetCaption(L"Stop highlighting");
        if (source.cmbControl.ListIndex() > 0 && dest.cmbControl.ListIndex() > 0)
            StartHighlight(ChosenControl(source), ChosenControl(dest));
        EnableHighlighButton();
    });
}

void frmPropSetWiz::DisableHighlight()
{
    highlightPair_[0] = {};
    highlightPair_[1] = {};
    tmrHighlight.SetEnabled(false);
    cmdHighlight.SetCaption(L"Highlight connection");
    EnableHighlighButton();
}

void frmPropSetWiz::tmrHighlight_Timer()
{
    RunHandler(library_, kPropSetWizModule, "tmrHighlight_Timer", [&] {
        if (currentForm_.IsNothing() || highlightPair_[0].IsNothing() || highlightPair_[1].IsNothing())
            return;
        if (currentForm_.CountSelected() > 1)
            currentForm_.DeselectAll();
        // The destination is selected first.
        highlightToggle_ = !highlightToggle_;
        SelectControl(highlightPair_[highlightToggle_ ? 0 : 1], false);
        SelectControl(highlightPair_[highlightToggle_ ? 1 : 0], true);
    });
}

} // namespace cbuilder::codegen
