#pragma once

#include <QStringList>

// The four most recently used files, newest first, kept in the settings under
// "Recent File List" as "File1" to "File4". Paths are stored absolute and canonical, each once.
class RecentFileList
{
public:
    static constexpr int kSize = 4;

    QStringList files() const;
    void add(const QString& path);
    void remove(const QString& path);
    void clear();

private:
    void store(const QStringList& files);
};
