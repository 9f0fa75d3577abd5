<?xml version="1.0"?>
<!-- The library's enums as C++ enums, their values as written. Tabs and
     line ends stand inside texts that hold more than white space: msxml3
     drops the text nodes of white space alone from a document it loads. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text"/>
<xsl:template match="/TYPELIB">
<xsl:for-each select="TYPEINFO[TYPE='ENUM']">enum <xsl:value-of select="NAME"/> {
<xsl:for-each select="VARIABLE"><xsl:value-of select="concat('&#9;', NAME, ' = ', CONST/VALUE, ',&#10;')"/></xsl:for-each>};
</xsl:for-each>
</xsl:template>
</xsl:stylesheet>
