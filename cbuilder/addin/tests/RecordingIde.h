// Stand-ins of the IDE's document manager and menu service for the add-in's
// tests: they answer by name as the IDE's objects do and record every call,
// as "Member|argument|argument", in one list. An object argument is recorded
// as "<object>", Nothing as "<nothing>".
#pragma once

#include "NamedDispatch.h"

#include <string>
#include <vector>

namespace cbuilder::addin::testing {

class RecordingMenus : public velkast::testing::NamedDispatch {
public:
    explicit RecordingMenus(std::vector<std::wstring>& calls);

protected:
    HRESULT InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result) override;

private:
    std::vector<std::wstring>& calls_;
};

class RecordingIde : public velkast::testing::NamedDispatch {
public:
    RecordingIde();

    std::vector<std::wstring> calls;
    RecordingMenus menus{calls};
    // What GetCurrentForm answers.
    IDispatch* currentForm = nullptr;
    // What GetMainWindow answers.
    long mainWindow = 0;

    // The calls of one member, arguments only.
    std::vector<std::wstring> CallsOf(const std::wstring& member) const;

protected:
    HRESULT InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result) override;
};

// The record of a call.
std::wstring CallText(const wchar_t* member, const DISPPARAMS& parameters);

} // namespace cbuilder::addin::testing
