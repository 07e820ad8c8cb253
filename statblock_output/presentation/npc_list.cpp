#include "statblock_output/presentation/npc_list.h"

#include "core/creature.h"
#include "core/debug_log.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "platform/forms/forms.h"
#include "platform/forms/system_colors.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_tokens.h"
#include "platform/richtext/rtf_writer.h"
#include "startup/chooser/start_state.h"
#include "statblock_output/lines/output_neighbours.h"
#include "statblock_output/presentation/main_window_access.h"
#include "statblock_output/presentation/presentation_state.h"
#include "statblock_output/presentation/statblock_step.h"

#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

namespace {

vb::Integer LastScrollValue = 0;

QString baseName(const QString& listed) { return vb::Trim(listed.section(QStringLiteral("-["), 0, 0)); }

void showNotice(const QString& text)
{
    auto& label = windowControl<forms::Label>("QualityLabel");
    label.setCaption(text);
    label.setVisible(true);
}

QString collectFamiliarBlocks()
{
    QString blocks;
    for (int slot = 0; slot < ClassSlotCount; ++slot) {
        if (vb::Trim(CurrentNPC.ClassSlots[slot].Familiar.FamiliarBlock).isEmpty())
            continue;
        neighbour(statBlockOutputNeighbours().RunFamiliarScript, "RunFamiliarScript")(CreatureIndex, vb::Integer(slot));
        if (!blocks.isEmpty())
            blocks += QStringLiteral("<br><br>");
        blocks += CurrentNPC.ClassSlots[slot].Familiar.FamiliarBlock;
    }
    return blocks;
}

// Where a script placed "<FamiliarBlock>", there; else in front of the
// information, as a generation run puts them.
void placeFamiliarBlocks(QString& information, const QString& familiars)
{
    static const QString tag = QStringLiteral("<FamiliarBlock>");
    if (familiars.isEmpty())
        return;
    if (information.contains(tag))
        information.replace(tag, familiars);
    else
        information = familiars + QStringLiteral("<br> <br>") + vb::Trim(information);
}

void regenerate()
{
    const StatBlockOutputNeighbours& n = statBlockOutputNeighbours();
    CreatureIndex = vb::checkedInteger(static_cast<long long>(Creatures.size()));
    LastCreatureIndex = CreatureIndex;
    for (int slot = 0; slot < ClassSlotCount; ++slot) {
        const ClassSlot& s = CurrentNPC.ClassSlots[slot];
        if (!vb::Trim(s.ClassName).isEmpty() && !vb::Trim(s.SpellListName).isEmpty())
            neighbour(n.RunSSScript, "QXMain.RunSSScript")(vb::Integer(slot));
    }
    DebugLog(QStringLiteral("NPC Generation: Phase ReGen: Run Merge"));
    neighbour(n.StatBlockMerge, "QXMain.StatBlockMerge")(CreatureIndex);
    neighbour(n.RunEventScripts, "QXMain.RunEventScripts")(QStringLiteral("SecondBlock"));
    n.RunEventScripts(QStringLiteral("FamiliarBlock"));
    placeFamiliarBlocks(CreatureRecord(CreatureIndex)->NPCInfo, collectFamiliarBlocks());
    DebugLog(QStringLiteral("NPC Generation: Phase ReGen: Recreate Statblock"));
    LoadStatBlockFormat(windowControl<forms::ComboBox>("cboStatBlockFormat").Text());
    showNotice(QStringLiteral("Regeneration Complete"));
}

} // namespace

void AddNPCList(const QString& name, const QString& block)
{
    auto& list = windowControl<forms::ListBox>("StatBlockList");
    if (ReGenInProgress != vb::True) {
        QString listed = name;
        if (NPCList.empty())
            ResetNPCList();
        if (!NPCList.front().Text1.isEmpty()) {
            int count = 0;
            for (const StringPair& entry : NPCList)
                if (!entry.Text1.isEmpty() && vb::compareText(baseName(entry.Text1), vb::Trim(name)) == 0)
                    ++count;
            if (count > 0)
                listed += QStringLiteral(" -[%1]").arg(count);
        }
        StringPair& entry = NPCList.front().Text1.isEmpty() ? NPCList.front() : NPCList.emplace_back();
        entry = {vb::Trim(listed), block};
        list.AddItem(listed);
    } else if (vb::compareText(vb::Trim(list.Text()), vb::Trim(name)) == 0) {
        for (StringPair& entry : NPCList)
            if (vb::compareText(vb::Trim(entry.Text1), vb::Trim(name)) == 0)
                entry.Text2 = block;
    }
    list.setListIndex(list.ListCount() - 1);
}

void StatBlockList_Click()
{
    const QString selected = windowControl<forms::ListBox>("StatBlockList").Text();
    if (vb::Trim(selected).isEmpty())
        return;
    for (const StringPair& entry : NPCList) {
        if (entry.Text1 != selected)
            continue;
        if (formattedView()) {
            windowControl<forms::RichTextBox>("rtfNPCStatBlock").setTextRTF(entry.Text2);
        } else if (rtf::looksLikeRtf(entry.Text2)) {
            QTextDocument document;
            rtf::read(entry.Text2, document);
            windowControl<forms::TextBox>("txtNPCStatBlock").setText(document.toPlainText().replace(u'\n', QStringLiteral("\r\n")));
        } else {
            windowControl<forms::TextBox>("txtNPCStatBlock").setText(entry.Text2);
        }
    }
}

bool StatBlockList_MouseUp(bool rightButton)
{
    if (!rightButton)
        return false;
    auto& list = windowControl<forms::ListBox>("StatBlockList");
    list.setListIndex(list.ListCount() - 1);
    return !vb::Trim(list.Text()).isEmpty();
}

void ReDoStatBlock(const QString&)
{
    ReGenInProgress = vb::True;
    QString failure;
    try {
        DebugLog(QStringLiteral("NPC Generation: Phase ReGen: Reset Markers"));
        regenerate();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    ReGenInProgress = vb::False;
    mainWindow().creationBar().setValue(0);
    if (!failure.isEmpty()) {
        DebugLogAlways(QStringLiteral("NPC Generation: Phase ReGen: Failed: ") + failure);
        showNotice(QStringLiteral("Regeneration failed: ") + failure);
    }
}

void txtNPCName_GotFocus(forms::TextBox& name) { name.setBackColor(forms::rgb(255, 255, 255)); }

void txtNPCName_LostFocus(forms::TextBox& name) { name.setBackColor(forms::SystemColorFlag | 0x0F); }

void VScroll1_Scroll()
{
    const int position = windowControl<forms::ScrollBar>("VScroll1").Value();
    QScrollBar* lines = windowControl<forms::RichTextBox>("rtfNPCStatBlock").textEdit()->verticalScrollBar();
    lines->setValue(lines->value() + (position - LastScrollValue) * lines->singleStep());
    LastScrollValue = vb::Integer(position);
}

void setLastScrollValue(vb::Integer value) { LastScrollValue = value; }

QString ShownBlockAsRtf()
{
    if (formattedView())
        return windowControl<forms::RichTextBox>("rtfNPCStatBlock").TextRTF();
    QTextDocument document;
    document.setPlainText(windowControl<forms::TextBox>("txtNPCStatBlock").Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.5);
    document.setDefaultFont(font);
    return rtf::write(document);
}
