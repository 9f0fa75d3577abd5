// selectFolderBox: a path text box with a "..." button that picks a folder
// (the folder picker) or a file (the open-file or save-file dialog) and puts
// it into the box, replacing or appending to the text; a handler may rewrite
// the path first. The rest is the text box's own behaviour passed through.
#pragma once

#include "Buttons.h"
#include "PartColors.h"
#include "StoredControl.h"
#include "TextControls.h"

#include <functional>
#include <string>

namespace cbuilder::controls {

class selectFolderBox : public StoredControl {
public:
    selectFolderBox();

    velkast::forms::TextBox txt;
    velkast::forms::CommandButton cmdSelect;

    // The text box's events passed on. Keys and mouse are the inherited
    // KeyDown, KeyPress, KeyUp, MouseDown, MouseMove and MouseUp, relayed
    // from txt with their arguments by reference.
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> Change;
    // A folder or file was chosen with the button; the handler may replace
    // the path, which is then written.
    std::function<void(std::wstring& FullFolder)> BeforeSetFolder;
    std::function<void(std::wstring& FullFile)> BeforeSetFile;

    // Held by the text box.
    std::wstring Text() const;
    void SetText(const std::wstring& value);
    long SelStart() const;
    void SetSelStart(long value);
    long SelLength() const;
    void SetSelLength(long value);
    std::wstring SelText() const;
    void SetSelText(const std::wstring& value);
    std::wstring ToolTipText() const;
    void SetToolTipText(const std::wstring& value);
    // The text box's state only: the "..." button stays usable.
    bool Enabled() const;
    void SetEnabled(bool value);
    velkast::com::ComPtr<IFont> Font() const;
    void SetFont(IFont* value);
    OLE_COLOR ForeColor() const;
    void SetForeColor(OLE_COLOR value);
    OLE_COLOR BackColor() const;
    void SetBackColor(OLE_COLOR value);

    // Held by the control.
    bool SelectFile() const { return selectFile_; }
    void SetSelectFile(bool value);
    std::wstring Filter() const { return filter_; }
    void SetFilter(const std::wstring& value);
    bool AddToText() const { return addToText_; }
    void SetAddToText(bool value);
    bool SaveDialog() const { return saveDialog_; }
    void SetSaveDialog(bool value);
    std::wstring Caption() const { return caption_; }
    void SetCaption(const std::wstring& value);

    void Refresh();

protected:
    std::vector<velkast::forms::ControlLayout> Parts() override;
    void AfterCreate() override;
    void UserControl_Resize() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ExchangeProperties(velkast::activex::PropertyExchange& exchange) override;

private:
    void cmdSelect_Click();
    void txt_GotFocus();
    // The chosen path written as the text, or after it behind a ",".
    void WritePath(const std::wstring& path);
    std::wstring GetFolder__(const std::wstring& szCaption, const std::wstring& szInitFolder);
    std::wstring OpenDialog__(HWND Form1, const std::wstring& Filter, const std::wstring& Title,
                              const std::wstring& InitDir);
    std::wstring SaveDialog__(HWND Form1, const std::wstring& Filter, const std::wstring& Title,
                              const std::wstring& InitDir);

    bool selectFile_ = true;
    std::wstring filter_ = L"All files (*.*)|*.*";
    bool addToText_ = false;
    bool saveDialog_ = false;
    std::wstring caption_ = L"Select...";
    velkast::com::ComPtr<IFont> font_;
    PartColors colors_{0x80000008, 0x80000005};
};

}
