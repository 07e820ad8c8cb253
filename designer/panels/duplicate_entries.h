#pragma once
// Removing repeated entries from a list box; the script-options list and the
// encounter tab's chosen entries share it.
namespace forms {
class ListBox;
}

// Set while RemoveDuplicateListEntries works; a list's click handling that
// must not react to its selections tests it.
extern bool pSDDupCheck;

// Keeps every text (letter case not significant) once, at its first place.
// Selects each item in turn, which runs the list's click handling; the last
// item examined stays selected.
void RemoveDuplicateListEntries(forms::ListBox& list);
