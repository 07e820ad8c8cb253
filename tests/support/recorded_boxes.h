#pragma once
// A message-box presenter that records what it was asked to show and answers OK.
#include "core/message_box.h"

#include <QStringList>

class RecordedBoxes : public msgbox::Presenter {
public:
    int show(const QString& prompt, int buttons, const QString& title) override
    {
        prompts << prompt;
        titles << title;
        lastButtons = buttons;
        return msgbox::OK;
    }
    QStringList prompts;
    QStringList titles;
    int lastButtons = -1;
};
