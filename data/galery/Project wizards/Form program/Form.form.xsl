<?xml version="1.0"?>
<!-- The main form as the form designer stores it: a label with the typed
     text and a row of the chosen buttons at the bottom. It names its class,
     so that the designer's first save finds the class without asking. The
     template keeps its text as written (xml:space): each line ends with
     "&#13;" and the sheet's own line end. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:import href="../Escaping.xsl"/>
<xsl:output method="text"/>
<xsl:template match="/VARIABLES">
	<xsl:variable name="width">
		<xsl:call-template name="WholeNumber">
			<xsl:with-param name="text" select="WIDTH"/>
			<xsl:with-param name="minimum" select="200"/>
			<xsl:with-param name="maximum" select="2000"/>
		</xsl:call-template>
	</xsl:variable>
	<xsl:variable name="height">
		<xsl:call-template name="WholeNumber">
			<xsl:with-param name="text" select="HEIGHT"/>
			<xsl:with-param name="minimum" select="150"/>
			<xsl:with-param name="maximum" select="2000"/>
		</xsl:call-template>
	</xsl:variable>
	<xsl:variable name="colour">
		<xsl:value-of select="COLOURS/*[VALUE = current()/BACKCOLOR]/RGB"/>
		<xsl:if test="not(COLOURS/*[VALUE = current()/BACKCOLOR])">15790320</xsl:if>
	</xsl:variable>
	<xsl:call-template name="Form">
		<xsl:with-param name="width" select="number($width)"/>
		<xsl:with-param name="height" select="number($height)"/>
		<xsl:with-param name="colour" select="string($colour)"/>
	</xsl:call-template>
</xsl:template>

<xsl:template name="Form" xml:space="preserve"><xsl:param name="width"/><xsl:param name="height"/><xsl:param name="colour"/>BeginForm Form&#13;
	(Name) = <xsl:value-of select="FORM_NAME"/>&#13;
	(Top) = 40&#13;
	(Left) = 40&#13;
	(Height) = <xsl:value-of select="$height"/>&#13;
	(Width) = <xsl:value-of select="$width"/>&#13;
	BackColor = <xsl:value-of select="$colour"/>&#13;
	ForeColor = 0&#13;
	Font = BeginFont&#13;
		FaceName = Arial&#13;
		Italic = 0&#13;
		Underline = 0&#13;
		StrikeOut = 0&#13;
		Height = -13&#13;
		Weight = 400&#13;
	EndFont&#13;
	ScrollBars = 0&#13;
	Caption = <xsl:call-template name="FormValue"><xsl:with-param name="text" select="CAPTION"/></xsl:call-template>&#13;
	StartMode = 0&#13;
	BorderWidth = 1&#13;
	BeginUserProp&#13;
		___CClass = <xsl:value-of select="FORM_CLASS"/>&#13;
		MinButton = <xsl:choose><xsl:when test="MINBOX = '0'">0 - False</xsl:when><xsl:otherwise>-1 - True</xsl:otherwise></xsl:choose>&#13;
		MaxButton = -1 - True&#13;
		ControlButton = -1 - True&#13;
		BorderStyle = <xsl:choose><xsl:when test="FIXED = 'True'">FixedSingle</xsl:when><xsl:otherwise>Sizeable</xsl:otherwise></xsl:choose>&#13;
	EndUserProp&#13;
	BeginControl Control!Label&#13;
		(Name) = lblGreeting&#13;
		(Top) = 12&#13;
		(Left) = 12&#13;
		(Height) = <xsl:value-of select="$height - 110"/>&#13;
		(Width) = <xsl:value-of select="$width - 40"/>&#13;
		Alignment = 3 - Left Wordwrap&#13;
		AutoSize = 0&#13;
		BackColor = <xsl:value-of select="$colour"/>&#13;
		BorderStyle = 0 - None&#13;
		Enabled = 1&#13;
		ForeColor = 0&#13;
		Caption = <xsl:call-template name="FormValue"><xsl:with-param name="text" select="GREETING"/></xsl:call-template>&#13;
		MiscBits1 = 0&#13;
		MiscBits2 = 0&#13;
		BeginUserProp&#13;
			Visible = -1 - True&#13;
			TabIndex = 0&#13;
			TabStop = 0 - False&#13;
		EndUserProp&#13;
	EndControl&#13;
<xsl:for-each select="BUTTONS/SEL/ORIGINAL/*">	BeginControl Control!Button&#13;
		(Name) = <xsl:value-of select="ID"/>&#13;
		(Top) = <xsl:value-of select="$height - 88"/>&#13;
		(Left) = <xsl:value-of select="12 + (position() - 1) * 100"/>&#13;
		(Height) = 28&#13;
		(Width) = 90&#13;
		BackColor = 14737632&#13;
		Caption = <xsl:value-of select="VALUE"/>&#13;
		Enabled = 1&#13;
		ForeColor = 0&#13;
		PicturePosition = 0 - Top&#13;
		MiscBits1 = 11&#13;
		MiscBits2 = 0&#13;
		BeginUserProp&#13;
			Visible = -1 - True&#13;
			TabIndex = <xsl:value-of select="position()"/>&#13;
			TabStop = -1 - True&#13;
		EndUserProp&#13;
		BeginEvents&#13;
			Click = When_<xsl:value-of select="ID"/>Click&#13;
		EndEvents&#13;
	EndControl&#13;
</xsl:for-each>EndForm&#13;
</xsl:template>
</xsl:stylesheet>
