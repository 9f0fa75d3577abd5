/*
 * Maps an ODBC column to a DAO field type with one switch; the size matters only for plain text
 * and binary types, which split into a short and a long field.
 */
#include "SqlTypeMapping.h"

#include "DaoConstants.h"

namespace tabulo {

int DaoTypeOfSqlType(int sqlType, long long columnSize)
{
    // A size of 0 or less counts as long: a kSqlVarChar of 255 gives dbText, while 256, 0 or -1
    // gives dbMemo.
    const bool shortValue = columnSize > 0 && columnSize <= kLongestShortField;
    switch (sqlType) {
    case kSqlBit:
        return dbBoolean;
    case kSqlTinyInt:
        return dbByte;
    case kSqlSmallInt:
        return dbInteger;
    case kSqlInteger:
        return dbLong;
    case kSqlNumeric:
    case kSqlDecimal:
        return dbCurrency;
    case kSqlReal:
        return dbSingle;
    case kSqlFloat:
    case kSqlDouble:
    case kSqlBigInt:
        return dbDouble;
    // Dates come under two sets of numbers, 9 to 11 and 91 to 93.
    case kSqlDate:
    case kSqlTime:
    case kSqlTimestamp:
    case kSqlTypeDate:
    case kSqlTypeTime:
    case kSqlTypeTimestamp:
        return dbDate;
    case kSqlBinary:
    case kSqlVarBinary:
        return shortValue ? dbBinary : dbLongBinary;
    case kSqlLongVarBinary:
        return dbLongBinary;
    case kSqlChar:
    case kSqlVarChar:
    case kSqlWChar:
    case kSqlWVarChar:
        return shortValue ? dbText : dbMemo;
    case kSqlLongVarChar:
    case kSqlWLongVarChar:
        return dbMemo;
    case kSqlGuid:
        return dbGUID;
    default:
        return dbText;
    }
}

} // namespace tabulo
