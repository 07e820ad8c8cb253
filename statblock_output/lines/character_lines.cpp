#include "statblock_output/lines/character_lines.h"

#include "core/ability_modifier.h"
#include "core/creature.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "designer/text_data_store.h"
#include "scripting/npc_classes.h"
#include "statblock_output/lines/output_neighbours.h"

namespace {

// The text without its outer blanks and, when anything is left, its last character.
QString trimLast(const QString& text)
{
    QString trimmed = vb::Trim(text);
    if (!trimmed.isEmpty())
        trimmed.chop(1);
    return trimmed;
}

struct Save {
    const char* word;  // looked for in ISBSaves
    const char* label;
    const char* group; // store group of the key ability's modifier
    const SaveRecord& record;
};

} // namespace

QString AbilityLine(vb::Integer index)
{
    const AbilityScores& s = CurrentNPC.Stats;
    const struct {
        const char* word;
        const char* label;
        vb::Integer score;
    } abilities[] = {{"str", "Str ", s.Str}, {"dex", "Dex ", s.Dex}, {"con", "Con ", s.Con},
                     {"int", "Int ", s.Int}, {"wis", "Wis ", s.Wis}, {"cha", "Cha ", s.Cha}};
    QString line;
    if (!vb::Trim(ISBStats).isEmpty()) {
        const QString wanted = ISBStats.toLower();
        for (const auto& ability : abilities) {
            if (wanted.contains(QLatin1String(ability.word)))
                line += QLatin1String(ability.label) + vb::CStr(ability.score) + QStringLiteral(", ");
        }
        line = trimLast(line);
    } else {
        const QString con = s.Con > 0 ? vb::CStr(s.Con) : QStringLiteral("-");
        line = QStringLiteral("Str ") + vb::CStr(s.Str) + QStringLiteral(", Dex ") + vb::CStr(s.Dex) + QStringLiteral(", Con ")
            + con + QStringLiteral(", Int ") + vb::CStr(s.Int) + QStringLiteral(", Wis ") + vb::CStr(s.Wis)
            + QStringLiteral(", Cha ") + vb::CStr(s.Cha) + u'.';
    }
    clsCreature& record = *CreatureRecord(index);
    record.StatStr = vb::CStr(s.Str);
    record.StatDex = vb::CStr(s.Dex);
    record.StatCon = vb::CStr(s.Con);
    record.StatInt = vb::CStr(s.Int);
    record.StatWis = vb::CStr(s.Wis);
    record.StatCha = vb::CStr(s.Cha);
    return line;
}

QString SavesLine(vb::Integer index)
{
    const Save saves[] = {{"fort", "Fort ", "Detail_Fort", CurrentNPC.Saves.Fort},
                          {"ref", "Ref ", "Detail_Reflex", CurrentNPC.Saves.Reflex},
                          {"will", "Will ", "Detail_Will", CurrentNPC.Saves.Will}};
    QString texts[3];
    for (int i = 0; i < 3; ++i) {
        const SaveRecord& save = saves[i].record;
        const vb::Integer total = vb::checkedInteger(vb::checkedInteger(save.Value + save.Epic) + npc::GetStatBonus(save.Stat));
        texts[i] = CorrectNumber(total, 0);
    }
    QString line;
    if (!vb::Trim(ISBSaves).isEmpty()) {
        const QString wanted = ISBSaves.toLower();
        for (int i = 0; i < 3; ++i) {
            if (wanted.contains(QLatin1String(saves[i].word)))
                line += QLatin1String(saves[i].label) + texts[i] + QStringLiteral(", ");
        }
        line = trimLast(line);
    } else {
        line = QStringLiteral("Fort ") + texts[0] + QStringLiteral(", Ref ") + texts[1] + QStringLiteral(", Will ") + texts[2];
    }
    clsCreature& record = *CreatureRecord(index);
    record.Fort = texts[0];
    record.Ref = texts[1];
    record.Will = texts[2];
    for (const Save& save : saves)
        AddTDS(QLatin1String(save.group), save.record.Stat, vb::CStr(npc::GetStatBonus(save.record.Stat)));
    return line;
}

QString ArmorClassLine(vb::Integer index)
{
    vb::Integer armorClass = CurrentNPC.BaseAC;
    vb::Integer touch = CurrentNPC.BaseAC;
    vb::Integer flatFooted = CurrentNPC.BaseAC;
    QString shortList;
    QString longList;
    const vb::Integer dexModifier = StatBonus(CurrentNPC.Stats.Dex);
    const auto add = [](vb::Integer& sum, vb::Integer value) { sum = vb::checkedInteger(sum + value); };
    for (const NPCArmor& item : CurrentNPC.ArmorItems) {
        const vb::Integer bonus = vb::checkedInteger(item.DefaultAC + item.EnhancedAC);
        const QString kind = item.Type.toLower();
        QString itemText;
        bool counted = true;
        if (vb::Trim(kind) == u"remove")
            continue;
        if (kind == u"dex" && CurrentNPC.NeverFlatFooted != 0) {
            add(flatFooted, bonus);
            add(touch, bonus);
        } else if (kind == u"dex") {
            if (dexModifier < 0)
                add(flatFooted, bonus);
            if (CurrentNPC.ArmorRemove != 0) {
                add(armorClass, dexModifier);
                add(touch, dexModifier);
                counted = false;
            } else {
                add(touch, bonus);
            }
        } else if (kind == u"natural") {
            add(flatFooted, bonus);
        } else if (kind == u"armor" || kind == u"shield") {
            const bool removed = (kind == u"armor" ? CurrentNPC.ArmorRemove : CurrentNPC.ShieldRemove) != 0;
            if (removed) {
                counted = false;
            } else {
                add(flatFooted, bonus);
                itemText = u'+' + vb::CStr(bonus) + u' ' + kind;
            }
        } else {
            add(flatFooted, bonus);
            add(touch, bonus);
        }
        if (!counted)
            continue;
        add(armorClass, bonus);
        if (item.EnhancedAC == 0 && item.DefaultAC == 0)
            continue;
        const QString& label = item.Name;
        if (label.isEmpty() || item.DefaultAC == 0) {
            const QString piece = CorrectNumber(item.EnhancedAC, 0) + u' ' + (label.isEmpty() ? item.Type : label) + QStringLiteral(", ");
            shortList += piece;
            longList += piece;
        } else if (itemText.isEmpty()) {
            const QString piece = vb::Trim(QString(label).remove(QStringLiteral("mwk"))) + QStringLiteral(" (AC ")
                + vb::CStr(item.DefaultAC) + QStringLiteral("), ");
            shortList += piece;
            longList += piece;
        } else {
            longList += itemText + QStringLiteral(", "); // armour and shields: the long list only
        }
    }
    const QString numbers = QStringLiteral(", touch ") + vb::CStr(touch) + QStringLiteral(", flat-footed ") + vb::CStr(flatFooted);
    shortList = trimLast(shortList);
    const QString line = shortList.isEmpty()
        ? vb::CStr(armorClass) + numbers
        : vb::CStr(armorClass) + QStringLiteral(" (") + shortList + u')' + numbers;
    longList = trimLast(longList);
    neighbour(statBlockOutputNeighbours().EDAddTDS, "ED.AddTDS")(QStringLiteral("Detail"), QStringLiteral("AC"), longList);
    clsCreature& record = *CreatureRecord(index);
    record.ACDetails = u'(' + shortList + u')';
    record.ACLine = vb::CStr(armorClass);
    record.ACFlat = vb::CStr(flatFooted);
    record.ACTouch = vb::CStr(touch);
    return line;
}
