VERSION 5.00
Begin VB.Form frmSideText 
   ClientHeight    =   1500
   ClientWidth     =   3000
   Begin VB.TextBox txtRaw 
      Height          =   975
      Left            =   120
      MultiLine       =   -1  'True
      Text            =   $"SideText.frx":0000
      Top             =   120
      Width           =   2700
   End
End
