// ListView: column headers and items under keys with sub-item texts and
// icons, and ItemClick, DblClick and ColumnClick events. Each item carries a
// parameter of its own in the list window, so an item keeps its place in
// the collection however the window sorts its rows, and indexes are rows.
#pragma once

#include "Collection.h"
#include "Control.h"

#include <functional>
#include <memory>

namespace velkast::forms {

class ImageList;
class ListView;

enum ListViewConstants { lvwIcon = 0, lvwSmallIcon = 1, lvwList = 2, lvwReport = 3 };

class ListItem {
public:
    ListItem(ListView& view, std::wstring key, LPARAM param) : view_(view), key_(std::move(key)), param_(param) {}

    const std::wstring& Key() const { return key_; }
    LPARAM Param() const { return param_; }  // the item's parameter in the list window
    long Index() const;  // 1-based row
    std::wstring Tag;

    std::wstring Text() const { return SubItems(0); }
    void SetText(const std::wstring& text) { SetSubItem(0, text); }
    // Column i's text (0 is the item's own text).
    std::wstring SubItems(int column) const;
    void SetSubItem(int column, const std::wstring& text);
    bool Selected() const;
    void SetSelected(bool selected);
    // Scrolls the list until the row is wholly in view.
    void EnsureVisible();

private:
    ListView& view_;
    std::wstring key_;
    LPARAM param_;
};

class ListView : public Control {
public:
    std::function<void(ListItem&)> ItemClick;
    std::function<void()> DblClick;
    std::function<void(int column)> ColumnClick;  // 1-based
    ImageList* Icons = nullptr;       // set before the form loads
    ImageList* SmallIcons = nullptr;

    // The sort settings of the control; the window's rows are sorted by
    // whoever sends it the sort message.
    bool Sorted = false;
    int SortKey = 0;     // 0 the item's text, n sub-item n
    long SortOrder = 0;  // 0 ascending, 1 descending

    ListViewConstants View() const { return view_; }
    void SetView(ListViewConstants view);

    // Column headers; width in twips.
    void AddColumn(const std::wstring& text, double width = 1440);
    int ColumnCount() const { return columns_; }
    // The width of column (from 1) in twips, as the list shows it now.
    double ColumnWidth(int column) const;
    void SetColumnWidth(int column, double width);

    ListItem& AddItem(const std::wstring& key, const std::wstring& text, long icon = 0, long smallIcon = 0);
    // A new row at that row number (from 1); the rows from there move down
    // by one. A number past the last row appends.
    ListItem& InsertItem(long index, const std::wstring& key, const std::wstring& text, long icon = 0,
                         long smallIcon = 0);
    ListItem& ListItems(long index) { return ItemAtRow(static_cast<int>(index - 1)); }
    ListItem& ListItems(const std::wstring& key) { return *items_.Item(key); }
    long ItemCount() const { return items_.Count(); }
    long IndexOf(const ListItem& item) const;
    void RemoveItem(long index);
    void Clear();
    ListItem* SelectedItem();
    // The row at a place in the form's scale within the list, or null.
    ListItem* HitTest(double X, double Y);

    bool OnNotify(NMHDR* header, LRESULT& result) override;

protected:
    const wchar_t* WindowClass() const override;
    DWORD WindowStyle() const override;
    DWORD ExtendedStyle() const override { return WS_EX_CLIENTEDGE; }
    void AfterCreate() override;
    // The rows and columns live in the window and go with it.
    void Detach() override;

private:
    ListItem& ItemAtRow(int row);
    void AttachImageLists();
    long CollectionIndexOfRow(int row);

    Collection<std::unique_ptr<ListItem>, std::wstring> items_;
    LPARAM nextParam_ = 1;
    ListViewConstants view_ = lvwReport;
    int columns_ = 0;
};

}
