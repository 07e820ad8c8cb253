// Runs every conformance/<area>/*.vbs through vbsrun and compares what it
// prints with the expectations written in the script: "'= text" for a line of
// output, "'! text" for the error line (as vbsrun prints it).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct Script {
    QString path;
    std::string name; // area_file
};

void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

std::vector<Script> scripts()
{
    std::vector<Script> out;
    const QString root = QStringLiteral(QV_TEST_DATA_DIR "/conformance");
    QDirIterator it(root, {QStringLiteral("*.vbs")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString name = QDir(root).relativeFilePath(path);
        name.chop(4);
        name.replace(u'/', u'_').replace(u'-', u'_');
        out.push_back({path, name.toStdString()});
    }
    std::sort(out.begin(), out.end(), [](const Script& a, const Script& b) { return a.name < b.name; });
    return out;
}

QStringList expected(const QString& text, const QString& marker)
{
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        const QString l = line.trimmed();
        if (l.startsWith(marker))
            lines << l.mid(marker.size()).trimmed();
    }
    return lines;
}

QStringList outputLines(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& l : lines)
        l = l.trimmed();
    return lines;
}

class Conformance : public testing::TestWithParam<Script> {};

TEST_P(Conformance, PrintsWhatTheScriptExpects)
{
    const Script& s = GetParam();
    QFile file(s.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(file.readAll());

    QProcess run;
    // No script time-out: the deep-recursion and huge-string scripts take many
    // seconds under the sanitizers on a loaded machine. A hang still fails
    // here, after 20 minutes, far past what any script takes.
    run.start(QStringLiteral(QV_VBSRUN), {s.path});
    ASSERT_TRUE(run.waitForFinished(20 * 60 * 1000)) << "the script did not finish";
    const QStringList out = outputLines(run.readAllStandardOutput());
    const QStringList err = outputLines(run.readAllStandardError());

    EXPECT_EQ(out.join(u'\n').toStdString(), expected(source, QStringLiteral("'=")).join(u'\n').toStdString());
    const QStringList wantErr = expected(source, QStringLiteral("'!"));
    EXPECT_EQ(err.join(u'\n').toStdString(), wantErr.join(u'\n').toStdString());
    EXPECT_EQ(run.exitCode() != 0, !wantErr.isEmpty());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << "the driver crashed";
}

INSTANTIATE_TEST_SUITE_P(Scripts, Conformance, testing::ValuesIn(scripts()),
                         [](const testing::TestParamInfo<Script>& info) { return info.param.name; });

} // namespace
