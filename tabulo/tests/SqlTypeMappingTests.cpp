/*
 * Checks by table that the driver's SQL type and column size together give the engine's field type
 * number.
 */
#include "SqlTypeMapping.h"

#include <gtest/gtest.h>

namespace {

using namespace tabulo;

TEST(SqlTypeMapping, DriverTypesBecomeEngineFieldTypes)
{
    struct Case {
        int sqlType;
        long long size;
        int daoType;
    };
    // Size decides for variable-length columns: binary of 255 stays 9 and 256 becomes 11, while
    // text of 255 stays 10 and 256 becomes 12. Text of size 0 also counts as long, giving 12. The
    // unknown type 12345 falls back to 10.
    const Case cases[] = {
        {kSqlBit, 1, 1},           {kSqlTinyInt, 3, 2},        {kSqlSmallInt, 5, 3},
        {kSqlInteger, 10, 4},      {kSqlNumeric, 19, 5},       {kSqlDecimal, 19, 5},
        {kSqlReal, 7, 6},          {kSqlDouble, 15, 7},        {kSqlFloat, 15, 7},
        {kSqlBigInt, 19, 7},       {kSqlTypeTimestamp, 23, 8}, {kSqlTypeDate, 10, 8},
        {kSqlTimestamp, 23, 8},    {kSqlBinary, 16, 9},        {kSqlVarBinary, 255, 9},
        {kSqlVarBinary, 256, 11},  {kSqlLongVarBinary, 0, 11}, {kSqlVarChar, 50, 10},
        {kSqlWVarChar, 255, 10},   {kSqlChar, 10, 10},         {kSqlVarChar, 256, 12},
        {kSqlVarChar, 0, 12},      {kSqlLongVarChar, 65535, 12}, {kSqlWLongVarChar, 10, 12},
        {kSqlGuid, 36, 15},        {12345, 1, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaoTypeOfSqlType(c.sqlType, c.size), c.daoType) << c.sqlType << " size " << c.size;
}

} // namespace
