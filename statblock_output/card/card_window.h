#pragma once
// The "Game Ready Card" window: the filled card and the menu "Options" with
// "Print", "Save Image" and "Exit". Printing draws the card's text and lines;
// saving writes a bitmap picture of the card at the moment of the command.
#include "statblock_output/card/game_ready_front.h"

#include <QDialog>
#include <QImage>

class QPrinter;

class GRCPrinter : public QDialog {
public:
    explicit GRCPrinter(QWidget* owner = nullptr);

    GameReadyFront& front() { return *front_; }

    void mnuPrint_Click();
    void mnuSaveImage_Click();
    void mnuExit_Click();

    // The card as a 281 by 473 pixel picture, whatever covers it on screen.
    QImage captureCard() const;

private:
    GameReadyFront* front_;
    QImage picture_; // the picture of the last save
};

// Prints the card as text and lines at its real size (4215 by 7095 twips) at
// the top left of the page and ends the document; a failure is reported in a
// message box.
void PrintCard(QPrinter& printer, const GameReadyFront& card);

// Centres the window across its screen and in the upper 85 % of its height.
void FormCenter(QWidget& frm);

// The text without "<b>", "<B>", "</b>", "</B>", "<i>", "<I>", "</i>", "</I>".
QString StripTag(QString text);

// "Game Ready Card" of the list's "NPC Editor" menu: the card of the current
// character (Creatures(CreatureIndex) and CurrentNPC), shown modally over the
// main window.
void mnuGRC_Click();
