<?xml version="1.0"?>
<!-- A C++ header that declares one wrapper class per interface and
     dispinterface of the library, with its methods as comments: a small
     cousin of the gallery's wrapper sheets. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="text"/>
<xsl:template match="/TYPELIB">// <xsl:value-of select="NAME"/>: <xsl:value-of select="DESCRIPTION"/>
<xsl:for-each select="TYPEINFO[TYPE='INTERFACE' or TYPE='DISPINTERFACE']">
class C<xsl:value-of select="NAME"/> : public VelkDispatchDriver
{
<xsl:for-each select="FUNCTION|IMPLEMENTED_INTERFACE/FUNCTION">	// <xsl:value-of select="NAME"/>(<xsl:for-each select="PARAM"><xsl:value-of select="@NAME"/><xsl:if test="position() != last()">, </xsl:if></xsl:for-each>)
</xsl:for-each>};
</xsl:for-each>
</xsl:template>
</xsl:stylesheet>
