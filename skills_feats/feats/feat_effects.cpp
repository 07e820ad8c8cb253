/*
 * Applies the effect clauses of a feat. Each handler reads its arguments from ClauseArgs before it
 * changes anything, so a MalformedClause leaves the character untouched. It then changes
 * CurrentNPC, the designer totals, the spell tables, the text-data store or the weapon list, and
 * answers 1. Several handlers read CurrentFeat for the feat name or its Detail, which the word
 * "detail" in an argument stands for.
 */
#include "core/designer_wishes.h"
#include "core/npc_record.h"
#include "designer/designer_object.h"
#include "designer/rule_lists.h"
#include "designer/skills/skill_list.h"
#include "designer/spells/spell_modifiers.h"
#include "designer/text_data_store.h"
#include "designer/weapon_designer.h"
#include "equipment/equipment_neighbours.h"
#include "scripting/npc/npc_spells.h"
#include "scripting/npc_classes.h"
#include "scripting/npc_combat.h"
#include "scripting/npc_languages_movement.h"
#include "scripting/npc_list_keepers.h"
#include "scripting/npc_special_abilities.h"
#include "skills_feats/feats/feat_keywords.h"
#include "skills_feats/feats/feat_processing.h"
#include "spells/spell_choice.h"
#include "startup/chooser/start_state.h"
#include "startup/rule_tables/rarity.h"
#include "startup/rule_tables/weapon_table.h"

namespace {

// The sum is formed as long long before vb::checkedInteger, so the addition itself cannot wrap
// before the range is checked.
void grow(vb::Integer& field, vb::Integer by)
{
    field = vb::checkedInteger(static_cast<long long>(field) + by);
}

// A running total kept in the text-data store under group "NPC".
void addToStored(const QString& key, const QString& firstKey, vb::Integer value)
{
    const QString stored = GetTDS(QStringLiteral("NPC"), key, QString());
    // A blank stored value, including one missing and read as the empty default, starts the total,
    // and value goes under firstKey. Otherwise the stored text is read with vb::CInt and the sum
    // is written under key; for example, stored "3" and value 2 give "5".
    if (vb::Trim(stored).isEmpty())
        AddTDS(QStringLiteral("NPC"), firstKey, vb::CStr(value));
    else
        AddTDS(QStringLiteral("NPC"), key, vb::CStr(static_cast<long long>(value) + vb::CInt(stored)));
}

// Changes the save and records the clause's own text, for Mod argument 2 as written (e.g. "+2"),
// in the given group under the feat's name.
void modSave(vb::Integer& save, const char* group, vb::Integer value, const QString& written)
{
    grow(save, value);
    Add_TDS(QString::fromLatin1(group), CurrentFeat.FeatName, written);
}

} // namespace

namespace featkeys {

int AddSkill(const ClauseArgs& a)
{
    QString skill = a.text(1);
    const vb::Integer bonus = a.number(2);
    // A skill of "detail" in any case (untrimmed) means the feat's Detail. The note passed along
    // is "+", argument 2 as written, a space and the feat name.
    if (skill.toLower() == u"detail")
        skill = CurrentFeat.Detail;
    SkillFeatBonus(skill, bonus, u'+' + a.text(2) + u' ' + CurrentFeat.FeatName);
    return 1;
}

int ArmorType(const ClauseArgs& a)
{
    CurrentNPC.ArmorType = a.number(1);
    return 1;
}

int ModSA(const ClauseArgs& a)
{
    // Argument 1 is a "|"-separated list of special attack names, matched whole and in any case.
    // Argument 2 is count/text: "2/day" gives 2 uses and "day", and in "3/a/b" the third part is
    // dropped. A missing "/" or a non-number count throws. Names are gathered before any
    // AddAbility call, so an attack name held twice is passed twice.
    const QString names = u'|' + vb::Trim(a.text(1)).toLower() + u'|';
    const QStringList countAndText = a.text(2).split(u'/');
    if (countAndText.size() < 2)
        throw MalformedClause{};
    const auto count = vb::parseNumber(countAndText[0]);
    if (!count)
        throw MalformedClause{};
    const vb::Integer uses = vb::toInteger(*count);
    QStringList held;
    for (const SpecialAttackRecord& attack : CurrentNPC.SpecialAttacks) {
        if (names.contains(u'|' + attack.Name.toLower() + u'|'))
            held << attack.Name;
    }
    for (const QString& name : held)
        npc::AddAbility(name, uses, countAndText[1]);
    return 1;
}

int ModSpellDC(const ClauseArgs& a)
{
    const QString which = a.text(1);
    const vb::Integer n = a.number(2);
    // With the feat's Detail "none", no school is changed, whatever argument 1 names.
    if (CurrentFeat.Detail.toLower() == u"none")
        return 1;
    QString school = which;
    if (which.toLower() == u"detail")
        school = CurrentFeat.Detail;
    else if (which.toLower() == u"check")
        school = CurrentFeat.CheckText;
    // The descriptor "0" is in no spell's tags: an empty one would match
    // every tagged spell and step them all, not just the school's.
    const QString noDescriptor = QStringLiteral("0");
    // Every SpellSchools row whose Text2 matches the school in any case is stepped. A positive n
    // uses "Inc" and zero or a negative n uses "Dec"; the DC moves by n and the rarity of Text4
    // becomes COMMON.
    for (const StringSextet& row : SpellSchools) {
        if (row.Text2.toLower() != school.toLower())
            continue;
        designer::ModSpellFactor(row.Text4, n > 0 ? QStringLiteral("Inc") : QStringLiteral("Dec"), noDescriptor);
        designer::ModSpellDC(row.Text4, n, noDescriptor);
        AlterSpellFactor(SpellRarityTable, row.Text4, QStringLiteral("Any"), QStringLiteral("COMMON"));
    }
    return 1;
}

int TWF(const ClauseArgs& a)
{
    const vb::Integer level = a.number(1);
    CurrentNPC.TwoWeaponFighting = QStringLiteral("Yes");
    CurrentNPC.TWFLevel = level;
    CurrentNPC.TWFLevel2 = level;
    return 1;
}

int Mod(const ClauseArgs& a)
{
    // The target is trimmed and lower-cased. An unknown target changes nothing but still answers
    // 1.
    const QString target = vb::lowerTrim(a.text(1));
    const vb::Integer value = a.number(2);
    const QString& feat = CurrentFeat.FeatName;
    SavesRecord& saves = CurrentNPC.Saves;
    if (target == u"hp") {
        // A value of -99 adds the Constitution bonus instead of a fixed number.
        grow(CurrentNPC.HitPoints, value == -99 ? npc::GetStatBonus(QStringLiteral("Con")) : value);
    } else if (target == u"init") {
        neighbour(npcListKeepers().ModifyInit, "QXMain.ModifyInit")(value, feat, QStringLiteral("Replace"));
    } else if (target == u"ref") {
        modSave(saves.Reflex.Value, "Detail_Reflex", value, a.text(2));
    } else if (target == u"will") {
        modSave(saves.Will.Value, "Detail_Will", value, a.text(2));
    } else if (target == u"fort") {
        modSave(saves.Fort.Value, "Detail_Fort", value, a.text(2));
    } else if (target == u"grapple") {
        grow(CurrentNPC.GrappleBonus, value);
    } else if (target == u"repbonus") {
        addToStored(QStringLiteral("RepBonus"), QStringLiteral("RepBonus"), value);
    } else if (target == u"wealth") {
        // The total is read under "Wealth"; when none is stored, it is started under "wealth".
        addToStored(QStringLiteral("Wealth"), QStringLiteral("wealth"), value);
    } else if (target == u"naturalarmor") {
        NaturalArmorMod(value, feat);
    }
    return 1;
}

int Resist(const ClauseArgs& a)
{
    QString kind = a.text(1);
    const vb::Integer n = a.number(2);
    if (vb::lowerTrim(kind) == u"detail")
        kind = CurrentFeat.Detail;
    if (!vb::Trim(kind).isEmpty())
        npc::SetQuality(kind, QStringLiteral("Resistance"), vb::CStr(n), QString(), QStringLiteral("Replace"), QString());
    return 1;
}

int SpellTemplate(const ClauseArgs& a)
{
    const QString name = a.text(1);
    if (!npc::HasSpellTemplate(name))
        npc::AddSpellTemplate(name);
    return 1;
}

int Internals(const ClauseArgs& a)
{
    const QString kind = vb::lowerTrim(a.text(1));
    if (kind == u"wf")
        grow(Designer().TotalWF, 1);
    else if (kind == u"ewp")
        grow(Designer().TotalEWP, 1);
    return 1;
}

int Movement(const ClauseArgs& a)
{
    const QString mode = a.text(1);
    const vb::Integer n = a.number(2);
    // Only a mode the character already has with a positive speed is altered.
    if (vb::Val(npc::GetMovementSpeed(mode)) > 0)
        npc::AlterMovement(mode, n);
    return 1;
}

int RebuildWeaponList(const ClauseArgs& a)
{
    AddWeaponsByType(a.text(1));
    return 1;
}

} // namespace featkeys

void AddWeaponsByType(const QString& type)
{
    const QString list = GetList(type, QString());
    // Tags are matched as substrings, so a type "bow" also marks and adds weapons tagged
    // "crossbow". An empty type is contained in every tag text, so it marks every listed weapon
    // that has a record.
    const QString wanted = vb::lowerTrim(type);
    for (StringTriple& entry : WeaponList) {
        for (const WeaponRecord& record : WeaponData) {
            if (vb::lowerTrim(record.LookupName) == vb::lowerTrim(entry.Name)
                && vb::lowerTrim(record.Tags).contains(wanted))
                entry.NamePart2 = QStringLiteral("UnCommon*2");
        }
    }
    if (vb::Trim(list).isEmpty()) {
        for (const WeaponRecord& record : WeaponData) {
            if (!vb::Trim(record.LookupName).isEmpty() && vb::lowerTrim(record.Tags).contains(wanted))
                AddWeaponList(vb::Trim(record.LookupName), QStringLiteral("UnCommon"));
        }
        return;
    }
    for (const QString& entry : list.split(u':')) {
        if (!vb::Trim(entry).isEmpty())
            AddWeaponList(vb::Trim(entry), QStringLiteral("UnCommon"));
    }
}
