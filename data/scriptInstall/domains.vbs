' Domains: each domain's script adds the domain's spells of levels 1 to 9 to
' the class spell list of the slot that was granted the domain, and gives the
' domain's granted power. A spell with an alignment descriptor carries it in
' brackets, as "spelllist.txt" gives it. Domains that make skills class skills
' are named in Traits.vbs (DomainSkillList).
Sub AirDomainScript(slot)
    DomainSpells slot, "Obscuring Mist,Wind Wall,Gaseous Form,Air Walk,Control Winds,Chain Lightning,Control Weather,Whirlwind,Elemental Swarm"
    DomainTurning slot, "Turn Earth/Rebuke Air"
End Sub

Sub AnimalDomainScript(slot)
    DomainSpells slot, "Calm Animals,Hold Animal,Dominate Animal,Summon Nature's Ally IV,Commune with Nature,Antilife Shell,Animal Shapes,Summon Nature's Ally VIII,Shapechange"
    NPC.SetSLA "speak with animals", 0, DomainLevel(slot), "", 0, 1, "day", "", "Animal Domain"
End Sub

Sub ChaosDomainScript(slot)
    DomainSpells slot, "Protection from Law [Chaos],Shatter,Magic Circle against Law [Chaos],Chaos Hammer [Chaos],Dispel Law [Chaos],Animate Objects,Word of Chaos [Chaos],Cloak of Chaos [Chaos],Summon Monster IX"
    DomainQuality "cast chaos spells at +1 caster level"
End Sub

Sub DeathDomainScript(slot)
    DomainSpells slot, "Cause Fear,Death Knell [Evil],Animate Dead [Evil],Death Ward,Slay Living,Create Undead [Evil],Destruction,Create Greater Undead [Evil],Wail of the Banshee"
    DomainAttack "Death Touch", 1, "Touch attack: a living creature with no more hit points than " & DomainLevel(slot) & "d6 rolled dies."
End Sub

Sub DestructionDomainScript(slot)
    DomainSpells slot, "Inflict Light Wounds,Shatter,Contagion,Inflict Critical Wounds,Mass Inflict Light Wounds,Harm,Disintegrate,Earthquake,Implosion"
    DomainAttack "Smite", 1, "One melee attack at +4 to hit and +" & DomainLevel(slot) & " damage."
End Sub

Sub EarthDomainScript(slot)
    DomainSpells slot, "Magic Stone,Soften Earth and Stone,Stone Shape,Spike Stones,Wall of Stone,Stoneskin,Earthquake,Iron Body,Elemental Swarm"
    DomainTurning slot, "Turn Air/Rebuke Earth"
End Sub

Sub EvilDomainScript(slot)
    DomainSpells slot, "Protection from Good [Evil],Desecrate [Evil],Magic Circle against Good [Evil],Unholy Blight [Evil],Dispel Good [Evil],Create Undead [Evil],Blasphemy [Evil],Unholy Aura [Evil],Summon Monster IX"
    DomainQuality "cast evil spells at +1 caster level"
End Sub

Sub FireDomainScript(slot)
    DomainSpells slot, "Burning Hands,Produce Flame,Resist Energy,Wall of Fire,Fire Shield,Fire Seeds,Fire Storm,Incendiary Cloud,Elemental Swarm"
    DomainTurning slot, "Turn Water/Rebuke Fire"
End Sub

Sub GoodDomainScript(slot)
    DomainSpells slot, "Protection from Evil [Good],Aid,Magic Circle against Evil [Good],Holy Smite [Good],Dispel Evil [Good],Blade Barrier,Holy Word [Good],Holy Aura [Good],Summon Monster IX"
    DomainQuality "cast good spells at +1 caster level"
End Sub

Sub HealingDomainScript(slot)
    DomainSpells slot, "Cure Light Wounds,Cure Moderate Wounds,Cure Serious Wounds,Cure Critical Wounds,Mass Cure Light Wounds,Heal,Regenerate,Mass Cure Critical Wounds,Mass Heal"
    DomainQuality "cast healing spells at +1 caster level"
End Sub

Sub KnowledgeDomainScript(slot)
    DomainSpells slot, "Detect Secret Doors,Detect Thoughts,Clairaudience/Clairvoyance,Divination,True Seeing,Find the Path,Legend Lore,Discern Location,Foresight"
    DomainQuality "cast divination spells at +1 caster level"
End Sub

Sub LawDomainScript(slot)
    DomainSpells slot, "Protection from Chaos [Law],Calm Emotions,Magic Circle against Chaos [Law],Order's Wrath [Law],Dispel Chaos [Law],Hold Monster,Dictum [Law],Shield of Law [Law],Summon Monster IX"
    DomainQuality "cast law spells at +1 caster level"
End Sub

Sub LuckDomainScript(slot)
    DomainSpells slot, "Entropic Shield,Aid,Protection from Energy,Freedom of Movement,Break Enchantment,Mislead,Spell Turning,Moment of Prescience,Miracle"
    DomainQuality "good fortune (reroll 1/day)"
End Sub

Sub MagicDomainScript(slot)
    DomainSpells slot, "Magic Aura,Identify,Dispel Magic,Imbue with Spell Ability,Spell Resistance,Antimagic Field,Spell Turning,Protection from Spells,Mage's Disjunction"
    DomainQuality "use arcane scrolls and wands as a wizard of level " & DomainMax(DomainLevel(slot) \ 2, 1)
End Sub

Sub PlantDomainScript(slot)
    DomainSpells slot, "Entangle,Barkskin,Plant Growth,Command Plants,Wall of Thorns,Repel Wood,Animate Plants,Control Plants,Shambler"
    DomainTurning slot, "Rebuke Plants"
End Sub

Sub ProtectionDomainScript(slot)
    DomainSpells slot, "Sanctuary,Shield Other,Protection from Energy,Spell Immunity,Spell Resistance,Antimagic Field,Repulsion,Mind Blank,Prismatic Sphere"
    DomainAttack "Protective Ward", 1, "Touch: the next save of the creature touched gains a +" & DomainLevel(slot) & " resistance bonus."
End Sub

Sub StrengthDomainScript(slot)
    DomainSpells slot, "Enlarge Person,Bull's Strength,Magic Vestment,Spell Immunity,Righteous Might,Stoneskin,Grasping Hand,Clenched Fist,Crushing Hand"
    DomainAttack "Feat of Strength", 1, "For 1 round a +" & DomainLevel(slot) & " enhancement bonus to Strength."
End Sub

Sub SunDomainScript(slot)
    DomainSpells slot, "Endure Elements,Heat Metal,Searing Light,Fire Shield,Flame Strike,Fire Seeds,Sunbeam,Sunburst,Prismatic Sphere"
    DomainAttack "Greater Turning", 1, "A turning that destroys the undead it would turn."
End Sub

Sub TravelDomainScript(slot)
    DomainSpells slot, "Longstrider,Locate Object,Fly,Dimension Door,Teleport,Find the Path,Greater Teleport,Phase Door,Astral Projection"
    If DomainLevel(slot) = 1 Then
        DomainQuality "freedom of movement (1 round/day)"
    Else
        DomainQuality "freedom of movement (" & DomainLevel(slot) & " rounds/day)"
    End If
End Sub

Sub TrickeryDomainScript(slot)
    DomainSpells slot, "Disguise Self,Invisibility,Nondetection,Confusion,False Vision,Mislead,Screen,Polymorph Any Object,Time Stop"
End Sub

Sub WarDomainScript(slot)
    DomainSpells slot, "Magic Weapon,Spiritual Weapon,Magic Vestment,Divine Power,Flame Strike,Blade Barrier,Power Word Blind,Power Word Stun,Power Word Kill"
    DomainWeaponFocus
End Sub

Sub WaterDomainScript(slot)
    DomainSpells slot, "Obscuring Mist,Fog Cloud,Water Breathing,Control Water,Ice Storm,Cone of Cold,Acid Fog,Horrid Wilting,Elemental Swarm"
    DomainTurning slot, "Turn Fire/Rebuke Water"
End Sub

' The domain's spells of levels 1 to 9, a "," list, join the slot's class
' spell list. A spell whose alignment descriptor ("[Evil]") opposes the
' character's alignment is left out, so the domain spell of its level comes
' from the other domain: a good cleric never prepares an evil spell.
Sub DomainSpells(slot, list)
    Dim spells, i, mark
    spells = Split(list, ",")
    For i = 0 To UBound(spells)
        mark = InStr(spells(i), " [")
        If mark > 0 Then
            If DomainSpellOpposed(Mid(spells(i), mark + 2, Len(spells(i)) - mark - 2)) Then
                spells(i) = ""
            Else
                spells(i) = Left(spells(i), mark - 1)
            End If
        End If
    Next
    NPC.DomainSpells slot, Join(spells, ",")
End Sub

' True when the character's alignment opposes the descriptor: Good and Evil,
' Law and Chaos. The abbreviation ("LG", "N", "CE") is lawful or chaotic by
' its first letter, good or evil by its last; "N" is opposed to none.
Function DomainSpellOpposed(descriptor)
    Dim alignment
    alignment = UCase(Trim(NPC.Alignment))
    DomainSpellOpposed = False
    If Len(alignment) <> 2 Then Exit Function
    Select Case LCase(descriptor)
        Case "good": DomainSpellOpposed = Right(alignment, 1) = "E"
        Case "evil": DomainSpellOpposed = Right(alignment, 1) = "G"
        Case "law": DomainSpellOpposed = Left(alignment, 1) = "C"
        Case "chaos": DomainSpellOpposed = Left(alignment, 1) = "L"
    End Select
End Function

' --- Granted powers ---

' The level of the class that holds the domain.
Function DomainLevel(slot)
    DomainLevel = NPC.IsClass(NPC.GetClassName(slot))
    If DomainLevel < 1 Then DomainLevel = 1
End Function

Function DomainMax(a, b)
    DomainMax = a
    If b > a Then DomainMax = b
End Function

Sub DomainQuality(name)
    NPC.SetQuality name, "domain", "0", "", "add"
End Sub

Sub DomainAttack(name, uses, description)
    If Not NPC.CheckSA(name) Then NPC.SetAbility name, "domain", CStr(uses), "day", description
End Sub

' Turning or rebuking creatures of an element (or plants) as undead are
' turned: 3 plus the Charisma modifier times a day, settled with the final
' Charisma as the class turnings are (classbase.vbs).
Sub DomainTurning(slot, name)
    Dim uses, names
    If Designer.GetTDS("Turning", name, "") <> "" Then Exit Sub
    uses = 3 + NPC.GetStatBonus("Cha")
    If uses < 1 Then uses = 1
    If Not NPC.CheckSA(name) Then NPC.SetAbility name, "domain", CStr(uses), "day", ""
    Designer.AddTDS "Turning", name, CStr(uses)
    names = Designer.GetTDS("Turning", "Names", "")
    If names = "" Then
        Designer.AddTDS "Turning", "Names", ":" & name & ":"
    Else
        Designer.AlterTDS "Turning", "Names", names & name & ":"
    End If
    Designer.RegisterFunction "classbase.vbs", "ClassFinalTurning", "", "End", ""
End Sub

' The deity's favoured weapon: proficiency and Weapon Focus. Without a deity
' the cleric's own heavy mace stands in. The feat engine hands the weapon
' over with the feat; when the character's hands are full it leaves the feat
' out, and the domain gives it all the same, the weapon not carried.
Sub DomainWeaponFocus()
    Dim weapon
    weapon = Trim(NPC.DeityWeapon)
    If weapon = "" Then weapon = "Heavy Mace"
    Designer.AddWeapons weapon, "common"
    Designer.AddTDS "WeaponProficiency", "Domain", ":" & weapon & ":"
    If Designer.gCheckFeatDetailed("Weapon Focus", weapon) Then Exit Sub
    Designer.AddNPCFeat "Weapon Focus", weapon, 2
    If Not Designer.gCheckFeatDetailed("Weapon Focus", weapon) Then Designer.ApplyFeat "Weapon Focus", weapon, "War domain"
End Sub
