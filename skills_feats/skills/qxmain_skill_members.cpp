/*
 * Registers the skill engine's functions as script-callable members of the host class table. Each
 * lambda reads its arguments by slot index and returns an empty Variant unless the function has a
 * result. AddString and AddSkill accept parameters they never read. SkillSelection and SkillCore
 * run nothing.
 */
#include "skills_feats/skills/qxmain_skill_members.h"

#include "skills_feats/skills/class_skill_step.h"
#include "skills_feats/skills/default_skill_list.h"
#include "skills_feats/skills/languages.h"
#include "skills_feats/skills/skill_line.h"
#include "skills_feats/skills/skill_purchase.h"
#include "skills_feats/skills/skill_update.h"
#include "skills_feats/skills/synergies.h"
#include "startup/main_window/qx_main.h"

using vbs::HostArgs;
using vbs::Param;
using vbs::ParamType;
using vbs::integer;
using vbs::text;

namespace {

// A member without arguments or result.
void step(vbs::HostClass& table, const char* name, void (*run)())
{
    // The function pointer is captured by value, so each member calls its own step.
    table.method(name, {}, [run](vb::Object&, HostArgs&) {
        run();
        return vb::Variant();
    });
}

} // namespace

void addSkillEngineMembers(vbs::HostClass& table)
{
    table.method("ClassSkills",
                 {integer("ClassLevel"), integer("NPCLevel"), integer("SkillPoints"), text("ClassName", vbs::ByRef)},
                 [](vb::Object&, HostArgs& a) {
                     // The ClassName text is passed on as read; ClassSkills takes it by const
                     // reference and writes nothing back.
                     ClassSkills(a.integer(0), a.integer(1), a.integer(2), a.string(3));
                     return vb::Variant();
                 });
    step(table, "SkillPurchase", SkillPurchase);
    table.method("PurchaseSkillRanks", {integer("Index"), integer("Mode")}, [](vb::Object&, HostArgs& a) {
        PurchaseSkillRanks(a.integer(0), a.integer(1));
        return vb::Variant();
    });
    table.method("RankPurchase", {{"Index", ParamType::Long}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(RankPurchase(a.lng(0))); });
    step(table, "SkillSelection", [] {});
    table.method("SkillCore", {{"First"}, {"Second"}, {"Third"}}, [](vb::Object&, HostArgs&) { return vb::Variant(); });
    step(table, "SkillUpdate", SkillUpdate);
    step(table, "SkillStatUpdate", SkillStatUpdate);
    step(table, "ResolveLanguages", ResolveLanguages);
    table.method("ModernLangauge", {text("SkillName"), integer("Ranks")}, [](vb::Object&, HostArgs& a) {
        ModernLangauge(a.string(0), a.integer(1));
        return vb::Variant();
    });
    table.method("AddString", {text("List"), text("Item"), text("Unused")},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(AddString(a.string(0), a.string(1))); });
    step(table, "ApplySynergyBonus", ApplySynergyBonus);
    table.method("BuildSkillList", {text("Name")}, [](vb::Object&, HostArgs& a) {
        BuildSkillList(a.string(0));
        return vb::Variant();
    });
    table.method("AddSkill",
                 {text("Skill", vbs::ByRef), {"Unused1", ParamType::Variant, vbs::ByRef},
                  {"Unused2", ParamType::Variant, vbs::ByRef}, {"Unused3", ParamType::Variant, vbs::ByRef},
                  integer("RaceBonus", vbs::ByRef), integer("FeatBonus", vbs::ByRef)},
                 [](vb::Object&, HostArgs& a) {
                     // Only slots 0, 4 and 5 are read; the three Variant slots are ignored.
                     AddDefaultSkill(a.string(0), a.integer(4), a.integer(5));
                     return vb::Variant();
                 });
    step(table, "ClearCoreSkills", ClearCoreSkillMarks);
    table.method("DisplaySkillBlock", {integer("Index"), {"NoDetail", ParamType::Boolean}},
                 [](vb::Object&, HostArgs& a) {
                     // The detail boxes are looked up on every call from the current main window.
                     const SkillDetailBoxes boxes = skillDetailBoxes(QXMain::instance());
                     return vb::Variant(DisplaySkillBlock(a.integer(0), a.boolean(1), boxes));
                 });
    step(table, "SkillDetailLevel_Click", [] {
        // Without a main window the click does nothing.
        if (QXMain* window = QXMain::instance())
            SkillDetailLevel_Click(*window);
    });
}
