' Alignment rules of the bundled classes, templates and a cleric's alignment
' domains. The main window's alignment list stays the user's choice (a class's
' "Alignment" tag only presets it when the class is chosen); these rules keep
' a generated character within the alignments its template, classes and
' domains allow, whatever the list gave. An alignment outside them becomes
' the allowed one nearest to it, a step at a time on the law-chaos and the
' good-evil axis (a chaotic good monk becomes lawful good), and the main
' window says so. A rule that no alignment left by the earlier ones fits is
' not kept, and the main window says that too. Templates call
' KeepAlignmentWithin from their script; classbase.vbs calls
' KeepClassAlignments when the first class is set up, before any class level
' is built.

' The alignments a bundled class, template or alignment domain ("Good
' domain") allows, as a colon list of abbreviations ("LG", "N", "CE"); empty
' when it allows any.
Function AlignmentRule(name)
    Select Case LCase(Trim(name))
        Case "paladin": AlignmentRule = ":LG:"
        Case "monk", "law domain": AlignmentRule = ":LG:LN:LE:"
        Case "barbarian", "bard": AlignmentRule = ":NG:CG:N:CN:NE:CE:"
        Case "druid": AlignmentRule = ":NG:LN:N:CN:NE:"
        Case "celestial", "good domain": AlignmentRule = ":LG:NG:CG:"
        Case "fiendish", "evil domain": AlignmentRule = ":LE:NE:CE:"
        Case "chaos domain": AlignmentRule = ":CG:CN:CE:"
        Case Else: AlignmentRule = ""
    End Select
End Function

' A template's (or a class's own) rule: the alignments allowed narrow to
' those of rule, a colon list, and the character's alignment moves into them.
' A class of the user's may call it from its set-up script:
' KeepAlignmentWithin "Duelist", ":LG:LN:LE:".
Sub KeepAlignmentWithin(name, rule)
    If Not AlignmentNarrowed(name, rule) Then AlignmentConflict name
    MoveIntoAllowedAlignments
End Sub

' The rules of every class chosen for the character, in row order, and of a
' cleric's chosen Good, Evil, Law or Chaos domain (one that fits no
' alignment left is left out by the cleric's script); then the character's
' alignment moves into what they allow. Runs once a run.
Sub KeepClassAlignments()
    Dim slot, name, domain, domainRule
    If Designer.GetTDS("Alignment", "Classes", "") <> "" Then Exit Sub
    Designer.AddTDS "Alignment", "Classes", "kept"
    For slot = 0 To 7
        name = NPC.GetClassName(slot)
        If name <> "" Then
            If Not AlignmentNarrowed(name, AlignmentRule(name)) Then AlignmentConflict name
            If LCase(name) = "cleric" Then
                For Each domain In Split(Designer.GetTDS("NPC", "Domains", ""), ":")
                    domainRule = Trim(domain) & " domain"
                    AlignmentNarrowed domainRule, AlignmentRule(domainRule)
                Next
            End If
        End If
    Next
    MoveIntoAllowedAlignments
End Sub

' Narrows the alignments allowed so far (kept in the store; none kept: any)
' to those of the named rule (empty: any). False, with nothing changed, when
' none would be left.
Function AlignmentNarrowed(name, rule)
    Dim allowed, kept
    AlignmentNarrowed = True
    If rule = "" Then Exit Function
    allowed = Designer.GetTDS("Alignment", "Allowed", "")
    kept = rule
    If allowed <> "" Then kept = AlignmentsInBoth(allowed, rule)
    If kept = "" Then
        AlignmentNarrowed = False
        Exit Function
    End If
    ' The store's last entry of a key is the one read.
    Designer.AddTDS "Alignment", "Allowed", kept
    If allowed = "" Then
        Designer.AddTDS "Alignment", "RuledBy", name
    Else
        Designer.AddTDS "Alignment", "RuledBy", Designer.GetTDS("Alignment", "RuledBy", "") & "/" & name
    End If
End Function

Sub AlignmentConflict(name)
    NPC.IncludeClass "notices.vbs"
    AddNotice name & ": no alignment fits both " & name & " and " & Designer.GetTDS("Alignment", "RuledBy", "")
End Sub

' An alignment outside those allowed becomes the allowed one nearest to it.
Sub MoveIntoAllowedAlignments()
    Dim allowed, moved
    allowed = Designer.GetTDS("Alignment", "Allowed", "")
    If allowed = "" Or InStr(allowed, ":" & NPC.Alignment & ":") > 0 Then Exit Sub
    moved = NearestAlignment(NPC.Alignment, allowed)
    If NPC.Alignment <> "" Then
        NPC.IncludeClass "notices.vbs"
        AddNotice Designer.GetTDS("Alignment", "RuledBy", "") & ": alignment " & moved & " in place of " & NPC.Alignment
    End If
    NPC.Alignment = moved
End Sub

' The entries of colon list a that colon list b holds too, as a colon list.
Function AlignmentsInBoth(a, b)
    Dim entry, both
    both = ""
    For Each entry In Split(a, ":")
        If entry <> "" And InStr(b, ":" & entry & ":") > 0 Then both = both & entry & ":"
    Next
    If both <> "" Then both = ":" & both
    AlignmentsInBoth = both
End Function

' The entry of a colon list of alignments fewest steps from alignment, one
' of the nearest drawn at random; any entry for an alignment without a place.
Function NearestAlignment(alignment, list)
    Dim entry, steps, fewest, nearest, count
    fewest = 99
    nearest = ""
    For Each entry In Split(list, ":")
        If entry <> "" Then
            steps = AlignmentSteps(alignment, entry)
            If steps < fewest Then
                fewest = steps
                nearest = entry
                count = 1
            ElseIf steps = fewest Then
                count = count + 1
                If Designer.RandomDice("1d" & count) = 1 Then nearest = entry
            End If
        End If
    Next
    NearestAlignment = nearest
End Function

' Steps between two alignments: law-chaos steps plus good-evil steps; 4
' when one of them has no place on the two axes.
Function AlignmentSteps(a, b)
    Dim pa, pb
    pa = AlignmentPlace(a)
    pb = AlignmentPlace(b)
    If pa < 0 Or pb < 0 Then
        AlignmentSteps = 4
    Else
        AlignmentSteps = Abs(pa \ 3 - pb \ 3) + Abs(pa Mod 3 - pb Mod 3)
    End If
End Function

' 3 times the law-chaos place (lawful 0, neutral 1, chaotic 2) plus the
' good-evil place (good 0, neutral 1, evil 2) of an abbreviation ("N" is
' neutral on both); -1 for any other text.
Function AlignmentPlace(alignment)
    Dim letters, law, moral
    AlignmentPlace = -1
    letters = UCase(Trim(alignment))
    If letters = "N" Then letters = "NN"
    If Len(letters) <> 2 Then Exit Function
    law = InStr("LNC", Left(letters, 1)) - 1
    moral = InStr("GNE", Right(letters, 1)) - 1
    If law >= 0 And moral >= 0 Then AlignmentPlace = 3 * law + moral
End Function
