/*
 * Runs the bundled race, class and stat block scripts from the source tree's data folder through
 * the script engine, with the host hooks (the neighbour and slot function objects) replaced by
 * lambdas that ignore or record calls. BundledTraitScripts loads traits.txt and registers the NPC,
 * Designer and Equipment objects. runRace and levelTo20 reset the engine before loading each
 * script, so no earlier script's procedures remain. BundledClassScripts adds skill, spell and feat
 * hooks and a seeded random source. The two stat block tests use their own vbs::Engine, and each
 * TearDown sets the hooks back to empty so later tests do not call lambdas bound to a destroyed
 * fixture.
 */
#include "core/config_record.h"
#include "core/designer_wishes.h"
#include "core/files/files.h"
#include "core/npc_record.h"
#include "core/files/paths.h"
#include "designer/designer_object.h"
#include "designer/feat_designer.h"
#include "designer/rule_engine_slots.h"
#include "designer/skills/skill_neighbours.h"
#include "designer/trait_loader.h"
#include "equipment/equipment_neighbours.h"
#include "equipment/equipment_object.h"
#include "scripting/npc/spell_engine_neighbours.h"
#include "scripting/npc_list_keepers.h"
#include "scripting/npc_neighbours.h"
#include "statblock_output/lines/qxmain_script_modifiers.h"
#include "scripting/npc_object.h"
#include "scripting/script_engine.h"
#include "scripting/trait_catalogue.h"
#include "scripting/trait_scripts.h"
#include "startup/rule_tables/feat_selection.h"
#include "startup/rule_tables/feat_table.h"
#include "tests/scripting/fake_trait_lists.h"
#include "tests/scripting/host_calls.h"
#include "tests/rules/seeded_random.h"

#include <gtest/gtest.h>
#include <map>

namespace {

class BundledTraitScripts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The install folder is the repository's data folder, so the scripts under test are the
        // ones shipped in the source tree.
        paths::setInstallFolder(QStringLiteral(QV_SOURCE_DIR "/data"));
        Config.RulesFolder = QStringLiteral("\\scriptInstall\\");
        LoadTraits(QStringLiteral("traits.txt"));
        CurrentNPC = NPCRecord{};
        // Racial skill points are ignored, and NameDash answers false for every call.
        npcNeighbours().SetRacialSkillPoints = [](const QString&, vb::Integer) {};
        npcNeighbours().NameDash = [] { return false; }; // a template's name
        // A familiar's gift may add a skill to its master.
        equipmentNeighbours().AddSkill = [](const QString& skill, double, vb::Integer, vb::Integer) {
            CurrentNPC.Skills.push_back(NPCSkill{});
            CurrentNPC.Skills.back().SkillName = skill;
        };
        ruleEngineSlots().AddFeatEntry = [](const QString&, const QString&, const QString&) {}; // the War domain's feat
        installNpcListKeepers();
        prepareEngine();
    }
    void TearDown() override
    {
        npcNeighbours().SetRacialSkillPoints = nullptr;
        npcNeighbours().NameDash = nullptr;
        equipmentNeighbours().AddSkill = nullptr;
        ruleEngineSlots().AddFeatEntry = nullptr;
        npcListKeepers() = NpcListKeepers{};
        Traits.clear();
        CurrentNPC = NPCRecord{};
        // The engine is reset last, after the hooks its scripts could reach have been cleared.
        ScriptEngine().reset();
    }

    // reset drops all code and objects, so the three host objects are registered again each time.
    static void prepareEngine()
    {
        ScriptEngine().reset();
        ScriptEngine().addObject(QStringLiteral("NPC"), NPCRef());
        ScriptEngine().addObject(QStringLiteral("Designer"), DesignerRef());
        ScriptEngine().addObject(QStringLiteral("Equipment"), EquipmentRef());
    }
    static void runRace(const QString& race)
    {
        prepareEngine();
        // Because the engine was just reset, the RaceScript run next is the one this race's script
        // defines.
        LoadTraitScript(race, QStringLiteral("Race"));
        ScriptEngine().run(QStringLiteral("RaceScript"));
    }

    FakeTraitLists lists;
};

TEST_F(BundledTraitScripts, RaceScriptsSetTheCharacter)
{
    // CurrentNPC is not reset between races, so Half-Orc run after Orc records Orc as its first
    // race and subtype.
    runRace(QStringLiteral("Orc"));
    runRace(QStringLiteral("Half-Orc"));
    EXPECT_EQ(CurrentNPC.RaceName, "Half-Orc");
    EXPECT_EQ(CurrentNPC.FirstRaceName, "Orc");
    EXPECT_EQ(CurrentNPC.RaceSubType, "Orc");
    EXPECT_TRUE(CurrentNPC.Scripts.RaceCode.contains(u"Half-Orc"));

    runRace(QStringLiteral("Halfling"));
    // A Small race gets a size modifier of 1.
    EXPECT_EQ(CurrentNPC.RaceSize, "Small");
    EXPECT_EQ(CurrentNPC.SizeModifier, 1);
}

TEST_F(BundledTraitScripts, ScriptsSeeThePlainProperties)
{
    runRace(QStringLiteral("Dwarf"));
    EXPECT_TRUE(NPC().ArmoredSpeed);
    // ArmorType is set to 1, enforced, then set to 3; it stays 1, so once ArmorEnforced is true
    // later writes to ArmorType do not take.
    ScriptEngine().executeStatement(QStringLiteral("NPC.ArmorType = 1 : NPC.ArmorEnforced = True : NPC.ArmorType = 3"));
    EXPECT_EQ(CurrentNPC.ArmorType, 1);
    CurrentNPC.RacialHD.RacialDice = QStringLiteral("3d12");
    // RacialHitDie reads the die size from RacialDice: "3d12" gives "12".
    EXPECT_EQ(ScriptEngine().eval(QStringLiteral("NPC.RacialHitDie")).toString(), "12");
    // ArmoredSpeed set by the dwarf script is cleared here.
    NPC().ArmoredSpeed = vb::False;
}

// Class scripts leveled from 1 to 20, each from a seed of its own, with the
// skill, spell and feat engines standing in.
class BundledClassScripts : public BundledTraitScripts {
protected:
    void SetUp() override
    {
        BundledTraitScripts::SetUp();
        // Each call is recorded as "class points"; levelTo20 clears the list after Setup, leaving
        // one entry per level-up.
        skillNeighbours().ClassSkills = [this](vb::Integer, vb::Integer, vb::Integer points, const QString& className) {
            skillCalls << className + u' ' + vb::CStr(points);
        };
        // Only the first comma field of each line is used, as both fields of the table entry.
        for (const QString& line : ReadWholeFile(paths::ruleFile(QStringLiteral("spelllist.txt"))).split(u'\n')) {
            const QString spell = line.section(u',', 0, 0);
            if (!spell.isEmpty())
                spellList.push_back({spell, spell});
        }
        SpellEngineNeighbours& spells = spellEngineNeighbours();
        spells.SpellTable = [this]() -> const std::vector<SpellTableEntry>& { return spellList; };
        // With 20 in Int, Wis and Cha, 20 - 10 = 10 is at least 9, so every spell level up to 9
        // counts as castable.
        spells.CanCastLevel = [](vb::Integer level, vb::Integer score) { return score - 10 >= level; };
        // The feat engine gives every feat once; drawn feats come without a level.
        LoadFeatFile(QStringLiteral("feats.txt"));
        LoadFSA();
        RuleEngineSlots& feats = ruleEngineSlots();
        // A feat is held when it is in either list.
        feats.HasFeat = [this](const QString& feat) { return drawn.contains(feat) || granted.contains(feat); };
        feats.HasFeatDetail = [this](const QString& feat, const QString&) { return drawn.contains(feat) || granted.contains(feat); };
        // A feat already held returns true and is never added twice; otherwise a level of 0 puts
        // it in drawn and any other level in granted, and false is returned.
        feats.ProcessFeat = [this](const QString& feat, vb::Integer, const QString&, vb::Integer level) {
            if (drawn.contains(feat) || granted.contains(feat))
                return true;
            (level == 0 ? drawn : granted) << feat;
            return false;
        };
        // The feat designer list is left with one empty entry, here and again in TearDown.
        FeatDesignerList.assign(1, PairEntry{});
    }
    void TearDown() override
    {
        // Replacing the whole slot struct clears every feat hook set in both SetUps; the base
        // TearDown then clears AddFeatEntry again.
        ruleEngineSlots() = RuleEngineSlots{};
        ClearFeatLists();
        FeatDesignerList.assign(1, PairEntry{});
        FeatTable.clear();
        LoadedFSA.clear();
        FSA.clear();
        skillNeighbours().ClassSkills = nullptr;
        spellEngineNeighbours() = SpellEngineNeighbours{};
        randomness::setSource(nullptr);
        BundledTraitScripts::TearDown();
    }

    // Sets the class up in slot 0 and runs its level-up for levels 1 to 20.
    void levelTo20(const QString& name)
    {
        // A fresh source seeded with 7 on every call, so a class's random draws do not depend on
        // classes leveled before it.
        randomness::setSource(std::make_unique<SeededRandom>(7));
        prepareEngine();
        CurrentNPC = NPCRecord{};
        CurrentNPC.Stats.Int = CurrentNPC.Stats.Wis = CurrentNPC.Stats.Cha = 20;
        ClassSlot& own = CurrentNPC.ClassSlots[0];
        // Ten spell slot levels and one empty spell entry are in place before the class script
        // runs.
        own.SpellSlots.assign(10, SpellLevelSlot{});
        own.Spells.assign(1, ClassSpell{});
        // Feat selection and feat lists left by the previous class are restored and cleared.
        RestoreFSA();
        ClearFeatLists();
        LoadTraitScript(name, QStringLiteral("Class"));
        // The script's base file name prefixes its procedures, as in base + "Setup" and base +
        // "LevelUp".
        const QString base = ScriptBaseName(GetTraitScriptName(name, QStringLiteral("Class")));
        vb::Variant slot(vb::Integer(0));
        vb::Variant level(vb::Integer(1));
        // Setup is given class slot 0 and level 1.
        ScriptEngine().run(base + QStringLiteral("Setup"), std::vector<vb::Variant*>{&slot, &level});
        // Records are cleared after Setup, so only the twenty level-ups are counted.
        skillCalls.clear();
        drawn.clear();
        granted.clear();
        for (vb::Integer classLevel = 1; classLevel <= 20; ++classLevel) {
            // With a single class, the class level and the NPC level are the same number.
            CurrentNPC.WorkingClassLevel = CurrentNPC.WorkingNPCLevel = classLevel;
            ScriptEngine().run(base + QStringLiteral("LevelUp"));
        }
    }

    QStringList skillCalls;
    std::vector<SpellTableEntry> spellList;
    QStringList drawn, granted;
};

TEST_F(BundledClassScripts, ClassScriptsSetUpAndLevelUp)
{
    // Feats by level 20, each held once: one at first level and every third
    // level, the class's bonus picks and the feats the class grants by name.
    struct ExpectedFeats {
        int bonusPicks;
        QStringList named;
        int grantedInAll;
    };
    const std::map<QString, ExpectedFeats> classFeats = {
        {"Fighter", {11, {}, 0}},
        {"Wizard", {4, {"Scribe Scroll"}, 1}},
        {"Monk", {0, {"Improved Unarmed Strike"}, 4}},
        {"Ranger", {0, {"Track", "Endurance"}, 5}},
    };
    // The highest spell level of each caster at level 20; the others have no spell list.
    const std::map<QString, vb::Integer> casters = {{"Bard", 6},    {"Cleric", 9}, {"Druid", 9},   {"Paladin", 4},
                                                    {"Ranger", 4},  {"Sorcerer", 9}, {"Wizard", 9}};
    // Every class in the class selection list is leveled, not only the ones in the maps above.
    for (const QString& name : lists.list(QStringLiteral("cboClassSelection"), 0)) {
        SCOPED_TRACE(name.toStdString());
        levelTo20(name);
        const ClassSlot& own = CurrentNPC.ClassSlots[0];
        // Every level spends the class's skill points within the d20 rank limits.
        ASSERT_EQ(skillCalls.size(), 20);
        EXPECT_TRUE(skillCalls.front().startsWith(name + u' ')) << skillCalls.front().toStdString();
        // Rank limits at level 20: class skills 20 + 3 = 23, other skills (20 + 3) / 2 = 11.5,
        // kept as 11.
        EXPECT_EQ(CurrentNPC.MaxClassSkillRank, 23);
        EXPECT_EQ(CurrentNPC.MaxNonSkillRank, 11);
        EXPECT_TRUE(ScriptEngine().hasProcedure(QStringLiteral("StatPriority")));
        // Casters name their spell list and load their spells per day for every level.
        const auto caster = casters.find(name);
        // A spell list name is set exactly for the classes in casters.
        EXPECT_EQ(own.SpellListName.isEmpty(), caster == casters.end());
        EXPECT_EQ(own.HighestSpellLevel, caster == casters.end() ? 0 : caster->second);
        if (caster != casters.end())
            EXPECT_GT(own.ClassSpellList.size(), 20u);
        if (name == u"Cleric") // two domains, without a deity from the open ones
            EXPECT_EQ(own.Domains.count(u':'), 3) << own.Domains.toStdString();
        const auto feats = classFeats.find(name);
        // A class missing from the map expects no bonus picks, no named feats and none granted.
        const ExpectedFeats expected = feats == classFeats.end() ? ExpectedFeats{0, {}, 0} : feats->second;
        // The 7 general feats come from level 1 plus levels 3, 6, 9, 12, 15 and 18; a fighter, for
        // example, expects 7 + 11 + 0 = 18.
        EXPECT_EQ(drawn.size() + granted.size(), 7 + expected.bonusPicks + expected.grantedInAll)
            << "drawn: " << drawn.join(u", ").toStdString() << "; granted: " << granted.join(u", ").toStdString();
        for (const QString& feat : expected.named)
            EXPECT_TRUE(granted.contains(feat) || drawn.contains(feat)) << feat.toStdString();
        // Uncanny dodge keeps the Dexterity bonus when caught flat-footed.
        EXPECT_EQ(CurrentNPC.NeverFlatFooted != 0, name == u"Rogue" || name == u"Barbarian");
    }
}

// A ranger who took Endurance as its own first feat, before the class grants
// it at third level, gets that pick back.
TEST_F(BundledClassScripts, AFeatTheClassGrantsLaterGivesTheEarlierPickBack)
{
    // Endurance is favoured, so the ranger draws it at level 0 into drawn; when the class grants
    // it at third level, ProcessFeat returns true and it stays out of granted, and drawn ends with
    // 7 + 1 = 8 feats.
    FavoredFeat(QStringLiteral("Endurance"), QString());
    levelTo20(QStringLiteral("Ranger"));
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(drawn.front(), "Endurance");
    EXPECT_FALSE(granted.contains(u"Endurance"));
    EXPECT_EQ(drawn.size(), 8) << drawn.join(u", ").toStdString();
}


TEST_F(BundledTraitScripts, StatPriorityNamesEachAbilityOnce)
{
    // Names are lowercased and sorted so neither order nor case matters, only that each ability
    // appears once.
    QStringList expected = {"str", "dex", "con", "int", "wis", "cha"};
    expected.sort();
    for (const QString& name : lists.list(QStringLiteral("cboClassSelection"), 0)) {
        SCOPED_TRACE(name.toStdString());
        prepareEngine();
        LoadTraitScript(name, QStringLiteral("Class"));
        // StatPriority must return an array of ability names.
        const vb::Variant priority = ScriptEngine().run(QStringLiteral("StatPriority"));
        ASSERT_TRUE(priority.isArray());
        QStringList names;
        for (const vb::Variant& entry : priority.asArray()->elements())
            names << entry.toString().toLower();
        names.sort();
        EXPECT_EQ(names, expected);
    }
}

TEST_F(BundledTraitScripts, TheTemplateHasNoPreRaceStep)
{
    runRace(QStringLiteral("Human"));
    lists.templateText = QStringLiteral("Celestial");
    // Called with "Yes", the template does not change RacePlanarType; called with an empty string
    // it applies, and Human's RaceType stays Humanoid.
    ResolveTemplates(0, QStringLiteral("Yes"));
    EXPECT_EQ(CurrentNPC.RacePlanarType, "");
    ResolveTemplates(0, QString());
    EXPECT_EQ(CurrentNPC.RacePlanarType, "Extraplanar");
    EXPECT_EQ(CurrentNPC.RaceType, "Humanoid");
}

TEST_F(BundledTraitScripts, TheStatBlockFormatHandsItsTextToTheWindow)
{
    // shown is static so the captureless method lambda can write it; the host class is built once
    // for the whole process.
    static QString shown;
    // The host window has one method, DisplayNPCStatBlock, taking its text by reference and
    // keeping it in shown.
    static const vbs::HostClass window = [] {
        vbs::HostClass table(QStringLiteral("QXMain"));
        table.method("DisplayNPCStatBlock", {{"Text", vbs::ParamType::String, vbs::ByRef}},
                     [](vb::Object&, vbs::HostArgs& a) {
                         shown = a.string(0);
                         return vb::Variant();
                     });
        return table;
    }();
    vbs::Engine engine;
    engine.addObject(QStringLiteral("QXMain"), vb::ObjectRef(new vbs::HostObject(window)));
    // Script-class stand-ins for the finished creature record and the Designer.
    engine.addCode(QStringLiteral(
        "Class Record\r\n"
        " Public NPCName, NPCRace, NPCClass, msize, mdescriptor, hit_dice, Initiative, NPCSenses, NPCLanguages\r\n"
        " Public armor_class, speed, saves, base_attack, grapple, attack, NPCSA, NPCSQ, NPCSLA, abilities\r\n"
        " Public skills, Feats, NPCPossessions, Alignment, challenge_rating, Melee, Ranged, Space, Reach\r\n"
        " Public NPCSpells, SpellBook, Aura, Weakness, NPCTalents, Environment, organization, treasure\r\n"
        " Public advancement, level_adjustment, NPCInfo, SenseLine\r\n"
        "End Class\r\n"
        "Class DesignerStandIn\r\n"
        " Function gCheckFeat(feat) : gCheckFeat = False : End Function\r\n"
        " Function GetTDS(group, key, default) : GetTDS = default : End Function\r\n"
        "End Class\r\n"
        "Dim NPC, Designer\r\nSet NPC = New Record\r\nSet Designer = New DesignerStandIn\r\n"
        "NPC.NPCName = \"Grak\" : NPC.NPCRace = \"Half-Orc\" : NPC.hit_dice = \"1d10+2\"\r\n"
        "NPC.speed = \"30 ft.  (6 squares)\" : NPC.skills = \"Climb +5\"\r\n"
        "NPC.Melee = \"Greataxe +3 (1d12+3/x3)\" : NPC.Ranged = \"Javelin +1 (1d6+2)\"\r\n"));
    // statblock.vbs is added after the record code so its procedures find NPC and Designer already
    // set.
    engine.addCode(ReadWholeFile(paths::ruleFile(QStringLiteral("statblock.vbs"))));

    // GetTraitBackGround names the procedure that writes the stat block in the Standard format.
    engine.run(GetTraitBackGround(QStringLiteral("Standard"), QStringLiteral("Statblock")));
    EXPECT_TRUE(shown.startsWith(u"<b><Name></b>\r\nHalf-Orc ")); // the display step names the character
    EXPECT_TRUE(shown.contains(u"<b>Hit Dice:</b> 1d10+2\r\n"));
    EXPECT_TRUE(shown.contains(u"<b>Speed:</b> 30 ft. (6 squares)\r\n")); // the record's two blanks read as one
    EXPECT_TRUE(shown.contains(u"<b>Skills:</b> Climb +5\r\n"));
    // Melee and Ranged are joined with "or" in the Full Attack line.
    EXPECT_TRUE(shown.contains(u"<b>Full Attack:</b> Greataxe +3 (1d12+3/x3) or Javelin +1 (1d6+2)\r\n"));
    // With NPCSenses, Space and Reach empty, the Senses and Space/Reach lines are left out.
    EXPECT_FALSE(shown.contains(u"Senses"));
    EXPECT_FALSE(shown.contains(u"Space/Reach"));
    // The Game Ready Card reads the senses from their own field; both formats fill it.
    for (const char* format : {"Standard", "Compact"}) {
        // SenseLine is emptied before each format, so the check shows that format filled it.
        engine.addCode(QStringLiteral("NPC.NPCSenses = \"darkvision 60 ft.\" : NPC.SenseLine = \"\"\r\n"));
        engine.run(GetTraitBackGround(QLatin1String(format), QStringLiteral("Statblock")));
        EXPECT_EQ(engine.eval(QStringLiteral("NPC.SenseLine")).toString(), "darkvision 60 ft.") << format;
    }
    engine.addCode(QStringLiteral("NPC.NPCSenses = \"\"\r\n"));
    engine.run(GetTraitBackGround(QStringLiteral("Standard"), QStringLiteral("Statblock")));
    vb::Variant block(shown);
    // ValueCorrection returns the finished Standard block unchanged.
    EXPECT_EQ(engine.run(QStringLiteral("ValueCorrection"), std::vector<vb::Variant*>{&block}).toString(), shown);
    EXPECT_TRUE(engine.hasProcedure(QStringLiteral("LastCall")));
}

// Rapid Shot and a monk's flurry of blows: each weapon's plain full attack is
// followed by one with more attacks at its first bonus and every attack
// changed, for the weapons they go with; two-weapon attacks get none.
TEST_F(BundledTraitScripts, TheFormatsWriteExtraAttacksBesideThePlainOnes)
{
    // This engine holds only statblock.vbs, so WithExtraAttacks runs without any host objects.
    vbs::Engine engine;
    engine.addCode(ReadWholeFile(paths::ruleFile(QStringLiteral("statblock.vbs"))));
    // Each case gives the attack text, the option's name, the number of extra attacks, the change
    // to every attack, the weapons allowed and the weapons excluded, both as colon-enclosed lists,
    // and the expected text.
    const struct {
        const char* field;
        const char* option;
        int count, modifier;
        const char* onlyWith;
        const char* notWith;
        const char* written;
    } cases[] = {
        {"Longbow +6/+1  (1d8/x3)", "rapid shot", 1, -2, "", "",
         "Longbow +6/+1  (1d8/x3) or Longbow +4/+4/-1 rapid shot  (1d8/x3)"},
        {"<i>+1 Longbow with +1 arrows</i> +12/+7/+2 (1d8+1/x3)", "rapid shot", 1, -2, "", "",
         "<i>+1 Longbow with +1 arrows</i> +12/+7/+2 (1d8+1/x3) or <i>+1 Longbow with +1 arrows</i> +10/+10/+5/+0 rapid shot (1d8+1/x3)"},
        {"Light Crossbow +6 (1d8/19-20) or Repeating Light Crossbow +6/+1 (1d8/19-20)", "rapid shot", 1, -2, "", ":Light Crossbow:",
         "Light Crossbow +6 (1d8/19-20) or Repeating Light Crossbow +6/+1 (1d8/19-20) or Repeating Light Crossbow +4/+4/-1 rapid shot (1d8/19-20)"},
        {"+6/+1 ranged (1d8, x3, Longbow)", "rapid shot", 1, -2, "", "",
         "+6/+1 ranged (1d8, x3, Longbow) or +4/+4/-1 rapid shot ranged (1d8, x3, Longbow)"},
        {"<i>Unarmed Strike</i> +12/+7/+2 (1d10+3) or Longsword +13/+8/+3 (1d8+2/19-20)", "flurry of blows", 2, 0,
         ":Unarmed Strike:Kama:", "",
         "<i>Unarmed Strike</i> +12/+7/+2 (1d10+3) or <i>Unarmed Strike</i> +12/+12/+12/+7/+2 flurry of blows (1d10+3) or "
         "Longsword +13/+8/+3 (1d8+2/19-20)"},
        {"Kama +1 (1d6+2) and Kama -1 (1d6+1)", "flurry of blows", 1, -2, ":Kama:", "", "Kama +1 (1d6+2) and Kama -1 (1d6+1)"},
        {"", "rapid shot", 1, -2, "", "", ""},
    };
    // For example, "+6/+1" with 1 extra attack and -2 becomes +4/+4/-1, with the first bonus
    // repeated then every bonus lowered; flurry with 2 extra and 0 turns +12/+7/+2 into
    // +12/+12/+12/+7/+2.
    for (const auto& c : cases) {
        // The arguments are named variants because run takes pointers to them.
        vb::Variant field(QString::fromLatin1(c.field)), option(QString::fromLatin1(c.option));
        vb::Variant count(vb::Integer(c.count)), modifier(vb::Integer(c.modifier));
        vb::Variant onlyWith(QString::fromLatin1(c.onlyWith)), notWith(QString::fromLatin1(c.notWith));
        const vb::Variant written = engine.run(QStringLiteral("WithExtraAttacks"),
                                               std::vector<vb::Variant*>{&field, &option, &count, &modifier, &onlyWith, &notWith});
        EXPECT_EQ(written.toString(), QLatin1String(c.written)) << c.field;
    }
}

} // namespace
