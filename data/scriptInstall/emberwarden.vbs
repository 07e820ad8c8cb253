' Emberhold Warden: prestige class. Sworn defenders of the hearth-towns, who
' hold a gate or a bridge against any odds. Five levels.
' EmberwardenPreReq runs before any class levels are built: the character
' needs five levels of a class that fights in the front line.
Sub EmberwardenPreReq(slot, level)
    Dim martial
    martial = NPC.IsClass("Fighter") + NPC.IsClass("Paladin") + NPC.IsClass("Barbarian") + NPC.IsClass("Ranger")
    If martial < 5 Then
        NPC.IncludeClass "notices.vbs"
        AddNotice "Emberhold Warden needs 5 levels of a fighting class"
        level = 0
    End If
End Sub

Sub EmberwardenSetup(slot, level)
    If level < 1 Then Exit Sub
    NPC.IncludeClass "classbase.vbs"
    ClassBase slot, "Wdn", "Emberhold Warden", level, "d10", "fort will"
    ClassSkillNames "Emberhold Warden", "Climb:Intimidate:Jump:Listen:Ride:Sense Motive:Spot:Survival:Swim", "Craft"
    ClassArmour 3, 1
    ClassWeaponProficiency "Emberhold Warden", "Simple:Martial"
    Designer.AddWeapons "Longsword, Warhammer, Heavy Mace", "common"
End Sub

Sub EmberwardenLevelUp()
    Dim level
    level = NPC.WorkingClassLevel
    ClassLevelNumbers "Good", "fort will"
    ClassAbilityGain Array("Con")
    If level Mod 2 = 1 Then ClassUses "Warden's Stand", (level + 1) \ 2, "day"
    If level = 2 Then ClassQuality "hearthward aura", 0
    If level = 4 Then ClassDamageReduction 2
    If level = 5 Then ClassQuality "unbroken gate", 0
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Emberhold Warden", 2
    ClassFeats 0
End Sub
