' Stat-block formats. Each format procedure builds the block text from the
' finished creature record ("NPC") and hands it to QXMain.DisplayNPCStatBlock.

' A field as a reader wants it: one line end (a CR LF or a "<br>") where
' several follow each other and none in front, so no empty line, single
' blanks, none at either end of a line, none just inside parentheses or
' before a comma, one between two brackets. A CR alone is no line end: the
' spell lines close with one.
Function Tidy(value)
    Dim text
    text = Replace(Replace(Trim(value), vbCrLf, vbLf), vbCr, "")
    text = Replace(text, vbLf, vbCrLf)
    text = Replace(text, ")(", ") (")
    Do While InStr(text, "  ") > 0
        text = Replace(text, "  ", " ")
    Loop
    text = Replace(text, " " & vbCrLf, vbCrLf)
    text = Replace(text, vbCrLf & " ", vbCrLf)
    Do While InStr(text, vbCrLf & vbCrLf) > 0
        text = Replace(text, vbCrLf & vbCrLf, vbCrLf)
    Loop
    If Left(text, 2) = vbCrLf Then text = Mid(text, 3)
    text = Replace(text, vbCrLf & "<br>", "<br>")
    text = Replace(text, " <br>", "<br>")
    text = Replace(text, "<br> ", "<br>")
    text = Replace(text, "<br>" & vbCrLf, "<br>")
    Do While InStr(text, "<br><br>") > 0
        text = Replace(text, "<br><br>", "<br>")
    Loop
    text = Replace(text, "( ", "(")
    text = Replace(text, " )", ")")
    text = Replace(text, " ,", ",")
    Tidy = Trim(text)
End Function

' The text without the line breaks that close it.
Function WithoutClosingBreaks(value)
    Dim text
    text = Tidy(value)
    Do
        If Right(text, 4) = "<br>" Then
            text = Trim(Left(text, Len(text) - 4))
        ElseIf Right(text, 2) = vbCrLf Then
            text = Trim(Left(text, Len(text) - 2))
        Else
            Exit Do
        End If
    Loop
    WithoutClosingBreaks = text
End Function

Function Entry(label, value)
    Dim text
    text = WithoutClosingBreaks(value)
    If text = "" Then
        Entry = ""
    Else
        Entry = "<b>" & label & ":</b> " & text & vbCrLf
    End If
End Function

' A field that opens with its own label in bold ("<b>Spell-Like Abilities</b>
' (CL 3) 1/day - ...") without it: the entry gives the label.
Function WithoutOwnLabel(value, label)
    Dim text, own
    text = Trim(value)
    own = "<b>" & label & "</b>"
    If Left(text, Len(own)) = own Then text = Trim(Mid(text, Len(own) + 1))
    WithoutOwnLabel = text
End Function

' ---- Full attacks with extra attacks ----
' Rapid Shot and a monk's flurry of blows are full attacks of their own: a
' weapon's plain full attack with more attacks at its first bonus and a
' modifier on every attack. Each follows the plain one it changes, in the
' record too, so every view of the block shows it. What the character can do
' comes from the text-data store ("Attacks"): the crossbows that shoot once a
' round (equipment.vbs) and a monk's flurry (monk.vbs). A block shown before
' any character was generated (no store yet) gets none.
Sub ExtraAttackOptions()
    Dim count, modifier
    On Error Resume Next
    If InStr(NPC.Melee & NPC.Ranged, " rapid shot ") > 0 Or InStr(NPC.Melee & NPC.Ranged, " flurry of blows ") > 0 Then Exit Sub
    If Designer.gCheckFeat("Rapid Shot") Then
        NPC.Ranged = WithExtraAttacks(NPC.Ranged, "rapid shot", 1, -2, "", Designer.GetTDS("Attacks", "OnceARound", ""))
    End If
    count = CInt(Designer.GetTDS("Attacks", "FlurryAttacks", "0"))
    If count > 0 Then
        modifier = CInt(Designer.GetTDS("Attacks", "FlurryModifier", "0"))
        NPC.Melee = WithExtraAttacks(NPC.Melee, "flurry of blows", count, modifier, Designer.GetTDS("Attacks", "FlurryWeapons", ""), "")
        NPC.Ranged = WithExtraAttacks(NPC.Ranged, "flurry of blows", count, modifier, Designer.GetTDS("Attacks", "FlurryWeapons", ""), "")
    End If
End Sub

' The alternatives of a full-attack field, each weapon's own attack followed
' by its extra-attack one when the weapon is one of onlyWith (a colon list;
' empty: any) and none of notWith. An attack with two weapons gets none, and
' an extra-attack one gets no other.
Function WithExtraAttacks(field, optionName, count, modifier, onlyWith, notWith)
    Dim alternatives, i, text, extra, plain
    If Trim(field) = "" Then
        WithExtraAttacks = field
        Exit Function
    End If
    alternatives = Split(field, " or ")
    text = ""
    For i = 0 To UBound(alternatives)
        If text <> "" Then text = text & " or "
        text = text & alternatives(i)
        plain = InStr(alternatives(i), " and ") = 0 And InStr(alternatives(i), " rapid shot ") = 0 _
                And InStr(alternatives(i), " flurry of blows ") = 0
        If plain And UsesWeapon(alternatives(i), onlyWith, True) And Not UsesWeapon(alternatives(i), notWith, False) Then
            extra = ExtraAttackOption(alternatives(i), optionName, count, modifier)
            If extra <> "" Then text = text & " or " & extra
        End If
    Next
    WithExtraAttacks = text
End Function

' Whether the attack is made with a weapon of the colon list, the weapon
' names compared as whole words in any case; an empty list answers whenEmpty.
' A repeating crossbow is not the crossbow of its name.
Function UsesWeapon(attack, weapons, whenEmpty)
    Dim words, name
    UsesWeapon = whenEmpty
    If Replace(weapons, ":", "") = "" Then Exit Function
    UsesWeapon = False
    words = LCase(Replace(Replace(attack, "<i>", " "), "</i>", " "))
    words = " " & Replace(Replace(Replace(words, "(", " "), ")", " "), ",", " ") & " "
    For Each name In Split(LCase(weapons), ":")
        If name <> "" And InStr(words, " " & name & " ") > 0 And InStr(words, " repeating " & name & " ") = 0 Then UsesWeapon = True
    Next
End Function

' The attack with its run of bonuses ("+6/+1", the last before the damage)
' changed: count more attacks at the first bonus and every attack raised by
' modifier, the option's name after the run. "" when it has no such run.
Function ExtraAttackOption(attack, optionName, count, modifier)
    Dim words, i, found, bonuses, run, k
    ExtraAttackOption = ""
    words = Split(attack, " ")
    found = -1
    For i = 0 To UBound(words)
        If Left(words(i), 1) = "(" Then Exit For
        If IsBonusRun(words(i)) Then found = i
    Next
    If found < 0 Then Exit Function
    bonuses = Split(words(found), "/")
    run = ""
    For k = 1 To count
        run = run & SignedBonus(CInt(bonuses(0)) + modifier) & "/"
    Next
    For k = 0 To UBound(bonuses)
        run = run & SignedBonus(CInt(bonuses(k)) + modifier)
        If k < UBound(bonuses) Then run = run & "/"
    Next
    words(found) = run & " " & optionName
    ExtraAttackOption = Join(words, " ")
End Function

' "+6/+1", "-2", "+0": attack bonuses separated by "/".
Function IsBonusRun(word)
    Dim part
    IsBonusRun = False
    If word = "" Then Exit Function
    For Each part In Split(word, "/")
        If Len(part) < 2 Then Exit Function
        If Left(part, 1) <> "+" And Left(part, 1) <> "-" Then Exit Function
        If Not IsNumeric(Mid(part, 2)) Or InStr(part, ".") > 0 Then Exit Function
    Next
    IsBonusRun = True
End Function

Function SignedBonus(value)
    If value >= 0 Then SignedBonus = "+" & value Else SignedBonus = CStr(value)
End Function

' The melee and ranged full attacks as alternatives.
Function FullAttack()
    If Trim(NPC.Melee) = "" Or Trim(NPC.Ranged) = "" Then
        FullAttack = Trim(NPC.Melee & NPC.Ranged)
    Else
        FullAttack = NPC.Melee & " or " & NPC.Ranged
    End If
End Function

Function SpaceReach()
    If Trim(NPC.Space & NPC.Reach) = "" Then
        SpaceReach = ""
    Else
        SpaceReach = NPC.Space & "/" & NPC.Reach
    End If
End Function

' The base attack with its sign ("+0" too), and the grapple.
Function BaseAttack()
    Dim value
    value = CLng(NPC.base_attack)
    If value >= 0 Then value = "+" & value
    BaseAttack = value & "; Grp " & NPC.grapple
End Function

' The Game Ready Card takes the senses from their own field of the record.
Sub CardFields()
    NPC.SenseLine = NPC.NPCSenses
End Sub

Sub StandardBlock()
    Dim text
    CardFields
    ExtraAttackOptions
    text = "<b><Name></b>" & vbCrLf
    text = text & NPC.NPCRace & " " & NPC.NPCClass & vbCrLf
    text = text & NPC.mdescriptor & vbCrLf
    text = text & Entry("Hit Dice", NPC.hit_dice)
    text = text & Entry("Initiative", NPC.Initiative)
    text = text & Entry("Speed", NPC.speed)
    text = text & Entry("Senses", NPC.NPCSenses)
    text = text & Entry("Languages", NPC.NPCLanguages)
    text = text & Entry("AC", NPC.armor_class)
    text = text & Entry("Saves", NPC.saves)
    text = text & Entry("Base Atk", BaseAttack())
    text = text & Entry("Attack", NPC.attack)
    text = text & Entry("Full Attack", FullAttack())
    text = text & Entry("Space/Reach", SpaceReach())
    text = text & Entry("Special Attacks", NPC.NPCSA)
    text = text & Entry("Special Qualities", NPC.NPCSQ)
    text = text & Entry("Aura", NPC.Aura)
    text = text & Entry("Weakness", NPC.Weakness)
    text = text & Entry("Spell-Like Abilities", WithoutOwnLabel(NPC.NPCSLA, "Spell-Like Abilities"))
    text = text & Entry("Spells", NPC.NPCSpells)
    text = text & Entry("Spellbook", NPC.SpellBook)
    text = text & Entry("Abilities", NPC.abilities)
    text = text & Entry("Skills", NPC.skills)
    text = text & Entry("Feats", NPC.Feats)
    text = text & Entry("Talents", NPC.NPCTalents)
    text = text & Entry("Possessions", NPC.NPCPossessions)
    text = text & Entry("Alignment", NPC.Alignment)
    text = text & Entry("Challenge Rating", NPC.challenge_rating)
    text = text & Entry("Environment", NPC.Environment)
    text = text & Entry("Organization", NPC.organization)
    text = text & Entry("Treasure", NPC.treasure)
    text = text & Entry("Advancement", NPC.advancement)
    text = text & Entry("Level Adjustment", NPC.level_adjustment)
    text = text & Entry("Notes", NPC.NPCInfo)
    QXMain.DisplayNPCStatBlock text
End Sub

' One paragraph with every figure of the Standard block, its parts separated
' by semicolons.
Sub CompactBlock()
    Dim text
    CardFields
    ExtraAttackOptions
    text = "<b><Name></b>: " & Tidy(NPC.NPCRace & " " & NPC.NPCClass)
    text = text & Brief("", NPC.mdescriptor)
    text = text & Brief("CR", NPC.challenge_rating)
    text = text & Brief("HD", NPC.hit_dice)
    text = text & Brief("Init", NPC.Initiative)
    text = text & Brief("Spd", NPC.speed)
    text = text & Brief("Senses", NPC.NPCSenses)
    text = text & Brief("Languages", NPC.NPCLanguages)
    text = text & Brief("AC", NPC.armor_class)
    text = text & Brief("BAB", BaseAttack())
    text = text & Brief("Atk", NPC.attack)
    text = text & Brief("Full Atk", FullAttack())
    text = text & Brief("Space/Reach", SpaceReach())
    text = text & Brief("SA", NPC.NPCSA)
    text = text & Brief("SQ", NPC.NPCSQ)
    text = text & Brief("Aura", NPC.Aura)
    text = text & Brief("Weakness", NPC.Weakness)
    text = text & Brief("SLA", WithoutOwnLabel(NPC.NPCSLA, "Spell-Like Abilities"))
    text = text & Brief("Spells", NPC.NPCSpells)
    text = text & Brief("Spellbook", NPC.SpellBook)
    text = text & Brief("AL", NPC.Alignment)
    text = text & Brief("SV", NPC.saves)
    text = text & Brief("", NPC.abilities)
    text = text & Brief("Skills", NPC.skills)
    text = text & Brief("Feats", NPC.Feats)
    text = text & Brief("Talents", NPC.NPCTalents)
    text = text & Brief("Possessions", NPC.NPCPossessions)
    text = text & Brief("Environment", NPC.Environment)
    text = text & Brief("Organization", NPC.organization)
    text = text & Brief("Treasure", NPC.treasure)
    text = text & Brief("Advancement", NPC.advancement)
    text = text & Brief("LA", NPC.level_adjustment)
    text = text & Brief("Notes", NPC.NPCInfo)
    If Right(text, 1) <> "." Then text = text & "."
    QXMain.DisplayNPCStatBlock text
End Sub

' "; " and the labelled value in one line, or nothing for an empty value.
Function Brief(label, value)
    Dim text
    text = OneLine(value)
    If text = "" Then
        Brief = ""
    ElseIf label = "" Then
        Brief = "; " & text
    Else
        Brief = "; " & label & " " & text
    End If
End Function

' A field's lines joined by "; ", each without the full stop that closes it.
Function OneLine(value)
    Dim lines, i, part, text
    lines = Split(Replace(Tidy(value), "<br>", vbCrLf), vbCrLf)
    text = ""
    For i = 0 To UBound(lines)
        part = WithoutFullStop(Trim(lines(i)))
        If part <> "" Then
            If text <> "" Then text = text & "; "
            text = text & part
        End If
    Next
    OneLine = text
End Function

' A closing full stop goes; the one of "ft." belongs to the word.
Function WithoutFullStop(text)
    If Right(text, 1) = "." And Right(text, 3) <> "ft." Then
        WithoutFullStop = Trim(Left(text, Len(text) - 1))
    Else
        WithoutFullStop = text
    End If
End Function

' The display step hands every block through here before showing it.
Function ValueCorrection(text)
    ValueCorrection = text
End Function

Sub LastCall()
End Sub
