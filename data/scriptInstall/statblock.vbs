' Stat-block formats. Each format procedure builds the block text from the
' finished creature record ("NPC") and hands it to QXMain.DisplayNPCStatBlock.

Function Entry(label, value)
    If Trim(value) = "" Then
        Entry = ""
    Else
        Entry = "<b>" & label & ":</b> " & value & vbCrLf
    End If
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

' The notes: companions' blocks first, then any personal information, without
' the trailing breaks that join them.
Function Notes()
    Dim text
    text = Trim(NPC.NPCInfo)
    Do While Right(text, 4) = "<br>"
        text = Trim(Left(text, Len(text) - 4))
    Loop
    Notes = text
End Function

Sub StandardBlock()
    Dim text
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
    text = text & Entry("Base Atk", NPC.base_attack & "; Grp " & NPC.grapple)
    text = text & Entry("Attack", NPC.attack)
    text = text & Entry("Full Attack", FullAttack())
    text = text & Entry("Space/Reach", SpaceReach())
    text = text & Entry("Special Attacks", NPC.NPCSA)
    text = text & Entry("Special Qualities", NPC.NPCSQ)
    text = text & Entry("Aura", NPC.Aura)
    text = text & Entry("Weakness", NPC.Weakness)
    text = text & Entry("Spell-Like Abilities", NPC.NPCSLA)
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
    text = text & Entry("Notes", Notes())
    QXMain.DisplayNPCStatBlock text
End Sub

' One short paragraph: the figures a game master needs at the table.
Sub CompactBlock()
    Dim text
    text = "<b><Name></b>: " & NPC.NPCRace & " " & NPC.NPCClass & "; "
    text = text & Brief("CR", NPC.challenge_rating)
    text = text & Brief("HD", NPC.hit_dice)
    text = text & Brief("Init", NPC.Initiative)
    text = text & Brief("Spd", NPC.speed)
    text = text & Brief("AC", NPC.armor_class)
    text = text & Brief("BAB", NPC.base_attack & "; Grp " & NPC.grapple)
    text = text & Brief("Atk", FullAttack())
    text = text & Brief("SA", NPC.NPCSA)
    text = text & Brief("SQ", NPC.NPCSQ)
    text = text & Brief("AL", NPC.Alignment)
    text = text & Brief("SV", NPC.saves)
    text = text & Brief("", NPC.abilities)
    text = text & Brief("Skills", NPC.skills)
    text = text & Brief("Feats", NPC.Feats)
    text = text & Brief("Spells", NPC.NPCSpells)
    text = text & Brief("Possessions", NPC.NPCPossessions)
    QXMain.DisplayNPCStatBlock text
End Sub

Function Brief(label, value)
    If Trim(value) = "" Then
        Brief = ""
    ElseIf label = "" Then
        Brief = value & "; "
    Else
        Brief = label & " " & value & "; "
    End If
End Function

' The display step hands every block through here before showing it.
Function ValueCorrection(text)
    ValueCorrection = text
End Function

Sub LastCall()
End Sub
