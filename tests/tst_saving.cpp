// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "FileDialogHelpers.h"
#include "ModalHelpers.h"
#include "ResultFixture.h"

#include "desktop/Language.h"
#include "forms/Unit2.h"
#include "report/Maker.h"
#include "report/MistakeList.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// What the person saw and did in one press of "Save".
struct SaveRun
{
    QString offeredName; // the file the dialog offered when it opened; empty for none
    QStringList nameFilters;
    QString defaultSuffix;
    QStringList messages; // message boxes that "Save" opened
    bool stayedOpen = false;
    QString status;          // what the results window's status line says after the press, whole
    QString shown;           // what the line shows of it
    QString statusTip;       // the line's tooltip
    QString saveDescription; // what a screen reader is told of "Save" then
};

using Answer = std::function<void(QFileDialog *)>;

// Types a name (a bare name, or a whole path) into the dialog and presses its "Save".
Answer choose(const QString &name)
{
    return [name](QFileDialog *dialog) {
        saveAs(dialog, name);
    };
}

// Types a name into the dialog and cancels.
Answer typeAndCancel(const QString &name)
{
    return [name](QFileDialog *dialog) {
        typeName(dialog, name);
        dialog->reject();
    };
}

// Shows `window` with `lines` through ActivateMy, presses "Save" from inside its modal loop,
// answers the file dialog with `answer` from inside the dialog's own loop, then closes the window.
SaveRun pressSave(TForm2 &window, const QStringList &lines, const Answer &answer)
{
    SaveRun run;
    onNextModal([&](QWidget *) {
        onNextModal(
            [&](QWidget *modal) {
                auto *dialog = qobject_cast<QFileDialog *>(modal);
                if (!dialog) {
                    run.messages << QStringLiteral("not the file dialog: ") +
                                        modal->metaObject()->className();
                    modal->close();
                    return;
                }
                const QString typed =
                    dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
                if (!typed.isEmpty())
                    run.offeredName = dialog->directory().filePath(typed);
                run.nameFilters = dialog->nameFilters();
                run.defaultSuffix = dialog->defaultSuffix();
                answer(dialog);
                // A dialog that did not take the answer would otherwise wait for a person.
                if (dialog->isVisible()) {
                    run.messages << QStringLiteral("the file dialog stayed open");
                    dialog->reject();
                }
            },
            &window);
        run.messages +=
            messageBoxesDuring([&] { QTest::mouseClick(window.BitBtn3, Qt::LeftButton); });
        run.stayedOpen = window.isVisible();
        run.status = window.StatusLine->accessibleName();
        run.shown = window.StatusLine->text();
        run.statusTip = window.StatusLine->toolTip();
        run.saveDescription = window.BitBtn3->accessibleDescription();
        QTest::mouseClick(window.BitBtn4, Qt::LeftButton);
    });
    const LevelResult result = levelResult(30, 25, QStringLiteral("Basic Level"), lines);
    window.ActivateMy(result);
    return run;
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const QStringList someLines = {QStringLiteral("first line"), QStringLiteral("second line")};

// The ways a save can fail to be written.
enum class Failure
{
    FolderGone,     // the chosen folder was removed
    NoFilesAllowed, // a folder where nobody, root included, may create a file
    ReadOnlyFolder, // a folder without write permission holding the old file
    DiskRefuses,    // the disk takes the first bytes and refuses the rest
    NamedPipe       // the name is a named pipe's, which a file must not replace
};

// Whether `path` is a named pipe; Windows has none in its file system.
bool isNamedPipe(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return false;
#else
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
#endif
}

} // namespace

Q_DECLARE_METATYPE(Failure)

class TestSaving : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program does at its start: English takes the plural forms of its texts ("1 line",
        // "2 lines") from its catalogue.
        useLanguage(Language::English);
    }

    // The bytes of the file, and the status line that counts the lines the file holds: a
    // question's stem written on two lines is two lines there, and its bytes stay as they are.
    void savedBytes_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("status");

        QTest::newRow("a, a blank, bc")
            << QStringList{"a", " ", "bc"} << QByteArray("\x61\x0A\x20\x0A\x62\x63\x0A", 7)
            << "Saved 3 lines as %1.";
        QTest::newRow("empty list") << QStringList{} << QByteArray() << "Saved 0 lines as %1.";
        QTest::newRow("one empty line")
            << QStringList{QString()} << QByteArray("\x0A") << "Saved 1 line as %1.";
        QTest::newRow("empty lines between")
            << QStringList{"x", "", "", "y"} << QByteArray("x\n\n\ny\n") << "Saved 4 lines as %1.";
        // "Разработчик программы: " in code page 1251, one byte a letter.
        QTest::newRow("Cyrillic footer line")
            << QStringList{mistakesFooter().at(1)}
            << QByteArray(9, ' ') +
                   QByteArray::fromHex("d0e0e7f0e0e1eef2f7e8ea20eff0eee3f0e0ececfb3a20") +
                   Maker::Name.toLatin1() + '\n'
            << "Saved 1 line as %1.";
        QTest::newRow("a stem on two lines")
            << QStringList{"Mistakes:", "I'm sorry,\nI ... come to your party on Saturday.", "end"}
            << QByteArray("Mistakes:\nI'm sorry,\nI ... come to your party on Saturday.\nend\n")
            << "Saved 4 lines as %1.";
        QTest::newRow("two stems on two lines each")
            << QStringList{"The plural of car is cars. \nWhich of these are correct plurals ?",
                           "I'm sorry,\nI ... come to your party on Saturday."}
            << QByteArray("The plural of car is cars. \nWhich of these are correct plurals ?\n"
                          "I'm sorry,\nI ... come to your party on Saturday.\n")
            << "Saved 4 lines as %1.";
    }

    void savedBytes()
    {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, status);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("mistakes.txt"));
        TForm2 window;
        const SaveRun run = pressSave(window, lines, choose(path));
        QCOMPARE(run.messages, QStringList());
        QCOMPARE(contentsOf(path).toHex(' '), bytes.toHex(' '));
        QCOMPARE(run.status, status.arg(QDir::toNativeSeparators(path)));
    }

    // The status line shows the file's name whole, and as much of its folder as the line holds,
    // the folder's middle left out; the whole path is in its tooltip and accessible name.
    void statusLineShowsTheFileName_data()
    {
        QTest::addColumn<QString>("folders"); // made inside the temporary folder
        QTest::addColumn<QString>("name");
        // How much of the folder is shown: "whole" (the whole path), "part" (its beginning and
        // end), "none" (the name fills the line, so not even "…/" goes before it).
        QTest::addColumn<QString>("folderShown");

        QTest::newRow("short path") << ""
                                    << "a.txt"
                                    << "whole";
        QTest::newRow("Russian folders, one with a blank")
            << QStringLiteral("Документы/Английский язык") << QStringLiteral("ошибки.txt")
            << "part";
        QTest::newRow("deep folder") << "aa/bbb/cccc/ddddd/eeeeee/fffffff"
                                     << "mistakes.txt"
                                     << "part";
        QTest::newRow("name of several words") << "Documents/English"
                                               << "Basic Level mistakes.txt"
                                               << "none";
    }

    void statusLineShowsTheFileName()
    {
        QFETCH(QString, folders);
        QFETCH(QString, name);
        QFETCH(QString, folderShown);

        // Short enough for the whole path to fit where it is to.
        QTemporaryDir top(QDir::tempPath() + QStringLiteral("/l-XXXXXX"));
        QVERIFY(top.isValid());
        QVERIFY(folders.isEmpty() || QDir(top.path()).mkpath(folders));
        const QString path =
            QDir(top.path()).filePath(folders.isEmpty() ? name : folders + QLatin1Char('/') + name);
        TForm2 window;
        const SaveRun run = pressSave(window, someLines, choose(path));
        QCOMPARE(run.messages, QStringList());
        QCOMPARE(contentsOf(path), QByteArray("first line\nsecond line\n"));

        const QString native = QDir::toNativeSeparators(path);
        QCOMPARE(run.status, QStringLiteral("Saved 2 lines as %1.").arg(native));
        QCOMPARE(run.statusTip, run.status);
        // The shown text fits the line as the line wraps it: no word wider than the line, no
        // line of it below the line's bottom.
        const QLabel *line = window.StatusLine;
        const QRect needed =
            line->fontMetrics().boundingRect(QRect(0, 0, line->contentsRect().width(), 10000),
                                             int(line->alignment()) | Qt::TextWordWrap, run.shown);
        QVERIFY2(needed.width() <= line->contentsRect().width() &&
                     needed.height() <= line->contentsRect().height(),
                 qPrintable(run.shown));

        const QString prefix = QStringLiteral("Saved 2 lines as ");
        QVERIFY2(run.shown.startsWith(prefix) && run.shown.endsWith(QLatin1Char('.')),
                 qPrintable(run.shown));
        const QString shownPath = run.shown.mid(prefix.size()).chopped(1);
        if (folderShown == QLatin1String("whole")) {
            QCOMPARE(shownPath, native);
            return;
        }
        if (folderShown == QLatin1String("none")) {
            QCOMPARE(shownPath, QDir::toNativeSeparators(name));
            return;
        }
        // The name whole after the folder's beginning and end, with its middle left out.
        const QString tail = QDir::separator() + QDir::toNativeSeparators(name);
        QVERIFY2(shownPath.endsWith(tail), qPrintable(shownPath));
        const QString folder = native.chopped(tail.size());
        const QString shownFolder = shownPath.chopped(tail.size());
        const qsizetype cut = shownFolder.indexOf(QChar(0x2026));
        QVERIFY2(cut >= 0, qPrintable(shownPath));
        QVERIFY2(folder.startsWith(shownFolder.left(cut)) &&
                     folder.endsWith(shownFolder.mid(cut + 1)),
                 qPrintable(shownPath));
        // Some of the folder besides "…": there is room for it on these rows.
        QVERIFY2(shownFolder.size() > 1, qPrintable(shownPath));
    }

#ifndef Q_OS_WIN
    // A name as long as the folder takes is saved, and saved over, like any other. (A longer one
    // the file dialog does not take.)
    void longNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("oldFile");

        // A name of that many bytes, of the letter repeated, ending in ".txt".
        const auto named = [](const QString &letter, int bytes) {
            QString name;
            while (QFile::encodeName(name + letter).size() + 4 <= bytes)
                name += letter;
            name += QString(bytes - 4 - QFile::encodeName(name).size(), QLatin1Char('x'));
            return name + QStringLiteral(".txt");
        };
        for (int bytes : {249, 250, 255}) {
            QTest::addRow("%d bytes, new", bytes) << named("m", bytes) << false;
            QTest::addRow("%d bytes, saved over", bytes) << named("m", bytes) << true;
        }
        QTest::newRow("255 bytes of two-byte letters, saved over")
            << named(QStringLiteral("\u00fc"), 255) << true;
    }

    void longNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, oldFile);

        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        const QByteArray old("the old list\n");
        if (oldFile) {
            QVERIFY(writeFile(path, old));
            // The file keeps its permissions, as any file saved over does.
            QVERIFY(QFile::setPermissions(path,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        }
        TForm2 window;
        const SaveRun run = pressSave(window, someLines, choose(path));
        QCOMPARE(run.messages, QStringList());
        QCOMPARE(contentsOf(path), QByteArray("first line\nsecond line\n"));
        QCOMPARE(run.status,
                 QStringLiteral("Saved 2 lines as %1.").arg(QDir::toNativeSeparators(path)));
        if (oldFile)
            QCOMPARE(QFileInfo(path).permissions() & QFile::Permissions(0x7077),
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // Nothing of the save is left beside it.
        QCOMPARE(
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
            QStringList{name});
    }
#endif

    void typedNameGetsTheTextExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");

        QTest::newRow("bare name") << "report"
                                   << "report.txt";
        QTest::newRow(".txt") << "report.txt"
                              << "report.txt";
        QTest::newRow(".TXT") << "REPORT.TXT"
                              << "REPORT.TXT";
    }

    void typedNameGetsTheTextExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);

        QTemporaryDir folder;
        TForm2 window;
        const SaveRun run = pressSave(window, someLines, choose(folder.filePath(typed)));
        QCOMPARE(run.messages, QStringList());
        QCOMPARE(run.defaultSuffix, QStringLiteral("txt"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{saved});
    }

    void dialogListsTextFilesOfEitherCase()
    {
        QTemporaryDir folder;
        for (const char *name : {"lower.txt", "UPPER.TXT", "other.doc", "notes.text"})
            QVERIFY(writeFile(folder.filePath(QString::fromLatin1(name)), "x"));

        QStringList listed;
        TForm2 window;
        const SaveRun run = pressSave(window, someLines, [&](QFileDialog *dialog) {
            dialog->setDirectory(folder.path());
            auto *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
            const auto names = [&] {
                QStringList shown;
                const QModelIndex root = view->rootIndex();
                for (int row = 0; row < view->model()->rowCount(root); ++row)
                    shown << view->model()->index(row, 0, root).data().toString();
                shown.sort();
                return shown;
            };
            // The folder is read in the background; wait until its files show.
            if (!QTest::qWaitFor([&] { return !names().isEmpty(); }, 5000))
                qWarning("the dialog listed nothing");
            QTest::qWait(100);
            listed = names();
            dialog->reject();
        });

        QCOMPARE(run.nameFilters, QStringList{QStringLiteral("Text files (*.txt)")});
        QCOMPARE(listed, (QStringList{"UPPER.TXT", "lower.txt"}));
    }

    void replacesAnExistingFileWhole()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("old.txt"));
        QVERIFY(writeFile(path, QByteArray(5000, 'o')));

        TForm2 window;
        const SaveRun run = pressSave(window, {QStringLiteral("new")}, choose(path));
        // No question about replacing it either: it would have shown as a message box.
        QCOMPARE(run.messages, QStringList());
        QCOMPARE(contentsOf(path), QByteArray("new\n"));
        // Confirmed without a box to dismiss, where a screen reader hears it too.
        const QString confirmed =
            QStringLiteral("Saved 1 line as %1.").arg(QDir::toNativeSeparators(path));
        QCOMPARE(run.status, confirmed);
        QVERIFY2(run.saveDescription.contains(confirmed), qPrintable(run.saveDescription));
    }

    void offersTheLastConfirmedName()
    {
        QTemporaryDir folder;
        const QString first = folder.filePath(QStringLiteral("first.txt"));
        const QString second = folder.filePath(QStringLiteral("second.txt"));
        TForm2 window;

        QCOMPARE(pressSave(window, someLines, choose(first)).offeredName, QString());
        QCOMPARE(pressSave(window, someLines, choose(second)).offeredName, first);
        QCOMPARE(pressSave(window, someLines, typeAndCancel(QStringLiteral("third"))).offeredName,
                 second);
        // The cancelled name is not remembered.
        QCOMPARE(pressSave(window, someLines, typeAndCancel(QString())).offeredName, second);
    }

    void cancelLeavesEveryFileUntouched()
    {
        QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("saved.txt"));
        TForm2 window;
        QVERIFY(pressSave(window, someLines, choose(saved)).messages.isEmpty());
        const QByteArray before = contentsOf(saved);
        const QDateTime modified = QFileInfo(saved).lastModified();

        const SaveRun run = pressSave(window, {QStringLiteral("other")},
                                      typeAndCancel(QStringLiteral("saved.txt")));
        QCOMPARE(run.offeredName, saved);
        QCOMPARE(run.messages, QStringList());
        QCOMPARE(contentsOf(saved), before);
        QCOMPARE(QFileInfo(saved).lastModified(), modified);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"saved.txt"});
    }

#ifdef LEXORIN_SAVE_REPORT
    // A signal that ends the program while it saves waits until the file is whole, so nothing of
    // the save is left beside the file; then it ends the program as it would have. The saving
    // helper is built only where such signals end programs: not on Windows.
    void endingSignalWaitsForTheSave_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void endingSignalWaitsForTheSave()
    {
        QFETCH(int, signal);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("mistakes.txt"));
        QVERIFY(writeFile(path, "the old list\n"));
        // Enough lines that the save takes a while after it says it has begun.
        constexpr int Lines = 3000000;

        QProcess saver;
        saver.start(QStringLiteral(LEXORIN_SAVE_REPORT), {path, QString::number(Lines)});
        QVERIFY(saver.waitForStarted());
        QVERIFY(saver.waitForReadyRead(30000));
        QCOMPARE(saver.readLine().trimmed(), QByteArray("saving"));
        QCOMPARE(::kill(pid_t(saver.processId()), signal), 0);
        QVERIFY(saver.waitForFinished(60000));

        // Ended by the signal, right after the save and before it could say "saved".
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);
        QCOMPARE(saver.readAllStandardOutput(), QByteArray());
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            QStringList{QStringLiteral("mistakes.txt")});
        const QByteArray saved = contentsOf(path);
        QVERIFY(saved.endsWith(QStringLiteral("line %1\n").arg(Lines).toLatin1()));
    }
#endif

    void failedSaveIsShownAndHarmsNothing_data()
    {
        QTest::addColumn<Failure>("failure");
        // The language of the message, by its code; in Russian, the reason has no English word.
        QTest::addColumn<QString>("language");

        QTest::newRow("folder that is gone") << Failure::FolderGone << "en";
        QTest::newRow("folder that is gone, in Russian") << Failure::FolderGone << "ru";
#ifndef Q_OS_WIN
        // These failures are made with the kernel's own means (its process folder, permission
        // bits, a limit on file sizes), which Windows does not have.
        QTest::newRow("folder nobody may write in") << Failure::NoFilesAllowed << "en";
        QTest::newRow("folder nobody may write in, in Russian") << Failure::NoFilesAllowed << "ru";
        QTest::newRow("read-only folder with the old file") << Failure::ReadOnlyFolder << "en";
        QTest::newRow("disk refuses part way, old file there") << Failure::DiskRefuses << "en";
        QTest::newRow("disk refuses part way, in Russian") << Failure::DiskRefuses << "ru";
        QTest::newRow("a named pipe of that name") << Failure::NamedPipe << "en";
#endif
    }

    void failedSaveIsShownAndHarmsNothing()
    {
        QFETCH(Failure, failure);
        QFETCH(QString, language);
        useLanguage(*languageOfCode(language));
        auto english = qScopeGuard([] { useLanguage(Language::English); });

        QTemporaryDir folder;
        QString path = folder.filePath(QStringLiteral("mistakes.txt"));
        const QByteArray old("the old list\n");
        bool hasOld = true;
        QStringList lines = someLines;

        switch (failure) {
        case Failure::FolderGone:
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("gone")));
            QVERIFY(QDir(folder.filePath(QStringLiteral("gone"))).removeRecursively());
            path = folder.filePath(QStringLiteral("gone/mistakes.txt"));
            hasOld = false;
            break;
#ifdef Q_OS_WIN
        default:
            QFAIL("This failure cannot be made on Windows.");
#else
        case Failure::NoFilesAllowed:
            // The kernel's process folder takes no new files from anyone.
            path = QStringLiteral("/proc/lexorin-mistakes.txt");
            hasOld = false;
            break;
        case Failure::ReadOnlyFolder:
            if (geteuid() == 0)
                QSKIP("Root writes into a folder whatever its permission bits say; the /proc "
                      "row and the refusing disk stand in for a folder that cannot be written.");
            QVERIFY(writeFile(path, old));
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
            break;
        case Failure::DiskRefuses:
            QVERIFY(writeFile(path, old));
            // More bytes than the disk will take below.
            for (int i = 0; i < 50; ++i)
                lines << QStringLiteral("line %1").arg(i);
            break;
        case Failure::NamedPipe:
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            hasOld = false;
            break;
#endif
        }
        const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files);

        // A limit on the size of any file this process writes refuses the save part way, as a full
        // disk would; it binds root too. The signal it raises is ignored, so write() reports it.
#ifndef Q_OS_WIN
        rlimit unlimited{};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        if (failure == Failure::DiskRefuses) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = unlimited;
            small.rlim_cur = 64;
            setrlimit(RLIMIT_FSIZE, &small);
        }
#endif
        TForm2 window;
        const SaveRun run = pressSave(window, lines, choose(path));
#ifndef Q_OS_WIN
        setrlimit(RLIMIT_FSIZE, &unlimited);
#endif
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(run.messages.size(), 1);
        QVERIFY2(run.messages.first().contains(QDir::toNativeSeparators(path)),
                 qPrintable(run.messages.first()));
        if (language != QLatin1String("en")) {
            const QString message = run.messages.first();
            const QString reason =
                message.mid(message.indexOf(QDir::toNativeSeparators(path)) + path.size());
            QVERIFY2(!reason.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
                     qPrintable(message));
        }
        QVERIFY(run.stayedOpen);
        if (failure == Failure::NamedPipe)
            QVERIFY(isNamedPipe(path));
        else if (hasOld)
            QCOMPARE(contentsOf(path), old);
        else
            QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), filesBefore);
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("gone"))));
    }
};

QTEST_MAIN(TestSaving)
#include "tst_saving.moc"
