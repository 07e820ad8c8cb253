/*
 * Turns the skill-point pool CurrentNPC.SkillPoints into ranks. SkillPurchase first runs
 * favouredPass and stores the pool in the text data store. It then runs passes of random picks,
 * each of which calls PurchaseSkillRanks in mode 0. After the picks, it tries to draw and add a
 * new skill, refreshes the ratings and buys ranks in that skill. PurchaseSkillRanks rolls ranks
 * through RankPurchase, whose chances come from the weightChances cache. It then checks cost, the
 * "SkillMax" record, the skill monitor and the class limits before writing Ranks, SkillPoints and
 * PointsSpent together.
 */
#include "skills_feats/skills/skill_purchase.h"

#include "core/config_record.h"
#include "core/debug_log.h"
#include "core/npc_record.h"
#include "core/random_source.h"
#include "designer/designer_object.h"
#include "designer/skills/core_skills.h"
#include "designer/skills/skill_limits.h"
#include "designer/skills/skill_list.h"
#include "designer/text_data_store.h"
#include "platform/vb/same_lower.h"
#include "platform/vb/vb_error.h"
#include "skills_feats/skills/languages.h"
#include "skills_feats/skills/skill_update.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

// SkillPurchase stops after this many passes, even if points are left.
constexpr int MaxPasses = 15;
constexpr int MaxPicks = 250;
constexpr int AddTries = 20;
constexpr int CoreDraws = 25;
// Weight for added skills. Its text "50.5" gives chances of 50 and 50 before the ability bonus.
constexpr double AddedWeight = 50.5;

NPCSkill& skillAt(long long index)
{
    // An out-of-range index raises error 9, as a VB subscript would.
    if (index < 0 || index >= static_cast<long long>(CurrentNPC.Skills.size()))
        throw vb::VbError(9);
    return CurrentNPC.Skills[static_cast<size_t>(index)];
}

vb::Integer chancePart(QString piece)
{
    // A single digit is padded: "5" reads as 50 and "2" as 20.
    if (piece.size() == 1)
        piece += u'0';
    return vb::CInt(piece);
}

// A weight's two chances: of the digits of its text before and after the
// point ("2.5": 20 and 50). A run asks for the same few weights thousands of
// times, so they are kept rather than written, split and read again. A part
// that is no 16-bit number keeps its digits, to fail as before when asked for.
struct WeightChances {
    QStringList pieces;               // whole part, decimals
    // An empty slot means the piece did not parse; chance() then reads the text again so the same
    // error is raised when the chance is used.
    std::optional<vb::Integer> known[2];

    vb::Integer chance(int part) const { return known[part] ? *known[part] : chancePart(pieces[part]); }
};

std::optional<vb::Integer> readChance(const QString& piece)
{
    try {
        return chancePart(piece);
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}

const WeightChances& weightChances(double weight)
{
    static QHash<double, WeightChances> known;
    // The cache is emptied once it holds more than 256 weights, which keeps its size bounded.
    if (known.size() > 256)
        known.clear();
    auto it = known.constFind(weight);
    if (it == known.constEnd()) {
        WeightChances chances;
        // The appended ".0" gives a whole weight such as 2 the pieces "2" and "0". "2.5" splits
        // into "2", "5" and "0", and the third piece is never read.
        chances.pieces = (vb::CStr(weight) + QStringLiteral(".0")).split(u'.');
        for (int part : {0, 1})
            chances.known[part] = readChance(chances.pieces[part]);
        it = known.insert(weight, chances);
    }
    // The reference points into the static hash and stays valid only until a later call inserts a
    // weight or clears the hash.
    return *it;
}

// The rank limit of the skill's family.
vb::Integer familyAdjustment(const QString& name)
{
    static const QString words[] = {QStringLiteral("craft"), QStringLiteral("perform"), QStringLiteral("knowledge"),
                                    QStringLiteral("profession")};
    static constexpr vb::Integer clsSEDesigner::*adjustments[] = {
        &clsSEDesigner::MaxCraftAdjustment, &clsSEDesigner::MaxPerformAdjustment,
        &clsSEDesigner::MaxKnowledgeAdjustment, &clsSEDesigner::MaxProfessionAdjustment};
    const int found = FirstSkillFamily(name, words);
    // The first family word found chooses the Designer field. A name outside all four families
    // gets no adjustment.
    return found < 0 ? vb::Integer(0) : Designer().*adjustments[found];
}

vb::Integer limit(vb::Integer rankLimit, vb::Integer adjustment)
{
    // The result never falls below 1: a limit of 4 with an adjustment of 5 still allows one rank.
    return std::max<vb::Integer>(1, vb::checkedInteger(rankLimit - adjustment));
}

bool passesSkillMax(const NPCSkill& skill, vb::Integer ranks)
{
    const QString cap = GetTDS(QStringLiteral("SkillMax"), skill.SkillName, QString());
    // A blank record means no cap. Text that is not a number raises from CInt.
    return vb::Trim(cap).isEmpty() || skill.Ranks + ranks <= vb::CInt(cap);
}

bool languageSkill(const QString& name)
{
    const QString lower = name.toLower();
    return lower == u"speak language" || lower == u"read/write language";
}

void favouredPass()
{
    static const QString yes = QStringLiteral("yes");
    static const QString prestige = QStringLiteral("prc");
    for (size_t i = 0; i < CurrentNPC.Skills.size(); ++i) {
        const NPCSkill& skill = CurrentNPC.Skills[i];
        // FavoredRanks of -1 asks for ranks with no target. Otherwise ranks are wanted only while
        // Ranks is below it. Each skill gets one purchase per call.
        const bool wantsRanks = skill.FavoredRanks == -1 || skill.FavoredRanks > skill.Ranks;
        if (wantsRanks && vb::sameLower(skill.Favored, yes))
            PurchaseSkillRanks(vb::Integer(i), 0);
        else if (wantsRanks && vb::sameLower(skill.Favored, prestige))
            PurchaseSkillRanks(vb::Integer(i), 2);
    }
}

// One random pick of the list; the index, or -1 for an empty list.
int randomPick()
{
    if (CurrentNPC.Skills.empty())
        return -1;
    const auto count = static_cast<double>(CurrentNPC.Skills.size());
    const int j = static_cast<int>(randomness::source().next() * count);
    // A skill with a blank name returns -1, which SkillPurchase treats as the end of the pass's
    // picks.
    return vb::Trim(CurrentNPC.Skills[static_cast<size_t>(j)].SkillName).isEmpty() ? -1 : j;
}

void addCoreSkill(const QString& name)
{
    AddSkill(name, AddedWeight, 0, 0);
    CoreSkill(name);
    DebugLog(QStringLiteral("Skill[Core] Added: ") + name);
}

// A skill to add, added; empty when no draw gave one.
QString addDrawnSkill()
{
    QString name;
    // With one point left only class skills are drawn, because a cross-class rank costs 2.
    // Otherwise, half the time up to 25 class-skill draws are made, and the other half one draw is
    // made from all skills.
    if (CurrentNPC.SkillPoints == 1) {
        name = SkillSelectionTweak(RandomSkillCore());
        if (!name.isEmpty())
            addCoreSkill(name);
    } else if (PerChance(50)) {
        for (int draw = 0; draw < CoreDraws && name.isEmpty(); ++draw)
            name = SkillSelectionTweak(RandomSkillCore());
        if (!name.isEmpty())
            addCoreSkill(name);
    } else {
        name = SkillSelectionTweak(RandomSkill());
        if (!name.isEmpty()) {
            AddSkill(name, AddedWeight, 0, 0);
            if (IsCore(name))
                CoreSkill(name);
            DebugLog(QStringLiteral("Skill Added: ") + name);
        }
    }
    return name;
}

int lastIndexOf(const QString& name, int fallback)
{
    // Searches from the end, so the last skill with that name (same text, any case) wins. The
    // fallback is returned when none matches.
    for (int i = static_cast<int>(CurrentNPC.Skills.size()) - 1; i >= 0; --i) {
        if (vb::sameText(CurrentNPC.Skills[static_cast<size_t>(i)].SkillName, name))
            return i;
    }
    return fallback;
}

} // namespace

vb::Integer RankPurchase(vb::Long index)
{
    const NPCSkill& skill = skillAt(index);
    const WeightChances& chances = weightChances(skill.Weight);
    // Each point of ability modifier adds 5 to both chances. Weight 2.5 with +1 gives chances of
    // 25 and 55.
    const vb::Integer bonus = vb::checkedInteger(5 * skill.StatBonus);
    vb::Integer ranks = 0;
    if (PerChance(vb::checkedInteger(chances.chance(0) + bonus)))
        ranks = 1;
    if (PerChance(vb::checkedInteger(chances.chance(1) + bonus)))
        ranks += 1;
    return ranks;
}

void PurchaseSkillRanks(vb::Integer index, vb::Integer mode)
{
    // Any mode but 0 buys two ranks without rolling.
    const vb::Integer ranks = mode == 0 ? RankPurchase(index) : vb::Integer(2);
    if (ranks == 0)
        return;
    const NPCSkill& skill = skillAt(index);
    const QString name = skill.SkillName;
    // A rank costs 1 for a class skill (IsCore 1) and 2 otherwise.
    vb::Integer cost = skill.IsCore == 1 ? ranks : vb::Integer(2 * ranks);
    const vb::Integer adjustment = familyAdjustment(name);
    const vb::Integer crossLimit = limit(CurrentNPC.MaxNonSkillRank, adjustment);
    const vb::Integer classLimit = limit(CurrentNPC.MaxClassSkillRank, adjustment);
    // A cost of 999 makes the pool test below refuse the purchase.
    if (!passesSkillMax(skill, ranks))
        cost = 999;
    if (cost > CurrentNPC.SkillPoints)
        return;
    // The monitor is asked in every mode, but its refusal counts only in mode 0.
    if (SkillMonitor(name, ranks, skill.Ranks) < 1 && mode == 0)
        return;

    NPCSkill& bought = skillAt(index);
    const int reached = bought.Ranks + ranks;
    // The purchase is refused whole, not cut down. Three ranks plus two against a class limit of 4
    // buys nothing. An IsCore value other than 0 or 1 is always refused.
    if ((bought.IsCore == 0 && reached > crossLimit) || (bought.IsCore == 1 && reached > classLimit)
        || (bought.IsCore != 0 && bought.IsCore != 1))
        return;
    // Ranks, pool and PointsSpent change together, only after every check has passed.
    bought.Ranks = vb::checkedInteger(reached);
    CurrentNPC.SkillPoints = vb::checkedInteger(CurrentNPC.SkillPoints - cost);
    bought.PointsSpent = vb::checkedInteger(bought.PointsSpent + cost);
    static const QString modern = QStringLiteral("modern");
    // Under the modern game system, language skills also pass their new ranks to ModernLangauge.
    if (vb::sameLower(Config.GameSystem, modern) && languageSkill(name))
        ModernLangauge(name, ranks);
}

void SkillPurchase()
{
    favouredPass();
    // The pool is recorded after the favoured purchases.
    Add_TDS(QStringLiteral("SkillPoint"), QStringLiteral("Total"), vb::CStr(CurrentNPC.SkillPoints));

    int picks = 0;
    for (int pass = 0; pass < MaxPasses && CurrentNPC.SkillPoints > 0; ++pass) {
        picks = 0;
        int lastPick = 0;
        // The loop stops only when the pool is exactly 0 or after 250 picks.
        while (CurrentNPC.SkillPoints != 0 && picks < MaxPicks) {
            const int j = randomPick();
            if (j < 0) {
                // A failed pick ends this pass's picking at once.
                picks = MaxPicks;
                continue;
            }
            lastPick = j;
            PurchaseSkillRanks(vb::Integer(j), 0);
            ++picks;
        }
        QString added;
        // Only the first skill actually added is used. SkillUpdate rates it before its ranks are
        // bought. If its name is not found, the last pick's index is used instead.
        for (int attempt = 0; attempt < AddTries && CurrentNPC.SkillPoints > 0; ++attempt) {
            added = addDrawnSkill();
            if (added.isEmpty())
                continue;
            SkillUpdate();
            PurchaseSkillRanks(vb::Integer(lastIndexOf(added, lastPick)), 0);
            break;
        }
        DebugLog(QStringLiteral("Skill Addition Loop: [%1] ").arg(pass) + added);
    }
    // The count is from the last pass only.
    DebugLog(QStringLiteral("Skill Passes: ") + vb::CStr(picks));
}
