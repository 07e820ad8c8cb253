' With blocks, Call, calls without parentheses, Sub and Function, Exit Sub/Function.
Class Box
    Public Width, Height
    Public Function Area()
        Area = Width * Height
    End Function
End Class
Dim b
Set b = New Box
With b
    .Width = 3
    .Height = 4
    WScript.Echo .Area()
End With
'= 12
Sub Show(a, b)
    WScript.Echo a & "-" & b
End Sub
Show 1, 2
'= 1-2
Call Show(3, 4)
'= 3-4
Show (5), 6
'= 5-6
Function Early(x)
    Early = "start"
    If x Then Exit Function
    Early = "end"
End Function
WScript.Echo Early(True), Early(False)
'= start end
Sub Quiet(x)
    If x Then Exit Sub
    WScript.Echo "not quiet"
End Sub
Quiet True
Quiet False
'= not quiet
Function NoArgs
    NoArgs = "called"
End Function
WScript.Echo NoArgs, NoArgs()
'= called called
Stop
WScript.Echo "after stop"
'= after stop
Class Guarded
    Private m_v
    Public Property Get V()
        V = "unset"
        If IsEmpty(m_v) Then Exit Property
        V = m_v
    End Property
    Public Property Let V(x)
        If x < 0 Then Exit Property
        m_v = x
    End Property
End Class
Dim gp
Set gp = New Guarded
WScript.Echo gp.V
'= unset
gp.V = -1 : WScript.Echo gp.V
'= unset
gp.V = 3 : WScript.Echo gp.V
'= 3
Public Function PubF() : PubF = "public" : End Function
Private Sub PrivS() : WScript.Echo "private" : End Sub
WScript.Echo PubF : PrivS
'= public
'= private
