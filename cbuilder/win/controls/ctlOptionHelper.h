// ctlOptionHelper: edits one tool command line (the options of a compiler or
// of a linker) as free text in the line box and through a panel of check
// boxes, drop-down lists and text fields generated, category by category,
// from an option-definition file. The line model is OptionHelperModel; this
// control is its view: the category list, the panel measured in pixels with
// its generated elements, and the line box.
#pragma once

#include "Buttons.h"
#include "ControlArray.h"
#include "ListControls.h"
#include "OptionHelperModel.h"
#include "OptionPanelLayout.h"
#include "PixelPictureBox.h"
#include "TextControls.h"
#include "UserControl.h"
#include "WindowsSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace cbuilder::controls {

// The option panel: a pixel picture box whose generated controls take part
// in the dialog's keyboard navigation.
class OptionPanelBox : public velkast::forms::PixelPictureBox {
protected:
    DWORD ExtendedStyle() const override { return WS_EX_CONTROLPARENT; }
};

class ctlOptionHelper : public velkast::forms::UserControl, private OptionHelperView {
public:
    ctlOptionHelper();

    velkast::forms::Label lblCategories;
    velkast::forms::ListBox lstCat;
    OptionPanelBox pctImpl;
    velkast::forms::Label lblCommandLine;
    velkast::forms::TextBox txtCompleteLine;
    // The generated panel controls; element 0 of each array is a hidden
    // template inside the panel, the elements from 1 on show the options.
    velkast::forms::ControlArray<velkast::forms::TextBox> Text{L"Text"};
    velkast::forms::ControlArray<velkast::forms::CheckBox> CheckBox{L"CheckBox"};
    velkast::forms::ControlArray<velkast::forms::ComboBox> ComboBox{L"ComboBox"};
    velkast::forms::ControlArray<velkast::forms::Label> Label{L"Label"};

    // With the form loaded: loads a definition file, its header section
    // ("Compiler" or "Linker") and a command line; AddInput is the value kept
    // outside the line.
    void InitOptionHelper(const std::string& defFile, const std::string& Section, const std::string& InputString,
                          const std::string& AddInput);
    // Unloads the panel and drops the definitions.
    void ReleaseAll();

    const std::string& ResultString() const { return model_.ResultString; }
    void SetResultString(const std::string& value) { model_.ResultString = value; }
    const std::string& AdditionalInput() const { return model_.AdditionalInput; }
    void SetAdditionalInput(const std::string& value) { model_.AdditionalInput = value; }
    bool Dirty() const { return model_.Dirty; }
    void SetDirty(bool value) { model_.Dirty = value; }

protected:
    std::vector<velkast::forms::ControlLayout> Parts() override;
    void AfterCreate() override;

private:
    // OptionHelperView
    void UnloadControls() override;
    void FillCategories() override;
    int SelectedCategory() override;
    void ShowLine(const std::string& line) override;

    // The running element numbers of the four arrays while a panel is built.
    struct ElementNumbers {
        int text = 1, checkBox = 1, comboBox = 1, label = 1;
    };

    void LoadTemplates();
    void BuildPanel();
    OptionPanelMetrics PanelMetrics() const;
    void LoadElement(const OptionPanelElement& element, int category, ElementNumbers& numbers);
    velkast::forms::Control& LoadCheckBox(const OptionPanelElement& element, int index);
    velkast::forms::Control& LoadText(const OptionPanelElement& element, int index);
    velkast::forms::Control& LoadComboBox(const OptionPanelElement& element, int index);
    velkast::forms::ElementPlace PlaceOf(const OptionPanelElement& element, double height) const;
    // Shows a loaded element at the end of the panel's tab order.
    static void ShowInTabOrder(velkast::forms::Control& control);
    void ChangeOfText(int index);
    void ChangeOfCheckBox(int index);
    void ChangeOfComboBox(int index);
    void txtCompleteLine_Change();

    cbuilder::win::WindowsSystem system_;
    OptionHelperModel model_{*this};
    // The shown options' controls as the model sees them.
    std::vector<std::unique_ptr<OptionControl>> shownFields_;
};

}
