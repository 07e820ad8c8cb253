' Globals made one after another at run time stay found, in any case of their
' names, however many there are, beside names that differ only past ASCII.
Dim i
For i = 1 To 300
    ExecuteGlobal "Dim Item" & i & " : ITEM" & i & " = " & i * 2
Next
Dim total
total = 0
For i = 1 To 300
    total = total + Eval("item" & i)
Next
WScript.Echo total, Eval("iTeM150"), TypeName(Eval("Item301"))
'= 90300 300 Empty
ExecuteGlobal "Dim Größe, GRÖSSEN : größe = 1 : grössen = 2"
ExecuteGlobal "Function Ärger() : Ärger = ""ä"" : End Function"
WScript.Echo GRÖßE, gröSSen, äRGER(), ärger, TypeName(Größen)
'= 1 2 ä ä Empty
