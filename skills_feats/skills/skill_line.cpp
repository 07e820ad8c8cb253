/*
 * Builds the skills entry of a stat block for CurrentNPC and keeps the main window's detail boxes
 * in step. skillDetailBoxes reads the boxes into a SkillDetailBoxes. DisplaySkillBlock walks the
 * skill list, adds up each skill's total and, when detail is ticked, asks addDetail for the
 * parenthesised breakdown. addDetail also folds the Jump and Hide modifiers into the total and
 * picks up Appraise's craft note. DisplaySkillBlock writes Listen and Spot into the creature
 * record, and it resets the shared DSSList after every call, so a list that limits the skills
 * applies to one call only.
 */
#include "skills_feats/skills/skill_line.h"

#include "core/ability_modifier.h"
#include "core/creature.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "designer/text_data_store.h"
#include "platform/forms/check_box.h"
#include "platform/vb/vb_error.h"
#include "scripting/npc_object.h"
#include "scripting/shown_speed.h"
#include "platform/forms/form.h"

#include <QStringList>

namespace {

// checkedInteger narrows the sum first, so a total beyond the 16-bit range raises overflow here
// rather than being formatted.
QString signedText(long long value) { return CorrectNumber(vb::checkedInteger(value), 0); }

// A penalty of -99 or -198 counts as none: it is neither added to the total nor shown.
bool hasACP(vb::Integer acp) { return acp != -99 && acp != -198; }

// Jump by the speed the block shows for the first movement entry: -12 up to
// 10 feet, -6 up to 20, 0 up to 30, then +4 for every further 10 feet or part
// of them.
vb::Integer jumpModifier(const NPCSkill& skill)
{
    // Any skill but Jump (in any case) gets no speed modifier.
    if (skill.SkillName.toLower() != u"jump")
        return 0;
    // An empty movement list raises error 9, as an out-of-range subscript would.
    if (CurrentNPC.Movement.empty())
        throw vb::VbError(9);
    const int speed = vb::CInt(ShownSpeed(CurrentNPC.Movement.front()));
    if (speed == 30)
        return 0;
    if (speed <= 10)
        return -12;
    if (speed <= 20)
        return -6;
    if (speed <= 30)
        return 0;
    // Part of 10 feet rounds up. Speed 45 gives (15 + 9) / 10 = 2, so +8. Speed 40 gives 19 / 10 =
    // 1, so +4.
    return vb::checkedInteger(4LL * ((speed - 30 + 9) / 10));
}

vb::Integer hideModifier(const NPCSkill& skill)
{
    if (vb::lowerTrim(skill.SkillName) != u"hide")
        return 0;
    static const std::pair<const char*, vb::Integer> sizes[] = {
        {"fine", 16},  {"diminutive", 12}, {"tiny", 8},         {"small", 4},     {"medium", 0},
        {"large", -4}, {"huge", -8},       {"gargantuan", -12}, {"colossal", -16},
    };
    // Sizes are matched trimmed and lower-case. A size missing from the table gives 0.
    const QString size = vb::lowerTrim(CurrentNPC.RaceSize);
    for (const auto& [word, modifier] : sizes) {
        if (size == QLatin1String(word))
            return modifier;
    }
    return 0;
}

// Appraise's checks for the crafts of 5 or more ranks: " (+7 alchemy)".
QString craftNote(const NPCSkill& skill, vb::Integer total)
{
    // Only Appraise gets a note, and it lists each craft skill that qualifies.
    if (skill.SkillName.toLower() != u"appraise")
        return {};
    QStringList crafts;
    for (const NPCSkill& craft : CurrentNPC.Skills) {
        const QString name = craft.SkillName.toLower();
        if (!name.startsWith(u"craft") || craft.Ranks < 5)
            continue;
        // "craft (alchemy)" loses "craft (" and ")" and becomes "alchemy". A name without the
        // bracket, such as "craft", is trimmed to an empty word.
        const QString shortName = vb::Trim(QString(name).remove(QStringLiteral("craft (")).remove(u')'));
        // Each craft shows the Appraise total plus 2. A total of 5 gives "+7 alchemy".
        crafts << QStringLiteral("+") + vb::CStr(vb::checkedInteger(total + 2)) + u' ' + shortName;
    }
    return crafts.isEmpty() ? QString() : QStringLiteral(" (") + crafts.join(QStringLiteral(", ")) + u')';
}

// The total is kept as long long while parts are added; detail and craft are the two optional
// texts that follow it.
struct Entry {
    long long total = 0;
    QString detail;
    QString craft;
};

// The detail items in their order; the Jump and Hide modifiers join the total.
void addDetail(const NPCSkill& skill, bool noDetail, const SkillDetailBoxes& boxes, Entry& entry)
{
    QStringList items;
    // An item is shown only when its box is ticked and its value is not 0.
    auto item = [&](bool wanted, long long value, const QString& text) {
        if (wanted && value != 0)
            items << signedText(value) + text;
    };
    item(boxes.ranks, skill.Ranks, QStringLiteral(" ranks"));
    // The ability is written in lower case, e.g. "+2 dex".
    item(boxes.stat, skill.StatBonus, u' ' + skill.SkillStat.toLower());
    item(boxes.misc, skill.CompBonus, QStringLiteral(" competence"));
    item(boxes.misc, skill.RaceBonus, QStringLiteral(" racial"));
    item(boxes.misc, skill.InsightBonus, QStringLiteral(" insight"));
    item(boxes.misc, skill.FamiliarBonus, QStringLiteral(" familiar"));
    // The speed modifier joins the total whether or not the misc box is ticked. addDetail runs
    // only when the detail box is ticked, so the Jump and Hide modifiers reach the total only
    // then.
    const vb::Integer jump = jumpModifier(skill);
    entry.total += jump;
    item(boxes.misc, jump, QStringLiteral(" speed"));
    item(boxes.synergy, skill.SynergyBonus, QStringLiteral(" synergy"));
    // The ACP is written with CStr rather than signedText, so a negative value keeps only its own
    // minus sign.
    if (boxes.acp && skill.ACP != 0 && hasACP(skill.ACP))
        items << vb::CStr(skill.ACP) + QStringLiteral(" acp");
    // The feat part shows the lower-cased detail text, not the number.
    if (boxes.feat && skill.FeatBonus != 0)
        items << skill.FeatBonusDetail.toLower();
    // Appraise's craft note uses the total as it stands here, before the Hide size modifier is
    // added.
    entry.craft = craftNote(skill, vb::checkedInteger(entry.total));
    const vb::Integer hide = hideModifier(skill);
    entry.total += hide;
    item(boxes.misc, hide, QStringLiteral(" size"));

    // When nothing is shown, the total still keeps the Jump and Hide modifiers added above.
    if (noDetail || items.isEmpty())
        return;
    // Every item ends in ", "; the trimmed text loses its last comma.
    QString detail = QStringLiteral(" (") + items.join(QStringLiteral(", ")) + QStringLiteral(", ");
    // "(+4 ranks, +2 dex, " is trimmed to "(+4 ranks, +2 dex,", and the chop removes the last
    // comma. The leading space goes too, and DisplaySkillBlock puts it back.
    detail = vb::Trim(detail);
    detail.chop(1);
    detail += u')';
    // Familiar bonuses count only when the first entry has text.
    if (!FamiliarSkillBonuses.empty() && !FamiliarSkillBonuses.front().Text1.isEmpty()) {
        for (const ModifierEntry& bonus : FamiliarSkillBonuses) {
            if (bonus.Text1.toLower() == skill.SkillName.toLower())
                detail += u'(' + signedText(bonus.Value1 + entry.total) + u' ' + bonus.Text2 + u')';
        }
    }
    entry.detail = detail;
}

bool displayListInForce() { return !DSSList.empty() && !vb::Trim(DSSList.front()).isEmpty(); }

// With no list in force, each skill appears once. Otherwise it appears once per case-insensitive
// mention, so an unlisted skill is dropped and one listed twice is repeated.
int timesListed(const QString& name)
{
    if (!displayListInForce())
        return 1;
    int times = 0;
    for (const QString& listed : DSSList)
        times += listed.toLower() == name.toLower() ? 1 : 0;
    return times;
}

} // namespace

SkillDetailBoxes skillDetailBoxes(const forms::Form* window)
{
    SkillDetailBoxes boxes;
    // Without a window every box reads as clear, so no detail is shown.
    if (!window)
        return boxes;
    const auto ticked = [window](const char* name) {
        const auto* box = window->findControl<forms::CheckBox>(QString::fromLatin1(name));
        // A box that is missing, or in any state but Checked, counts as clear.
        return box && box->Value() == forms::CheckBox::Checked;
    };
    boxes.detail = ticked("SkillDetailLevel");
    boxes.ranks = ticked("CheckRanks");
    boxes.stat = ticked("CheckStat");
    boxes.misc = ticked("CheckMisc");
    boxes.synergy = ticked("CheckSynergy");
    boxes.acp = ticked("CheckACP");
    boxes.feat = ticked("CheckFeat");
    return boxes;
}

QString DisplaySkillBlock(vb::Integer index, bool noDetail, const SkillDetailBoxes& boxes)
{
    clsCreature& record = *CreatureRecord(index);
    // A creature without skills gets "0" for Spot and Listen, an empty line and a reset DSSList.
    if (NPC().NoSkills) {
        record.Spot = record.Listen = QStringLiteral("0");
        DSSList.assign(1, QString());
        return {};
    }
    QString result;
    for (const NPCSkill& skill : CurrentNPC.Skills) {
        Entry entry;
        entry.total = vb::checkedInteger(static_cast<long long>(skill.Ranks) + skill.FeatBonus + skill.RaceBonus
                                         + skill.StatBonus + skill.SynergyBonus + skill.InsightBonus
                                         + skill.CompBonus + skill.FamiliarBonus);
        // The trained sum leaves out the ability and synergy bonuses, so a skill with only those
        // is skipped. The ACP is added after this test, so a listed skill can still show 0 or
        // less.
        const long long trained = static_cast<long long>(skill.Ranks) + skill.FeatBonus + skill.RaceBonus
                                  + skill.InsightBonus + skill.CompBonus + skill.FamiliarBonus;
        if (trained <= 0 || entry.total == 0)
            continue;
        if (hasACP(skill.ACP))
            entry.total = vb::checkedInteger(entry.total + skill.ACP);
        if (boxes.detail)
            addDetail(skill, noDetail, boxes, entry);

        const QString total = signedText(entry.total);
        const QString name = skill.SkillName.toLower();
        // Listen and Spot take the displayed total, ACP included.
        if (name == u"listen")
            record.Listen = total;
        if (name == u"spot")
            record.Spot = total;
        QString text = skill.SkillName + u' ' + total + entry.craft;
        if (!entry.detail.isEmpty())
            text += u' ' + entry.detail;
        text += QStringLiteral(", ");
        for (int i = timesListed(skill.SkillName); i > 0; --i)
            result += text;
    }
    // Each part ended in ", ". Trimming drops the last space, the chop drops the comma, and a full
    // stop ends the line.
    if (!result.isEmpty()) {
        result = vb::Trim(result);
        result.chop(1);
        result += u'.';
    }
    // Listen and Spot fall back to the Wisdom modifier only when they are still empty.
    const QString wisdom = signedText(StatBonus(CurrentNPC.Stats.Wis));
    if (record.Listen.isEmpty())
        record.Listen = wisdom;
    if (record.Spot.isEmpty())
        record.Spot = wisdom;
    DSSList.assign(1, QString());
    return result;
}

void SkillDetailLevel_Click(forms::Form& window)
{
    const auto box = [&window](const char* name) -> forms::CheckBox& {
        auto* found = window.findControl<forms::CheckBox>(QString::fromLatin1(name));
        // A missing box raises error 424, naming the box.
        if (!found)
            throw vb::VbError(424, QStringLiteral("Object required: ") + QString::fromLatin1(name));
        return *found;
    };
    // Any state but Checked, such as a greyed box, counts as Unchecked.
    const int value = box("SkillDetailLevel").Value() == forms::CheckBox::Checked ? forms::CheckBox::Checked
                                                                                   : forms::CheckBox::Unchecked;
    for (const char* name : {"CheckACP", "CheckFeat", "CheckSynergy", "CheckMisc", "CheckStat"})
        box(name).setValue(value);
    // Ranks is set ticked in both directions.
    box("CheckRanks").setValue(forms::CheckBox::Checked);
}
