#include "equipment/engine/gear_tags.h"

#include "core/text_helpers.h"
#include "equipment/engine/guarded.h"
#include "equipment/equipment_neighbours.h"

#include <QStringList>

namespace {

// The parts of a tag value; a missing part is empty text and reads as 0.
class Parts {
public:
    explicit Parts(const QString& value) : parts_(value.split(u'|')) {}
    QString text(int n) const { return n <= parts_.size() ? parts_[n - 1] : QString(); }
    bool present(int n) const { return !vb::Trim(text(n)).isEmpty(); }
    vb::Integer number(int n) const { return answer([&] { return vb::CInt(text(n)); }).value_or(0); }
    bool required(int n) const { return vb::lowerTrim(text(n)) == u"r"; }

private:
    QStringList parts_;
};

using Test = std::function<bool(const QString& list)>;

bool ask(const Test& test, const QString& list)
{
    return answer([&] { return neighbour(test, "NPC comparison")(list); }).value_or(false);
}

bool perChance(vb::Integer percent)
{
    return answer([&] { return neighbour(equipmentNeighbours().PerChance, "Designer.PerChance")(percent); })
        .value_or(false);
}

class Selection {
public:
    void condition(bool passes, bool required)
    {
        if (passes)
            result_.selected = true;
        else if (required)
            result_ = {false, true};
    }
    const GearSelection& result() const { return result_; }

private:
    GearSelection result_;
};

// Part 1 a list the character must match, part 2 one it must not.
void listTest(Selection& s, const Parts& p, const Test& test, int requiredPart)
{
    if (p.present(1))
        s.condition(ask(test, p.text(1)), p.required(requiredPart));
    if (p.present(2))
        s.condition(!ask(test, p.text(2)), p.required(requiredPart));
}

// As listTest, with a percent roll (part 3) for a listed match.
void chanceListTest(Selection& s, const Parts& p, const Test& test)
{
    if (p.present(1))
        s.condition(ask(test, p.text(1)) && perChance(p.number(3)), p.required(4));
    if (p.present(2))
        s.condition(!ask(test, p.text(2)), p.required(4));
}

void skillTest(Selection& s, const Parts& p)
{
    const auto& ranksOf = equipmentNeighbours().GetSkillRanks;
    const vb::Integer ranks = answer([&] { return neighbour(ranksOf, "NPC.GetSkillRanks")(p.text(1)); }).value_or(0);
    const bool roll = perChance(vb::checkedInteger(p.number(3) + ranks * p.number(4)));
    s.condition(ranks >= p.number(2) && roll, p.required(5));
}

// Entries "class|minimum level|base chance|factor|r" separated by ":"; the first passing one ends the test.
void classDetailTest(Selection& s, const QString& value)
{
    const EquipmentNeighbours& n = equipmentNeighbours();
    for (const QString& entry : value.split(u':')) {
        if (entry.isEmpty())
            continue;
        const Parts p(entry);
        if (!p.present(1))
            continue;
        bool passes = false;
        if (ask(n.CompareClass, p.text(1))) {
            const vb::Integer level = answer([&] { return neighbour(n.GetClassLevel, "NPC.GetClassLevel")(p.text(1)); })
                                          .value_or(0);
            const bool roll = perChance(vb::checkedInteger(p.number(3) + p.number(4) * p.number(2)));
            passes = level >= p.number(2) && roll;
        }
        s.condition(passes, p.required(5));
        if (passes)
            return;
    }
}

void wealthTest(Selection& s, const Parts& p, const EquipmentRun& run)
{
    if (p.number(1) > 0)
        s.condition(p.number(1) > run.Wealth, p.required(3));
    if (p.number(2) > 0)
        s.condition(p.number(2) <= run.StartWealth, p.required(3));
}

} // namespace

GearSelection SelectGear(const QString& tags, const EquipmentRun& run)
{
    const EquipmentNeighbours& n = equipmentNeighbours();
    Selection s;
    const auto tag = [&tags](const char* name) { return TagValue(tags, QLatin1String(name)); };
    if (const QString v = tag("Skill"); !v.isEmpty())
        skillTest(s, Parts(v));
    if (const QString v = tag("Class"); !v.isEmpty())
        chanceListTest(s, Parts(v), n.CompareClass);
    if (const QString v = tag("ClassDetail"); !v.isEmpty() && !s.result().blocked)
        classDetailTest(s, v);
    if (const QString v = tag("Profession"); !v.isEmpty())
        chanceListTest(s, Parts(v), n.CompareBackground);
    if (const QString v = tag("Wealth"); !v.isEmpty())
        wealthTest(s, Parts(v), run);
    if (const QString v = tag("Race"); !v.isEmpty())
        listTest(s, Parts(v), n.CompareRace, 3);
    if (const QString v = tag("RaceType"); !v.isEmpty())
        listTest(s, Parts(v), n.CompareRaceType, 3);
    if (const QString v = tag("Alignment"); !v.isEmpty())
        listTest(s, Parts(v), n.CompareAlignment, 3);
    return s.result();
}
