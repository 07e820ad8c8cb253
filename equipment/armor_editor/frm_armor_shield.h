#pragma once
// "NPC Edit: Modify Armor/Shield": replaces the armour and the shield of the
// character last generated, from a row of the armour table, typed by hand or
// pasted as tagged text, and keeps the check penalty and Dexterity limit.
#include "platform/forms/forms.h"
#include "platform/vb/vb_rules.h"

#include <QDialog>

class frmArmorShield : public QDialog, public forms::Form {
public:
    explicit frmArmorShield(QWidget* parent = nullptr);

    // What one of the two items needs besides its controls.
    struct Item {
        forms::ListBox* list;
        forms::CheckBox* masterwork;
        forms::CheckBox* magic;
        forms::TextBox* name;
        forms::TextBox* defaultAC;
        forms::TextBox* acModifier;
        QString kind;        // "Armor" or "Shield"
        int row = -1;        // the table row picked in this dialog
        int wornRow = -1;    // the row worn now
        vb::Integer quality = 0; // 0 plain, 1 masterwork, 2 magic
        QString pasted;      // the last clipboard text taken
        vb::Integer wornPenalty = 0; // what the worn item added to ACP
        vb::Integer wornLimit = -99; // its Dexterity limit
    };

    Item armor;
    Item shield;
    forms::CommandButton& LoadArmor;
    forms::CommandButton& LoadShield;
    forms::CommandButton& Command1; // Close
    forms::CommandButton& Command2; // Apply

    void Command2_Click();
    // Takes the item from a clipboard text.
    void loadFromText(Item& item, const QString& text);
    void list_DblClick(Item& item);

private:
    void Form_Load();
    void wire(Item& item);
    void applyItem(Item& item);
};

// Connects the list's "Modify Armor/Shield" menu item to the dialog.
void registerArmorShieldCommand();
