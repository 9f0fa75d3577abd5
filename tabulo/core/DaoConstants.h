// The numbers of the database engine's object model that the wizard and its
// stand-in engine share: field types, field and table attributes.
#pragma once

namespace tabulo {

enum DaoFieldType : int {
    dbBoolean = 1,
    dbByte = 2,
    dbInteger = 3,
    dbLong = 4,
    dbCurrency = 5,
    dbSingle = 6,
    dbDouble = 7,
    dbDate = 8,
    dbBinary = 9,
    dbText = 10,
    dbLongBinary = 11,
    dbMemo = 12,
    dbGUID = 15,
};

// Field attributes.
inline constexpr long dbAutoIncrField = 0x10;
// Table attributes: a table the wizard does not offer.
inline constexpr long dbHiddenObject = 0x1;
inline constexpr long dbSystemObject = static_cast<long>(0x80000002u);

// Whether a table with these attributes is the programmer's own.
inline bool IsUserTable(long attributes)
{
    return (attributes & dbHiddenObject) == 0 && (attributes & dbSystemObject) == 0;
}

} // namespace tabulo
