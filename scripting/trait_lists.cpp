#include "scripting/trait_lists.h"

namespace {
TraitListTargets* installedTargets = nullptr;
}

void setTraitListTargets(TraitListTargets* targets)
{
    installedTargets = targets;
}

TraitListTargets* traitListTargets()
{
    return installedTargets;
}
