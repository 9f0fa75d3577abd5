VERSION 5.00
begin VB.Form frmBroken
   Caption         =   "Broken"
End
Attribute VB_Name = "frmBroken"
