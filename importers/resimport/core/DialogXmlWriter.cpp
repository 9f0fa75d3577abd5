/*
 * Turns the bytes of one compiled dialog template into dialog XML and stores it in a temporary
 * file. WriteDialog obtains the file name, lets BuildDialogXml produce the text and writes it only
 * when that succeeded. BuildDialogXml reads the template front to back through one ResourceCursor:
 * WriteHeader first, then WriteControl for each item, with WriteClass taking the class field out
 * of the middle. The scale factors are shared state, settled in WriteHeader before a size is
 * converted. A read past the template's end surfaces as ResourceOverrun and becomes the error
 * text.
 */
#include "DialogXmlWriter.h"

#include "DialogPlatform.h"
#include "DialogXmlText.h"
#include "PredefinedControlClass.h"
#include "ResourceCursor.h"
#include "StdioFile.h"

#include <cstdio>

namespace velkast::resimport {

namespace {

// WS_VISIBLE, WS_DISABLED, WS_CAPTION (either bit) and DS_SETFONT.
constexpr std::uint32_t VisibleStyle = 0x10000000;
constexpr std::uint32_t DisabledStyle = 0x08000000;
constexpr std::uint32_t CaptionStyle = 0x00C00000;
constexpr std::uint32_t SetFontStyle = 0x40;
constexpr std::uint16_t OrdinalMark = 0xFFFF;

// Written as a file opened in text mode is: every line feed reaches the
// file as a carriage return and a line feed, so the lines that end in
// "\r\n" end with two carriage returns and a line feed.
bool WriteInTextMode(const std::string& path, const std::string& text)
{
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    StdioFile file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // fclose runs whatever fwrite gave, as it stands left of the &&, and can itself fail when the
    // last buffered bytes do not reach the disk. The handle is released first so that it is not
    // closed a second time.
    return std::fclose(file.release()) == 0 && written;
}

std::string OverrunText(std::size_t offset)
{
    return "Dialog data at offset " + std::to_string(offset) + " runs past the end of its resource";
}

// name="0x%X"; negative values as their 32-bit two's complement.
std::string HexAttribute(const char* name, int value)
{
    return std::string(" ") + name + "=\"" + HexNumber(static_cast<std::uint32_t>(value)) + "\"";
}

} // namespace

void DialogXmlWriter::SetNameLookup(ControlNameLookup lookup, void* context)
{
    nameLookup_ = lookup;
    lookupContext_ = context;
}

bool DialogXmlWriter::WriteDialog(const DialogDesign& design, int dialogIndex, const ResourceData& dialogTemplate)
{
    errorText_.clear();
    xmlFileName_.clear();
    const std::string fileName = platform_.CreateTemporaryFile("IDLG");
    if (fileName.empty()) {
        errorText_ = "Can not create temporary file; check your TEMP variable!";
        return false;
    }
    std::string xml;
    if (!BuildDialogXml(design, dialogIndex, dialogTemplate, xml)) {
        // The name was obtained before the template was read, so a template that fails must take
        // the file away again; errorText_ already holds the reason from BuildDialogXml.
        std::remove(fileName.c_str());
        return false;
    }
    if (!WriteInTextMode(fileName, xml)) {
        std::remove(fileName.c_str());
        errorText_ = "Can not create temporary file; check your TEMP variable!";
        return false;
    }
    // Set only now, so that XmlFileName() stays empty after a failure.
    xmlFileName_ = fileName;
    WriteDtxFile(design.dtxFile);
    return true;
}

bool DialogXmlWriter::BuildDialogXml(const DialogDesign& design, int dialogIndex,
                                     const ResourceData& dialogTemplate, std::string& xml)
{
    errorText_.clear();
    // Starts each dialog from the system font's factors; otherwise the font of the dialog written
    // before would still scale one that names no font.
    factors_ = SystemFontFactors(platform_);
    ResourceCursor cursor(dialogTemplate.file, dialogTemplate.offset, dialogTemplate.offset + dialogTemplate.size);
    DialogXmlText text(platform_);
    try {
        // Looks ahead on a copy, so that the real cursor stays at the start. An extended template
        // has 0xFFFF as its second word, where an ordinary one has the high half of its style.
        ResourceCursor signature = cursor;
        signature.Skip(2);
        if (signature.Word() == OrdinalMark) {
            errorText_ = "Can not import 'extended' dialog!";
            return false;
        }
        // Must come before the controls: it leaves the cursor behind the header and settles the
        // factors by which the controls are scaled.
        const int controls = WriteHeader(design, cursor, text);
        for (int i = 0; i < controls; ++i)
            WriteControl(dialogIndex, i, cursor, text);
    } catch (const ResourceOverrun& overrun) {
        errorText_ = OverrunText(overrun.Offset());
        return false;
    }
    text.Line("</DIALOG>\r\n");
    // Handed over only here, so a template that fails halfway leaves the caller's string as it
    // was.
    xml = text.Text();
    return true;
}

// DLGTEMPLATE: style, extended style, item count, x, y, cx, cy; then the
// menu, the window class, the title and, with DS_SETFONT, the font.
int DialogXmlWriter::WriteHeader(const DialogDesign& design, ResourceCursor& cursor, DialogXmlText& xml)
{
    // WS_VISIBLE is masked out: 0x90C80000 is kept, and later written, as 0x80C80000.
    dialogStyle_ = cursor.Dword() & ~VisibleStyle;
    dialogExStyle_ = cursor.Dword();
    const int controls = cursor.Word();
    const int x = cursor.SignedWord();
    const int y = cursor.SignedWord();
    const int cx = cursor.SignedWord();
    const int cy = cursor.SignedWord();
    // The menu and then the window class, which share one layout; neither goes into the XML, but
    // both must be passed to reach the title.
    cursor.SkipNameOrOrdinal();
    cursor.SkipNameOrOrdinal();
    const std::string caption = platform_.AnsiFromUtf16(cursor.String());
    std::string fontName = "System";
    int fontSize = 10;
    // Size and typeface are in the data only with DS_SETFONT. Read without it, they would swallow
    // bytes of the first control.
    if (dialogStyle_ & SetFontStyle) {
        fontSize = cursor.Word();
        fontName = platform_.AnsiFromUtf16(cursor.String());
        factors_ = ComputeFontUnits(platform_, fontName, fontSize);
    }
    // The caption is part of the height the dialog XML gives; the form file
    // takes the client area, so the number added is written down too.
    const int captionHeight = (dialogStyle_ & CaptionStyle) ? platform_.CaptionHeight() : 0;

    // The height is cut to whole pixels before the caption is added: with a vertical factor of
    // 1.5, a cy of 101 gives 151, and a caption of 19 makes it 170, written as 0xAA.
    xml.Line("<DIALOG NAME=\"" + xml.EscapedAttribute(design.name) + "\"" + HexAttribute("X", x) +
             HexAttribute("Y", y) + HexAttribute("CX", ScaledX(cx)) + HexAttribute("CY", ScaledY(cy) + captionHeight) +
             ">\r\n");
    xml.TextElement("GENERATOR", "Velkast RES Converter 1.0");
    xml.TextElement("BASECLASS", design.baseClass);
    xml.TextElement("UNITS", "PIXEL");
    xml.TextElement("NAME", design.name);
    xml.TextElement("FILENAME", design.formFile);
    xml.TextElement("DTXFILE", design.dtxFile);
    xml.TextElement("IMPLEMENTATION", design.implementationFile);
    xml.TextElement("DEFINITION", design.definitionFile);
    xml.TextElement("CAPTION", caption);
    xml.NumberElement("BINARY_STYLE", dialogStyle_);
    xml.NumberElement("BINARY_EXSTYLE", dialogExStyle_);
    xml.Line("<FONT>\r\n");
    xml.TextElement("FONTNAME", fontName);
    xml.NumberElement("FONTSIZE", static_cast<std::uint32_t>(fontSize));
    xml.Line("</FONT>\r\n");
    xml.NumberElement("CAPTIONHEIGHT", static_cast<std::uint32_t>(captionHeight));
    return controls;
}

// DLGITEMTEMPLATE, on a four-byte boundary: style, extended style, x, y,
// cx, cy, identifier; then the class, the title and the creation data.
void DialogXmlWriter::WriteControl(int dialogIndex, int controlIndex, ResourceCursor& cursor, DialogXmlText& xml)
{
    // What comes before has a variable length, so padding may follow it; without this step the
    // fields of the item would be read from shifted places.
    cursor.AlignToDword();
    const std::uint32_t style = cursor.Dword();
    const std::uint32_t exStyle = cursor.Dword();
    const int x = cursor.SignedWord();
    const int y = cursor.SignedWord();
    const int cx = cursor.SignedWord();
    const int cy = cursor.SignedWord();
    const std::uint16_t identifier = cursor.Word();

    // ID is the control's position in the template; the identifier from the resource goes into
    // BINARY_ID below.
    xml.Line("<CONTROL" + HexAttribute("ID", controlIndex) + HexAttribute("X", ScaledX(x)) +
             HexAttribute("Y", ScaledY(y)) + HexAttribute("CX", ScaledX(cx)) + HexAttribute("CY", ScaledY(cy)) +
             ">\r\n");
    if (nameLookup_) {
        std::string name;
        nameLookup_(name, dialogIndex, controlIndex, lookupContext_);
        xml.Line("<SYMBOLICID>" + xml.EscapedText(name) + "</SYMBOLICID>\n");
    }
    xml.NumberElement("BINARY_STYLE", style);
    xml.NumberElement("BINARY_EXSTYLE", exStyle);
    xml.NumberElement("BINARY_ID", identifier);
    xml.TextElement("ENABLED", (style & DisabledStyle) ? "0" : "1");
    WriteClass(cursor, style, xml);

    std::string caption;
    // A title given by ordinal takes four bytes, the mark and the number, and leaves the caption
    // empty.
    if (cursor.NextWord() == OrdinalMark)
        cursor.Skip(4);
    else
        caption = platform_.AnsiFromUtf16(cursor.String());
    xml.TextElement("CAPTION", caption);
    cursor.Skip(cursor.Word());
    xml.Line("</CONTROL>\r\n");
}

// A predefined class by its atom, or a class name: a window class the
// process knows, or an ActiveX control's class id in braces.
void DialogXmlWriter::WriteClass(ResourceCursor& cursor, std::uint32_t style, DialogXmlText& xml)
{
    std::string classText;
    if (cursor.NextWord() == OrdinalMark) {
        cursor.Skip(2);
        const PredefinedControlClass predefined = ClassOfAtom(cursor.Word(), style);
        if (predefined.preceding == PredefinedControlClass::Preceding::emptyFont) {
            xml.TextElement("FONT", "");
        } else if (predefined.preceding == PredefinedControlClass::Preceding::colours) {
            xml.NumberElement("BORDERCOLOR", predefined.borderColor);
            xml.NumberElement("FILLCOLOR", predefined.fillColor);
        }
        classText = predefined.classText;
    } else {
        const std::string name = platform_.AnsiFromUtf16(cursor.String());
        // A registered name wins over the check for braces; a name that passes neither leaves
        // classText empty, and the control gets no CLASS element.
        if (platform_.IsRegisteredClass(name)) {
            xml.TextElement("SUBCLASS", name);
            classText = "GLOBAL_CLASS";
        } else if (name.size() >= 2 && name.front() == '{' && name.back() == '}') {
            if (const std::optional<std::string> progId = platform_.ProgIdOfClassId(name)) {
                xml.TextElement("SUBCLASS", *progId);
                classText = "AX_CONTROL";
            }
        }
    }
    if (!classText.empty())
        xml.TextElement("CLASS", classText);
}

int DialogXmlWriter::ScaledX(int units) const
{
    // The cast cuts toward zero: with a factor of 1.5, 7 units give 10 pixels and -7 give -10.
    return static_cast<int>(units * factors_.horizontal);
}

int DialogXmlWriter::ScaledY(int units) const
{
    return static_cast<int>(units * factors_.vertical);
}

void WriteDtxFile(const std::string& path)
{
    StdioFile file(std::fopen(path.c_str(), "w+b"));
    if (!file)
        return;
    const unsigned char noEntries[4] = {0, 0, 0, 0};
    std::fwrite(noEntries, 1, sizeof(noEntries), file.get());
}

} // namespace velkast::resimport
