#include "scripting/npc_object.h"

#include "scripting/npc_member_areas.h"

clsSENPC::clsSENPC()
    : HostObject(npcClass())
{
}

const vbs::HostClass& npcClass()
{
    static const vbs::HostClass cls = [] {
        vbs::HostClass table(QStringLiteral("clsSENPC"));
        for (const NpcMemberArea addMembers : npcMemberAreas())
            addMembers(table);
        return table;
    }();
    return cls;
}

vb::ObjectRef NPCRef()
{
    static const vb::ObjectRef npc(new clsSENPC);
    return npc;
}

clsSENPC& NPC()
{
    return static_cast<clsSENPC&>(*NPCRef());
}
