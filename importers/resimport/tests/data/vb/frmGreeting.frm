VERSION 5.00
Begin VB.Form frmGreeting 
   Caption         =   "Greeting"
   ClientHeight    =   1500
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   3000
   Begin VB.CommandButton cmdHello 
      Caption         =   "Hello"
      Height          =   375
      Left            =   120
      TabIndex        =   1
      Top             =   840
      Width           =   1215
   End
   Begin VB.Label lblGreeting 
      Caption         =   "Say hello"
      Height          =   255
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   2700
   End
End
Attribute VB_Name = "frmGreeting"
Attribute VB_GlobalNameSpace = False
Option Explicit

Private Sub cmdHello_Click()
	lblGreeting.Caption = "Hello & welcome"
End Sub
