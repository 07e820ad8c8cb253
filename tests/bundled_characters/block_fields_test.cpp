// The "Standard" block of bundled characters: every field the character has
// is shown and filled, none is shown blank or with a script tag left in it.
#include "tests/bundled_characters/bundled_character.h"

#include "platform/forms/text_box.h"

#include <QRegularExpression>

namespace {

// Fields every character has, whatever its race, class and level.
const QStringList EveryCharacter = {
    QStringLiteral("Hit Dice"),    QStringLiteral("Initiative"),  QStringLiteral("Speed"),
    QStringLiteral("Languages"),   QStringLiteral("AC"),          QStringLiteral("Saves"),
    QStringLiteral("Base Atk"),    QStringLiteral("Attack"),      QStringLiteral("Full Attack"),
    QStringLiteral("Space/Reach"), QStringLiteral("Abilities"),   QStringLiteral("Skills"),
    QStringLiteral("Feats"),       QStringLiteral("Possessions"), QStringLiteral("Alignment"),
    QStringLiteral("Challenge Rating"),
};

struct Block {
    QStringList head; // name, race and class, size and type
    QMap<QString, QString> fields;
    QStringList strays; // lines that belong to no field
};

// Splits a shown block into its heading lines and its "Label: value" fields;
// lines after a field that start with no label continue it (spell levels).
Block read(const QString& text)
{
    Block block;
    QString last;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        const int colon = line.indexOf(QLatin1String(": "));
        const QString label = colon > 0 ? line.left(colon) : QString();
        if (StandardLabels.contains(label)) {
            EXPECT_FALSE(block.fields.contains(label)) << label.toStdString() << " shown twice";
            block.fields[label] = line.mid(colon + 2);
            last = label;
        } else if (!last.isEmpty()) {
            block.fields[last] += u'\n' + line;
        } else if (block.head.size() < 3) {
            block.head << line;
        } else {
            block.strays << line;
        }
    }
    return block;
}

struct Expected {
    QString name;
    QStringList fields; // besides EveryCharacter
};

struct BlockFields : BundledCharacter {
    void expectFilled(const QString& text, const Expected& expected)
    {
        SCOPED_TRACE(expected.name.toStdString() + "\n" + text.toStdString());
        const Block block = read(text);
        ASSERT_EQ(block.head.size(), 3);
        EXPECT_FALSE(block.head[0].trimmed().isEmpty()) << "no name";
        EXPECT_TRUE(block.head[1].contains(CurrentNPC.ClassSlots[0].ClassName)) << block.head[1].toStdString();
        EXPECT_FALSE(block.head[2].trimmed().isEmpty()) << "no size and type";
        EXPECT_TRUE(block.strays.isEmpty()) << block.strays.join(u'|').toStdString();
        for (const QString& label : EveryCharacter + expected.fields)
            EXPECT_TRUE(block.fields.contains(label)) << label.toStdString() << " missing";
        for (auto field = block.fields.begin(); field != block.fields.end(); ++field) {
            const QString value = field.value().trimmed();
            const std::string label = field.key().toStdString();
            EXPECT_FALSE(value.isEmpty()) << label << " blank";
            for (const char* tag : {"<%", "%>", "<Name>", "<name>", "<Background", "[/", "Error"})
                EXPECT_FALSE(value.contains(QLatin1String(tag))) << label << ": " << value.toStdString();
            EXPECT_FALSE(value.endsWith(u',') || value.endsWith(u';') || value.endsWith(u':'))
                << label << ": " << value.toStdString();
        }
        const QRegularExpression attack(QStringLiteral("^[+-]\\d+; Grp [+-]\\d+$"));
        EXPECT_TRUE(attack.match(block.fields.value(QStringLiteral("Base Atk"))).hasMatch());
        const bool casts = std::any_of(CurrentNPC.ClassSlots.begin(), CurrentNPC.ClassSlots.end(), [](const ClassSlot& slot) {
            return std::any_of(slot.Spells.begin(), slot.Spells.end(),
                               [](const ClassSpell& spell) { return !spell.SpellName.isEmpty(); });
        });
        EXPECT_EQ(block.fields.contains(QStringLiteral("Spells")), casts);
    }
};

struct ClassFeatures {
    const char* name;
    int attacksFrom;   // first level with a special attack; 0: none
    int qualitiesFrom; // first level with a special quality; 0: none
    bool spellbook;
};

void PrintTo(const ClassFeatures& c, std::ostream* out) { *out << c.name; }

struct EveryClassBlock : BlockFields, ::testing::WithParamInterface<ClassFeatures> {};

TEST_P(EveryClassBlock, FillsEveryFieldAtLevelsOneToTwenty)
{
    const ClassFeatures features = GetParam();
    for (const int level : {1, 5, 10, 20}) {
        const QString text = generate(QStringLiteral("Human"), {{QString::fromLatin1(features.name), level}});
        Expected expected{QStringLiteral("%1 %2").arg(QLatin1String(features.name)).arg(level), {}};
        if (features.attacksFrom && level >= features.attacksFrom)
            expected.fields << QStringLiteral("Special Attacks");
        if (features.qualitiesFrom && level >= features.qualitiesFrom)
            expected.fields << QStringLiteral("Special Qualities");
        if (features.spellbook)
            expected.fields << QStringLiteral("Spellbook");
        expectFilled(text, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(CoreClasses, EveryClassBlock,
                         ::testing::Values(ClassFeatures{"Barbarian", 1, 1, false}, ClassFeatures{"Bard", 1, 1, false},
                                           ClassFeatures{"Cleric", 1, 0, false}, ClassFeatures{"Druid", 5, 1, false},
                                           ClassFeatures{"Fighter", 0, 0, false}, ClassFeatures{"Monk", 1, 2, false},
                                           ClassFeatures{"Paladin", 1, 1, false}, ClassFeatures{"Ranger", 1, 1, false},
                                           ClassFeatures{"Rogue", 1, 1, false}, ClassFeatures{"Sorcerer", 0, 1, false},
                                           ClassFeatures{"Wizard", 0, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockFields, EveryCoreRaceFillsItsFields)
{
    // A first-level fighter has no class qualities, so these are the race's.
    const struct {
        const char* race;
        bool senses;
    } races[] = {{"Human", false}, {"Dwarf", true},    {"Elf", true},      {"Gnome", true},
                 {"Half-Elf", true}, {"Halfling", false}, {"Half-Orc", true}};
    for (const auto& r : races) {
        const QString race = QString::fromLatin1(r.race);
        const QString text = generate(race, {{QStringLiteral("Fighter"), 1}});
        Expected expected{race, {}};
        if (r.senses)
            expected.fields << QStringLiteral("Senses");
        if (race != QLatin1String("Human"))
            expected.fields << QStringLiteral("Special Qualities");
        expectFilled(text, expected);
    }
}

TEST_F(BlockFields, EveryListedRaceShowsNoBlankField)
{
    for (const QString& race : races())
        expectFilled(generate(race, {{QStringLiteral("Cleric"), 3}}), {race, {}});
}

TEST_F(BlockFields, AFighterWizardShowsBothClassesAndASpellbook)
{
    control<forms::TextBox>("sInt", 0).setText(QStringLiteral("14")); // enough to cast
    const QString text =
        generate(QStringLiteral("Human"), {{QStringLiteral("Fighter"), 5}, {QStringLiteral("Wizard"), 5}});
    expectFilled(text, {QStringLiteral("fighter 5 / wizard 5"), {QStringLiteral("Spellbook")}});
    EXPECT_TRUE(read(text).head.value(1).contains(QLatin1String("Fighter 5/Wizard 5"))) << text.toStdString();
}

// A caster whose ability allows no spell level shows its heading over no
// spell line (a wizard the book she starts with, none of it prepared); a
// prepared divine caster shows nothing.
TEST_F(BlockFields, ACasterWithNoSpellItCanCastShowsItsHeadingAlone)
{
    const struct {
        std::vector<LevelPick> classes;
        const char* ability;
        const char* heading;   // nullptr: no spells shown
        const char* spellbook; // how the spell book starts; nullptr: none shown
    } cases[] = {
        {{{QStringLiteral("Fighter"), 5}, {QStringLiteral("Wizard"), 5}}, "sInt", "Wizard Spells Memorized (CL 5, ",
         "Wizard: spells prepared plus: 0--acid splash, "},
        {{{QStringLiteral("Sorcerer"), 5}}, "sCha", "Sorcerer Spells learned (CL 5, ", nullptr},
        {{{QStringLiteral("Cleric"), 5}}, "sWis", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ability);
        // 8: the ability gain of the fourth level leaves it below 10.
        control<forms::TextBox>(c.ability, 0).setText(QStringLiteral("8"));
        const Block block = read(generate(QStringLiteral("Human"), c.classes));
        control<forms::TextBox>(c.ability, 0).setText(QStringLiteral("0"));
        const QString spells = block.fields.value(QStringLiteral("Spells"));
        if (c.heading) {
            EXPECT_TRUE(spells.startsWith(QLatin1String(c.heading))) << spells.toStdString();
            EXPECT_FALSE(spells.contains(QLatin1String("--"))) << spells.toStdString();
        } else {
            EXPECT_FALSE(block.fields.contains(QStringLiteral("Spells"))) << spells.toStdString();
        }
        EXPECT_EQ(block.fields.contains(QStringLiteral("Spellbook")), c.spellbook != nullptr);
        if (c.spellbook)
            EXPECT_TRUE(block.fields.value(QStringLiteral("Spellbook")).startsWith(QLatin1String(c.spellbook)))
                << block.fields.value(QStringLiteral("Spellbook")).toStdString();
        EXPECT_TRUE(block.fields.contains(QStringLiteral("Abilities")));
    }
}

// The sorcerer's note on her spells stands under her own spells: it goes to
// the first class row, so a sorcerer in a later row has none.
TEST_F(BlockFields, ASpellNoteStandsUnderItsOwnClass)
{
    const QString note = QStringLiteral("Spells known, cast spontaneously");
    const QString first = read(generate(QStringLiteral("Human"), {{QStringLiteral("Sorcerer"), 4}, {QStringLiteral("Paladin"), 4}}))
                              .fields.value(QStringLiteral("Spells"));
    const qsizetype paladin = first.indexOf(QLatin1String("Paladin spells prepared"));
    EXPECT_GT(first.indexOf(note), first.lastIndexOf(QLatin1String("--"), paladin)) << first.toStdString();
    EXPECT_LT(first.indexOf(note), paladin) << first.toStdString();
    const QString later = read(generate(QStringLiteral("Human"), {{QStringLiteral("Paladin"), 4}, {QStringLiteral("Sorcerer"), 4}}))
                              .fields.value(QStringLiteral("Spells"));
    EXPECT_FALSE(later.contains(note)) << later.toStdString();
}

} // namespace
