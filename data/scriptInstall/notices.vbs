' The main window's notice: every text the scripts give in a run, the
' earlier first, joined with "; "; a text given again shows once. The texts
' are kept in the text-data store, which the scripts of every engine reach
' and each run empties. Rule scripts pull this file in with
' NPC.IncludeClass "notices.vbs" before they call AddNotice, and the
' equipment scripts with Equipment.Include "notices.vbs".
Sub AddNotice(text)
    Dim shown
    shown = Designer.GetTDS("Notice", "Shown", "")
    If InStr("; " & shown & "; ", "; " & text & "; ") > 0 Then Exit Sub
    If shown <> "" Then shown = shown & "; "
    shown = shown & text
    ' The store's last entry of a key is the one read.
    Designer.AddTDS "Notice", "Shown", shown
    Designer.PRCFailedtoQualify shown
End Sub
