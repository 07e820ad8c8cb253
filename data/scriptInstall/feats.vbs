' Procedures that feat clauses call by name (RunScript=<procedure>). A
' procedure answers 0 when the feat may be taken and 1 when it may not.

' Extra Turning and Improved Turning need the power to turn or rebuke undead.
Function TurnsUndead()
    If NPC.CheckSA("Turn Undead") Or NPC.CheckSA("Rebuke Undead") Then
        TurnsUndead = 0
    Else
        TurnsUndead = 1
    End If
End Function

' Natural Spell needs wild shape.
Function HasWildShape()
    If NPC.CheckSA("Wild Shape") Then HasWildShape = 0 Else HasWildShape = 1
End Function

' Rapid Reload is taken with a hand, light or heavy crossbow the character
' carries and has not chosen yet; carrying other crossbows only, it is not
' taken. A character carrying no crossbow is one whose weapon designer chose
' a crossbow, armed after the feats: the feat's Detail clause keeps to that.
Function CarriedCrossbow()
    Dim name, carried
    carried = False
    For Each name In Array("Hand Crossbow", "Light Crossbow", "Heavy Crossbow", "Repeating Light Crossbow", "Repeating Heavy Crossbow")
        If NPC.HasWeapon(name) Then
            carried = True
            If InStr(name, "Repeating") = 0 And Not NPC.CheckNPCFeatdetail("Rapid Reload", name) Then
                Designer.AddFeatDetail name
                CarriedCrossbow = 0
                Exit Function
            End If
        End If
    Next
    If carried Then CarriedCrossbow = 1 Else CarriedCrossbow = 0
End Function

' Stunning Fist: once a day per four character levels (at least once); a
' monk stuns once a day per monk level and once more per four levels of her
' other classes. The uses are settled at the end of generation, when every
' level is in place.
Function StunningFistUses()
    If Not NPC.CheckSA("Stunning Fist") Then NPC.SetAbility "Stunning Fist", "feat", "1", "day", ""
    Designer.RegisterFunction "feats.vbs", "StunningFistFinalUses", "", "End", ""
    StunningFistUses = 0
End Function

Sub StunningFistFinalUses()
    Dim monk, uses
    monk = NPC.IsClass("Monk")
    uses = monk + (NPC.WorkingNPCLevel - monk) \ 4
    If uses < 1 Then uses = 1
    ' A monk's belt gives one more.
    If Equipment.CheckPossessionbyName("<i>Monk's Belt</i>") Then uses = uses + 1
    NPC.AddAbility "Stunning Fist", uses - NPC.AbilityPer("Stunning Fist"), "day"
End Sub

' Feats whose bonus goes to a skill that needs training: the bonus is settled
' at the end of generation and only a skill with ranks gets it, so a skill
' the character cannot use stays out of the block.
Function TrainedSkillFeats()
    Designer.RegisterFunction "feats.vbs", "TrainedSkillFeatBonuses", "", "End", ""
    TrainedSkillFeats = 0
End Function

Sub TrainedSkillFeatBonuses()
    TrainedSkillFeat "Acrobatic", "Tumble"
    TrainedSkillFeat "Animal Affinity", "Handle Animal"
    TrainedSkillFeat "Deft Hands", "Sleight of Hand"
    TrainedSkillFeat "Diligent", "Decipher Script"
    TrainedSkillFeat "Magical Aptitude", "Spellcraft"
    TrainedSkillFeat "Magical Aptitude", "Use Magic Device"
    TrainedSkillFeat "Nimble Fingers", "Disable Device"
    TrainedSkillFeat "Nimble Fingers", "Open Lock"
End Sub

Sub TrainedSkillFeat(feat, skill)
    If Designer.gCheckFeat(feat) And Designer.HasSkillRanks(skill) Then Designer.SkillFeatBonus skill, 2, "+2 " & feat
End Sub

' Weapon Finesse: an unarmed strike and a natural weapon are light weapons,
' so they take Dexterity when it does better than Strength. Settled at the
' end of generation, when the weapons and ability scores are final.
Function FinesseUnarmedAndNatural()
    Designer.RegisterFunction "feats.vbs", "FinesseUnarmedAndNaturalWeapons", "", "End", ""
    FinesseUnarmedAndNatural = 0
End Function

Sub FinesseUnarmedAndNaturalWeapons()
    If NPC.GetStatBonus("Dex") <= NPC.GetStatBonus("Str") Then Exit Sub
    NPC.ModWeapon "unarmed", "primstat", "Dex"
    NPC.ModWeapon "natural", "primstat", "Dex"
End Sub
