Err.Raise 1234, "Rules", "Broken rule"
'! uncaught_raise.vbs(1, 1) Rules: Broken rule
