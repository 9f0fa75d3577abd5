<?xml version="1.0"?>
<!-- Lists the output variables, one "name=text;" each, and the selections of
     PICKED with the VALUE of their ORIGINAL copies. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text"/>
  <xsl:template match="/">
    <xsl:for-each select="VARIABLES/*">
      <xsl:value-of select="name()"/>=<xsl:if test="not(*)"><xsl:value-of select="."/></xsl:if>;</xsl:for-each>
    <xsl:for-each select="VARIABLES/PICKED/SEL">[<xsl:value-of select="text()"/>|<xsl:value-of select="ORIGINAL/*/VALUE"/>]</xsl:for-each>
  </xsl:template>
</xsl:stylesheet>
