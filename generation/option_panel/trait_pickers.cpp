/*
 * Handles the option panel's trait lists. It rebuilds the race list by category, keeps dividers
 * from staying selected, and fills the advancement and racial-level lists from the race's
 * background tags. Race and template changes both go through followRaceAndTemplate, which rebuilds
 * the paragon choice and then the script questions. Most steps sit in their own passOver, so a
 * failing step leaves later ones to run.
 */
#include "generation/option_panel/trait_pickers.h"

#include "core/text_helpers.h"
#include "generation/option_panel/list_rules.h"
#include "generation/option_panel/paragon_choice.h"
#include "generation/option_panel/pass_over.h"
#include "generation/option_panel/script_questions.h"
#include "generation/window_controls.h"
#include "scripting/trait_catalogue.h"
#include "startup/main_window/option_panel.h"

namespace {

const QString NoneText = QStringLiteral("None");

forms::ComboBox& pickerList(forms::Form& window, const char* name, int index = -1)
{
    return windowControl<forms::ComboBox>(window, name, index);
}

QString raceBackground(forms::Form& window)
{
    return GetTraitBackGround(comboText(window, "cboRaceSelection"), QStringLiteral("Race"));
}

// The list of a race tag ("MA" or "RL"): shown with "None" and the tag's
// entries while the background names the tag, else hidden on row 0.
void fillRaceTagList(forms::Form& window, const char* listName, const char* labelName, const QString& tag)
{
    forms::ComboBox& rows = pickerList(window, listName);
    forms::Control& label = windowControl<forms::Label>(window, labelName);
    const QString background = raceBackground(window);
    // The tag is looked for case-insensitively as "[tag]". Without it, the list is reset to row 0
    // where possible, then disabled and hidden together with its label.
    if (vb::Trim(background).isEmpty() || !background.toLower().contains(u'[' + tag.toLower() + u']')) {
        passOver([&] { rows.setListIndex(0); });
        rows.setEnabled(false);
        rows.setVisible(false);
        label.setVisible(false);
        return;
    }
    rows.setVisible(true);
    label.setVisible(true);
    rows.setEnabled(true);
    rows.Clear();
    rows.AddItem(NoneText);
    // Row 0 is always "None"; non-blank entries follow untrimmed, in tag order.
    for (const QString& piece : TagValue(background, tag).split(u':')) {
        if (!vb::Trim(piece).isEmpty())
            rows.AddItem(piece);
    }
    rows.setListIndex(0);
}

void layoutWhenCategoriesShow(forms::Form& window)
{
    if (windowControl<forms::ComboBox>(window, "cboRaceCat").Visible())
        LayoutOptionControls(window);
}

// The paragon choice and the questions follow the race and the template.
void followRaceAndTemplate(forms::Form& window)
{
    passOver([&] { ParagonMonitor(window); });
    passOver([&] { AdvancedScriptMonitor(window, QString(), QString()); });
}

} // namespace

void cboRaceCat_Click(forms::Form& window)
{
    passOver([&] {
        forms::ComboBox& races = pickerList(window, "cboRaceSelection");
        const QString category = comboText(window, "cboRaceCat");
        const bool everyRace = vb::lowerTrim(category) == u"race";
        races.Clear();
        bool inCategory = false;
        // Races are taken in catalogue order. A "divider" script file opens a section named by the
        // divider with its dashes removed, so "--Elves--" matches the category "Elves". Races
        // after it are added until a divider with another name closes the section. Dividers
        // themselves are added only under "Race".
        for (const TraitRecord& trait : Traits) {
            if (vb::lowerTrim(trait.Kind) != u"race")
                continue;
            if (everyRace)
                races.AddItem(trait.Name);
            else if (vb::lowerTrim(trait.ScriptFile) == u"divider")
                inCategory = vb::Trim(QString(trait.Name).remove(u'-')) == vb::Trim(category);
            else if (inCategory)
                races.AddItem(trait.Name);
        }
        if (races.ListCount() > 0)
            races.setListIndex(0);
    });
}

void cboRaceSelection_Click(forms::Form& window)
{
    // The divider rule runs first, so every lookup below uses the race that ends up selected.
    passOver([&] { StepOffDivider(pickerList(window, "cboRaceSelection"), QStringLiteral("Race")); });
    followRaceAndTemplate(window);
    passOver([&] { fillRaceTagList(window, "cboAdvanced", "Label24", QStringLiteral("MA")); });
    passOver([&] { PresetFromTag(pickerList(window, "cboAlignment"), raceBackground(window), QStringLiteral("Alignment")); });
    passOver([&] { fillRaceTagList(window, "cboRaceLevel", "lblRaceLevel", QStringLiteral("RL")); });
    passOver([&] {
        const QString background = raceBackground(window);
        if (vb::Trim(background).isEmpty())
            return;
        // "No Classes" is ticked only when the Class tag reads "no". A race without a background
        // leaves the box as it is.
        const bool noClasses = vb::lowerTrim(TagValue(background, QStringLiteral("Class"))) == u"no";
        windowControl<forms::CheckBox>(window, "CheckNoClass")
            .setValue(noClasses ? forms::CheckBox::Checked : forms::CheckBox::Unchecked);
    });
    passOver([&] { layoutWhenCategoriesShow(window); });
}

void cboAdvanced_Click(forms::Form& window)
{
    forms::ComboBox& steps = pickerList(window, "cboAdvanced");
    const QString text = steps.Text();
    // Example: "4HD" becomes "4" and is kept, as is "None". Any other row, such as a size entry,
    // moves the selection one row on.
    if (text == NoneText || vb::IsNumeric(vb::Trim(QString(text).remove(QStringLiteral("HD")))))
        return;
    // When the next row cannot be selected, the list goes back to row 0, which fillRaceTagList
    // makes "None".
    if (!passOver([&] { steps.setListIndex(steps.ListIndex() + 1); }))
        passOver([&] { steps.setListIndex(0); });
}

void cboRaceLevel_Click(forms::Form& window)
{
    forms::ComboBox& levels = pickerList(window, "cboRaceLevel");
    // A hidden list is left alone whatever its text.
    if (levels.Visible() && !vb::IsNumeric(levels.Text()))
        passOver([&] { levels.setListIndex(0); });
}

void cboTemplate_Click(forms::Form& window)
{
    passOver([&] {
        forms::ComboBox& templates = pickerList(window, "cboTemplate");
        // "None", in any case, skips the divider rule.
        if (templates.Text().toLower() != u"none")
            StepOffDivider(templates, QStringLiteral("Template"));
    });
    followRaceAndTemplate(window);
    passOver([&] { layoutWhenCategoriesShow(window); });
}

void cboRegion_Change(forms::Form& window)
{
    passOver([&] { StepOffDivider(pickerList(window, "cboRegion"), QStringLiteral("Region")); });
}

void cboProfession_Click(forms::Form& window)
{
    passOver([&] { StepOffDivider(pickerList(window, "cboProfession"), QStringLiteral("Profession")); });
}

void cboDomainSelection_Click(forms::Form& window, int index)
{
    passOver([&] {
        // Only the list just changed is reset, so the other list keeps its domain.
        if (comboText(window, "cboDomainSelection", 0) == comboText(window, "cboDomainSelection", 1))
            pickerList(window, "cboDomainSelection", index).setListIndex(0);
    });
}
