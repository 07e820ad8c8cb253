#pragma once
// The editor's own common dialog: one object for Open, Save, Colour and Font
// whose settings (flags, filter, file name, colour, font) stay from one use to
// the next. Each Show returns false when the user cancels.
#include "platform/forms/control.h"

#include <QFont>
#include <QString>

class QWidget;

struct EditorDialog {
    enum Flag : long { OverwritePrompt = 0x2, FileMustExist = 0x1000 };

    long Flags = 0;
    QString Filter;
    QString FileName;
    forms::ColorRef Color = 0;
    QFont Font;

    bool ShowOpen(QWidget* owner);
    bool ShowSave(QWidget* owner);
    bool ShowColor(QWidget* owner);
    bool ShowFont(QWidget* owner);
};
