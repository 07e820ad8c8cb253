// The ability tab, the designer lists and the panel's small controls on the
// bundled rules, through the handlers the window wires and through "QXMain".
#include "generate_window.h"
#include "generation/option_panel/ability_tab.h"
#include "generation/option_panel/remaining_controls.h"
#include "designer/panels/designer_panels.h"
#include "generation/option_panel/qxmain_option_panel_members.h"
#include "platform/vbscript/engine.h"
#include "startup/main_window/qxmain_script_object.h"
#include "startup/rule_tables/weapon_table.h"

#include <QSet>

namespace {

const char* const Abilities[] = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};

struct AbilityTab : GenerateWindow {
    vbs::Engine engine;

    void SetUp() override
    {
        registerDesignerPanels();
        loadWindow();
        static const QXMainMemberArea areas[] = {addOptionPanelMembers};
        setQXMainMemberAreas(areas);
        engine.addObject(QStringLiteral("QXMain"), QXMainRef());
    }
    template <class T>
    T& control(const char* name, int index = -1) const
    {
        return *main->findControl<T>(QString::fromLatin1(name), index);
    }
    forms::TextBox& box(const char* ability, int row) const
    {
        return control<forms::TextBox>((QByteArray("s") + ability).constData(), row);
    }
    QStringList order() const
    {
        QStringList all;
        for (int i = 0; i < 6; ++i)
            all << combo("cboStatOrder", i).Text();
        return all;
    }
    void setBase(const QStringList& texts) const
    {
        for (int i = 0; i < 6; ++i)
            box(Abilities[i], 0).setText(texts[i]);
    }
    QString points()
    {
        engine.executeStatement(QStringLiteral("QXMain.ReCalcPoints"));
        return control<forms::Label>("lblPoints").Caption();
    }
    void raceBackground(const QString& text) const
    {
        for (TraitRecord& trait : Traits) {
            if (trait.Name == u"Human" && trait.Kind == u"Race")
                trait.Background = text;
        }
    }
    long colour(const char* weapon)
    {
        return engine.eval(QStringLiteral("QXMain.WeaponColorCode(\"%1\")").arg(QLatin1String(weapon))).toLong();
    }
    QStringList featSlots() const
    {
        QStringList all;
        for (int slot = 0; slot < 7; ++slot)
            all << combo("cboFeatDesigner", slot).Text() + u'/' + combo("cboFeatData", slot).Text();
        return all;
    }
};

} // namespace

TEST_F(AbilityTab, PointBuyTotalsTheBaseRow)
{
    const struct {
        QStringList base;
        const char* total;
    } cases[] = {
        {{"15", "14", "13", "12", "10", "8"}, "25"},
        {{"0", "0", "0", "0", "0", "0"}, "0"},
        {{"19", "18", "7", "0", "0", "0"}, "16"},
        {{"12.5", "13.5", "0", "0", "0", "0"}, "10"},
        // A number beyond 16 bits costs nothing, like text.
        {{"40000", "abc", "8", "9", "0", "0"}, "1"},
    };
    for (const auto& c : cases) {
        setBase(c.base);
        EXPECT_EQ(points(), QString::fromLatin1(c.total)) << c.base.join(u',').toStdString();
    }
    EXPECT_EQ(engine.eval(QStringLiteral("QXMain.PointBuy(19)")).toLong(), 0);
    EXPECT_EQ(engine.eval(QStringLiteral("QXMain.PointBuy(15)")).toLong(), 8);
}

TEST_F(AbilityTab, RollFillsOnlyZeroBoxesAndClearResets)
{
    setBase({"0", "14", "0", "0", "", "0"});
    control<forms::CommandButton>("RandomStats", 0).press();
    for (const char* ability : {"Str", "Con", "Int", "Cha"}) {
        const int total = box(ability, 0).Text().toInt();
        EXPECT_TRUE(total >= 3 && total <= 18) << ability << " " << total;
    }
    EXPECT_EQ(box("Dex", 0).Text(), u"14");
    EXPECT_EQ(box("Wis", 0).Text(), u"");

    box("Str", 1).setText(QStringLiteral("0"));
    control<forms::CommandButton>("RandomStats", 1).press();
    EXPECT_NE(box("Str", 1).Text(), u"0");
    box("Str", 2).setText(QStringLiteral("0"));
    RandomStats_Click(*main, 2);
    EXPECT_EQ(box("Str", 2).Text(), u"0");

    control<forms::Label>("lblPoints").setCaption(QStringLiteral("7"));
    control<forms::CommandButton>("ClearStats", 0).press();
    for (const char* ability : Abilities)
        EXPECT_EQ(box(ability, 0).Text(), u"0");
    EXPECT_EQ(control<forms::Label>("lblPoints").Caption(), u"7");
}

TEST_F(AbilityTab, LeavingABoxCleansItAndRecomputes)
{
    setBase({"15", "14", "13", "12", "10", "8"});
    forms::TextBox& min = box("Int", 1);
    min.setText(QStringLiteral("ab"));
    StatBox_LostFocus(*main, "Int", 1);
    EXPECT_EQ(min.Text(), u"0");
    EXPECT_EQ(control<forms::Label>("lblPoints").Caption(), u"25");
}

TEST_F(AbilityTab, RandomizeGivesEachAbilityOnceAndUnticks)
{
    for (int run = 0; run < 5; ++run) {
        control<forms::CheckBox>("pRandomizeStats").setValue(1);
        const QStringList picked = order();
        EXPECT_EQ(QSet<QString>(picked.begin(), picked.end()).size(), 6) << picked.join(u',').toStdString();
        EXPECT_EQ(control<forms::CheckBox>("pRandomizeStats").Value(), 0);
        EXPECT_TRUE(main->StatOrderArmed);
    }
}

TEST_F(AbilityTab, PickingAnOrderSwapsWithTheListThatHeldIt)
{
    main->StatOrderArmed = false;
    for (int i = 0; i < 6; ++i)
        combo("cboStatOrder", i).setText(QString::fromLatin1(Abilities[i]));
    main->StatOrderArmed = true;
    combo("cboStatOrder", 0).setText(QStringLiteral("Wis"));
    EXPECT_EQ(order(), (QStringList{"Wis", "Dex", "Con", "Int", "Str", "Cha"}));
    cboStatOrder_Click(*main, main->StatOrderArmed, 3); // re-pick: nothing moves
    EXPECT_EQ(order(), (QStringList{"Wis", "Dex", "Con", "Int", "Str", "Cha"}));
    main->StatOrderArmed = false; // before activation the lists are not handled
    combo("cboStatOrder", 1).setText(QStringLiteral("Cha"));
    EXPECT_EQ(order(), (QStringList{"Wis", "Cha", "Con", "Int", "Str", "Cha"}));
}

TEST_F(AbilityTab, NodeNumberCounterAndOptionOrder)
{
    forms::TextBox& node = control<forms::TextBox>("FGNode");
    const struct {
        const char* typed;
        const char* shown;
    } nodes[] = {{"12", "00012"}, {"123456", "123456"}, {"a1", "00001"}, {"", "00001"}};
    for (const auto& c : nodes) {
        node.setText(QString::fromLatin1(c.typed));
        FGNode_LostFocus(*main);
        EXPECT_EQ(node.Text(), QString::fromLatin1(c.shown)) << c.typed;
    }

    auto& counter = control<forms::CommandButton>("cmdClearCount");
    counter.press();
    EXPECT_EQ(control<forms::TextBox>("tNameCounter").Text(), u"1");
    EXPECT_EQ(counter.Caption(), u"C");
    control<forms::TextBox>("txtNPCName").setText(QStringLiteral("Borin"));
    counter.press();
    EXPECT_EQ(control<forms::TextBox>("tNameCounter").Text(), u"0");
    EXPECT_EQ(counter.Caption(), u"S");
    EXPECT_EQ(control<forms::TextBox>("txtNPCName").Text(), u"Random");

    auto& options = control<forms::ListBox>("sScriptOptions");
    options.Clear();
    for (const char* entry : {"a", "b", "c"})
        options.AddItem(QString::fromLatin1(entry));
    options.setListIndex(1);
    control<forms::CommandButton>("Command1").press();
    EXPECT_EQ(options.List(0), u"b");
    EXPECT_EQ(options.ListIndex(), 0);
    control<forms::CommandButton>("Command1").press(); // first entry: stays
    EXPECT_EQ(options.List(0), u"b");
    options.setListIndex(2);
    control<forms::CommandButton>("Command2").press(); // last entry: stays
    EXPECT_EQ(options.List(2), u"c");
}

TEST_F(AbilityTab, DMGenieFormatTicksItsBoxes)
{
    forms::ComboBox& format = combo("cboStatBlockFormat");
    auto& dmg = control<forms::CheckBox>("CheckDMG");
    auto& spellDC = control<forms::CheckBox>("checkSpellDC");
    auto& book = control<forms::CheckBox>("CompleteSpellBook");
    auto& aspects = control<forms::CheckBox>("CheckPhysicalAspects");
    for (auto* box : {&dmg, &spellDC, &book})
        box->setValue(0);
    const QString original = format.Text();
    format.AddItem(QStringLiteral("Enhanced Test"));
    format.AddItem(QStringLiteral("DM Genie Import Format"));

    aspects.setValue(1);
    format.setText(QStringLiteral("Enhanced Test"));
    EXPECT_EQ(aspects.Value(), 0);
    EXPECT_EQ(dmg.Value(), 0);

    format.setText(original);
    dmg.setValue(1);
    EXPECT_EQ(format.Text(), u"DM Genie Import Format");
    EXPECT_EQ(spellDC.Value(), 1);
    EXPECT_EQ(book.Value(), 1);

    for (auto* box : {&dmg, &spellDC, &book})
        box->setValue(0);
    format.setText(original);
    format.setText(QStringLiteral("DM Genie Import Format"));
    EXPECT_EQ(dmg.Value(), 1);
    EXPECT_EQ(spellDC.Value(), 1);
}

TEST_F(AbilityTab, ExoticWeaponColourAndFeatSlot)
{
    const struct {
        const char* background;
        long expected;
    } races[] = {
        {"", 255}, {"[EWP]:kAMA:[/EWP]", 0}, {"[ewp]:Kama:[/ewp]", 255}, {"[EWP]:Nunchaku:[/EWP]", 255},
        {"[EWP]:Kama:", 0}, // unclosed: ends before the colour is decided
    };
    for (int slot = 0; slot < 7; ++slot)
        combo("cboFeatDesigner", slot).setText(QStringLiteral("Alertness"));
    const QStringList named = featSlots();
    for (const auto& c : races) {
        raceBackground(QString::fromLatin1(c.background));
        EXPECT_EQ(colour("Kama"), c.expected) << c.background;
        EXPECT_EQ(featSlots(), named) << c.background;
    }
    raceBackground({});
    EXPECT_EQ(colour("Longsword"), 0); // not exotic
    EXPECT_EQ(colour("No Such Weapon"), 0);

    for (int slot = 0; slot < 7; ++slot)
        combo("cboFeatDesigner", slot).setText(QStringLiteral("Random"));
    combo("cboOneHanded1").setText(QStringLiteral("Kama"));
    EXPECT_EQ(control<forms::Label>("lblWeapons", 0).ForeColor(), 255);
    EXPECT_EQ(colour("Kama"), 255);
    QStringList expected(7, QStringLiteral("Random/"));
    expected[0] = QStringLiteral("Exotic Weapon Proficiency/Kama");
    EXPECT_EQ(featSlots(), expected);
    EXPECT_TRUE(combo("cboFeatData", 0).Visible());
}

TEST_F(AbilityTab, FeatPickFillsItsDetailList)
{
    combo("cboOneHanded1").setText(QStringLiteral("Kama"));
    combo("cboTwoHanded").setText(QStringLiteral("None"));
    for (int slot = 0; slot < 7; ++slot)
        combo("cboFeatDesigner", slot).setText(QStringLiteral("Random"));
    forms::ComboBox& feat = combo("cboFeatDesigner", 1);
    forms::ComboBox& detail = combo("cboFeatData", 1);
    auto entries = [&] {
        QStringList all;
        for (int i = 0; i < detail.ListCount(); ++i)
            all << detail.List(i);
        return all;
    };
    feat.setText(QStringLiteral("Weapon Focus"));
    EXPECT_EQ(entries(), (QStringList{"Random", "Kama"}));
    EXPECT_TRUE(detail.Visible());
    feat.setText(QStringLiteral("Exotic Weapon Proficiency"));
    EXPECT_EQ(entries(), (QStringList{"Random", "Kama"}));
    feat.setText(QStringLiteral("Spell Focus"));
    EXPECT_EQ(entries().size(), 10);
    EXPECT_EQ(entries().value(1), u"Universal");
    feat.setText(QStringLiteral("Skill Focus"));
    EXPECT_GT(entries().size(), 10);
    feat.setText(QStringLiteral("Random"));
    EXPECT_FALSE(detail.Visible());
    EXPECT_EQ(detail.ListCount(), 0);
}
