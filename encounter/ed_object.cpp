#include "encounter/ed_object.h"

#include "core/core_parser.h"
#include "core/dice.h"
#include "designer/designer_object.h"
#include "designer/list_text.h"
#include "designer/main_window_bridges.h"
#include "designer/templates/designer_template.h"
#include "encounter/ed_reports.h"
#include "encounter/encounter_resolution.h"
#include "platform/forms/check_box.h"
#include "platform/vb/vb_error.h"
#include "startup/main_window/qx_main.h"

using vbs::HostArgs;
using vbs::ParamType;

namespace {

using Self = clsSEED;

void text(vbs::HostClass& table, const char* name, QString Self::*field)
{
    table.let(QString::fromLatin1(name), {{"Value", ParamType::String}},
              vbs::on<Self>([field](Self& ed, HostArgs& a) { ed.*field = a.string(0); }));
    table.get(QString::fromLatin1(name), vbs::on<Self>([field](Self& ed, HostArgs&) { return ed.*field; }));
}

void number(vbs::HostClass& table, const char* name, vb::Integer Self::*field)
{
    table.let(QString::fromLatin1(name), {{"Value", ParamType::Integer}},
              vbs::on<Self>([field](Self& ed, HostArgs& a) { ed.*field = a.integer(0); }));
    table.get(QString::fromLatin1(name), vbs::on<Self>([field](Self& ed, HostArgs&) { return ed.*field; }));
}

vb::Variant none() { return vb::Variant(); }

void addFields(vbs::HostClass& table)
{
    text(table, "EncounterCR", &Self::EncounterCR);
    number(table, "EncounterSize", &Self::EncounterSize);
    number(table, "ECL", &Self::ECL);
    text(table, "Action", &Self::Action);
    text(table, "Condition", &Self::Condition);
    text(table, "Environment", &Self::Environment);
    text(table, "EncounterName", &Self::EncounterName);
}

void addDesignerServices(vbs::HostClass& table)
{
    table.method("ModifyDesigner", {{"Line", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        if (QXMain* window = QXMain::instance())
            ModifyDesignerLine(*window, a.string(0));
        return none();
    });
    table.method("LoadSDT", {{"Name", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        LoadSDT(Designer(), a.string(0));
        return none();
    });
    table.method("ExecSDT", {}, [](vb::Object&, HostArgs&) {
        ExecSDT();
        return none();
    });
    table.method("SaveStatBlock", {}, [](vb::Object&, HostArgs&) {
        SaveStatBlock(Designer(), Designer().Statblock);
        return none();
    });
    table.method("SaveDesignerFile", {{"FileName", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        SaveDesignerFile(a.string(0));
        return none();
    });
    table.method("RandomDice", {{"Dice", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        try {
            return vb::Variant(RollDiceString(a.string(0).toLower()));
        } catch (const std::exception&) {
            return vb::Variant(vb::Long(1));
        }
    });
    table.method("SaveRawData", {{"Text", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        SaveRawData(a.string(0));
        return none();
    });
}

void addResolution(vbs::HostClass& table)
{
    table.method("SelectionList", {{"List", ParamType::String}, {"Weighted", ParamType::Boolean, vbs::Optional, false}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(SelectionList(a.string(0), a.boolean(1))); });
    table.method("ResolveEncounter",
                 {{"CR", ParamType::String},
                  {"Environment", ParamType::String},
                  {"Condition", ParamType::String},
                  {"Action", ParamType::String},
                  {"Kind", ParamType::String}},
                 [](vb::Object&, HostArgs& a) {
                     return vb::Variant(ResolveEncounter(a.string(0), a.string(1), a.string(2), a.string(3), a.string(4)));
                 });
    table.method("GetEDIndex", {{"Name", ParamType::String}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(GetEDIndex(a.string(0))); });
    table.method("ResolveEncounterSize", {{"Sides", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(ResolveEncounterSize(a.integer(0))); });
    table.method("ResolveEncounterSizebyName", {{"Name", ParamType::String}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(ResolveEncounterSizebyName(a.string(0))); });
    table.method("ResolveEncounterCR", {{"ECL", ParamType::Integer}, {"Size", ParamType::Integer}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(ResolveEncounterCR(a.integer(0), a.integer(1))); });
}

void addWindowServices(vbs::HostClass& table)
{
    table.method("AllowNoClass", {{"Allow", ParamType::Boolean}}, [](vb::Object&, HostArgs& a) {
        QXMain* window = QXMain::instance();
        auto* box = window ? window->findControl<forms::CheckBox>(QStringLiteral("CheckNoClass")) : nullptr;
        if (!box)
            throw vb::VbError(91, QStringLiteral("The main window is not loaded"));
        box->setValue(a.boolean(0) ? 1 : 0);
        return none();
    });
    table.method("LoadFile", {{"FileName", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        LoadReport(a.string(0));
        return none();
    });
    table.method("CalcECL", {{"List", ParamType::String}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(CalcECL(a.string(0))); });
}

void addStore(vbs::HostClass& table)
{
    const std::vector<vbs::Param> triple = {
        {"Group", ParamType::String}, {"Key", ParamType::String}, {"Value", ParamType::String}};
    table.method("AddTDS", triple, [](vb::Object&, HostArgs& a) {
        EDAddTDS(a.string(0), a.string(1), a.string(2));
        return none();
    });
    table.method("AlterTDS", triple, [](vb::Object&, HostArgs& a) {
        EDAlterTDS(a.string(0), a.string(1), a.string(2));
        return none();
    });
    table.method("RemoveTDS", {{"Group", ParamType::String}, {"Key", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        EDRemoveTDS(a.string(0), a.string(1));
        return none();
    });
    table.method("GetTDS",
                 {{"Group", ParamType::String},
                  {"Key", ParamType::String},
                  {"Default", ParamType::String, vbs::Optional, QString()}},
                 [](vb::Object&, HostArgs& a) { return vb::Variant(EDGetTDS(a.string(0), a.string(1), a.string(2))); });
}

void addQuestionsAndTables(vbs::HostClass& table)
{
    table.method("ED_HandleQ",
                 {{"Label", ParamType::Variant}, {"Answers", ParamType::Variant}, {"Owner", ParamType::String, vbs::ByRef}},
                 [](vb::Object&, HostArgs&) -> vb::Variant {
                     // Scripts reach no window controls, so what they hand over
                     // is never a question row.
                     throw vb::VbError(13, QStringLiteral("Type mismatch: ED_HandleQ takes a question row of the "
                                                          "encounter tab; a script stores an answer with ED.AddTDS"));
                 });
    table.method("GetResults", {{"Reference", ParamType::String}}, [](vb::Object&, HostArgs& a) {
        CoreParser parser;
        return vb::Variant(parser.GetResult(a.string(0)));
    });
}

} // namespace

const vbs::HostClass& edClass()
{
    static const vbs::HostClass cls = [] {
        vbs::HostClass table(QStringLiteral("clsSEED"));
        addFields(table);
        addDesignerServices(table);
        addResolution(table);
        addWindowServices(table);
        addStore(table);
        addQuestionsAndTables(table);
        return table;
    }();
    return cls;
}

clsSEED::clsSEED() : HostObject(edClass()) {}

vb::ObjectRef EDRef()
{
    static const vb::ObjectRef ed(new clsSEED);
    return ed;
}
