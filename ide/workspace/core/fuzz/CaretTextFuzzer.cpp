// Feeds any caret line and column to the resolution of the caret text, the
// member list and the tip: the first two bytes are the column (signed), the
// rest the line, two bytes to a character. The project model and the index
// are set up once in memory.
#include "CodeAssistance.h"
#include "MemoryAssistSources.h"
#include "TipLayout.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace velkast::workspace;

namespace {

struct Setup {
    testing::MemoryModel model;
    testing::MemoryIndex index;
    testing::ManualClock clock;
    testing::MemoryWindow window;
    CodeAssistance assist{{&model, &index, &clock}};

    Setup()
    {
        auto shape = std::make_shared<testing::MemoryClass>();
        shape->name = L"CShape";
        shape->functions = {{L"Move", 2, L"(int left, int top)"}};
        shape->variables = {{L"m_p", 3, L"const CShape*"}};
        model.AddFile(L"a.cpp", kImplementationFile).classes = {shape};
        index.lines = {L"CString::Format\t(const char* f, ...)", L"strlen\t(const char* s)"};
        window.fileName = L"a.cpp";
    }
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup setup;
    if (size < 2)
        return 0;
    const auto column = static_cast<std::int16_t>(data[0] | (data[1] << 8));
    std::wstring line;
    for (std::size_t i = 2; i + 1 < size; i += 2)
        line.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));

    testing::MemoryWindow& window = setup.window;
    window.lines = {L"", L"void CShape::Move(int left, int top)", L"{", line};
    window.line = 4;
    window.col = column;
    window.selection = line;
    window.tipVisible = false;
    CodeAssistance& assist = setup.assist;

    std::wstring sMember, sClass, sSearch;
    assist.GetCurrentWordInfo(window, sMember, sClass, sSearch);
    assist.GetParameterHelp(window);
    assist.GetFunctionHelp(window, false);
    assist.GetFunctionHelp(window, true);
    IHelpResolution::ObtainSelectedWord(window);

    long fnEnd = 0;
    const std::wstring name = assist.FindFunction(line, fnEnd);
    if (fnEnd >= static_cast<long>(line.size()) && !line.empty())
        std::abort();
    CountParams(line, name);
    IHelpResolution::FindLastOccurence(line, sSearch, column);

    TipState tip;
    tip.sLines[1] = DisplayedTip(line);
    tip.nLines = 1;
    tip.nParam = column % 12;
    WrapTip(tip, [](const std::wstring& s) { return static_cast<long>(s.size()) * 7; }, 100);
    if (tip.nLines < 1 || tip.nLines > TipState::kMaxLines)
        std::abort();
    TipLinesWithBold(tip);
    return 0;
}
