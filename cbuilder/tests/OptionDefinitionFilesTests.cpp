// The option-definition files of the data folder, each through its back-end:
// the file loads with its categories, and every option that the back-end's
// default compiler and linker lines hold, written back through its panel
// control onto an empty line, gives an equivalent line (the golden files
// hold the lines written back).
#include "OptionHelperModel.h"
#include "CCompiler.h"
#include "UtilsText.h"
#include "mdlBuild.h"

#include "NativeLibrary.h"
#include "RecordingOptionView.h"

#include <algorithm>
#include <sstream>

namespace cbuilder::testing {
namespace {

struct DefinitionCase {
    const char* compiler;
    const char* dataFolder;   // below data/galery/Compiler
};

class OptionDefinitionFilesTest : public NativeLibraryTest, public ::testing::WithParamInterface<DefinitionCase> {
protected:
    void SetUp() override
    {
        NativeLibraryTest::SetUp();
        view_.Attach(model_);
    }
    // Installs a definition file of the data folder under the name the
    // back-end gives it.
    void InstallDefinitions(const std::string& backEndName)
    {
        const std::string fileName = backEndName.substr(backEndName.rfind('\\') + 1);
        InstallTemplate(std::string("Compiler/") + GetParam().dataFolder + "/" + fileName, backEndName);
    }

    std::string CategoryNames()
    {
        std::string names;
        for (const OptionCategory& category : model_.Categories())
            names += (names.empty() ? "" : "|") + category.name;
        return names;
    }

    // The values of all options, one text.
    std::string Values()
    {
        std::string values;
        for (const OptionCategory& category : model_.Categories()) {
            for (const OptionEntry& option : category.options)
                values += std::to_string(option.valueNumber) + ":" + option.valueText + ";";
        }
        return values;
    }

    // Writes every option that the line holds back onto an empty line, as a
    // user would set its control.
    std::string WrittenBack(const std::string& defFile, const std::string& section, const std::string& line)
    {
        model_.InitOptionHelper(*os_, defFile, section, line, "stdafx.cpp");
        struct HeldOption {
            int category;
            int number;
            OptionEntry option;
        };
        std::vector<HeldOption> held;
        for (int category = 1; category <= static_cast<int>(model_.Categories().size()); ++category) {
            for (int number = 1; number <= static_cast<int>(model_.Category(category)->options.size()); ++number) {
                const std::string before = model_.ResultString;
                model_.AnalyseOneOption(category, number, true, false);
                if (model_.ResultString != before)
                    held.push_back({category, number, *model_.Option(category, number)});
            }
        }
        EXPECT_EQ(model_.ResultString, "") << "words of the line that no option knows";
        model_.InitOptionHelper(*os_, defFile, section, "", "stdafx.cpp");
        for (const HeldOption& h : held) {
            view_.Select(h.category);
            const std::string tag = std::to_string(h.number);
            if (h.option.type == OptionTypeCheckbox)
                model_.Change_CheckBox(tag, h.option.valueNumber == 1);
            else if (h.option.type == OptionTypeOptionList)
                model_.Change_ComboBox(tag, h.option.valueNumber);
            else
                model_.Change_TextValue(tag, h.option.valueText);
        }
        return model_.ResultString;
    }

    RecordingOptionView view_;
    OptionHelperModel model_{view_};
};

// The words of a line, a blank between a switch and its quoted value
// dropped, in sorted order.
std::vector<std::string> NormalWords(std::string line)
{
    Replace(line, " \"", "\"");
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    std::sort(words.begin(), words.end());
    return words;
}

TEST_P(OptionDefinitionFilesTest, DefaultLinesReadAndWrittenBack)
{
    OpenProject();
    InstallAllTemplates();
    SetCompilerOption(GetParam().compiler);
    std::unique_ptr<CCompiler> compiler = GetActiveCompiler(library_);
    ASSERT_TRUE(compiler->CreateMakefile());
    InstallDefinitions(compiler->CompilerDefFile());
    InstallDefinitions(compiler->LinkerDefFile());

    std::string report;
    for (const char* section : {"Compiler", "Linker"}) {
        const bool isCompiler = std::string(section) == "Compiler";
        const std::string defFile = isCompiler ? compiler->CompilerDefFile() : compiler->LinkerDefFile();
        model_.InitOptionHelper(*os_, defFile, section, "", "");
        report += std::string("[") + section + "] " + CategoryNames() + "\n";
        for (int configuration = 1; configuration <= 2; ++configuration) {
            const std::string name = compiler->GetConfigName(configuration);
            compiler->LoadConfig(library_.SettingsFileName(), name);
            const std::string line = isCompiler ? compiler->CompilerCommandLine : compiler->LinkerCommandLine;
            model_.InitOptionHelper(*os_, defFile, section, line, "stdafx.cpp");
            const std::string values = Values();
            const std::string written = WrittenBack(defFile, section, line);
            EXPECT_EQ(NormalWords(written), NormalWords(line)) << name << " " << section;
            model_.InitOptionHelper(*os_, defFile, section, written, "stdafx.cpp");
            EXPECT_EQ(Values(), values) << name << " " << section;
            report += name + ": " + written + "\n";
        }
    }
    EXPECT_EQ(report, TestData(std::string("golden/options/") + GetParam().compiler + ".txt"));
}

INSTANTIATE_TEST_SUITE_P(BackEnds, OptionDefinitionFilesTest,
                         ::testing::Values(DefinitionCase{"CL", "MS"}, DefinitionCase{"BORLAND", "BORLAND"},
                                           DefinitionCase{"GNU", "GCC"}, DefinitionCase{"MINGW", "mingw"}),
                         [](const auto& info) { return std::string(info.param.compiler); });

} // namespace
} // namespace cbuilder::testing
