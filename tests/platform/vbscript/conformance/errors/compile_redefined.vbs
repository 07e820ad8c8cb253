Dim a
Dim a
'! compile_redefined.vbs(2, 5) Microsoft VBScript compilation error: Name redefined
