#pragma once
// Element records of the character's lists. The subsystems that fill a list
// own the meaning of its members; names without a known use are positional.
#include "platform/vb/vb_rules.h"

#include <QString>

struct EquipmentOptionRecord {
    QString Name;
    vb::Integer Option1 = 0;
    vb::Integer Option2 = 0;
    vb::Integer Option3 = 0;
    vb::Integer Option4 = 0;
};

struct VisionRecord {
    QString Kind;
    vb::Integer Range = 0; // feet
    QString Text3;
};

struct SpecialAttackRecord {
    QString Name;
    QString Text2;
    QString AttackType;
    vb::Integer Per = 0;
    QString PerWhat;
    QString Description;
    QString Text7;
};

struct SpecialQualityRecord {
    QString Name;
    QString Ext;
    QString QualityType;
    QString Value;
    QString Description;
    QString Parent;
};

struct NPCWeapon {
    QString BaseName;
    QString Name; // shown name, the key of lookups
    QString Damage;
    vb::Integer EnhanceAttack = 0;
    vb::Integer EnhanceDamage = 0;
    vb::Integer AttackBonus = 0;
    vb::Integer DamageBonus = 0;
    QString Crit;
    QString Text9;
    vb::Integer CritRange = 0;
    QString AttackType;
    QString TypeNote;
    QString HandText; // "1 of 1 (one)" ...
    QString Category;
    QString Text15;
    QString Flavor;
    vb::Integer Uncounted = 0;
    vb::Integer Enhanced = 0;
    vb::Integer MaxAttacks = 0;
    vb::Integer Natural = 0;
    vb::Integer NumberOfAttacks = 0;
    vb::Integer SoleAttack = 0;
    QString AttackProgression;
    vb::Integer FixedDamage = 0;
    QString StrDamage;
    QString Text26;
    QString Text27;
    QString FlavorString;
    QString PrimStat;
    vb::Integer NeverEnhance = 0;
    QString AttackString;
    vb::Integer NoDamage = 0;
};

struct NPCArmor {
    QString Type;
    vb::Integer DefaultAC = 0;
    vb::Integer EnhancedAC = 0;
    QString FlagText;
    QString Source;
    QString Name;
    QString ID; // ArmorTable row as decimal text
    QString Text8;
};

struct MovementRecord {
    QString Mode;
    vb::Integer Speed = 0; // feet
    QString Quality;
    vb::Integer SpeedModifier = 0;
};

struct SLARecord {
    QString Name;
    vb::Integer DCBase = 0;
    vb::Integer Value2 = 0;
    QString DCAbility;
    vb::Integer Value3 = 0;
    vb::Integer Value4 = 0;
    QString Text2;
    QString Text3;
    QString Text4;
    QString Kind; // "Spell" or "Psionic"
};

struct InitiativeModRecord {
    vb::Integer Value = 0;
    QString Kind;
};

struct NPCSkill {
    QString SkillName;
    vb::Integer RaceBonus = 0;
    vb::Integer Ranks = 0;
    vb::Integer StatBonus = 0;
    QString SkillStat;
    vb::Integer SynergyBonus = 0;
    vb::Integer IsCore = 0;
    vb::Integer SkillFlag = 0;
    vb::Integer FeatBonus = 0;
    double Weight = 0;
    vb::Integer CompBonus = 0;
    vb::Integer InsightBonus = 0;
    vb::Integer PointsSpent = 0;
    vb::Integer ACP = 0;
    QString FeatBonusDetail;
    QString Favored; // "Yes", "PrC" or empty
    vb::Integer FavoredRanks = 0;
    vb::Integer FamiliarBonus = 0;
    vb::Integer ConstantCore = 0;
};

struct NPCFeat {
    QString FeatName;
    QString FeatDetail;
    QString FeatSource;
    QString FeatMarker;
};

struct Possession {
    QString Name;
    QString Category;
    vb::Integer Number = 0;
    QString Text;
    QString ItemKey;
};
