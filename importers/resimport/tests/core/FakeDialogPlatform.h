// The dialog XML writer's platform with values of the test's choosing: a
// 96-dpi screen whose system font has the base units 8 and 16, a dialog
// font 13 pixels high whose 52 letters measure 300 pixels, an 18-pixel
// caption, Latin-1 as the ANSI code page, temporary files in a folder of
// the test's.
#pragma once

#include "DialogPlatform.h"

#include <map>
#include <string>
#include <vector>

namespace velkast::resimport::testing {

class FakeDialogPlatform : public DialogPlatform {
public:
    explicit FakeDialogPlatform(std::string temporaryFolder);

    DialogBaseUnits BaseUnits() override { return baseUnits; }
    int LogPixelsY() override { return logPixelsY; }
    std::optional<FontMeasure> MeasureFont(const DialogFont& font) override;
    int CaptionHeight() override { return captionHeight; }
    bool IsRegisteredClass(const std::string& className) override;
    std::optional<std::string> ProgIdOfClassId(const std::string& classIdText) override;
    std::string AnsiFromUtf16(const std::u16string& text) override;
    std::u16string Utf16FromAnsi(const std::string& text) override;
    std::string CreateTemporaryFile(const std::string& prefix) override;

    DialogBaseUnits baseUnits{8, 16};
    int logPixelsY = 96;
    std::optional<FontMeasure> fontMeasure = FontMeasure{13, 300};
    int captionHeight = 18;
    // Compared without regard to case, as GetClassInfo compares.
    std::vector<std::string> registeredClasses{"msctls_progress32"};
    std::map<std::string, std::string> progIds{
        {"{0AC4C323-4D73-11D1-B44D-080000344394}", "HILITOR.HilitorCtrl.1"}};
    // Every font measured, in order.
    std::vector<DialogFont> measuredFonts;
    std::string temporaryFolder;
    // Every temporary file made, in order.
    std::vector<std::string> temporaryFiles;
};

} // namespace velkast::resimport::testing
