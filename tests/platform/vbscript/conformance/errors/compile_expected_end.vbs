WScript.Echo "compile errors stop before anything runs"
If True Then
    WScript.Echo "x"
'! compile_expected_end.vbs(5, 1) Microsoft VBScript compilation error: Expected 'End'
