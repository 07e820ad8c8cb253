#include "statblock_output/presentation/statblock_display.h"

#include "core/creature.h"
#include "core/debug_log.h"
#include "core/files/files.h"
#include "core/formula_evaluator.h"
#include "core/npc_record.h"
#include "core/files/paths.h"
#include "core/shared_state.h"
#include "designer/designer_object.h"
#include "platform/forms/forms.h"
#include "platform/vbscript/engine.h"
#include "scripting/npc_object.h"
#include "startup/main_window/frm_stat_block.h"
#include "startup/main_window/qxmain_script_object.h"
#include "statblock_output/lines/output_neighbours.h"
#include "statblock_output/presentation/block_tags.h"
#include "statblock_output/presentation/html_to_rtf.h"
#include "statblock_output/presentation/main_window_access.h"
#include "statblock_output/presentation/npc_list.h"
#include "statblock_output/presentation/presentation_state.h"
#include "statblock_output/presentation/skip_on_failure.h"

#include <QFontMetrics>
#include <QPointer>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextEdit>
#include <functional>

namespace {

using Step = std::function<void()>;

vbs::Engine& equipmentEngine() { return neighbour(statBlockOutputNeighbours().EquipmentScriptEngine, "EquipmentScriptEngine")(); }

void prepareEquipmentEngine()
{
    vbs::Engine& engine = equipmentEngine();
    engine.setLanguage(QStringLiteral("VBScript"));
    engine.reset();
    engine.addObject(QStringLiteral("Me"), QXMainRef(), true);
    engine.addObject(QStringLiteral("NPC"), NPCRef());
    engine.addObject(QStringLiteral("Designer"), DesignerRef());
    engine.addCode(ReadWholeFile(paths::ruleFile(QStringLiteral("statblock.vbs"))), QStringLiteral("statblock.vbs"));
}

// The name step on the name boxes. A regeneration names the character by its
// list line and leaves the boxes and the numbering as they were.
void settleName(QString& text)
{
    auto& nameBox = windowControl<forms::TextBox>("txtNPCName");
    auto& counterBox = windowControl<forms::TextBox>("tNameCounter");
    if (ReGenInProgress == vb::True) {
        NameBoxes listed{vb::Trim(windowControl<forms::ListBox>("StatBlockList").Text()), QStringLiteral("0")};
        SettleName(text, listed);
        return;
    }
    if (vb::Trim(nameBox.Text()).isEmpty())
        nameBox.setText(QStringLiteral("Random"));
    NameBoxes boxes{nameBox.Text(), counterBox.Text()};
    SettleName(text, boxes);
    nameBox.setText(boxes.name);
    counterBox.setText(boxes.counter);
}

void classLevelVariables()
{
    for (const ClassSlot& slot : CurrentNPC.ClassSlots)
        if (!slot.ClassName.isEmpty())
            skipOnFailure([&] {
                neighbour(statBlockOutputNeighbours().AddExpVar, "NPC.Add_ExpVar")(QString(slot.ClassName).remove(u' ')
                                                                                  + QStringLiteral("Level"),
                                                                              vb::CStr(slot.ClassLevel));
            });
}

void expressionTokens(QString& text)
{
    for (const auto& [token, formula] : neighbour(statBlockOutputNeighbours().Expressions, "Expressions")())
        if (!vb::Trim(token).isEmpty() && !vb::Trim(formula).isEmpty() && text.contains(token))
            skipOnFailure([&] { text.replace(token, EvaluateFormula(formula)); });
}

// False when the conversion failed or a "<" that opens no tag would swallow
// text; such a block is shown as plain text.
bool convertible(const QString& text, const QString& rtf)
{
    static const QRegularExpression strayOpening(QStringLiteral("<(?![A-Za-z/!])"));
    return !rtf.isEmpty() && !text.contains(strayOpening);
}

void showAndList(QString& text)
{
    const vb::Integer mode = mainWindow().DesignerScriptMode;
    const bool formatted = formattedView();
    QString block;
    if (mode == 0) {
        if (formatted) {
            DebugLog(QStringLiteral("NPC Generation: Phase 18: Begin RTF Conversion"));
            const bool fantasyGrounds = windowControl<forms::ComboBox>("cboStatBlockFormat")
                                            .Text()
                                            .toLower()
                                            .contains(QLatin1String("fantasy grounds"));
            block = fantasyGrounds ? text : HTMLToRTF(QStringLiteral("<font>") + text + QStringLiteral("</font>"));
            DebugLog(QStringLiteral("NPC Generation: Phase 18: Show finished Block"));
            if (!fantasyGrounds && !convertible(text, block))
                block = text;
            block = ShowFormattedBlock(block);
            skipOnFailure(RockTextBox);
        } else {
            block = vb::Trim(text);
            windowControl<forms::TextBox>("txtNPCStatBlock").setText(block);
        }
        DebugLog(QStringLiteral("NPC Generation: Phase 18: Added NPC to List"));
        skipOnFailure([&] { AddNPCList(CurrentNPC.NPCName.Name, block); });
        skipOnFailure(RockTextBox);
    } else if (mode == 1) {
        if (formatted) {
            const QString rtf = HTMLToRTF(QStringLiteral("<font>") + text + QStringLiteral("</font>"));
            block = ShowFormattedBlock(convertible(text, rtf) ? rtf : text);
        } else {
            block = vb::Trim(text);
        }
        skipOnFailure([&] { neighbour(statBlockOutputNeighbours().SetDesignerStatblock, "Designer.Statblock")(block); });
        AddNPCList(CurrentNPC.NPCName.Name, block);
    }
}

} // namespace

QString ShowFormattedBlock(const QString& block)
{
    auto& box = windowControl<forms::RichTextBox>("rtfNPCStatBlock");
    box.setTextRTF(block);
    return box.TextRTF();
}

void DisplayNPCStatBlock(QString& text)
{
    ++DisplayCalls;
    const Step steps[] = {
        [] { DebugLog(QStringLiteral("NPC Generation: Phase 18: Begin Replace Tags")); },
        [&] { ReplacePronouns(text, CurrentNPC.NPCSex); },
        [&] {
            const vb::Integer level = vb::checkedInteger(CurrentNPC.WorkingNPCLevel + CurrentNPC.WorkingLevelAdj);
            text.replace(QStringLiteral("<%E_BL_L%>"), vb::CStr(level));
        },
        [&] { CollapseLineBreaks(text); },
        [&] { settleName(text); },
        [] { CreatureRecord(CreatureIndex)->NPCName = CurrentNPC.NPCName.Name; },
        [] { DebugLog(QStringLiteral("NPC Generation: Phase 18: Finished Replace Tags")); },
        [] { prepareEquipmentEngine(); },
        [&] {
            vb::Variant argument(text);
            vb::Variant* arguments[] = {&argument};
            text = equipmentEngine().run(QStringLiteral("ValueCorrection"), arguments).toString();
        },
        [] { equipmentEngine().run(QStringLiteral("LastCall")); },
        [] { classLevelVariables(); },
        [&] { expressionTokens(text); },
        [] { DebugLog(QStringLiteral("NPC Generation: Phase 18: Finished Replace Tags Extended Function")); },
        [&] { showAndList(text); },
    };
    for (const Step& step : steps)
        skipOnFailure(step);
}

void RockTextBox()
{
    auto& box = windowControl<forms::RichTextBox>("rtfNPCStatBlock");
    auto& bar = windowControl<forms::ScrollBar>("VScroll1");
    QTextDocument* document = box.textEdit()->document();
    const int lines = document->documentLayout() ? document->lineCount() : document->blockCount();
    const int textHeight = QFontMetrics(mainWindow().font()).height() * forms::TwipsPerPixel;
    if (textHeight == 0)
        throw vb::VbError(11);
    bar.setMin(0);
    bar.setMax(vb::toInteger(double(box.Height() - 60) / textHeight - lines));
    bar.setSmallChange(1);
    bar.setLargeChange(10);
    setLastScrollValue(0);
}

void DisplayStatBlock(const QString& text)
{
    static QPointer<frmStatBlock> window; // owned by the main window
    if (!window)
        window = new frmStatBlock(&mainWindow());
    window->hide();
    window->Statblock.setText(vb::Trim(text));
    window->show();
}
