#pragma once
// The character's languages: bonus languages of the fantasy mode and the
// language skills of the Modern mode.
#include "platform/vb/vb_rules.h"

#include <QString>

// Fantasy mode, once a run: picks from CurrentNPC.BonusLanguages for the
// Intelligence modifier, the favoured-language option and the ranks of Speak
// Language (which are used up), then hands the detail text to the encounter
// designer's store ({"Detail", "Language"}). A failing step is skipped.
void ResolveLanguages();

// Modern mode, per rank bought (at least one): Read/Write Language first
// reads a language spoken but not read, Speak Language speaks one read but
// not spoken, else a random one of "LanguageList" joins the list. A rank that
// finds no language adds none.
void ModernLangauge(const QString& skillName, vb::Integer ranks);

// item when list is blank, else list & ", " & item.
QString AddString(const QString& list, const QString& item);
