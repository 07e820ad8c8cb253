#pragma once
// Records of rule files already parsed, by the name the script gave: the
// equipment scripts load the same files for every character. Records are used
// again only for the very same text.
#include <QHash>
#include <QString>
#include <vector>

template <class Record>
class ParsedRuleFiles {
public:
    // A text that comes back in other storage is kept under that storage, so
    // that the next look finds it without comparing it in full.
    const std::vector<Record>* find(const QString& fileName, const QString& text)
    {
        const auto it = files_.find(fileName);
        if (it == files_.end() || it->text != text)
            return nullptr;
        if (it->text.constData() != text.constData())
            it->text = text;
        return &it->records;
    }

    const std::vector<Record>& keep(const QString& fileName, const QString& text, std::vector<Record> records)
    {
        if (files_.size() >= MaxFiles)
            files_.clear();
        return files_.insert(fileName, Parsed{text, std::move(records)})->records;
    }

private:
    static constexpr qsizetype MaxFiles = 64;
    struct Parsed {
        QString text;
        std::vector<Record> records;
    };
    QHash<QString, Parsed> files_;
};
