// Fuzzes the option helper over an option-definition file and a command
// line: the input's first line is the command line, the rest the definition
// file. The helper loads both, shows every category's panel, and writes each
// shown option back as a panel change would, so that every reading and
// writing path of the line sees the input.
#include "OptionHelperModel.h"
#include "OptionPanelLayout.h"

#include "MemorySystem.h"

#include <cstdint>

namespace {

using namespace cbuilder;

const char* const definitionFile = "C:\\b\\options.txt";

class PanelView : public OptionHelperView {
public:
    void UnloadControls() override {}
    void FillCategories() override { selected = 0; }
    int SelectedCategory() override { return selected; }
    void ShowLine(const std::string&) override {}
    int selected = 0;
};

void ChangeEveryOption(OptionHelperModel& model, PanelView& view, int category)
{
    view.selected = category;
    OptionPanelMetrics metrics;
    metrics.panelWidth = 373;
    metrics.panelHeight = 212;
    metrics.checkBoxHeight = 17;
    metrics.textHeight = 19;
    metrics.comboBoxHeight = 21;
    metrics.textWidth = [](const std::string& text) { return static_cast<int>(text.size()) * 6; };
    LayoutOptionPanel(*model.Category(category), metrics);
    const int count = static_cast<int>(model.Category(category)->options.size());
    for (int number = 1; number <= count; ++number) {
        const std::string tag = std::to_string(number);
        model.Change_CheckBox(tag, number % 2 == 0);
        model.Change_ComboBox(tag, number % 3);
        model.Change_TextValue(tag, "a, b c ,\"d\"");
        model.Change_TextValue(tag, "");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    const std::string line = input.substr(0, lineEnd);
    fuzzing::MemorySystem files;
    files.files[definitionFile] = lineEnd == std::string::npos ? std::string() : input.substr(lineEnd + 1);

    PanelView view;
    OptionHelperModel model(view);
    model.InitOptionHelper(files, definitionFile, "Compiler", line, "stdafx.cpp");
    const int categoryCount = static_cast<int>(model.Categories().size());
    for (int category = 1; category <= categoryCount; ++category)
        ChangeEveryOption(model, view, category);
    model.Change_CompleteLine(line + "\r\n" + line);
    model.ReleaseAll();
    return 0;
}
