// The spell list editor on a cleric (deity), a wizard (spellbook) and a small
// spell table: kinds of list, adding, removing and the count gate.
#include "core/config_record.h"
#include "core/npc_record.h"
#include "spells/spell_editor/frm_spell_list_editor.h"
#include "spells/spell_tables.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

struct SpellEditor : ::testing::Test {
    void SetUp() override
    {
        CurrentNPC = NPCRecord{};
        Config.MaxSpellLevel = 2;
        SpellTable.clear();
        for (const char* name : {"Bless", "Sanctuary", "Shield", "Sleep"}) {
            SpellTableEntry entry;
            entry.SpellName = entry.DisplayName = QString::fromLatin1(name);
            entry.Descriptor = QStringLiteral("Abjuration");
            SpellTable.push_back(entry);
        }
        caster(0, "Cleric", "deity", {{"Bless", 1, ""}, {"Sanctuary", 1, "Domain"}, {"Ghost Sound", 1, ""}});
    }
    void TearDown() override
    {
        SpellTable.clear();
        Config.MaxSpellLevel = 0;
        CurrentNPC = NPCRecord{};
    }

    struct Listed {
        const char* name;
        vb::Integer level;
        const char* kind;
    };
    static ClassSlot& caster(int index, const char* name, const char* source, const std::vector<Listed>& list)
    {
        ClassSlot& slot = CurrentNPC.ClassSlots[static_cast<size_t>(index)];
        slot.ClassName = QString::fromLatin1(name);
        slot.SpellListName = slot.ClassName.toLower();
        slot.SpellSource = QString::fromLatin1(source);
        slot.ClassLevel = 1;
        slot.Spells.assign(1, ClassSpell{});
        for (const Listed& l : list)
            slot.ClassSpellList.push_back({QString::fromLatin1(l.name), l.level, {}, QString::fromLatin1(l.kind), {}, 0});
        return slot;
    }
    static QStringList rows(const forms::ListBox& list)
    {
        QStringList all;
        for (int i = 0; i < list.ListCount(); ++i)
            all << list.List(i);
        return all;
    }
    static QStringList rows(const forms::ComboBox& list)
    {
        QStringList all;
        for (int i = 0; i < list.ListCount(); ++i)
            all << list.List(i);
        return all;
    }
    static void select(forms::ListBox& list, const char* entry)
    {
        for (int i = 0; i < list.ListCount(); ++i) {
            if (list.List(i) == QLatin1String(entry))
                list.setListIndex(i);
        }
    }
};

} // namespace

TEST_F(SpellEditor, KindsFollowTheSpellSource)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"deity", {"Normal", "Domain"}}, {"spellbook", {"Spellbook", "Memorize"}}, {"internal", {"Normal"}}};
    for (const auto& [source, kinds] : cases) {
        CurrentNPC.ClassSlots[0].SpellSource = QString::fromLatin1(source);
        frmSpellListEditor editor;
        EXPECT_EQ(editor.cboSEClass.Text(), u"Cleric");
        EXPECT_EQ(editor.cboSELevel.Text(), u"0");
        EXPECT_EQ(rows(editor.cboSEType), kinds) << source;
        EXPECT_EQ(rows(editor.cboSELevel), (QStringList{"0", "1", "2"}));
    }
    EXPECT_TRUE(frmSpellListEditor::anyCaster());
    CurrentNPC.ClassSlots[0].ClassLevel = 0;
    EXPECT_FALSE(frmSpellListEditor::anyCaster());
}

TEST_F(SpellEditor, DomainSpellsCarryTheirMark)
{
    frmSpellListEditor editor;
    editor.cboSELevel.setText(QStringLiteral("1"));
    EXPECT_EQ(rows(editor.aSpellList), (QStringList{"Bless", "Ghost Sound"}));
    editor.cboSEType.setText(QStringLiteral("Domain"));
    EXPECT_EQ(rows(editor.aSpellList), (QStringList{"Sanctuary"}));
    select(editor.aSpellList, "Sanctuary");
    editor.Command2.press();
    EXPECT_EQ(editor.nSC.Caption(), u"-1");
    const ClassSpell& added = CurrentNPC.ClassSlots[0].Spells.back();
    EXPECT_EQ(added.DisplayName, u"Sanctuary [D]");
    EXPECT_EQ(added.DomainCount, 1);
    EXPECT_EQ(added.SpellLevel, 1);
    EXPECT_EQ(added.TimesTaken, 1);
    editor.cboSEType.setText(QStringLiteral("Normal"));
    EXPECT_TRUE(rows(editor.nSpellList).isEmpty());
    editor.cboSEType.setText(QStringLiteral("Domain"));
    EXPECT_EQ(rows(editor.nSpellList), (QStringList{"Sanctuary"}));
    EXPECT_EQ(editor.nSC.Caption(), u"0");
}

TEST_F(SpellEditor, ANameTheTableLacksChangesNothing)
{
    frmSpellListEditor editor;
    editor.cboSELevel.setText(QStringLiteral("1"));
    const size_t before = CurrentNPC.ClassSlots[0].Spells.size();
    select(editor.aSpellList, "Ghost Sound");
    editor.Command2.press();
    EXPECT_EQ(CurrentNPC.ClassSlots[0].Spells.size(), before);
    EXPECT_TRUE(rows(editor.nSpellList).isEmpty());
    EXPECT_EQ(editor.nSC.Caption(), u"0");
}

TEST_F(SpellEditor, TheCountGatesOtherLevels)
{
    frmSpellListEditor editor;
    editor.cboSELevel.setText(QStringLiteral("1"));
    select(editor.aSpellList, "Bless");
    editor.Command2.press();
    editor.Command2.press();
    EXPECT_EQ(rows(editor.nSpellList), (QStringList{"Bless", "Bless"}));
    EXPECT_EQ(editor.nSC.Caption(), u"-2");
    editor.cboSELevel.setText(QStringLiteral("2"));
    EXPECT_TRUE(rows(editor.aSpellList).isEmpty());
    editor.cboSELevel.setText(QStringLiteral("1"));
    EXPECT_TRUE(rows(editor.aSpellList).isEmpty());
    editor.cboSEType.setText(QStringLiteral("Domain"));
    editor.cboSEType.setText(QStringLiteral("Normal"));
    EXPECT_EQ(editor.nSC.Caption(), u"0");
    EXPECT_EQ(rows(editor.nSpellList), (QStringList{"Bless", "Bless"}));
    // One removal takes one line off the list.
    select(editor.nSpellList, "Bless");
    editor.Command3.press();
    EXPECT_EQ(editor.nSC.Caption(), u"1");
    EXPECT_EQ(rows(editor.nSpellList), (QStringList{"Bless"}));
}

TEST_F(SpellEditor, MemorizedSpellsAndTheBook)
{
    ClassSlot& wizard = caster(1, "Wizard", "spellbook", {{"Shield", 1, ""}, {"Sleep", 1, ""}});
    CurrentNPC.ClassSlots[0] = ClassSlot{};
    frmSpellListEditor editor;
    EXPECT_EQ(editor.cboSEClass.Text(), u"Wizard");
    editor.cboSELevel.setText(QStringLiteral("1"));
    EXPECT_EQ(editor.cboSEType.Text(), u"Spellbook");
    select(editor.aSpellList, "Shield");
    editor.Command2.press();
    EXPECT_EQ(wizard.Spells.back().InSpellBook, 1);

    editor.cboSEType.setText(QStringLiteral("Memorize"));
    EXPECT_EQ(rows(editor.aSpellList), (QStringList{"Shield"}));
    select(editor.aSpellList, "Shield");
    editor.Command2.press();
    editor.Command2.press();
    EXPECT_EQ(rows(editor.nSpellList), (QStringList{"Shield", "Shield"}));
    EXPECT_EQ(wizard.Spells.back().PreparedCount, 2);
    select(editor.nSpellList, "Shield");
    editor.Command3.press();
    EXPECT_EQ(wizard.Spells.back().PreparedCount, 1);
    EXPECT_EQ(rows(editor.nSpellList), (QStringList{"Shield"}));

    // A prepared book spell stays, with the warning, and the count keeps still.
    editor.cboSEType.setText(QStringLiteral("Spellbook"));
    select(editor.nSpellList, "Shield");
    editor.Command3.press();
    EXPECT_EQ(rows(editor.nSpellList), (QStringList{"Shield"}));
    EXPECT_EQ(wizard.Spells.back().DisplayName, u"Shield");
    EXPECT_EQ(editor.nSC.Caption(), u"0");
    EXPECT_TRUE(editor.lWarning.Caption().startsWith(QStringLiteral("You may not remove a spell from the spell book")));

    editor.cboSEType.setText(QStringLiteral("Memorize"));
    select(editor.nSpellList, "Shield");
    editor.Command3.press();
    EXPECT_EQ(wizard.Spells.back().DisplayName, u"");
    editor.cboSEType.setText(QStringLiteral("Spellbook"));
    EXPECT_TRUE(rows(editor.nSpellList).isEmpty());
}
