#include "designer/templates/designer_options_string.h"

#include "platform/forms/check_box.h"
#include "platform/forms/form.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"

#include <QStringList>

namespace {

// String order.
constexpr const char* OptionBoxes[] = {
    "Level1HPMax",      "CheckBackGround", "checkSpellDC", "DebugFile",      "WPNStringOption",      "CompleteSpellBook",
    "CheckQRVNFeats",   "CheckDMG",        "CheckTHA",     "CheckDP",        "CheckPhysicalAspects", "SkillDetailLevel",
    "CheckFeat",        "CheckSynergy",    "CheckACP",     "CheckStat",      "CheckMisc",            "SortTraits",
};
constexpr int BoxCount = sizeof(OptionBoxes) / sizeof(OptionBoxes[0]);

forms::CheckBox& optionBox(const forms::Form& window, int position)
{
    auto* box = window.findControl<forms::CheckBox>(QString::fromLatin1(OptionBoxes[position - 1]));
    if (!box)
        throw vb::VbError(91, QStringLiteral("Object variable not set: %1").arg(QString::fromLatin1(OptionBoxes[position - 1])));
    return *box;
}

void applyField(forms::CheckBox& box, const QStringList& fields, int position)
{
    if (position >= fields.size())
        throw vb::VbError(9, QStringLiteral("Subscript out of range: the designer options hold no box %1").arg(position));
    box.setValue(vb::CInt(fields[position])); // error 380 for a state other than 0, 1 and 2
}

} // namespace

QString GetDesignerOptions(const forms::Form& window)
{
    QString options = QStringLiteral(":");
    for (int position = 1; position <= BoxCount; ++position)
        options += optionBox(window, position).Value() == forms::CheckBox::Checked ? QStringLiteral("1:")
                                                                                  : QStringLiteral("0:");
    return options;
}

void PutDesignerOptions(forms::Form& window, const QString& options, const QString& flag)
{
    const QStringList fields = options.split(u':');
    for (int position = 1; position < BoxCount; ++position)
        applyField(optionBox(window, position), fields, position);
    forms::CheckBox& sortTraits = optionBox(window, BoxCount);
    if (vb::lowerTrim(flag) == u"no")
        sortTraits.setValue(forms::CheckBox::Unchecked);
    else
        applyField(sortTraits, fields, BoxCount);
}
