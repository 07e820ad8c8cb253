// "Modify Armor/Shield" on a small armour table: penalties and the Dexterity
// limit follow what is worn after each "Apply".
#include "core/npc_record.h"
#include "equipment/armor_editor/frm_armor_shield.h"
#include "equipment/armor_table.h"
#include "equipment/equipment_neighbours.h"
#include "tests/support/qt_print.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

struct ArmorEditor : ::testing::Test {
    void SetUp() override
    {
        CurrentNPC = NPCRecord{};
        CurrentNPC.ACP = CurrentNPC.MaxDex = -99;
        //                 name, cost, bonus, max dex, penalty ... type
        ArmorTable = {
            {"Chainmail", 150, 5, 2, -5, 40, 0, 0, 0, {}, 2},
            {"Leather", 10, 2, 6, 0, 10, 0, 0, 0, {}, 0},
            {"Chain shirt", 100, 4, 4, -2, 20, 0, 0, 0, {}, 1},
            {"Heavy shield", 7, 2, -99, -2, 15, 0, 0, 0, {}, 4},
            {"Tower shield", 30, 4, 2, -10, 50, 0, 0, 0, {}, 4},
        };
        equipmentNeighbours().ModifyAC = [](const NPCArmor& item, const QString&) {
            CurrentNPC.ArmorItems.push_back(item);
        };
    }
    void TearDown() override
    {
        ArmorTable.clear();
        equipmentNeighbours().ModifyAC = nullptr;
        CurrentNPC = NPCRecord{};
    }

    // The character wears a row of the table, named as given, with its totals.
    static void wear(const char* type, int row, const char* name, vb::Integer acp, vb::Integer maxDex)
    {
        NPCArmor item;
        item.Type = QString::fromLatin1(type);
        item.Name = QString::fromLatin1(name);
        item.DefaultAC = ArmorTable[static_cast<size_t>(row)].ArmorBonus;
        item.ID = QString::number(row);
        CurrentNPC.ArmorItems.push_back(item);
        CurrentNPC.Possessions.push_back({item.Name, item.Type, 1, {}, {}});
        CurrentNPC.ACP = acp;
        CurrentNPC.MaxDex = maxDex;
    }
    static void pick(forms::ListBox& list, const char* entry, frmArmorShield& editor, frmArmorShield::Item& item)
    {
        for (int i = 0; i < list.ListCount(); ++i) {
            if (list.List(i) == QLatin1String(entry))
                list.setListIndex(i);
        }
        editor.list_DblClick(item);
    }
};

} // namespace

TEST_F(ArmorEditor, ReplacingTheArmourMovesThePenaltyOnce)
{
    const struct {
        const char* worn;
        vb::Integer acp;
        bool masterworkLeather;
    } cases[] = {{"Chainmail", -5, false}, {"mwk chainmail", -4, true}};
    for (const auto& c : cases) {
        CurrentNPC = NPCRecord{};
        wear("Armor", 0, c.worn, c.acp, 2);
        frmArmorShield editor;
        pick(*editor.armor.list, "Leather", editor, editor.armor);
        editor.armor.masterwork->setValue(c.masterworkLeather ? 1 : 0);
        editor.Command2.press();
        EXPECT_EQ(CurrentNPC.ACP, 0) << c.worn;
        EXPECT_EQ(CurrentNPC.MaxDex, 6) << c.worn;
        editor.Command2.press(); // a second "Apply" takes back what the first one added
        EXPECT_EQ(CurrentNPC.ACP, 0) << c.worn;
        EXPECT_EQ(CurrentNPC.ArmorItems[0].Name, u"Leather");
        EXPECT_EQ(CurrentNPC.ArmorItems[0].ID, u"1");
        EXPECT_EQ(CurrentNPC.Possessions[0].Name, u"Leather");
    }
}

TEST_F(ArmorEditor, AnUneditedApplyKeepsAMasterworkPenalty)
{
    for (const char* name : {"mwk chainmail", "Masterwork chainmail", "<i>+1 mwk chainmail</i>"}) {
        CurrentNPC = NPCRecord{};
        wear("Armor", 0, name, -4, 2);
        frmArmorShield editor;
        EXPECT_EQ(editor.armor.masterwork->Value(), 1) << name;
        EXPECT_FALSE(editor.armor.name->Text().contains(QStringLiteral("<i>")));
        editor.Command2.press();
        EXPECT_EQ(CurrentNPC.ACP, -4) << name;
    }
}

TEST_F(ArmorEditor, TheDexterityLimitIsTheSmallestWorn)
{
    wear("Armor", 2, "Chain shirt", -2, 4);
    frmArmorShield editor;
    pick(*editor.shield.list, "Tower shield", editor, editor.shield);
    editor.Command2.press();
    EXPECT_EQ(CurrentNPC.MaxDex, 2);
    EXPECT_EQ(CurrentNPC.ACP, -12);
    pick(*editor.shield.list, "Heavy shield", editor, editor.shield);
    editor.Command2.press();
    EXPECT_EQ(CurrentNPC.MaxDex, 4); // no limit of its own: the armour's counts again
    EXPECT_EQ(CurrentNPC.ACP, -4);
    editor.armor.name->setText(QString()); // armour taken off
    editor.Command2.press();
    EXPECT_EQ(CurrentNPC.MaxDex, -99);
    EXPECT_EQ(CurrentNPC.ACP, -2);
    EXPECT_EQ(CurrentNPC.ArmorItems[0].Name, u"");
    EXPECT_EQ(CurrentNPC.ArmorItems[0].DefaultAC, 0);
}

TEST_F(ArmorEditor, APastedItemBringsItsNameQualityAndTags)
{
    frmArmorShield editor;
    editor.loadFromText(editor.armor, QStringLiteral("[Name]<i>+3 leather of ease</i>[/Name][Base] leather [/Base]"
                                                     "[Quality]3[/Quality][Info]light[/Info][ACP]-1[/ACP]"));
    EXPECT_EQ(editor.armor.name->Text(), u"+3 leather of ease");
    EXPECT_EQ(editor.armor.acModifier->Text(), u"3");
    EXPECT_EQ(editor.armor.magic->Value(), 1);
    EXPECT_EQ(editor.armor.masterwork->Value(), 1);
    editor.Command2.press();
    ASSERT_EQ(CurrentNPC.Possessions.size(), 1u);
    EXPECT_EQ(CurrentNPC.Possessions[0].Name, u"<i>+3 leather of ease</i>");
    EXPECT_EQ(CurrentNPC.Possessions[0].Category, u"Armor");
    EXPECT_EQ(CurrentNPC.Possessions[0].Text, u"light");
    ASSERT_EQ(CurrentNPC.ArmorItems.size(), 1u);
    EXPECT_EQ(CurrentNPC.ArmorItems[0].EnhancedAC, 3);
    EXPECT_EQ(CurrentNPC.ArmorItems[0].ID, u"1");
    EXPECT_EQ(CurrentNPC.ACP, 0);    // pasted -1, lessened by one for its quality
    EXPECT_EQ(CurrentNPC.MaxDex, 6); // no "MDB": the row's limit

    editor.loadFromText(editor.shield, QStringLiteral("[Name]Buckler[/Name][Base]Kite[/Base]"));
    EXPECT_EQ(editor.shield.pasted, u"");
    EXPECT_EQ(editor.shield.name->Text(), u"");
}

TEST_F(ArmorEditor, BoxesCheckThemselvesAndApplyCopesWithGaps)
{
    frmArmorShield editor;
    EXPECT_EQ(editor.armor.defaultAC->Text(), u"0");
    EXPECT_EQ(editor.armor.acModifier->Text(), u"");
    const std::pair<const char*, int> typed[] = {{"2", 1}, {"0", 0}, {"x", 0}, {"", 0}};
    for (const auto& [text, magic] : typed) {
        editor.armor.acModifier->setText(QString::fromLatin1(text));
        EXPECT_EQ(editor.armor.magic->Value(), magic) << text;
    }
    EXPECT_EQ(editor.armor.acModifier->Text(), u"");
    editor.armor.magic->setValue(1); // follows the AC modifier, not the user
    EXPECT_EQ(editor.armor.magic->Value(), 0);

    // Nothing worn, nothing applied: no change.
    editor.Command2.press();
    EXPECT_TRUE(CurrentNPC.ArmorItems.empty());
    EXPECT_EQ(CurrentNPC.ACP, -99);

    // A name typed by hand with no row, an empty modifier box: added, no penalty.
    editor.armor.name->setText(QStringLiteral("Bark vest"));
    editor.Command2.press();
    ASSERT_EQ(CurrentNPC.ArmorItems.size(), 1u);
    EXPECT_EQ(CurrentNPC.ArmorItems[0].EnhancedAC, 0);
    EXPECT_EQ(CurrentNPC.ArmorItems[0].ID, u"-1");
    EXPECT_EQ(CurrentNPC.ACP, -99);
}

TEST_F(ArmorEditor, AnIdThatNamesNoRowIsNothingWorn)
{
    wear("Armor", 0, "Chainmail", -5, 2);
    CurrentNPC.ArmorItems[0].ID = QStringLiteral("chain");
    frmArmorShield editor;
    editor.Command2.press();
    EXPECT_EQ(CurrentNPC.ACP, -5);
    EXPECT_EQ(CurrentNPC.ArmorItems[0].Name, u"Chainmail");
}

TEST_F(ArmorEditor, TheNoticeIsReadWholeBetweenItsSeparators)
{
    frmArmorShield editor;
    const QLabel& notice = *editor.findControl<forms::Label>(QStringLiteral("Label7"))->label();
    EXPECT_LE(notice.heightForWidth(notice.width()), notice.height());
    // Three lines set the notice apart and cross no other control.
    for (const char* name : {"Line1", "Line2", "Line3"}) {
        const forms::Line* line = editor.findControl<forms::Line>(QString::fromLatin1(name));
        ASSERT_NE(line, nullptr) << name;
        for (const forms::Control* other : editor.Controls()) {
            if (other->kind() != forms::ControlKind::Line)
                EXPECT_FALSE(line->widget()->geometry().intersects(other->widget()->geometry()))
                    << name << " crosses " << other->Name().toStdString();
        }
    }
}

TEST_F(ArmorEditor, EveryListedNameShowsWhole)
{
    for (const char* name : {"Padded", "Studded Leather", "Hide", "Scale Mail", "Banded Mail", "Half-Plate"})
        ArmorTable.push_back({name, 25, 3, 5, -1, 15, 0, 0, 0, {}, 1});
    for (const char* name : {"Buckler", "Light wooden shield", "Heavy wooden shield", "Light steel shield"})
        ArmorTable.push_back({name, 7, 2, -99, -2, 10, 0, 0, 0, {}, 4}); // enough for a vertical scroll bar
    frmArmorShield editor;
    editor.show();
    QApplication::processEvents();
    for (const forms::ListBox* box : {editor.armor.list, editor.shield.list}) { // no need to scroll sideways
        EXPECT_TRUE(box->list()->verticalScrollBar()->isVisible()) << box->Name().toStdString();
        EXPECT_EQ(box->list()->horizontalScrollBar()->maximum(), 0) << box->Name().toStdString();
    }
}
