#include "statblock_writer/writer_abilities.h"

#include "core/npc_record.h"
#include "equipment/equipment_neighbours.h"
#include "startup/rule_tables/feat_table.h"
#include "statblock_output/lines/character_lines.h"
#include "statblock_output/lines/item_lines.h"
#include "statblock_output/lines/output_neighbours.h"
#include "statblock_writer/resume_next.h"

namespace {

void writeFeats(WriterRun& run)
{
    statement([&] { run.record().Feats.clear(); });
    for (const FeatTableEntry& entry : FeatTable) {
        QString piece;
        statement([&] { piece = FeatString(entry.FeatID); });
        if (vb::Trim(piece).isEmpty())
            continue;
        statement([&] {
            QString& feats = run.record().Feats;
            feats = vb::Trim(feats).isEmpty() ? piece : feats + QStringLiteral(", ") + piece;
        });
    }
    for (const StringPair& info : CurrentNPC.FeatInfo) {
        if (vb::Trim(info.Text1).isEmpty())
            continue;
        statement([&] {
            QString& text = run.record().FeatInfo;
            text = vb::Trim(text).isEmpty() ? vb::Trim(info.Text2) : vb::Trim(text) + QStringLiteral("  ") + vb::Trim(info.Text2);
        });
    }
}

void writeTalents(WriterRun& run)
{
    QString line;
    for (const StringTriple& talent : CurrentNPC.Talents) {
        if (vb::Trim(talent.NamePart2).isEmpty() || !vb::Trim(talent.Name).isEmpty())
            continue;
        statement([&] {
            const QString branch = TalentBranchString(talent.NamePart2);
            line = line.isEmpty() ? branch : line + QStringLiteral("; ") + branch;
        });
    }
    if (!line.isEmpty())
        statement([&] { run.record().NPCTalents = line; });
}

} // namespace

void WriteAbilitiesAndFeats(WriterRun& run)
{
    statement([&] { run.record().Alignment = CurrentNPC.Alignment; });
    statement([&] { run.record().special_attacks = CurrentNPC.RacialSA; });
    statement([&] { run.record().NPCSA = CurrentNPC.RacialSA; });
    statement([&] { run.record().special_qualities = CurrentNPC.RacialSQ; });
    statement([&] { run.record().NPCSQ = CurrentNPC.RacialSQ; });
    statement([&] { run.record().saves = SavesLine(run.index); });
    statement([&] { run.record().abilities = AbilityLine(run.index); });
    statement([&] { run.record().NPCAbility = AbilityLine(run.index); });
    writeFeats(run);
    statement([&] {
        run.record().skills = neighbour(statBlockOutputNeighbours().DisplaySkillBlock, "DisplaySkillBlock")(run.index, false);
    });
    writeTalents(run);
}
