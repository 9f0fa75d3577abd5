// The objects that the model calls back late-bound by name: an enumeration
// sink's EnumClass, and an open editor's LineCount and Line. An error they
// raise is thrown as AutomationError and so reaches the model's caller.
#pragma once

#include <windows.h>
#include <ole2.h>

#include "DispatchDriver.h"

#include "EditorLines.h"
#include "clsOneFile.h"

namespace codescan::win {

// Calls EnumClass(name, user data, user id) on the sink, all by value.
EnumClassCallback EnumClassOn(IDispatch* sink);

class DispatchEditorLines : public EditorLines {
public:
    explicit DispatchEditorLines(IDispatch* editor) : editor_(editor) {}
    std::int32_t LineCount() override;
    std::string Line(std::int32_t lineNumber) override;

private:
    velkast::com::DispatchDriver editor_;
};

} // namespace codescan::win
