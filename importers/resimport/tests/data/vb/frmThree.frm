VERSION 5.00
Begin VB.Form frmThree End
Attribute VB_Name = "frmThree"
