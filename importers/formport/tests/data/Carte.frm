VERSION 5.00
Begin VB.Form frmCarte 
   Caption         =   "Mènu du jour"
   ClientHeight    =   1500
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   3000
   Begin VB.Label lblPlat 
      Caption         =   "Crème brûlée"
      Height          =   255
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   2700
   End
End
Attribute VB_Name = "frmCarte"
