#include "platform/forms/forms.h"
#include "startup/main_window/main_window_panels.h"
#include "startup/main_window/panel_helpers.h"

namespace {
// A column at the window's right edge, beside the class tabs; the notice
// below its last row has room to grow down to the stat block.
constexpr int CaptionLeft = 6900;
constexpr int CaptionWidth = 915;
constexpr int ListLeft = CaptionLeft + CaptionWidth;
constexpr int ListWidth = 1380;
constexpr int Spacing = 270;

int rowTop(int row) { return 60 + row * Spacing; }

template <class T>
T& row(forms::Form& w, QWidget* page, int row, const QString& caption, const QString& name, int index = -1)
{
    panel::caption(page, caption, CaptionLeft, rowTop(row), CaptionWidth);
    return panel::place<T>(w, name, page, index, ListLeft, rowTop(row), ListWidth, panel::RowHeight);
}
} // namespace

void AddCharacterOptionsPanel(forms::Form& w, QWidget* page)
{
    row<forms::ComboBox>(w, page, 0, QStringLiteral("Hit Points"), QStringLiteral("cboHPType"));
    row<forms::ComboBox>(w, page, 1, QStringLiteral("Abilities"), QStringLiteral("cboStatType"));
    row<forms::TextBox>(w, page, 2, QStringLiteral("Wealth"), QStringLiteral("txtWealth"));
    row<forms::ComboBox>(w, page, 3, QStringLiteral("Wealth CR"), QStringLiteral("cboWealthCRMod"));
    // Under the wealth level's modifier: ticked, racial and modifier hit dice
    // count towards the wealth level too.
    panel::checkBox(w, QStringLiteral("CreatureCR"), page, QStringLiteral("Monster CR"), ListLeft, rowTop(4), ListWidth);
    row<forms::ComboBox>(w, page, 5, QStringLiteral("Domain"), QStringLiteral("cboDomainSelection"), 0);
    row<forms::ComboBox>(w, page, 6, QStringLiteral("Domain"), QStringLiteral("cboDomainSelection"), 1);
    panel::checkBox(w, QStringLiteral("CheckNoClass"), page, QStringLiteral("No Classes"), CaptionLeft, rowTop(7),
                    CaptionWidth + ListWidth);
    panel::place<forms::Label>(w, QStringLiteral("QualityLabel"), page, -1, CaptionLeft, rowTop(8),
                               CaptionWidth + ListWidth, panel::RowHeight);
}
