// The engine's field type of a column as an ODBC driver describes it: its
// SQL type and its size. ODBC's own type numbers are repeated here so that
// the rule needs no driver header.
#pragma once

namespace tabulo {

enum SqlType : int {
    kSqlChar = 1, kSqlNumeric = 2, kSqlDecimal = 3, kSqlInteger = 4, kSqlSmallInt = 5, kSqlFloat = 6,
    kSqlReal = 7, kSqlDouble = 8, kSqlDate = 9, kSqlTime = 10, kSqlTimestamp = 11, kSqlVarChar = 12,
    kSqlTypeDate = 91, kSqlTypeTime = 92, kSqlTypeTimestamp = 93,
    kSqlLongVarChar = -1, kSqlBinary = -2, kSqlVarBinary = -3, kSqlLongVarBinary = -4, kSqlBigInt = -5,
    kSqlTinyInt = -6, kSqlBit = -7, kSqlWChar = -8, kSqlWVarChar = -9, kSqlWLongVarChar = -10, kSqlGuid = -11,
};

// The longest text and binary value of a plain Text or Binary field; longer
// ones are Memo and Long binary.
inline constexpr long long kLongestShortField = 255;

// The DAO field type number; columns of a type the engine does not know
// (and 64-bit integers, which it has no field for) are read as Double and
// Text as the table below says.
int DaoTypeOfSqlType(int sqlType, long long columnSize);

} // namespace tabulo
