#include "spells/spell_text.h"

#include "core/text_helpers.h"
#include "designer/spells/spell_modifiers.h"
#include "platform/forms/check_box.h"
#include "scripting/npc/class_slot_access.h"
#include "scripting/npc/npc_caster_levels.h"
#include "scripting/npc_classes.h"
#include "spells/spell_lookup.h"
#include "spells/spell_tables.h"
#include "startup/main_window/qx_main.h"

#include <QStringList>

std::vector<SpellFootnote> SpellFootnotes(1);

namespace {

bool ticked(const char* box)
{
    QXMain* window = QXMain::instance();
    auto* check = window ? window->findControl<forms::CheckBox>(QString::fromLatin1(box)) : nullptr;
    return check && check->Value() == 1;
}

bool sameSpellText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool noteAffects(const CasterLevelNote& note, const SpellTableEntry& spell)
{
    const QString school = vb::Trim(note.Descriptor);
    const QString tags = vb::Trim(note.Tags);
    if (school.isEmpty() && tags.isEmpty())
        return false;
    const bool tagsFit = tags.isEmpty() || sameSpellText(tags, vb::Trim(spell.Tags));
    const bool schoolFits = school.isEmpty() || sameSpellText(school, vb::Trim(spell.Descriptor));
    return tagsFit && schoolFits;
}

QString withoutDomainMark(const QString& spell)
{
    const QString trimmed = vb::Trim(spell);
    return trimmed.endsWith(u"[d]", Qt::CaseInsensitive) ? vb::Trim(trimmed.chopped(3)) : spell;
}

} // namespace

QString BuildSpellBookLine(int slot, const QString& source)
{
    const ClassSlot& own = classSlotAt(slot);
    const bool perDay = vb::lowerTrim(source) == u"spellbook";
    QStringList entries;
    for (const SpellLevelSlot& counts : own.SpellSlots) {
        const int domain = std::max<int>(counts.DomainTotal, 0);
        const int base = perDay ? counts.PerDayTotal : counts.KnownTotal;
        if (base + counts.AbilityBonus <= 0)
            continue;
        entries << QString::number(base + domain) + u'+' + QString::number(counts.AbilityBonus);
    }
    return entries.join(u'/');
}

QString SpellLevelOrdinal(int level, const QString& suffix)
{
    QString word = QString::number(level);
    if (!ticked("CheckDMG") && level != 0)
        word += level == 1 ? QStringLiteral("st") : level == 2 ? QStringLiteral("nd") : level == 3 ? QStringLiteral("rd") : QStringLiteral("th");
    return word + suffix + QStringLiteral("--");
}

QString FormatSpellName(const QString& spell)
{
    const QString trimmed = vb::Trim(spell);
    const bool domain = trimmed.toLower().endsWith(u"[d]");
    QString name = spell;
    if (domain)
        name = vb::Trim(QString(trimmed).remove(trimmed.endsWith(u"[d]") ? QStringLiteral("[d]") : QStringLiteral("[D]")));
    const std::vector<int> shown = SpellsShownAs(name);
    const SpellTableEntry* record = shown.empty() ? nullptr : &SpellTable[shown.front()];
    QString result = domain ? name + QStringLiteral("<sup>D</sup>") : name;
    if (!record)
        return result;
    QString marker;
    for (const CasterLevelNote& note : CasterLevelNotes) {
        if (noteAffects(note, *record))
            marker += u'*';
    }
    if (marker.isEmpty())
        return result;
    AddSpellFootnote(marker, marker + QStringLiteral(" +") + QString::number(marker.size()) + QStringLiteral(" caster level"));
    return result + QStringLiteral("<sup>") + marker + QStringLiteral("</sup>");
}

QString SpellSaveDCText(const QString& shownSpell, int level, int slot, int abilityBonus)
{
    if (ticked("checkSpellDC"))
        return {};
    const QString spell = withoutDomainMark(shownSpell);
    const long long ability = slot == -1 ? abilityBonus : npc::GetStatBonus(classSlotAt(slot).PrimaryStat);
    const long long modifier = SpellDCModifier(spell);
    const std::vector<int> shown = SpellsShownAs(spell);
    if (shown.empty())
        return {};
    const SpellTableEntry* record = &SpellTable[shown.back()];
    const QString save = record->Save.toLower();
    QString letter;
    if (save.contains(u"ref"))
        letter = QStringLiteral("R");
    else if (save.contains(u"fort"))
        letter = QStringLiteral("F");
    else if (save.contains(u"will"))
        letter = QStringLiteral("W");
    else if (!save.contains(u"disb") && !save.contains(u"neg") && !save.contains(u"yes") && !save.contains(u"see text"))
        return {};
    const QString dc = QString::number(10 + level + ability + modifier);
    return QStringLiteral(" (DC ") + dc + (letter.isEmpty() ? QString() : u'/' + letter) + u')';
}

int SpellDCModifier(const QString& spell)
{
    long long total = 0;
    for (const int i : SpellsNamed(spell)) {
        const SpellTableEntry& record = SpellTable[i];
        for (const SpellFactor& factor : SpellFactors) {
            if (factor.Kind != u"DC")
                continue;
            const QString type = vb::Trim(factor.Descriptor).toLower();
            if (sameSpellText(factor.Subject, spell) || (!type.isEmpty() && record.Tags.toLower().contains(type))
                || sameSpellText(factor.Subject, record.Descriptor))
                total += vb::CInt(factor.Amount);
        }
    }
    return vb::checkedInteger(total);
}

void AddSpellFootnote(const QString& marker, const QString& text)
{
    for (const SpellFootnote& note : SpellFootnotes) {
        if (vb::Trim(note.Text) == vb::Trim(text))
            return;
    }
    if (SpellFootnotes.empty() || !SpellFootnotes.front().Text.isEmpty())
        SpellFootnotes.emplace_back();
    SpellFootnotes.back() = {marker, text};
}

QString GetSpellFootnotes()
{
    QStringList lines;
    for (int stars = 1; stars <= 21; ++stars) {
        const QString marker(stars, u'*');
        for (const SpellFootnote& note : SpellFootnotes) {
            if (vb::Trim(note.Marker) == marker)
                lines << note.Text;
        }
    }
    return lines.join(QStringLiteral("\r\n"));
}

void ClearSpellFootnotes() { SpellFootnotes.assign(1, SpellFootnote{}); }

QString StripLeadingChars(QString& text, const QString& chars)
{
    bool changed = true;
    while (changed) {
        changed = false;
        for (const QChar c : chars) {
            while (text.startsWith(c)) {
                text.remove(0, 1);
                changed = true;
            }
        }
    }
    return text;
}

QString StripLeadingCommas(const QString& text)
{
    QString working = text;
    const QString commas = QStringLiteral(",");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype before = working.size();
        working = vb::Trim(working);
        StripLeadingChars(working, commas);
        working = vb::Trim(working);
        if (working.size() == before) // nothing left to take
            break;
    }
    return working;
}

int ClassHasSpell(int slot, const QString& spell)
{
    const std::vector<ClassSpell>& spells = classSlotAt(slot).Spells;
    const QString wanted = vb::lowerTrim(spell);
    for (int i = static_cast<int>(spells.size()) - 1; i >= 0; --i) {
        if (LowerTrimEquals(spells[i].DisplayName, wanted))
            return i;
    }
    return -1;
}

double SpellListValue(int slot)
{
    long long levels = 0;
    for (const ClassSpell& spell : classSlotAt(slot).Spells) {
        if (!spell.SpellName.isEmpty())
            levels += spell.SpellLevel == 0 ? 1 : spell.SpellLevel;
    }
    return 50.0 * static_cast<double>(levels);
}
