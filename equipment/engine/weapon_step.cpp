#include "equipment/engine/weapon_step.h"

#include "core/designer_wishes.h"
#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "equipment/engine/engine_scripts.h"
#include "equipment/engine/guarded.h"
#include "equipment/engine/purchase_line.h"
#include "equipment/engine/quality_rules.h"
#include "equipment/equipment_neighbours.h"
#include "equipment/possessions.h"
#include "equipment/weapon_enhancements.h"
#include "equipment/weapons_object.h"
#include "startup/rule_tables/weapon_table.h"

namespace {

constexpr double MasterworkWeaponPrice = 300;

// What the weapon table says of a weapon: its price, whether its masterwork
// and magic cost twice (a double weapon) and whether it is never bought
// plain. A weapon the table lacks costs nothing and has one head.
struct TablePrice {
    double price = 0;
    int heads = 1;
    bool neverNormal = false;
};

TablePrice tablePrice(const NPCWeapon& weapon)
{
    TablePrice found;
    for (const WeaponRecord& row : WeaponData) {
        if (row.DisplayName != weapon.Name)
            continue;
        found.price = answer([&] { return GoldPieces(vb::CDbl(row.Price)); }).value_or(0);
        found.heads = weapon.Damage.contains(u'/') ? 2 : 1;
        found.neverNormal = row.Tags.toLower().contains(u"wtnevernormal");
    }
    return found;
}

// The quality box of the designer choice that armed this weapon ("Random"
// without one); the choice is marked as checked.
QString designerBox(const NPCWeapon& weapon)
{
    QString box = QStringLiteral("Random");
    for (WeaponChoice& choice : WeaponChoices) {
        if (choice.Text != weapon.Name)
            continue;
        box = choice.Magic;
        choice.Weapon = QStringLiteral("[Check] ") + choice.Text;
    }
    return box;
}

QString enhance(vb::Integer index, vb::Integer attack, vb::Integer damage, vb::Integer mode)
{
    return WeaponMod(index, QString(), attack, damage, mode, Weapons().WeaponIndex);
}

// "WeaponAmmo" for the weapon: element 0 the listed name, 1 the price (none at
// 0 or less), 2 the ammunition's bonus, 3 its name. A failed call buys none.
// A magic weapon's ammunition comes only when the money reaches it too.
void buyAmmunition(EquipmentRun& run, vb::Integer bonus, bool magic)
{
    vb::Variant name(run.ItemText);
    vb::Variant plus(bonus);
    const auto ammo = ArrayAnswer(QStringLiteral("WeaponAmmo"), 4, {&name, &plus});
    if (!ammo)
        return;
    guarded([&] {
        const double price = (*ammo)[1].toDouble();
        if (price <= 0 || (magic && run.FixedQuality == 0 && run.Spend + price > run.Wealth))
            return;
        if (magic) {
            const QString ammoBonus = (*ammo)[2].toString();
            const QString ammoName = (*ammo)[3].toString();
            AdjustWeaponName(run.ItemText, dmGenieFormat() ? run.ItemText + QStringLiteral(" with ") + ammoName
                                                                + QStringLiteral(" +") + ammoBonus
                                                          : run.ItemText + QStringLiteral(" with +") + ammoBonus
                                                                + u' ' + ammoName);
        }
        run.ItemText = (*ammo)[0].toString();
        run.Spend += price;
    });
}

void list(EquipmentRun& run, const QString& name)
{
    AddPossession(name, QStringLiteral("Weapons"), {}, {});
    PurchaseLine(run);
}

// A weapon the money does not reach at its quality is still the character's:
// it is listed under its plain name and costs nothing.
void listForNothing(EquipmentRun& run, const NPCWeapon& weapon)
{
    run.Spend = 0;
    run.ItemText = weapon.Name;
    list(run, run.ItemText);
}

vb::Integer magicBonus(EquipmentRun& run, const QString& box)
{
    if (run.Quality == DesignerMagic)
        return BoxBonus(box);
    vb::Variant cr(CurrentNPC.CR);
    const vb::Integer scripted = WholeAnswer(QStringLiteral("WeaponPlus"), {&cr}).value_or(0);
    return scripted != 0 ? scripted : RandomWeaponBonus();
}

// Prices, renames and lists one weapon; true when it went to the possessions.
bool buyWeapon(EquipmentRun& run, vb::Integer index, const QString& box, const TablePrice& table)
{
    const NPCWeapon& weapon = CurrentNPC.WeaponItems[static_cast<std::size_t>(index)];
    const bool fixed = run.FixedQuality == 1;
    switch (run.Quality) {
    case Masterwork:
        run.Spend += MasterworkWeaponPrice * table.heads;
        if (!(run.Spend <= run.Wealth || fixed)) {
            listForNothing(run, weapon);
            return true;
        }
        run.ItemText = enhance(index, 1, 0, 1);
        buyAmmunition(run, 0, false);
        list(run, run.ItemText);
        return true;
    case DesignerMagic:
    case RandomMagic:
        run.Bonus = magicBonus(run, box);
        // A magic weapon is a masterwork one as well; a double weapon pays both for each head.
        run.Spend += (MasterworkWeaponPrice + WeaponCost(run.Bonus)) * table.heads;
        if (run.Spend > run.Wealth && !fixed) {
            listForNothing(run, weapon);
            return true;
        }
        run.ItemText = enhance(index, run.Bonus, run.Bonus, 0);
        buyAmmunition(run, run.Bonus, true);
        list(run, ItalicizeTrimmed(run.ItemText));
        return true;
    case Normal:
        if (run.Spend > run.Wealth) {
            listForNothing(run, weapon);
            return true;
        }
        run.ItemText = enhance(index, 0, 0, 2);
        buyAmmunition(run, 0, false);
        list(run, run.ItemText);
        return true;
    default: break;
    }
    run.Spend = 0;
    return false;
}

} // namespace

void WeaponStep(EquipmentRun& run)
{
    bool fixedBought = false;
    for (std::size_t i = 0; i < CurrentNPC.WeaponItems.size(); ++i) {
        const NPCWeapon& weapon = CurrentNPC.WeaponItems[i];
        if (weapon.NeverEnhance != 0 || weapon.Enhanced != 0)
            continue;
        run.Spend = 0;
        if (vb::Trim(weapon.BaseName).isEmpty() || weapon.Natural != 0)
            continue;
        const TablePrice table = tablePrice(weapon);
        run.Spend = table.price;
        const QString box = designerBox(weapon);
        const QualityChoice quality = ChooseQuality(box, run.Wealth, MasterworkWeaponPrice);
        run.Quality = quality.quality == Normal && table.neverNormal ? vb::Integer(Masterwork) : quality.quality;
        run.FixedQuality = quality.fixed;
        const bool completed = guarded([&] {
            if (buyWeapon(run, static_cast<vb::Integer>(i), box, table) && run.FixedQuality == 1)
                fixedBought = true;
        });
        // A designer-fixed weapon is settled by the step end; the others pay here.
        if (completed && run.FixedQuality == 0 && run.Spend > 0)
            run.Wealth -= run.Spend;
        run.Spend = 0;
    }
    run.FixedQuality = fixedBought ? 1 : 0;
    run.ItemBought = fixedBought;
}
