#include "skills_feats/feats/feat_clauses.h"

#include "core/colon_lists.h"
#include "core/npc_record.h"
#include "core/files/paths.h"
#include "designer/designer_object.h"
#include "designer/rule_lists.h"
#include "designer/script_engines.h"
#include "equipment/weapon_enhancements.h"
#include "scripting/npc/npc_spells.h"
#include "scripting/npc_classes.h"
#include "scripting/npc_languages_movement.h"
#include "skills_feats/feats/feat_keywords.h"
#include "skills_feats/feats/feat_list.h"
#include "skills_feats/feats/feat_processing.h"
#include "startup/rule_tables/weapon_table.h"

#include <array>
#include <cmath>

QString ClauseArgs::text(int i) const
{
    if (i < 1 || i >= parts_.size())
        throw MalformedClause{};
    return parts_[i];
}

vb::Integer ClauseArgs::number(int i) const
{
    const auto value = vb::parseNumber(text(i));
    if (!value)
        throw MalformedClause{};
    try {
        return vb::toInteger(*value);
    } catch (const vb::VbError&) {
        throw MalformedClause{};
    }
}

namespace {

int passIf(bool condition) { return condition ? 0 : 1; }

// Details of every held entry of the feat, as a colon list ("" when none).
QString heldDetails(const QString& feat, bool trimmed)
{
    const QString wanted = trimmed ? vb::lowerTrim(feat) : feat.toLower();
    QString list;
    for (const NPCFeat& entry : CurrentNPC.Feats) {
        const QString name = trimmed ? vb::lowerTrim(entry.FeatName) : entry.FeatName.toLower();
        if (name == wanted)
            list += u':' + entry.FeatDetail;
    }
    return list.isEmpty() ? list : list + u':';
}

int CheckSkillRank(const ClauseArgs& a)
{
    return passIf(!LacksSkillRanks(a.text(1), a.number(2)));
}

int RF(const ClauseArgs& a)
{
    if (a.count() < 1 || a.count() > 2)
        return 1;
    const bool held = HasFeat(a.text(1));
    if (held && a.count() == 2 && !vb::Trim(a.text(2)).isEmpty())
        CurrentFeat.CheckText = RandomPick(heldDetails(a.text(1), false));
    return passIf(held);
}

int XF(const ClauseArgs& a)
{
    if (a.count() < 1 || a.count() > 2)
        return 1;
    return passIf(!HasFeat(a.text(1)));
}

int Exceed(const ClauseArgs& a)
{
    return passIf(npc::GetStat(a.text(1)) > npc::GetStat(a.text(2)));
}

template <class Fits>
bool anySlot(Fits fits)
{
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (!slot.ClassName.isEmpty() && fits(slot))
            return true;
    }
    return false;
}

int CasterLevel(const ClauseArgs& a)
{
    const vb::Integer n = a.number(1);
    return passIf(anySlot([n](const ClassSlot& s) { return !s.SpellListName.isEmpty() && s.HighestSpellLevel >= n; }));
}

// A slot's caster level: its class level times the class's caster-level
// factor (a ranger casts at half his level), plus its effective levels.
int SpellCasterLevel(const ClauseArgs& a)
{
    const vb::Integer n = a.number(1);
    return passIf(anySlot([n](const ClassSlot& s) {
        return !s.CasterType.isEmpty() && std::trunc(s.ClassLevel * s.CasterLevelMod) + s.EffectiveLevel >= n;
    }));
}

int Stat(const ClauseArgs& a)
{
    const QString ability = a.text(1).toLower();
    const vb::Integer n = a.number(2);
    const AbilityScores& stats = CurrentNPC.Stats;
    const std::pair<const char*, vb::Integer> scores[] = {
        {"str", stats.Str}, {"dex", stats.Dex}, {"con", stats.Con},
        {"int", stats.Int}, {"wis", stats.Wis}, {"cha", stats.Cha},
    };
    for (const auto& [name, score] : scores) {
        if (ability == QLatin1String(name))
            return passIf(score >= n);
    }
    return 1;
}

int BAB(const ClauseArgs& a) { return passIf(!BABAtLeast(a.number(1))); }

template <class Record>
int heldByName(const std::vector<Record>& records, const QString& list)
{
    const QString names = u'|' + list.toLower() + u'|';
    for (const Record& record : records) {
        if (!record.Name.isEmpty() && names.contains(u'|' + record.Name.toLower() + u'|'))
            return 0;
    }
    return 1;
}

int SA(const ClauseArgs& a) { return heldByName(CurrentNPC.SpecialAttacks, a.text(1)); }
int SQ(const ClauseArgs& a) { return heldByName(CurrentNPC.SpecialQualities, a.text(1)); }

int Class(const ClauseArgs& a)
{
    const QString wanted = a.text(1).toLower();
    const vb::Integer n = a.number(2);
    return passIf(anySlot([&](const ClassSlot& s) { return s.ClassName.toLower() == wanted && s.ClassLevel >= n; }));
}

int RangedWeapon(const ClauseArgs& a)
{
    const QString list = u'|' + a.text(1) + u'|';
    return passIf(list.contains(u'|' + vb::CStr(Ranged()) + u'|'));
}

int RunScript(const ClauseArgs& a)
{
    return FeatRunScript(a.parts().join(u'='), QString());
}

int SelectOne(const ClauseArgs& a)
{
    QString list = a.text(1);
    if (!list.contains(u':'))
        list = GetList(list, QString());
    const QString pick = RandomPick(list);
    if (pick.isEmpty())
        return 1;
    CurrentFeat.Detail = pick;
    return 0;
}

int Level(const ClauseArgs& a) { return passIf(CurrentNPC.WorkingNPCLevel >= a.number(1)); }
int BelowLevel(const ClauseArgs& a) { return passIf(CurrentNPC.WorkingNPCLevel < a.number(1)); }

int CF(const ClauseArgs& a)
{
    const QString feat = a.text(1);
    if (CurrentFeat.Detail.toLower() == u"none")
        CurrentFeat.Detail.clear();
    if (!CurrentFeat.Detail.isEmpty())
        return 0;
    const QString list = heldDetails(feat, true);
    if (list.isEmpty())
        return 0;
    const QString drawn = RandomPick(list);
    if (!HasFeatDetail(CurrentFeat.FeatName, drawn))
        CurrentFeat.Detail = drawn;
    return 0;
}

int CW(const ClauseArgs&)
{
    QString list;
    for (const NPCWeapon& weapon : CurrentNPC.WeaponItems) {
        if (vb::Trim(weapon.Name).isEmpty())
            continue;
        for (const WeaponRecord& record : WeaponData) {
            if (vb::lowerTrim(record.LookupName) == vb::lowerTrim(weapon.Name)
                && record.Tags.toLower().contains(u"crossbow")) {
                list += u':' + weapon.Name;
                break;
            }
        }
    }
    if (list.isEmpty())
        return 1;
    CurrentFeat.Detail = RandomPick(list + u':');
    return 0;
}

int CheckArmorType(const ClauseArgs& a)
{
    const QString list = u'|' + a.text(1) + u'|';
    return passIf(list.contains(u'|' + vb::CStr(CurrentNPC.ArmorType) + u'|'));
}

int CheckInternals(const ClauseArgs& a)
{
    const clsSEDesigner& designer = Designer();
    if (designer.RacialFeat != vb::False)
        return 0;
    const QString kind = vb::lowerTrim(a.text(1));
    const QString detail = u':' + CurrentFeat.Detail + u':';
    if (kind == u"wf")
        return passIf(designer.MaxWF > designer.TotalWF);
    if (kind == u"ewp")
        return passIf(designer.MaxEWP > designer.TotalEWP);
    if (kind == u"iwf")
        return passIf(!designer.ExcludeSoleWeapon.contains(detail));
    if (kind == u"ewf")
        return passIf(!designer.ExcludeWeaponFocus.contains(detail));
    return 0;
}

int SetLevel(const ClauseArgs&)
{
    if (CurrentNPC.WorkingNPCLevel == 1)
        return 0;
    CurrentFeat.Abandon = vb::True;
    return 1;
}

int STCheck(const ClauseArgs& a)
{
    const QString templateName = a.text(1);
    const QString state = vb::lowerTrim(a.text(2));
    if (state == u"true")
        return passIf(npc::HasSpellTemplate(templateName));
    if (state == u"false")
        return passIf(!npc::HasSpellTemplate(templateName));
    return 0;
}

bool booleanArgument(const QString& text)
{
    const QString word = vb::lowerTrim(text);
    if (word == u"true")
        return true;
    if (word == u"false")
        return false;
    if (const auto value = vb::parseNumber(text))
        return *value != 0;
    throw MalformedClause{};
}

int TrueName(const ClauseArgs& a)
{
    const bool wanted = booleanArgument(a.text(1));
    const bool option = CurrentNPC.Options.TrueName == vb::True;
    return passIf(wanted ? option : !option);
}

enum class SizeMode { Greater, Smaller, Same };

int sizeIndex(const QString& size)
{
    static const std::array<const char*, 9> sizes = {"fine", "diminutive", "tiny", "small", "medium",
                                                     "large", "huge", "gargantuan", "colossal"};
    const QString wanted = vb::lowerTrim(size);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (wanted == QLatin1String(sizes[i]))
            return static_cast<int>(i);
    }
    return -1;
}

int compareSize(const QString& given, SizeMode mode)
{
    const QString own = CurrentNPC.RaceSize;
    if (vb::lowerTrim(own) == vb::lowerTrim(given))
        return 0;
    if (mode == SizeMode::Same)
        return 1;
    const int mine = sizeIndex(own);
    const int theirs = sizeIndex(given);
    if (mine < 0 || theirs < 0)
        return 1;
    return passIf(mode == SizeMode::Greater ? mine > theirs : mine < theirs);
}

int GSize(const ClauseArgs& a) { return compareSize(a.text(1), SizeMode::Greater); }
int SSize(const ClauseArgs& a) { return compareSize(a.text(1), SizeMode::Smaller); }
int Size(const ClauseArgs& a) { return compareSize(a.text(1), SizeMode::Same); }

int CheckMovement(const ClauseArgs& a)
{
    return passIf(vb::Val(npc::GetMovementSpeed(a.text(1))) > 0);
}

int NA(const ClauseArgs&) { return 1; }

enum class Kind { Test, Effect };

struct Keyword {
    const char* name;
    Kind kind;
    int (*handler)(const ClauseArgs&);
};

// In dispatch order.
const Keyword keywords[] = {
    {"checkskillrank", Kind::Test, CheckSkillRank},
    {"rf", Kind::Test, RF},
    {"xf", Kind::Test, XF},
    {"exceed", Kind::Test, Exceed},
    {"casterlevel", Kind::Test, CasterLevel},
    {"spellcasterlevel", Kind::Test, SpellCasterLevel},
    {"stat", Kind::Test, Stat},
    {"bab", Kind::Test, BAB},
    {"sa", Kind::Test, SA},
    {"sq", Kind::Test, SQ},
    {"class", Kind::Test, Class},
    {"rangedweapon", Kind::Test, RangedWeapon},
    {"runscript", Kind::Test, RunScript},
    {"selectone", Kind::Test, SelectOne},
    {"level", Kind::Test, Level},
    {"belowlevel", Kind::Test, BelowLevel},
    {"cf", Kind::Test, CF},
    {"cw", Kind::Test, CW},
    {"checkarmortype", Kind::Test, CheckArmorType},
    {"checkinternals", Kind::Test, CheckInternals},
    {"rebuildweaponlist", Kind::Effect, featkeys::RebuildWeaponList},
    {"internals", Kind::Effect, featkeys::Internals},
    {"detail", Kind::Effect, featkeys::Detail},
    {"addskill", Kind::Effect, featkeys::AddSkill},
    {"armortype", Kind::Effect, featkeys::ArmorType},
    {"wpnprof", Kind::Effect, featkeys::WPNProf},
    {"modsa", Kind::Effect, featkeys::ModSA},
    {"modspelldc", Kind::Effect, featkeys::ModSpellDC},
    {"twf", Kind::Effect, featkeys::TWF},
    {"wfa", Kind::Effect, featkeys::WFA},
    {"wfd", Kind::Effect, featkeys::WFD},
    {"mod", Kind::Effect, featkeys::Mod},
    {"impcrit", Kind::Effect, featkeys::ImpCrit},
    {"resist", Kind::Effect, featkeys::Resist},
    {"setlevel", Kind::Test, SetLevel},
    {"spelltemplate", Kind::Effect, featkeys::SpellTemplate},
    {"stcheck", Kind::Test, STCheck},
    {"truename", Kind::Test, TrueName},
    {"gsize", Kind::Test, GSize},
    {"ssize", Kind::Test, SSize},
    {"size", Kind::Test, Size},
    {"checkmovement", Kind::Test, CheckMovement},
    {"movement", Kind::Effect, featkeys::Movement},
    {"na", Kind::Test, NA},
};

} // namespace

QString EvaluateFeatClause(const QString& clause)
{
    const QStringList parts = vb::Trim(clause).split(u'=');
    if (CurrentFeat.Abandon != vb::False)
        return QStringLiteral("1");
    const QString keyword = vb::lowerTrim(parts[0]);
    for (const Keyword& entry : keywords) {
        if (keyword != QLatin1String(entry.name))
            continue;
        try {
            const int result = entry.handler(ClauseArgs(parts));
            return entry.kind == Kind::Test ? vb::CStr(result) : QStringLiteral("1");
        } catch (const MalformedClause&) {
            return QStringLiteral("1");
        }
    }
    return QStringLiteral("1");
}

vb::Integer FeatRunScript(const QString& clause, const QString& files)
{
    QStringList roles; // procedure, files, first argument, second argument
    const QStringList parts = vb::Trim(clause).split(u'=');
    for (int i = 1; i < parts.size() && roles.size() < 4; ++i) {
        if (!vb::Trim(parts[i]).isEmpty())
            roles << parts[i];
    }
    QString scriptFiles = roles.size() > 1 ? roles[1] : files;
    if (!scriptFiles.isEmpty())
        paths::confined(paths::rulesFolder(), scriptFiles);
    LoadFeatScript(scriptFiles);
    if (roles.isEmpty())
        return 0;
    // Held for the whole run: a feat taken inside the script reloads the engine.
    const EngineHandle engine = FeatScriptEngine();
    std::vector<vb::Variant> values;
    for (int i = 2; i < roles.size(); ++i)
        values.emplace_back(roles[i]);
    std::vector<vb::Variant*> args;
    for (vb::Variant& value : values)
        args.push_back(&value);
    const vb::Variant answer = engine->run(roles[0], args);
    const vb::Integer result = answer.isEmpty() ? vb::Integer(0) : answer.toInteger();
    if (result == 1)
        CurrentFeat.Abandon = vb::True;
    return result;
}
