#pragma once
// The alignment rules of the chosen template and classes: each one's trait
// record may name the alignments it allows in its "Alignment" tag
// (alignment-table names such as "Any Lawful" or "Non-Lawful", or plain
// alignments). A run's character meets the rule of its template and of every
// class it builds. A class whose record has a "Domains" tag takes the
// option panel's domains, and an alignment domain's rule holds for it too.
#include <QStringList>

struct GenerationRun;

// The alignments that the template and every class of the option panel
// allow, in the alignment table's order; a class whose rule leaves no
// alignment that the template and the classes of earlier rows allow is left
// out of the run, and the user told; so is a chosen domain that fits none.
void ChooseClassAlignments(GenerationRun& run);

// Draws the run's alignment again when the classes forbid the one drawn: from
// the chosen deity's alignments that they allow, else from the alignments
// that both the alignment list's choice and the classes allow (the classes
// alone when the choice allows none of theirs; the user is told), with a
// deity of that alignment when the deity was left to chance.
void KeepClassAlignment(GenerationRun& run);
