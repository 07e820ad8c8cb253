/*
 * Decides whether the character takes a feat. ProcessFeat opens a NestedFeat guard, and decide
 * finds the feat in FeatTable and sums the results of its prerequisite and check lists through
 * EvaluateFeatClause. When both lists pass, decide applies the effect list and appends the feat
 * with AppendFeat. Clauses share their state through CurrentFeat: decide fills it before any
 * clause runs, and clauses may set Detail or Abandon.
 */
#include "skills_feats/feats/feat_processing.h"

#include "core/designer_wishes.h"
#include "platform/vb/same_lower.h"
#include "skills_feats/feats/feat_clauses.h"
#include "skills_feats/feats/feat_list.h"
#include "startup/rule_tables/feat_table.h"

#include <QStringList>

FeatWork CurrentFeat;

namespace {

// The number of ProcessFeat calls in progress; above 0, a new call is nested.
int nesting = 0;

// Restores the enclosing feat's state when a nested call ends, also by an error.
class NestedFeat {
public:
    // The copy is taken before decide changes CurrentFeat. Only a nested call restores it, so the
    // outermost call keeps the cleared Detail, CheckText and RequestedDetail that ProcessFeat
    // leaves.
    NestedFeat() : outer_(CurrentFeat), nested_(nesting > 0) { ++nesting; }
    ~NestedFeat()
    {
        --nesting;
        if (nested_)
            CurrentFeat = outer_;
    }
    NestedFeat(const NestedFeat&) = delete;
    NestedFeat& operator=(const NestedFeat&) = delete;

private:
    FeatWork outer_;
    bool nested_;
};

const FeatTableEntry* featRecord(const QString& featName)
{
    const FeatTableEntry* found = nullptr;
    // There is no break, so with duplicate names the last table entry wins.
    for (const FeatTableEntry& entry : FeatTable) {
        if (vb::sameLowerTrim(entry.Name, featName))
            found = &entry;
    }
    return found;
}

// The sum of the clause results of a list; blank pieces are skipped.
int listSum(const QString& list)
{
    int sum = 0;
    for (const QString& piece : list.split(u':')) {
        if (!vb::Trim(piece).isEmpty())
            sum = vb::checkedInteger(sum + vb::CInt(EvaluateFeatClause(piece)));
    }
    return sum;
}

void applyEffects(const QString& effects)
{
    for (const QString& piece : effects.split(u':')) {
        if (vb::Trim(piece).isEmpty())
            continue;
        // Checked before every piece, because a Detail clause earlier in the same list may set the
        // detail that makes a repeat-with-another-detail feat a duplicate; the remaining pieces
        // are then skipped.
        if (CurrentFeat.RepeatKind == 2 && HasFeatDetail(CurrentFeat.FeatName, CurrentFeat.Detail)) {
            CurrentFeat.Abandon = vb::True;
            continue;
        }
        EvaluateFeatClause(piece);
    }
}

bool decide(const QString& featName, vb::Integer designerIndex, const QString& detail, vb::Integer mode)
{
    FeatWork& feat = CurrentFeat;
    feat.RequestedDetail.clear();
    // A valid designer row overrides the caller's mode.
    if (designerIndex >= 0 && static_cast<std::size_t>(designerIndex) < FeatDesignerList.size()) {
        const PairEntry& row = FeatDesignerList[static_cast<std::size_t>(designerIndex)];
        feat.RequestedDetail = row.Detail;
        mode = row.Mark;
    }
    if (!vb::Trim(detail).isEmpty()) {
        feat.Detail = detail;
        feat.RequestedDetail = detail;
    }
    feat.FeatName = featName;
    feat.SecondListPassed = vb::False;
    feat.FirstListPassed = vb::False;
    feat.Abandon = vb::False;

    const FeatTableEntry* record = featRecord(featName);
    feat.RepeatKind = record ? record->Multiple : vb::Integer(0);
    if (!record) {
        // Unknown to the table: recorded once, nothing tested.
        if (HasFeat(featName))
            return true;
        feat.FirstListPassed = feat.SecondListPassed = vb::True;
    } else if (HasFeat(featName) && feat.RepeatKind == 0) {
        return true;
    } else {
        const int first = listSum(record->PrereqList);
        // Mode 2 waives both lists and mode 1 or more waives the second, while a negative mode
        // waives neither. Both lists are evaluated even when waived, so their clauses still run.
        feat.FirstListPassed = vb::flag(first == 0 || mode == 2);
        const int second = listSum(record->CheckList);
        feat.SecondListPassed = vb::flag(second == 0 || mode >= 1);
        if (feat.FirstListPassed && feat.SecondListPassed && !feat.Abandon)
            applyEffects(record->EffectList);
    }
    // Refused when a list failed or any clause, test or effect, set Abandon.
    if (!feat.FirstListPassed || !feat.SecondListPassed || feat.Abandon)
        return true;
    if (vb::Trim(feat.Detail).isEmpty() || feat.Detail.toLower() == u"none")
        feat.Detail.clear();
    AppendFeat(feat.FeatName, feat.Detail, QString());
    return false;
}

} // namespace

bool ProcessFeat(const QString& featName, vb::Integer designerIndex, const QString& detail, vb::Integer mode)
{
    const NestedFeat guard;
    const bool refused = decide(featName, designerIndex, detail, mode);
    CurrentFeat.Detail.clear();
    CurrentFeat.CheckText.clear();
    CurrentFeat.RequestedDetail.clear();
    return refused;
}
