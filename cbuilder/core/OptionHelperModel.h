// The option helper's model: one tool command line (ResultString) edited
// both as text and through the options of an option-definition file. The
// line is the single source of truth: every panel change first cuts the
// option's switches out of the line and then appends its new ones, and every
// change of the line re-reads the values of all options from it.
//
// The control around the model is its OptionHelperView; a busy flag keeps
// the updates the model makes through the view from coming back into its
// change handlers.
#pragma once

#include "OptionCategory.h"

#include <string>
#include <string_view>
#include <vector>

namespace cbuilder {

class OperatingSystem;

class OptionHelperView {
public:
    virtual ~OptionHelperView() = default;
    // Unloads the generated panel controls (the model then forgets them).
    virtual void UnloadControls() = 0;
    // Lists the model's categories and selects the first row, which builds
    // the panel of the first category.
    virtual void FillCategories() = 0;
    // The category number (from 1) of the selected row; 0 when none.
    virtual int SelectedCategory() = 0;
    // Shows the command line in the line box.
    virtual void ShowLine(const std::string& line) = 0;
};

class OptionHelperModel {
public:
    // Sets the busy flag for a scope and restores what it was: the control
    // holds it while it builds a panel, so that the values it shows do not
    // come back as changes.
    class BusyScope {
    public:
        explicit BusyScope(OptionHelperModel& model) : busy_(model.busy_), previous_(model.busy_) { busy_ = true; }
        ~BusyScope() { busy_ = previous_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        bool& busy_;
        bool previous_;
    };

    explicit OptionHelperModel(OptionHelperView& view) : view_(view) {}

    std::string ResultString;
    std::string AdditionalInput;
    bool Dirty = false;

    // Loads a definition file (section "Compiler" or "Linker") and a line.
    void InitOptionHelper(OperatingSystem& os, const std::string& defFile, const std::string& Section,
                          const std::string& InputString, const std::string& AddInput);
    // Drops the panel and the definitions.
    void ReleaseAll();

    // Reads one option (category and option numbered from 1) from the line;
    // Remove cuts what was read out of ResultString, SetControl shows the
    // value in the option's control.
    void AnalyseOneOption(int category, int option, bool Remove, bool SetControl);
    // Re-reads every option from ResultString, showing the values of the
    // selected category's options.
    void ParseInputString();

    // The change handlers of the panel's controls; tag is the control's tag,
    // the option's number within the shown category.
    void Change_CheckBox(std::string_view tag, bool checked);
    void Change_ComboBox(std::string_view tag, int selectedRow);
    void Change_TextValue(std::string_view tag, const std::string& newText);
    // The line box's text changed.
    void Change_CompleteLine(const std::string& text);

    bool Busy() const { return busy_; }
    const std::vector<OptionCategory>& Categories() const { return categories_; }
    // The option, or nothing for numbers outside the lists.
    OptionEntry* Option(int category, int option);
    OptionCategory* Category(int category);
    // The panel sets each shown option's control and forgets them all here
    // when it is unloaded.
    void SetOptionControl(int category, int option, OptionControl* control);
    void ForgetControls();

private:
    template <typename Change>
    void RunPanelChange(std::string_view tag, Change change);
    void WriteCheckBox(OptionEntry& option, int category, int number, bool checked);
    void WriteComboBox(OptionEntry& option, int category, int number, int selectedRow);
    void WriteTextValue(OptionEntry& option, int category, int number, const std::string& newText);
    std::string QuotedIfNeeded(const OptionEntry& option, const std::string& text) const;
    void AppendToLine(const std::string& text);

    OptionHelperView& view_;
    std::string defFile_;
    std::string section_;
    std::string prefix_;
    std::vector<OptionCategory> categories_;
    bool busy_ = false;
};

} // namespace cbuilder
