<?xml version="1.0"?>
<!-- Well-formed, but the XML component cannot compile it: a template
     with neither a pattern nor a name. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text"/>
  <xsl:template>never</xsl:template>
</xsl:stylesheet>
