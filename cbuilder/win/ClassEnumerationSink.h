// The object the project model's EnumAllClasses calls back by name: each
// EnumClass (class name, user data, user id) reaches a C++ visitor and
// answers True.
#pragma once

#include "ProjectModel.h"

#include "ComPtr.h"
#include "LateBoundObject.h"

namespace cbuilder::win {

class ClassEnumerationSink final : public velkast::com::LateBoundObject {
public:
    static velkast::com::ComPtr<ClassEnumerationSink> Create(const ProjectFiles::ClassVisitor& visit);

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* argumentError) override;

private:
    explicit ClassEnumerationSink(const ProjectFiles::ClassVisitor& visit) : visit_(visit) {}
    ~ClassEnumerationSink() override = default;

    const ProjectFiles::ClassVisitor& visit_;
};

} // namespace cbuilder::win
