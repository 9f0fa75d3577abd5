// LoggingSite: axhost's control site; it writes every event of the control,
// with its name, DISPID and arguments, to the log.
#pragma once

#include "ControlSite.h"
#include "HostLog.h"

namespace velkast::activex::axhost {

class LoggingSite final : public ControlSite {
public:
    explicit LoggingSite(HostLog& log) : log_(log) {}

    void ControlEvent(DISPID id, const DISPPARAMS& arguments) override;

private:
    HostLog& log_;
};

// A value as the log shows it: texts quoted, booleans as true or false.
std::wstring DisplayValue(const VARIANT& value);

} // namespace velkast::activex::axhost
