// What the dialog XML writer asks of the system it runs on: the dialog base
// units, the metrics of a dialog's font, the caption height, the registered
// window classes and ActiveX controls, the ANSI code page and temporary
// files. The Windows side asks the system; the native tests hand in values.
#pragma once

#include <optional>
#include <string>

namespace velkast::resimport {

// Pixels per four horizontal and per eight vertical dialog units of the
// system font (GetDialogBaseUnits).
struct DialogBaseUnits {
    int horizontal = 0;
    int vertical = 0;
};

// The logical font a dialog's font is measured with: everything else zero.
struct DialogFont {
    int height = 0;       // negative: a character height in pixels
    int weight = 0;
    std::string faceName; // at most 31 characters
};

// What the font gives once selected into the desktop's device context.
struct FontMeasure {
    int characterHeight = 0; // tmHeight
    int alphabetWidth = 0;   // extent of "A".."Z" followed by "a".."z"
};

class DialogPlatform {
public:
    virtual ~DialogPlatform() = default;

    virtual DialogBaseUnits BaseUnits() = 0;
    // LOGPIXELSY of the desktop window's device context.
    virtual int LogPixelsY() = 0;
    // Nothing when the font cannot be created.
    virtual std::optional<FontMeasure> MeasureFont(const DialogFont& font) = 0;
    // SM_CYCAPTION.
    virtual int CaptionHeight() = 0;
    // GetClassInfo of the application's module: a class registered in the
    // process, or a system class.
    virtual bool IsRegisteredClass(const std::string& className) = 0;
    // The ProgID of a class id written in braces; nothing when the text is
    // no class id or the class has no ProgID.
    virtual std::optional<std::string> ProgIdOfClassId(const std::string& classIdText) = 0;

    // Texts between UTF-16 and the ANSI code page.
    virtual std::string AnsiFromUtf16(const std::u16string& text) = 0;
    virtual std::u16string Utf16FromAnsi(const std::string& text) = 0;

    // Creates a new, empty file of a unique name in the temporary folder,
    // the name starting with the prefix; "" when none can be made.
    virtual std::string CreateTemporaryFile(const std::string& prefix) = 0;
};

} // namespace velkast::resimport
