#include "statblock_output/presentation/listed_characters.h"

#include "core/creature.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "platform/forms/list_box.h"
#include "statblock_output/lines/output_neighbours.h"
#include "statblock_output/presentation/main_window_access.h"

#include <QHash>

namespace {

constexpr int BloodlineSlot = 9;

QHash<QString, ListedCharacter>& listed()
{
    static QHash<QString, ListedCharacter> characters;
    return characters;
}

} // namespace

ListedCharacter CurrentCharacter(vb::Integer index)
{
    ListedCharacter character;
    character.creatureIndex = index;
    character.name = CurrentNPC.NPCName.Name;
    character.background = CurrentNPC.BackGroundProfession;
    character.physical = CurrentNPC.NPCPhysical;
    character.bloodline = CurrentNPC.ClassSlots[BloodlineSlot].ClassName;
    const bool hasRecord = index >= 0 && static_cast<std::size_t>(index) < Creatures.size();
    if (hasRecord && !vb::Trim(CreatureRecord(index)->skills).isEmpty())
        character.skills = neighbour(statBlockOutputNeighbours().DisplaySkillBlock, "DisplaySkillBlock")(index, true);
    return character;
}

void RememberListedCharacter(const QString& line, const ListedCharacter& character)
{
    listed().insert(line, character);
}

void ForgetListedCharacters() { listed().clear(); }

ListedCharacter SelectedCharacter()
{
    QXMain* window = QXMain::instance();
    const auto* list = window ? window->findControl<forms::ListBox>(QStringLiteral("StatBlockList")) : nullptr;
    const auto found = list ? listed().constFind(list->Text()) : listed().constEnd();
    return found != listed().constEnd() ? *found : CurrentCharacter(CreatureIndex);
}
