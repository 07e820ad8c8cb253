#include "startup/rule_tables/rarity.h"

#include "startup/rule_tables/feat_table.h"
#include "core/debug_log.h"
#include "core/dice.h"
#include "platform/vb/same_lower.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"

#include <QHash>
#include <QStringBuilder>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>

namespace {
// Word and multiplier of a rarity text; the multiplier is 1 without "*".
struct RarityParts {
    QStringView word; // as written: compared trimmed, ignoring case
    QString multiplier;
    bool hasMultiplier = false;
};

// The text before the first "*" and the one up to a second "*"; the word is a
// view of rarity.
RarityParts split(const QString& rarity)
{
    const qsizetype star = rarity.indexOf(u'*');
    if (star < 0)
        return { rarity, QString(), false };
    const qsizetype next = rarity.indexOf(u'*', star + 1);
    return { QStringView(rarity).left(star), rarity.mid(star + 1, next < 0 ? -1 : next - star - 1), true };
}

// A rarity word's weight on each scale.
struct WordWeights {
    int weight; // RarityWeight's scale
    int draw;   // the feat and spell draws' scale
};

// The weights of a rarity word (trimmed, any case): common 40 and 20,
// uncommon 15 and 8, rare 2 and 2; 0 on both for any other word.
WordWeights weightsOf(QStringView word)
{
    static const struct {
        QString word;
        WordWeights weights;
    } words[] = {{QStringLiteral("common"), {40, 20}}, {QStringLiteral("uncommon"), {15, 8}},
                 {QStringLiteral("rare"), {2, 2}}};
    for (const auto& known : words) {
        if (vb::sameLowerTrim(word, known.word))
            return known.weights;
    }
    return {0, 0};
}

// The draw selection rule: the first entry after whose weight the running sum
// reaches roll; -1 when none does.
int select(const std::vector<vb::Integer>& weights, vb::Integer roll)
{
    vb::Integer cum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0)
            continue;
        cum = vb::checkedInteger(static_cast<long long>(cum) + weights[i]);
        if (cum >= roll)
            return static_cast<int>(i);
    }
    return -1;
}

vb::Integer total(const std::vector<vb::Integer>& weights)
{
    long long sum = 0;
    for (vb::Integer w : weights)
        sum += w;
    return vb::checkedInteger(sum);
}

vb::Integer weighForDraw(const QString& rarity)
{
    // A multiplied form weighs its word's draw weight times the multiplier, as
    // the scale's own "rare*2", "common*2" and "common*4" do, so a rarity
    // stepped up or down keeps its place between its neighbours.
    const RarityParts parts = split(rarity);
    if (!parts.hasMultiplier)
        return weightsOf(parts.word).draw;
    if (!vb::IsNumeric(parts.multiplier))
        return 0;
    return std::max<vb::Integer>(0, vb::toInteger(weightsOf(parts.word).draw * vb::CDbl(parts.multiplier)));
}

// Passes in a row without a feat given before the draw gives up.
constexpr int MaxFruitlessPasses = 250;
} // namespace

vb::Integer RarityWeight(const QString& rarity)
{
    const RarityParts parts = split(rarity);
    const double factor = parts.hasMultiplier ? vb::CDbl(parts.multiplier) : 1.0;
    return vb::toInteger(weightsOf(parts.word).weight * factor);
}

vb::Integer DrawWeight(const QString& rarity)
{
    // A draw weighs every entry of its list, and the lists hold a few rarity
    // texts over and over, often one after another: each text is weighed
    // once, and the last one is compared first.
    static QHash<QString, vb::Integer> weights;
    static std::optional<std::pair<QString, vb::Integer>> last;
    if (last && last->first == rarity)
        return last->second;
    auto known = weights.constFind(rarity);
    if (known == weights.constEnd())
        known = weights.insert(rarity, weighForDraw(rarity));
    last.emplace(rarity, *known);
    return *known;
}

namespace {
QString stepRarity(const QString& rarity, bool up)
{
    static const QString common = QStringLiteral("common");
    static const QString uncommon = QStringLiteral("uncommon");
    static const QString rare = QStringLiteral("rare");
    // The word before the first "*" and the multiplier up to a second one.
    const qsizetype star = rarity.indexOf(u'*');
    QString word = vb::Trim(star < 0 ? rarity : rarity.left(star));
    QString multiplier;
    if (star >= 0) {
        const qsizetype next = rarity.indexOf(u'*', star + 1);
        multiplier = vb::Trim(rarity.mid(star + 1, next < 0 ? -1 : next - star - 1));
    }
    long long n = multiplier.isEmpty() ? 0 : vb::CInt(multiplier);
    if (n >= 1) {
        n += up ? 1 : -1;
    } else {
        if (vb::sameLower(word, common)) {
            if (up)
                n = 2;
            else
                word = QStringLiteral("UNCOMMON");
        } else if (vb::sameLower(word, uncommon)) {
            if (up) {
                word = QStringLiteral("COMMON");
            } else {
                word = QStringLiteral("RARE");
                n = 3;
            }
        } else if (vb::sameLower(word, rare)) {
            word = up ? QStringLiteral("UNCOMMON") : QStringLiteral("RARE");
        }
    }
    return n >= 1 ? QString(word % u'*' % vb::CStr(vb::checkedInteger(n))) : word;
}
} // namespace

QString RarityUp(const QString& rarity) { return stepRarity(rarity, true); }

QString RarityDown(const QString& rarity) { return stepRarity(rarity, false); }

QString AlterRarity(const QString& direction, const QString& rarity)
{
    static const QString inc = QStringLiteral("inc");
    static const QString dec = QStringLiteral("dec");
    if (vb::sameLower(direction, inc))
        return RarityUp(rarity);
    if (vb::sameLower(direction, dec))
        return RarityDown(rarity);
    return rarity;
}

QString DrawSpellByRarity(const std::vector<StringTriple>& list)
{
    std::vector<vb::Integer> weights;
    for (const StringTriple& spell : list)
        weights.push_back(DrawWeight(spell.NamePart2));
    const vb::Long roll = RollOneDie(total(weights));
    const int k = select(weights, vb::checkedInteger(roll));
    return k < 0 ? QStringLiteral("None") : list[k].Name;
}

void DrawFeatByRarity(const std::vector<FeatPick>& list, vb::Integer& count,
    std::vector<PairEntry>& featDesignerList, const ProcessFeatFn& processFeat)
{
    int fruitless = 0;
    while (count > 0) {
        if (fruitless >= MaxFruitlessPasses) {
            DebugLog(QStringLiteral("Feat draw: no feat could be given; %1 pick(s) left open").arg(count));
            return;
        }
        std::vector<vb::Integer> weights;
        for (const FeatPick& pick : list)
            weights.push_back(DrawWeight(pick.Rarity));
        const vb::Integer sum = total(weights);
        const int k = select(weights, vb::checkedInteger(RandomInteger(1, std::max<vb::Integer>(sum, 1))));
        if (k < 0)
            throw vb::VbError(9, QStringLiteral("Subscript out of range: no feat of the list can be drawn"));

        bool given = false;
        const auto row = std::find_if(FeatTable.begin(), FeatTable.end(),
            [&](const FeatTableEntry& feat) { return feat.FeatID == list[k].Name; });
        if (row != FeatTable.end()) {
            // A requested feat the character qualifies for is given in place of the drawn one.
            bool refused = true;
            for (std::size_t i = 0; i < featDesignerList.size() && refused; ++i) {
                PairEntry& requested = featDesignerList[i];
                if (requested.Name.isEmpty() || requested.Value != 0)
                    continue;
                refused = processFeat(requested.Name, vb::checkedInteger(static_cast<long long>(i)), QString(), 0);
                if (!refused)
                    requested.Value = 1;
            }
            if (refused)
                refused = processFeat(row->FeatID, -1, QString(), 0);
            given = !refused;
        }
        if (given) {
            --count;
            fruitless = 0;
        } else {
            ++fruitless;
        }
    }
}

void AlterSpellFactor(std::vector<SpellRarity>& table, const QString& school, const QString& filter, const QString& factor)
{
    bool matched = false;
    for (SpellRarity& entry : table) {
        if (entry.School != school || entry.Filter != filter)
            continue;
        entry.Rarity = factor.toLower() == u"none" ? QStringLiteral("NONE") : AlterRarity(QStringLiteral("Inc"), entry.Rarity);
        matched = true;
    }
    if (!matched) {
        const QString key = u':' + vb::Trim(school) + u':' + vb::Trim(filter) + u':';
        table.push_back({ key, school, filter, factor + QStringLiteral("*3"), QStringLiteral("DC") });
        table.push_back({ key, school, filter, factor, QStringLiteral("Any") });
    }
    if (!table.empty())
        table.front().Rarity = QStringLiteral("UNCOMMON");
}
