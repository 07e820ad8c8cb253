/*
 * Gives the character languages in two ways. ResolveLanguages turns the Intelligence modifier,
 * less the favoured-language option, plus the Speak Language ranks (which it zeroes) into picks.
 * It spends them on random draws from the comma list CurrentNPC.BonusLanguages, appending
 * languages not yet held, and wraps each step so a VbError skips only that step. It then sends a
 * detail text through the EDAddTDS slot when set. ModernLangauge, once per rank, reads the colon
 * lists Speak and Read from the text store's Languages group. It picks a language found in one
 * list but missing from the other, else a random new one from LanguageList, and writes the grown
 * list back.
 */
#include "skills_feats/skills/languages.h"

#include "core/ability_modifier.h"
#include "core/colon_lists.h"
#include "core/npc_record.h"
#include "core/random_source.h"
#include "core/text_helpers.h"
#include "designer/rule_lists.h"
#include "designer/text_data_store.h"
#include "platform/vb/vb_error.h"
#include "skills_feats/skills/skill_engine_slots.h"

#include <QStringList>

namespace {

// Caps the draws so a list whose entries are all held still ends.
constexpr int MaxLanguageDraws = 50;

// As On Error Resume Next: a failing step is skipped.
template <class Step>
void resumeNext(Step step)
{
    try {
        step();
    } catch (const vb::VbError&) {
    }
}

// Takes the Speak Language ranks away, adding them to picks; the ranks taken.
vb::Integer takeSpeakRanks(vb::Integer& picks)
{
    vb::Integer taken = 0;
    for (NPCSkill& skill : CurrentNPC.Skills) {
        if (skill.SkillName.toLower() != u"speak language")
            continue;
        // picks gains the ranks of every matching record, but the value returned is the ranks of
        // the last match.
        picks = vb::checkedInteger(picks + skill.Ranks);
        taken = skill.Ranks;
        skill.Ranks = 0;
    }
    return taken;
}

// Draws entry round(r x last) up to MaxLanguageDraws times, appending the
// entries the character lacks until picks is spent: the first and the last
// entry come up half as often as the others.
void learnLanguages(const QStringList& entries, vb::Integer picks)
{
    const qsizetype last = entries.size() - 1;
    for (int draw = 0; draw < MaxLanguageDraws && picks > 0; ++draw) {
        // With five entries, last is 4 and r 0.1 gives round(0.4) = entry 0, r 0.2 gives
        // round(0.8) = entry 1; a one-entry list always yields entry 0.
        const auto j = static_cast<qsizetype>(vb::roundHalfEven(randomness::source().next() * static_cast<double>(last)));
        const QString language = vb::Trim(entries[j]);
        // A case-insensitive substring test on the whole text, so a name that appears inside one
        // already listed is skipped as held.
        if (CurrentNPC.Languages.contains(language, Qt::CaseInsensitive))
            continue;
        // Appended lower-cased with a leading ", " even to an empty list; ResolveLanguages
        // capitalises the words afterwards.
        CurrentNPC.Languages += QStringLiteral(", ") + language.toLower();
        --picks;
    }
}

QString languageDetail(vb::Integer speakRanks, vb::Integer intBonus)
{
    const QString speak = vb::CStr(speakRanks) + QStringLiteral(" ranks cc Speak Langauge");
    const QString intelligence = vb::CStr(intBonus) + QStringLiteral(" ranks cc Int");
    // E.g. 2 ranks and Int 1 give "2 ranks cc Speak Langauge, 1 ranks cc Int"; both zero give an
    // empty text.
    if (speakRanks > 0)
        return intBonus != 0 ? AddString(speak, intelligence) : speak;
    return intBonus != 0 ? intelligence : QString();
}

bool inColonList(const QString& list, const QString& entry)
{
    // Wrapping in colons matches whole entries only, so the list must begin and end with ':'.
    return list.toLower().contains(u':' + entry.toLower() + u':');
}

// Languages of source that target lacks, as a colon list (":" when none).
QString missingFrom(const QString& source, const QString& target)
{
    QString candidates = QStringLiteral(":");
    // A blank target yields no candidates, so the caller falls back to a random language.
    if (vb::Trim(target).isEmpty())
        return candidates;
    for (const QString& entry : source.split(u':')) {
        if (!vb::Trim(entry).isEmpty() && !inColonList(target, vb::Trim(entry)))
            candidates += entry + u':';
    }
    return candidates;
}

// A language of the whole list that target lacks; empty when none turns up.
QString anyNewLanguage(const QString& all, const QString& target)
{
    for (int draw = 0; draw < MaxLanguageDraws; ++draw) {
        const QString language = RandomPick(all);
        if (!language.isEmpty() && !inColonList(target, language)
            && language.toLower() != CurrentNPC.Languages.toLower())
            return language;
    }
    return {};
}

void learnModernLanguage(const QString& skillName)
{
    const QString all = GetList(QStringLiteral("LanguageList"), QStringLiteral(":"));
    const QString group = QStringLiteral("Languages");
    const QString speak = GetTDS(group, QStringLiteral("Speak"), QString());
    const QString read = GetTDS(group, QStringLiteral("Read"), QString());
    const bool reading = skillName.toLower() == u"read/write language";
    // Reading learns from the spoken list into the read list; speaking does the reverse.
    const QString& source = reading ? speak : read;
    const QString& target = reading ? read : speak;

    const QString candidates = missingFrom(source, target);
    const QString language = candidates != u":" ? RandomPick(candidates) : anyNewLanguage(all, target);
    if (language.isEmpty())
        return;
    const QString key = reading ? QStringLiteral("Read") : QStringLiteral("Speak");
    // A blank target starts a new list ":language:"; otherwise "language:" is appended, relying on
    // the target ending in ':'.
    AddTDS(group, key, vb::Trim(target).isEmpty() ? u':' + language + u':' : target + language + u':');
}

} // namespace

void ResolveLanguages()
{
    vb::Integer speakRanks = 0;
    vb::Integer intBonus = 0;
    // With no bonus languages, speakRanks and intBonus stay 0 and the detail text is empty.
    if (!vb::Trim(CurrentNPC.BonusLanguages).isEmpty()) {
        const QStringList entries = CurrentNPC.BonusLanguages.split(u',');
        vb::Integer picks = 0;
        resumeNext([&] {
            intBonus = StatBonus(CurrentNPC.Stats.Int);
            // A low Intelligence costs no Speak Language ranks.
            picks = vb::checkedInteger(std::max<vb::Integer>(intBonus, 0) - CurrentNPC.Options.FavoredLanguage);
        });
        // If the first step failed, picks is still 0 and only the Speak Language ranks count.
        resumeNext([&] { speakRanks = takeSpeakRanks(picks); });
        resumeNext([&] { learnLanguages(entries, picks); });
        CurrentNPC.Languages = CapitalizeWords(CurrentNPC.Languages);
    }
    resumeNext([&] {
        if (const auto& addToEncounter = skillEngineSlots().EDAddTDS)
            addToEncounter(QStringLiteral("Detail"), QStringLiteral("Language"), languageDetail(speakRanks, intBonus));
    });
}

void ModernLangauge(const QString& skillName, vb::Integer ranks)
{
    // Zero or negative ranks still give one pass.
    for (int rank = 0; rank < std::max<int>(1, ranks); ++rank)
        learnModernLanguage(skillName);
}

QString AddString(const QString& list, const QString& item)
{
    // E.g. ("Elven", "Orc") gives "Elven, Orc"; ("  ", "Orc") gives "Orc".
    return vb::Trim(list).isEmpty() ? item : list + QStringLiteral(", ") + item;
}
