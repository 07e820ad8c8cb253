#include "startup/rule_tables/rule_tables.h"

#include "startup/rule_tables/alignment_table.h"
#include "startup/rule_tables/feat_table.h"
#include "startup/rule_tables/load_failure.h"
#include "startup/rule_tables/synergy_table.h"
#include "startup/rule_tables/weapon_table.h"
#include "core/files/paths.h"
#include "core/text_helpers.h"
#include "platform/vb/vb_error.h"

#include <QFileInfo>

std::vector<FeatPick> FighterFeats(1);
std::vector<FeatPick> FighterBonusFeats(1);
std::vector<FeatPick> RogueFeats(1);
std::vector<FeatPick> SorcererFeats;

namespace {
// File names of the rules folder matching a family pattern, in listing order.
QStringList familyFiles(const QString& pattern)
{
    QStringList names;
    for (const QString& path : paths::matchingFiles(paths::rulesFolder(), pattern))
        names << QFileInfo(path).fileName();
    return names;
}

void loadWeapons()
{
    WeaponData.assign(1, WeaponRecord {});
    WeaponAbilities.assign(1, ModifierEntry {});
    QStringList files { QStringLiteral("weapons.txt") };
    files << familyFiles(QStringLiteral("*_weapons.txt"));
    for (const QString& file : files) {
        try {
            LoadWeaponData(file);
        } catch (const vb::VbError& e) {
            LogIfRefused(file, e.description());
        }
    }
}

void loadFeats()
{
    FeatTable.assign(1, FeatTableEntry {});
    LoadFeatFile(QStringLiteral("feats.txt"));
    for (const QString& file : familyFiles(QStringLiteral("*_feats.txt")))
        LoadFeatFile(file);
    SortFeatTable();
}

void loadSynergies()
{
    SynergyTable.assign(1, PairEntry {});
    LoadSynergyFile(QStringLiteral("synergy.txt"));
    for (const QString& file : familyFiles(QStringLiteral("*_synergy.txt")))
        LoadSynergyFile(file);
}
} // namespace

void InitFactorTables()
{
    RogueFeats.assign(1, FeatPick {});
    FighterFeats.assign(1, FeatPick {});
    FighterBonusFeats.assign(1, FeatPick {});
}

ChoiceList LoadRuleTables()
{
    loadWeapons();
    loadFeats();
    loadSynergies();
    return LoadAlignmentTable();
}

QStringList DomainChoices(const std::vector<std::pair<QString, QString>>& traitNamesAndKinds)
{
    QStringList domains { QStringLiteral("Deity") };
    for (const auto& [name, kind] : traitNamesAndKinds) {
        if (vb::lowerTrim(kind) != u"domain")
            continue;
        domains << CapitalizeFirst(vb::Trim(name));
    }
    return domains;
}
