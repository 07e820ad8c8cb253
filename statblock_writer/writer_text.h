#pragma once
// Small text and window reads the writer's sections share; each fails like
// the statement it stands for.
#include "designer/rule_engine_slots.h"
#include "equipment/equipment_neighbours.h"
#include "platform/forms/forms.h"
#include "platform/vb/vb_error.h"
#include "statblock_output/presentation/main_window_access.h"

#include <QString>

// The text less its last character; an empty text fails (error 5).
inline QString dropLast(const QString& text)
{
    if (text.isEmpty())
        throw vb::VbError(5, QStringLiteral("Invalid procedure call or argument"));
    return text.left(text.size() - 1);
}

// True while the main window's check box is ticked (value 1); fails without it.
inline bool boxTicked(const char* box)
{
    return windowControl<forms::CheckBox>(box).Value() == 1;
}

// The feat engine's HasFeat; fails while the engine is not there.
inline bool characterHasFeat(const QString& feat)
{
    return neighbour(ruleEngineSlots().HasFeat, "HasFeat")(feat);
}

// The text in lower case; a tag ("<...>") keeps its own case, since the
// display replaces tags such as "<%E_BL_L%>" only as written.
inline QString LowerCaseOutsideTags(const QString& text)
{
    QString result;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype open = text.indexOf(u'<', from);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'>', open);
        if (close < 0)
            return result + text.mid(from).toLower();
        result += text.mid(from, open - from).toLower() + text.mid(open, close + 1 - open);
        from = close + 1;
    }
    return result;
}
