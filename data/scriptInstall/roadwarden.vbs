' Roadwarden Scout: prestige class. Outriders who keep the trade roads of
' Emberhold free of bandits. Five levels.
' RoadwardenPreReq runs before any class levels are built: the character
' needs five levels of rogue or ranger.
Sub RoadwardenPreReq(slot, level)
    If NPC.IsClass("Rogue") + NPC.IsClass("Ranger") < 5 Then
        NPC.IncludeClass "notices.vbs"
        AddNotice "Roadwarden Scout needs 5 rogue or ranger levels"
        level = 0
    End If
End Sub

Sub RoadwardenSetup(slot, level)
    If level < 1 Then Exit Sub
    NPC.IncludeClass "classbase.vbs"
    ClassBase slot, "Sct", "Roadwarden Scout", level, "d8", "reflex"
    ClassSkillNames "Roadwarden Scout", "Climb:Hide:Jump:Knowledge (Geography):Listen:Move Silently:Ride:Search:Spot:" & _
        "Survival:Use Rope", "Craft:Profession"
    ClassArmour 1, 0
    ClassWeaponProficiency "Roadwarden Scout", "Simple:Martial"
    Designer.AddWeapons "Short Sword, Shortbow, Light Crossbow", "common"
End Sub

Sub RoadwardenLevelUp()
    Dim level
    level = NPC.WorkingClassLevel
    ClassLevelNumbers "Average", "reflex"
    ClassAbilityGain Array("Dex")
    If level = 1 Then
        ClassQuality "swift stride", 0
        NPC.AlterMovement "ground", 10
    End If
    If level Mod 2 = 0 Then ClassUses "Sneak Attack", NPC.AbilityPer("Sneak Attack") + 1, "d6"
    If level = 3 Then ClassQuality "roadwise", 0
    If level = 5 Then ClassQuality "ambush sense", 0
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Roadwarden Scout", 6
    ClassFeats 0
End Sub
