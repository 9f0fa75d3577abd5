// frmInsertClass, the insert-class window. Its AutoInsertAX offers a wrapper
// class for an ActiveX control newly placed on a form. Until the class
// insertion is here it offers nothing.
#pragma once

#include <oaidl.h>

#include <string>

namespace cbuilder::comexport {

class frmInsertClass {
public:
    // classString: the control's class string as the design surface gives it;
    // builder: the builder object, which the inserted class is written through.
    static void AutoInsertAX(const std::string&, IDispatch*) {}
};

} // namespace cbuilder::comexport
