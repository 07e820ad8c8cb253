#pragma once
// A symbolic link whose way to its target spells out more than PATH_MAX
// (4,096) bytes: two links lead through seventeen folders with 250-character
// names to a last link naming the target. The system follows it; a path built
// from it cannot be looked at by name. Removed with its folders when it goes.
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

class LongLink {
public:
    LongLink(const QString& link, const QString& target)
        : parent_(::open(QFile::encodeName(QFileInfo(link).absolutePath()).constData(), O_RDONLY | O_DIRECTORY))
        , name_(QFile::encodeName(QFileInfo(link).fileName()))
    {
        std::string firstHalf;
        std::string secondHalf;
        for (int i = 0; i < Folders; ++i)
            (i < Half ? firstHalf : secondHalf) += Folder + '/';
        int at = parent_;
        for (int i = 0; i < Folders; ++i) {
            ::mkdirat(at, Folder.c_str(), 0755);
            at = ::openat(at, Folder.c_str(), O_RDONLY | O_DIRECTORY);
            folders_.push_back(at);
        }
        ::symlinkat(QFile::encodeName(target).constData(), at, "last");
        ::symlinkat((secondHalf + "last").c_str(), folders_[Half - 1], "half");
        ::symlinkat((firstHalf + "half").c_str(), parent_, name_.constData());
    }
    ~LongLink()
    {
        ::unlinkat(folders_.back(), "last", 0);
        ::unlinkat(folders_[Half - 1], "half", 0);
        for (std::size_t i = folders_.size(); i-- > 0;) {
            ::close(folders_[i]);
            ::unlinkat(i == 0 ? parent_ : folders_[i - 1], Folder.c_str(), AT_REMOVEDIR);
        }
        ::unlinkat(parent_, name_.constData(), 0);
        ::close(parent_);
    }
    LongLink(const LongLink&) = delete;
    LongLink& operator=(const LongLink&) = delete;

private:
    static constexpr int Folders = 17;
    static constexpr int Half = 8;
    inline static const std::string Folder = std::string(250, 'd');
    int parent_;
    QByteArray name_;
    std::vector<int> folders_;
};
