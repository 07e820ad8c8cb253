#include "scripting/trait_lists.h"

namespace {
TraitListTargets* installed = nullptr;
}

void setTraitListTargets(TraitListTargets* targets)
{
    installed = targets;
}

TraitListTargets* traitListTargets()
{
    return installed;
}
