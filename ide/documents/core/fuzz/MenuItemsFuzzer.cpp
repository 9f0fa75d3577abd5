// Builds a designed menu from random AddItem calls and captions: every item
// must land below the item that the search found before the call (or at the
// top), and the captions, the bar, the popups and their keys must measure
// and hit-test without fault.
#include "MenuCaption.h"
#include "MenuMetrics.h"
#include "MenuTree.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace velkast::documents;

namespace {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Done() const { return position_ >= size_; }
    std::uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }
    // Small ids, so that parents are found often; a few far ones.
    long Id()
    {
        const std::uint8_t b = Byte();
        return b < 240 ? static_cast<long>(b % 12) - 1 : static_cast<long>(b) * 1000003L;
    }
    std::wstring Caption()
    {
        static const wchar_t alphabet[] = L"&-Ab19 .x";
        std::wstring text;
        for (std::uint8_t length = Byte() % 12; length > 0 && !Done(); --length)
            text += alphabet[Byte() % (sizeof(alphabet) / sizeof(wchar_t) - 1)];
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// Walks every list: measures, lays out and hit-tests it, and follows the
// popup keys down the tree. Answers the number of items.
long Walk(clsMenu& list, const std::wstring& key, long depth)
{
    long items = 0;
    std::vector<long> widths;
    for (const auto& item : list.SubItems) {
        ++items;
        const std::wstring& trueText = item->GetTrueText();
        Check(trueText.find(L'&') == std::wstring::npos);
        const std::vector<CaptionGlyph> glyphs = CaptionGlyphs(item->Text);
        Check(glyphs.size() >= trueText.size() && glyphs.size() <= item->Text.size());
        widths.push_back(static_cast<long>(glyphs.size()) * 7);
        if (item->SubMenu && depth < 64)
            items += Walk(*item->SubMenu, NestedPopupKey(key, item->Text), depth + 1);
    }
    const auto size = MeasurePopup(widths, 13, 15, 15);
    Check(size.has_value() == !list.SubItems.empty());
    LayoutPopupRows(list, 13);
    for (long y = 0; y < list.Count() * 16 + 8; y += 5) {
        if (const clsMenuItem* hit = PopupItemAt(list, 10, y, 100))
            Check(hit->yStart <= y && y <= hit->yEnd + 2);
    }
    return items;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    clsMenu root;
    long added = 0;
    while (!input.Done() && added < 400) {
        const long parentId = input.Id();
        const long id = input.Id();
        const short flags = static_cast<short>(input.Byte() % 4);
        const std::wstring caption = input.Caption();
        clsMenuItem* parent = root.FindItem(parentId);
        const long before = !parent ? root.Count() : parent->SubMenu ? parent->SubMenu->Count() : 0;
        clsMenuItem& item = root.AddItem(parentId, caption, id, flags);
        ++added;
        const clsMenu& list = parent ? *parent->SubMenu : root;
        Check(list.Count() == before + 1 && list.SubItems.back().get() == &item);
        Check(item.Checked == ((flags & kMenuChecked) != 0) && item.Grayed == ((flags & kMenuGrayed) != 0));
    }
    long x = kBarFirstCaption;
    for (const auto& item : root.SubItems) {
        item->xStart = x;
        item->xEnd = x + static_cast<long>(item->GetTrueText().size()) * 7;
        x = item->xEnd + kBarCaptionGap;
        // Hit areas overlap by a pixel: the first item that holds x answers.
        const clsMenuItem* hit = BarItemAt(root, item->xStart);
        Check(hit && hit->xStart <= item->xStart && item->xStart <= hit->xEnd + kBarCaptionGap);
    }
    Check(MenuBarHeight(root.Count(), 13) == (root.Count() == 0 ? 0 : 18));
    const long walked = Walk(root, L"1", 0);
    Check(walked <= added);
    root.Destroy();
    return 0;
}
