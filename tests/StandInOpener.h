// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// A stand-in for the desktop's opener (xdg-open) in a folder of its own: it records each page it
// is asked to open, one a line, then does what `then` says in shell (nothing: it ends with 0), and
// never starts a browser. use() puts it first on PATH; the PATH it found is back when it goes.
class StandInOpener
{
public:
    explicit StandInOpener(const QByteArray &then = {}) : originalPath(qgetenv("PATH"))
    {
        QFile script(folder.filePath(QStringLiteral("xdg-open")));
        if (script.open(QIODevice::WriteOnly)) {
            script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + QFile::encodeName(record()) +
                         "'\n" + then + '\n');
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    ~StandInOpener() { qputenv("PATH", originalPath); }
    StandInOpener(const StandInOpener &) = delete;
    StandInOpener &operator=(const StandInOpener &) = delete;

    bool isValid() const { return folder.isValid() && QFile::exists(path()); }
    QString path() const { return folder.filePath(QStringLiteral("xdg-open")); }
    void use() const { qputenv("PATH", QFile::encodeName(folder.path()) + ':' + originalPath); }

    // The URLs it was asked to open, in order.
    QStringList opened() const
    {
        QFile file(record());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The names of the files it was asked to open, in order.
    QStringList openedNames() const
    {
        QStringList names;
        for (const QString &url : opened())
            names << QUrl(url).fileName();
        return names;
    }
    void forget() const { QFile::remove(record()); }

private:
    QString record() const { return folder.filePath(QStringLiteral("opened.txt")); }

    QTemporaryDir folder;
    QByteArray originalPath;
};
