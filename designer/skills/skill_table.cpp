#include "designer/skills/skill_table.h"

#include "core/debug_log.h"
#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "platform/vb/vb_error.h"
#include "startup/rule_tables/field_reader.h"
#include "startup/rule_tables/load_failure.h"

std::vector<SkillTableEntry> SkillTable(1);

namespace {

void readSkillFile(const QString& path, const QString& shownName)
{
    DebugLogAlways(QStringLiteral("Loading: ") + path);
    QString why;
    const auto text = textfile::read(path, &why);
    if (!text) {
        LogLoadFailure(shownName, QStringLiteral("the file ") + why);
        return;
    }
    FieldReader reader(*text);
    while (auto record = reader.next(5)) {
        if (!record->complete) {
            LogLoadFailure(shownName, QStringLiteral("the last skill record is cut short"));
            break;
        }
        SkillTableEntry entry;
        entry.SkillName = record->text(0);
        entry.KeyAbility = record->text(1);
        entry.Field3 = record->text(2);
        entry.ArmorCheckFactor = record->text(3);
        entry.Field5 = record->text(4);
        SkillTable.push_back(std::move(entry));
    }
}

} // namespace

void LoadSkills(const QString& fileName)
{
    SkillTable.clear();
    QString named;
    try {
        named = paths::confined(paths::rulesFolder(), fileName);
        readSkillFile(named, fileName);
    } catch (const vb::VbError& e) {
        DebugLogAlways(QStringLiteral("Loading: ") + paths::ruleFile(fileName));
        LogLoadFailure(fileName, e.description());
    }
    // A named file without records leaves an empty record 0.
    if (SkillTable.empty())
        SkillTable.resize(1);
    for (const QString& path : paths::matchingFiles(paths::rulesFolder(), QStringLiteral("*_skills.txt"))) {
        if (path != named)
            readSkillFile(path, path.section(u'/', -1));
    }
    DebugLogAlways(QStringLiteral("Loading: Loaded Skills"));
}
