#pragma once
// The "Background Packages" dialog: labelled lists and fields for a background
// package and the buttons "Add" and "Exit". Loading it removes the third item
// of its system menu; nothing else happens: its lists stay empty and its
// buttons do nothing.
#include "platform/forms/forms.h"

#include <QDialog>

class frmBackGroundPackage : public QDialog, public forms::Form {
public:
    explicit frmBackGroundPackage(QWidget* owner = nullptr);

    forms::Label& Label1;
    forms::ComboBox& Combo1;
    forms::CommandButton& Command3;
    forms::TextBox& Text1;
    forms::Label& Label2;
    forms::ComboBox& Combo2;
    forms::CommandButton& Command4;
    forms::TextBox& Text2;
    forms::Label& Label7;
    forms::ComboBox& Combo5;
    forms::CommandButton& Command5;
    forms::TextBox& Text5;
    forms::Label& Label3;
    forms::ComboBox& Combo3;
    forms::Label& Label4;
    forms::TextBox& Text3;
    forms::Label& Label5;
    forms::ComboBox& Combo4;
    forms::Label& Label6;
    forms::TextBox& Text4;
    forms::CommandButton& Command1;
    forms::CommandButton& Command2;

    void Form_Load();
};
