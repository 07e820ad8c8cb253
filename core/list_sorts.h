#pragma once
// Alphabetical order for the character's lists before the stat block is
// written. Keys compare without regard to case; whole records move.

// CurrentNPC.Skills by SkillName.
void SortSkillList();
// CurrentNPC.Feats by FeatName "(" FeatSource ")".
void SortFeatList();
// The spells of every class slot that has a class and a spell list, by
// DisplayName; spells without a display name are removed, except that a
// list never loses its last entry.
void SortClassSpellLists();
