// The dialog XML writer's platform on Windows: the system's dialog base
// units, the desktop's device context for the font metrics, the window
// classes of the application's module, the registry's ProgIDs, the ANSI
// code page and GetTempFileName.
#ifndef WINDOWSDIALOGPLATFORM_H
#define WINDOWSDIALOGPLATFORM_H

#include "DialogPlatform.h"

#include <windows.h>

class WindowsDialogPlatform : public velkast::resimport::DialogPlatform
{
public:
    // The module whose window classes GetClassInfo asks for; the program's
    // own when none is given.
    explicit WindowsDialogPlatform(HINSTANCE hInstance = 0);

    velkast::resimport::DialogBaseUnits BaseUnits() override;
    int LogPixelsY() override;
    std::optional<velkast::resimport::FontMeasure> MeasureFont(const velkast::resimport::DialogFont& font) override;
    int CaptionHeight() override;
    bool IsRegisteredClass(const std::string& className) override;
    std::optional<std::string> ProgIdOfClassId(const std::string& classIdText) override;
    std::string AnsiFromUtf16(const std::u16string& text) override;
    std::u16string Utf16FromAnsi(const std::string& text) override;
    std::string CreateTemporaryFile(const std::string& prefix) override;

private:
    HINSTANCE m_hInstance;
};

#endif
