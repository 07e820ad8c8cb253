#pragma once
// The card face: a white 281 by 473 pixel card with ruled lines, fixed
// headings and value labels, and a column of formatted text blocks, each
// followed by a full-width line.
#include "statblock_output/card/formatted_label.h"

#include <QLabel>
#include <QLineF>
#include <QWidget>
#include <array>
#include <vector>

class GameReadyFront : public QWidget {
public:
    static constexpr int CardWidth = 281;  // 4215 twips
    static constexpr int CardHeight = 473; // 7095 twips

    explicit GameReadyFront(QWidget* parent = nullptr);

    QLabel* nName;
    QLabel* nAlign;
    QLabel* nInit;
    QLabel* nClass;
    QLabel* nBG;
    QLabel* nPA;
    std::array<QLabel*, 6> nStat{};
    QLabel* nAC;
    QLabel* nFlat;
    QLabel* nTouch;
    QLabel* nFort;
    QLabel* nRef;
    QLabel* nWill;
    QLabel* nBab;
    QLabel* nGPL;
    QLabel* nReach;
    QLabel* nSpace;
    QLabel* nHP;

    // Element i (from 1) of the text blocks and of their separator lines,
    // loaded from element 0 on first use and shown.
    ucFormattedLabel& info(int index);
    // The separator's height in pixels; a new one lies on the bottom edge.
    void setLineY(int index, double y);
    double lineY(int index) const { return lineY_.at(static_cast<std::size_t>(index)); }
    // Number of text blocks loaded, element 0 not counted.
    int infoCount() const { return static_cast<int>(nInfo_.size()) - 1; }
    // The ruled lines in pixels, the separators of the text blocks included.
    std::vector<QLineF> rules() const;

    // Draws the card as text and lines, its top left at the painter's origin:
    // on paper the texts stay texts.
    void paintCard(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintRules(QPainter& painter) const;
    QLabel* addLabel(int left, int top, int width, int height, bool bold, bool centred, const QString& caption = {});

    std::vector<ucFormattedLabel*> nInfo_;
    std::vector<double> lineY_;
};
