<?xml version="1.0"?>
<!-- One line naming the loop index; the escaped "&lt;" must reach the file as "<". -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text"/>
  <xsl:template match="/">// file <xsl:value-of select="VARIABLES/INDEX"/> &amp;lt;&#13;&#10;</xsl:template>
</xsl:stylesheet>
