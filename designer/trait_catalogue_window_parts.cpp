/*
 * Connects the trait catalogue to whichever main window is loaded. An adapter forwards the
 * loader's list operations to FormTraitLists of the current QXMain instance, and registration
 * installs it along with the TraitEntries and LoadTraits slots. The adapter holds no window and
 * looks up the instance on every call.
 */
#include "designer/trait_catalogue_window_parts.h"

#include "designer/form_trait_lists.h"
#include "designer/trait_loader.h"
#include "scripting/trait_catalogue.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"

namespace {

// The pick lists of the loaded main window; nothing while none is loaded.
class MainWindowTraitLists : public TraitListTargets {
public:
    void clearList(const QString& list, int index) override
    {
        if (QXMain* window = QXMain::instance())
            FormTraitLists(*window).clearList(list, index);
    }
    void addToList(const QString& list, int index, const QString& item) override
    {
        if (QXMain* window = QXMain::instance())
            FormTraitLists(*window).addToList(list, index, item);
    }
    void selectFirst(const QString& list, int index) override
    {
        if (QXMain* window = QXMain::instance())
            FormTraitLists(*window).selectFirst(list, index);
    }
    // With no window loaded a list counts as visible, while listText gives an empty string.
    bool listVisible(const QString& list) const override
    {
        QXMain* window = QXMain::instance();
        return !window || FormTraitLists(*window).listVisible(list);
    }
    QString listText(const QString& list) const override
    {
        QXMain* window = QXMain::instance();
        return window ? FormTraitLists(*window).listText(list) : QString();
    }
};

std::vector<TraitListEntry> traitListEntries()
{
    std::vector<TraitListEntry> entries;
    for (const TraitRecord& trait : Traits)
        entries.push_back({trait.Name, trait.Kind, trait.ScriptFile});
    return entries;
}

} // namespace

void registerTraitCatalogueWindowParts()
{
    // Static, so the pointer handed to setTraitListTargets stays valid after registration returns.
    static MainWindowTraitLists lists;
    setTraitListTargets(&lists);
    MainWindowParts& parts = mainWindowParts();
    parts.TraitEntries = traitListEntries;
    parts.LoadTraits = [](QXMain&, const QString& fileName) { LoadTraits(fileName); };
}
