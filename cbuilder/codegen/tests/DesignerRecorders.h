// Designer objects for the native tests: each records the calls it gets as
// text lines, in order, and answers from what the test set.
#pragma once

#include "DesignerObjects.h"

#include <map>
#include <string>
#include <vector>

namespace cbuilder::codegen::testing {

// Keeps the property values in a map and logs each change. Reads leave no line in calls, so a test
// can compare the log without counting them.
class RecordingProperties : public DesignerProperties {
public:
    std::string classText = "Form";
    std::map<std::string, std::string> values;
    std::vector<std::string> calls;

    std::string GetClass() override { return classText; }
    // A name that was not set reads as "", and the lookup leaves an empty entry for it in values.
    std::string GetPropertyValue(const std::string& name) override { return values[name]; }
    void SetPropertyValue(const std::string& name, const std::string& value, bool setAtTarget) override
    {
        values[name] = value;
        // The flag shows as a suffix, so an expected line also checks how the value was set.
        calls.push_back("Set " + name + "=" + value + (setAtTarget ? " at target" : ""));
    }
    void AddUserProperty(const std::string& name, const std::string& value) override
    {
        values[name] = value;
        calls.push_back("Property " + name + "=" + value);
    }
    void AddUserEvent(const std::string& name, const std::string& handler) override
    {
        // Logged but not stored: events have no entry in values.
        calls.push_back("Event " + name + "=" + handler);
    }
    void SortProperties() override { calls.push_back("SortProperties"); }
    void SortEvents() override { calls.push_back("SortEvents"); }
};

class RecordingMenuBar : public DesignerMenuBar {
public:
    // May be set directly to pretend that a menu is already up, without a line in calls.
    std::string shown;
    std::vector<std::string> calls;

    std::string menuID() override { return shown; }
    void SetmenuID(const std::string& value) override
    {
        shown = value;
        calls.push_back("menuID=" + value);
    }
    // Leaves shown as it is, so the id set just before remains the current one.
    void RemoveMenu() override { calls.push_back("RemoveMenu"); }
    void AddItem(std::int16_t parent, const std::string& caption, std::int16_t index, std::int16_t flags) override
    {
        // Parent, caption, index, flags: "1 &Open file 2 0" is item 2 under item 1.
        calls.push_back(std::to_string(parent) + " " + caption + " " + std::to_string(index) + " " +
                        std::to_string(flags));
    }
};

class RecordingList : public PropertyValueList {
public:
    std::vector<std::string> items;
    void AddItem(const std::string& value) override { items.push_back(value); }
};

} // namespace cbuilder::codegen::testing
