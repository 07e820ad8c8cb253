#pragma once
// The "Game Ready Card" window: the filled card and the menu "Options" with
// "Print", "Save Image" and "Exit". Print and save work from a picture of the
// card rendered from the card itself at the moment of the command.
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
    QImage picture_; // the picture of the last print or save
};

// Paints the picture at the page's top left at the card's designed size of
// 4215 by 7095 twips and ends the document; a failure is reported in a
// message box.
void PrintCardPicture(QPrinter& printer, const QImage& picture);

// Centres the window across its screen and in the upper 85 % of its height.
void FormCenter(QWidget& frm);

// The text without "<b>", "<B>", "</b>", "</B>", "<i>", "<I>", "</i>", "</I>".
QString StripTag(QString text);

// "Game Ready Card" of the list's "NPC Editor" menu: the card of
// Creatures(CreatureIndex), shown modally over the main window.
void mnuGRC_Click();
