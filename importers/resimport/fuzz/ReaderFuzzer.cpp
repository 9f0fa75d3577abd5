// The compiled resource reader over any bytes, and the dialog XML writer's
// text over every dialog it lists: the walk must end, never read outside
// the file or a resource, and fail with a text rather than fault. The
// platform is set up once; the text stays in memory.
#include "DialogPlatform.h"
#include "ResFileReader.h"

#include <cstdint>
#include <string>

namespace {

using namespace velkast::resimport;

class FuzzPlatform : public DialogPlatform {
public:
    DialogBaseUnits BaseUnits() override { return {8, 16}; }
    int LogPixelsY() override { return 96; }
    std::optional<FontMeasure> MeasureFont(const DialogFont& font) override
    {
        if (font.faceName.empty())
            return std::nullopt;
        return FontMeasure{13, 300 + static_cast<int>(font.faceName.size())};
    }
    int CaptionHeight() override { return 18; }
    bool IsRegisteredClass(const std::string& className) override { return className == "msctls_progress32"; }
    std::optional<std::string> ProgIdOfClassId(const std::string& classIdText) override
    {
        if (classIdText.size() != 38)
            return std::nullopt;
        return "Some.Control.1";
    }
    std::string AnsiFromUtf16(const std::u16string& text) override
    {
        std::string ansi;
        for (char16_t c : text)
            ansi += c < 0x100 ? static_cast<char>(c) : '?';
        return ansi;
    }
    std::u16string Utf16FromAnsi(const std::string& text) override
    {
        std::u16string wide;
        for (char c : text)
            wide += static_cast<char16_t>(static_cast<unsigned char>(c));
        return wide;
    }
    std::string CreateTemporaryFile(const std::string&) override { return ""; }
};

void LookUpName(std::string& result, int dialogIndex, int controlIndex, void*)
{
    result = "IDC_" + std::to_string(dialogIndex) + "_" + std::to_string(controlIndex) + "&<\"";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzPlatform platform;
    ResFileReader reader(platform);
    if (!reader.LoadBytes(std::vector<std::uint8_t>(data, data + size)))
        return 0;
    DialogXmlWriter writer(platform);
    if (size % 2)
        writer.SetNameLookup(LookUpName, nullptr);
    for (int i = 0; i < reader.GetCount() && i < 64; ++i) {
        std::string xml;
        writer.BuildDialogXml({"f.form", "", reader.GetName(i), "f.cpp", "f.h", "VelkWindow"},
                              i, *reader.FindDialog(reader.GetOffset(i)), xml);
    }
    return 0;
}
