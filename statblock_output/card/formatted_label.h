#pragma once
// A label whose caption carries inline tags (bold, italic, underline,
// strike-out, colour, line breaks), wrapped at blanks to its width and, with
// Autosize, as high as its lines. Its six settings are kept in the holding
// window's property bag.
#include "platform/forms/control.h"
#include "platform/forms/property_bag.h"
#include "statblock_output/card/formatted_runs.h"

#include <QFont>
#include <QPainter>
#include <QWidget>

class ucFormattedLabel : public QWidget {
public:
    // displayName: the control's name on its window, its caption at the start.
    explicit ucFormattedLabel(QWidget* parent = nullptr, const QString& displayName = {});

    // A new instance: the holding window's font and the display name as caption.
    void UserControl_InitProperties();
    // BackColor, ForeColor, Caption, Autosize, WordWrap and Font, each missing
    // key taking its default.
    void UserControl_ReadProperties(const forms::PropertyBag& bag);
    void UserControl_WriteProperties(forms::PropertyBag& bag) const;

    forms::ColorRef BackColor() const { return backColor_; }
    void setBackColor(forms::ColorRef color);
    forms::ColorRef ForeColor() const { return foreColor_; }
    void setForeColor(forms::ColorRef color);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption); // stored without outer blanks
    bool Autosize() const { return autosize_; }
    void setAutosize(bool on);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    QFont Font() const { return font(); }
    void setFont(const QFont& font);

    // The runs as last laid out.
    const std::vector<FormattedRun>& runs() const { return runs_; }
    // Draws the background and the text, the label's top left at the painter's origin.
    void paintCaption(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    QFont runFont(const FormattedRun& run) const;
    QFont containerFont() const;

    QString displayName_;
    forms::ColorRef backColor_;
    forms::ColorRef foreColor_;
    QString caption_;
    bool autosize_ = true;
    bool wordWrap_ = true;
    std::vector<FormattedRun> runs_;
};
