#pragma once
// The character being generated as rule scripts see it ("NPC"): a facade over
// CurrentNPC plus the few values the object keeps itself. Its member table is
// assembled from the member areas listed in npc_member_areas.cpp.
#include "platform/vb/variant.h"
#include "platform/vb/vb_rules.h"
#include "platform/vbscript/host_class.h"

#include <cstdint>

class clsSENPC : public vbs::HostObject {
public:
    clsSENPC();

    // Kept by the object, not by CurrentNPC; most survive from run to run.
    std::int64_t Wealth = 0; // Currency, scaled by 10000
    vb::Integer HasMount = vb::False;
    vb::Integer ArmoredSpeed = vb::False;
    vb::Variant RacialHitDice;
    vb::Integer TemplateSkillPoints = 0;
    vb::Integer RaceTemplateSwitch = vb::False;
    vb::Integer NoSkills = vb::False;
    vb::Integer NoFeats = vb::False;
    vb::Integer NoSA = vb::False;
    vb::Integer ASF = 0;
    vb::Integer MundaneEquipment = 0;
};

// The member table of clsSENPC.
const vbs::HostClass& npcClass();

// The single NPC object, created on first use and kept until the program ends.
clsSENPC& NPC();
// The same object as a reference for Engine::addObject.
vb::ObjectRef NPCRef();
