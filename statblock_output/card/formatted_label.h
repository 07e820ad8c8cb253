#pragma once
// A label whose caption carries inline tags (bold, italic, underline,
// strike-out, colour, line breaks), wrapped at blanks to its width and, with
// Autosize, as high as its lines.
#include "platform/forms/control.h"
#include "statblock_output/card/formatted_runs.h"

#include <QFont>
#include <QWidget>

class ucFormattedLabel : public QWidget {
public:
    explicit ucFormattedLabel(QWidget* parent = nullptr);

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    QFont runFont(const FormattedRun& run) const;

    forms::ColorRef backColor_;
    forms::ColorRef foreColor_;
    QString caption_;
    bool autosize_ = true;
    bool wordWrap_ = true;
    std::vector<FormattedRun> runs_;
};
