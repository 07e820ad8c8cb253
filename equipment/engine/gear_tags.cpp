/*
 * Decides whether one gear entry is selected from the conditions tagged on it. The tag text is
 * split once into Conditions, cached by text, with each tag split into "|"-separated Parts.
 * SelectGear runs the skill, class, class detail, profession, wealth, race, race type and
 * alignment tests in that order, asking the NPC and Designer through the equipment neighbours, and
 * every test reports into one Selection: a passing condition selects the entry and a failing
 * required one blocks it.
 */
#include "equipment/engine/gear_tags.h"

#include "core/text_helpers.h"
#include "equipment/engine/guarded.h"
#include "equipment/equipment_neighbours.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace {

// The parts of a tag value, read once; a missing part is empty text and reads as 0.
class Parts {
public:
    explicit Parts(const QString& value)
    {
        for (const QString& text : value.split(u'|'))
            parts_.push_back(Part{text, !vb::Trim(text).isEmpty(),
                                  answer([&] { return vb::CInt(text); }).value_or(0), vb::lowerTrim(text) == u"r"});
    }
    const QString& text(int n) const { return part(n).text; }
    bool present(int n) const { return part(n).present; }
    vb::Integer number(int n) const { return part(n).number; }
    bool required(int n) const { return part(n).required; }

private:
    struct Part {
        QString text;
        bool present = false;
        vb::Integer number = 0;
        bool required = false;
    };
    const Part& part(int n) const
    {
        static const Part missing;
        // Parts count from 1; a part past the end reads as the empty missing part, so an absent
        // "r" means not required.
        return n <= static_cast<int>(parts_.size()) ? parts_[n - 1] : missing;
    }
    std::vector<Part> parts_;
};

// The tags of one entry split into their parts; a tag that is missing or empty is left out.
struct Conditions {
    explicit Conditions(const QString& tags)
    {
        const auto tag = [&tags](const char* name) -> std::optional<Parts> {
            const QString value = TagValue(tags, QLatin1String(name));
            return value.isEmpty() ? std::nullopt : std::optional<Parts>(Parts(value));
        };
        skill = tag("Skill");
        classes = tag("Class");
        // Each class detail entry becomes a Parts of its own, and entries without a class name are
        // dropped.
        for (const QString& entry : TagValue(tags, QStringLiteral("ClassDetail")).split(u':', Qt::SkipEmptyParts)) {
            Parts p(entry);
            if (p.present(1))
                classDetail.push_back(std::move(p));
        }
        profession = tag("Profession");
        wealth = tag("Wealth");
        race = tag("Race");
        raceType = tag("RaceType");
        alignment = tag("Alignment");
    }
    std::optional<Parts> skill, classes, profession, wealth, race, raceType, alignment;
    std::vector<Parts> classDetail;
};

// Conditions already read, by tag text: the same gear list is tested for every character.
std::shared_ptr<const Conditions> conditionsOf(const QString& tags)
{
    static QHash<QString, std::shared_ptr<const Conditions>> read;
    constexpr qsizetype MaxTexts = 4096;
    if (const auto it = read.constFind(tags); it != read.constEnd())
        return *it;
    // The whole cache is dropped once it holds 4096 texts, which bounds its size.
    if (read.size() >= MaxTexts)
        read.clear();
    return *read.insert(tags, std::make_shared<const Conditions>(tags));
}

using Test = std::function<bool(const QString& list)>;

bool ask(const Test& test, const QString& list)
{
    // A comparison that fails counts as no match.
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
        // A later passing condition can set selected again on a blocked entry, but GearPass skips
        // any blocked entry, so a failed required condition decides.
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
    // Part 1 passes on a match and part 2 on no match; both take their required flag from the same
    // part.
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
    // Example: "Stealth|4|20|5" with 6 ranks needs at least 4 ranks and a percent roll of 20 + 6 ×
    // 5 = 50.
    const bool roll = perChance(vb::checkedInteger(p.number(3) + ranks * p.number(4)));
    s.condition(ranks >= p.number(2) && roll, p.required(5));
}

// Entries "class|minimum level|base chance|factor|r" separated by ":"; the first passing one ends the test.
void classDetailTest(Selection& s, const std::vector<Parts>& entries)
{
    const EquipmentNeighbours& n = equipmentNeighbours();
    for (const Parts& p : entries) {
        bool passes = false;
        if (ask(n.CompareClass, p.text(1))) {
            const vb::Integer level = answer([&] { return neighbour(n.GetClassLevel, "NPC.GetClassLevel")(p.text(1)); })
                                          .value_or(0);
            // The chance is part 3 plus part 4 times the minimum level in part 2: "Fighter|3|10|5"
            // rolls 10 + 5 × 3 = 25 percent, and the class level must reach 3.
            const bool roll = perChance(vb::checkedInteger(p.number(3) + p.number(4) * p.number(2)));
            passes = level >= p.number(2) && roll;
        }
        // Every failing entry before the first pass still reports, so any required entry that
        // fails blocks the gear.
        s.condition(passes, p.required(5));
        if (passes)
            return;
    }
}

void wealthTest(Selection& s, const Parts& p, const EquipmentRun& run)
{
    // Part 1 passes while the wealth left is below it, and part 2 when the starting wealth reaches
    // it; a 0 leaves that check out.
    if (p.number(1) > 0)
        s.condition(p.number(1) > run.Wealth, p.required(3));
    if (p.number(2) > 0)
        s.condition(p.number(2) <= run.StartWealth, p.required(3));
}

} // namespace

GearSelection SelectGear(const QString& tags, const EquipmentRun& run)
{
    const EquipmentNeighbours& n = equipmentNeighbours();
    const std::shared_ptr<const Conditions> c = conditionsOf(tags);
    Selection s;
    if (c->skill)
        skillTest(s, *c->skill);
    if (c->classes)
        chanceListTest(s, *c->classes, n.CompareClass);
    // Class detail is skipped once a required condition has already blocked the entry.
    if (!c->classDetail.empty() && !s.result().blocked)
        classDetailTest(s, c->classDetail);
    if (c->profession)
        chanceListTest(s, *c->profession, n.CompareBackground);
    if (c->wealth)
        wealthTest(s, *c->wealth, run);
    if (c->race)
        listTest(s, *c->race, n.CompareRace, 3);
    if (c->raceType)
        listTest(s, *c->raceType, n.CompareRaceType, 3);
    if (c->alignment)
        listTest(s, *c->alignment, n.CompareAlignment, 3);
    return s.result();
}
