#include "equipment/magic_gear.h"

#include "core/npc_record.h"
#include "core/random_source.h"
#include "core/text_helpers.h"
#include "equipment/equipment_neighbours.h"
#include "equipment/equipment_tables.h"
#include "equipment/possessions.h"

std::vector<ChoiceEntry> MagicOptionList(1);

namespace {

struct SlotBox {
    const char* key;
    int box;
};

constexpr SlotBox SlotBoxes[] = {
    {"eqring", 0},   {"eqbelt", 2},  {"eqboots", 3}, {"eqgloves", 4},    {"eqamulet", 5},
    {"eqmantle", 6}, {"eqvest", 7},  {"eqcloak", 8}, {"eqrobe", 9},      {"eqhat", 10},
    {"eqeyes", 11},  {"eqbracers", 12}, {"eqbracerac", 12},
};

const QString Random = QStringLiteral("Random");

// The box the last ring step chose from, so that its charge reads the same box.
int lastRingBox = -1;

bool isRing(const QString& slotKey)
{
    static const QString ring = QStringLiteral("eqring");
    return SameIgnoringCase(slotKey, ring);
}

QString boxText(int box)
{
    const auto& choice = equipmentNeighbours().MagicItemChoice;
    return choice ? choice(box) : Random;
}

// The first ring box until its named ring is owned, then the second.
int ringBox()
{
    const QString first = boxText(0);
    if (first.toLower() == u"random")
        return 1;
    for (const Possession& item : CurrentNPC.Possessions) {
        if (PlainItemName(item.Name).compare(first.trimmed(), Qt::CaseInsensitive) == 0)
            return 1;
    }
    return 0;
}

int choiceBox(const QString& slotKey)
{
    return isRing(slotKey) ? ringBox() : MagicItemBox(slotKey);
}

bool slotOpen(const QString& slotKey)
{
    for (const EquipmentOptionRecord& option : CurrentNPC.EquipmentOptions) {
        if (option.Name.compare(slotKey, Qt::CaseInsensitive) == 0 && option.Option1 == 0)
            return false;
    }
    bool open = true;
    for (ChoiceEntry& limit : MagicOptionList) {
        if (limit.Name.isEmpty() || limit.Name.compare(slotKey, Qt::CaseInsensitive) != 0)
            continue;
        if (limit.Value2 == 0) {
            open = false;
            continue;
        }
        --limit.Value2;
        const int roll = 1 + static_cast<int>(100 * randomness::source().next());
        open = roll < limit.Value1;
    }
    return open;
}

vb::Integer randomItem(const QString& slotKey, double budget)
{
    if (!slotOpen(slotKey))
        return -1;
    std::vector<vb::Integer> slotItems;
    for (std::size_t i = 0; i < EquipmentItems.size(); ++i) {
        if (SameIgnoringCase(EquipmentItems[i].SlotKey, slotKey))
            slotItems.push_back(static_cast<vb::Integer>(i));
    }
    if (slotItems.empty())
        return -1;
    const auto pick = static_cast<std::size_t>(slotItems.size() * randomness::source().next());
    const vb::Integer index = slotItems[std::min(pick, slotItems.size() - 1)];
    return EquipmentItems[static_cast<std::size_t>(index)].Cost <= budget ? index : -1;
}

} // namespace

void ResetMagicOptions()
{
    MagicOptionList.assign(1, ChoiceEntry{});
    lastRingBox = -1;
}

int MagicItemBox(const QString& slotKey)
{
    const QString key = slotKey.toLower();
    for (const SlotBox& slot : SlotBoxes) {
        if (key == QLatin1String(slot.key))
            return slot.box;
    }
    return -1;
}

bool BoxListsSlot(int box, const QString& slotKey)
{
    const int own = MagicItemBox(slotKey);
    return own == box || (isRing(slotKey) && box == 1);
}

vb::Integer GetPossession(const QString& slotKey, double budget)
{
    const int box = choiceBox(slotKey);
    if (isRing(slotKey))
        lastRingBox = box;
    const QString choice = box < 0 ? Random : boxText(box);
    if (choice != Random) {
        vb::Integer found = -1;
        for (std::size_t i = 0; i < EquipmentItems.size(); ++i) {
            if (SameIgnoringCase(EquipmentItems[i].Name, choice))
                found = static_cast<vb::Integer>(i);
        }
        return found;
    }
    return randomItem(slotKey, budget);
}

bool EqCharge(const QString& slotKey)
{
    const auto& free = equipmentNeighbours().DesignerFree;
    if (!free || !free())
        return true;
    int box = choiceBox(slotKey);
    if (isRing(slotKey) && lastRingBox >= 0)
        box = lastRingBox;
    const QString choice = box < 0 ? QString() : boxText(box).toLower();
    return choice.isEmpty() || choice == u"none" || choice == u"random";
}

void MagicOptions(const QString& slotKey, vb::Integer chance, vb::Integer count)
{
    const ChoiceEntry limit{slotKey, chance, count};
    if (MagicOptionList.empty() || !MagicOptionList.front().Name.isEmpty())
        MagicOptionList.push_back(limit);
    else
        MagicOptionList.front() = limit;
}
