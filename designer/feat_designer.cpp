#include "designer/feat_designer.h"

#include "core/colon_lists.h"
#include "core/designer_wishes.h"
#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "designer/designer_object.h"
#include "designer/rule_engine_slots.h"
#include "equipment/equipment_neighbours.h"
#include "platform/vb/same_lower.h"
#include "scripting/npc_object.h"
#include "scripting/registered_feats.h"
#include "startup/rule_tables/feat_selection.h"
#include "startup/rule_tables/rarity.h"

#include <QStringList>

std::vector<FeatPick> ClassFeatList(1);
std::vector<FeatPick> TalentFeatList(1);
std::vector<FeatPick> BonusFeatList(1);
std::vector<FeatPick> EpicClassFeatList(1);
std::vector<FeatPick> EpicBonusFeatList(1);
std::vector<FeatPick> RaceFeatList(1);

RuleEngineSlots& ruleEngineSlots()
{
    static RuleEngineSlots services;
    return services;
}

namespace {

struct FeatKind {
    const char* word;
    std::vector<FeatPick>* list;
    vb::Integer NPCRecord::*counter;
};

const FeatKind kinds[] = {
    {"class", &ClassFeatList, &NPCRecord::FeatCount},
    {"talent", &TalentFeatList, &NPCRecord::FeatCount},
    {"bonus", &BonusFeatList, &NPCRecord::BonusFeatCount},
    {"epicclass", &EpicClassFeatList, &NPCRecord::EpicFeatCount},
    {"epicbonus", &EpicBonusFeatList, &NPCRecord::EpicBonusFeatCount},
    {"race", &RaceFeatList, &NPCRecord::FeatCount},
};

const FeatKind* kindOf(const QString& word)
{
    for (const FeatKind& kind : kinds) {
        if (word == QLatin1String(kind.word))
            return &kind;
    }
    return nullptr;
}

// The epic lists fall back to the class and bonus lists until they hold two records.
const std::vector<FeatPick>& drawList(const FeatKind& kind)
{
    if (kind.list == &EpicClassFeatList && EpicClassFeatList.size() < 2)
        return ClassFeatList;
    if (kind.list == &EpicBonusFeatList && EpicBonusFeatList.size() < 2)
        return BonusFeatList;
    return *kind.list;
}

void appendPick(std::vector<FeatPick>& list, const FeatPick& pick)
{
    if (list.empty())
        list.resize(1);
    if (vb::Trim(list[0].Name).isEmpty())
        list[0] = pick;
    else
        list.push_back(pick);
}

bool sameOrEmpty(const QString& wanted, const QString& actual)
{
    return vb::Trim(wanted).isEmpty() || vb::sameLowerTrim(wanted, actual);
}

template <class Body>
void withFlag(vb::Integer clsSEDesigner::*flag, Body body)
{
    Designer().*flag = vb::True;
    try {
        body();
    } catch (...) {
        Designer().*flag = vb::False;
        throw;
    }
    Designer().*flag = vb::False;
}

} // namespace

void AddFeat(const QString& ids, const QString& rarity, const QString& kind)
{
    const FeatKind* target = kindOf(kind.toLower());
    if (!target)
        return;
    for (const QString& id : vb::Trim(ids).split(u','))
        appendPick(*target->list, FeatPick{vb::Trim(id), rarity, QString()});
}

void ClearFeatLists()
{
    for (const FeatKind& kind : kinds)
        kind.list->assign(1, FeatPick{});
}

void FeatSelectionList(const QString& kind, vb::Integer count)
{
    if (NPC().NoFeats != vb::False)
        return;
    const QString wantedKind = vb::lowerTrim(kind);
    for (FSAEntry& entry : FSA) {
        if (LowerTrimEquals(entry.ListKind, wantedKind) && !vb::Trim(entry.FeatID).isEmpty()
            && sameOrEmpty(entry.ClassName, CurrentNPC.LastClassSetup) && sameOrEmpty(entry.RaceName, CurrentNPC.RaceName)) {
            AddFeat(entry.FeatID, entry.Rarity, kind);
            entry.FeatID.clear();
        }
    }
    const FeatKind* row = kindOf(kind.toLower());
    if (!row)
        return;
    vb::Integer& counter = CurrentNPC.*(row->counter);
    counter = vb::checkedInteger(static_cast<long long>(counter) + count);
    const auto& processFeat = neighbour(ruleEngineSlots().ProcessFeat, "ProcessFeat");
    DrawFeatByRarity(drawList(*row), counter, FeatDesignerList, processFeat);
}

void AlterFeatFactor(const QString& feat, const QString& direction)
{
    for (FeatPick& pick : ClassFeatList) {
        if (pick.Name.toLower() == feat.toLower())
            pick.Rarity = AlterRarity(direction, pick.Rarity);
    }
}

void RegisterFeat(const QString& ids, const QString& rarity, const QString& third)
{
    for (const QString& id : (ids + u',').split(u',')) {
        if (!vb::Trim(id).isEmpty())
            appendPick(RegisteredFeats, FeatPick{vb::Trim(id), rarity, third});
    }
}

void RegisterFeatDetailed(const QString& feat, const QString& rarity, const QString& third)
{
    if (!vb::Trim(feat).isEmpty())
        appendPick(RegisteredFeats, FeatPick{vb::Trim(feat), rarity, third});
}

void FavoredFeat(const QString& feat, const QString& detail)
{
    if (FeatDesignerList.empty())
        FeatDesignerList.resize(1);
    PairEntry* row = nullptr;
    if (FeatDesignerList[0].Name.isEmpty()) {
        row = &FeatDesignerList[0];
    } else {
        for (PairEntry& entry : FeatDesignerList) {
            if (entry.Name.toLower() == QLatin1String("random")) {
                row = &entry;
                break;
            }
        }
        if (!row)
            row = &FeatDesignerList.emplace_back();
    }
    row->Name = feat;
    row->Mark = 1;
    if (!vb::Trim(detail).isEmpty())
        row->Detail = detail;
}

void FavoredFeatExt(const QString& list, vb::Integer count)
{
    vb::Integer added = 0;
    for (int draws = 0; draws < 100 && added < count; ++draws) {
        const QString feat = RandomPick(list);
        if (!FeatDesignerCheck(feat)) {
            FavoredFeat(feat, QString());
            ++added;
        }
    }
}

bool FeatDesignerCheck(const QString& feat)
{
    for (const PairEntry& entry : FeatDesignerList) {
        if (entry.Name.toLower() == feat.toLower())
            return true;
    }
    return false;
}

void AddNPCFeat(const QString& feat, const QString& detail, vb::Integer level)
{
    if (NPC().NoFeats != vb::False)
        return;
    QString passedDetail = detail;
    if (vb::IsNumeric(detail)) {
        level = vb::CInt(detail);
        passedDetail.clear();
    }
    const auto& processFeat = neighbour(ruleEngineSlots().ProcessFeat, "ProcessFeat");
    withFlag(&clsSEDesigner::RacialFeat, [&] { processFeat(feat, -1, passedDetail, level); });
}

void AddUnRestrictedFeat(const QString& feat, const QString& detail)
{
    const auto& processFeat = neighbour(ruleEngineSlots().ProcessFeat, "ProcessFeat");
    withFlag(&clsSEDesigner::UnRestrictedFeat, [&] { processFeat(feat, -1, detail, 0); });
}

void AddAbilityFocus(const QString& abilities)
{
    QString& focus = CurrentNPC.Options.AbilityFocus;
    const auto append = [&focus](const QString& name) {
        if (vb::Trim(focus).isEmpty())
            focus = QStringLiteral(":");
        focus += name + u':';
    };
    if (!abilities.contains(u',')) {
        append(abilities);
        return;
    }
    for (const QString& name : abilities.split(u',')) {
        if (!vb::Trim(name).isEmpty())
            append(vb::Trim(name));
    }
}
