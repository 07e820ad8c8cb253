#include "designer/members/designer_trait_members.h"

#include "core/text_helpers.h"
#include "designer/trait_loader.h"
#include "scripting/trait_catalogue.h"

using vbs::HostArgs;
using vbs::ParamType;
using vbs::text;

void addTraitCatalogueMembers(vbs::HostClass& table)
{
    table.method("LoadTraits", {{"FileName", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        LoadTraits(a.string(0));
        return vb::Variant();
    });
    table.method("LoadTraitsFile", {{"FileName", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        LoadTraitsFile(a.string(0));
        return vb::Variant();
    });
    // A tag of a trait's tagged text, read as the main window's pickers read it;
    // the engines without the main window reach the tags through this.
    table.method("GetTraitTag", {text("Name"), text("Kind"), text("Tag")}, [](vb::Object&, HostArgs& a) {
        return vb::Variant(TagValue(GetTraitBackGround(a.string(0), a.string(1)), a.string(2)));
    });
}
