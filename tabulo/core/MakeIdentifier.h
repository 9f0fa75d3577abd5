// MakeIdentifier: the C++ name the wizard proposes for a field or a
// recordset, a prefix ("m_", "txt", "C") followed by the name made legal.
#pragma once

#include <string>

namespace tabulo {

// "].[" and "." become "_", the name's leading "[" and trailing "]" go (a
// name of nothing else gives "_"), and every other character that cannot
// stand in a C++ name (blanks, "-", anything past ASCII) becomes "_".
// m_ and [Order Details].[Unit Price] give m_Order_Details_Unit_Price.
std::wstring MakeIdentifier(const std::wstring& prefix, const std::wstring& name);

} // namespace tabulo
