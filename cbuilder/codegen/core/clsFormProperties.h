// clsFormProperties, the designer-only properties the builder defines for
// forms and controls: frame buttons, border style, icon and menu of a form;
// tab stop, tab index, default and cancel roles, visibility, tag and member
// class of a control. It gives their types and value lists to the property
// window and reacts to their changes; a form's "Menu" builds the designer's
// menu bar from the project's resource model.
#pragma once

#include "DesignerObjects.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cbuilder::resources {
class clsResEdit;
}

namespace cbuilder::codegen {

class clsFormProperties;

// What the designer properties need of the builder around them.
class FormPropertiesHost {
public:
    virtual ~FormPropertiesHost() = default;
    // The model of the project's resource script, reloaded when stale.
    virtual const resources::clsResEdit& ResourceModel() = 0;
    // Calls EnumClass once per class of the project's files of that kind.
    virtual void EnumAllClasses(clsFormProperties& callback, std::int16_t fileType) = 0;
    // Asks the user for a text; "" when cancelled.
    virtual std::string InputBox(const std::string& prompt) = 0;
};

// The objects of the selection array of events 137 and 138: the form's own
// property set (read by UpdateUserProperties), the designer's menu bar and
// the changed object; null when absent.
struct DesignerSelection {
    DesignerProperties* form = nullptr;
    DesignerMenuBar* menuBar = nullptr;
    DesignerProperties* changed = nullptr;
};

class clsFormProperties {
public:
    // Type codes of the property window.
    enum PropertyType : std::int16_t {
        typeInteger = 2,
        typeText = 8,
        typeBoolean = 11,
        typeList = 518,
    };

    struct PropertyRow {
        const char* name;
        const char* valueList;
        PropertyType type;
        const char* defaultValue;
    };

    struct ClassRow {
        std::string name;
        std::string userData;
        std::int32_t userId = 0;
    };

    static constexpr const char* SelectOtherClass = "<select other>";
    static constexpr const char* DefaultClass = "<default>";
    static constexpr const char* NoResource = "<none>";

    explicit clsFormProperties(FormPropertiesHost& host) : host_(host) {}

    // The row's type by exact name; text for a name not in the table.
    std::int16_t GetPropertyType(const std::string& name) const;
    // Adds the form's rows with their defaults, then sorts the properties.
    void BeforeOpenForm(DesignerProperties& form);
    void GetValuesForProperty(const std::string& name, PropertyValueList& list);
    // True when the designer must lay out and repaint the form.
    bool UpdateUserProperty(const DesignerSelection& selection, const std::string& name, const std::string& value);
    bool UpdateUserProperties(const DesignerSelection& selection);
    // The project model's callback: one row of the class list.
    bool EnumClass(const std::string& szClassName, const std::string& UserData, std::int32_t UserId);

    // The table and the class list, as read by the tests.
    static const std::vector<PropertyRow>& Rows();
    const std::vector<ClassRow>& Classes() const { return classes_; }

private:
    static const PropertyRow* FindRow__(const std::string& name);
    void AddResourceItems__(const std::string& name, PropertyValueList& list);
    void AddClassItems__(PropertyValueList& list);
    bool RebuildMenuBar__(DesignerMenuBar& menuBar, const std::string& value);
    void AskForControlClass__(DesignerProperties& changed);

    FormPropertiesHost& host_;
    std::vector<ClassRow> classes_;
};

} // namespace cbuilder::codegen
