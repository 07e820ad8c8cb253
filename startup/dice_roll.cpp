#include "startup/dice_roll.h"

#include "core/random_source.h"

#include <cmath>

vb::Integer RollOneDie(vb::Integer sides)
{
    if (sides < 1)
        return 1;
    const double r = randomness::source().next();
    return vb::checkedInteger(static_cast<long long>(std::floor(r * sides)) + 1);
}
