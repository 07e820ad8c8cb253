#pragma once
// The main window's pick lists in memory, installed while the fake lives.
#include "platform/vb/vb_error.h"
#include "scripting/trait_lists.h"

#include <QStringList>
#include <map>

class FakeTraitLists : public TraitListTargets {
public:
    FakeTraitLists() { setTraitListTargets(this); }
    ~FakeTraitLists() override { setTraitListTargets(nullptr); }

    static QString key(const QString& list, int index)
    {
        return index == NoIndex ? list : QStringLiteral("%1(%2)").arg(list).arg(index);
    }
    QStringList list(const QString& name, int index = NoIndex) const
    {
        const auto found = lists.find(key(name, index));
        return found == lists.end() ? QStringList() : found->second;
    }

    void clearList(const QString& list, int index) override { lists[key(list, index)].clear(); }
    void addToList(const QString& list, int index, const QString& item) override
    {
        lists[key(list, index)] << item;
    }
    void selectFirst(const QString& list, int index) override
    {
        if (this->list(list, index).isEmpty())
            throw vb::VbError(380);
        selected << key(list, index);
    }
    bool listVisible(const QString& list) const override
    {
        return list != u"cboRaceSelection" || raceListVisible;
    }
    QString listText(const QString& list) const override
    {
        return list == u"cboTemplate" ? templateText : QString();
    }

    std::map<QString, QStringList> lists;
    QStringList selected; // lists given a selection, in order
    bool raceListVisible = true;
    QString templateText;
};
