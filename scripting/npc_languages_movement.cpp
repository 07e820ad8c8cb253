#include "scripting/npc_languages_movement.h"

#include "core/colon_lists.h"
#include "core/npc_record.h"

namespace npc {

namespace {

constexpr int MaxLanguageDraws = 25;

bool sameMode(const MovementRecord& entry, const QString& mode)
{
    return vb::lowerTrim(entry.Mode) == vb::lowerTrim(mode);
}

} // namespace

void SetBonusLanguages(const QString& text)
{
    CurrentNPC.BonusLanguages = text;
}

void AddBonusLanguages(const QString& text)
{
    CurrentNPC.BonusLanguages += QStringLiteral(", ") + text;
}

void SetLanguages(const QString& text)
{
    if (CurrentNPC.Languages.isEmpty())
        CurrentNPC.Languages = text;
    else
        CurrentNPC.Languages += QStringLiteral(", ") + text;
}

void AddRandomLanguage(const QString& list)
{
    for (int draw = 0; draw < MaxLanguageDraws; ++draw) {
        const QString language = RandomPick(list);
        if (!CurrentNPC.Languages.contains(language)) {
            SetLanguages(language);
            return;
        }
    }
}

void SetMovement(const QString& mode, vb::Integer speed, const QString& quality)
{
    bool found = false;
    for (MovementRecord& entry : CurrentNPC.Movement) {
        if (!sameMode(entry, mode))
            continue;
        found = true;
        entry.Speed = speed;
        if (!quality.isEmpty())
            entry.Quality = quality;
    }
    if (!found)
        CurrentNPC.Movement.push_back({mode, speed, quality, 0});
}

QString GetMovementSpeed(const QString& mode)
{
    vb::Integer speed = 0;
    for (const MovementRecord& entry : CurrentNPC.Movement) {
        if (sameMode(entry, mode))
            speed = entry.Speed;
    }
    return vb::CStr(speed);
}

QString GetMovementQuality(const QString& mode)
{
    QString quality;
    for (const MovementRecord& entry : CurrentNPC.Movement) {
        if (sameMode(entry, mode))
            quality = entry.Quality;
    }
    return quality;
}

void AlterMovement(const QString& mode, vb::Integer delta)
{
    const QString wanted = mode.toLower();
    for (MovementRecord& entry : CurrentNPC.Movement) {
        if (wanted == u"all" || entry.Mode.toLower() == wanted)
            entry.SpeedModifier = vb::checkedInteger(entry.SpeedModifier + delta);
    }
}

void SetArmoredSpeed(const QString& text, bool& armoredSpeed)
{
    const QString word = vb::lowerTrim(text);
    if (word == u"false")
        armoredSpeed = false;
    else if (word == u"true")
        armoredSpeed = true;
}

void RemoveVision(const QString& kind)
{
    const QString wanted = kind.toLower();
    for (VisionRecord& entry : CurrentNPC.Vision) {
        if (entry.Kind.toLower() == wanted)
            entry = VisionRecord();
    }
}

void SetVision(const QString& kind, const QString& range)
{
    const vb::Integer feet = vb::CInt(range);
    std::vector<VisionRecord>& vision = CurrentNPC.Vision;
    if (!vision.empty() && vision.front().Kind.isEmpty()) {
        vision.front().Kind = kind;
        vision.front().Range = feet;
        return;
    }
    const QString wanted = kind.toLower();
    bool found = false;
    for (VisionRecord& entry : vision) {
        if (entry.Kind.toLower() == wanted) {
            entry.Range = feet;
            found = true;
        }
    }
    if (!found)
        vision.push_back({kind, feet, QString()});
}

vb::Integer GetVision(const QString& kind)
{
    const QString wanted = kind.toLower();
    vb::Integer range = -1;
    for (const VisionRecord& entry : CurrentNPC.Vision) {
        if (entry.Kind.toLower() == wanted)
            range = entry.Range;
    }
    return range;
}

} // namespace npc
