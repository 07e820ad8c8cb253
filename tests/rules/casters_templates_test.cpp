// Spellcasters, their companions and the templates of the bundled rules,
// generated through "Generate NPC" with several seeds and read as a game
// master reads them against the d20 reference rules.
#include "platform/forms/check_box.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"
#include "tests/rules/caster_tables.h"
#include "tests/rules/companion_checker.h"
#include "tests/rules/d20_rules.h"
#include "tests/rules/rules_checker.h"
#include "tests/rules/rules_window.h"
#include "tests/rules/seeded_random.h"

#include <QRegularExpression>

void PrintTo(const CasterClass& c, std::ostream* out) { *out << c.name; }

namespace {

const QStringList CasterRaces = {"Human", "Elf", "Dwarf", "Halfling", "Gnome", "Half-Elf", "Half-Orc"};

int score(const QString& ability)
{
    const AbilityScores& s = CurrentNPC.Stats;
    const std::pair<const char*, int> scores[] = {{"Str", s.Str}, {"Dex", s.Dex}, {"Con", s.Con},
                                                  {"Int", s.Int}, {"Wis", s.Wis}, {"Cha", s.Cha}};
    for (const auto& [name, value] : scores) {
        if (ability == QLatin1String(name))
            return value;
    }
    return 0;
}

int modifierOf(const char* ability) { return abilityModifier(score(QString::fromLatin1(ability))); }

// The number after label in text ("Fort +3" gives 3); missing gives -99.
int numberAfter(const QString& text, const QString& label)
{
    const QRegularExpression pattern(QRegularExpression::escape(label) + QStringLiteral(" ?([+-]?\\d+)"));
    const QRegularExpressionMatch found = pattern.match(text);
    return found.hasMatch() ? found.captured(1).toInt() : -99;
}

QString signedNumber(int value) { return (value < 0 ? QStringLiteral("") : QStringLiteral("+")) + QString::number(value); }

// The school a spell-list abbreviation stands for.
QString schoolName(const QString& abbreviation)
{
    const std::pair<const char*, const char*> schools[] = {
        {"A", "Abjuration"},  {"C", "Conjuration"}, {"D", "Divination"}, {"EN", "Enchantment"},  {"EV", "Evocation"},
        {"I", "Illusion"},    {"N", "Necromancy"},  {"T", "Transmutation"}, {"U", "Universal"}};
    for (const auto& [letters, name] : schools) {
        if (abbreviation.compare(QLatin1String(letters), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(name);
    }
    return abbreviation;
}

int heldFeats(const QString& name, const QString& detail = QString())
{
    int count = 0;
    for (const NPCFeat& feat : CurrentNPC.Feats) {
        if (feat.FeatName.compare(name, Qt::CaseInsensitive) == 0
            && (detail.isEmpty() || feat.FeatDetail.compare(detail, Qt::CaseInsensitive) == 0))
            ++count;
    }
    return count;
}

struct CastersAndTemplates : BundledRulesWindow {
    void TearDown() override
    {
        randomness::setSource(nullptr);
        BundledRulesWindow::TearDown();
    }

    void generateWith(unsigned seed, const QString& race, const QString& cls, int level, const QString& templ)
    {
        randomness::setSource(std::make_unique<SeededRandom>(seed));
        choose("cboTemplate", -1, templ);
        generate(race, cls, level);
    }

    // Scores from the fixed array 13 12 11 10 9 8 in the order of the list,
    // the key ability at position.
    void keyAbilityGets(const QString& key, int position)
    {
        choose("cboArrayType", -1, QStringLiteral("Heroic"));
        control<forms::CheckBox>("pStatEnforcement").setValue(forms::CheckBox::Checked);
        QStringList order = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};
        order.removeOne(key);
        order.insert(position, key);
        for (int i = 0; i < 6; ++i)
            choose("cboStatOrder", i, order[i]);
    }

    // The spell lines of the block: spell level, the per-day count of its
    // heading (-1 without one) and the spells.
    struct SpellLine {
        int level;
        int perDay;
        QString spells;
    };
    std::vector<SpellLine> spellLines() const
    {
        static const QRegularExpression heading(QStringLiteral("^(\\d+)(?:st|nd|rd|th)?(?: \\((\\d+)/day\\))?--(.*)$"));
        std::vector<SpellLine> lines;
        bool inSpells = false;
        for (const QString& row : block().split(u'\n')) {
            if (row.startsWith(QLatin1String("Spells:"))) {
                inSpells = true;
                continue;
            }
            const QRegularExpressionMatch found = heading.match(row.trimmed());
            if (!inSpells || !found.hasMatch())
                inSpells = false;
            if (inSpells)
                lines.push_back({found.captured(1).toInt(), found.captured(2).isEmpty() ? -1 : found.captured(2).toInt(),
                                 found.captured(3)});
        }
        return lines;
    }

    // What the key ability's final score and the class tables give each spell
    // level, against the spells the character holds and shows.
    void checkSpells(const CasterClass& c, int level, const std::string& who) const
    {
        SCOPED_TRACE(who);
        const ClassSlot& own = CurrentNPC.ClassSlots[0];
        const int key = score(QString::fromLatin1(c.key));
        const std::vector<SpellLine> lines = spellLines();
        int highest = -1;
        int bookAboveZero = 0;
        for (int spellLevel = 0; spellLevel <= 9; ++spellLevel) {
            const int table = tableEntry(c.perDay, level, spellLevel);
            const bool castable = table >= 0 && key >= 10 + spellLevel;
            const int perDay = castable ? table + bonusSpells(key, spellLevel) : 0;
            const int known = c.kind == CastingKind::Spontaneous && castable ? tableEntry(c.known, level, spellLevel) : 0;
            if (perDay > 0 || known > 0)
                highest = spellLevel;
            int chosen = 0, domain = 0, prepared = 0, book = 0;
            for (const ClassSpell& spell : own.Spells) {
                if (spell.SpellName.isEmpty() || spell.SpellLevel != spellLevel)
                    continue;
                chosen += spell.DomainCount == 0 && spell.TimesTaken > 0;
                domain += spell.DomainCount > 0;
                prepared += spell.PreparedCount;
                book += spell.InSpellBook == 1;
            }
            const std::string at = "spell level " + std::to_string(spellLevel);
            switch (c.kind) {
            case CastingKind::Spontaneous: {
                EXPECT_EQ(chosen, known) << at << " spells known";
                const auto shown = std::find_if(lines.begin(), lines.end(),
                                                [&](const SpellLine& line) { return line.level == spellLevel; });
                if (chosen > 0 && shown != lines.end())
                    EXPECT_EQ(shown->perDay, perDay) << at << " per day";
                break;
            }
            case CastingKind::Divine:
                EXPECT_EQ(chosen, perDay) << at << " spells prepared";
                if (c.domains)
                    EXPECT_EQ(domain, castable && spellLevel > 0 ? 1 : 0) << at << " domain spells";
                break;
            case CastingKind::Spellbook:
                EXPECT_EQ(prepared, perDay) << at << " spells prepared";
                // Only the first book's spells are written before the wizard can prepare them.
                if (spellLevel > 0 && perDay == 0)
                    EXPECT_EQ(book, spellLevel == 1 && key <= 10 ? wizardFirstBook(key) : 0)
                        << at << ": spellbook spells the wizard cannot cast";
                if (spellLevel > 0)
                    bookAboveZero += book;
                break;
            }
            checkSaveDCs(lines, spellLevel, abilityModifier(key), at);
        }
        for (const SpellLine& shown : lines)
            expectAlphabetical(shown);
        if (c.kind == CastingKind::Spellbook)
            checkSpellbook(own, level, bookAboveZero);
        const QString spells = line(QStringLiteral("Spells:"));
        if (highest < 0) {
            EXPECT_TRUE(lines.empty()) << block().toStdString();
            return;
        }
        ASSERT_FALSE(lines.empty()) << block().toStdString();
        EXPECT_EQ(lines.front().level, highest) << "highest spell level shown";
        const int casterLevel = c.halfCasterLevel ? level / 2 : level;
        // Touch attacks: base attack, Strength or Dexterity, and size.
        const int baseAttack = numberAfter(line(QStringLiteral("Base Atk:")), QStringLiteral("Base Atk:"));
        const QString size = block().trimmed().section(u'\n', 1, 1);
        const int sizeModifier = size.startsWith(QLatin1String("Small")) ? 1 : size.startsWith(QLatin1String("Large")) ? -1 : 0;
        EXPECT_TRUE(spells.contains(QStringLiteral("(CL %1, %2 melee touch, %3 ranged touch)")
                                        .arg(casterLevel)
                                        .arg(signedNumber(baseAttack + modifierOf("Str") + sizeModifier))
                                        .arg(signedNumber(baseAttack + modifierOf("Dex") + sizeModifier))))
            << spells.toStdString() << "\n" << size.toStdString();
    }

    // A line's spells in the order of their names.
    static void expectAlphabetical(const SpellLine& shown)
    {
        QStringList names;
        for (const QString& entry : shown.spells.split(QStringLiteral(", ")))
            names << entry.section(QStringLiteral(" ("), 0, 0).trimmed().toLower();
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(names, sorted) << "spell level " << shown.level << ": " << shown.spells.toStdString();
    }

    // Every save DC shown: 10 + spell level + key ability modifier, one more
    // for each Spell Focus and Greater Spell Focus in the spell's school, and
    // one more for a gnome's illusion.
    void checkSaveDCs(const std::vector<SpellLine>& lines, int spellLevel, int keyModifier, const std::string& at) const
    {
        static const QRegularExpression dc(QStringLiteral("\\(DC (\\d+)"));
        for (const SpellLine& shown : lines) {
            if (shown.level != spellLevel)
                continue;
            for (const QString& entry : shown.spells.split(QStringLiteral(", "))) {
                const QRegularExpressionMatch found = dc.match(entry);
                if (!found.hasMatch())
                    continue;
                QString school;
                qsizetype matched = 0;
                for (const ClassSpell& spell : CurrentNPC.ClassSlots[0].Spells) {
                    // A domain spell's " [D]" shows as a "d" after its name.
                    const QString name = QString(spell.DisplayName).remove(QLatin1String(" [D]")).toLower();
                    if (name.size() > matched && entry.startsWith(name)) {
                        matched = name.size();
                        school = schoolName(spell.Descriptor);
                    }
                }
                const int gnome = CurrentNPC.RaceName == u"Gnome" && school == u"Illusion" ? 1 : 0;
                const int focus = school.isEmpty() ? 0 : heldFeats(QStringLiteral("Spell Focus"), school)
                                                              + heldFeats(QStringLiteral("Greater Spell Focus"), school) + gnome;
                EXPECT_EQ(found.captured(1).toInt(), 10 + spellLevel + keyModifier + focus)
                    << at << ": " << entry.toStdString() << " (" << school.toStdString() << ")";
            }
        }
    }

    // All cantrips; three first-level spells and one a point of Intelligence
    // bonus at first level, two more spells each level after, the levels
    // before Intelligence came to 11 included. Below 11 the first three are
    // in the book unprepared, below 10 the cantrips too.
    void checkSpellbook(const ClassSlot& own, int level, int bookAboveZero) const
    {
        const int intelligence = score(QStringLiteral("Int"));
        QStringList cantrips;
        for (const SpellListEntry& entry : own.ClassSpellList) {
            if (entry.SpellLevel == 0 && !cantrips.contains(entry.SpellName, Qt::CaseInsensitive))
                cantrips << entry.SpellName;
        }
        int bookCantrips = 0;
        for (const ClassSpell& spell : own.Spells)
            bookCantrips += spell.SpellLevel == 0 && spell.InSpellBook == 1;
        EXPECT_EQ(bookCantrips, cantrips.size()) << "cantrips in the spellbook";
        // Intelligence at first level: at most one raise every fourth level and
        // a headband of intellect came later.
        const int headband = std::max(0, numberAfter(line(QStringLiteral("Possessions:")), QStringLiteral("headband of intellect")));
        const int firstInt = intelligence - level / 4 - headband;
        if (intelligence < 11)
            return;
        EXPECT_GE(bookAboveZero, 3 + std::max(0, abilityModifier(firstInt)) + 2 * (level - 1)) << "spellbook size";
        if (level == 1)
            EXPECT_EQ(bookAboveZero, 3 + std::max(0, modifierOf("Int"))) << "first-level spellbook";
    }

    // A familiar, animal companion or mount, as the d20 rules raise it.
    void checkCompanion(const CasterClass& c, int level, const QString& race, const std::string& who) const
    {
        SCOPED_TRACE(who);
        const QString text = CurrentNPC.ClassSlots[0].Familiar.FamiliarBlock;
        const QString cls = QString::fromLatin1(c.name);
        const bool familiar = cls == u"Wizard" || cls == u"Sorcerer";
        const bool companion = cls == u"Druid" || (cls == u"Ranger" && level >= 4);
        const bool mount = cls == u"Paladin" && level >= 5;
        if (!familiar && !companion && !mount) {
            EXPECT_TRUE(text.isEmpty()) << text.toStdString();
            return;
        }
        ASSERT_FALSE(text.isEmpty());
        const QStringList faults = CompanionFaults({race, {{cls, level}}});
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString() << "\n" << text.toStdString();
    }

    // What Charisma gives clerics and paladins, by its final score: 3 + the
    // modifier turnings a day (at least one) and four for each Extra Turning;
    // a paladin's lay on hands of her level times a bonus of +1 or more.
    void checkCharismaFeatures(const CasterClass& c, int level, const std::string& who) const
    {
        SCOPED_TRACE(who);
        const QString cls = QString::fromLatin1(c.name);
        const QString attacks = line(QStringLiteral("Special Attacks:")).toLower();
        const int charisma = modifierOf("Cha");
        if (cls == u"Cleric" || (cls == u"Paladin" && level >= 4)) {
            // Undead, and the elements or plants of a domain.
            const int uses = std::max(1, 3 + charisma) + 4 * heldFeats(QStringLiteral("Extra Turning"));
            static const QRegularExpression turning(QStringLiteral("(turn|rebuke) [a-z/ ]+ (\\d+)/day"));
            int turnings = 0;
            for (const QRegularExpressionMatch& found : turning.globalMatch(attacks)) {
                EXPECT_EQ(found.captured(2).toInt(), uses) << attacks.toStdString();
                ++turnings;
            }
            EXPECT_GE(turnings, 1) << attacks.toStdString();
        }
        if (cls != u"Paladin")
            return;
        const QString qualities = line(QStringLiteral("Special Qualities:"));
        if (level >= 2 && charisma > 0)
            EXPECT_TRUE(qualities.contains(QStringLiteral("lay on hands (%1 hp/day)").arg(level * charisma)))
                << qualities.toStdString();
        else
            EXPECT_FALSE(qualities.contains(QLatin1String("lay on hands"))) << qualities.toStdString();
    }

    // Each bardic music ability needs its bard level and ranks in a Perform
    // skill; a bard buys ranks in one Perform skill at every level.
    void checkBardicMusic(int level, const std::string& who) const
    {
        SCOPED_TRACE(who);
        int perform = 0;
        for (const NPCSkill& skill : CurrentNPC.Skills) {
            if (skill.SkillName.startsWith(QLatin1String("Perform (")))
                perform = std::max<int>(perform, skill.Ranks);
        }
        EXPECT_GE(perform, level) << "Perform ranks";
        const struct {
            const char* song;
            int level, ranks;
        } songs[] = {{"countersong", 1, 3},        {"fascinate", 1, 3},         {"inspire courage", 1, 3},
                     {"inspire competence", 3, 6}, {"suggestion", 6, 9},        {"inspire greatness", 9, 12},
                     {"song of freedom", 12, 15},  {"inspire heroics", 15, 18}, {"mass suggestion", 18, 21}};
        const QString qualities = line(QStringLiteral("Special Qualities:"));
        for (const auto& song : songs) {
            const bool has = qualities.contains(QLatin1String(song.song));
            EXPECT_EQ(has, level >= song.level && perform >= song.ranks)
                << song.song << " with " << perform << " Perform ranks: " << qualities.toStdString();
        }
    }

    // Base save, ability modifier, resistance item, racial luck and the save
    // feats, and from second level the Charisma bonus (divine grace).
    void checkPaladinSaves(int level, const QString& race, const std::string& who) const
    {
        SCOPED_TRACE(who);
        const QString saves = line(QStringLiteral("Saves:"));
        const int grace = level >= 2 ? std::max(0, modifierOf("Cha")) : 0;
        const int item = std::max(0, numberAfter(line(QStringLiteral("Possessions:")), QStringLiteral("of resistance")));
        const int luck = race == u"Halfling" ? 1 : 0;
        const struct {
            const char* save;
            bool good;
            const char* ability;
            const char* feat;
        } rows[] = {{"Fort", true, "Con", "Great Fortitude"},
                    {"Ref", false, "Dex", "Lightning Reflexes"},
                    {"Will", false, "Wis", "Iron Will"}};
        for (const auto& row : rows) {
            const int expected = baseSave(row.good, level) + modifierOf(row.ability) + grace + item + luck
                                 + 2 * heldFeats(QString::fromLatin1(row.feat));
            EXPECT_EQ(numberAfter(saves, QString::fromLatin1(row.save)), expected) << saves.toStdString();
        }
    }
};

struct EveryCasterLevel : CastersAndTemplates, ::testing::WithParamInterface<CasterClass> {};

TEST_P(EveryCasterLevel, FollowsTheReferenceRules)
{
    const CasterClass& c = GetParam();
    const int classIndex = static_cast<int>(std::find_if(std::begin(CoreCasters), std::end(CoreCasters),
                                                         [&c](const CasterClass& core) { return core.name == c.name; })
                                            - std::begin(CoreCasters));
    // Seeds 1 and 2 roll the scores; seeds 3 and 4 hand the key ability the
    // 10 and the 8 of the fixed array, so that it reaches a spell level only
    // through ability increases or bought items.
    for (int seed = 1; seed <= 4; ++seed) {
        if (seed > 2)
            keyAbilityGets(QString::fromLatin1(c.key), seed == 3 ? 3 : 5);
        for (int level = 1; level <= 20; ++level) {
            const QString race = CasterRaces[(level + classIndex + seed) % CasterRaces.size()];
            const std::string who = race.toStdString() + " " + c.name + " " + std::to_string(level) + ", seed "
                                    + std::to_string(seed);
            generateWith(seed * 1000 + level * 20 + classIndex, race, QString::fromLatin1(c.name), level,
                         QStringLiteral("None"));
            expectCleanRun(who);
            checkSpells(c, level, who);
            checkCompanion(c, level, race, who);
            checkCharismaFeatures(c, level, who);
            if (QLatin1String(c.name) == u"Paladin")
                checkPaladinSaves(level, race, who);
            if (QLatin1String(c.name) == u"Bard")
                checkBardicMusic(level, who);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CoreCasters, EveryCasterLevel, ::testing::ValuesIn(CoreCasters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CastersAndTemplates, TemplatesFollowTheCharactersHitDice)
{
    const struct {
        const char* templ;
        const char* race;
        const char* cls;
        int level;
    } cases[] = {
        {"Fiendish", "Human", "Fighter", 2},      {"Fiendish", "Dwarf", "Rogue", 6},
        {"Fiendish", "Half-Orc", "Barbarian", 9}, {"Fiendish", "Elf", "Wizard", 13},
        {"Celestial", "Halfling", "Rogue", 1},    {"Celestial", "Human", "Paladin", 5},
        {"Celestial", "Gnome", "Cleric", 10},     {"Celestial", "Elf", "Ranger", 20},
        {"Celestial", "Human", "Druid", 7},       {"Fiendish", "Half-Orc", "Monk", 8},
        {"Shadow-touched", "Human", "Rogue", 3},  {"Shadow-touched", "Elf", "Sorcerer", 8},
        {"Shadow-touched", "Halfling", "Ranger", 12}, {"Titanborn", "Human", "Fighter", 4},
        {"Titanborn", "Half-Orc", "Barbarian", 10}, {"Titanborn", "Dwarf", "Cleric", 15},
        {"Titanborn", "Gnome", "Paladin", 8}, // a Large paladin rides a heavy warhorse
        {"Celestial", "Dwarf", "Monk", 16}, // her own spell resistance is the higher
        {"Fiendish", "Dwarf", "Cleric", 6},   // the dwarves' gods accept no evil cleric but Caedmon, a lawful one
    };
    choose("cboDeity", -1, QStringLiteral("Random")); // a cleric's deity holds under the template's alignment
    unsigned seed = 500;
    for (const auto& c : cases) {
        const std::string who = std::string(c.templ) + " " + c.race + " " + c.cls + " " + std::to_string(c.level);
        SCOPED_TRACE(who);
        const QString templ = QString::fromLatin1(c.templ);
        generateWith(++seed, QString::fromLatin1(c.race), QString::fromLatin1(c.cls), c.level, templ);
        expectCleanRun(who);
        const QString name = block().trimmed().section(u'\n', 0, 0);
        EXPECT_TRUE(name.contains(templ)) << name.toStdString();
        // The d20 rules of the base character hold under every template (a titanborn grapples as Large).
        const QStringList faults = RulesFaults({QString::fromLatin1(c.race), {{QString::fromLatin1(c.cls), c.level}}});
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
        for (const CasterClass& caster : CoreCasters) {
            if (QLatin1String(caster.name) == QLatin1String(c.cls)) {
                checkSpells(caster, c.level, who);
                checkCompanion(caster, c.level, QString::fromLatin1(c.race), who);
            }
        }
        const int hd = c.level; // the bundled races have no racial hit dice
        const bool planar = templ == u"Fiendish" || templ == u"Celestial";
        int adjustment = templ == u"Titanborn" ? 1 : 0;
        if (planar)
            adjustment = hd >= 8 ? 2 : hd >= 4 ? 1 : 0;
        EXPECT_EQ(numberAfter(line(QStringLiteral("Challenge Rating:")), QStringLiteral("Challenge Rating:")),
                  c.level + adjustment);
        const QString qualities = line(QStringLiteral("Special Qualities:"));
        if (!planar) {
            EXPECT_FALSE(qualities.contains(QLatin1String("spell resistance"))) << qualities.toStdString();
            continue;
        }
        const bool good = templ == u"Celestial";
        EXPECT_TRUE(line(QStringLiteral("Senses:")).contains(QLatin1String("darkvision 60 ft.")));
        // The template's daily smite stacks with a paladin's, on one line.
        const QString smite = good ? QStringLiteral("smite evil") : QStringLiteral("smite good");
        const int smites = 1 + (QLatin1String(c.cls) == u"Paladin" && good ? 1 + c.level / 5 : 0);
        const QString attacks = line(QStringLiteral("Special Attacks:"));
        EXPECT_EQ(attacks.count(smite), 1) << attacks.toStdString();
        EXPECT_TRUE(attacks.contains(smite + QStringLiteral(" %1/day").arg(smites))) << attacks.toStdString();
        // Spell resistances do not stack: a monk's from 13th level is the higher.
        const int monkResistance = QLatin1String(c.cls) == u"Monk" && c.level >= 13 ? 10 + c.level : 0;
        EXPECT_EQ(numberAfter(qualities, QStringLiteral("spell resistance")), std::max(std::min(hd + 5, 25), monkResistance))
            << qualities.toStdString();
        const int resistance = hd >= 8 ? 10 : 5;
        const QStringList energies = good ? QStringList{"acid", "cold", "electricity"} : QStringList{"cold", "fire"};
        for (const QString& energy : energies)
            EXPECT_EQ(numberAfter(qualities, energy), resistance) << qualities.toStdString();
        const int reduction = hd >= 12 ? 10 : hd >= 4 ? 5 : 0;
        const QRegularExpression magic(QStringLiteral("damage reduction ([^,]* )?(\\d+)/magic"));
        const QRegularExpressionMatch shown = magic.match(qualities);
        EXPECT_EQ(shown.hasMatch() ? shown.captured(2).toInt() : 0, reduction) << qualities.toStdString();
        // Always good or always evil, within what the class allows.
        const QString alignment = line(QStringLiteral("Alignment:")).trimmed();
        EXPECT_TRUE(alignment.endsWith(good ? u'G' : u'E')) << alignment.toStdString();
        if (QLatin1String(c.cls) == u"Druid")
            EXPECT_TRUE(alignment.endsWith(QLatin1String(" NG"))) << alignment.toStdString();
        if (QLatin1String(c.cls) == u"Monk")
            EXPECT_TRUE(alignment.endsWith(good ? QLatin1String(" LG") : QLatin1String(" LE"))) << alignment.toStdString();
    }
}

TEST_F(CastersAndTemplates, TheBundledTemplatesKeepTheCharacterInTheirAlignments)
{
    // The template's script moves the chosen alignment to the nearest evil one, and says so.
    const auto notice = [this] { return control<forms::Label>("QualityLabel").Caption(); };
    choose("cboAlignment", -1, QStringLiteral("Lawful Good"));
    generateWith(9, QStringLiteral("Human"), QStringLiteral("Fighter"), 5, QStringLiteral("Fiendish"));
    expectCleanRun("fiendish fighter chosen lawful good");
    EXPECT_EQ(CurrentNPC.Alignment, u"LE");
    EXPECT_EQ(notice(), u"Fiendish: alignment LE in place of LG");

    // No evil alignment fits a paladin: the template's rule stands, the
    // paladin's levels are built, and the main window says why.
    for (const unsigned seed : {9u, 12u}) {
        generateWith(seed, QStringLiteral("Human"), QStringLiteral("Paladin"), 6, QStringLiteral("Fiendish"));
        expectCleanRun("fiendish paladin");
        EXPECT_TRUE(CurrentNPC.Alignment.endsWith(u'E')) << CurrentNPC.Alignment.toStdString();
        EXPECT_TRUE(notice().contains(QLatin1String("Paladin: no alignment fits both Paladin and Fiendish")))
            << notice().toStdString();
        EXPECT_TRUE(block().contains(QLatin1String("Paladin 6"))) << block().toStdString();
    }
}

TEST_F(CastersAndTemplates, AGoodClericOfTheDeathDomainPreparesNoEvilSpell)
{
    choose("cboAlignment", -1, QStringLiteral("Lawful Good"));
    choose("cboDomainSelection", 0, QStringLiteral("Death"));
    for (const unsigned seed : {3u, 4u, 5u}) {
        generateWith(seed, QStringLiteral("Human"), QStringLiteral("Cleric"), 7, QStringLiteral("Celestial"));
        expectCleanRun("celestial cleric of the Death domain");
        const QStringList faults = RulesFaults({QStringLiteral("Human"), {{QStringLiteral("Cleric"), 7}}});
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
        EXPECT_TRUE(CurrentNPC.ClassSlots[0].Domains.contains(QLatin1String(":Death:")));
        // Each domain spell level from 1 to 4 still holds one domain spell, the other domain's where Death's is evil.
        int domainSpells = 0;
        for (const ClassSpell& spell : CurrentNPC.ClassSlots[0].Spells)
            domainSpells += spell.DisplayName.endsWith(QLatin1String(" [D]")) ? 1 : 0;
        EXPECT_EQ(domainSpells, 4) << block().toStdString();
    }
}

// Wizards of levels 15 and 20 with a rolled Intelligence of 18 that take
// Spell Mastery more than once: each later feat masters spells not yet
// mastered, and the block names every spell mastered.
TEST_F(CastersAndTemplates, ARepeatedSpellMasteryMastersNewSpells)
{
    control<forms::TextBox>("sInt", 0).setText(QStringLiteral("18"));
    int repeated = 0;
    for (unsigned seed = 1; seed <= 400 && repeated < 4; ++seed) {
        const int level = seed % 2 == 0 ? 20 : 15;
        generateWith(seed, QStringLiteral("Human"), QStringLiteral("Wizard"), level, QStringLiteral("None"));
        if (heldFeats(QStringLiteral("Spell Mastery")) < 2)
            continue;
        ++repeated;
        const QStringList faults = RulesFaults({QStringLiteral("Human"), {{QStringLiteral("Wizard"), level}}});
        EXPECT_TRUE(faults.isEmpty()) << "Wizard " << level << ", seed " << seed << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
    }
    EXPECT_EQ(repeated, 4);
}

TEST_F(CastersAndTemplates, SpellLikeAbilitiesAreLabelledOnce)
{
    // The Animal domain's speak with animals and a gnome's racial abilities
    // (at caster level 1, the illusion one more DC), in both bundled formats,
    // on their own line and not among the special qualities.
    const struct {
        const char* format;
        const char* race;
        const char* cls;
        const char* shown;
    } cases[] = {
        {"Standard", "Human", "Cleric", "Spell-Like Abilities: (CL 3) 1/day - speak with animals."},
        {"Compact", "Human", "Cleric", "; SLA (CL 3) 1/day - speak with animals;"},
        {"Standard", "Gnome", "Fighter", "Spell-Like Abilities: (CL 1) 1/day - dancing lights, ghost sound (DC %1/W), "
                                         "prestidigitation, speak with animals (burrowing mammals)."},
        {"Compact", "Gnome", "Fighter", "; SLA (CL 1) 1/day - dancing lights, ghost sound (DC %1/W), prestidigitation, "
                                        "speak with animals (burrowing mammals);"},
    };
    for (const auto& c : cases) {
        combo("cboStatBlockFormat").setText(QLatin1String(c.format));
        choose("cboDomainSelection", 0, QStringLiteral("Animal"));
        control<forms::TextBox>("sCha", 0).setText(QStringLiteral("14")); // ghost sound needs Charisma 10
        generateWith(31, QLatin1String(c.race), QLatin1String(c.cls), 3, QStringLiteral("None"));
        EXPECT_TRUE(boxes.prompts.isEmpty()) << boxes.prompts.join(u'|').toStdString();
        QString shown = QString::fromLatin1(c.shown);
        if (shown.contains(QLatin1String("%1")))
            shown = shown.arg(10 + modifierOf("Cha") + 1);
        EXPECT_TRUE(block().contains(shown)) << shown.toStdString() << "\n" << block().toStdString();
        EXPECT_EQ(block().count(QLatin1String("Spell-Like Abilities")), c.format == std::string("Standard") ? 1 : 0)
            << block().toStdString();
        EXPECT_FALSE(line(QStringLiteral("Special Qualities:")).contains(QLatin1String("speak with animals")));
    }
}

TEST_F(CastersAndTemplates, CastersWithCompanionsAreRegeneratedFromTheEditorMenu)
{
    const struct {
        const char* cls;
        int level;
        const char* companion;
    } cases[] = {{"Wizard", 5, " familiar"}, {"Druid", 6, " animal companion"}, {"Paladin", 8, " mount"}};
    for (const auto& c : cases) {
        const std::string who = std::string(c.cls) + " " + std::to_string(c.level);
        generateWith(77, QStringLiteral("Human"), QString::fromLatin1(c.cls), c.level, QStringLiteral("None"));
        expectCleanRun(who);
        const QString name = block().trimmed().section(u'\n', 0, 0);
        const QString spells = block().section(QStringLiteral("Spells:"), 1).section(QStringLiteral("Abilities:"), 0, 0);
        const QString notes = line(QStringLiteral("Notes:"));
        ASSERT_TRUE(notes.contains(QLatin1String(c.companion))) << block().toStdString();

        menu("mnuGenerateStatblock")->trigger();
        EXPECT_EQ(control<forms::Label>("QualityLabel").Caption(), QStringLiteral("Regeneration Complete")) << who;
        expectCleanRun(who + " regenerated");
        EXPECT_EQ(block().trimmed().section(u'\n', 0, 0), name) << who;
        EXPECT_EQ(block().section(QStringLiteral("Spells:"), 1).section(QStringLiteral("Abilities:"), 0, 0), spells) << who;
        // The same companion, once.
        EXPECT_EQ(line(QStringLiteral("Notes:")), notes) << who;
    }
}

} // namespace
