#pragma once
// Saved stat blocks: one RTF document per file that grows by one block per
// save, and the "Save Stat Block" command.
#include <QString>

// The file's document with block joined to its end: the file's closing
// brace cut and every "\par }" opened up, the block's header cut (its fonts
// and colours join the file's tables, its references renumbered) and its
// first paragraph begun with "\par". Raises error 75 when the file text is
// not RTF.
QString MergeStatBlock(const QString& fileText, const QString& block);

// Creates the file with the block, or merges the block into it; written
// through a temporary file, under a lock ("<file>.lock") that other instances
// saving to the same file wait for. The path is a real one (realPath) the
// caller judged: both are written there without following a link. Raises a
// VbError when it cannot be done, the file then left as it was.
void SaveStatBlockFile(const QString& path, const QString& block);

// "Save Stat Block": the shown block to the file that Designer.SaveFileName
// names under "StatBlocks", else to the file chosen in the save dialog.
// Failures are shown in a message box.
void mnuSaveStatBlock_Click();
