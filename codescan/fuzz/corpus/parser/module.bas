Private m_n As Long
Public Function Calc(x As Long) As Long
End Function
