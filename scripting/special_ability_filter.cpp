#include "scripting/special_ability_filter.h"

#include "core/npc_record.h"

#include <QStringList>

namespace {

// typeList: colon list of words looked for in the description (any case);
// optionList: colon list of names (trimmed, any case).
bool allowed(const QString& name, const QString& description, const QString& typeList,
    const QString& optionList)
{
    if (CurrentNPC.NoSQAllowed == 0)
        return true;
    for (const QString& type : typeList.split(u':')) {
        if (!vb::Trim(type).isEmpty() && description.contains(type, Qt::CaseInsensitive))
            return true;
    }
    for (const QString& option : optionList.split(u':')) {
        if (!vb::Trim(option).isEmpty() && vb::sameText(option, name))
            return true;
    }
    return false;
}

} // namespace

bool CheckSA_Allowed(const QString& name, const QString& description)
{
    return allowed(name, description, CurrentNPC.Options.SAType, CurrentNPC.Options.SAOption);
}

bool CheckSQ_Allowed(const QString& name, const QString& description)
{
    return allowed(name, description, CurrentNPC.Options.SQType, CurrentNPC.Options.SQOption);
}
