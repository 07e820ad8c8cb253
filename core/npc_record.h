#pragma once
// The character being generated: one shared record that every subsystem and
// the script objects read and write in place. At program start everything is
// empty or 0; the per-run reset puts back the values noted here.
#include "core/class_slot.h"
#include "core/generic_records.h"
#include "core/npc_elements.h"
#include "core/text_data_records.h"
#include "platform/vb/vb_rules.h"

#include <QString>
#include <array>
#include <vector>

// Script texts kept so they can be added to a rebuilt engine; the reset leaves them.
struct ScriptCodeRecord {
    QString RaceCode;
    QString ClassCode;
    QString IncludeCode; // the Designer's include script "Traits.vbs"
    QString DomainCode;  // "domains.vbs"
};

// Extra stat-block lines, each a list joined by ", ".
struct ExtraLinesRecord {
    QString Senses;
    QString Aura;
    QString Weakness;
    QString LanguageLine;
    QString AttackOptions;
    QString CombatGear;
    QString OtherGear;

    void resetForRun() { *this = {}; }
};

struct RacialHDRecord {
    QString RacialDice; // count, "d", die size
    QString ModDice;
    vb::Integer RacialCount = 0;
    vb::Integer ModCount = 0;
    vb::Integer RacialBonus = 0;
    vb::Integer ModBonus = 0;
    vb::Integer RacialHP = 0;
    vb::Integer ModHP = 0;
    vb::Integer AdvancedHD = 0;
    vb::Integer NaturalAttacksOnly = 0;

    void resetForRun() { *this = {}; }
};

struct TemplateRecord {
    vb::Integer Augment = 0;
    QString TemplateName;
    QString RaceNameOriginal;
    QString BaseRaceType;
    QString RacialNameType;
    QString RacialQualifier; // colon list

    void resetForRun() { *this = {}; }
};

struct OptionsRecord {
    QString WeaponFamiliarity; // kept by the reset
    vb::Integer FavoredLanguage = 0;
    QString AbilityFocus; // colon list; kept by the reset
    QString ArmWeaponKinds;
    QString ArmCode;
    QString DefaultWeaponType;
    QString Armor;
    QString Shield;
    QString SAOption;
    QString SQOption;
    QString SAType;
    QString SQType;
    vb::Integer TrueName = 0;
    QString SpellTemplates;
    QString SpellType0;
    QString SpellType1;
    vb::Integer SpecialIndex0 = 0;
    vb::Integer SpecialIndex1 = 0;
    vb::Integer EquipmentMode = 0;
    QString InitiativeBonus;
    QString BackGroundList;

    void resetForRun();
};

struct SaveRecord {
    vb::Integer Value = 0;
    QString ResistType; // save progression; kept by the reset
    vb::Integer Epic = 0;
    QString Stat;
};

struct SavesRecord {
    SaveRecord Fort;
    SaveRecord Reflex;
    SaveRecord Will;

    void resetForRun();
};

// Note the order: the Constitution adjustment stands between Con and Dex.
struct AbilityScores {
    vb::Integer Str = 0;
    vb::Integer Con = 0;
    vb::Integer ConMod = 0; // reset to 0; the scores themselves are rolled
    vb::Integer Dex = 0;
    vb::Integer Int = 0;
    vb::Integer Wis = 0;
    vb::Integer Cha = 0;
};

constexpr int ClassSlotCount = 11;
constexpr int RaceSlot = 10;

struct NPCRecord {
    std::vector<StringPair> FeatInfo;
    QString NPCWealth; // "0" after the reset
    std::vector<EquipmentOptionRecord> EquipmentOptions;
    std::vector<StringTriple> Talents;
    QString Deity;
    QString DeityWeapon;
    ScriptCodeRecord Scripts;
    std::vector<StringTriple> Formats;
    ExtraLinesRecord ExtraLines;
    TextDataRecords TDS; // group, key, value; starts as one blank record
    RacialHDRecord RacialHD;
    TemplateRecord TemplateInfo;
    StringTriple NPCName;
    QString NameRuleFile;
    OptionsRecord Options;
    QString NPCPhysical;
    vb::Integer HitPoints = 0;
    QString BackGroundProfession;
    vb::Integer ArmorRemove = 0;
    vb::Integer ArmorEnforced = 0;
    vb::Integer ArmorType = 0; // -1 for none
    vb::Integer MaxDex = 0;    // -99 for none
    vb::Integer ACP = 0;       // -99 for none
    vb::Integer ShieldRemove = 0;
    vb::Integer ShieldEnforced = 0;
    vb::Integer ShieldType = 0; // -1 for none
    QString TwoWeaponFighting;
    QString TWFCombination;
    vb::Integer TWFLevel = 0;
    vb::Integer TWFLevel2 = 0;
    vb::Integer GrappleBonus = 0;
    std::vector<VisionRecord> Vision;
    std::vector<SpecialAttackRecord> SpecialAttacks;
    std::vector<SpecialQualityRecord> SpecialQualities;
    std::vector<NPCWeapon> WeaponItems;
    std::vector<NPCArmor> ArmorItems;
    vb::Integer BaseAC = 0; // 10 after the reset
    std::vector<MovementRecord> Movement;
    std::vector<SLARecord> SpellLikeAbilities;
    vb::Integer SkillPointsPerLevel = 0;
    std::vector<InitiativeModRecord> InitiativeMods;
    QString NPCSex;
    SavesRecord Saves;
    vb::Long BAB = 0;
    vb::Long BonusBAB = 0;
    vb::Long EpicBAB = 0;
    QString RaceName;
    QString FirstRaceName;
    QString RaceType;
    QString RaceSubType;
    QString RacePlanarType;
    AbilityScores Stats;
    std::array<ClassSlot, ClassSlotCount> ClassSlots;
    QString RaceSize;
    vb::Integer SkillPoints = 0;
    vb::Integer TotalSkillPoints = 0;
    vb::Integer FeatCount = 0;
    vb::Integer BonusFeatCount = 0;
    vb::Integer EpicFeatCount = 0;
    vb::Integer EpicBonusFeatCount = 0;
    QString Languages;
    std::vector<NPCSkill> Skills;
    std::vector<NPCFeat> Feats;
    QString BonusLanguages;
    QString RacialSA;
    QString RacialSQ;
    QString LastClassSetup;
    vb::Integer WorkingClassLevel = 0;
    vb::Integer WorkingLevelAdj = 0;
    vb::Integer MaxNonSkillRank = 0;
    vb::Integer MaxClassSkillRank = 0;
    vb::Integer WorkingNPCLevel = 0;
    vb::Integer CR = 0; // -1, -2, -3 stand for 3/4, 1/2, 1/4
    vb::Integer SizeModifier = 0;
    QString Alignment;
    QString Space;
    QString Reach;
    QString ReachExtended;
    QString Region;
    std::vector<Possession> Possessions;
    vb::Integer NeverFlatFooted = 0;
    vb::Integer NoClassAllowed = 0;
    vb::Integer NoEquipmentAllowed = 0;
    vb::Integer NoSAAllowed = 0;
    vb::Integer NoSQAllowed = 0;
    QString SpellExtension;
    QString ForcedCR;
    vb::Integer ASF = 0;
};

extern NPCRecord CurrentNPC;
