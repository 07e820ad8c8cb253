#pragma once
// The "Caption" property page of the formatted label: a text box "txtCaption"
// that edits the caption of the first selected label.
#include "statblock_output/card/formatted_label.h"

#include <QLineEdit>
#include <QWidget>
#include <vector>

class CaptionPropertyPage : public QWidget {
public:
    explicit CaptionPropertyPage(QWidget* parent = nullptr);

    // Shows the first selected label's caption.
    void SelectionChanged(const std::vector<ucFormattedLabel*>& selected);
    // Gives the first selected label the text box's text as its caption.
    void ApplyChanges();

    // Set by every edit of the text box; the page host clears it after applying.
    bool Changed = false;
    QLineEdit& txtCaption() { return *txtCaption_; }

private:
    QLineEdit* txtCaption_;
    std::vector<ucFormattedLabel*> selected_;
};
