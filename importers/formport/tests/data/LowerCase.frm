VERSION 5.00
begin VB.Form Form1 
   Caption         =   "Form1"
End
