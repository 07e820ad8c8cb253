#pragma once
// Rarity words and the draws weighted by them. Two scales: RarityWeight
// (weapons, armour, shields, spell schools: common 40, uncommon 15, rare 2) and
// the draw weight of the feat and spell draws (common 20, uncommon 8, rare 2).
// Both multiply by the number after "*"; other words weigh 0.
#include "startup/rule_tables/feat_pick.h"
#include "core/generic_records.h"

#include <QString>
#include <functional>
#include <vector>

struct SpellRarity {
    QString Key;      // ":" & school & ":" & filter & ":"
    QString School;   // school abbreviation or "Any"
    QString Filter;   // text looked for in a spell record, or "Any"
    QString Rarity;
    QString SaveRule; // "DC" or "Any"
};

vb::Integer RarityWeight(const QString& rarity);
// The feat and spell draws' weight; a multiplier that is no number weighs 0.
vb::Integer DrawWeight(const QString& rarity);

QString RarityUp(const QString& rarity);
QString RarityDown(const QString& rarity);
// "inc" steps up, "dec" down (any case); any other direction leaves the rarity.
QString AlterRarity(const QString& direction, const QString& rarity);

// One spell name drawn from (name, rarity, -) candidates, or "None".
QString DrawSpellByRarity(const std::vector<StringTriple>& list);

// ProcessFeat(feat, designer index, detail, mode): false when the feat was given.
using ProcessFeatFn = std::function<bool(const QString&, vb::Integer, const QString&, vb::Integer)>;

// Gives count feats drawn from list by rarity, offering the feat designer's
// unrequested feats first; count falls by one per feat given. Stops at 0, or
// when a long run of passes gave nothing. Raises VbError 9 when no entry of the list has any weight.
void DrawFeatByRarity(const std::vector<FeatPick>& list, vb::Integer& count,
    std::vector<PairEntry>& featDesignerList, const ProcessFeatFn& processFeat);

// Raises the rarity of a school/filter's spell profiles (or sets them to "NONE"),
// appending the school's "DC" and "Any" profiles when it has none; the
// ":Any:Any:" profile at index 0 becomes "UNCOMMON".
void AlterSpellFactor(std::vector<SpellRarity>& table, const QString& school, const QString& filter, const QString& factor);
