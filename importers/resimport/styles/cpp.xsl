<?xml version="1.0"?>
<!--
  cpp.xsl: the implementation of an imported design's form class, shaped
  like a new form's from the gallery: the precompiled header, and
  PreCreateWindow with its block, which the designer fills with the
  window's styles, the creation of its controls and their event map when
  the form is saved. The lines end with CR LF; the output is text.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text"/>

  <xsl:variable name="EOL" select="'&#13;&#10;'"/>

  <xsl:template match="/DIALOG">
    <xsl:value-of select="concat('#include &quot;stdafx.h&quot;', $EOL, $EOL)"/>
    <xsl:value-of select="concat('BOOL ', NAME, '::PreCreateWindow(LPCREATESTRUCT lpStruct)', $EOL)"/>
    <xsl:value-of select="concat('{', $EOL)"/>
    <xsl:value-of select="concat('//WARNING : VELKAST will create here default start properties', $EOL)"/>
    <xsl:value-of select="concat('// DO NOT REMOVE', $EOL)"/>
    <xsl:value-of select="concat('//[[ PreCreateWindow', $EOL, $EOL)"/>
    <xsl:value-of select="concat('//]]', $EOL, $EOL)"/>
    <xsl:value-of select="concat('&#9;//TODO : ADD YOUR CODE HERE', $EOL)"/>
    <xsl:value-of select="concat('&#9;return ', BASECLASS, '::PreCreateStruct(lpStruct);', $EOL)"/>
    <xsl:value-of select="concat('}', $EOL)"/>
  </xsl:template>
</xsl:stylesheet>
