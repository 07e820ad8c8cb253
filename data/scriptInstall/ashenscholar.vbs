' Ashen Scholar: prestige class. Arcanists who study the ash of burnt
' libraries for the spells that fire could not destroy. Five levels; every
' level adds a caster level to the character's arcane class.
' AshenscholarPreReq runs before any class levels are built: the character
' needs five levels of wizard or sorcerer.
Dim AshenSlot

Sub AshenscholarPreReq(slot, level)
    If NPC.IsClass("Wizard") + NPC.IsClass("Sorcerer") < 5 Then
        NPC.IncludeClass "notices.vbs"
        AddNotice "Ashen Scholar needs 5 wizard or sorcerer levels"
        level = 0
    End If
End Sub

Sub AshenscholarSetup(slot, level)
    If level < 1 Then Exit Sub
    NPC.IncludeClass "classbase.vbs"
    ClassBase slot, "Ash", "Ashen Scholar", level, "d4", "will"
    ClassSkillNames "Ashen Scholar", "Concentration:Decipher Script:Spellcraft", "Craft:Knowledge:Profession"
    ClassWeaponProficiency "Ashen Scholar", ""
    AshenSlot = slot
    Designer.SelectEffectiveLevelClass slot, "arcane", ""
End Sub

Sub AshenscholarLevelUp()
    Dim level
    level = NPC.WorkingClassLevel
    ClassLevelNumbers "Poor", "will"
    ClassAbilityGain Array("Int")
    If level = 1 Then ClassQuality "cinder sight", 0
    If level = 3 Then NPC.SetQuality "fire", "resistance", "10", "", "add"
    If level = 5 Then ClassQuality "phoenix recall", 0
    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3
    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \ 2
    Designer.ClassSkills "Ashen Scholar", 2
    If Designer.HasEffectiveClass("arcane", "") Then Designer.EffectiveLevel "Ashen Scholar", "arcane", 1, False
    ClassFeats 0
End Sub
