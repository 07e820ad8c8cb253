#include "generation/companions.h"

#include "core/files/files.h"
#include "core/npc_record.h"
#include "core/files/paths.h"
#include "designer/skills/skill_list.h"
#include "generation/generation_run.h"
#include "scripting/script_engine.h"

#include <QFileInfo>

namespace {

ClassSlot& slotAt(vb::Integer slot)
{
    if (slot < 0 || slot >= ClassSlotCount)
        throw vb::VbError(9, QStringLiteral("Subscript out of range: class slot %1").arg(slot));
    return CurrentNPC.ClassSlots[slot];
}

QString runCompanionProcedure(const ClassFamiliar& familiar, vb::Integer slot)
{
    const QString file = paths::confined(paths::rulesFolder(), familiar.FamiliarScript);
    vbs::Engine& engine = ScriptEngine();
    engine.setLanguage(QStringLiteral("VBScript"));
    engine.reset();
    addRuleObjects({"NPC", "Designer", "Weapons", "Equipment"});
    engine.addCode(ReadWholeFile(file), QFileInfo(file).fileName());
    vb::Variant slotNumber(slot);
    vb::Variant* args[] = {&slotNumber};
    return engine.run(familiar.FamiliarProcedure, args).toString();
}

struct SaveTag {
    const char* name;
    const SaveRecord SavesRecord::*save;
};

const SaveTag SaveTags[] = {{"Fort", &SavesRecord::Fort}, {"Will", &SavesRecord::Will}, {"Ref", &SavesRecord::Reflex}};

} // namespace

void RunFamiliarScript(vb::Integer, vb::Integer slot)
{
    ClassSlot& classSlot = slotAt(slot);
    ClassFamiliar& familiar = classSlot.Familiar;
    QString block = familiar.FamiliarBlock;
    if (!vb::Trim(familiar.FamiliarScript).isEmpty())
        block = runCompanionProcedure(familiar, slot);
    familiar.FamiliarHD = classSlot.ClassLevel;
    familiar.FamiliarBlock = ResolveGenderTag(block);
}

QString ResolveGenderTag(const QString& text)
{
    static const QString tag = QStringLiteral("<%RandomGender%>");
    QString result = text;
    if (result.contains(tag))
        result.replace(tag, PerChance(50) ? QStringLiteral("Male") : QStringLiteral("Female"));
    return ResolveSaveTags(result);
}

QString ResolveSaveTags(const QString& text)
{
    QString result = text;
    // A replacement makes no new placeholder, so a save whose placeholders
    // are all gone (or never were) needs no more searching.
    for (const SaveTag& tag : SaveTags) {
        const QString name = QString::fromLatin1(tag.name);
        const QString opening = QStringLiteral("<%") + name + u':';
        for (int n = 0; n <= 200 && result.contains(opening); ++n) {
            const QString placeholder = opening + QString::number(n) + QStringLiteral(":%>");
            if (!result.contains(placeholder))
                continue;
            const SaveRecord& save = CurrentNPC.Saves.*tag.save;
            const long long value = save.Value > n ? vb::checkedInteger(save.Value + save.Epic) : n;
            result.replace(placeholder, name + QStringLiteral(" +") + QString::number(value));
        }
    }
    return result;
}
