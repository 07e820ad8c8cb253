#include "designer/spells/domain_scripts.h"

#include "core/files/files.h"
#include "core/files/paths.h"
#include "designer/designer_object.h"
#include "designer/designer_neighbours.h"
#include "equipment/equipment_object.h"
#include "scripting/npc_object.h"
#include "scripting/trait_catalogue.h"

#include <QFileInfo>

vbs::Engine& DomainScripts::engine()
{
    if (engine_)
        return *engine_;
    engine_ = std::make_unique<vbs::Engine>();
    engine_->setLanguage(QStringLiteral("VBScript"));
    engine_->reset();
    engine_->addObject(QStringLiteral("NPC"), NPCRef());
    if (designerNeighbours().Weapons)
        engine_->addObject(QStringLiteral("Weapons"), designerNeighbours().Weapons());
    engine_->addObject(QStringLiteral("Designer"), DesignerRef());
    engine_->addObject(QStringLiteral("Equipment"), EquipmentRef());
    return *engine_;
}

void DomainScripts::run(const QString& domain)
{
    const QString name = vb::Trim(domain);
    const QString path = paths::confined(paths::rulesFolder(), GetTraitScriptName(name, QStringLiteral("Domain")));
    vbs::Engine& scripts = engine();
    if (!addedFiles_.contains(path)) {
        scripts.addCode(ReadWholeFile(path), QFileInfo(path).fileName());
        addedFiles_.insert(path);
    }
    vb::Variant slot(slot_);
    vb::Variant* args[] = {&slot};
    scripts.run(name + QStringLiteral("DomainScript"), args);
}
