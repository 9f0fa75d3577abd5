/*
 * Holds the table from which Wizard is registered and served; the array is static, so the span
 * stays valid after the call.
 */
#include "TabuloClasses.h"

#include "Wizard.h"

namespace tabulo {

std::span<const velkast::com::ServerClass> TabuloClasses()
{
    static const velkast::com::ServerClass classes[] = {
        {velkast::com::CreateObject<Wizard>,
         {.clsid = &CLSID_Wizard,
          .progIdStem = L"Tabulo.Wizard",
          .description = L"Tabulo.Wizard",
          .clsidUnderVersionIndependentProgId = true,
          .typeLib = &LIBID_Tabulo}}};
    return classes;
}

} // namespace tabulo
