#include "scripting/registered_feats.h"

std::vector<FeatPick> RegisteredFeats;
