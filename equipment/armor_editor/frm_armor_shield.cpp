#include "equipment/armor_editor/frm_armor_shield.h"

#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "equipment/armor_table.h"
#include "equipment/equipment_neighbours.h"
#include "equipment/possessions.h"
#include "platform/forms/control_events.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <algorithm>
#include <optional>

namespace {

constexpr vb::Integer None = -99;

// A box's number; empty, text and numbers beyond 16 bits give nothing.
std::optional<vb::Integer> number(const QString& text)
{
    const std::optional<double> value = vb::parseNumber(text);
    if (!value || vb::roundHalfEven(*value) < -32768 || vb::roundHalfEven(*value) > 32767)
        return std::nullopt;
    return vb::toInteger(*value);
}

const ArmorItem* tableRow(int row)
{
    if (row < 0 || row >= static_cast<int>(ArmorTable.size()))
        return nullptr;
    return &ArmorTable[static_cast<size_t>(row)];
}

// Masterwork and magic items lessen a penalty by one.
vb::Integer penaltyAdded(vb::Integer penalty, vb::Integer quality)
{
    if (penalty == None)
        return 0;
    return quality >= 1 && penalty != 0 ? penalty + 1 : penalty;
}

template <class T>
T& make(frmArmorShield& form, const char* name, int left, int top, int width, int height)
{
    T& control = form.add<T>(QString::fromLatin1(name));
    control.Move(left, top, width, height);
    return control;
}

void caption(frmArmorShield& form, const char* name, const QString& text, int left, int top, int width,
             int height = 255)
{
    make<forms::Label>(form, name, left, top, width, height).setCaption(text);
}

bool isMasterworkName(const QString& name)
{
    const QString lower = name.toLower();
    return lower.contains(QStringLiteral("mwk")) || lower.contains(QStringLiteral("masterwork"));
}

} // namespace

frmArmorShield::frmArmorShield(QWidget* parent)
    : QDialog(parent),
      forms::Form(this),
      armor{&make<forms::ListBox>(*this, "lstArmor", 0, 480, 1845, 1335), // "Studded Leather" whole
            &make<forms::CheckBox>(*this, "cMWKArmor", 240, 1920, 1335, 255),
            &make<forms::CheckBox>(*this, "cMagicArmor", 240, 2160, 1335, 255),
            &make<forms::TextBox>(*this, "Text1", 120, 3240, 2775, 315),
            &make<forms::TextBox>(*this, "Text2", 3000, 3240, 855, 315),
            &make<forms::TextBox>(*this, "Text3", 3960, 3240, 615, 315),
            QStringLiteral("Armor")},
      // Wide enough for "Heavy wooden shield" beside the list's scroll bar.
      shield{&make<forms::ListBox>(*this, "lstShield", 4320, 480, 2325, 1335),
             &make<forms::CheckBox>(*this, "cMWKShield", 4560, 1920, 1335, 255),
             &make<forms::CheckBox>(*this, "cMagicShield", 4560, 2160, 1335, 255),
             &make<forms::TextBox>(*this, "Text4", 120, 3600, 2775, 315),
             &make<forms::TextBox>(*this, "Text5", 3000, 3600, 855, 315),
             &make<forms::TextBox>(*this, "Text6", 3960, 3600, 615, 315),
             QStringLiteral("Shield")},
      LoadArmor(make<forms::CommandButton>(*this, "LoadArmor", 4680, 3240, 1335, 315)),
      LoadShield(make<forms::CommandButton>(*this, "LoadShield", 4680, 3600, 1335, 315)),
      Command1(make<forms::CommandButton>(*this, "Command1", 960, 3960, 1215, 375)),
      Command2(make<forms::CommandButton>(*this, "Command2", 4320, 3960, 1215, 375))
{
    setCaption(QStringLiteral("NPC Edit: Modify Armor/Shield "));
    resize(forms::twipsToPixels(6750), forms::twipsToPixels(4500));
    caption(*this, "Label1", QStringLiteral("Armors"), 120, 120, 1335);
    caption(*this, "Label2", QStringLiteral("Shields"), 4080, 120, 1335);
    caption(*this, "Label7",
            QStringLiteral("Modify Armor and Shield is an advanced feature, you need to make sure the name is how you "
                           "wish it to be displayed in the stat block.  Based on the information you give, the check "
                           "boxes will be modified to match the item's details in question."),
            1920, 480, 2295, 2370); // down to the column heads, beside "NPC Equipment": the whole notice
    findControl<forms::Label>(QStringLiteral("Label7"))->label()->setWordWrap(true);
    // The notice stands apart from the two lists and above the edit rows.
    add<forms::Line>(QStringLiteral("Line1")).setPoints(1860, 480, 1860, 2850);
    add<forms::Line>(QStringLiteral("Line2")).setPoints(4260, 480, 4260, 2850);
    add<forms::Line>(QStringLiteral("Line3")).setPoints(1860, 2850, 4260, 2850);
    caption(*this, "Label3", QStringLiteral("NPC Equipment"), 120, 2520, 1695);
    caption(*this, "Label4", QStringLiteral("Name"), 120, 2880, 1335);
    caption(*this, "Label5", QStringLiteral("Default AC"), 2760, 2880, 1095);
    caption(*this, "Label6", QStringLiteral("AC Mod"), 3840, 2880, 855);
    for (Item* item : {&armor, &shield}) {
        item->masterwork->setCaption(QStringLiteral("Masterwork"));
        item->magic->setCaption(QStringLiteral("Enchanted"));
    }
    LoadArmor.setCaption(QStringLiteral("Load Armor"));
    LoadShield.setCaption(QStringLiteral("Load Shield"));
    Command1.setCaption(QStringLiteral("Close"));
    Command2.setCaption(QStringLiteral("Apply"));

    wire(armor);
    wire(shield);
    LoadArmor.Click = [this] { loadFromText(armor, QGuiApplication::clipboard()->text()); };
    LoadShield.Click = [this] { loadFromText(shield, QGuiApplication::clipboard()->text()); };
    Command1.Click = [this] { close(); };
    Command2.Click = [this] { Command2_Click(); };
    Form_Load();
}

void frmArmorShield::wire(Item& item)
{
    item.name->Change = [&item] { item.masterwork->setValue(isMasterworkName(item.name->Text()) ? 1 : 0); };
    item.defaultAC->Change = [&item] {
        if (!number(vb::Trim(item.defaultAC->Text())))
            item.defaultAC->setText(QStringLiteral("0"));
    };
    item.acModifier->Change = [&item] {
        item.magic->setValue(0);
        const QString text = vb::Trim(item.acModifier->Text());
        if (text.isEmpty())
            return;
        const auto value = number(text);
        if (!value)
            item.acModifier->setText(QStringLiteral("0"));
        else if (*value >= 1)
            item.magic->setValue(1);
    };
    // The magic box follows the AC modifier, never the user.
    item.magic->Click = [&item] {
        const QString text = item.acModifier->Text();
        item.magic->setValue(text == u"0" || text.isEmpty() ? 0 : 1);
    };
    forms::onDoubleClick(*item.list, [this, &item] { list_DblClick(item); });
}

void frmArmorShield::Form_Load()
{
    for (Item* item : {&armor, &shield}) {
        item->list->Clear();
        item->list->AddItem(QStringLiteral("None"));
        item->row = item->wornRow = -1;
        item->quality = 0;
        for (forms::TextBox* box : {item->name, item->defaultAC, item->acModifier})
            box->setText(QString());
        item->defaultAC->setText(QStringLiteral("0"));
    }
    for (const ArmorItem& row : ArmorTable) {
        if (row.ArmorType >= 0 && row.ArmorType <= 3)
            armor.list->AddItem(row.Name);
        else if (row.ArmorType == ShieldArmorType)
            shield.list->AddItem(row.Name);
    }
    for (const NPCArmor& worn : CurrentNPC.ArmorItems) {
        const QString type = vb::lowerTrim(worn.Type);
        Item* item = type == u"armor" ? &armor : type == u"shield" ? &shield : nullptr;
        if (!item)
            continue;
        // An ID that names no table row is nothing worn.
        const auto id = number(worn.ID);
        item->wornRow = id && tableRow(*id) ? *id : -1;
        item->name->setText(PlainItemName(worn.Name));
        item->defaultAC->setText(QString::number(worn.DefaultAC));
        item->acModifier->setText(QString::number(worn.EnhancedAC));
        if (worn.EnhancedAC > 0) {
            item->magic->setValue(1);
            item->quality = 2;
        }
    }
    for (Item* item : {&armor, &shield}) {
        if (isMasterworkName(item->name->Text())) {
            item->masterwork->setValue(1);
            item->quality = 1;
        }
        const ArmorItem* row = tableRow(item->wornRow);
        item->wornPenalty = row ? penaltyAdded(row->CheckPenalty, item->quality) : 0;
        item->wornLimit = row ? row->MaxDexBonus : None;
    }
}

void frmArmorShield::list_DblClick(Item& item)
{
    const QString entry = item.list->Text();
    if (entry == u"None") {
        item.name->setText(QString());
        item.defaultAC->setText(QStringLiteral("0"));
        item.acModifier->setText(QStringLiteral("0"));
        item.row = -1;
    } else {
        for (size_t i = 0; i < ArmorTable.size(); ++i) {
            if (ArmorTable[i].Name != entry)
                continue;
            item.name->setText(ArmorTable[i].Name);
            item.defaultAC->setText(QString::number(ArmorTable[i].ArmorBonus));
            item.acModifier->setText(QStringLiteral("0"));
            item.row = static_cast<int>(i);
        }
    }
    item.pasted.clear();
    item.masterwork->setValue(0);
    item.magic->setValue(0);
}

void frmArmorShield::loadFromText(Item& item, const QString& text)
{
    item.pasted = text;
    const QString base = vb::lowerTrim(TagValue(text, QStringLiteral("Base")));
    QString name = TagValue(text, QStringLiteral("Name"));
    if (vb::Trim(name).isEmpty())
        name = TagValue(text, QStringLiteral("Item"));
    const QString quality = TagValue(text, QStringLiteral("Quality"));
    bool matched = false;
    for (size_t i = 0; i < ArmorTable.size(); ++i) {
        if (vb::lowerTrim(ArmorTable[i].Name) != base)
            continue;
        matched = true;
        item.name->setText(PlainItemName(name));
        item.defaultAC->setText(QString::number(ArmorTable[i].ArmorBonus));
        if (number(quality)) {
            item.acModifier->setText(quality);
            item.magic->setValue(1);
        } else {
            item.acModifier->setText(QStringLiteral("0"));
        }
        item.masterwork->setValue(1);
        item.row = static_cast<int>(i);
    }
    if (!matched)
        item.pasted.clear();
}

void frmArmorShield::applyItem(Item& item)
{
    const QString kind = item.kind.toLower();
    const QString info = TagValue(item.pasted, QStringLiteral("Info"));
    if (vb::Trim(item.name->Text()).isEmpty()) {
        for (Possession& p : CurrentNPC.Possessions) {
            if (vb::lowerTrim(p.Category) == kind)
                p.Name.clear();
        }
        for (NPCArmor& a : CurrentNPC.ArmorItems) {
            if (vb::lowerTrim(a.Type) == kind) {
                a.Name.clear();
                a.EnhancedAC = a.DefaultAC = 0;
            }
        }
        item.wornRow = -1;
        item.wornPenalty = 0;
        item.wornLimit = None;
        return;
    }
    item.quality = item.magic->Value() == 1 ? 2 : item.masterwork->Value() == 1 ? 1 : 0;
    if (item.row == -1)
        item.row = item.wornRow;
    const QString name = item.name->Text();
    const QString shown = item.quality == 2 ? ItalicizeTrimmed(name) : name;
    // An empty AC-modifier box counts 0.
    const vb::Integer modifier = number(item.acModifier->Text()).value_or(0);
    const vb::Integer base = number(item.defaultAC->Text()).value_or(0);
    bool renamed = false;
    for (Possession& p : CurrentNPC.Possessions) {
        if (vb::lowerTrim(p.Category) == kind) {
            p.Name = shown;
            p.Text = info;
            renamed = true;
        }
    }
    for (NPCArmor& a : CurrentNPC.ArmorItems) {
        if (vb::lowerTrim(a.Type) == kind) {
            a.Name = name;
            a.EnhancedAC = modifier;
            a.DefaultAC = base;
            a.ID = QString::number(item.row);
        }
    }
    if (!renamed) {
        NPCArmor added;
        added.Type = item.kind;
        added.EnhancedAC = modifier;
        added.DefaultAC = base;
        added.Source = item.kind;
        added.FlagText = QStringLiteral("No");
        added.Name = name;
        added.ID = QString::number(item.row);
        if (equipmentNeighbours().ModifyAC)
            equipmentNeighbours().ModifyAC(added, QStringLiteral("Replace"));
        AddPossession(shown, item.kind, QString(), info);
    }

    // Penalty and limit: the pasted tags where they are numbers, else the row's;
    // no row adds nothing.
    const ArmorItem* row = tableRow(item.row);
    vb::Integer penalty = row ? row->CheckPenalty : None;
    vb::Integer limit = row ? row->MaxDexBonus : None;
    if (!vb::Trim(item.pasted).isEmpty()) {
        penalty = number(TagValue(item.pasted, QStringLiteral("ACP"))).value_or(penalty);
        limit = number(TagValue(item.pasted, QStringLiteral("MDB"))).value_or(limit);
    }
    const vb::Integer added = penaltyAdded(penalty, item.quality);
    if (penalty != None)
        CurrentNPC.ACP = CurrentNPC.ACP == None ? added : static_cast<vb::Integer>(CurrentNPC.ACP + added);
    item.wornRow = item.row;
    item.wornPenalty = added;
    item.wornLimit = limit;
}

void frmArmorShield::Command2_Click()
{
    // The items worn now (at opening or from the last "Apply") are taken off first.
    for (Item* item : {&armor, &shield}) {
        if (item->wornPenalty != 0 && CurrentNPC.ACP != None)
            CurrentNPC.ACP = static_cast<vb::Integer>(CurrentNPC.ACP - item->wornPenalty);
        item->wornPenalty = 0;
    }
    applyItem(armor);
    applyItem(shield);
    // The Dexterity limit is the smallest limit worn.
    vb::Integer limit = None;
    for (const Item* item : {&armor, &shield}) {
        if (item->wornLimit != None)
            limit = limit == None ? item->wornLimit : std::min(limit, item->wornLimit);
    }
    CurrentNPC.MaxDex = limit;
}

void registerArmorShieldCommand()
{
    mainWindowParts().addControls.push_back([](QXMain& w) {
        QAction* item = w.menuItem(QStringLiteral("mnuArmorShield"));
        if (!item)
            return;
        item->setEnabled(true);
        QObject::connect(item, &QAction::triggered, &w, [&w] {
            frmArmorShield editor(&w);
            editor.exec();
        });
    });
}
