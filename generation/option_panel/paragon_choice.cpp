/*
 * Keeps the paragon choice list and the paragon level list in step with the race and template
 * lists. ParagonMonitor rebuilds the choice from the trait catalogue and shows or hides both
 * lists; cboParagonDetail_Click then fills the level list from the chosen paragon's background.
 * Each window step runs inside passOver, so a missing control or a row that cannot be selected
 * ends only that step.
 */
#include "generation/option_panel/paragon_choice.h"

#include "core/text_helpers.h"
#include "generation/option_panel/pass_over.h"
#include "generation/window_controls.h"
#include "scripting/trait_catalogue.h"

namespace {

const QString NotApplicable = QStringLiteral("N/A");

forms::ComboBox& choiceList(forms::Form& window) { return windowControl<forms::ComboBox>(window, "cboParagonDetail"); }
forms::ComboBox& levelList(forms::Form& window) { return windowControl<forms::ComboBox>(window, "cboParagon"); }

// "[PL]" without a "[/PL]" after it.
bool unclosedLevels(const QString& background)
{
    const int open = background.indexOf(QStringLiteral("[PL]"));
    return open >= 0 && background.indexOf(QStringLiteral("[/PL]"), open) < 0;
}

// Example: a background holding "[PL]1: :3[/PL]" gives the rows "1" and "3", with "1" selected.
// Blank pieces are skipped and kept pieces are trimmed. An unclosed tag returns before Clear, so
// the old rows stay.
void fillLevels(forms::ComboBox& levels, const QString& background)
{
    if (unclosedLevels(background))
        return;
    const QString value = TagValue(background, QStringLiteral("PL"));
    levels.Clear();
    if (vb::Trim(value).isEmpty()) {
        levels.AddItem(NotApplicable);
    } else {
        for (const QString& piece : value.split(u':')) {
            if (!vb::Trim(piece).isEmpty())
                levels.AddItem(vb::Trim(piece));
        }
    }
    if (levels.ListCount() > 0)
        levels.setListIndex(0);
}

} // namespace

void ParagonMonitor(forms::Form& window)
{
    passOver([&] {
        forms::ComboBox& choice = choiceList(window);
        choice.Clear();
        choice.AddItem(QStringLiteral("Paragon"));
        choice.setListIndex(0);
    });
    // Set during the catalogue scan; it decides below whether both lists are shown, or are reset
    // and hidden.
    bool offered = false;
    passOver([&] {
        const QString race = vb::lowerTrim(comboText(window, "cboRaceSelection"));
        const QString templ = vb::lowerTrim(comboText(window, "cboTemplate"));
        forms::ComboBox& choice = choiceList(window);
        // Only traits flagged "y" in RPAFlag count. Kind and name are matched case-insensitively
        // after trimming, so a race and a template can each add a row.
        for (const TraitRecord& trait : Traits) {
            if (vb::lowerTrim(trait.RPAFlag) != u"y")
                continue;
            const QString kind = vb::lowerTrim(trait.Kind);
            const QString name = vb::lowerTrim(trait.Name);
            if ((kind == u"race" && name == race) || (kind == u"template" && name == templ)) {
                choice.AddItem(trait.Name);
                offered = true;
            }
        }
    });
    if (!offered) {
        // Before hiding, the level list goes back to row 0 and the choice to its first row, so no
        // earlier paragon stays selected behind the hidden lists.
        passOver([&] { levelList(window).setListIndex(0); });
        passOver([&] {
            forms::ComboBox& choice = choiceList(window);
            choice.setListIndex(0);
            choice.setEnabled(false);
            choice.setVisible(false);
        });
        passOver([&] { levelList(window).setVisible(false); });
        return;
    }
    passOver([&] {
        forms::ComboBox& choice = choiceList(window);
        choice.setEnabled(true);
        choice.setVisible(true);
        levelList(window).setVisible(true);
    });
}

void cboParagonDetail_Click(forms::Form& window)
{
    passOver([&] {
        forms::ComboBox& levels = levelList(window);
        const QString chosen = choiceList(window).Text();
        // The "N/A" row leaves the level list on its first row and disabled, and no background is
        // looked up.
        if (chosen == NotApplicable) {
            if (levels.ListCount() > 0)
                levels.setListIndex(0);
            levels.setEnabled(false);
            return;
        }
        levels.setEnabled(true);
        // The chosen name is looked up as a trait of kind "Paragon".
        const QString background = GetTraitBackGround(chosen, QStringLiteral("Paragon"));
        if (!vb::Trim(background).isEmpty())
            fillLevels(levels, background);
    });
}
