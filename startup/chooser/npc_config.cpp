#include "startup/chooser/npc_config.h"

#include "core/config_record.h"
#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"

#include <QFileInfo>

namespace npcconfig {
const QString DefaultRulesFolder = QStringLiteral("\\scripts\\");
const QString DefaultWeaponLine =
    QStringLiteral("<%WPNName%> <%WPNAtkLine%> <%WPNAtkString%> (<%WPNDamage%><%SepWPNCritRangeorMult%>)");
const QString DefaultWeaponLineAlt =
    QStringLiteral("<%WPNAtkLine%> <%WPNType%> (<%WPNDamage%> <%SepDMGWPNCritRangeorMult%>, <%WPNName%>)");
const QString DefaultAttackSeparator = QStringLiteral("/");
const QString DefaultReservedLine = QStringLiteral("reserved");
} // namespace npcconfig

using namespace npcconfig;

NPCConfigLines NPCConfig;

namespace {
// "\scripts\" only when the chosen setting names no rules folder.
void defaultRulesFolder()
{
    if (vb::Trim(Config.RulesFolder).isEmpty())
        Config.RulesFolder = DefaultRulesFolder;
}

// Line 1 stands in only when no setting named a rules folder; one that leaves
// the install folder is taken as blank. False when the line was refused.
bool fallBackToLine(const QString& line)
{
    if (!vb::Trim(Config.RulesFolder).isEmpty())
        return true;
    try {
        paths::confined(paths::installFolder(), line);
    } catch (const vb::VbError&) {
        defaultRulesFolder();
        return false;
    }
    Config.RulesFolder = line;
    return true;
}

void setAllDefaults(const QString& defaultDesignerOptions)
{
    defaultRulesFolder();
    Config.WeaponLineTemplate = DefaultWeaponLine;
    Config.WeaponLineTemplateAlt = DefaultWeaponLineAlt;
    Config.AttackSeparator = DefaultAttackSeparator;
    NPCConfig.Reserved5 = DefaultReservedLine;
    NPCConfig.Reserved6 = DefaultReservedLine;
    Config.DesignerOptionsString = defaultDesignerOptions;
}

// A blank or missing line gets the default of its row.
void defaultLine(int number, const QString& defaultDesignerOptions)
{
    switch (number) {
    case 1: defaultRulesFolder(); break;
    case 2: Config.WeaponLineTemplate = DefaultWeaponLine; break;
    case 3: Config.WeaponLineTemplateAlt = DefaultWeaponLineAlt; break;
    case 4: Config.AttackSeparator = DefaultAttackSeparator; break;
    case 5: NPCConfig.Reserved5 = DefaultReservedLine; break;
    case 6: NPCConfig.Reserved6 = DefaultReservedLine; break;
    case 7: Config.DesignerOptionsString = defaultDesignerOptions; break;
    }
}
} // namespace

QString NPCConfigPath() { return paths::inInstall(QStringLiteral("Quorvane.cfg")); }

bool ReadNPCConfig(const QString& defaultDesignerOptions)
{
    bool rewrite = false;
    if (!QFileInfo(NPCConfigPath()).isFile()) {
        setAllDefaults(defaultDesignerOptions);
        rewrite = true;
    } else {
        const std::optional<QStringList> lines = textfile::readLines(NPCConfigPath());
        if (!lines)
            throw vb::VbError(75, QStringLiteral("Path/File access error: ") + NPCConfigPath());
        int number = 1;
        for (const QString& line : *lines) {
            if (number > 7)
                break;
            if (vb::Trim(line).isEmpty()) {
                defaultLine(number, defaultDesignerOptions);
                rewrite = true;
            } else if (number == 1) {
                rewrite = !fallBackToLine(line) || rewrite;
            } else if (number == 2) {
                Config.WeaponLineTemplate = line;
            } else if (number == 3) {
                if (vb::Trim(line) == u'/') {
                    // Older layout without the second template: this is the separator.
                    Config.WeaponLineTemplateAlt = DefaultWeaponLineAlt;
                    Config.AttackSeparator = line;
                    rewrite = true;
                    ++number;
                } else {
                    Config.WeaponLineTemplateAlt = line;
                }
            } else if (number == 4) {
                Config.AttackSeparator = line;
            } else if (number == 5) {
                NPCConfig.Reserved5 = line;
            } else if (number == 6) {
                NPCConfig.Reserved6 = line;
            } else {
                Config.DesignerOptionsString = line.split(u':').size() == 19 ? line + QStringLiteral("0:") : line;
            }
            ++number;
        }
        // A truncated file: the fields it lacks take their defaults; the
        // reserved lines stay as they were.
        for (; number <= 7; ++number) {
            if (number != 5 && number != 6)
                defaultLine(number, defaultDesignerOptions);
            rewrite = true;
        }
    }
    if (rewrite)
        UpdateConfig();
    Config.DefaultWeaponTemplate = DefaultWeaponLine;
    return rewrite;
}

void UpdateConfig()
{
    const QStringList lines = {Config.RulesFolder, Config.WeaponLineTemplate, Config.WeaponLineTemplateAlt,
                               Config.AttackSeparator, NPCConfig.Reserved5, NPCConfig.Reserved6,
                               Config.DesignerOptionsString};
    QString why;
    if (!textfile::writeLines(NPCConfigPath(), lines, &why))
        throw vb::VbError(75, QStringLiteral("Path/File access error: %1 (%2)").arg(NPCConfigPath(), why));
}
