<?xml version="1.0"?>
<!-- How the project wizards' style sheets write what the user typed: into a
     C++ string literal, into a value of a form file, or as a number. Every
     sheet writes typed texts through these templates only.
     The wizard engine reads the transform's text back as escaped XML, so an
     "&" is written as "&amp;" here for it to come out as one "&". -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">

	<!-- Every "from" in text replaced by "to". -->
	<xsl:template name="ReplaceAll">
		<xsl:param name="text"/>
		<xsl:param name="from"/>
		<xsl:param name="to"/>
		<xsl:choose>
			<xsl:when test="contains($text, $from)">
				<xsl:value-of select="substring-before($text, $from)"/>
				<xsl:value-of select="$to"/>
				<xsl:call-template name="ReplaceAll">
					<xsl:with-param name="text" select="substring-after($text, $from)"/>
					<xsl:with-param name="from" select="$from"/>
					<xsl:with-param name="to" select="$to"/>
				</xsl:call-template>
			</xsl:when>
			<xsl:otherwise>
				<xsl:value-of select="$text"/>
			</xsl:otherwise>
		</xsl:choose>
	</xsl:template>

	<!-- The text as the inside of a C++ string literal: backslash, double
	     quote and line ends escaped. -->
	<xsl:template name="CppString">
		<xsl:param name="text"/>
		<xsl:variable name="ampersands">
			<xsl:call-template name="ReplaceAll">
				<xsl:with-param name="text" select="$text"/>
				<xsl:with-param name="from" select="'&amp;'"/>
				<xsl:with-param name="to" select="'&amp;amp;'"/>
			</xsl:call-template>
		</xsl:variable>
		<xsl:variable name="backslashes">
			<xsl:call-template name="ReplaceAll">
				<xsl:with-param name="text" select="$ampersands"/>
				<xsl:with-param name="from" select="'\'"/>
				<xsl:with-param name="to" select="'\\'"/>
			</xsl:call-template>
		</xsl:variable>
		<xsl:variable name="quotes">
			<xsl:call-template name="ReplaceAll">
				<xsl:with-param name="text" select="$backslashes"/>
				<xsl:with-param name="from" select="'&quot;'"/>
				<xsl:with-param name="to" select="'\&quot;'"/>
			</xsl:call-template>
		</xsl:variable>
		<xsl:variable name="returns">
			<xsl:call-template name="ReplaceAll">
				<xsl:with-param name="text" select="$quotes"/>
				<xsl:with-param name="from" select="'&#13;'"/>
				<xsl:with-param name="to" select="'\r'"/>
			</xsl:call-template>
		</xsl:variable>
		<xsl:call-template name="ReplaceAll">
			<xsl:with-param name="text" select="$returns"/>
			<xsl:with-param name="from" select="'&#10;'"/>
			<xsl:with-param name="to" select="'\n'"/>
		</xsl:call-template>
	</xsl:template>

	<!-- The text as a value of a form file, which keeps a value on one line:
	     CR and LF are stored as the characters 254 and 253. -->
	<xsl:template name="FormValue">
		<xsl:param name="text"/>
		<xsl:variable name="ampersands">
			<xsl:call-template name="ReplaceAll">
				<xsl:with-param name="text" select="$text"/>
				<xsl:with-param name="from" select="'&amp;'"/>
				<xsl:with-param name="to" select="'&amp;amp;'"/>
			</xsl:call-template>
		</xsl:variable>
		<xsl:value-of select="translate($ampersands, '&#13;&#10;', '&#254;&#253;')"/>
	</xsl:template>

	<!-- A typed number as a whole decimal number from minimum to maximum; a
	     text that is no plain decimal number (the engine also admits "&amp;H10"
	     or "1,000") gives the minimum. -->
	<xsl:template name="WholeNumber">
		<xsl:param name="text"/>
		<xsl:param name="minimum"/>
		<xsl:param name="maximum"/>
		<xsl:variable name="value" select="round(number(normalize-space($text)))"/>
		<xsl:choose>
			<xsl:when test="$value &gt; $maximum">
				<xsl:value-of select="$maximum"/>
			</xsl:when>
			<xsl:when test="$value &gt;= $minimum">
				<xsl:value-of select="$value"/>
			</xsl:when>
			<xsl:otherwise>
				<xsl:value-of select="$minimum"/>
			</xsl:otherwise>
		</xsl:choose>
	</xsl:template>

</xsl:stylesheet>
