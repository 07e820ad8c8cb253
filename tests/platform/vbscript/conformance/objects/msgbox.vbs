' MsgBox and InputBox go to the host's callbacks (the driver's test double).
Dim answer
answer = MsgBox("Continue?", vbYesNo, "Title")
WScript.Echo answer = vbOK
'= MsgBox: Continue?
'= True
MsgBox "plain"
'= MsgBox: plain
WScript.Echo InputBox("Name?", "Title", "default")
'= InputBox: Name?
'= default
WScript.Echo ScriptEngine, ScriptEngineMajorVersion & "." & ScriptEngineMinorVersion
'= VBScript 5.8
WScript.Echo ScriptEngineBuildVersion > 0
'= True
