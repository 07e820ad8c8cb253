#pragma once
// What the equipment objects call of the Designer, the NPC object and the main
// window. The subsystems that own these fill the slots at start; an empty
// service slot fails the calling member with a script error.
#include "core/npc_elements.h"
#include "platform/vb/object.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"

#include <QString>
#include <functional>

struct EquipmentNeighbours {
    // Designer.AddSkill (name, weight, mode, core).
    std::function<void(const QString& skill, double weight, vb::Integer mode, vb::Integer core)> AddSkill;
    // Designer.SkillCompBonus (name, bonus).
    std::function<void(const QString& skill, vb::Integer bonus)> SkillCompBonus;
    // QXMain.ModifyAC: adds ("Add") or keeps the better ("Replace") armour-class item.
    std::function<void(const NPCArmor& item, const QString& mode)> ModifyAC;

    // The main window's controls; without a window every magic-item box reads
    // "Random" and the check boxes unticked.
    std::function<QString(int box)> MagicItemChoice; // cboMagicEq(box).Text
    std::function<bool()> DesignerFree;              // "Designer Free"
    std::function<bool()> DMGenieFormat;             // CheckDMG

    // The Designer's tests of names and weapons.
    std::function<bool(const QString& name)> CheckException;
    std::function<bool(const QString& weapon)> CheckExcludeWpn_Sole;
    std::function<bool(const QString& weapon, const QString& kinds, const QString& code)> IsWeaponType;
    // The NPC object: its script object, its race test and its format list.
    std::function<vb::ObjectRef()> NPC;
    std::function<bool(const QString& races)> CompareRace;
    std::function<void(const QString& key, const QString& value)> AddFormat;

    // What the equipment engine and the attack lines use besides.
    std::function<vb::ObjectRef()> Designer;
    std::function<QString(const QString& group, const QString& key, const QString& fallback)> GetTDS;
    std::function<bool(vb::Integer percent)> PerChance;                     // Designer.PerChance
    std::function<bool(const QString& feat)> HasFeat;                       // the feat engine
    std::function<QString(vb::Integer number, vb::Integer blankZero)> CorrectNumber;
    std::function<void(double wealth)> SetNPCWealth;                        // NPC.Wealth
    std::function<vb::Integer(const QString& skill)> GetSkillRanks;         // NPC.GetSkillRanks
    std::function<vb::Integer(const QString& className)> GetClassLevel;     // NPC.GetClassLevel
    std::function<bool(const QString& classes)> CompareClass;               // NPC.CompareClass
    std::function<bool(const QString& professions)> CompareBackground;      // NPC.CompareBackground
    std::function<bool(const QString& raceTypes)> CompareRaceType;          // NPC.CompareRaceType
    std::function<bool(const QString& alignments)> CompareAlignment;        // NPC.CompareAlignment
    // A check box of the main window by name ("CheckTHA", "CreatureCR" ...),
    // and the text of the wealth modifier box; unticked and "0" without a window.
    std::function<bool(const QString& box)> OptionTicked;
    std::function<QString()> WealthCRModifier;
};

EquipmentNeighbours& equipmentNeighbours();

// Answers of the slots above that are false while the slot is empty.
bool dmGenieFormat();
bool optionTicked(const char* box);
bool isExceptionItem(const QString& name);

// The filled slot, or error 438 naming the missing service.
template <class Slot>
const Slot& neighbour(const Slot& slot, const char* name)
{
    if (!slot)
        throw vb::VbError(438, QStringLiteral("%1 is not available").arg(QLatin1String(name)));
    return slot;
}
