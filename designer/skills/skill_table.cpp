#include "designer/skills/skill_table.h"

#include "core/debug_log.h"
#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "platform/vb/vb_error.h"
#include "startup/rule_tables/field_reader.h"
#include "startup/rule_tables/load_failure.h"

std::vector<SkillTableEntry> SkillTable(1);

namespace {

// A file that cannot be read gives no records; one the program refuses (a
// FIFO, a file past the size limit) is a load error naming it. A record cut
// short by the end of the file keeps the fields it has.
void readSkillFile(const QString& path)
{
    DebugLogAlways(QStringLiteral("Loading: ") + path);
    QString why;
    const auto text = textfile::read(path, &why);
    if (!text) {
        LogIfRefused(path, QStringLiteral("the file ") + why);
        return;
    }
    FieldReader reader(*text);
    while (auto record = reader.next(5)) {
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
        readSkillFile(named);
    } catch (const vb::VbError& e) {
        DebugLogAlways(QStringLiteral("Loading: ") + paths::ruleFile(fileName));
        LogLoadFailure(fileName, e.description());
    }
    // A named file without records leaves an empty record 0.
    if (SkillTable.empty())
        SkillTable.resize(1);
    for (const QString& path : paths::matchingFiles(paths::rulesFolder(), QStringLiteral("*_skills.txt"))) {
        if (path != named)
            readSkillFile(path);
    }
    DebugLogAlways(QStringLiteral("Loading: Loaded Skills"));
}
