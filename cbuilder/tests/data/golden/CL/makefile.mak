# Makefile of the project sample, written by VelkCBuilder from its
# Microsoft C/C++ template. Build one configuration with
#   nmake /nologo /f makefile.mak cfg="<configuration name>"
# (the first configuration when cfg is not given), and remove what it built
# with the target clean.

PROJNAME = sample

!IF "$(cfg)" == ""
cfg = Win32 - Debug
!ENDIF

!IF "$(cfg)" == "Win32 - Debug"
OUTDIR = Debug
INTDIR = Debug
TARGET = sample.EXE
PROJTYPE = EXE
CFLAGS = /nologo /MLd /W3 /Gm /GX /FD /c /D "WIN32" /D "_DEBUG" /D "_WINDOWS" /Zi /Od /Fo"$(INTDIR)\\" /Fd"$(INTDIR)\\" /Yu"stdafx.h" /Fp"$(INTDIR)\\$(PROJNAME).pch"
CFLAGS_PRECOMP = /nologo /MLd /W3 /Gm /GX /FD /c /D "WIN32" /D "_DEBUG" /D "_WINDOWS" /Zi /Od /Fo"$(INTDIR)\\" /Fd"$(INTDIR)\\" /Yc"stdafx.h" /Fp"$(INTDIR)\\$(PROJNAME).pch"
PRECOMP = stdafx.cpp
LFLAGS = kernel32.lib user32.lib gdi32.lib winspool.lib comdlg32.lib advapi32.lib shell32.lib ole32.lib oleaut32.lib uuid.lib velkastD.lib /nologo /subsystem:windows /pdb:"$(INTDIR)\$(PROJNAME).pdb" /machine:I386 /out:"$(OUTDIR)\$(TARGET)" /pdbtype:sept /debug /incremental:yes
!ENDIF

!IF "$(cfg)" == "Win32 - Release"
OUTDIR = Release
INTDIR = Release
TARGET = sample.EXE
PROJTYPE = EXE
CFLAGS = /nologo /ML /W3 /GX /O1 /Og- /D "WIN32" /D "NDEBUG" /D "_WINDOWS" /Fp"$(INTDIR)\\$(PROJNAME).pch" /Yu"stdafx.h" /Fo"$(INTDIR)\\" /Fd"$(INTDIR)\\" /FD /c
CFLAGS_PRECOMP = /nologo /ML /W3 /GX /O1 /Og- /D "WIN32" /D "NDEBUG" /D "_WINDOWS" /Fp"$(INTDIR)\\$(PROJNAME).pch" /Yc"stdafx.h" /Fo"$(INTDIR)\\" /Fd"$(INTDIR)\\" /FD /c
PRECOMP = stdafx.cpp
LFLAGS = kernel32.lib user32.lib gdi32.lib winspool.lib comdlg32.lib advapi32.lib shell32.lib ole32.lib oleaut32.lib uuid.lib odbc32.lib odbccp32.lib velkast.lib /nologo /subsystem:windows /incremental:no /pdb:"$(INTDIR)\$(PROJNAME).pdb" /machine:I386 /out:"$(OUTDIR)\$(TARGET)"
!ENDIF

!IF "$(PROJTYPE)" == ""
!ERROR There is no configuration "$(cfg)" in this makefile
!ENDIF

DEFFILE = exports.def
!IF "$(DEFFILE)" != ""
DEFFLAG = /def:"$(DEFFILE)"
!ENDIF

HEADERS = "stdafx.h" "include\App.h" 
FORMS = "MainForm.form" 
OBJS = "$(INTDIR)\stdafx.obj" "$(INTDIR)\View.obj" "$(INTDIR)\main.obj" 
!IF EXIST(resource.rc)
RESOURCES = "$(INTDIR)\resource.res"
!ENDIF

ALL : "$(OUTDIR)\$(TARGET)"

"$(OUTDIR)" :
	if not exist "$(OUTDIR)\$(NULL)" mkdir "$(OUTDIR)"

!IF "$(OUTDIR)" != "$(INTDIR)"
"$(INTDIR)" :
	if not exist "$(INTDIR)\$(NULL)" mkdir "$(INTDIR)"
!ENDIF

# The sources in the project's order; the precompiled-header source comes
# first and creates the precompiled header.

"$(INTDIR)\stdafx.obj" : "$(INTDIR)" stdafx.cpp $(HEADERS)
!IF "$(PRECOMP)" == "stdafx.cpp"
	cl $(CFLAGS_PRECOMP) stdafx.cpp
!ELSE
	cl $(CFLAGS) stdafx.cpp
!ENDIF

"$(INTDIR)\View.obj" : "$(INTDIR)" View.cpp $(HEADERS)
!IF "$(PRECOMP)" == "View.cpp"
	cl $(CFLAGS_PRECOMP) View.cpp
!ELSE
	cl $(CFLAGS) View.cpp
!ENDIF

"$(INTDIR)\main.obj" : "$(INTDIR)" main.cpp $(HEADERS)
!IF "$(PRECOMP)" == "main.cpp"
	cl $(CFLAGS_PRECOMP) main.cpp
!ELSE
	cl $(CFLAGS) main.cpp
!ENDIF

"$(INTDIR)\resource.res" : "$(INTDIR)" resource.rc $(FORMS)
	rc /l 0x409 /fo"$(INTDIR)\resource.res" resource.rc

!IF "$(PROJTYPE)" == "LIB"
"$(OUTDIR)\$(TARGET)" : "$(OUTDIR)" $(OBJS)
	lib /nologo /out:"$(OUTDIR)\$(TARGET)" $(OBJS)
!ELSE
"$(OUTDIR)\$(TARGET)" : "$(OUTDIR)" $(OBJS) $(RESOURCES) $(DEFFILE)
	link $(LFLAGS) $(DEFFLAG) $(OBJS) $(RESOURCES)
!ENDIF

clean :
	-@erase $(OBJS)
	-@erase "$(INTDIR)\resource.res"
	-@erase "$(INTDIR)\$(PROJNAME).pch"
	-@erase "$(OUTDIR)\$(TARGET)"
