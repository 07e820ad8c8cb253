#include "generation/option_panel/ability_adjustment.h"

#include "core/npc_record.h"
#include "generation/ability_scores.h"
#include "generation/option_panel/box_number.h"
#include "generation/window_controls.h"

#include <array>

namespace {

enum BoxRow { Base = 0, Min = 1, Bonus = 2 };

struct AbilityBoxes {
    const char* boxes;
    vb::Integer AbilityScores::*score;
};

const std::array<AbilityBoxes, 6> AdjustmentBoxes = {{
    {"sStr", &AbilityScores::Str},
    {"sDex", &AbilityScores::Dex},
    {"sCon", &AbilityScores::Con},
    {"sInt", &AbilityScores::Int},
    {"sWis", &AbilityScores::Wis},
    {"sCha", &AbilityScores::Cha},
}};

std::optional<vb::Integer> boxValue(const forms::Form& window, const char* boxes, BoxRow row)
{
    return BoxNumber(windowControl<forms::TextBox>(window, boxes, row).Text());
}

} // namespace

void AdjustStats(const forms::Form& window)
{
    AbilityScores& stats = CurrentNPC.Stats;
    for (const AbilityBoxes& ability : AdjustmentBoxes) {
        const auto value = boxValue(window, ability.boxes, Base);
        if (value && *value > 0)
            stats.*ability.score = *value;
    }
    for (const AbilityBoxes& ability : AdjustmentBoxes) {
        const auto value = boxValue(window, ability.boxes, Min);
        if (value && *value > stats.*ability.score)
            stats.*ability.score = *value;
    }
    for (const AbilityBoxes& ability : AdjustmentBoxes) {
        const auto value = boxValue(window, ability.boxes, Bonus);
        if (value && *value > 0)
            stats.*ability.score = vb::checkedInteger(static_cast<long long>(stats.*ability.score) + *value);
    }
    SetStatTDS();
}
