// Toolbar: buttons under keys, their images taken from an ImageList by
// index, and ButtonClick telling which button was pressed.
#pragma once

#include "Collection.h"
#include "Control.h"

#include <functional>
#include <memory>

namespace velkast::forms {

class ImageList;
class Toolbar;

enum ButtonStyleConstants { tbrDefault = 0, tbrCheck = 1, tbrButtonGroup = 2, tbrSeparator = 3,
                            tbrPlaceholder = 4, tbrDropdown = 5 };

class ToolbarButton {
public:
    ToolbarButton(Toolbar& toolbar, std::wstring key, ButtonStyleConstants style, long image, int commandId);

    const std::wstring& Key() const { return key_; }
    ButtonStyleConstants Style() const { return style_; }
    int CommandId() const { return commandId_; }
    long Index() const;

    std::wstring Tag;
    std::wstring ToolTipText;

    long Image() const { return image_; }  // 1-based in the toolbar's images; 0 for none
    void SetImage(long image);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Value() const { return value_; }  // pressed or checked
    void SetValue(bool value);

private:
    friend class Toolbar;
    LRESULT Send(UINT message, LPARAM lParam) const;

    Toolbar& toolbar_;
    std::wstring key_;
    ButtonStyleConstants style_;
    long image_;
    int commandId_;
    bool enabled_ = true;
    bool visible_ = true;
    bool value_ = false;
};

class Toolbar : public Control {
public:
    std::function<void(ToolbarButton&)> ButtonClick;
    ImageList* Images = nullptr;  // set before the form loads
    bool Wrappable = false;       // buttons go on in new rows; set before the form loads

    // Appends a button; a key already used raises error 457.
    ToolbarButton& AddButton(const std::wstring& key = {}, ButtonStyleConstants style = tbrDefault, long image = 0);
    ToolbarButton& Buttons(long index) { return *buttons_.Item(index); }
    ToolbarButton& Buttons(const std::wstring& key) { return *buttons_.Item(key); }
    long ButtonCount() const { return buttons_.Count(); }
    long IndexOf(const ToolbarButton& button) const;
    // Removes the button at that position; the later ones move up by one.
    void RemoveButton(long index);
    // The size of every button, in pixels.
    SIZE ButtonSize() const;
    void SetButtonSize(SIZE size);
    // Has the toolbar fit its size to its buttons and its parent.
    void AutoSize();

    bool OnCommand(int code, int id) override;
    bool OnNotify(NMHDR* header, LRESULT& result) override;

protected:
    const wchar_t* WindowClass() const override;
    DWORD WindowStyle() const override;
    void AfterCreate() override;

private:
    void Insert(const ToolbarButton& button);

    Collection<std::unique_ptr<ToolbarButton>, std::wstring> buttons_;
    int nextCommand_ = 1;
};

}
