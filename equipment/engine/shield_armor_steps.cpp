#include "equipment/engine/shield_armor_steps.h"

#include "core/ability_modifier.h"
#include "core/debug_log.h"
#include "core/designer_wishes.h"
#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "equipment/armor_rows.h"
#include "equipment/armor_table.h"
#include "equipment/engine/engine_scripts.h"
#include "equipment/engine/guarded.h"
#include "equipment/engine/purchase_line.h"
#include "equipment/engine/quality_rules.h"
#include "equipment/equipment_neighbours.h"
#include "equipment/possessions.h"

namespace {

constexpr double MasterworkArmorPrice = 150;
constexpr vb::Integer NoArmorRow = -1;
constexpr vb::Integer NoValue = -99;

struct ArmorKind {
    const char* kind;       // "Shield" or "Armor": the armour-class kind and the possession category
    const char* qualityKey; // the text-data store key of a script's quality
    const char* bonusProcedure;
    const StringPair& choice;
};

// A magic shield or armour is a masterwork one as well.
double magicArmorPrice(vb::Integer bonus) { return MasterworkArmorPrice + ArmorCost(bonus); }

const ArmorItem& tableRow(vb::Integer row)
{
    return ArmorTable.at(static_cast<std::size_t>(row));
}

bool hasFeat(const QString& feat)
{
    return answer([&] { return neighbour(equipmentNeighbours().HasFeat, "HasFeat")(feat); }).value_or(false);
}

// A quality code from the text-data store, else the designer's box.
void chooseQuality(EquipmentRun& run, const ArmorKind& kind)
{
    const auto stored = answer([&] {
        return vb::CInt(neighbour(equipmentNeighbours().GetTDS, "Designer.GetTDS")(
            QStringLiteral("Equipment"), QLatin1String(kind.qualityKey), QStringLiteral("-1")));
    });
    if (stored)
        run.Quality = *stored;
    if (run.Quality != -1)
        return;
    const QualityChoice choice = ChooseQuality(kind.choice.Text2, run.Wealth, MasterworkArmorPrice);
    run.Quality = choice.quality;
    run.FixedQuality = choice.fixed;
}

// The script's bonus, or the drawn one.
void randomBonus(EquipmentRun& run, const ArmorKind& kind, bool boxMayDecide)
{
    vb::Variant cr(CurrentNPC.CR);
    run.Bonus = WholeAnswer(QLatin1String(kind.bonusProcedure), {&cr}).value_or(0);
    if (boxMayDecide && vb::IsNumeric(kind.choice.Text2))
        run.Bonus = BoxBonus(kind.choice.Text2);
    if (run.Bonus == 0)
        run.Bonus = RandomArmorBonus();
}

void magicBonus(EquipmentRun& run, const ArmorKind& kind, bool boxMayDecide)
{
    if (run.Quality == RandomMagic)
        randomBonus(run, kind, boxMayDecide);
    else
        run.Bonus = BoxBonus(kind.choice.Text2);
}

// Buys the row at Spend when the money suffices or the quality is fixed.
bool buy(EquipmentRun& run, const ArmorKind& kind, vb::Integer row)
{
    if (!(run.Spend <= run.Wealth || run.FixedQuality == 1)) {
        run.Spend = 0;
        return false;
    }
    const bool magic = run.Quality == DesignerMagic || run.Quality == RandomMagic;
    NPCArmor item;
    item.EnhancedAC = magic ? run.Bonus : vb::Integer(0);
    item.Type = QLatin1String(kind.kind);
    item.DefaultAC = tableRow(row).ArmorBonus;
    item.Source = QLatin1String(kind.kind);
    item.FlagText = QStringLiteral("No");
    item.Name = run.ItemText;
    item.ID = vb::CStr(row);
    guarded([&] { neighbour(equipmentNeighbours().ModifyAC, "QXMain.ModifyAC")(item, QStringLiteral("Replace")); });
    AddPossession(magic ? ItalicizeTrimmed(run.ItemText) : run.ItemText, QLatin1String(kind.kind), {}, {});
    PurchaseLine(run);
    run.ItemBought = true;
    return true;
}

// Prices and buys a found row at its quality; without a row nothing is spent.
bool buyRow(EquipmentRun& run, const ArmorKind& kind, vb::Integer row, double extra)
{
    if (row == NoArmorRow) {
        run.Spend = 0;
        return false;
    }
    run.Spend = extra + GoldPieces(tableRow(row).Cost);
    run.ItemText = MarkedName(tableRow(row).Name, run.Quality, run.Bonus);
    return buy(run, kind, row);
}

// The Dexterity rule of a random armour: a nimble character wears lighter armour.
void limitArmorTypeByDexterity()
{
    const vb::Integer dex = StatBonus(CurrentNPC.Stats.Dex);
    vb::Integer& type = CurrentNPC.ArmorType;
    const auto lower = [&type](vb::Integer from, vb::Integer to) {
        if (type == from)
            type = to;
    };
    if (dex > 8) {
        lower(3, 1);
        lower(2, 1);
    }
    if (dex > 5) {
        lower(3, 2);
        lower(2, 1);
    }
    if (dex > 2)
        lower(3, 2);
}

// Up to 25 tries, lighter armour and a smaller bonus as they fail.
bool buyMagicArmor(EquipmentRun& run, const ArmorKind& kind, vb::Integer& row)
{
    const vb::Integer rememberedType = CurrentNPC.ArmorType;
    bool bought = false;
    for (int tries = 1; tries <= 25 && !bought; ++tries) {
        row = GetArmor();
        bought = buyRow(run, kind, row, magicArmorPrice(run.Bonus));
        if (bought)
            break;
        if (tries == 5) {
            --CurrentNPC.ArmorType;
            if (run.Bonus >= 4)
                --run.Bonus;
        } else if (tries == 15) {
            --CurrentNPC.ArmorType;
            if (run.Bonus >= 3)
                --run.Bonus;
        } else if (tries == 20) {
            if (run.Bonus >= 2)
                --run.Bonus;
            --CurrentNPC.ArmorType;
        }
    }
    CurrentNPC.ArmorType = rememberedType;
    return bought;
}

} // namespace

void ShieldStep(EquipmentRun& run)
{
    if (!ShieldPackage() || CurrentNPC.ShieldType == 0 || ShieldChoice.Text1.toLower() == u"none"
        || hasFeat(QStringLiteral("Two-Weapon Fighting")))
        return;
    const ArmorKind kind{"Shield", "ShieldQuality", "ShieldPlus", ShieldChoice};
    chooseQuality(run, kind);
    double extra = 0;
    switch (run.Quality) {
    case Normal: break;
    case Masterwork: extra = MasterworkArmorPrice; break;
    case DesignerMagic:
    case RandomMagic:
        magicBonus(run, kind, true);
        extra = magicArmorPrice(run.Bonus);
        break;
    default: return;
    }
    const vb::Integer row = GetShield();
    run.ShieldBought = buyRow(run, kind, row, extra);
    if (run.ShieldBought)
        ApplyCheckPenaltyAndDexCap(row, run.Quality);
}

void ArmorStep(EquipmentRun& run)
{
    if (CurrentNPC.ArmorType <= 0 || ArmorChoice.Text1.toLower() == u"none")
        return;
    const ArmorKind kind{"Armor", "ArmorQuality", "ArmorPlus", ArmorChoice};
    chooseQuality(run, kind);
    if (ArmorChoice.Text1 == u"Random")
        limitArmorTypeByDexterity();
    vb::Integer row = NoArmorRow;
    switch (run.Quality) {
    case Normal:
        row = GetArmor();
        run.ArmorBought = buyRow(run, kind, row, 0);
        break;
    case Masterwork:
        if (run.Wealth < MasterworkArmorPrice)
            return;
        row = GetArmor();
        run.ArmorBought = buyRow(run, kind, row, MasterworkArmorPrice);
        break;
    case DesignerMagic:
    case RandomMagic:
        magicBonus(run, kind, false);
        run.ArmorBought = buyMagicArmor(run, kind, row);
        break;
    default: return;
    }
    if (run.ArmorBought)
        ApplyCheckPenaltyAndDexCap(row, run.Quality);
}

bool ShieldPackage()
{
    int count = 0;
    for (const NPCWeapon& weapon : CurrentNPC.WeaponItems) {
        const QString category = vb::Trim(weapon.Category).toLower();
        if (category == u"one handed melee" || category == u"light melee" || category == u"primary melee natural")
            ++count;
    }
    return count > 0;
}

void ApplyCheckPenaltyAndDexCap(vb::Integer row, vb::Integer quality)
{
    const ArmorItem& item = tableRow(row);
    if (item.CheckPenalty != NoValue) {
        const vb::Integer penalty = quality > Normal && item.CheckPenalty != 0 ? item.CheckPenalty + 1 : item.CheckPenalty;
        CurrentNPC.ACP = CurrentNPC.ACP == NoValue ? penalty : vb::checkedInteger(CurrentNPC.ACP + penalty);
    }
    if (item.MaxDexBonus != NoValue && (CurrentNPC.MaxDex == NoValue || CurrentNPC.MaxDex > item.MaxDexBonus))
        CurrentNPC.MaxDex = item.MaxDexBonus;
}
