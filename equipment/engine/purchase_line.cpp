#include "equipment/engine/purchase_line.h"

#include "core/debug_log.h"

void PurchaseLine(const EquipmentRun& run)
{
    AppendDebugWindow(QStringLiteral("NPC Wealth:") + run.ItemText + QStringLiteral(" - ") + vb::CStr(run.Spend));
}
