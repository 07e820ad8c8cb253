#pragma once
// Reads rule data written as comma-separated fields, the way sequential-file
// input does: a comma or a line end ends a field, blanks before a field and
// after an unquoted one are dropped, a field in double quotes may hold commas,
// and a record (a fixed number of fields) may span lines. Lines holding only
// blanks between records are skipped, so they cannot shift later records.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct Field {
    QString text;
    bool quoted = false;
};

struct FieldRecord {
    QList<Field> fields; // always the requested number; fields past a short end are empty
    bool complete = true; // false when the text ended before the last field
    int line = 0;         // the line (1-based) the record starts on

    QString text(int index) const { return fields.at(index).text; }
};

class FieldReader {
public:
    explicit FieldReader(QString text);

    // The next record of count fields; nothing when only blank lines are left.
    std::optional<FieldRecord> next(int count);

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    bool atLineEnd() const;
    void skipLineEnd();
    void skipBlankLines();
    Field readField();

    QString text_;
    qsizetype pos_ = 0;
    int line_ = 1;
};
