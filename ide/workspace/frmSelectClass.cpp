// The class picker's list and buttons.
#include "frmSelectClass.h"

#include "ClassEnumSink.h"
#include "LateBound.h"
#include "ShellHandOff.h"
#include "frmProjectEx.h"

#include "FormPlacement.h"
#include "Procedure.h"

namespace velkast::workspace {

namespace {

// Classes declared in definition (header) files.
constexpr short kDefinitionFiles = 2;

}

// Lets the user pick one class name from a sorted list. InitDialog must run before the dialog is
// shown: it loads the window, has the project's classes reported one by one to enumClass through a
// sink, and puts their names into the list. OK or a double click stores the chosen name in result
// and unloads the window; Cancel leaves result empty, which is how a caller tells the two apart.
frmSelectClass::frmSelectClass()
    : Form(L"frmSelectClass", forms::FormDesign{L"Select class", 0, 0, 3450, 4305, forms::vbFixedDialog, false,
                                                forms::vbTwips, false})
{
    lstClass.Sorted = true;
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    lstClass.DblClick = [this] { cmdOK_Click(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    linSeparator.Paint = [this](HDC dc) { DrawSeparator(dc); };
}

std::vector<forms::ControlLayout> frmSelectClass::Layout()
{
    return {{&lblClass, L"lblClass", L"&Select class for the form:", 120, 120, 3090, 225},
            {&lstClass, L"lstClass", L"", 120, 360, 3090, 2955},
            {&linSeparator, L"linSeparator", L"", 120, 3420, 3090, 30},
            {&cmdOK, L"cmdOK", L"OK", 840, 3540, 1095, 345},
            {&cmdCancel, L"cmdCancel", L"Cancel", 2040, 3540, 1095, 345}};
}

void frmSelectClass::InitDialog()
{
    // Loaded first, so that the list exists before names are added to it.
    Load();
    forms::CentreOnScreen(*this);
    EnumerateProjectClasses();
    for (const ClassRecord& record : records_)
        lstClass.AddItem(record.className);
    // The list now holds the names, so the records are needed no longer.
    records_.clear();
    // Emptied here too, so closing the window without either button also leaves no choice.
    result.clear();
}

void frmSelectClass::EnumerateProjectClasses()
{
    // The ComPtr holds the sink for the whole enumeration, during which it passes each class on to
    // this form.
    const com::ComPtr<ClassEnumSink> sink(new ClassEnumSink(*this));
    errors::Procedure proc(L"frmSelectClass", L"InitDialog");
    proc.Step(2, [&] {
        shell::frmProjectEx* workspace = shell::frmProjectEx::Instance();
        const com::Variant files = shell::GetMember(workspace ? workspace->tView.Dispatch() : nullptr, L"files");
        shell::CallMember(shell::ObjectOf(files), L"EnumAllClasses",
                          {com::Variant(static_cast<IDispatch*>(sink.Get())), com::Variant(kDefinitionFiles)});
    });
    // Cuts the sink off from this form, so anyone still holding a reference to it cannot reach the
    // form after it has gone.
    sink->Disconnect();
}

bool frmSelectClass::enumClass(const std::wstring& szClassName, const std::wstring& UserData, long UserId)
{
    // Only gathers; InitDialog fills the list once the enumeration has ended.
    records_.push_back({szClassName, UserData, UserId});
    return true;
}

void frmSelectClass::cmdOK_Click()
{
    // With nothing selected the index is negative: the dialog beeps and stays open. A double click
    // comes through here as well.
    if (lstClass.ListIndex() < 0) {
        shell::ShellHandOffs().Beep();
        return;
    }
    // Copied before unloading, while the list still has its entries.
    result = lstClass.List(lstClass.ListIndex());
    Unload();
}

void frmSelectClass::cmdCancel_Click()
{
    result.clear();
    Unload();
}

// One grey line over one white line, as a sunken rule above the buttons.
void frmSelectClass::DrawSeparator(HDC dc)
{
    RECT area{};
    GetClientRect(linSeparator.hWnd(), &area);
    // FillRect leaves out the right and bottom edges, so 0 to 1 is one pixel row and 1 to 2 the
    // next.
    RECT grey{area.left, 0, area.right, 1}, white{area.left, 1, area.right, 2};
    // These brushes belong to the system and must not be deleted.
    FillRect(dc, &grey, GetSysColorBrush(COLOR_BTNSHADOW));
    FillRect(dc, &white, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
}

}
