#include "TracewinClasses.h"

#include "IO.h"

namespace tracewin {

std::span<const velkast::com::ServerClass> TracewinClasses()
{
    static const velkast::com::ServerClass classes[] = {
        {velkast::com::CreateObject<IO>,
         {.clsid = &CLSID_IO,
          .progIdStem = L"Tracewin.IO",
          .description = L"Tracewin.IO",
          .clsidUnderVersionIndependentProgId = true,
          .typeLib = &LIBID_Tracewin}}};
    return classes;
}

} // namespace tracewin
