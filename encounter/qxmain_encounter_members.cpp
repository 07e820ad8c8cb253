#include "encounter/qxmain_encounter_members.h"

#include "encounter/ed_object.h"

void addEncounterMembers(vbs::HostClass& table)
{
    table.method("GetSEED", {}, [](vb::Object&, vbs::HostArgs&) { return vb::Variant(EDRef()); });
}
