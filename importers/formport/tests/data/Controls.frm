VERSION 5.00
Object = "{6B7E6392-850A-101B-AFC0-4210102A8DA7}#1.3#0"; "COMCTL32.OCX"
Object = "{5E1C0A10-7B3D-4C55-9E21-8A6B0D4F1A01}#1.0#0"; "velkast_probe_control.dll"
Begin VB.Form frmControls 
   BackColor       =   &H8000000F&
   Caption         =   "Controls ""quoted"" <b> & 'x'"
   ClientHeight    =   4500
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   6000
   BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851} 
      Name            =   "Tahoma"
      Size            =   9.75
      Charset         =   0
      Weight          =   700
      Underline       =   0   'False
      Italic          =   -1  'True
      Strikethrough   =   0   'False
   EndProperty
   Icon            =   "Controls.frx":0000
   LinkTopic       =   "Form1"
   ScaleHeight     =   4500
   ScaleWidth      =   6000
   StartUpPosition =   3  'Windows Default
   Begin VB.Frame fraChoice 
      Caption         =   "Choice"
      Height          =   1500
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   2400
      Begin VB.OptionButton optChoice 
         Caption         =   "Second"
         Height          =   255
         Index           =   1
         Left            =   120
         TabIndex        =   2
         Top             =   720
         Width           =   1800
      End
      Begin VB.OptionButton optChoice 
         Caption         =   "First"
         Height          =   255
         Index           =   0
         Left            =   120
         TabIndex        =   1
         Top             =   360
         Value           =   -1  'True
         Width           =   1800
      End
   End
   Begin VB.TextBox txtNotes 
      Height          =   975
      Left            =   2760
      MultiLine       =   -1  'True
      TabIndex        =   3
      Text            =   $"Controls.frx":001A
      Top             =   120
      Width           =   3000
   End
   Begin VB.CommandButton cmdOK 
      Caption         =   "&OK"
      Default         =   -1  'True
      Height          =   375
      Left            =   3240
      TabIndex        =   4
      Top             =   3960
      Width           =   1215
   End
   Begin VB.CommandButton cmdCancel 
      Cancel          =   -1  'True
      Caption         =   "Cancel"
      Height          =   375
      Left            =   4560
      Picture         =   "Controls.frx":0373
      Style           =   1  'Graphical
      TabIndex        =   5
      Top             =   3960
      Width           =   1215
   End
   Begin VB.Label lblCount 
      BackStyle       =   0  'Transparent
      Caption         =   "Count:"
      ForeColor       =   &H00FF0000&
      Height          =   255
      Left            =   2760
      TabIndex        =   6
      Top             =   1260
      Width           =   1095
   End
   Begin VB.CheckBox chkActive 
      Caption         =   "Active"
      Enabled         =   0   'False
      Height          =   255
      Left            =   3960
      TabIndex        =   7
      TabStop         =   0   'False
      Top             =   1260
      Visible         =   0   'False
      Width           =   1215
   End
   Begin VB.ListBox lstItems 
      Height          =   840
      ItemData        =   "Controls.frx":039A
      Left            =   120
      List            =   "Controls.frx":039A
      TabIndex        =   8
      Top             =   1800
      Width           =   2400
   End
   Begin VB.ComboBox cboKind 
      Height          =   315
      Left            =   2760
      TabIndex        =   9
      Text            =   "Kind"
      Top             =   1680
      Width           =   1815
   End
   Begin VB.HScrollBar hsbLevel 
      Height          =   255
      Left            =   120
      Max             =   50
      TabIndex        =   10
      Top             =   2760
      Width           =   2400
   End
   Begin VB.VScrollBar vsbLevel 
      Height          =   1215
      Left            =   5640
      TabIndex        =   11
      Top             =   1260
      Width           =   255
   End
   Begin VB.Image imgLogo 
      Height          =   240
      Left            =   4800
      Picture         =   "Controls.frx":0035
      Top             =   1680
      Width           =   240
   End
   Begin VB.Shape shpBox 
      BorderColor     =   &H00000080&
      BorderWidth     =   2
      FillColor       =   &H0000FF00&
      FillStyle       =   0  'Solid
      Height          =   600
      Left            =   120
      Shape           =   4  'Rounded Rectangle
      Top             =   3120
      Width           =   1200
   End
   Begin VB.Shape shpDot 
      FillStyle       =   0  'Solid
      Height          =   600
      Left            =   1440
      Shape           =   3  'Circle
      Top             =   3120
      Width           =   900
   End
   Begin VB.Line linRule 
      BorderColor     =   &H00808080&
      X1              =   120
      X2              =   5880
      Y1              =   3840
      Y2              =   3840
   End
   Begin VB.Timer tmrTick 
      Interval        =   1000
      Left            =   2520
      Top             =   3240
   End
   Begin VelkastProbeLib.ProbeCtrl prbLevel 
      Height          =   375
      Left            =   2760
      TabIndex        =   12
      Top             =   2280
      Width           =   1500
      _ExtentX        =   2646
      _ExtentY        =   661
      _Version        =   65536
      Caption         =   "Level"
      Counter         =   42
      BackColor       =   12648447
      Scale           =   2.5
      BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851} 
         Name            =   "Arial"
         Size            =   8.25
         Charset         =   0
         Weight          =   400
         Underline       =   -1  'True
         Italic          =   0   'False
         Strikethrough   =   0   'False
      EndProperty
   End
   Begin VB.Menu mnuFile 
      Caption         =   "&File"
      Begin VB.Menu mnuFileExit 
         Caption         =   "E&xit"
      End
   End
End
Attribute VB_Name = "frmControls"
Attribute VB_GlobalNameSpace = False
Option Explicit

Private Sub cmdOK_Click()
    ' The form's code is never read: "unterminated, Begin End $
    Unload Me
End Sub
