#include "generation/run_notices.h"

#include "core/debug_log.h"
#include "designer/spells/effective_casters.h"

void TellUser(const QString& text)
{
    DebugLogAlways(QStringLiteral("NPC Generation: ") + text);
    designer::PRCFailedtoQualify(text);
}
