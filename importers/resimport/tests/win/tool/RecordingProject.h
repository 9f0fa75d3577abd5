// Stand-ins of the IDE's project, its files collection and the builder, as
// the builder hands them to the tool: they record every call in one list,
// in order, with the types of the arguments they received.
#pragma once

#include "NamedDispatch.h"

#include <functional>
#include <string>
#include <vector>

namespace resimport_test {

struct ProjectCall
{
    std::wstring member;
    std::vector<std::wstring> arguments; // as text, in declared order
    std::vector<VARTYPE> types;          // of the values, references followed
};

class RecordingFiles : public velkast::testing::NamedDispatch
{
public:
    explicit RecordingFiles(std::vector<ProjectCall>& calls)
        : NamedDispatch({L"Add"}), calls_(calls) {}
    // Runs after each Add, with the path added.
    std::function<void(const std::wstring&)> onAdd;
    // The HRESULT that Add answers.
    HRESULT addResult = S_OK;

protected:
    HRESULT InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result) override;

private:
    std::vector<ProjectCall>& calls_;
};

class RecordingProject : public velkast::testing::NamedDispatch
{
public:
    explicit RecordingProject(std::wstring fileName)
        : NamedDispatch({L"FileName", L"files"}), files(calls), fileName_(std::move(fileName)) {}

    std::vector<ProjectCall> calls;
    RecordingFiles files;
    // The HRESULT that FileName answers.
    HRESULT fileNameResult = S_OK;

protected:
    HRESULT InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result) override;

private:
    std::wstring fileName_;
};

class RecordingBuilder : public velkast::testing::NamedDispatch
{
public:
    explicit RecordingBuilder(std::vector<ProjectCall>& calls) : NamedDispatch({L"OnEvent"}), calls_(calls) {}

protected:
    HRESULT InvokeMember(std::size_t index, DISPPARAMS& parameters, VARIANT* result) override;

private:
    std::vector<ProjectCall>& calls_;
};

} // namespace resimport_test
