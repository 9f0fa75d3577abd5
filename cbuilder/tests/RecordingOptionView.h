// A stand-in for the option helper's control in native tests: a category
// list whose selected row builds a "panel" of recording controls for the
// options of that category, and a line box that keeps what it was shown.
#pragma once

#include "OptionHelperModel.h"

#include <memory>
#include <string>
#include <vector>

namespace cbuilder::testing {

class RecordingOptionControl : public OptionControl {
public:
    void ShowValue(const OptionEntry& option) override
    {
        shownNumber = option.valueNumber;
        shownText = option.valueText;
        ++shows;
    }
    int shownNumber = -1;
    std::string shownText;
    int shows = 0;
};

class RecordingOptionView : public OptionHelperView {
public:
    void Attach(OptionHelperModel& model) { model_ = &model; }

    void UnloadControls() override
    {
        controls.clear();
        if (model_)
            model_->ForgetControls();
    }
    void FillCategories() override
    {
        selected = 0;
        if (!model_->Categories().empty())
            Select(1);
    }
    int SelectedCategory() override { return selected; }
    void ShowLine(const std::string& line) override { lineBox = line; }

    // A click on a category's row: the panel of that category, each control
    // showing its option's value.
    void Select(int category)
    {
        UnloadControls();
        selected = category;
        const OptionCategory& shown = model_->Categories()[category - 1];
        for (int number = 1; number <= static_cast<int>(shown.options.size()); ++number) {
            auto control = std::make_unique<RecordingOptionControl>();
            model_->SetOptionControl(category, number, control.get());
            control->ShowValue(*model_->Option(category, number));
            controls.push_back(std::move(control));
        }
    }

    std::vector<std::unique_ptr<RecordingOptionControl>> controls;
    int selected = 0;
    std::string lineBox;

private:
    OptionHelperModel* model_ = nullptr;
};

} // namespace cbuilder::testing
