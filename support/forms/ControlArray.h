// ControlArray: controls of one kind under one name, told apart by an index,
// loaded onto a loaded form at run time and unloaded again (the generated
// fields of a panel, one element for each entry).
//
//     ControlArray<TextBox> txtValue{L"txtValue"};
//     TextBox& field = txtValue.Load(form, 3, {120, 480, 2000, 300}, pctPanel);
//     field.Change = [this] { txtValue_Change(3); };
//     txtValue.Unload(3);
#pragma once

#include "Control.h"
#include "Form.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velkast::forms {

// Where an element goes, in the form's scale within its container.
struct ElementPlace {
    double left = 0, top = 0, width = 0, height = 0;
};

template <typename T>
class ControlArray {
public:
    explicit ControlArray(std::wstring name) : name_(std::move(name)) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    const std::wstring& Name() const { return name_; }

    // Creates element index on the loaded form, hidden until it is shown
    // (an element already loaded is unloaded first). `prepare` sets what the
    // control needs before its window exists (MultiLine, Style, ...);
    // container null puts the element on the form itself.
    T& Load(Form& form, int index, ElementPlace place, Control* container = nullptr,
            const std::wstring& caption = {}, const std::function<void(T&)>& prepare = nullptr)
    {
        Unload(index);
        auto element = std::make_unique<T>();
        element->SetVisible(false);
        if (prepare)
            prepare(*element);
        form.LoadControl({element.get(), name_.c_str(), caption.c_str(), place.left, place.top, place.width,
                          place.height, container});
        return *(elements_[index] = std::move(element));
    }

    // Destroys element index with its window; nothing when it is not loaded.
    void Unload(int index) { elements_.erase(index); }
    void UnloadAll() { elements_.clear(); }

    bool Contains(int index) const { return elements_.count(index) != 0; }
    // Element index, which must be loaded.
    T& operator[](int index) { return *elements_.at(index); }
    const T& operator[](int index) const { return *elements_.at(index); }
    size_t Count() const { return elements_.size(); }
    // The indexes loaded, in rising order.
    std::vector<int> Indexes() const
    {
        std::vector<int> indexes;
        for (const auto& [index, element] : elements_)
            indexes.push_back(index);
        return indexes;
    }

private:
    std::wstring name_;
    std::map<int, std::unique_ptr<T>> elements_;
};

}
