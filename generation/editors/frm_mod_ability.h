#pragma once
// "NPC Edit: Modify Abilities": adds a modifier to one ability score of the
// character last generated, and replaces the stored hit points of one of its
// elements (a class slot, the racial or the modifier hit dice).
#include "platform/forms/forms.h"
#include "platform/vb/vb_rules.h"

#include <QDialog>
#include <vector>

class frmModAbility : public QDialog, public forms::Form {
public:
    explicit frmModAbility(QWidget* parent = nullptr);

    forms::Label& Label1;
    forms::ComboBox& cboAbility;
    forms::TextBox& txtMod;
    forms::ScrollBar& VScroll1;
    forms::Label& StatMarker;
    forms::CommandButton& cmdapply;
    forms::CommandButton& CloseAbility;
    forms::Label& Label2;
    forms::ComboBox& cboHPName;
    forms::TextBox& Text1;
    forms::CommandButton& Command3;
    forms::ComboBox& cboHPType;
    forms::CheckBox& checkMax;
    forms::CommandButton& Command1;
    forms::CommandButton& CloseHitPoints;

    void VScroll1_Change();
    void txtMod_LostFocus();
    void cmdapply_Click();
    void cboHPName_Click();
    void Text1_LostFocus();
    void Command3_Click();
    void Command1_Click();

private:
    void Form_Load();
    void showScores();
    vb::Integer* chosenHitPoints(QString* dice = nullptr) const;
    // Per row of cboHPName, its element in the order slot 0 to 10, race, modifier.
    std::vector<int> rowElements_;
};

// Connects the list's "Modify Abilities" menu item to the window.
void registerModAbilityCommand();
