/*
 * Builds the designs of six forms as text, passes each one through the designer's reader and
 * writer, and returns what the writer produced. SaveDesignedForms makes the pictures and node
 * lists in memory and pairs them with the text that refers to them as BLOB:1, BLOB:2 and so on;
 * SideFile packs them into the image that ReadForm takes next to the text. The position of a blob
 * in its list is therefore part of the design. Each form gets its own document, and one that
 * cannot be read or written comes back with an empty text.
 */
#include "DesignedForms.h"

#include "FormDocument.h"
#include "Surface.h"

#include <cstdio>
#include <optional>

namespace classlib_forms {

namespace {

// A 24-bit bitmap file of the given size: a frame of one colour round a
// fill of another, and a diagonal, so that a drawing can be recognised.
designpad::Bytes Bitmap(int width, int height, std::uint32_t frame, std::uint32_t fill)
{
    // Rows of a BMP are filled up to a multiple of four bytes. A width of 5 gives 15 bytes and a
    // stride of 16; the widths used here, 40, 16 and 32, give 120, 48 and 96 and need no filling.
    const int stride = (width * 3 + 3) & ~3;
    designpad::Bytes bytes;
    // The 16-bit header fields go out low byte first, as BMP stores its numbers.
    auto u16 = [&](std::uint32_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    bytes.push_back('B');
    bytes.push_back('M');
    // File size: 14 bytes of file header, 40 of info header, then the rows. For 40 by 30 pixels
    // that is 54 + 120 * 30 = 3654.
    designpad::AppendU32(bytes, static_cast<std::uint32_t>(54 + stride * height));
    designpad::AppendU32(bytes, 0);
    // Offset of the pixels, which follow the two headers directly because a 24-bit bitmap needs no
    // colour table.
    designpad::AppendU32(bytes, 54);
    // The info header starts here with its own size: 4 bytes for this field, 8 for width and
    // height, 4 for planes and depth and 24 of zeros make the 40.
    designpad::AppendU32(bytes, 40);
    designpad::AppendU32(bytes, static_cast<std::uint32_t>(width));
    // A positive height means that the rows are stored from the bottom up, so y below counts from
    // the lowest row.
    designpad::AppendU32(bytes, static_cast<std::uint32_t>(height));
    u16(1);
    u16(24);
    // Compression, image size, two resolutions and two colour counts; zero is allowed in all of
    // them for an uncompressed bitmap.
    for (int i = 0; i < 6; ++i)
        designpad::AppendU32(bytes, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Since y runs upwards, the diagonal rises from the lower left corner. In the 40 by 30
            // bitmap it meets the top edge at x = 29.
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1 || x == y;
            const std::uint32_t colour = edge ? frame : fill; // 0x00BBGGRR
            // A pixel is stored blue, green, red, so the highest of the three colour bytes goes
            // first: 0x000080 becomes 00 00 80, a dark red.
            bytes.push_back(static_cast<std::uint8_t>(colour >> 16));
            bytes.push_back(static_cast<std::uint8_t>(colour >> 8));
            bytes.push_back(static_cast<std::uint8_t>(colour));
        }
        for (int pad = width * 3; pad < stride; ++pad)
            bytes.push_back(0);
    }
    return bytes;
}

// The store image of the blobs, in number order.
designpad::Bytes SideFile(const std::vector<designpad::Bytes>& blobs)
{
    // The layout is the number of blobs, the size of each, then their bytes back to back without
    // separators. A blob is found by adding up the sizes before it; with four blobs the first
    // begins at byte 20, after five 32-bit numbers. An empty list leaves just the count of 0.
    designpad::Bytes image;
    designpad::AppendU32(image, static_cast<std::uint32_t>(blobs.size()));
    for (const auto& blob : blobs)
        designpad::AppendU32(image, static_cast<std::uint32_t>(blob.size()));
    for (const auto& blob : blobs)
        image.insert(image.end(), blob.begin(), blob.end());
    return image;
}

// The node list of a Poly shape: three numbers for each node, the first two being its x and y. The
// triangle's points 20,0 and 0,30 and 40,30 span the box of the fixture's Poly1, 40 wide and 30
// high. Nothing here checks that the number of triples equals the shape's NodeCount; the two have
// to be changed together.
designpad::Bytes Nodes(std::initializer_list<std::int32_t> values)
{
    designpad::Bytes bytes;
    for (std::int32_t value : values)
        designpad::AppendU32(bytes, static_cast<std::uint32_t>(value));
    return bytes;
}

// Lines end with CR; the designer's writer indents them again.
std::string Lines(std::initializer_list<const char*> lines)
{
    // The last line gets its CR too, so that FixtureForm and DemoForm can join the results of
    // separate calls as they are.
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += '\r';
    }
    return text;
}

// Loads a design into a new document and has it written out again, so the result holds the
// writer's text and side file, not the ones passed in. If the reader or the writer refuses, the
// file name comes back with an empty text, which the test takes as a failure.
SavedForm Save(const std::string& fileName, const std::string& text, const std::vector<designpad::Bytes>& blobs)
{
    // Declared before the document that is constructed on it, so that it is destroyed after it.
    designpad::Surface surface;
    designpad::FormDocument document(surface);
    // Kept in a variable so that the bytes behind the view last until the form has been written.
    const designpad::Bytes side = SideFile(blobs);
    if (!document.ReadForm(text, designpad::ByteView(side)))
        return {fileName, "", {}};
    std::optional<designpad::FormImage> image = document.WriteForm();
    if (!image)
        return {fileName, "", {}};
    return {fileName, image->text, image->sideFile};
}

// The font block shared by the fixture and the demo, which both put it among the form's own
// properties, ahead of the first BeginControl. Its lines carry no CR; the loops that copy them add
// it.
const char* const FormFont[] = {"Font = BeginFont", "FaceName = Arial", "Italic = 0", "Underline = 0",
                                "StrikeOut = 0", "Height = -13", "Weight = 400", "EndFont"};

// Holds at least one of every Control! and Shape! kind that occurs in these designs, and two
// controls named by class id. Shapes stand between the controls, so one sequence of blocks mixes
// both. It needs four blobs: 1 is the form's picture, 2 that of cmdOK, 3 that of imgPicture and 4
// the nodes of Poly1.
std::string FixtureForm()
{
    // Colours are written in decimal: BackColor 15790320 is 0xF0F0F0, the same value as the fill
    // of the background bitmap.
    std::string text = Lines({
        "BeginForm Form", "(Name) = frmFixture", "(Top) = 40", "(Left) = 30", "(Height) = 300", "(Width) = 400",
        "BackColor = 15790320", "ForeColor = 8388608",
    });
    // The conversion to std::string is needed because two char pointers cannot be added.
    for (const char* line : FormFont)
        text += std::string(line) + "\r";
    // Several entries are edge cases. The text of txtName has the bytes FE and FD between its
    // words; the second escape ends there only because "s" is no hex digit, and a word starting
    // with a to f would be drawn into it. Its Tag has 40 characters, cmbKind has an empty text and
    // Line1 has no height. Probe has a Caption of its own and another between IDispatchStart and
    // IDispatchEnd, so only the nesting tells the two apart.
    text += Lines({
        "Picture = BLOB:1", "ScrollBars = 0", "Caption = Fixture form", "StartMode = 0", "BorderWidth = 1",
        "BeginUserProp", "Menu = 101 - IDR_FIXTURE", "Icon = 102 - IDI_FIXTURE", "EndUserProp",
        "BeginEvents", "WM_CLOSE = OnClose", "EndEvents",

        "BeginControl Control!Label", "(Name) = lblName", "(Top) = 10", "(Left) = 10", "(Height) = 20",
        "(Width) = 80", "Caption = &Name:", "MiscBits1 = 0", "MiscBits2 = 1",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 0", "TabStop = 0 - False", "Tag = lbl", "EndUserProp",
        "EndControl",

        "BeginControl Shape!Rect", "(Name) = Rectangle1", "(Top) = 200", "(Left) = 10", "(Height) = 30",
        "(Width) = 60", "FillColor = 65280", "BorderColor = 0", "BorderWidth = -1", "EndControl",

        "BeginControl Control!TextBox", "(Name) = txtName", "(Top) = 10", "(Left) = 100", "(Height) = 20",
        "(Width) = 150", "Text = first\xFE\xFDsecond", "MiscBits1 = 8388736", "MiscBits2 = 512",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 1", "TabStop = -1 - True",
        "Tag = 0123456789012345678901234567890123456789", "EndUserProp",
        "BeginEvents", "Change = When_txtNameChange", "EndEvents",
        "EndControl",

        "BeginControl Control!ComboBox", "(Name) = cmbKind", "(Top) = 40", "(Left) = 100", "(Height) = 21",
        "(Width) = 150", "Text = ", "MiscBits1 = 2097219",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 2", "TabStop = -1 - True", "EndUserProp",
        "EndControl",

        "BeginControl Control!CheckBox", "(Name) = chkActive", "(Top) = 70", "(Left) = 100", "(Height) = 20",
        "(Width) = 150", "Caption = &Active", "Value = 1", "Enabled = 0",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 3", "TabStop = -1 - True", "EndUserProp",
        "EndControl",

        "BeginControl Shape!Circle", "(Name) = Circle1", "(Top) = 200", "(Left) = 80", "(Height) = 30",
        "(Width) = 30", "FillColor = 255", "BorderColor = 0", "BorderWidth = 1", "EndControl",

        "BeginControl Control!Button", "(Name) = cmdOK", "(Top) = 250", "(Left) = 200", "(Height) = 30",
        "(Width) = 90", "Caption = &OK", "Picture = BLOB:2", "PicturePosition = 1",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 4", "TabStop = -1 - True", "Default = -1 - True",
        "EndUserProp", "BeginEvents", "Click = When_cmdOKClick", "EndEvents",
        "EndControl",

        "BeginControl Control!Button", "(Name) = cmdCancel", "(Top) = 250", "(Left) = 300", "(Height) = 30",
        "(Width) = 90", "Caption = Cancel",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 5", "TabStop = -1 - True", "Cancel = -1 - True",
        "EndUserProp",
        "EndControl",

        "BeginControl Control!RadioButton", "(Name) = optOne", "(Top) = 100", "(Left) = 100", "(Height) = 20",
        "(Width) = 70", "Caption = One", "Value = 1",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 6", "TabStop = -1 - True", "EndUserProp",
        "EndControl",

        "BeginControl Control!ListBox", "(Name) = lstItems", "(Top) = 130", "(Left) = 100", "(Height) = 50",
        "(Width) = 80",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 7", "TabStop = -1 - True", "EndUserProp",
        "EndControl",

        "BeginControl Control!HScroll", "(Name) = hsbValue", "(Top) = 185", "(Left) = 100", "(Height) = 15",
        "(Width) = 120", "Min = 0", "Max = 50", "Value = 10",
        "BeginUserProp", "Visible = -1 - True", "EndUserProp",
        "EndControl",

        "BeginControl Control!VScroll", "(Name) = vsbValue", "(Top) = 100", "(Left) = 260", "(Height) = 90",
        "(Width) = 15", "Min = 0", "Max = 20", "Value = 5",
        "BeginUserProp", "Visible = -1 - True", "EndUserProp",
        "EndControl",

        "BeginControl Control!Frame", "(Name) = fraGroup", "(Top) = 95", "(Left) = 290", "(Height) = 90",
        "(Width) = 100", "Caption = Group",
        "BeginUserProp", "Visible = -1 - True", "EndUserProp",
        "EndControl",

        "BeginControl Control!Image", "(Name) = imgPicture", "(Top) = 10", "(Left) = 270", "(Height) = 32",
        "(Width) = 32", "Picture = BLOB:3",
        "BeginUserProp", "Visible = -1 - True", "EndUserProp",
        "EndControl",

        "BeginControl Control!Generic", "(Name) = genThing", "(Top) = 10", "(Left) = 310", "(Height) = 20",
        "(Width) = 20",
        "BeginUserProp", "Visible = -1 - True", "EndUserProp",
        "EndControl",

        "BeginControl Shape!Line", "(Name) = Line1", "(Top) = 240", "(Left) = 10", "(Height) = 0",
        "(Width) = 100", "BorderColor = 128", "BorderWidth = 2", "LineStyle = 1", "EndControl",

        "BeginControl Shape!Poly", "(Name) = Poly1", "(Top) = 200", "(Left) = 120", "(Height) = 30",
        "(Width) = 40", "BorderColor = 16711680", "BorderWidth = 1", "NodeCount = 3", "Nodes = BLOB:4",
        "EndControl",

        "BeginControl Shape!RoundRect", "(Name) = RoundRect1", "(Top) = 200", "(Left) = 170", "(Height) = 30",
        "(Width) = 60", "FillColor = 16776960", "BorderColor = 0", "BorderWidth = 1", "EndControl",

        "BeginControl {5E1A0C01-7A2B-4C3D-8E4F-5A6B7C8D9E01}", "(Name) = Probe", "(Top) = 130", "(Left) = 10",
        "(Height) = 40", "(Width) = 80", "Caption = Probe text", "Settings = IDispatchStart", "Colour = 255",
        "Caption = nested", "Settings = IDispatchEnd",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 8", "TabStop = -1 - True", "EndUserProp",
        "EndControl",

        "BeginControl {0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}", "(Name) = Missing", "(Top) = 180", "(Left) = 10",
        "(Height) = 10", "(Width) = 10", "EndControl",
        "EndForm",
    });
    return text;
}

// Two outside controls beside a text box, one named by program id and the other by class id in
// braces, where the built-in kinds are written as Control! and a name. Nothing in the text refers
// to a blob, so the list passed with it is empty.
std::string HostingForm()
{
    return Lines({
        "BeginForm Form", "(Name) = frmHosting", "(Top) = 0", "(Left) = 0", "(Height) = 320", "(Width) = 480",
        "BackColor = 12632256", "ForeColor = 0", "ScrollBars = 0", "Caption = Hosting", "StartMode = 0",
        "BorderWidth = 1",

        "BeginControl Control!TextBox", "(Name) = txtFirst", "(Top) = 10", "(Left) = 10", "(Height) = 20",
        "(Width) = 100", "Text = first",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 0", "TabStop = -1 - True", "EndUserProp",
        "EndControl",

        "BeginControl HILITOR.HilitorCtrl.1", "(Name) = Editor", "(Top) = 40", "(Left) = 10", "(Height) = 150",
        "(Width) = 300", "CommentColor = 255", "LeftMargin = 7",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 1", "TabStop = -1 - True", "Tag = editor",
        "EndUserProp",
        "BeginEvents", "Dirty = When_EditorDirty", "UpdateCursorPos = When_EditorUpdateCursorPos", "EndEvents",
        "EndControl",

        "BeginControl {80859633-11E4-4D21-A2C1-9EB5DFDDE56B}", "(Name) = Tree", "(Top) = 40", "(Left) = 320",
        "(Height) = 150", "(Width) = 150", "AutoToolTip = -1",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 2", "TabStop = -1 - True", "EndUserProp",
        "EndControl",
        "EndForm",
    });
}

// One text box and two buttons, with Default set on cmdOK and Cancel on cmdCancel. The TabIndex
// values 0, 1 and 2 follow the order of the blocks. It has no events and refers to no blob.
std::string DialogForm()
{
    return Lines({
        "BeginForm Form", "(Name) = dlgFixture", "(Top) = 100", "(Left) = 100", "(Height) = 120", "(Width) = 240",
        "BackColor = 12632256", "ForeColor = 0", "ScrollBars = 0", "Caption = Fixture dialog", "StartMode = 0",
        "BorderWidth = 1",
        "BeginControl Control!TextBox", "(Name) = txtAnswer", "(Top) = 10", "(Left) = 10", "(Height) = 20",
        "(Width) = 200", "Text = ",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 0", "TabStop = -1 - True", "EndUserProp",
        "EndControl",
        "BeginControl Control!Button", "(Name) = cmdOK", "(Top) = 80", "(Left) = 40", "(Height) = 25",
        "(Width) = 80", "Caption = OK",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 1", "TabStop = -1 - True", "Default = -1 - True",
        "EndUserProp",
        "EndControl",
        "BeginControl Control!Button", "(Name) = cmdCancel", "(Top) = 80", "(Left) = 130", "(Height) = 25",
        "(Width) = 80", "Caption = Cancel",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 2", "TabStop = -1 - True", "Cancel = -1 - True",
        "EndUserProp",
        "EndControl",
        "EndForm",
    });
}


// The design behind CDemoForm. Its control names and the handlers in its BeginEvents blocks are
// members of that class, and its Shape! blocks stand in the order of the enum shapes_frmDemo, from
// Rectangle1 to Line1, so a new name or order here must be carried over there. The blob numbers
// are not the fixture's: 1 is the picture of imgPicture, 2 that of cmdHello and 3 the nodes of
// Poly1.
std::string DemoForm()
{
    std::string text = Lines({
        "BeginForm Form", "(Name) = frmDemo", "(Top) = 30", "(Left) = 30", "(Height) = 380", "(Width) = 560",
        "BackColor = 14737632", "ForeColor = 0",
    });
    for (const char* line : FormFont)
        text += std::string(line) + "\r";
    // The menu and icon numbers must agree with IDR_MAINMENU and IDI_DEMO in the demo's
    // resource.h, 201 and 202. Control blocks do not nest: imgPicture, at 160,140, lies in
    // fraGroup by position alone, as the frame reaches from 140,120 to 310,186. The (ControlClass)
    // of lblTitle matches its CTitleLabel member, where the other labels are plain VelkLabel.
    // Poly2 has neither NodeCount nor Nodes and so covers a polygon without points, while the
    // NodeCount of Poly1 matches the four triples of the zigzag.
    return text + Lines({
        "ScrollBars = 0", "Caption = Velkast demo", "StartMode = 0", "BorderWidth = 1",
        "BeginUserProp", "Menu = 201 - IDR_MAINMENU", "Icon = 202 - IDI_DEMO", "MinButton = -1 - True",
        "MaxButton = 0 - False", "ControlButton = -1 - True", "BorderStyle = FixedSingle", "EndUserProp",

        "BeginControl Control!Label", "(Name) = lblTitle", "(Top) = 8", "(Left) = 10", "(Height) = 22",
        "(Width) = 300", "BackColor = 16777215", "ForeColor = 8388608", "Caption = Velkast class library demo",
        "MiscBits1 = 1", "MiscBits2 = 1",
        "BeginUserProp", "(ControlClass) = CTitleLabel", "Visible = -1 - True", "TabIndex = 0",
        "TabStop = 0 - False", "EndUserProp", "EndControl",

        "BeginControl Control!Label", "(Name) = lblSunken", "(Top) = 38", "(Left) = 10", "(Height) = 20",
        "(Width) = 90", "BackColor = 14737632", "ForeColor = 0", "Caption = Sunken", "MiscBits1 = 0",
        "MiscBits2 = 2", "BeginUserProp", "Visible = -1 - True", "EndUserProp", "EndControl",

        "BeginControl Control!Label", "(Name) = lblRaised", "(Top) = 38", "(Left) = 110", "(Height) = 20",
        "(Width) = 90", "BackColor = 14737632", "ForeColor = 0", "Caption = Raised", "MiscBits1 = 2",
        "MiscBits2 = 3", "BeginUserProp", "Visible = -1 - True", "EndUserProp", "EndControl",

        "BeginControl Control!Label", "(Name) = lblEtched", "(Top) = 38", "(Left) = 210", "(Height) = 20",
        "(Width) = 100", "BackColor = 14737632", "ForeColor = 0", "Caption = Etched", "MiscBits1 = 1",
        "MiscBits2 = 4", "BeginUserProp", "Visible = -1 - True", "EndUserProp", "EndControl",

        "BeginControl Control!TextBox", "(Name) = txtName", "(Top) = 66", "(Left) = 10", "(Height) = 22",
        "(Width) = 150", "BackColor = 16777215", "ForeColor = 0", "Text = Hello world", "MiscBits1 = 8388736",
        "MiscBits2 = 512",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 1", "TabStop = -1 - True", "EndUserProp",
        "BeginEvents", "GotFocus = When_txtNameGotFocus", "LostFocus = When_txtNameLostFocus",
        "MouseOut = When_txtNameMouseOut", "EndEvents", "EndControl",

        "BeginControl Control!ComboBox", "(Name) = cmbKind", "(Top) = 66", "(Left) = 170", "(Height) = 21",
        "(Width) = 140", "BackColor = 16777215", "ForeColor = 0", "Text = ", "MiscBits1 = 2097219",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 2", "TabStop = -1 - True", "EndUserProp",
        "EndControl",

        "BeginControl Control!CheckBox", "(Name) = chkActive", "(Top) = 96", "(Left) = 10", "(Height) = 20",
        "(Width) = 90", "BackColor = 14737632", "ForeColor = 0", "Caption = &Active", "Value = 1",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 3", "TabStop = -1 - True", "EndUserProp",
        "EndControl",

        "BeginControl Control!RadioButton", "(Name) = optOne", "(Top) = 96", "(Left) = 110", "(Height) = 20",
        "(Width) = 90", "BackColor = 14737632", "ForeColor = 0", "Caption = One", "Value = 1",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 4", "TabStop = -1 - True", "EndUserProp",
        "EndControl",

        "BeginControl Control!ListBox", "(Name) = lstItems", "(Top) = 124", "(Left) = 10", "(Height) = 60",
        "(Width) = 120", "BackColor = 16777215", "ForeColor = 0", "MiscBits1 = 8388608",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 5", "TabStop = -1 - True", "EndUserProp",
        "EndControl",

        "BeginControl Control!Frame", "(Name) = fraGroup", "(Top) = 120", "(Left) = 140", "(Height) = 66",
        "(Width) = 170", "BackColor = 14737632", "ForeColor = 0", "Caption = Group",
        "BeginUserProp", "Visible = -1 - True", "EndUserProp", "EndControl",

        "BeginControl Control!HScroll", "(Name) = hsbValue", "(Top) = 192", "(Left) = 10", "(Height) = 16",
        "(Width) = 300", "Min = 0", "Max = 100", "Value = 40",
        "BeginUserProp", "Visible = -1 - True", "EndUserProp", "EndControl",

        "BeginControl Control!VScroll", "(Name) = vsbValue", "(Top) = 66", "(Left) = 318", "(Height) = 142",
        "(Width) = 16", "Min = 0", "Max = 100", "Value = 70",
        "BeginUserProp", "Visible = -1 - True", "EndUserProp", "EndControl",

        "BeginControl Control!Image", "(Name) = imgPicture", "(Top) = 140", "(Left) = 160", "(Height) = 32",
        "(Width) = 32", "Picture = BLOB:1",
        "BeginUserProp", "Visible = -1 - True", "EndUserProp", "EndControl",

        "BeginControl Control!Button", "(Name) = cmdHello", "(Top) = 320", "(Left) = 10", "(Height) = 32",
        "(Width) = 110", "BackColor = 14737632", "ForeColor = 0", "Caption = &Hello", "Picture = BLOB:2",
        "PicturePosition = 1",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 6", "TabStop = -1 - True", "Default = -1 - True",
        "EndUserProp", "BeginEvents", "Click = When_cmdHelloClick", "EndEvents", "EndControl",

        "BeginControl Control!Button", "(Name) = cmdClose", "(Top) = 320", "(Left) = 130", "(Height) = 32",
        "(Width) = 90", "BackColor = 14737632", "ForeColor = 0", "Caption = Close",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 7", "TabStop = -1 - True", "Cancel = -1 - True",
        "EndUserProp", "BeginEvents", "Click = When_cmdCloseClick", "EndEvents", "EndControl",

        "BeginControl Control!TextBox", "(Name) = txtStatus", "(Top) = 326", "(Left) = 230", "(Height) = 22",
        "(Width) = 320", "BackColor = 16777215", "ForeColor = 0", "Text = Ready", "MiscBits1 = 8388736",
        "MiscBits2 = 512",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 8", "TabStop = -1 - True", "EndUserProp",
        "EndControl",

        "BeginControl HILITOR.HilitorCtrl.1", "(Name) = Editor", "(Top) = 8", "(Left) = 344", "(Height) = 200",
        "(Width) = 206", "CommentColor = 32768", "LeftMargin = 4",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 9", "TabStop = -1 - True", "EndUserProp",
        "BeginEvents", "Dirty = When_EditorDirty", "EndEvents", "EndControl",

        "BeginControl {80859633-11E4-4D21-A2C1-9EB5DFDDE56B}", "(Name) = Tree", "(Top) = 216", "(Left) = 344",
        "(Height) = 96", "(Width) = 206",
        "BeginUserProp", "Visible = -1 - True", "TabIndex = 10", "TabStop = -1 - True", "EndUserProp",
        "BeginEvents", "MouseDown = When_TreeMouseDown", "EndEvents", "EndControl",

        "BeginControl Shape!Rect", "(Name) = Rectangle1", "(Top) = 220", "(Left) = 10", "(Height) = 40",
        "(Width) = 60", "FillColor = 65280", "BorderColor = 0", "BorderWidth = -1", "EndControl",
        "BeginControl Shape!Circle", "(Name) = Circle1", "(Top) = 220", "(Left) = 80", "(Height) = 40",
        "(Width) = 40", "FillColor = 255", "BorderColor = 0", "BorderWidth = 2", "EndControl",
        "BeginControl Shape!RoundRect", "(Name) = RoundRect1", "(Top) = 220", "(Left) = 130", "(Height) = 30",
        "(Width) = 60", "FillColor = 16776960", "BorderColor = 0", "BorderWidth = 1", "EndControl",
        "BeginControl Shape!Poly", "(Name) = Poly1", "(Top) = 220", "(Left) = 200", "(Height) = 40",
        "(Width) = 50", "BorderColor = 16711680", "BorderWidth = 2", "NodeCount = 4", "Nodes = BLOB:3",
        "EndControl",
        "BeginControl Shape!Poly", "(Name) = Poly2", "(Top) = 220", "(Left) = 260", "(Height) = 40",
        "(Width) = 40", "BorderColor = 16711680", "BorderWidth = 1", "EndControl",
        "BeginControl Shape!Line", "(Name) = Line1", "(Top) = 270", "(Left) = 10", "(Height) = 40",
        "(Width) = 300", "BorderColor = 128", "BorderWidth = 3", "LineStyle = 3", "EndControl",
        "EndForm",
    });
}

// A form without controls, for the MDI frame and its child. Height is written before width, the
// reverse of the parameters: 420, 300 gives (Height) = 300 and (Width) = 420. The name and caption
// go into the text unchanged, so a CR in either would end its line early.
std::string MDIForm(const char* name, const char* caption, int width, int height)
{
    // The c_str() pointers belong to temporaries that live until the end of this whole expression,
    // by which time Lines has copied their characters. Putting the list in a variable first would
    // leave the pointers dangling.
    return Lines({"BeginForm Form", (std::string("(Name) = ") + name).c_str(), "(Top) = 60", "(Left) = 60",
                  (std::string("(Height) = ") + std::to_string(height)).c_str(),
                  (std::string("(Width) = ") + std::to_string(width)).c_str(), "BackColor = 12632256",
                  "ForeColor = 0", "ScrollBars = 0", (std::string("Caption = ") + caption).c_str(), "StartMode = 0",
                  "BorderWidth = 1", "EndForm"});
}

} // namespace

// Builds and saves all the designs anew on each call. A form that fails stays in the result under
// its file name, so the test can say which one it was.
std::vector<SavedForm> SaveDesignedForms()
{
    const designpad::Bytes background = Bitmap(40, 30, 0xC0C0C0, 0xF0F0F0);
    // Read as 0x00BBGGRR, this is a dark red frame round a yellow fill.
    const designpad::Bytes buttonPicture = Bitmap(16, 16, 0x000080, 0x00FFFF);
    const designpad::Bytes image = Bitmap(32, 32, 0x800000, 0xFFC0C0);
    // Three nodes of three numbers, to match NodeCount = 3 in the fixture.
    const designpad::Bytes triangle = Nodes({20, 0, 1, 0, 30, 1, 40, 30, 1});
    // Four nodes, to match NodeCount = 4 in the demo. The points 0,40 and 15,0 and 30,40 and 50,0
    // go down and up across a box 50 wide and 40 high.
    const designpad::Bytes zigzag = Nodes({0, 40, 1, 15, 0, 1, 30, 40, 0, 50, 0, 1});
    // The first blob of each list is BLOB:1 in its text. The same image is therefore BLOB:3 in the
    // fixture and BLOB:1 in the demo, and a blob put in ahead of others means renumbering the
    // references.
    return {
        Save("fixture", FixtureForm(), {background, buttonPicture, image, triangle}),
        Save("hosting", HostingForm(), {}),
        Save("dialog", DialogForm(), {}),
        Save("demo", DemoForm(), {image, buttonPicture, zigzag}),
        Save("demoframe", MDIForm("frmDemoFrame", "Demo frame", 420, 300), {}),
        Save("demochild", MDIForm("frmDemoChild", "Demo child", 200, 120), {}),
    };
}

} // namespace classlib_forms
