' Domains: each domain's script adds the domain's spells of levels 1 to 9 to
' the class spell list of the slot that was granted the domain.
Sub AirDomainScript(slot)
    NPC.DomainSpells slot, "Obscuring Mist,Wind Wall,Gaseous Form,Air Walk,Control Winds,Chain Lightning,Control Weather,Whirlwind,Elemental Swarm"
End Sub

Sub AnimalDomainScript(slot)
    NPC.DomainSpells slot, "Calm Animals,Hold Animal,Dominate Animal,Summon Nature's Ally IV,Commune with Nature,Antilife Shell,Animal Shapes,Summon Nature's Ally VIII,Shapechange"
End Sub

Sub ChaosDomainScript(slot)
    NPC.DomainSpells slot, "Protection from Law,Shatter,Magic Circle against Law,Chaos Hammer,Dispel Law,Animate Objects,Word of Chaos,Cloak of Chaos,Summon Monster IX"
End Sub

Sub DeathDomainScript(slot)
    NPC.DomainSpells slot, "Cause Fear,Death Knell,Animate Dead,Death Ward,Slay Living,Create Undead,Destruction,Create Greater Undead,Wail of the Banshee"
End Sub

Sub DestructionDomainScript(slot)
    NPC.DomainSpells slot, "Inflict Light Wounds,Shatter,Contagion,Inflict Critical Wounds,Mass Inflict Light Wounds,Harm,Disintegrate,Earthquake,Implosion"
End Sub

Sub EarthDomainScript(slot)
    NPC.DomainSpells slot, "Magic Stone,Soften Earth and Stone,Stone Shape,Spike Stones,Wall of Stone,Stoneskin,Earthquake,Iron Body,Elemental Swarm"
End Sub

Sub EvilDomainScript(slot)
    NPC.DomainSpells slot, "Protection from Good,Desecrate,Magic Circle against Good,Unholy Blight,Dispel Good,Create Undead,Blasphemy,Unholy Aura,Summon Monster IX"
End Sub

Sub FireDomainScript(slot)
    NPC.DomainSpells slot, "Burning Hands,Produce Flame,Resist Energy,Wall of Fire,Fire Shield,Fire Seeds,Fire Storm,Incendiary Cloud,Elemental Swarm"
End Sub

Sub GoodDomainScript(slot)
    NPC.DomainSpells slot, "Protection from Evil,Aid,Magic Circle against Evil,Holy Smite,Dispel Evil,Blade Barrier,Holy Word,Holy Aura,Summon Monster IX"
End Sub

Sub HealingDomainScript(slot)
    NPC.DomainSpells slot, "Cure Light Wounds,Cure Moderate Wounds,Cure Serious Wounds,Cure Critical Wounds,Mass Cure Light Wounds,Heal,Regenerate,Mass Cure Critical Wounds,Mass Heal"
End Sub

Sub KnowledgeDomainScript(slot)
    NPC.DomainSpells slot, "Detect Secret Doors,Detect Thoughts,Clairaudience/Clairvoyance,Divination,True Seeing,Find the Path,Legend Lore,Discern Location,Foresight"
End Sub

Sub LawDomainScript(slot)
    NPC.DomainSpells slot, "Protection from Chaos,Calm Emotions,Magic Circle against Chaos,Order's Wrath,Dispel Chaos,Hold Monster,Dictum,Shield of Law,Summon Monster IX"
End Sub

Sub LuckDomainScript(slot)
    NPC.DomainSpells slot, "Entropic Shield,Aid,Protection from Energy,Freedom of Movement,Break Enchantment,Mislead,Spell Turning,Moment of Prescience,Miracle"
End Sub

Sub MagicDomainScript(slot)
    NPC.DomainSpells slot, "Magic Aura,Identify,Dispel Magic,Imbue with Spell Ability,Spell Resistance,Antimagic Field,Spell Turning,Protection from Spells,Mage's Disjunction"
End Sub

Sub PlantDomainScript(slot)
    NPC.DomainSpells slot, "Entangle,Barkskin,Plant Growth,Command Plants,Wall of Thorns,Repel Wood,Animate Plants,Control Plants,Shambler"
End Sub

Sub ProtectionDomainScript(slot)
    NPC.DomainSpells slot, "Sanctuary,Shield Other,Protection from Energy,Spell Immunity,Spell Resistance,Antimagic Field,Repulsion,Mind Blank,Prismatic Sphere"
End Sub

Sub StrengthDomainScript(slot)
    NPC.DomainSpells slot, "Enlarge Person,Bull's Strength,Magic Vestment,Spell Immunity,Righteous Might,Stoneskin,Grasping Hand,Clenched Fist,Crushing Hand"
End Sub

Sub SunDomainScript(slot)
    NPC.DomainSpells slot, "Endure Elements,Heat Metal,Searing Light,Fire Shield,Flame Strike,Fire Seeds,Sunbeam,Sunburst,Prismatic Sphere"
End Sub

Sub TravelDomainScript(slot)
    NPC.DomainSpells slot, "Longstrider,Locate Object,Fly,Dimension Door,Teleport,Find the Path,Greater Teleport,Phase Door,Astral Projection"
End Sub

Sub TrickeryDomainScript(slot)
    NPC.DomainSpells slot, "Disguise Self,Invisibility,Nondetection,Confusion,False Vision,Mislead,Screen,Polymorph Any Object,Time Stop"
End Sub

Sub WarDomainScript(slot)
    NPC.DomainSpells slot, "Magic Weapon,Spiritual Weapon,Magic Vestment,Divine Power,Flame Strike,Blade Barrier,Power Word Blind,Power Word Stun,Power Word Kill"
End Sub

Sub WaterDomainScript(slot)
    NPC.DomainSpells slot, "Obscuring Mist,Fog Cloud,Water Breathing,Control Water,Ice Storm,Cone of Cold,Acid Fog,Horrid Wilting,Elemental Swarm"
End Sub
