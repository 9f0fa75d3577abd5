<?xml version="1.0"?>
<!--
  form.xsl: a dialog of a compiled resource file, as ResImport's dialog XML
  describes it, turned into a form file of the form designer.

  The form file is ANSI text with lines ended by a carriage return; its
  rectangles are in pixels: the form's is its client area, a windowed
  control's is its client area too (the class library puts the control's
  borders round it), a windowless one's (labels, pictures, shapes) the whole
  control. Line breaks inside a text are the bytes 0xFE and 0xFD, which the
  ANSI code page of the tool's texts (1252) gives for the characters
  U+00FE and U+00FD.

  The output is text: with XML output the component would put a
  declaration before it and write carriage returns as character
  references.
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text"/>

  <xsl:variable name="CR" select="'&#13;'"/>
  <xsl:variable name="identifierStart" select="'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_'"/>
  <xsl:variable name="identifierCharacters" select="concat($identifierStart, '0123456789')"/>
  <!-- The dialog box command identifiers, which the Windows headers define
       as numbers: a member of that name would not compile. -->
  <xsl:variable name="commandIdentifiers" select="' IDOK IDCANCEL IDABORT IDRETRY IDIGNORE IDYES IDNO IDCLOSE IDHELP IDTRYAGAIN IDCONTINUE IDTIMEOUT '"/>

  <!-- The colours of a dialog's face (the grey of a new form) and of the
       text boxes and lists on it. -->
  <xsl:variable name="faceColour" select="15790320"/>
  <xsl:variable name="fieldColour" select="16777215"/>

  <!-- The sign bit of a 32-bit number, and window styles. -->
  <xsl:variable name="signBit" select="2147483648"/>
  <xsl:variable name="WS_VISIBLE" select="268435456"/>
  <xsl:variable name="WS_BORDER" select="8388608"/>
  <xsl:variable name="WS_DLGFRAME" select="4194304"/>
  <xsl:variable name="WS_VSCROLL" select="2097152"/>
  <xsl:variable name="WS_HSCROLL" select="1048576"/>
  <xsl:variable name="WS_SYSMENU" select="524288"/>
  <xsl:variable name="WS_THICKFRAME" select="262144"/>
  <xsl:variable name="WS_MINIMIZEBOX" select="131072"/>
  <xsl:variable name="WS_TABSTOP" select="65536"/>
  <xsl:variable name="WS_MAXIMIZEBOX" select="65536"/>
  <xsl:variable name="WS_EX_STATICEDGE" select="131072"/>
  <xsl:variable name="WS_EX_CLIENTEDGE" select="512"/>
  <xsl:variable name="WS_EX_TOOLWINDOW" select="128"/>
  <xsl:variable name="DS_MODALFRAME" select="128"/>
  <xsl:variable name="SS_SUNKEN" select="4096"/>

  <xsl:template match="/DIALOG">
    <xsl:variable name="style">
      <xsl:call-template name="number"><xsl:with-param name="hex" select="BINARY_STYLE"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="exStyle">
      <xsl:call-template name="number"><xsl:with-param name="hex" select="BINARY_EXSTYLE"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="width">
      <xsl:call-template name="number"><xsl:with-param name="hex" select="@CX"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="height">
      <xsl:call-template name="number"><xsl:with-param name="hex" select="@CY"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="captionHeight">
      <xsl:call-template name="number"><xsl:with-param name="hex" select="CAPTIONHEIGHT"/></xsl:call-template>
    </xsl:variable>

    <xsl:value-of select="concat('BeginForm Form', $CR)"/>
    <xsl:call-template name="property"><xsl:with-param name="key" select="' (Name)'"/><xsl:with-param name="value" select="NAME"/></xsl:call-template>
    <xsl:call-template name="property"><xsl:with-param name="key" select="' (Top)'"/><xsl:with-param name="value" select="0"/></xsl:call-template>
    <xsl:call-template name="property"><xsl:with-param name="key" select="' (Left)'"/><xsl:with-param name="value" select="0"/></xsl:call-template>
    <xsl:call-template name="property"><xsl:with-param name="key" select="' (Height)'"/><xsl:with-param name="value" select="$height - $captionHeight"/></xsl:call-template>
    <xsl:call-template name="property"><xsl:with-param name="key" select="' (Width)'"/><xsl:with-param name="value" select="$width"/></xsl:call-template>
    <xsl:call-template name="colours"><xsl:with-param name="back" select="$faceColour"/></xsl:call-template>
    <xsl:apply-templates select="FONT"/>
    <xsl:call-template name="property">
      <xsl:with-param name="key" select="' ScrollBars'"/>
      <xsl:with-param name="value">
        <xsl:call-template name="scroll-bars"><xsl:with-param name="style" select="$style"/></xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
    <xsl:call-template name="text-property"><xsl:with-param name="key" select="' Caption'"/><xsl:with-param name="text" select="CAPTION"/></xsl:call-template>
    <xsl:call-template name="style-properties">
      <xsl:with-param name="style" select="$style"/>
      <xsl:with-param name="exStyle" select="$exStyle"/>
    </xsl:call-template>
    <xsl:value-of select="concat('&#9;BeginUserProp', $CR)"/>
    <xsl:call-template name="property"><xsl:with-param name="key" select="'  ___CClass'"/><xsl:with-param name="value" select="NAME"/></xsl:call-template>
    <xsl:call-template name="boolean-property">
      <xsl:with-param name="key" select="'  MinButton'"/>
      <xsl:with-param name="value" select="floor($style div $WS_MINIMIZEBOX) mod 2"/>
    </xsl:call-template>
    <xsl:call-template name="boolean-property">
      <xsl:with-param name="key" select="'  MaxButton'"/>
      <xsl:with-param name="value" select="floor($style div $WS_MAXIMIZEBOX) mod 2"/>
    </xsl:call-template>
    <xsl:call-template name="boolean-property">
      <xsl:with-param name="key" select="'  ControlButton'"/>
      <xsl:with-param name="value" select="floor($style div $WS_SYSMENU) mod 2"/>
    </xsl:call-template>
    <xsl:call-template name="property">
      <xsl:with-param name="key" select="'  BorderStyle'"/>
      <xsl:with-param name="value">
        <xsl:call-template name="border-style">
          <xsl:with-param name="style" select="$style"/>
          <xsl:with-param name="exStyle" select="$exStyle"/>
        </xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
    <xsl:value-of select="concat('&#9;EndUserProp', $CR)"/>
    <xsl:apply-templates select="CONTROL[CLASS and CLASS != '&lt;unknown&gt;']"/>
    <xsl:value-of select="concat('EndForm', $CR)"/>
  </xsl:template>

  <!-- The dialog's font; an empty FONT element of a control stands for it. -->
  <xsl:template match="FONT">
    <xsl:param name="indent" select="''"/>
    <xsl:variable name="font" select="/DIALOG/FONT"/>
    <xsl:variable name="points">
      <xsl:call-template name="number"><xsl:with-param name="hex" select="$font/FONTSIZE"/></xsl:call-template>
    </xsl:variable>
    <xsl:value-of select="concat(translate($indent, ' ', '&#9;'), '&#9;Font = BeginFont', $CR)"/>
    <xsl:call-template name="text-property"><xsl:with-param name="key" select="concat($indent, '  FaceName')"/><xsl:with-param name="text" select="$font/FONTNAME"/></xsl:call-template>
    <xsl:call-template name="property"><xsl:with-param name="key" select="concat($indent, '  Italic')"/><xsl:with-param name="value" select="0"/></xsl:call-template>
    <xsl:call-template name="property"><xsl:with-param name="key" select="concat($indent, '  Underline')"/><xsl:with-param name="value" select="0"/></xsl:call-template>
    <xsl:call-template name="property"><xsl:with-param name="key" select="concat($indent, '  StrikeOut')"/><xsl:with-param name="value" select="0"/></xsl:call-template>
    <!-- The character height in pixels on the usual 96 dots an inch. -->
    <xsl:call-template name="property"><xsl:with-param name="key" select="concat($indent, '  Height')"/><xsl:with-param name="value" select="-round($points * 96 div 72)"/></xsl:call-template>
    <xsl:call-template name="property"><xsl:with-param name="key" select="concat($indent, '  Weight')"/><xsl:with-param name="value" select="400"/></xsl:call-template>
    <xsl:value-of select="concat(translate($indent, ' ', '&#9;'), '&#9;EndFont', $CR)"/>
  </xsl:template>

  <xsl:template match="CONTROL">
    <xsl:variable name="kind">
      <xsl:choose>
        <xsl:when test="CLASS = 'GLOBAL_CLASS'">Control!Generic</xsl:when>
        <xsl:when test="CLASS = 'AX_CONTROL'"><xsl:value-of select="SUBCLASS"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="CLASS"/></xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:variable name="style">
      <xsl:call-template name="number"><xsl:with-param name="hex" select="BINARY_STYLE"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="exStyle">
      <xsl:call-template name="number"><xsl:with-param name="hex" select="BINARY_EXSTYLE"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="position">
      <xsl:call-template name="number"><xsl:with-param name="hex" select="@ID"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="x">
      <xsl:call-template name="signed"><xsl:with-param name="hex" select="@X"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="y">
      <xsl:call-template name="signed"><xsl:with-param name="hex" select="@Y"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="width">
      <xsl:call-template name="signed"><xsl:with-param name="hex" select="@CX"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="height">
      <xsl:call-template name="signed"><xsl:with-param name="hex" select="@CY"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="windowless" select="$kind = 'Control!Label' or $kind = 'Control!Image' or starts-with($kind, 'Shape!')"/>
    <xsl:variable name="activeX" select="CLASS = 'AX_CONTROL'"/>
    <!-- The dialog manager gives a control with WS_BORDER the sunken edge
         (WS_EX_CLIENTEDGE) in its place. -->
    <xsl:variable name="bordered" select="floor($style div $WS_BORDER) mod 2"/>
    <xsl:variable name="edged" select="floor($exStyle div $WS_EX_CLIENTEDGE) mod 2"/>
    <xsl:variable name="shownStyle" select="$style - $WS_VISIBLE * (floor($style div $WS_VISIBLE) mod 2) - $WS_BORDER * $bordered"/>
    <xsl:variable name="shownExStyle" select="$exStyle + $WS_EX_CLIENTEDGE * $bordered * (1 - $edged)"/>
    <!-- The edges round a windowed control's client area. -->
    <xsl:variable name="border">
      <xsl:choose>
        <xsl:when test="$windowless or $activeX">0</xsl:when>
        <xsl:otherwise>
          <xsl:value-of select="2 * (floor($shownExStyle div $WS_EX_CLIENTEDGE) mod 2) + floor($shownExStyle div $WS_EX_STATICEDGE) mod 2"/>
        </xsl:otherwise>
      </xsl:choose>
    </xsl:variable>

    <xsl:value-of select="concat('&#9;BeginControl ', $kind, $CR)"/>
    <xsl:call-template name="property">
      <xsl:with-param name="key" select="'  (Name)'"/>
      <xsl:with-param name="value">
        <xsl:call-template name="control-name"><xsl:with-param name="position" select="$position"/></xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
    <xsl:call-template name="property"><xsl:with-param name="key" select="'  (Top)'"/><xsl:with-param name="value" select="$y + $border"/></xsl:call-template>
    <xsl:call-template name="property"><xsl:with-param name="key" select="'  (Left)'"/><xsl:with-param name="value" select="$x + $border"/></xsl:call-template>
    <xsl:call-template name="property">
      <xsl:with-param name="key" select="'  (Height)'"/>
      <xsl:with-param name="value">
        <xsl:choose>
          <!-- The class library opens a combo box's list to eight times
               its designed height; the dialog's height is the list's. -->
          <xsl:when test="$kind = 'Control!ComboBox'"><xsl:value-of select="floor(($height - 2 * $border) div 8)"/></xsl:when>
          <xsl:otherwise><xsl:value-of select="$height - 2 * $border"/></xsl:otherwise>
        </xsl:choose>
      </xsl:with-param>
    </xsl:call-template>
    <xsl:call-template name="property"><xsl:with-param name="key" select="'  (Width)'"/><xsl:with-param name="value" select="$width - 2 * $border"/></xsl:call-template>
    <xsl:choose>
      <xsl:when test="starts-with($kind, 'Shape!')">
        <xsl:call-template name="shape-properties"/>
      </xsl:when>
      <xsl:when test="$activeX">
        <xsl:call-template name="user-properties">
          <xsl:with-param name="kind" select="$kind"/>
          <xsl:with-param name="style" select="$style"/>
          <xsl:with-param name="position" select="$position"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="window-properties">
          <xsl:with-param name="kind" select="$kind"/>
          <xsl:with-param name="style" select="$shownStyle"/>
          <xsl:with-param name="exStyle" select="$shownExStyle"/>
        </xsl:call-template>
        <xsl:call-template name="user-properties">
          <xsl:with-param name="kind" select="$kind"/>
          <xsl:with-param name="style" select="$style"/>
          <xsl:with-param name="position" select="$position"/>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
    <xsl:value-of select="concat('&#9;EndControl', $CR)"/>
  </xsl:template>

  <!-- A control's text, colours, font and styles (as the dialog shows
       them: without WS_VISIBLE, which Visible holds). -->
  <xsl:template name="window-properties">
    <xsl:param name="kind"/>
    <xsl:param name="style"/>
    <xsl:param name="exStyle"/>
    <xsl:choose>
      <xsl:when test="$kind = 'Control!TextBox' or $kind = 'Control!ComboBox'">
        <xsl:call-template name="text-property"><xsl:with-param name="key" select="'  Text'"/><xsl:with-param name="text" select="CAPTION"/></xsl:call-template>
      </xsl:when>
      <xsl:when test="$kind != 'Control!ListBox' and $kind != 'Control!HScroll' and $kind != 'Control!VScroll' and $kind != 'Control!Image'">
        <xsl:call-template name="text-property"><xsl:with-param name="key" select="'  Caption'"/><xsl:with-param name="text" select="CAPTION"/></xsl:call-template>
      </xsl:when>
    </xsl:choose>
    <xsl:choose>
      <xsl:when test="$kind = 'Control!TextBox' or $kind = 'Control!ComboBox' or $kind = 'Control!ListBox'">
        <xsl:call-template name="colours">
          <xsl:with-param name="indent" select="' '"/>
          <xsl:with-param name="back" select="$fieldColour"/>
        </xsl:call-template>
      </xsl:when>
      <!-- Without a colour of their own these draw black in the designer. -->
      <xsl:when test="$kind = 'Control!Label' or $kind = 'Control!Button' or $kind = 'Control!CheckBox' or $kind = 'Control!RadioButton' or $kind = 'Control!Frame'">
        <xsl:call-template name="colours">
          <xsl:with-param name="indent" select="' '"/>
          <xsl:with-param name="back" select="$faceColour"/>
        </xsl:call-template>
      </xsl:when>
    </xsl:choose>
    <xsl:call-template name="property"><xsl:with-param name="key" select="'  Enabled'"/><xsl:with-param name="value" select="ENABLED"/></xsl:call-template>
    <xsl:apply-templates select="FONT"><xsl:with-param name="indent" select="' '"/></xsl:apply-templates>
    <xsl:call-template name="style-properties">
      <xsl:with-param name="indent" select="' '"/>
      <xsl:with-param name="style" select="$style"/>
      <xsl:with-param name="exStyle">
        <xsl:choose>
          <!-- A label draws its own border: 2 is the sunken one. -->
          <xsl:when test="$kind = 'Control!Label'">
            <xsl:value-of select="2 * number(floor($style div $SS_SUNKEN) mod 2 = 1 or floor($exStyle div $WS_EX_CLIENTEDGE) mod 2 = 1 or floor($exStyle div $WS_EX_STATICEDGE) mod 2 = 1)"/>
          </xsl:when>
          <xsl:otherwise><xsl:value-of select="$exStyle"/></xsl:otherwise>
        </xsl:choose>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <!-- The designer's own properties of a control: its C++ class, and the
       visibility and tab order that the dialog's styles and template order
       gave it. -->
  <xsl:template name="user-properties">
    <xsl:param name="kind"/>
    <xsl:param name="style"/>
    <xsl:param name="position"/>
    <xsl:value-of select="concat('&#9;&#9;BeginUserProp', $CR)"/>
    <xsl:call-template name="property">
      <xsl:with-param name="key" select="'   (ControlClass)'"/>
      <xsl:with-param name="value">
        <xsl:choose>
          <xsl:when test="CLASS = 'GLOBAL_CLASS'"><xsl:value-of select="SUBCLASS"/></xsl:when>
          <xsl:otherwise>&lt;default&gt;</xsl:otherwise>
        </xsl:choose>
      </xsl:with-param>
    </xsl:call-template>
    <xsl:call-template name="boolean-property">
      <xsl:with-param name="key" select="'   Visible'"/>
      <xsl:with-param name="value" select="floor($style div $WS_VISIBLE) mod 2"/>
    </xsl:call-template>
    <xsl:call-template name="property"><xsl:with-param name="key" select="'   TabIndex'"/><xsl:with-param name="value" select="$position"/></xsl:call-template>
    <xsl:if test="$kind != 'Control!Label' and $kind != 'Control!Image'">
      <xsl:call-template name="boolean-property">
        <xsl:with-param name="key" select="'   TabStop'"/>
        <xsl:with-param name="value" select="floor($style div $WS_TABSTOP) mod 2"/>
      </xsl:call-template>
    </xsl:if>
    <xsl:if test="$kind = 'Control!Button'">
      <!-- BS_DEFPUSHBUTTON; IDCANCEL, which a dialog presses on Escape. -->
      <xsl:call-template name="boolean-property">
        <xsl:with-param name="key" select="'   Default'"/>
        <xsl:with-param name="value" select="number($style mod 16 = 1)"/>
      </xsl:call-template>
      <xsl:call-template name="boolean-property">
        <xsl:with-param name="key" select="'   Cancel'"/>
        <xsl:with-param name="value" select="number(BINARY_ID = '0x2')"/>
      </xsl:call-template>
    </xsl:if>
    <xsl:value-of select="concat('&#9;&#9;EndUserProp', $CR)"/>
  </xsl:template>

  <!-- A frame or rectangle in its colours; an etched one, which the
       dialog XML gives none, as a grey line on the dialog's face. -->
  <xsl:template name="shape-properties">
    <xsl:call-template name="property">
      <xsl:with-param name="key" select="'  FillColor'"/>
      <xsl:with-param name="value">
        <xsl:call-template name="colour"><xsl:with-param name="hex" select="FILLCOLOR"/><xsl:with-param name="otherwise" select="12632256"/></xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
    <xsl:call-template name="property">
      <xsl:with-param name="key" select="'  BorderColor'"/>
      <xsl:with-param name="value">
        <xsl:call-template name="colour"><xsl:with-param name="hex" select="BORDERCOLOR"/><xsl:with-param name="otherwise" select="8421504"/></xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <xsl:template name="colour">
    <xsl:param name="hex"/>
    <xsl:param name="otherwise"/>
    <xsl:choose>
      <xsl:when test="$hex"><xsl:call-template name="number"><xsl:with-param name="hex" select="$hex"/></xsl:call-template></xsl:when>
      <xsl:otherwise><xsl:value-of select="$otherwise"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The window style and extended style bits, as signed 32-bit numbers. -->
  <xsl:template name="style-properties">
    <xsl:param name="indent" select="''"/>
    <xsl:param name="style"/>
    <xsl:param name="exStyle"/>
    <xsl:call-template name="property">
      <xsl:with-param name="key" select="concat($indent, ' MiscBits1')"/>
      <xsl:with-param name="value">
        <xsl:call-template name="signed-value"><xsl:with-param name="value" select="$style"/></xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
    <xsl:call-template name="property">
      <xsl:with-param name="key" select="concat($indent, ' MiscBits2')"/>
      <xsl:with-param name="value">
        <xsl:call-template name="signed-value"><xsl:with-param name="value" select="$exStyle"/></xsl:call-template>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <!-- A background colour and black text. -->
  <xsl:template name="colours">
    <xsl:param name="indent" select="''"/>
    <xsl:param name="back"/>
    <xsl:call-template name="property"><xsl:with-param name="key" select="concat($indent, ' BackColor')"/><xsl:with-param name="value" select="$back"/></xsl:call-template>
    <xsl:call-template name="property"><xsl:with-param name="key" select="concat($indent, ' ForeColor')"/><xsl:with-param name="value" select="0"/></xsl:call-template>
  </xsl:template>

  <!-- The symbolic name when it can name a C++ member, else "Ctrl_" and the
       control's position in the template. -->
  <xsl:template name="control-name">
    <xsl:param name="position"/>
    <xsl:variable name="symbol" select="normalize-space(SYMBOLICID)"/>
    <xsl:choose>
      <xsl:when test="$symbol != '' and contains($identifierStart, substring($symbol, 1, 1)) and translate($symbol, $identifierCharacters, '') = '' and not(contains($commandIdentifiers, concat(' ', $symbol, ' ')))">
        <xsl:value-of select="$symbol"/>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="concat('Ctrl_', $position)"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- 1 horizontal, 2 vertical. -->
  <xsl:template name="scroll-bars">
    <xsl:param name="style"/>
    <xsl:value-of select="floor($style div $WS_HSCROLL) mod 2 + 2 * (floor($style div $WS_VSCROLL) mod 2)"/>
  </xsl:template>

  <xsl:template name="border-style">
    <xsl:param name="style"/>
    <xsl:param name="exStyle"/>
    <xsl:variable name="tool" select="floor($exStyle div $WS_EX_TOOLWINDOW) mod 2 = 1"/>
    <xsl:choose>
      <xsl:when test="floor($style div $WS_THICKFRAME) mod 2 = 1 and $tool">SizeableToolwindow</xsl:when>
      <xsl:when test="floor($style div $WS_THICKFRAME) mod 2 = 1">Sizeable</xsl:when>
      <xsl:when test="(floor($style div $DS_MODALFRAME) mod 2 = 1 or floor($style div $WS_DLGFRAME) mod 2 = 1) and $tool">FixedToolwindow</xsl:when>
      <xsl:when test="floor($style div $DS_MODALFRAME) mod 2 = 1 or floor($style div $WS_DLGFRAME) mod 2 = 1">FixedDialog</xsl:when>
      <xsl:when test="floor($style div $WS_BORDER) mod 2 = 1">FixedSingle</xsl:when>
      <xsl:otherwise>None</xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- "key = value" and the line's end; the key's leading blanks are its
       indent, one tab each. -->
  <xsl:template name="property">
    <xsl:param name="key"/>
    <xsl:param name="value"/>
    <xsl:value-of select="concat(translate($key, ' ', '&#9;'), ' = ', $value, $CR)"/>
  </xsl:template>

  <!-- A text on one line: its line breaks as 0xFE (CR) and 0xFD (LF). -->
  <xsl:template name="text-property">
    <xsl:param name="key"/>
    <xsl:param name="text"/>
    <xsl:call-template name="property">
      <xsl:with-param name="key" select="$key"/>
      <xsl:with-param name="value" select="translate($text, '&#13;&#10;', '&#254;&#253;')"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template name="boolean-property">
    <xsl:param name="key"/>
    <xsl:param name="value"/>
    <xsl:call-template name="property">
      <xsl:with-param name="key" select="$key"/>
      <xsl:with-param name="value">
        <xsl:choose>
          <xsl:when test="$value = 1">-1 - True</xsl:when>
          <xsl:otherwise>0 - False</xsl:otherwise>
        </xsl:choose>
      </xsl:with-param>
    </xsl:call-template>
  </xsl:template>

  <!-- "0x1F" as 31. -->
  <xsl:template name="number">
    <xsl:param name="hex"/>
    <xsl:call-template name="hex-digits"><xsl:with-param name="digits" select="substring(normalize-space($hex), 3)"/></xsl:call-template>
  </xsl:template>

  <xsl:template name="hex-digits">
    <xsl:param name="digits"/>
    <xsl:param name="value" select="0"/>
    <xsl:choose>
      <xsl:when test="$digits = ''"><xsl:value-of select="$value"/></xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="hex-digits">
          <xsl:with-param name="digits" select="substring($digits, 2)"/>
          <xsl:with-param name="value" select="$value * 16 + string-length(substring-before('0123456789ABCDEF', substring($digits, 1, 1)))"/>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- A 32-bit two's complement number: "0xFFFFFFF6" as -10. -->
  <xsl:template name="signed">
    <xsl:param name="hex"/>
    <xsl:variable name="value">
      <xsl:call-template name="number"><xsl:with-param name="hex" select="$hex"/></xsl:call-template>
    </xsl:variable>
    <xsl:call-template name="signed-value"><xsl:with-param name="value" select="$value"/></xsl:call-template>
  </xsl:template>

  <xsl:template name="signed-value">
    <xsl:param name="value"/>
    <xsl:choose>
      <xsl:when test="$value &gt;= $signBit"><xsl:value-of select="$value - 4294967296"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$value"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>
</xsl:stylesheet>
