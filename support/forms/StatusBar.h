// StatusBar: panels under keys with their texts, or one simple text across
// the whole bar.
#pragma once

#include "Collection.h"
#include "Control.h"

#include <commctrl.h>

#include <memory>

namespace velkast::forms {

class StatusBar;

enum SbarStyleConstants { sbrNormal = 0, sbrSimple = 1 };

class Panel {
public:
    Panel(StatusBar& bar, std::wstring key, double width) : bar_(bar), key_(std::move(key)), width_(width) {}

    const std::wstring& Key() const { return key_; }
    std::wstring Tag;
    const std::wstring& Text() const { return text_; }
    void SetText(const std::wstring& text);
    double Width() const { return width_; }  // twips
    void SetWidth(double width);

private:
    friend class StatusBar;
    StatusBar& bar_;
    std::wstring key_;
    std::wstring text_;
    double width_;
};

class StatusBar : public Control {
public:
    ~StatusBar() override;

    // Appends a panel of width twips; the last panel reaches the bar's end.
    Panel& AddPanel(const std::wstring& key = {}, const std::wstring& text = {}, double width = 1440);
    Panel& Panels(long index) { return *panels_.Item(index); }
    Panel& Panels(const std::wstring& key) { return *panels_.Item(key); }
    long PanelCount() const { return panels_.Count(); }

    SbarStyleConstants Style() const { return style_; }
    void SetStyle(SbarStyleConstants style);
    const std::wstring& SimpleText() const { return simpleText_; }
    void SetSimpleText(const std::wstring& text);
    // The picture shown before the simple text (in part 0 of the bar); the
    // bar owns the icon handed to it (null removes the picture).
    HICON SimplePicture() const { return simplePicture_; }
    void SetSimplePicture(HICON picture);
    // The simple text and its picture together, the bar drawn once.
    void SetSimpleTextAndPicture(const std::wstring& text, HICON picture);

    // Lays the panels out again and shows their texts.
    void Refresh();

protected:
    const wchar_t* WindowClass() const override;
    DWORD WindowStyle() const override { return SBARS_SIZEGRIP | CCS_BOTTOM; }
    void AfterCreate() override { Refresh(); }

private:
    // Keeps picture, destroying the one it replaces.
    void TakeSimplePicture(HICON picture);

    Collection<std::unique_ptr<Panel>, std::wstring> panels_;
    SbarStyleConstants style_ = sbrNormal;
    std::wstring simpleText_;
    HICON simplePicture_ = nullptr;
};

}
