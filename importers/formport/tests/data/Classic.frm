VERSION 4.00
Begin VB.Form frmClassic 
   Caption         =   "Classic"
   ClientHeight    =   2400
   ClientLeft      =   1095
   ClientTop       =   1515
   ClientWidth     =   3600
   BeginProperty Font 
      name            =   "MS Sans Serif"
      charset         =   0
      weight          =   400
      size            =   8.25
      underline       =   0   'False
      italic          =   0   'False
      strikethrough   =   0   'False
   EndProperty
   Height          =   2805
   Left            =   1035
   LinkTopic       =   "Form1"
   ScaleHeight     =   160
   ScaleMode       =   3  'Pixel
   ScaleWidth      =   240
   Top             =   1170
   Width           =   3720
# lines that start with a hash are skipped
   Begin ComctlLib.StatusBar sbrStatus 
      Align           =   2  'Align Bottom
      Height          =   25
      Left            =   0
      TabIndex        =   2
      Top             =   135
      Width           =   240
      _ExtentX        =   6350
      _ExtentY        =   661
      SimpleText      =   ""
      _Version        =   327680
      BeginProperty Panels {0713E89E-850A-101B-AFC0-4210102A8DA7} 
         NumPanels       =   1
         BeginProperty Panel1 {0713E89F-850A-101B-AFC0-4210102A8DA7} 
            Text            =   "Ready"
            TextSave        =   ""
            Key             =   ""
            Object.Tag             =   ""
         EndProperty
      EndProperty
   End
   Begin VB.PictureBox picPanel 
      Height          =   65
      Left            =   8
      ScaleHeight     =   975
      ScaleWidth      =   2175
      TabIndex        =   0
      Top             =   8
      Width           =   149
      Begin VB.CommandButton cmdGo 
         Caption         =   "Go"
         Height          =   375
         Left            =   120
         TabIndex        =   1
         Top             =   120
         Width           =   975
      End
   End
   Begin VB.Label lblHint 
      Caption         =   "Hint"
      Height          =   17
      Left            =   168
      TabIndex        =   3
      Top             =   8
      Width           =   64
   End
End
Attribute VB_Name = "frmClassic"
