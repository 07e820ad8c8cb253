#pragma once
// The configuration record: filled by the setting chooser, completed by the
// configuration file and the game-mode switch.
#include "platform/vb/vb_rules.h"

#include <QString>

struct ConfigRecord {
    QString RulesFolder;           // "\scripts\" style: backslash before and after
    QString WeaponLineTemplate;    // line 2 of Quorvane.cfg
    QString WeaponLineTemplateAlt; // line 3
    QString AttackSeparator;       // line 4
    QString DefaultWeaponTemplate; // built-in first template
    QString DesignerOptionsString; // 18 flags, ":1:0:...:"
    QString GameSystem;            // setting name, then "Modern"/"Fantasy"
    QString GameMode;              // "-m" selects the modern variant
    QString SettingName;
    QString DefaultStatBlock;
    vb::Integer MaxSpellLevel = 0;
    QString SettingOptions; // [Tag]value[/Tag] items
};

extern ConfigRecord Config;
