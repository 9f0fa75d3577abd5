// The input box dialog: prompt, edit field, OK and Cancel, shown modal.
#include "InputBox.h"

#include "Application.h"
#include "Buttons.h"
#include "Form.h"
#include "FormPlacement.h"
#include "TextControls.h"

namespace velkast::forms {

namespace {

// Asks for one line of text with a form that lives on the stack of InputBox. The constructor keeps
// the prompt and default text, Layout puts them into the controls, and both buttons end in Answer,
// which stores the outcome and unloads the form. InputBox reads Result once Show returns. Result
// starts empty, so a dialog closed without either button gives the same answer as Cancel.
class frmInputBox : public Form {
public:
    frmInputBox(const std::wstring& title, std::wstring prompt, std::wstring value)
        : Form(L"frmInputBox", {title, 0, 0, 6180, 2400, vbFixedDialog, false, vbTwips, false}),
          prompt_(std::move(prompt)), value_(std::move(value))
    {
        cmdOK.Default = true;
        cmdCancel.Cancel = true;
        cmdOK.Click = [this] { Answer(true); };
        cmdCancel.Click = [this] { Answer(false); };
    }

    Label lblPrompt;
    TextBox txtInput;
    CommandButton cmdOK, cmdCancel;

    // The text confirmed with OK; empty after a cancel.
    std::wstring Result;

protected:
    std::vector<ControlLayout> Layout() override
    {
        // The layout holds bare pointers into prompt_ and value_, so both texts are members that
        // live as long as the form.
        return {{&lblPrompt, L"lblPrompt", prompt_.c_str(), 120, 120, 4620, 1215},
                {&cmdOK, L"cmdOK", L"OK", 4920, 120, 1095, 375},
                {&cmdCancel, L"cmdCancel", L"Cancel", 4920, 600, 1095, 375},
                {&txtInput, L"txtInput", value_.c_str(), 120, 1500, 5895, 315}};
    }

    void Form_Load() override { CentreOnScreen(*this); }

    void Form_Activate() override
    {
        txtInput.SetFocus();
        txtInput.SetSelection(0, static_cast<long>(txtInput.Text().size()));
    }

private:
    void Answer(bool confirmed)
    {
        // The text is fetched before Unload takes the edit field down.
        Result = confirmed ? txtInput.Text() : std::wstring();
        Unload();
    }

    std::wstring prompt_;
    std::wstring value_;
};

Form* ActiveForm()
{
    // GetActiveWindow sees only windows of the calling thread; when none of the loaded forms
    // matches, the dialog is shown with a null owner.
    const HWND active = GetActiveWindow();
    for (Form* form : Forms()) {
        if (form->hWnd() == active)
            return form;
    }
    return nullptr;
}

}

std::wstring InputBox(const std::wstring& Prompt, const std::wstring& Title, const std::wstring& Default)
{
    frmInputBox dialog(Title.empty() ? App().Title : Title, Prompt, Default);
    dialog.Show(true, ActiveForm());
    return dialog.Result;
}

}
