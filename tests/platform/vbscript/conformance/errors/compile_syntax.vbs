Dim x
x = (1 +
'! compile_syntax.vbs(2, 9) Microsoft VBScript compilation error: Expected expression
