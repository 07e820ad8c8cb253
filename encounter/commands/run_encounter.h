#pragma once
// "Generate Encounter" of the "Random Encounter" page: the encounter named in
// cboEDName, or one drawn by the filters, with its level, condition, activity,
// environment, size and ratings in a new "ED"; the answers to its questions in
// the text-data store; a six-paragraph heading in the report (the entry's
// procedure name with ".RTF"), then the entry's procedure, and the report
// shown in EDEdit. A name no entry has gets the heading only, in a report
// named after it.
namespace forms {
class Form;
}

void cRunEncounter_Click(forms::Form& window);
