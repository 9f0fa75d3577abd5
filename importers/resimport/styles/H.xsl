<?xml version="1.0"?>
<!--
  H.xsl: the definition of an imported design's form class, shaped like a
  new form's from the gallery: the class on the chosen base class of the
  class library, with the block of its controls, which the designer fills
  when the form is saved. The lines end with CR LF; the output is text.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text"/>

  <xsl:variable name="EOL" select="'&#13;&#10;'"/>

  <xsl:template match="/DIALOG">
    <xsl:variable name="formFile">
      <xsl:call-template name="file-name"><xsl:with-param name="path" select="FILENAME"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="implementationFile">
      <xsl:call-template name="file-name"><xsl:with-param name="path" select="IMPLEMENTATION"/></xsl:call-template>
    </xsl:variable>
    <xsl:value-of select="concat('// ', NAME, ': the class of the form in ', $formFile, ', implemented in ', $implementationFile, '.', $EOL)"/>
    <xsl:value-of select="concat('// The block between &quot;//[[&quot; and &quot;//]]&quot; is written again whenever the form is', $EOL)"/>
    <xsl:value-of select="concat('// saved in the designer; the rest is yours.', $EOL)"/>
    <xsl:value-of select="concat('#ifndef ', NAME, '_H', $EOL)"/>
    <xsl:value-of select="concat('#define ', NAME, '_H', $EOL, $EOL)"/>
    <xsl:value-of select="concat('class ', NAME, ' : public ', BASECLASS, $EOL)"/>
    <xsl:value-of select="concat('{', $EOL)"/>
    <xsl:value-of select="concat('public:', $EOL)"/>
    <xsl:value-of select="concat('//[[ Controls', $EOL)"/>
    <xsl:value-of select="concat('//]]', $EOL, $EOL)"/>
    <xsl:value-of select="concat('protected:', $EOL)"/>
    <xsl:value-of select="concat('&#9;virtual BOOL PreCreateWindow(LPCREATESTRUCT lpStruct);', $EOL)"/>
    <xsl:value-of select="concat('};', $EOL, $EOL)"/>
    <xsl:value-of select="concat('#endif', $EOL)"/>
  </xsl:template>

  <!-- The part of a path after its last backslash. -->
  <xsl:template name="file-name">
    <xsl:param name="path"/>
    <xsl:choose>
      <xsl:when test="contains($path, '\')">
        <xsl:call-template name="file-name"><xsl:with-param name="path" select="substring-after($path, '\')"/></xsl:call-template>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$path"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>
</xsl:stylesheet>
