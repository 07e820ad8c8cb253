#include "spells/spell_editor/frm_spell_list_editor.h"

#include "core/config_record.h"
#include "core/list_sorts.h"
#include "core/npc_record.h"
#include "platform/forms/window_keys.h"
#include "spells/spell_tables.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>

namespace {

const QString Hint = QStringLiteral("This is a very basic UI to handle the task of editing the class spell lists, any "
                                    "suggestions welcome on how we can improve it");
const QString BookWarning = QStringLiteral("You may not remove a spell from the spell book that is currently "
                                           "memorized, please remove it from the Memorized Spell List first.");

template <class T>
T& make(frmSpellListEditor& form, const char* name, int left, int top, int width, int height)
{
    T& control = form.add<T>(QString::fromLatin1(name));
    control.Move(left, top, width, height);
    return control;
}

bool hasSpells(const ClassSlot& slot)
{
    return !vb::Trim(slot.SpellListName).isEmpty() && slot.ClassLevel + slot.EffectiveLevel > 0;
}

QString kindCode(const QString& kind)
{
    if (kind == u"Spellbook")
        return QStringLiteral("1");
    if (kind == u"Memorize")
        return QStringLiteral("2");
    if (kind == u"Domain")
        return QStringLiteral("3");
    return QStringLiteral("0");
}

int levelOf(const QString& text) { return static_cast<int>(vb::Val(text)); }

} // namespace

frmSpellListEditor::frmSpellListEditor(QWidget* parent)
    : QWidget(parent, Qt::Window),
      forms::Form(this),
      cboSEClass(make<forms::ComboBox>(*this, "cboSEClass", 0, 120, 1815, 315)),
      cboSELevel(make<forms::ComboBox>(*this, "cboSELevel", 1920, 120, 615, 315)),
      cboSEType(make<forms::ComboBox>(*this, "cboSEType", 3240, 120, 1815, 315)),
      nSC(make<forms::Label>(*this, "nSC", 6240, 165, 375, 255)),
      aSpellList(make<forms::ListBox>(*this, "aSpellList", 0, 600, 2775, 4350)),
      Command2(make<forms::CommandButton>(*this, "Command2", 2810, 1560, 855, 255)),
      Command3(make<forms::CommandButton>(*this, "Command3", 2810, 2040, 855, 255)),
      nSpellList(make<forms::ListBox>(*this, "nSpellList", 3720, 600, 2775, 4350)),
      lWarning(make<forms::Label>(*this, "lWarning", 120, 5040, 4935, 615)),
      Command1(make<forms::CommandButton>(*this, "Command1", 5280, 5160, 1095, 375))
{
    setCaption(QStringLiteral("NPC Spell Editor"));
    resize(forms::twipsToPixels(6510), forms::twipsToPixels(5730));
    make<forms::Label>(*this, "Label1", 2640, 165, 615, 255).setCaption(QStringLiteral("Type"));
    make<forms::Label>(*this, "lSC", 5160, 165, 1095, 255).setCaption(QStringLiteral("Spell Count:"));
    nSC.setCaption(QStringLiteral("0"));
    lWarning.label()->setWordWrap(true);
    Command2.setCaption(QStringLiteral("Add"));
    Command3.setCaption(QStringLiteral("Remove"));
    Command1.setCaption(QStringLiteral("Close"));
    cboSEClass.Click = [this] { cboSEClass_Click(); };
    cboSELevel.Click = [this] { cboSELevel_Click(); };
    cboSEType.Click = [this] { cboSEType_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command1.Click = [this] { close(); };
    forms::closeOnEscape(*this);
    Form_Load();
}

bool frmSpellListEditor::anyCaster()
{
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (hasSpells(slot))
            return true;
    }
    return false;
}

void frmSpellListEditor::Form_Load()
{
    level_ = 0;
    counts_.assign(1, Count{});
    for (int level = 0; level <= Config.MaxSpellLevel; ++level)
        cboSELevel.AddItem(QString::number(level));
    cboSELevel.setListIndex(0);
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (hasSpells(slot))
            cboSEClass.AddItem(slot.ClassName);
    }
    if (cboSEClass.ListCount() > 0)
        cboSEClass.setListIndex(0);
}

void frmSpellListEditor::clearLists()
{
    aSpellList.Clear();
    nSpellList.Clear();
}

void frmSpellListEditor::cboSEClass_Click()
{
    if (vb::Trim(cboSELevel.Text()).isEmpty() || nSC.Caption() != u"0")
        return;
    clearLists();
    refresh();
    QString source;
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (vb::Trim(slot.ClassName) == vb::Trim(cboSEClass.Text()))
            source = slot.SpellSource.toLower();
    }
    QStringList kinds;
    if (source == u"internal")
        kinds = {QStringLiteral("Normal")};
    else if (source == u"deity")
        kinds = {QStringLiteral("Normal"), QStringLiteral("Domain")};
    else if (source == u"spellbook")
        kinds = {QStringLiteral("Spellbook"), QStringLiteral("Memorize")};
    if (kinds.isEmpty())
        return;
    cboSEType.Clear();
    for (const QString& kind : kinds)
        cboSEType.AddItem(kind);
    cboSEType.setListIndex(0);
}

void frmSpellListEditor::cboSELevel_Click()
{
    clearLists();
    if (vb::Trim(cboSEClass.Text()).isEmpty() || nSC.Caption() != u"0")
        return;
    level_ = levelOf(cboSELevel.Text());
    refresh();
}

void frmSpellListEditor::cboSEType_Click()
{
    if (vb::Trim(cboSEClass.Text()).isEmpty() || vb::Trim(cboSELevel.Text()).isEmpty())
        return;
    clearLists();
    refresh();
}

void frmSpellListEditor::refresh()
{
    level_ = levelOf(cboSELevel.Text());
    lWarning.setCaption(Hint);
    const QString className = vb::Trim(cboSEClass.Text());
    const QString kind = cboSEType.Text();
    for (int s = 0; s < ClassSlotCount; ++s) {
        ClassSlot& slot = CurrentNPC.ClassSlots[static_cast<size_t>(s)];
        if (vb::Trim(slot.ClassName) != className)
            continue;
        for (const ClassSpell& spell : slot.Spells) {
            if (spell.SpellLevel != level_ || vb::Trim(spell.DisplayName).isEmpty())
                continue;
            if (kind == u"Normal" && spell.DomainCount == 0)
                nSpellList.AddItem(spell.DisplayName);
            else if (kind == u"Spellbook" && spell.InSpellBook == 1)
                nSpellList.AddItem(spell.DisplayName);
            else if (kind == u"Memorize")
                for (int i = 0; i < spell.PreparedCount; ++i)
                    nSpellList.AddItem(spell.DisplayName);
            else if (kind == u"Domain" && spell.DomainCount == 1)
                nSpellList.AddItem(vb::Trim(QString(spell.DisplayName).remove(QStringLiteral("[D]"))));
        }
    }
    for (int s = 0; s < ClassSlotCount; ++s) {
        const ClassSlot& slot = CurrentNPC.ClassSlots[static_cast<size_t>(s)];
        if (vb::Trim(slot.ClassName) != className)
            continue;
        slot_ = s;
        for (const SpellListEntry& entry : slot.ClassSpellList) {
            if (entry.SpellLevel != level_)
                continue;
            const bool domain = entry.Tag == u"Domain";
            if ((kind == u"Normal" && !domain) || kind == u"Spellbook" || (kind == u"Domain" && domain))
                aSpellList.AddItem(entry.SpellName);
        }
        if (kind == u"Memorize") {
            for (const ClassSpell& spell : slot.Spells) {
                if (spell.SpellLevel == level_ && !vb::Trim(spell.DisplayName).isEmpty()
                    && (spell.InSpellBook == 1 || spell.Mastered == 1))
                    aSpellList.AddItem(spell.DisplayName);
            }
        }
    }
    updateCount(slot_, level_, kind, 0);
}

void frmSpellListEditor::updateCount(int slot, int level, const QString& kind, int change)
{
    Count* shown = nullptr;
    if (change != 0) {
        for (Count& record : counts_) {
            if (record.slot == slot && record.level == level && vb::Trim(record.kind) == vb::Trim(kind)) {
                record.count += change;
                shown = &record;
            }
        }
    }
    if (!shown) {
        counts_.push_back({slot, kind, change, level});
        shown = &counts_.back();
    }
    nSC.setCaption(QString::number(shown->count));
}

bool frmSpellListEditor::SE_AddSpell(const QString& spell, int slot, int level, const QString& kind)
{
    ClassSlot& own = CurrentNPC.ClassSlots[static_cast<size_t>(slot)];
    bool added = false;
    if (kind == u"2") {
        for (ClassSpell& record : own.Spells) {
            if (record.SpellLevel == level && vb::Trim(record.DisplayName) == spell) {
                record.PreparedCount = vb::checkedInteger(record.PreparedCount + 1);
                added = true;
            }
        }
        return added;
    }
    for (const SpellTableEntry& entry : SpellTable) {
        if (entry.SpellName != spell)
            continue;
        ClassSpell record;
        record.SpellName = spell;
        record.DisplayName = entry.DisplayName;
        record.Descriptor = entry.Descriptor;
        record.SpellLevel = vb::checkedInteger(level);
        record.TimesTaken = 1;
        if (kind == u"3") {
            record.DomainCount = 1;
            record.DisplayName += QStringLiteral(" [D]");
        }
        if (kind == u"1")
            record.InSpellBook = 1;
        own.Spells.push_back(record);
        added = true;
    }
    return added;
}

void frmSpellListEditor::SE_RemoveSpell(const QString& spell, int slot, int level, const QString&, bool& removed)
{
    removed = true;
    const QString kind = cboSEType.Text();
    for (ClassSpell& record : CurrentNPC.ClassSlots[static_cast<size_t>(slot)].Spells) {
        if (vb::lowerTrim(record.SpellName) != vb::lowerTrim(spell) || record.SpellLevel != level)
            continue;
        if (kind == u"Normal" || kind == u"Domain") {
            if (record.TimesTaken > 1)
                --record.TimesTaken;
            else
                record.DisplayName.clear();
        } else if (kind == u"Spellbook") {
            if (record.PreparedCount > 0) {
                removed = false;
                lWarning.setCaption(BookWarning);
            } else {
                record.DisplayName.clear();
            }
        } else if (kind == u"Memorize") {
            if (record.PreparedCount > 1)
                --record.PreparedCount;
            else
                record.DisplayName.clear();
        }
    }
}

void frmSpellListEditor::Command2_Click()
{
    const QString selection = aSpellList.Text();
    if (vb::Trim(selection).isEmpty())
        return;
    // A name the spell table does not hold changes neither the list nor the count.
    if (!SE_AddSpell(selection, slot_, level_, kindCode(cboSEType.Text())))
        return;
    updateCount(slot_, level_, cboSEType.Text(), -1);
    nSpellList.AddItem(selection);
}

void frmSpellListEditor::Command3_Click()
{
    const int line = nSpellList.ListIndex();
    if (line < 0)
        return;
    bool removed = true;
    SE_RemoveSpell(nSpellList.Text(), slot_, level_, QString(), removed);
    // A refused removal changes neither the list nor the count.
    if (!removed)
        return;
    updateCount(slot_, level_, cboSEType.Text(), 1);
    nSpellList.RemoveItem(line);
}

void frmSpellListEditor::closeEvent(QCloseEvent* event)
{
    SortClassSpellLists();
    event->accept();
}

void registerSpellEditorCommand()
{
    mainWindowParts().addControls.push_back([](QXMain& w) {
        QAction* item = w.menuItem(QStringLiteral("mnuSpellEditor"));
        if (!item)
            return;
        item->setEnabled(true);
        QObject::connect(item, &QAction::triggered, &w, [&w] {
            if (!frmSpellListEditor::anyCaster())
                return;
            auto* editor = new frmSpellListEditor(&w);
            editor->setAttribute(Qt::WA_DeleteOnClose);
            editor->show();
        });
    });
}
