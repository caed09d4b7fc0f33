/*
 * Keeps the recent files in QSettings alone: add() and remove() read the list through files(),
 * change that copy and hand it to store(), which rewrites all four slots.
 */
#include "ui/RecentFileList.h"

#include <QFileInfo>
#include <QSettings>

namespace
{

const QString kGroup = QStringLiteral("Recent File List");

QString key(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

QString normalized(const QString& path)
{
    const QFileInfo info(path);
    // canonicalFilePath() is empty for a file that does not exist, so such a path is kept in its
    // absolute form.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

QStringList RecentFileList::files() const
{
    QSettings settings;
    settings.beginGroup(kGroup);
    QStringList files;
    for (int i = 0; i < kSize; ++i) {
        const QString path = settings.value(key(i)).toString();
        if (!path.isEmpty() && !files.contains(path))
            files.append(path);
    }
    return files;
}

void RecentFileList::add(const QString& path)
{
    const QString file = normalized(path);
    QStringList list = files();
    list.removeAll(file);
    list.prepend(file);
    store(list.mid(0, kSize));
}

void RecentFileList::remove(const QString& path)
{
    QStringList list = files();
    list.removeAll(path);
    // The given text goes first because a file deleted since it was listed may no longer resolve
    // to the stored canonical path.
    list.removeAll(normalized(path));
    store(list);
}

void RecentFileList::clear()
{
    store({});
}

void RecentFileList::store(const QStringList& files)
{
    QSettings settings;
    settings.beginGroup(kGroup);
    for (int i = 0; i < kSize; ++i) {
        if (i < files.size())
            settings.setValue(key(i), files[i]);
        else
            settings.remove(key(i));
    }
}
