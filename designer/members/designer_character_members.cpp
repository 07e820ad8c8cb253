#include "designer/members/designer_character_members.h"

#include "core/npc_record.h"
#include "designer/favored_choices.h"
#include "designer/internal_stat_blocks.h"
#include "designer/name_generation.h"
#include "scripting/special_ability_filter.h"

using vbs::HostArgs;
using vbs::ParamType;
using vbs::text;

namespace {

const vbs::Param nameAndType[] = {{"Name", ParamType::String}, {"Type", ParamType::String}};

template <class Action>
vbs::HostFunction textAction(Action action)
{
    return [action](vb::Object&, HostArgs& a) {
        action(a.string(0));
        return vb::Variant();
    };
}

void flagProperty(vbs::HostClass& table, const char* name, vb::Integer NPCRecord::*field)
{
    table.get(name, [field](vb::Object&, HostArgs&) { return vb::Variant(CurrentNPC.*field); });
    table.let(name, {{"Value", ParamType::Integer}}, [field](vb::Object&, HostArgs& a) {
        CurrentNPC.*field = a.integer(0);
        return vb::Variant();
    });
}

void addInternalBlocks(vbs::HostClass& table)
{
    table.method("GenerateInternalBlock",
                 {{"Procedure", ParamType::String}, {"ScriptFile", ParamType::String}, {"Placeholder", ParamType::String}},
                 [](vb::Object&, HostArgs& a) {
                     GenerateInternalBlock(a.string(0), a.string(1), a.string(2));
                     return vb::Variant();
                 });
    table.method("SetISB_Stats", {text("Text")}, textAction(SetISB_Stats));
    table.method("SetISB_Saves", {text("Text")}, textAction(SetISB_Saves));
    table.method("SetISB_SkillsbyStat", {text("Text")}, textAction(SetISB_SkillsbyStat));
    table.method("SetISB_SkillsbyName", {text("Text")}, textAction(SetISB_SkillsbyName));
    table.method("SetISB_RemoveSkill", {text("Text")}, textAction(SetISB_RemoveSkill));
    table.method("RemoveBrackets", {text("Text")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(RemoveBrackets(a.string(0))); });
}

void addRestrictions(vbs::HostClass& table)
{
    flagProperty(table, "NoSAAllowed", &NPCRecord::NoSAAllowed);
    flagProperty(table, "NoSQAllowed", &NPCRecord::NoSQAllowed);
    table.method("SAOption", {text("Text")}, textAction(SAOption));
    table.method("SQOption", {text("Text")}, textAction(SQOption));
    table.method("SAType", {text("Text")}, textAction(SAType));
    table.method("SQType", {text("Text")}, textAction(SQType));
    table.method("CheckSA_Allowed", {nameAndType[0], nameAndType[1]}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(CheckSA_Allowed(a.string(0), a.string(1)));
    });
    table.method("CheckSQ_Allowed", {nameAndType[0], nameAndType[1]}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(CheckSQ_Allowed(a.string(0), a.string(1)));
    });
}

void addFavoredChoices(vbs::HostClass& table)
{
    table.method("FavoredLanguage", {text("Text")}, textAction(FavoredLanguage));
    table.method("FavoredStat", {{"Ability", ParamType::String}, {"Value", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) {
                     FavoredStat(a.string(0), a.integer(1));
                     return vb::Variant();
                 });
    table.method("StatDesignerOption", {}, [](vb::Object&, HostArgs&) {
        return vb::Variant(StatGainSystemTicked());
    });
    table.method("StatGain", {{"Amount", ParamType::Integer}}, [](vb::Object&, HostArgs& a) {
        StatGain(a.integer(0), CurrentStatGainMode());
        return vb::Variant();
    });
    table.method("StripSkill", {text("Text")}, [](vb::Object&, HostArgs& a) { return vb::Variant(StripSkill(a.string(0))); });
}

} // namespace

void addCharacterDetailMembers(vbs::HostClass& table)
{
    table.method("NameGeneration", {}, [](vb::Object&, HostArgs&) { return vb::Variant(NameGeneration()); });
    addInternalBlocks(table);
    addRestrictions(table);
    addFavoredChoices(table);
}
