#include "statblock_output/card/game_ready_front.h"

#include "platform/forms/system_colors.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr double TwipsPerPixel = 15;
constexpr double BottomEdge = 7080 / TwipsPerPixel;

int px(int twips) { return static_cast<int>(twips / TwipsPerPixel + 0.5); }

// Tahoma 6.75 pt at 96 dots per inch, or the nearest sans-serif face.
QFont cardFont(bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(9);
    font.setBold(bold);
    return font;
}

struct Rule {
    int x1, y1, x2, y2; // twips
};
constexpr Rule FixedRules[] = {
    {10, 0, 10, 7080},       {4200, 10, 0, 10},       {4200, 0, 4200, 7080},   {0, 7080, 4200, 7080},
    {3210, 0, 3210, 240},    {3480, 240, 3480, 0},    {4200, 240, 0, 240},     {0, 780, 4200, 780},
    {600, 1635, 600, 780},   {1320, 780, 1320, 1635}, {2160, 780, 2160, 1635}, {3210, 780, 3210, 1635},
    {0, 1635, 4200, 1635},
};

} // namespace

GameReadyFront::GameReadyFront(QWidget* parent) : QWidget(parent)
{
    setFixedSize(CardWidth, CardHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setFont(cardFont(false));

    nName = addLabel(45, 45, 3135, 165, false, false);
    // A pixel wider than designed: this platform's face draws "NG" in bold 15 pixels wide.
    nAlign = addLabel(3240, 45, 225, 135, true, true);
    addLabel(3525, 45, 495, 135, false, false, QStringLiteral("Init:"));
    // Wide enough for an initiative of "+10", a pixel in from the left.
    nInit = addLabel(3840, 45, 315, 135, false, false);
    nClass = addLabel(45, 255, 4095, 165, false, false);
    nBG = addLabel(45, 435, 4095, 165, false, false);
    nPA = addLabel(45, 600, 4095, 165, false, false);
    const char* abilities[] = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};
    for (int k = 0; k < 6; ++k) {
        addLabel(45, 840 + 120 * k, 375, 135, true, false, QLatin1String(abilities[k]));
        nStat[static_cast<std::size_t>(k)] = addLabel(360, 840 + 120 * k, 255, 135, true, true);
    }
    const int rows[] = {840, 1080, 1320};
    addLabel(630, rows[0], 255, 135, true, false, QStringLiteral("AC:"));
    addLabel(630, rows[1], 255, 135, true, false, QStringLiteral("Flt:"));
    addLabel(630, rows[2], 375, 135, true, false, QStringLiteral("Tch:"));
    nAC = addLabel(1035, rows[0], 255, 135, true, false);
    nFlat = addLabel(1035, rows[1], 255, 135, true, false);
    nTouch = addLabel(1035, rows[2], 255, 135, true, false);
    addLabel(1350, rows[0], 375, 135, true, false, QStringLiteral("Fort"));
    addLabel(1350, rows[1], 375, 135, true, false, QStringLiteral("Ref"));
    addLabel(1350, rows[2], 375, 135, true, false, QStringLiteral("Will"));
    // Wide enough for a two-digit save such as "+12" in bold, about the same centre.
    nFort = addLabel(1785, rows[0], 300, 135, true, true);
    nRef = addLabel(1785, rows[1], 300, 135, true, true);
    nWill = addLabel(1785, rows[2], 300, 135, true, true);
    addLabel(2205, 840, 375, 165, true, false, QStringLiteral("BAB"));
    addLabel(2205, 1020, 375, 165, true, false, QStringLiteral("GPL"));
    addLabel(2205, 1215, 495, 165, true, false, QStringLiteral("Reach"));
    addLabel(2205, 1410, 495, 165, true, false, QStringLiteral("Space"));
    nBab = addLabel(2760, 840, 375, 135, false, false);
    nGPL = addLabel(2760, 1020, 375, 135, false, false);
    nReach = addLabel(2760, 1215, 375, 135, false, false);
    nSpace = addLabel(2760, 1410, 375, 135, false, false);
    nHP = addLabel(3240, 840, 735, 135, true, false);

    // The template block, outside the card; blocks loaded from it share its settings.
    auto* block = new ucFormattedLabel(this, QStringLiteral("nInfo(0)"));
    forms::PropertyBag designed;
    designed.WriteProperty(QStringLiteral("ForeColor"), qlonglong(forms::SystemColorFlag | 0x12));
    designed.WriteProperty(QStringLiteral("BackColor"), qlonglong(forms::rgb(255, 255, 255)));
    designed.WriteProperty(QStringLiteral("Font"), cardFont(false));
    block->UserControl_ReadProperties(designed);
    block->setGeometry(px(4680), px(2520), px(4095), 10);
    block->hide();
    nInfo_.push_back(block);
    lineY_.push_back(BottomEdge);
}

QLabel* GameReadyFront::addLabel(int left, int top, int width, int height, bool bold, bool centred,
                                 const QString& caption)
{
    auto* label = new QLabel(caption, this);
    label->setFont(cardFont(bold));
    // As high as a line of the face in use, so that no descender is cut off.
    label->setGeometry(px(left), px(top), px(width), std::max(px(height), label->fontMetrics().height()));
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    // A character's text starts a pixel in from the left: a first letter that
    // reaches left of its place (a "J" in this platform's face) keeps its ink.
    if (!centred && caption.isEmpty())
        label->setIndent(1);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    return label;
}

ucFormattedLabel& GameReadyFront::info(int index)
{
    while (static_cast<int>(nInfo_.size()) <= index) {
        const ucFormattedLabel& model = *nInfo_.front();
        forms::PropertyBag settings;
        model.UserControl_WriteProperties(settings);
        auto* block = new ucFormattedLabel(this, QStringLiteral("nInfo(%1)").arg(nInfo_.size()));
        block->UserControl_ReadProperties(settings);
        block->setGeometry(model.geometry());
        block->show();
        nInfo_.push_back(block);
        lineY_.push_back(BottomEdge);
    }
    return *nInfo_[static_cast<std::size_t>(index)];
}

void GameReadyFront::setLineY(int index, double y)
{
    info(index);
    lineY_[static_cast<std::size_t>(index)] = y;
    update();
}

std::vector<QLineF> GameReadyFront::rules() const
{
    std::vector<QLineF> lines;
    for (const Rule& r : FixedRules)
        lines.emplace_back(r.x1 / TwipsPerPixel, r.y1 / TwipsPerPixel, r.x2 / TwipsPerPixel, r.y2 / TwipsPerPixel);
    for (std::size_t i = 1; i < lineY_.size(); ++i)
        lines.emplace_back(0, lineY_[i], 4200 / TwipsPerPixel, lineY_[i]);
    return lines;
}

void GameReadyFront::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintRules(painter);
}

void GameReadyFront::paintCard(QPainter& painter) const
{
    painter.fillRect(rect(), Qt::white);
    paintRules(painter);
    for (const QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->isHidden())
            continue;
        painter.setFont(label->font());
        painter.setPen(label->palette().color(QPalette::WindowText));
        const QRect box = label->geometry().adjusted(std::max(label->indent(), 0), 0, 0, 0);
        painter.drawText(box, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
    }
    for (const ucFormattedLabel* block : nInfo_) {
        if (block->isHidden())
            continue;
        painter.save();
        painter.translate(block->pos());
        block->paintCaption(painter);
        painter.restore();
    }
}

void GameReadyFront::paintRules(QPainter& painter) const
{
    painter.setPen(QPen(Qt::black, 2));
    for (const QLineF& line : rules())
        painter.drawLine(line);
}
