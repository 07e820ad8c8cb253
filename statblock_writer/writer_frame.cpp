#include "statblock_writer/writer_frame.h"

#include "core/npc_record.h"
#include "statblock_writer/resume_next.h"
#include "statblock_writer/writer_abilities.h"
#include "statblock_writer/writer_attacks.h"
#include "statblock_writer/writer_classes.h"
#include "statblock_writer/writer_identity.h"
#include "statblock_writer/writer_initiative.h"
#include "statblock_writer/writer_languages.h"
#include "statblock_writer/writer_movement.h"
#include "statblock_writer/writer_possessions.h"
#include "statblock_writer/writer_special_abilities.h"
#include "statblock_writer/writer_spell_block.h"
#include "statblock_writer/writer_spell_like.h"

namespace {

struct WriterSection {
    const char* name;
    void (*fill)(WriterRun& run);
};

// The writer's sections, once each, in this order, on the chosen record.
const WriterSection Sections[] = {
    {"Record and pre-pass", RunPrePass},
    {"Identity", WriteIdentity},
    {"Racial hit dice", WriteRacialHitDice},
    {"Class list and true name", WriteTrueName},
    {"Class lines and hit dice", WriteClassLines},
    {"Hit points", WriteHitPoints},
    {"Challenge rating", WriteChallengeRating},
    {"Size and type", WriteSizeAndType},
    {"Speed", WriteSpeed},
    {"Base attack and grapple", WriteBaseAttackAndGrapple},
    {"Alignment, abilities, saves, feats, skills and talents", WriteAbilitiesAndFeats},
    {"Spell-like abilities", WriteSpellLikeAbilities},
    {"Languages and personal information", WriteLanguagesAndPersonalInfo},
    {"Special attacks", WriteSpecialAttacks},
    {"Special qualities", WriteSpecialQualities},
    {"Attacks, space and reach", WriteAttacks},
    {"Alignment fallback, armour class and initiative", WriteInitiative},
    {"Spell block", WriteSpellBlock},
    {"Possessions and closing fields", WritePossessions},
};

} // namespace

void StatBlockMerge(vb::Integer& index)
{
    WriterRun run;
    run.twoWeaponFighting = CurrentNPC.TwoWeaponFighting;
    run.index = index;
    statement([&] { ChooseRecord(run); });
    index = run.index;
    for (const WriterSection& section : Sections)
        statement([&] { section.fill(run); });
}
