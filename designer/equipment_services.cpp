#include "designer/equipment_services.h"

#include "core/creature.h"
#include "designer/armor_lists.h"
#include "designer/designer_neighbours.h"
#include "designer/designer_object.h"
#include "designer/skills/skill_list.h"
#include "designer/text_data_store.h"
#include "designer/weapon_designer.h"
#include "equipment/armor_rows.h"
#include "equipment/equipment_neighbours.h"
#include "equipment/weapons_object.h"
#include "scripting/npc/npc_caster_levels.h"
#include "scripting/npc_object.h"
#include "scripting/npc_prerequisites.h"
#include "scripting/npc_race_skills.h"
#include "scripting/npc_stat_block_notes.h"
#include "startup/rule_tables/size_lookups.h"

void installEquipmentServices()
{
    EquipmentNeighbours& equipment = equipmentNeighbours();
    equipment.CheckException = CheckException;
    equipment.CheckExcludeWpn_Sole = CheckExcludeWpn_Sole;
    equipment.IsWeaponType = IsWeaponType;
    equipment.NPC = NPCRef;
    equipment.CompareRace = npc::CompareRace;
    equipment.AddFormat = npc::AddFormat;
    equipment.Designer = DesignerRef;
    equipment.GetTDS = GetTDS;
    equipment.PerChance = PerChance;
    equipment.CorrectNumber = CorrectNumber;
    equipment.SetNPCWealth = [](double wealth) { NPC().Wealth = vb::Variant(wealth).toCurrency(); };
    equipment.GetSkillRanks = GetSkillRanks;
    equipment.GetClassLevel = npc::GetClassLevel;
    equipment.CompareClass = npc::CompareClass;
    equipment.CompareBackground = npc::CompareBackground;
    equipment.CompareRaceType = CompareRaceType;
    equipment.CompareAlignment = npc::CompareAlignment;
    designerNeighbours().Weapons = WeaponsRef;
    setArcaneSpellFailureSource([] { return ArcaneSpellFailure(WornArmorItems(), ArmorRowRulesTable()); });
}
