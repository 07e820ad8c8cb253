#include "statblock_writer/writer_attacks.h"

#include "core/colon_lists.h"
#include "core/npc_record.h"
#include "designer/text_data_store.h"
#include "equipment/attacks/attack_lines.h"
#include "statblock_writer/resume_next.h"

#include <vector>

namespace {

enum class Pair { None, OneHanded, Light, OneHandedAndLight };

bool typed(const NPCWeapon& weapon, const char* type) { return vb::lowerTrim(weapon.Category) == QLatin1String(type); }

bool contains(const QString& text, const QString& part) { return text.contains(part, Qt::CaseInsensitive); }

vb::Integer position(std::size_t i) { return static_cast<vb::Integer>(i); }

// One pass over the weapons and format entries; detail selects the second.
struct AttackPass {
    explicit AttackPass(WriterRun& writer) : run(writer) {}

    WriterRun& run;
    Pair pair = Pair::None;
    QString ranged, twoHanded, primary, offHand, firstSingle, secondSingle, fullMelee;
    std::vector<bool> rangedEntries; // entries that name a ranged weapon

    QString full(std::size_t weapon, const QString& hand, vb::Integer format = 0) const
    {
        return WpnAttackStr(position(weapon), run.index, QStringLiteral("Full"), hand, format);
    }

    void choosePair()
    {
        int oneHanded = 0;
        int light = 0;
        if (CurrentNPC.TwoWeaponFighting == u"Yes") {
            for (const NPCWeapon& weapon : CurrentNPC.WeaponItems) {
                oneHanded += typed(weapon, "one handed melee") ? 1 : 0;
                light += weapon.Category.toLower() == u"light melee" ? 1 : 0;
            }
        }
        if (run.twoWeaponFighting != u"Yes")
            return;
        if (oneHanded == 2 && light == 0)
            pair = Pair::OneHanded;
        else if (oneHanded == 0 && light == 2)
            pair = Pair::Light;
        else if (oneHanded == 1 && light == 1)
            pair = Pair::OneHandedAndLight;
    }

    // One more alternative of a group's attacks.
    static void addOption(QString& group, const QString& text)
    {
        group = vb::Trim(group).isEmpty() ? text : group + QStringLiteral(" or ") + text;
    }

    // Every weapon's full attack in its group.
    void weaponTexts()
    {
        if (CurrentNPC.RacialHD.NaturalAttacksOnly != 0)
            return;
        int paired = 0;
        int singles = 0;
        for (std::size_t i = 0; i < CurrentNPC.WeaponItems.size(); ++i) {
            const NPCWeapon& weapon = CurrentNPC.WeaponItems[i];
            if (contains(weapon.Category, QStringLiteral("natural")))
                continue;
            const bool oneHanded = typed(weapon, "one handed melee");
            const bool light = typed(weapon, "light melee");
            if (typed(weapon, "ranged")) {
                statement([&] { addOption(ranged, full(i, QStringLiteral("ranged"))); });
                continue;
            }
            statement([&] {
                if (typed(weapon, "two handed melee")) {
                    twoHanded = full(i, QStringLiteral("two handed"));
                } else if ((pair == Pair::OneHanded && oneHanded) || (pair == Pair::Light && light)) {
                    ++paired;
                    if (paired == 1)
                        primary = full(i, QStringLiteral("Primary Hand"));
                    else if (paired == 2)
                        offHand = full(i, QStringLiteral("Off Hand"));
                } else if (pair == Pair::OneHandedAndLight && (oneHanded || light)) {
                    (light ? offHand : primary) = full(i, light ? QStringLiteral("Off Hand") : QStringLiteral("Primary Hand"));
                } else if (pair == Pair::None && (oneHanded || light)) {
                    ++singles;
                    if (singles == 1)
                        firstSingle = full(i, QStringLiteral("N/A"));
                    else if (singles == 2)
                        secondSingle = full(i, QStringLiteral("N/A"));
                }
            });
        }
        const auto add = [this](const QString& text) {
            if (!text.isEmpty())
                fullMelee = fullMelee.isEmpty() ? text : fullMelee + QStringLiteral(" or ") + text;
        };
        add(firstSingle);
        add(secondSingle);
        add(twoHanded);
        add(!primary.isEmpty() && !offHand.isEmpty() ? primary + QStringLiteral(" and ") + offHand : primary);
    }

    // The entry's working text with the group and weapon texts in place.
    void fillEntry(std::size_t f)
    {
        StringTriple& entry = CurrentNPC.Formats[f];
        entry.Text3 = entry.Name;
        if (contains(entry.Name, QStringLiteral(":melee:")))
            entry.Text3 = entry.Text3.toLower().replace(QStringLiteral(":melee:"), u':' + fullMelee + u':');
        if (contains(entry.Name, QStringLiteral(":ranged:")))
            entry.Text3 = entry.Text3.toLower().replace(QStringLiteral(":ranged:"), u':' + ranged + u':');
        for (std::size_t i = 0; i < CurrentNPC.WeaponItems.size(); ++i) {
            const NPCWeapon& weapon = CurrentNPC.WeaponItems[i];
            if (weapon.Name.isEmpty() || !contains(entry.Name, u':' + weapon.Name + u':'))
                continue;
            const QString type = vb::Trim(weapon.Category);
            statement([&] {
                const QString text = full(i, type, position(f));
                entry.Text3 = entry.Text3.toLower().replace(u':' + vb::lowerTrim(weapon.Name) + u':', u':' + text + u':');
            });
            if (type.contains(QStringLiteral("ranged")))
                rangedEntries[f] = true;
        }
    }

    void writeLines(QString& melee, QString& rangedLine)
    {
        for (std::size_t f = 0; f < CurrentNPC.Formats.size(); ++f) {
            const StringTriple& entry = CurrentNPC.Formats[f];
            if (entry.Text3.compare(QStringLiteral(":blank:"), Qt::CaseInsensitive) == 0 || entry.Text3.contains(QStringLiteral("::")))
                continue;
            QString& field = rangedEntries[f] || contains(entry.Name, QStringLiteral(":ranged:")) ? rangedLine : melee;
            field = vb::Trim(field).isEmpty() ? JoinList(entry.Text3) : field + QStringLiteral(" or ") + JoinList(entry.Text3);
        }
        for (QString* field : {&melee, &rangedLine}) {
            const QString trimmed = vb::Trim(*field);
            if (trimmed.endsWith(QStringLiteral(" or")))
                *field = trimmed.left(trimmed.size() - 3);
        }
    }

    void build(bool detail)
    {
        for (StringTriple& entry : CurrentNPC.Formats)
            entry.Text3.clear();
        rangedEntries.assign(CurrentNPC.Formats.size(), false);
        WeaponDetailPass = detail ? vb::True : vb::False;
        statement([&] { choosePair(); });
        weaponTexts();
        for (std::size_t f = 0; f < CurrentNPC.Formats.size(); ++f)
            statement([&] { fillEntry(f); });
        statement([&] {
            clsCreature& record = run.record();
            if (detail)
                writeLines(record.Melee_Detail, record.Ranged_Detail);
            else
                writeLines(record.Melee, record.Ranged);
        });
        WeaponDetailPass = vb::False;
    }
};

void writeSingleAttacks(WriterRun& run)
{
    QString attacks;
    for (std::size_t i = 0; i < CurrentNPC.WeaponItems.size(); ++i) {
        if (CurrentNPC.WeaponItems[i].Name.isEmpty())
            continue; // the reset's empty record when there are no weapons
        statement([&] {
            const QString text = WpnAttackStr(position(i), run.index, QStringLiteral("Normal"), QStringLiteral("N/A"), 0);
            attacks = attacks.isEmpty() ? text : attacks + QStringLiteral(" or ") + text;
        });
    }
    statement([&] { run.record().attack = attacks; });
}

// A distance other than 5 ft. (or one that is no number) gets a store entry.
void addDistance(const QString& key, const QString& feet)
{
    if (!(vb::IsNumeric(feet) && vb::CDbl(feet) == 5))
        AddTDS(QStringLiteral("Detail"), key, feet + QStringLiteral(" ft."));
}

} // namespace

void WriteAttacks(WriterRun& run)
{
    WeaponDetailPass = vb::False;
    writeSingleAttacks(run);
    for (bool detail : {false, true}) {
        AttackPass pass(run);
        pass.build(detail);
    }
    statement([] { addDistance(QStringLiteral("Space"), CurrentNPC.Space); });
    statement([] { addDistance(QStringLiteral("Reach"), CurrentNPC.Reach); });
    statement([] { AddTDS(QStringLiteral("Detail"), QStringLiteral("ReachExt"), CurrentNPC.ReachExtended); });
    statement([&] { run.record().Space = CurrentNPC.Space + QStringLiteral(" ft."); });
    statement([&] { run.record().Reach = CurrentNPC.Reach + QStringLiteral(" ft."); });
    statement([&] { run.record().ReachExt = CurrentNPC.ReachExtended; });
    statement([&] { run.record().NPCSpells_Ext = CurrentNPC.SpellExtension; });
}
