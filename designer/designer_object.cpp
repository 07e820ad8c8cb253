#include "designer/designer_object.h"

#include "designer/designer_member_areas.h"

clsSEDesigner::clsSEDesigner()
    : HostObject(designerClass())
{
}

const vbs::HostClass& designerClass()
{
    static const vbs::HostClass cls = [] {
        vbs::HostClass table(QStringLiteral("clsSEDesigner"));
        for (const DesignerMemberArea addMembers : designerMemberAreas())
            addMembers(table);
        return table;
    }();
    return cls;
}

vb::ObjectRef DesignerRef()
{
    static const vb::ObjectRef designer(new clsSEDesigner);
    return designer;
}

clsSEDesigner& Designer()
{
    return static_cast<clsSEDesigner&>(*DesignerRef());
}
