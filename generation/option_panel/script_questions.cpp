/*
 * Places the "Q" tag questions of traits into eight label-and-list slots, and later turns the
 * shown slots into records for the rule scripts. AdvancedScriptMonitor hides every slot and calls
 * Qhandler once per matching trait, passing the next free slot index from one call to the next.
 * Qhandler splits the tag into questions and hands each to placeQuestion. A slot counts as taken
 * while its label is visible; that is the only state these calls share with ASO_TDS_Link.
 */
#include "generation/option_panel/script_questions.h"

#include "core/colon_lists.h"
#include "core/text_helpers.h"
#include "designer/text_data_store.h"
#include "generation/option_panel/pass_over.h"
#include "generation/window_controls.h"
#include "platform/vb/same_lower.h"
#include "scripting/trait_catalogue.h"

#include <QStringList>

namespace {

constexpr int SlotCount = 8;
constexpr int AdvancedOptionsTab = 2;

forms::Label& slotLabel(const forms::Form& window, int slot)
{
    return windowControl<forms::Label>(window, "LblScriptQ", slot);
}
forms::ComboBox& slotList(const forms::Form& window, int slot)
{
    return windowControl<forms::ComboBox>(window, "cboScriptQ", slot);
}

QStringList nonBlankItems(const QString& question)
{
    QStringList items;
    for (const QString& item : question.split(u':')) {
        if (!vb::Trim(item).isEmpty())
            items << item;
    }
    return items;
}

// The slot takes the items: the first is the caption when the slot is free,
// every other item an answer.
void placeQuestion(forms::Form& window, int slot, const QStringList& items)
{
    // Example: the items "Size?", "Small", "Large" on a free slot give the caption "Size?" and the
    // answers Small and Large, with Small selected. The list is cleared only when the caption is
    // set.
    forms::Label& label = slotLabel(window, slot);
    forms::ComboBox& list = slotList(window, slot);
    for (const QString& item : items) {
        if (!label.Visible()) {
            label.setCaption(item);
            label.setVisible(true);
            list.Clear();
        } else {
            list.AddItem(item);
            list.setVisible(true);
        }
    }
    list.setListIndex(0);
}

// The text of the tag, which must be closed when it is opened.
QString closedTagValue(const QString& text, const QString& tag)
{
    const QString open = u'[' + tag + u']';
    const int start = text.indexOf(open);
    // An open tag without a closing one raises error 5 instead of returning text.
    if (start >= 0 && text.indexOf(QStringLiteral("[/") + tag + u']', start) < 0)
        throw vb::VbError(5, QStringLiteral("Invalid procedure call or argument: the tag %1 is not closed").arg(open));
    return TagValue(text, tag);
}

QString answer(const forms::ComboBox& list)
{
    // The text is lowercased but not trimmed before it is compared with "random".
    if (list.Text().toLower() != u"random")
        return vb::Trim(list.Text());
    // Example: the rows None, Random, Red and Blue give ":Red:Blue:", from which RandomPick draws.
    QString choices = QStringLiteral(":");
    for (int row = 0; row < list.ListCount(); ++row) {
        const QString entry = list.List(row).toLower();
        if (entry != u"none" && entry != u"random")
            choices += list.List(row) + u':';
    }
    return RandomPick(choices);
}

} // namespace

void AdvancedScriptMonitor(forms::Form& window, const QString& name, const QString& kind)
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        passOver([&] { slotLabel(window, slot).setVisible(false); });
        passOver([&] { slotList(window, slot).setVisible(false); });
    }
    QString race;
    QString templ;
    passOver([&] { race = comboText(window, "cboRaceSelection"); });
    passOver([&] { templ = comboText(window, "cboTemplate"); });
    const QString otherName = name;
    const QString otherKind = kind;
    const bool otherNamed = !vb::Trim(otherName).isEmpty();
    vb::Integer counter = 0;
    // The size is read again on every pass, since the catalogue may change during a question's
    // script.
    for (std::size_t i = 0; i < Traits.size(); ++i) {
        // Copies: a question's script may reload the catalogue.
        const QString traitName = Traits[i].Name;
        const QString traitKind = Traits[i].Kind;
        passOver([&] {
            // Race is tried first, then template, then the named trait, so each trait places its
            // questions at most once. counter carries the next free slot into the next call.
            if (vb::sameLowerTrim(traitName, race) && vb::sameLowerTrim(traitKind, u"race"))
                counter = Qhandler(window, vb::Trim(race), QStringLiteral("Race"), counter);
            else if (vb::sameLowerTrim(traitName, templ) && vb::sameLowerTrim(traitKind, u"template"))
                counter = Qhandler(window, vb::Trim(templ), QStringLiteral("Template"), counter);
            else if (otherNamed && vb::sameLowerTrim(traitName, otherName) && vb::sameLowerTrim(traitKind, otherKind))
                counter = Qhandler(window, vb::Trim(otherName), otherKind, counter);
        });
    }
}

vb::Integer Qhandler(forms::Form& window, const QString& name, const QString& kind, vb::Integer index)
{
    const QString background = GetTraitBackGround(name, kind);
    if (vb::Trim(background).isEmpty())
        return index;
    const QString questions = TagValue(background, QStringLiteral("Q"));
    if (vb::Trim(questions).isEmpty())
        return index;
    // Example: "Color:Red:Blue|Size:Small:Large" from index 0 fills slots 0 and 1 and returns 2.
    for (const QString& question : questions.split(u'|')) {
        const QStringList items = nonBlankItems(question);
        if (items.isEmpty())
            continue;
        // Past the eighth slot, or on a free slot with a question lacking answers, the rest of
        // this trait's questions are dropped.
        if (index < 0 || index >= SlotCount)
            break;
        const bool freeSlot = !slotLabel(window, index).Visible();
        if (freeSlot && items.size() < 2)
            break;
        // If placement fails, the slot's label is hidden when the slot was free, so a half-placed
        // question does not hold the slot. The trait's remaining questions are dropped.
        if (!passOver([&] { placeQuestion(window, index, items); })) {
            if (freeSlot)
                passOver([&] { slotLabel(window, index).setVisible(false); });
            break;
        }
        ++index;
        passOver([&] { windowControl<forms::TabStrip>(window, "SSTab3").setTab(AdvancedOptionsTab); });
    }
    return index;
}

void ASO_TDS_Link(const forms::Form& window)
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        const forms::Label& label = slotLabel(window, slot);
        if (label.Visible())
            AddTDS(QStringLiteral("NPCQ"), label.Caption(), answer(slotList(window, slot)));
    }
}

void ResolveAdvancedTag(const forms::Form& window)
{
    const QString background = GetTraitBackGround(comboText(window, "cboRaceSelection"), QStringLiteral("Race"));
    if (vb::Trim(background).isEmpty() || !background.toLower().contains(QStringLiteral("[ma]")))
        return;
    const QString picked = comboText(window, "cboAdvanced");
    const QString sizeMark = QStringLiteral("Size-");
    QString size;
    // Example: "Size-Large:4HD:8HD:Size-Huge:12HD" with 8HD chosen records "Large". A step before
    // any Size- entry records an empty size. Entries are compared untrimmed.
    for (const QString& entry : closedTagValue(background, QStringLiteral("MA")).split(u':')) {
        if (vb::Trim(entry).isEmpty())
            continue;
        if (entry == picked)
            AddTDS(QStringLiteral("Advanced Size"), QStringLiteral("NPC"), QString(size).remove(sizeMark));
        else if (entry.contains(sizeMark))
            size = entry;
    }
}
