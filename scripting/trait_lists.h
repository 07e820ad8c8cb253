#pragma once
// The main window's pick lists that the trait catalogue fills and reads, by
// control name: "cboRegion", "cboRaceCat", "cboRaceSelection", "cboProfession",
// "cboTemplate", "cboClassSelection" (a control array, index 0 to 7),
// "cboBloodline", "cboStatBlockFormat" and the list box "iScriptOptions".
// The main window installs itself; tests install a double.
#include <QString>

class TraitListTargets {
public:
    static constexpr int NoIndex = -1; // a list that is not part of a control array

    virtual ~TraitListTargets() = default;
    virtual void clearList(const QString& list, int index) = 0;
    virtual void addToList(const QString& list, int index, const QString& item) = 0;
    // Selects entry 0, running the list's click handling; error 380 when the list is empty.
    virtual void selectFirst(const QString& list, int index) = 0;
    virtual bool listVisible(const QString& list) const = 0;
    virtual QString listText(const QString& list) const = 0;
};

// Installs the lists (not owned); nullptr when there is no main window.
void setTraitListTargets(TraitListTargets* targets);
TraitListTargets* traitListTargets();
