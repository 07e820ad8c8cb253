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
    text = text & Entry("Spell-Like Abilities", NPC.NPCSLA)
    text = text & Entry("Spells", NPC.NPCSpells)
    text = text & Entry("Spellbook", NPC.SpellBook)
    text = text & Entry("Abilities", NPC.abilities)
    text = text & Entry("Skills", NPC.skills)
    text = text & Entry("Feats", NPC.Feats)
    text = text & Entry("Possessions", NPC.NPCPossessions)
    text = text & Entry("Alignment", NPC.Alignment)
    text = text & Entry("Challenge Rating", NPC.challenge_rating)
    QXMain.DisplayNPCStatBlock text
End Sub

' The display step hands every block through here before showing it.
Function ValueCorrection(text)
    ValueCorrection = text
End Function

Sub LastCall()
End Sub
