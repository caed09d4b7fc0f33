#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path by bytes only when every byte was written; on any failure (disk
// full, quota, file size limit, no permission) the old file stays as it was and nothing is left
// behind.
bool writeWholeFile(const QString& path, const QByteArray& bytes);
