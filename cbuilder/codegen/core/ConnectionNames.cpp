// The checks of a new connection.
#include "ConnectionNames.h"

#include "ClassLibraryProperties.h"
#include "LegalCppName.h"

namespace velkast::codegen {

namespace {

// Null when every name is legal.
const std::string* FirstIllegalName(const oneConnection_& connection)
{
    // The first bad name in this order is the one the refusal message quotes. The pointer refers
    // into the caller's connection and is valid only as long as that is.
    for (const std::string* name : {&connection.SourceName, &connection.SourceProperty, &connection.DestName,
                                    &connection.DestProperty})
        if (!IsLegalCppName(*name))
            return name;
    return nullptr;
}

} // namespace

bool HasLegalNames(const oneConnection_& connection)
{
    return FirstIllegalName(connection) == nullptr;
}

std::string ConnectionRefusal(const oneConnection_& connection)
{
    // Names are checked before kinds, so a connection with both troubles is refused for its name.
    if (const std::string* name = FirstIllegalName(connection))
        return "'" + *name + "' is not a legal C++ name; the connection can not be made!";
    const LibraryProperty* source = FindLibraryProperty(connection.SourceClass, connection.SourceProperty);
    const LibraryProperty* dest = FindLibraryProperty(connection.DestClass, connection.DestProperty);
    // Kinds are compared only when the library knows both sides; otherwise the connection passes.
    // A label's Caption to a text box's Text is allowed, but to a check box's Value it is refused,
    // as a text meets a number.
    if (source && dest && source->kind != dest->kind) {
        const char* sourceKind = source->kind == ValueKind::text ? "a text" : "a number";
        const char* destKind = dest->kind == ValueKind::text ? "a text" : "a number";
        return "'" + connection.SourceProperty + "' of " + connection.SourceName + " is " + sourceKind + " and '"
             + connection.DestProperty + "' of " + connection.DestName + " takes " + destKind
             + "; the connection can not be made!";
    }
    return {};
}

} // namespace velkast::codegen
