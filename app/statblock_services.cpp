#include "app/statblock_services.h"

#include "designer/designer_neighbours.h"
#include "designer/designer_object.h"
#include "designer/event_scripts.h"
#include "designer/name_generation.h"
#include "designer/rule_lists.h"
#include "designer/skills/skill_table.h"
#include "designer/statblock_neighbours.h"
#include "encounter/ed_object.h"
#include "equipment/equipment_script_engine.h"
#include "generation/companions.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"
#include "startup/plugins/plugin_state.h"
#include "startup/plugins/table_parser.h"
#include "statblock_output/lines/output_neighbours.h"
#include "statblock_output/presentation/statblock_file.h"
#include "statblock_output/presentation/statblock_step.h"
#include "scripting/npc_stat_block_notes.h"
#include "skills_feats/skills/skill_line.h"
#include "skills_feats/skills/skill_update.h"
#include "statblock_writer/writer_frame.h"

namespace {

void installDesignerOutputServices()
{
    designerNeighbours().SaveStatBlock = mnuSaveStatBlock_Click;
    StatBlockOutputNeighbours& output = statBlockOutputNeighbours();
    output.NameGeneration = NameGeneration;
    output.SetDesignerStatblock = [](const QString& block) { Designer().Statblock = block; };
    output.DesignerRTFBlock = [] { return Designer().RTFBlock; };
    output.DesignerSaveFileName = [] { return Designer().SaveFileName; };
    output.RunSSScript = RunSSScript;
    output.RunFamiliarScript = RunFamiliarScript;
    output.RunEventScripts = [](const QString& event) { RunEventScripts(event, QString(), QString()); };
    output.AddExpVar = npc::Add_ExpVar;
    output.Expressions = [] {
        std::vector<std::pair<QString, QString>> pairs;
        for (const StringPair& expression : Expressions)
            pairs.emplace_back(expression.Text1, expression.Text2);
        return pairs;
    };
    output.SkillStatUpdate = SkillStatUpdate;
    output.SkillArmorCheckFactors = [] {
        std::vector<std::pair<QString, QString>> rows;
        for (const SkillTableEntry& skill : SkillTable)
            rows.emplace_back(skill.SkillName, skill.ArmorCheckFactor);
        return rows;
    };
}

} // namespace

void installStatBlockServices()
{
    statBlockOutputNeighbours().ED = EDRef;
    statBlockOutputNeighbours().EDAddTDS = EDAddTDS;
    statBlockOutputNeighbours().DisplaySkillBlock = [](vb::Integer index, bool card) {
        return DisplaySkillBlock(index, card, skillDetailBoxes(QXMain::instance()));
    };
    statBlockOutputNeighbours().EquipmentScriptEngine = []() -> vbs::Engine& { return *EquipmentScriptEngine(); };
    statBlockOutputNeighbours().RunTableParser = RunTableParser;
    pluginNeighbours().ED = EDRef;
    statBlockNeighbours().Internal_SB_Gen = Internal_SB_Gen;
    statBlockNeighbours().StatBlockMerge = StatBlockMerge;
    statBlockOutputNeighbours().StatBlockMerge = StatBlockMerge;
    mainWindowParts().ResetEDTDS = [](QXMain&) { ResetEDTDS(); };
    installDesignerOutputServices();
}
