/*
 * Runs the skill step of one class level on CurrentNPC. It fires the PreSkillSelection event
 * scripts, then runs the Traits engine's TraitHandler, RaceTraits, TraitHandler and ClassTraits
 * procedures, adding the race code before RaceTraits and the class code before ClassTraits. It
 * then runs the background slot when ticked, and adds the level's points to both the spendable and
 * the total pool before SkillUpdate and SkillPurchase spend them. A stage string holds the last
 * step reached, so a caught VbError is reported with it, and the pointer is restored after either
 * outcome.
 */
#include "skills_feats/skills/class_skill_step.h"

#include "core/ability_modifier.h"
#include "core/debug_log.h"
#include "core/message_box.h"
#include "core/npc_record.h"
#include "designer/event_scripts.h"
#include "designer/script_engines.h"
#include "designer/text_data_store.h"
#include "designer/traits_engine.h"
#include "platform/forms/check_box.h"
#include "scripting/script_error_report.h"
#include "skills_feats/skills/skill_engine_slots.h"
#include "skills_feats/skills/skill_purchase.h"
#include "skills_feats/skills/skill_update.h"
#include "startup/main_window/qx_main.h"

#include <QGuiApplication>
#include <algorithm>

namespace {

// Runs procedure of the Traits.vbs engine with one text and one level, both by
// reference; the text is written back.
void runTrait(const QString& procedure, QString& text, vb::Integer& level)
{
    vb::Variant first(text);
    vb::Variant second(level);
    vb::Variant* arguments[] = {&first, &second};
    TraitsEngine().run(procedure, arguments);
    // The procedure may change its by-reference arguments, so both values are copied back out of
    // the variants into the caller's text and level.
    text = first.toString();
    level = second.toInteger();
}

void runTrait(const QString& procedure, vb::Integer& level)
{
    vb::Variant only(level);
    vb::Variant* arguments[] = {&only};
    TraitsEngine().run(procedure, arguments);
    level = only.toInteger();
}

bool backgroundSkillsTicked()
{
    const QXMain* window = QXMain::instance();
    // With no main window there is no box to read, so background skills count as unticked.
    const auto* box = window ? window->findControl<forms::CheckBox>(QStringLiteral("CheckBackGround")) : nullptr;
    return box && box->Value() == forms::CheckBox::Checked;
}

bool firstCharacterLevel(vb::Integer classLevel, vb::Integer modRacialHD)
{
    // True only at class level 1, when the working level less modRacialHD is 1 and no racial hit
    // dice remain once modRacialHD is taken off; e.g. level 1, modRacialHD 0, RacialCount 0,
    // ModCount 0 gives true.
    const RacialHDRecord& racial = CurrentNPC.RacialHD;
    return classLevel == 1 && CurrentNPC.WorkingNPCLevel - modRacialHD == 1
           && racial.RacialCount + racial.ModCount - modRacialHD == 0;
}

// Back to the normal pointer, whatever hourglass the run set.
void restorePointer()
{
    // Override cursors stack, so each one is popped until none is left; the cast skips this when
    // the application has no GUI.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
}

} // namespace

vb::Integer LevelSkillPoints(vb::Integer basePoints, vb::Integer intBonus, vb::Integer extra, bool firstLevel)
{
    // Base plus Intelligence is floored at 1 before the extra is added; e.g. base 2 with Int -3
    // gives 1, and extra 0 keeps it 1.
    const vb::Integer base = std::max<vb::Integer>(1, vb::checkedInteger(basePoints + intBonus));
    const vb::Integer points = vb::checkedInteger(base + extra);
    // At the first level the points are quadrupled, but 1 or less becomes a flat 4; e.g. base 6,
    // Int 2, extra 1 gives 9, then 36. Otherwise a negative extra can still only drop the result
    // to 1.
    if (firstLevel)
        return points > 1 ? vb::checkedInteger(points * 4) : vb::Integer(4);
    return std::max<vb::Integer>(1, points);
}

void ClassSkills(vb::Integer classLevel, vb::Integer npcLevel, vb::Integer skillPoints, const QString& className)
{
    // Stays empty for errors raised before the first trait call.
    QString stage;
    try {
        DebugLog(QStringLiteral("Entering Class Skill AI"));
        RunEventScripts(QStringLiteral("PreSkillSelection"), QString(), QString());
        Rehash();
        stage = QStringLiteral("Check Traithandler");
        // classLevel and the profession text are passed by reference, so any change the procedure
        // makes carries into ClassTraits and the point count below.
        runTrait(QStringLiteral("TraitHandler"), CurrentNPC.BackGroundProfession, classLevel);
        TraitsEngine().addCode(CurrentNPC.Scripts.RaceCode);
        stage = QStringLiteral("Check RaceTraits");
        runTrait(QStringLiteral("RaceTraits"), npcLevel);
        stage = QStringLiteral("Check Traithandler");
        runTrait(QStringLiteral("TraitHandler"), CurrentNPC.NPCSex, npcLevel);
        TraitsEngine().addCode(CurrentNPC.Scripts.ClassCode);
        stage = QStringLiteral("Check ClassTrait");
        runTrait(QStringLiteral("ClassTraits"), classLevel);

        // The text store's NPC/ModRacialHD value, read as 0 when absent, is what
        // firstCharacterLevel subtracts from the levels and hit dice.
        const vb::Integer modRacialHD =
            vb::CInt(GetTDS(QStringLiteral("NPC"), QStringLiteral("ModRacialHD"), QStringLiteral("0")));
        if (backgroundSkillsTicked()) {
            if (const auto& background = skillEngineSlots().BackgroundSkillAI)
                background(className, CurrentNPC.WorkingNPCLevel);
        }
        const vb::Integer added = LevelSkillPoints(skillPoints, StatBonus(CurrentNPC.Stats.Int),
                                                   CurrentNPC.SkillPointsPerLevel,
                                                   firstCharacterLevel(classLevel, modRacialHD));
        // The same amount goes to the spendable pool here and to the running total below.
        CurrentNPC.SkillPoints = vb::checkedInteger(CurrentNPC.SkillPoints + added);

        stage = QStringLiteral("Skill Select/Purchase Issue");
        DebugLog(QStringLiteral("Level %1/%2 Skill Points (%3) Intelligence Bonus (%4)")
                     .arg(classLevel)
                     .arg(npcLevel)
                     .arg(CurrentNPC.SkillPoints)
                     .arg(StatBonus(CurrentNPC.Stats.Int)));
        CurrentNPC.TotalSkillPoints = vb::checkedInteger(CurrentNPC.TotalSkillPoints + added);
        SkillUpdate();
        SkillPurchase();
        RunEventScripts(QStringLiteral("PostSkillSelection"), QString(), QString());
        DebugLog(QStringLiteral("Leaving Class Skill AI"));
    } catch (const vb::VbError& error) {
        msgbox::show(ScriptErrorReport(ClassSkillsErrorSite(), error, stage), msgbox::OKOnly,
                     QStringLiteral("Class Skills Error!"));
    }
    // Reached after success or a caught VbError alike.
    restorePointer();
}
