// The wizard engine: its parts, its stored properties and colours, loading a
// description, and the variables lists draw their items from.
#include "wzControl.h"

#include "Application.h"
#include "Bstr.h"
#include "Form.h"
#include "RuntimeError.h"
#include "Screen.h"

#include "PlatformNumber.h"
#include "WizardNames.h"

namespace cbuilder::codegen {

using velkast::com::ComPtr;
using velkast::forms::ControlLayout;
using velkast::forms::Screen::PixelsX;
using velkast::forms::Screen::PixelsY;

namespace {

// Places of the parts in twips, as the control is designed.
constexpr double kPictureHeight = 4275;
constexpr double kTitleWidth = 6315;
constexpr double kTitleHeight = 375;
constexpr double kBorderBelowTitle = 165;
constexpr double kBorderThickness = 45; // three pixels
constexpr double kTitleGap = 60;        // between the picture band and the title
constexpr double kLabelTemplateWidth = 3255;
constexpr double kLabelTemplateHeight = 255;
constexpr OLE_COLOR kTitleBand = 0x800000;
// The high bit marks a system colour index rather than a fixed colour, so the explanation's text
// follows the user's colour scheme.
constexpr OLE_COLOR kExplanationText = 0x80000011;

} // namespace

// The picture and the border line have nothing to draw by themselves, so each gets a Paint handler
// here. The border is filled with the title band's colours and so changes with them.
wzControl::wzControl()
{
    imgStepImage.Paint = [this](HDC dc) { PaintPicture(dc); };
    lnBorder.Paint = [this](HDC dc) {
        RECT area{};
        GetClientRect(lnBorder.hWnd(), &area);
        FillRect(dc, &area, reinterpret_cast<HBRUSH>(titleColors_.Apply(dc)));
    };
}

wzControl::~wzControl() = default;

// The places are worked out from the present picture width and title top. With the defaults 1500
// and 360, the title starts at 1500 + 60 = 1560, the border lies at 360 + 375 + 165 = 900 and the
// explanation at 1080.
std::vector<ControlLayout> wzControl::Parts()
{
    const double titleLeft = pictureWidth_ + kTitleGap;
    const double borderTop = titleTop_ + kTitleHeight + kBorderBelowTitle;
    return {{&imgStepImage, L"imgStepImage", L"", 0, 0, static_cast<double>(pictureWidth_), kPictureHeight},
            {&lblStepTitle, L"lblStepTitle", L"Welcome to the Wizard", titleLeft, static_cast<double>(titleTop_),
             kTitleWidth, kTitleHeight},
            {&lnBorder, L"lnBorder", L"", titleLeft, borderTop, 8280 - titleLeft, kBorderThickness},
            {&lblExplanation, L"lblExplanation", L"", titleLeft, borderTop + 180, kTitleWidth, 375}};
}

// The order matters: LoadTemplates hands fileBoxFont_ to the file box template, so the font is
// made first, and SetPictureWidth moves the label template, so the templates are loaded before it.
void wzControl::AfterCreate()
{
    StoredControl::AfterCreate();
    // A font that is already set is kept; the host's ambient font only fills the gap.
    if (!titleFont_)
        titleFont_ = AmbientFont();
    fileBoxFont_ = AmbientFont();
    if (fileBoxFont_) {
        fileBoxFont_->put_Name(velkast::com::Bstr(L"MS Sans Serif").Get());
        CY size{};
        // CY is a fixed-point number scaled by 10000, so 8.25 points is 82500.
        size.int64 = 82500; // 8.25 points
        fileBoxFont_->put_Size(size);
    }
    LoadTemplates();
    ApplyColors();
    // These setters are given the fields' own values in order to place the windows that now exist.
    SetPictureWidth(pictureWidth_);
    SetTitleTop(titleTop_);
}

void wzControl::UserControl_Resize()
{
    // Only the title follows the control's width; the rows are laid out
    // again when the next step is shown.
    PlaceTitleBand();
}

void wzControl::PlaceTitleBand()
{
    // TitleTop and PictureWidth can be set before the windows exist. The fields then keep the
    // values, and AfterCreate places the parts from them.
    if (!lblStepTitle.hWnd())
        return;
    const double titleLeft = pictureWidth_ + kTitleGap;
    // A control narrower than the picture band would give a negative width: 1000 wide with a band
    // of 1500 gives 1000 - 1560 = -560, which becomes 0.
    const double width = std::max(0.0, ScaleWidth() - titleLeft);
    PlacePart(lblStepTitle, titleLeft, titleTop_, width, kTitleHeight);
    PlacePart(lnBorder, titleLeft, titleTop_ + kTitleHeight + kBorderBelowTitle, width, kBorderThickness);
}

LRESULT wzControl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // A child control asks its parent for colours with these messages. lParam is the child's
    // window, wParam its device context, and the brush returned paints its background. The title
    // and the explanation have colours of their own; any other part gets the body's.
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        const HWND part = reinterpret_cast<HWND>(lParam);
        const HDC dc = reinterpret_cast<HDC>(wParam);
        if (part == lblStepTitle.hWnd())
            return titleColors_.Apply(dc);
        if (part == lblExplanation.hWnd())
            return explanationColors_.Apply(dc);
        return bodyColors_.Apply(dc);
    }
    case WM_ERASEBKGND: {
        RECT area{};
        GetClientRect(hWnd(), &area);
        const HDC dc = reinterpret_cast<HDC>(wParam);
        FillRect(dc, &area, reinterpret_cast<HBRUSH>(bodyColors_.Apply(dc)));
        // A nonzero result tells Windows that the background is already erased.
        return 1;
    }
    default:
        return StoredControl::WindowProc(message, wParam, lParam);
    }
}

// The same calls serve loading and saving, so a property added here is handled in both directions.
// The part after the IsLoading test applies loaded values to the windows.
void wzControl::ExchangeProperties(velkast::activex::PropertyExchange& exchange)
{
    std::wstring definition = xmlDefinition_;
    const ComPtr<IFont> ambient = AmbientFont();
    exchange.Text(L"XMLDefintion", definition, L"");
    // The defaults here repeat the field initialisers in the header. The two must stay equal, or a
    // new control and one loaded from defaults would differ.
    exchange.Color(L"BackColor", backColor_, 0x8000000F);
    exchange.Color(L"ForeColor", foreColor_, 0x80000012);
    exchange.Color(L"TitleForeColor", titleForeColor_, 0x80000012);
    exchange.Long(L"PictureWidth", pictureWidth_, 1500);
    exchange.Long(L"TitleTop", titleTop_, 360);
    exchange.Font(L"TitleFont", titleFont_, ambient.Get());
    if (!exchange.IsLoading())
        return;
    // A stored description is only named; it is loaded when a host assigns it.
    xmlDefinition_ = definition;
    ApplyColors();
    SetPictureWidth(pictureWidth_);
    SetTitleTop(titleTop_);
}

void wzControl::SetBackColor(OLE_COLOR value)
{
    backColor_ = value;
    ApplyColors();
    NotifyChanged(L"BackColor");
}

void wzControl::SetForeColor(OLE_COLOR value)
{
    foreColor_ = value;
    ApplyColors();
    NotifyChanged(L"ForeColor");
}

void wzControl::SetTitleForeColor(OLE_COLOR value)
{
    titleForeColor_ = value;
    ApplyColors();
    NotifyChanged(L"TitleForeColor");
}

void wzControl::SetTitleFont(IFont* value)
{
    titleFont_ = ComPtr<IFont>(value);
    ApplyFont(lblStepTitle, titleFont_.Get());
    NotifyChanged(L"TitleFont");
}

// Only the title and its line move at once. The rows of the step on show keep their places until
// GotoStep builds a layout from the new value.
void wzControl::SetTitleTop(long value)
{
    titleTop_ = value;
    PlaceTitleBand();
    NotifyChanged(L"TitleTop");
}

void wzControl::SetPictureWidth(long value)
{
    pictureWidth_ = value;
    PlaceTitleBand();
    if (imgStepImage.hWnd()) {
        // A zero or negative width means no picture band: the width is held at 0 and the window is
        // hidden.
        PlacePart(imgStepImage, 0, 0, std::max(0L, value), kPictureHeight);
        imgStepImage.SetVisible(value > 0);
    }
    // Element 0 exists only once LoadTemplates has run, and this setter can be called before that.
    if (lbl.Contains(0))
        PlacePart(lbl[0], value + kTitleGap, 1080, kLabelTemplateWidth, kLabelTemplateHeight);
    NotifyChanged(L"PictureWidth");
}

// Only the two body colours and the title's text colour can be set. The title's background and the
// explanation's text colour are constants, applied again on each call.
void wzControl::ApplyColors()
{
    bodyColors_.SetBack(backColor_);
    bodyColors_.SetFore(foreColor_);
    explanationColors_.SetBack(backColor_);
    explanationColors_.SetFore(kExplanationText);
    titleColors_.SetBack(kTitleBand);
    titleColors_.SetFore(titleForeColor_);
    // With a null window InvalidateRect would repaint every window on the screen, so this waits
    // until the control has one.
    if (hWnd())
        InvalidateRect(hWnd(), nullptr, TRUE);
}

void wzControl::SetXMLDefintion(const std::wstring& value)
{
    // The path is stored before the file is read, so it names the new file even when loading
    // throws. The step count, the folder and the variables are then still those from before.
    xmlDefinition_ = value;
    if (std::optional<XmlParseError> error = definition_.Load(value)) {
        velkast::forms::MsgBox(error->reason + L" on line " + std::to_wstring(error->line), velkast::forms::vbCritical,
                               L"Error parsing XML");
        throw velkast::errors::RuntimeError(error->code, velkast::com::AnsiFromWide(error->reason));
    }
    // The engine keeps each input's value, control and control index in
    // elements of its own; a VALUE written in the file comes first and wins.
    for (const XmlNode& input : definition_.Select(L"/WIZARD_DATA/USER_INPUT/INPUT"))
        for (const wchar_t* name : {L"VALUE", L"CONTROL", L"CONTROLINDEX"})
            input.AppendChild(definition_.CreateElement(name));
    const XmlNode count = definition_.SelectSingle(L"/WIZARD_DATA/USER_INPUT/STEPS/@COUNT");
    // Without a COUNT attribute the count is 0. GotoStep then skips its check of the step being
    // left, since no step number lies between 1 and 0.
    stepCount_ = count ? velkast::codegen::StepCountFrom(count.Text(), PlatformNumber) : 0;
    // The folder is put straight before picture and SOURCE names, with nothing added between, so
    // it has to end in its own separator.
    wizardFolder_ = velkast::codegen::WizardFolderOf(value);
    // The description's variables are copied into variables_, which is what lookups and lists
    // read. They join whatever is already there, so variables a host added before loading are
    // kept.
    const std::vector<XmlNode> initial = definition_.Select(L"/WIZARD_DATA/VARIABLES/*");
    if (initial.empty())
        return;
    const XmlNode root = variables_.RootOrCreate(L"VARIABLES");
    for (const XmlNode& variable : initial)
        root.AppendChild(variable.CloneDeep());
}

// The parent is a path below VARIABLES. With parent A/B and name C, the new element is reached as
// /VARIABLES/A/B/C.
void wzControl::AddVariable(const std::wstring& parent, const std::wstring& varName, const std::wstring& VarValue)
{
    XmlNode container = variables_.RootOrCreate(L"VARIABLES");
    // An empty parent, or one that is not found, puts the variable directly under the root.
    if (!parent.empty())
        if (XmlNode found = variables_.SelectSingle(L"/VARIABLES/" + parent))
            container = found;
    // A new element is added on each call, even when the name is already in use. Lists rely on
    // several items under one parent, while VariableText reads a single match.
    XmlNode variable = variables_.CreateElement(varName);
    variable.SetText(VarValue);
    container.AppendChild(variable);
}

// Despite its name this reads the value of an input, found by its NAME, and not an entry of
// variables_. The step on show is checked first, which also records what the user has just typed;
// if the check fails, its message is shown and the result is empty.
std::wstring wzControl::GetVariableValue(const std::wstring& varName)
{
    if (!VerifyStep())
        return {};
    // The name is compared here rather than written into the query, so any
    // quote it holds is just a character of it.
    const XmlNode input =
        FirstWithChildText(definition_.Select(L"/WIZARD_DATA/USER_INPUT/INPUT"), L"NAME", varName);
    if (!input)
        return {};
    return input.SelectSingle(L"VALUE").Text();
}

// The step number goes back to 0 so that the next GotoStep does not check a step whose inputs are
// gone. The path, folder and step count keep their values until a description is loaded again.
void wzControl::Clear()
{
    definition_.RemoveRoot();
    variables_.RemoveRoot();
    step_ = 0;
}

// The document is a parameter because defaults are expanded from variables_, while Finish expands
// from its own output document, which also holds the inputs and INDEX.
std::wstring wzControl::VariableText(const XmlDocument& document, std::wstring_view path) const
{
    // A path that is no pattern at all (a user's text holding braces) names
    // no variable.
    try {
        return document.SelectSingle(L"/VARIABLES/" + std::wstring(path)).Text();
    } catch (const velkast::errors::RuntimeError&) {
        return {};
    }
}

void wzControl::ShowPicture(const std::wstring& fileName)
{
    // The old bitmap goes first, so an empty name or a file that cannot be loaded leaves no
    // picture, and PaintPicture then shows just the background.
    picture_.reset();
    if (!fileName.empty())
        picture_.reset(static_cast<HBITMAP>(
            LoadImageW(nullptr, (wizardFolder_ + fileName).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
    if (imgStepImage.hWnd())
        InvalidateRect(imgStepImage.hWnd(), nullptr, TRUE);
}

void wzControl::PaintPicture(HDC dc)
{
    RECT area{};
    GetClientRect(imgStepImage.hWnd(), &area);
    // The background is filled first, since without a bitmap it is all that this part shows.
    FillRect(dc, &area, reinterpret_cast<HBRUSH>(bodyColors_.Apply(dc)));
    if (!picture_)
        return;
    BITMAP size{};
    GetObjectW(picture_.get(), sizeof size, &size);
    velkast::win32::MemoryDeviceContext source;
    // Declared after the memory context, this is destroyed before it, so the selection ends while
    // the context still exists.
    velkast::win32::SelectedObject selected(source.Get(), picture_.get());
    SetStretchBltMode(dc, HALFTONE);
    // The whole bitmap is stretched over the whole band, so its proportions change with the
    // PictureWidth property.
    StretchBlt(dc, 0, 0, area.right, area.bottom, source.Get(), 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
}

} // namespace cbuilder::codegen
