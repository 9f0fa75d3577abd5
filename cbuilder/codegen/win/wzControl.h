// wzControl: the wizard engine. It runs a wizard description inside a host
// dialog, one step at a time (title band, picture, one row per input, an
// explanation area), checks and records the values when a step is left,
// keeps the variables lists draw from, and at Finish writes the output
// files. The host owns the buttons and drives the engine through its
// methods; the engine tells it of step changes and output by callbacks,
// called inside the method that causes them.
#pragma once

#include "PartColors.h"
#include "StoredControl.h"
#include "WizardInputKind.h"
#include "WizardXml.h"
#include "GdiObject.h"
#include "selectFolderBox.h"

#include "Buttons.h"
#include "CheckListBox.h"
#include "ControlArray.h"
#include "ListControls.h"
#include "PictureBox.h"
#include "TextControls.h"

#include <functional>
#include <string>

namespace velkast::codegen {
class WizardLayout;
}

namespace cbuilder::codegen {

class wzControl : public controls::StoredControl {
public:
    wzControl();
    ~wzControl() override;

    velkast::forms::PictureBox imgStepImage;
    velkast::forms::Label lblStepTitle;
    velkast::forms::PictureBox lnBorder;
    velkast::forms::Label lblExplanation;
    // One array per kind of input control; element 0 of each is the hidden
    // template the step's elements (1, 2, ...) are measured by.
    velkast::forms::ControlArray<velkast::forms::Label> lbl{L"lbl"};
    velkast::forms::ControlArray<velkast::forms::TextBox> txt{L"txt"};
    velkast::forms::ControlArray<velkast::forms::TextBox> tmt{L"tmt"};
    velkast::forms::ControlArray<velkast::forms::ComboBox> cmb{L"cmb"};
    velkast::forms::ControlArray<velkast::forms::CheckListBox> lsel{L"lsel"};
    velkast::forms::ControlArray<velkast::forms::CheckBox> cb{L"cb"};
    velkast::forms::ControlArray<velkast::forms::OptionButton> rb{L"rb"};
    velkast::forms::ControlArray<controls::selectFolderBox> selFile{L"selFile"};

    // A step is now on show; TotalSteps is the description's step count.
    std::function<void(long StepNumber, long TotalSteps)> NewStep;
    // An output file was written or copied.
    std::function<void(const std::wstring& FileName)> FileSaved;
    // An "XSL_EVENTONLY" transform produced Data; SourceName is its SOURCE
    // as written in the description.
    std::function<void(const std::wstring& Data, const std::wstring& SourceName)> DataGenerated;

    // The description's path (the name is spelt so where it is stored).
    // Assigning loads it; a file that does not parse shows "Error parsing
    // XML" and throws velkast::errors::RuntimeError with the parser's code.
    const std::wstring& XMLDefintion() const { return xmlDefinition_; }
    void SetXMLDefintion(const std::wstring& value);

    void InitDefaultValues();
    bool GotoStep(long AbsStepNumber);
    bool GotoNextStep();
    bool GotoPrevStep();
    long Step() const { return step_; }
    void AddVariable(const std::wstring& parent, const std::wstring& varName, const std::wstring& VarValue);
    std::wstring GetVariableValue(const std::wstring& varName);
    void Clear();
    bool Finish();

    OLE_COLOR BackColor() const { return backColor_; }
    void SetBackColor(OLE_COLOR value);
    OLE_COLOR ForeColor() const { return foreColor_; }
    void SetForeColor(OLE_COLOR value);
    OLE_COLOR TitleForeColor() const { return titleForeColor_; }
    void SetTitleForeColor(OLE_COLOR value);
    velkast::com::ComPtr<IFont> TitleFont() const { return titleFont_; }
    void SetTitleFont(IFont* value);
    long TitleTop() const { return titleTop_; }
    void SetTitleTop(long value);
    long PictureWidth() const { return pictureWidth_; }
    void SetPictureWidth(long value);

    // The engine's documents, for hosts and tests that read what it recorded.
    const XmlDocument& DefinitionDocument() const { return definition_; }
    const XmlDocument& VariablesDocument() const { return variables_; }

protected:
    std::vector<velkast::forms::ControlLayout> Parts() override;
    void AfterCreate() override;
    void UserControl_Resize() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ExchangeProperties(velkast::activex::PropertyExchange& exchange) override;

private:
    // One input's row while a step is built.
    struct StepRow {
        velkast::forms::Control* label = nullptr;
        velkast::forms::Control* control = nullptr;
        velkast::codegen::WizardInputKind kind{};
        double top = 0;
    };

    // The title and the line under it, after the picture band.
    void PlaceTitleBand();

    // Building a step's controls.
    void LoadTemplates();
    void UnloadStepControls();
    std::vector<StepRow> BuildStepRows(long stepNumber, velkast::codegen::WizardLayout& layout);
    velkast::forms::Control* CreateInputControl(velkast::codegen::WizardInputKind kind, const XmlNode& input,
                                                const std::wstring& title, std::wstring& arrayName, int& index);
    void FillListItems(const XmlNode& input, velkast::forms::ComboBox* combo, velkast::forms::CheckListBox* list);
    void PlaceStepRows(const std::vector<StepRow>& rows, const velkast::codegen::WizardLayout& layout);
    double TextWidth(const std::wstring& text) const;
    template <typename T>
    T& LoadElement(velkast::forms::ControlArray<T>& array, int index, double width, double height,
                   const std::function<void(T&)>& prepare = nullptr);
    void WatchFocus(velkast::forms::Control& control, HWND window);
    static LRESULT CALLBACK InputFocusProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                                DWORD_PTR control);
    void Input_GotFocus(velkast::forms::Control& control);
    void cmb_Click(velkast::forms::ComboBox& combo);

    // Checking and recording a step's values.
    bool VerifyStep();
    bool VerifyInput(const XmlNode& input);
    velkast::forms::Control* InputControl(const XmlNode& input);
    std::wstring ControlText(velkast::forms::Control& control, velkast::codegen::WizardInputKind kind) const;
    void RecordListSelection(velkast::forms::CheckListBox& list, const XmlNode& value);

    // Output.
    XmlDocument BuildOutputVariables() const;
    void MakeOneFile(const XmlNode& file, const XmlDocument& output);
    bool WriteTextFile(const std::wstring& target, const std::wstring& text);
    void CopyOutputFile(const std::wstring& source, const std::wstring& target);

    std::wstring VariableText(const XmlDocument& document, std::wstring_view path) const;
    void ShowPicture(const std::wstring& fileName);
    void PaintPicture(HDC dc);
    void ApplyColors();

    XmlDocument definition_;
    XmlDocument variables_;
    std::wstring xmlDefinition_;
    std::wstring wizardFolder_;
    long step_ = 0;
    long stepCount_ = 0;
    long titleTop_ = 360;
    long pictureWidth_ = 1500;
    OLE_COLOR backColor_ = 0x8000000F;
    OLE_COLOR foreColor_ = 0x80000012;
    OLE_COLOR titleForeColor_ = 0x80000012;
    velkast::com::ComPtr<IFont> titleFont_;
    velkast::com::ComPtr<IFont> fileBoxFont_;
    controls::PartColors bodyColors_{0x80000012, 0x8000000F};
    controls::PartColors titleColors_{0x80000012, 0x800000};
    controls::PartColors explanationColors_{0x80000011, 0x8000000F};
    velkast::win32::UniqueGdiObject<HBITMAP> picture_;
};

} // namespace cbuilder::codegen
