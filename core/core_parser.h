#pragma once
// Text from random tables (".tab" files below the install folder's "Rules"
// folder). A reference "file.table" loads file.tab and draws from the table;
// "table" draws from the tables loaded already. Entry texts may hold further
// references in square brackets and the macros {Cap~...} and {CapEachWord~...}.
// One parser serves one request: loaded entries and no-repeat marks live with it.
#include "core/files/find_file.h"
#include "core/traced_dice.h"
#include "platform/vb/object.h"

#include <QList>
#include <QString>

struct RandomTableEntry {
    QString TableName;
    QString TableKind; // "Standard", "Alternate", or empty before the first header
    QString Low;
    QString High;
    QString Text;
    QString Used;     // "Yes" once a no-repeat entry has been drawn
    QString NoRepeat; // "Yes" or "No", from the table header
    QString SourceFile;
};

class CoreParser {
public:
    // Appends the entries of the first file of that name found below the rules
    // folder; a file not found adds nothing.
    void LoadFile(const QString& fileName);
    // Replaces every [reference] by a draw.
    QString SimpleMacro(const QString& text);
    // A generated text for "file.table" or "table"; "Parser Error: Please Check
    // file" when nothing is loaded or no draw can give a text, and in place of
    // references nested too deep or too many. Bad bounds and unclosed macros
    // raise VbError to the caller.
    QString GetResult(const QString& reference);
    // Replaces every {Cap~...} and {CapEachWord~...} macro.
    QString FunctionMacro(const QString& text);
    // Like LoadFile, into the resource entries: the first file of any name
    // found below the rules' "~Misc" folder, its entries marked with name.
    // Raises VbError 9 when that folder holds no file.
    void LoadResources(const QString& name);
    // DesignerPath from the form's member "GetDesignerPath", called by name.
    // The form and the encounter object are the program's own shared ones.
    void SyncObjects(const vb::ObjectRef& form, const vb::ObjectRef& ed);

    static QString Capitalize(const QString& text);
    static QString CapitalizeEachWord(const QString& value);

    const QList<RandomTableEntry>& entries() const { return entries_; }
    const QList<RandomTableEntry>& resources() const { return resources_; }

private:
    static void readTable(const QString& path, const QString& sourceName, QList<RandomTableEntry>& into);
    QString draw(const QString& table);
    bool canGiveText(const QString& table, int highest) const;

    QList<RandomTableEntry> entries_{RandomTableEntry{}};
    QList<RandomTableEntry> resources_{RandomTableEntry{}};
    cDice dice_;
    clsFindFile finder_;
    int depth_ = 0;
    int draws_ = 0; // texts drawn for the current request
};
