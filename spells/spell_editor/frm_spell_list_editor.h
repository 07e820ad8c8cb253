#pragma once
// "NPC Spell Editor": per caster class, spell level and kind of list, the
// spells the class may take beside the spells the character has; adds and
// removes spells of the character last generated. Modeless.
#include "platform/forms/forms.h"
#include "platform/vb/vb_rules.h"

#include <QWidget>
#include <vector>

class frmSpellListEditor : public QWidget, public forms::Form {
public:
    explicit frmSpellListEditor(QWidget* parent = nullptr);

    forms::ComboBox& cboSEClass;
    forms::ComboBox& cboSELevel;
    forms::ComboBox& cboSEType;
    forms::Label& nSC;
    forms::ListBox& aSpellList;
    forms::CommandButton& Command2; // Add
    forms::CommandButton& Command3; // Remove
    forms::ListBox& nSpellList;
    forms::Label& lWarning;
    forms::CommandButton& Command1; // Close

    // kind: "0" normal, "1" spellbook, "2" memorize, "3" domain. False when
    // nothing was added (a name the spell table does not hold).
    bool SE_AddSpell(const QString& spell, int slot, int level, const QString& kind);
    void SE_RemoveSpell(const QString& spell, int slot, int level, const QString& ignored, bool& removed);

    void Command2_Click();
    void Command3_Click();
    // True when a slot has a spell list and a level: the window may open.
    static bool anyCaster();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Count {
        int slot = 0;
        QString kind;
        int count = 0;
        int level = 0;
    };

    void Form_Load();
    void cboSEClass_Click();
    void cboSELevel_Click();
    void cboSEType_Click();
    void refresh();
    void updateCount(int slot, int level, const QString& kind, int change);
    void clearLists();

    int level_ = 0;
    int slot_ = 0;
    std::vector<Count> counts_;
};

// Connects the list's "Modify Spells" menu item to the window.
void registerSpellEditorCommand();
