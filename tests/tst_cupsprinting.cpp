// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "WindowFixture.h"

#include "desktop/ErrorDisplay.h"
#include "desktop/Language.h"
#include "forms/Unit2.h"
#include "printing/DefaultPrinter.h"
#include "printing/linux/PrintService.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cups/cups.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>

// Prints through the real results window on a real CUPS server of the suite's own, whose default
// printer writes PDF files, and reads those files back; then breaks that server and its printer
// in the ways a desktop breaks, and reads what the window says. scripts/print-server.sh starts
// the server in a temporary folder; the machine's own print server is never asked.

namespace {

// One word of a printed page, in points from the page's top-left corner.
struct Word
{
    QString text;
    double xMin;
    double yMin;
    double yMax;
    double xMax;
};

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The value of one "Key: value" line of pdfinfo.
QString pdfInfo(const QString &pdf, const QString &key)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(key),
                                  QRegularExpression::MultilineOption);
    return line.match(run(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

// The words of every page, as pdftotext finds them.
QList<QList<Word>> pdfWords(const QString &pdf)
{
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<QList<Word>> pages;
    const QRegularExpression tag(
        QStringLiteral("<page [^>]*>|<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                       "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (const QRegularExpressionMatch &m : tag.globalMatch(html)) {
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            pages.append(QList<Word>());
        } else if (!pages.isEmpty()) {
            pages.last().append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                                 m.captured(4).toDouble(), m.captured(3).toDouble()});
        }
    }
    return pages;
}

// Words grouped into printed lines: words whose tops are within a point of each other.
QList<QList<Word>> linesOf(const QList<Word> &words)
{
    QList<QList<Word>> lines;
    for (const Word &word : words) {
        if (lines.isEmpty() || qAbs(lines.last().first().yMin - word.yMin) > 1.0)
            lines.append(QList<Word>());
        lines.last().append(word);
    }
    return lines;
}

QStringList textsOf(const QList<Word> &line)
{
    QStringList texts;
    for (const Word &word : line)
        texts << word.text;
    return texts;
}

// Presses "Print" on a results window of its own holding `lines`; returns the message boxes it
// opened.
QStringList pressPrint(const QStringList &lines)
{
    TForm2 window;
    return pressPrint(window, lines);
}

// The jobs the server knows of, newest first: (title, state).
QList<QPair<QString, int>> jobsOf(const QString &printer, int which = CUPS_WHICHJOBS_COMPLETED)
{
    cups_job_t *jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.toUtf8().constData(), 0, which);
    QList<QPair<QString, int>> found;
    for (int i = 0; i < count; ++i)
        found.append({QString::fromUtf8(jobs[i].title), int(jobs[i].state)});
    cupsFreeJobs(count, jobs);
    return found;
}

// How the server or its printer is broken before "Print" is pressed.
enum class Fault
{
    None,
    NoPrinter,
    NoDefault,
    ServerStopped,
    ServerNotAnswering,
    Rejecting,
    Disabled,
    // Stopped with no message of its own: the server gives only its reason's keyword.
    DisabledWithoutMessage
};

// A print server as a desktop meets it when the server, or something between, breaks off: a
// proxy on 127.0.0.1 in front of the suite's own server that passes on the first `answered`
// questions (HTTP requests) and their answers, then takes every later question and never answers
// it, or, with `answered` below 0, answers every question with bytes that are no answer. It runs
// on a thread of its own, as the window's thread may be the one waiting, and ends with the test.
class BrokenProxy
{
public:
    BrokenProxy(const QString &serverSocket, int answered)
    {
        context = new QObject;
        context->moveToThread(&thread);
        thread.start();
        QMetaObject::invokeMethod(
            context, [this, serverSocket, answered] { listen(serverSocket, answered); },
            Qt::BlockingQueuedConnection);
    }
    ~BrokenProxy()
    {
        // The connections still held open are closed: whoever waits on them learns it now.
        QMetaObject::invokeMethod(
            context, [this] { qDeleteAll(context->children()); }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
        delete context;
    }
    BrokenProxy(const BrokenProxy &) = delete;
    BrokenProxy &operator=(const BrokenProxy &) = delete;

    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port); }
    // How many questions reached the proxy, answered or not.
    int questions() const { return asked.load(); }

private:
    void listen(const QString &serverSocket, int answered)
    {
        auto *server = new QTcpServer(context);
        if (!server->listen(QHostAddress::LocalHost, 0))
            return;
        port = server->serverPort();
        QObject::connect(server, &QTcpServer::newConnection, server, [=] {
            while (QTcpSocket *client = server->nextPendingConnection()) {
                if (answered < 0) {
                    QObject::connect(client, &QTcpSocket::readyRead, client, [=] {
                        client->readAll();
                        asked.fetch_add(1);
                        client->write("200 OK? This is not a print server.\r\n\r\n\x01\x02");
                        client->disconnectFromHost();
                    });
                    continue;
                }
                auto *upstream = new QLocalSocket(client);
                upstream->connectToServer(serverSocket);
                upstream->waitForConnected(5000);
                auto sent = std::make_shared<QByteArray>();
                auto passed = std::make_shared<qsizetype>(0);
                auto cut = std::make_shared<bool>(false);
                QObject::connect(client, &QTcpSocket::readyRead, client, [=] {
                    const qsizetype scanFrom = qMax<qsizetype>(0, sent->size() - 16);
                    sent->append(client->readAll());
                    // Every request starts with its request line, right after the body of the
                    // one before; a PDF or an IPP body does not hold one.
                    static const QRegularExpression requestLine(
                        QStringLiteral("((?:POST|GET|PUT) /\\S* HTTP/1\\.[01]\\r\\n)"));
                    const QString text = QString::fromLatin1(*sent);
                    auto matches = requestLine.globalMatch(text, scanFrom);
                    while (!*cut && matches.hasNext()) {
                        const QRegularExpressionMatch m = matches.next();
                        if (m.capturedStart(1) < *passed)
                            continue;
                        if (asked.fetch_add(1) + 1 > answered) {
                            upstream->write(sent->mid(*passed, m.capturedStart(1) - *passed));
                            *passed = m.capturedStart(1);
                            *cut = true;
                        } else {
                            upstream->write(sent->mid(*passed, m.capturedEnd(1) - *passed));
                            *passed = m.capturedEnd(1);
                        }
                    }
                    if (!*cut) {
                        upstream->write(sent->mid(*passed));
                        *passed = sent->size();
                    }
                });
                QObject::connect(upstream, &QLocalSocket::readyRead, client,
                                 [=] { client->write(upstream->readAll()); });
                QObject::connect(upstream, &QLocalSocket::disconnected, client,
                                 [=] { client->disconnectFromHost(); });
            }
        });
    }

    QThread thread;
    QObject *context = nullptr;
    quint16 port = 0;
    std::atomic<int> asked{0};
};

// A print server that answers every question with "200 OK" and a long body, the first megabyte
// at once and then one byte every 50 ms, for as long as anybody listens. It runs on a thread of its
// own and closes every connection when it ends.
class TricklingServer
{
public:
    TricklingServer()
    {
        context = new QObject;
        context->moveToThread(&thread);
        thread.start();
        QMetaObject::invokeMethod(
            context, [this] { listen(); }, Qt::BlockingQueuedConnection);
    }
    ~TricklingServer()
    {
        QMetaObject::invokeMethod(
            context, [this] { qDeleteAll(context->children()); }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
        delete context;
    }
    TricklingServer(const TricklingServer &) = delete;
    TricklingServer &operator=(const TricklingServer &) = delete;

    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port); }

private:
    void listen()
    {
        auto *server = new QTcpServer(context);
        if (!server->listen(QHostAddress::LocalHost, 0))
            return;
        port = server->serverPort();
        QObject::connect(server, &QTcpServer::newConnection, server, [=] {
            while (QTcpSocket *client = server->nextPendingConnection()) {
                client->setParent(context);
                QObject::connect(client, &QTcpSocket::readyRead, client, [client] {
                    client->readAll();
                    if (client->property("answering").toBool())
                        return;
                    client->setProperty("answering", true);
                    client->write("HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                                  "Content-Length: 100000000\r\n\r\n");
                    client->write(QByteArray(1 << 20, '\0'));
                    auto *trickle = new QTimer(client);
                    QObject::connect(trickle, &QTimer::timeout, client,
                                     [client] { client->write(QByteArray(1, '\0')); });
                    trickle->start(50);
                });
            }
        });
    }

    QThread thread;
    QObject *context = nullptr;
    quint16 port = 0;
};

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestCupsPrinting : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    QTemporaryDir serverDir;
    QString unavailable;
    QString socket;
    QString printer;
    QDir output;
    qint64 cupsdPid = 0;

    // Runs a function of the print server script with the server's variables set.
    bool script(const QString &commands, QString *out = nullptr)
    {
        QProcess bash;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (cupsdPid)
            env.insert(QStringLiteral("LEXORIN_CUPSD_PID"), QString::number(cupsdPid));
        bash.setProcessEnvironment(env);
        bash.start(QStringLiteral("bash"),
                   {QStringLiteral("-c"), QStringLiteral("source \"$0\" && ") + commands,
                    QStringLiteral(LEXORIN_PRINT_SERVER_SCRIPT), serverDir.path()});
        if (!bash.waitForFinished(60000))
            return false;
        if (out)
            *out = QString::fromUtf8(bash.readAllStandardOutput()).trimmed();
        if (bash.exitCode() != 0)
            qWarning().noquote() << bash.readAllStandardError();
        return bash.exitCode() == 0;
    }

    // Ends the running server, if any, and starts a fresh one, with one PDF printer as its
    // default, on the same socket.
    bool freshServer()
    {
        stopServer();
        QString out;
        if (!script(
                QStringLiteral("if start_print_server \"$1\"; then echo \"$LEXORIN_CUPSD_PID\"; "
                               "else echo \"$LEXORIN_CUPS_UNAVAILABLE\" >&2; exit 1; fi"),
                &out))
            return false;
        cupsdPid = out.toLongLong();
        return cupsdPid > 0;
    }

    void stopServer()
    {
        if (!cupsdPid)
            return;
        script(QStringLiteral("stop_print_server"));
        // It is not our child: wait until it is gone or a zombie.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(cupsdPid));
            if (!stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z "))
                break;
            QTest::qWait(20);
        }
        cupsdPid = 0;
    }

    // A command of the CUPS tools, always sent to the suite's own server.
    bool admin(const QString &tool, QStringList arguments)
    {
        arguments.prepend(socket);
        arguments.prepend(QStringLiteral("-h"));
        QProcess process;
        process.start(tool, arguments);
        const bool ok = process.waitForFinished(30000) && process.exitCode() == 0;
        if (!ok)
            qWarning().noquote() << tool << arguments << process.readAllStandardError();
        return ok;
    }

    // Waits until the server has finished one job and returns the PDF that it wrote, or an
    // empty string.
    QString waitForPdf()
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000) {
            const QList<QPair<QString, int>> jobs = jobsOf(printer);
            if (!jobs.isEmpty()) {
                if (jobs.first().second != IPP_JSTATE_COMPLETED) {
                    qWarning() << "the job ended in state" << jobs.first().second;
                    return QString();
                }
                return output.filePath(QStringLiteral("job.pdf"));
            }
            QTest::qWait(100);
        }
        qWarning() << "the job did not finish";
        return QString();
    }

    QString printToPdf(const QStringList &lines)
    {
        const QStringList messages = pressPrint(lines);
        if (!messages.isEmpty()) {
            qWarning() << "printing failed:" << messages;
            return QString();
        }
        return waitForPdf();
    }

    // Presses "Print" on a results window of its own holding three lines, while a timer of the
    // window's thread ticks every 20 ms; returns the message boxes it opened. `longestGap` is
    // the longest time between two ticks: how long the window did not respond.
    QStringList pressPrintWatched(qint64 *longestGap)
    {
        QElapsedTimer sinceTick;
        QTimer ticker;
        ticker.setInterval(20);
        connect(&ticker, &QTimer::timeout,
                [&] { *longestGap = qMax(*longestGap, sinceTick.restart()); });
        TForm2 window;
        bool stayedOpen = false;
        const QStringList messages = pressPrint(window, numberedLines(3), &stayedOpen, [&] {
            sinceTick.start();
            ticker.start();
        });
        *longestGap = qMax(*longestGap, sinceTick.elapsed());
        ticker.stop();
        if (!stayedOpen)
            qWarning("the results window closed on a print failure");
        return stayedOpen ? messages : QStringList{QStringLiteral("closed")} + messages;
    }

private slots:
    void initTestCase()
    {
        // As the program does at its start: English takes the plural forms of its texts ("1 line",
        // "2 lines") from its catalogue.
        useLanguage(Language::English);
        QVERIFY(home.isValid() && serverDir.isValid());
        // Nothing of the user's is read: no ~/.cups/lpoptions choosing another default.
        qputenv("HOME", home.path().toLocal8Bit());
        socket = serverDir.filePath(QStringLiteral("cups.sock"));
        qputenv("CUPS_SERVER", socket.toLocal8Bit());
        printer = QStringLiteral("LexorinTestPDF");
        output.setPath(serverDir.filePath(QStringLiteral("pdf")));
        if (!freshServer()) {
            QSKIP("A print server of this suite's own could not be started (see the warning "
                  "above), so printing on a real CUPS server was not tested.");
        }
        QCOMPARE(QPrinterInfo::defaultPrinterName(), printer);
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty());
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    }

    // Every test starts on a healthy server that has printed nothing.
    void init() { QVERIFY(freshServer()); }

    void cleanupTestCase() { stopServer(); }

    void pagesAndTitle_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("pageCount");

        QTest::newRow("empty list") << 0 << 1;
        QTest::newRow("56 lines") << 56 << 1;
        QTest::newRow("57 lines") << 57 << 2;
        QTest::newRow("112 lines") << 112 << 2;
    }

    void pagesAndTitle()
    {
        QFETCH(int, lineCount);
        QFETCH(int, pageCount);

        const QString pdf = printToPdf(numberedLines(lineCount));
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")).toInt(), pageCount);
        // One job, under the name the program gives it, both in the server's records and as
        // the printed document's title.
        const QList<QPair<QString, int>> jobs = jobsOf(printer);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs.first().first, QStringLiteral("Test"));
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Test"));
    }

    // 100 dots at 600 dpi are 12 points: the rows must land 12 points apart on the paper, each no
    // taller than its row, all starting at one left edge, and the page after a full page must start
    // again at the top.
    void rowsOnThePaper()
    {
        QStringList lines = numberedLines(57);
        lines[1] = QStringLiteral("left\nright");
        const QString pdf = printToPdf(lines);
        QVERIFY(!pdf.isEmpty());

        const QList<QList<Word>> pages = pdfWords(pdf);
        QCOMPARE(pages.size(), 2);
        const QList<QList<Word>> first = linesOf(pages[0]);
        const QList<QList<Word>> second = linesOf(pages[1]);
        QCOMPARE(first.size(), 56);
        QCOMPARE(second.size(), 1);

        // The line feed printed as a blank between two words of one row.
        QCOMPARE(textsOf(first[1]), (QStringList{QStringLiteral("left"), QStringLiteral("right")}));
        QCOMPARE(textsOf(second[0]).join(QLatin1Char(' ')), lines[56]);

        const double left = first[0].first().xMin;
        const double top = first[0].first().yMin;
        for (int row = 0; row < first.size(); ++row) {
            const Word &start = first[row].first();
            QVERIFY2(qAbs(start.xMin - left) < 0.5, qPrintable(QString::number(row)));
            QVERIFY2(qAbs(start.yMin - (top + 12.0 * row)) < 0.5, qPrintable(QString::number(row)));
            for (const Word &word : first[row])
                QVERIFY2(word.yMax - word.yMin <= 12.0, qPrintable(word.text));
        }
        QVERIFY(qAbs(second[0].first().yMin - top) < 0.5);
        QVERIFY(qAbs(second[0].first().xMin - left) < 0.5);

        // 800 and 200 dots from the corner of the printable area are 96 and 24 points.
        const QRectF printable =
            QPrinter(QPrinterInfo::defaultPrinter()).pageLayout().paintRect(QPageLayout::Point);
        QVERIFY2(qAbs(left - (printable.left() + 96)) < 1.0, qPrintable(QString::number(left)));
        QVERIFY2(qAbs(top - (printable.top() + 24)) < 2.0, qPrintable(QString::number(top)));
    }

    void faultIsReported_data()
    {
        QTest::addColumn<Fault>("fault");
        // Parts of the one message expected; none for no message.
        QTest::addColumn<QStringList>("messageParts");

        const QString name = QStringLiteral("LexorinTestPDF");
        QTest::newRow("normal") << Fault::None << QStringList();
        QTest::newRow("no printer")
            << Fault::NoPrinter << QStringList{QStringLiteral("No printer is installed.")};
        QTest::newRow("printers but no default")
            << Fault::NoDefault
            << QStringList{QStringLiteral("No printer is set as the default printer.")};
        QTest::newRow("server stopped")
            << Fault::ServerStopped
            << QStringList{QStringLiteral("print service cannot be reached")};
        QTest::newRow("server not answering")
            << Fault::ServerNotAnswering
            << QStringList{QStringLiteral("print service did not respond")};
        QTest::newRow("printer rejecting jobs")
            << Fault::Rejecting
            << QStringList{name, QStringLiteral("not accepting jobs"),
                           QStringLiteral("Out of paper until Monday")};
        QTest::newRow("printer disabled")
            << Fault::Disabled
            << QStringList{name, QStringLiteral("stopped"), QStringLiteral("Paused for a jam")};
        QTest::newRow("printer disabled, no message")
            << Fault::DisabledWithoutMessage
            << QStringList{name, QStringLiteral("stopped"),
                           QStringLiteral("The printer is paused.")};
    }

    void faultIsReported()
    {
        QFETCH(Fault, fault);
        QFETCH(QStringList, messageParts);

        switch (fault) {
        case Fault::None:
            break;
        case Fault::NoPrinter:
            QVERIFY(admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), printer}));
            break;
        case Fault::NoDefault:
            // Removing the default printer leaves the server without a default.
            QVERIFY(admin(QStringLiteral("lpadmin"),
                          {QStringLiteral("-p"), QStringLiteral("Other"), QStringLiteral("-v"),
                           QStringLiteral("file:///dev/null"), QStringLiteral("-E")}));
            QVERIFY(admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), printer}));
            break;
        case Fault::ServerStopped:
            stopServer();
            break;
        case Fault::ServerNotAnswering:
            // Still accepting connections, never answering.
            QCOMPARE(::kill(pid_t(cupsdPid), SIGSTOP), 0);
            break;
        case Fault::Rejecting:
            QVERIFY(admin(
                QStringLiteral("cupsreject"),
                {QStringLiteral("-r"), QStringLiteral("Out of paper until Monday"), printer}));
            break;
        case Fault::Disabled:
            QVERIFY(admin(QStringLiteral("cupsdisable"),
                          {QStringLiteral("-r"), QStringLiteral("Paused for a jam"), printer}));
            break;
        case Fault::DisabledWithoutMessage:
            QVERIFY(
                admin(QStringLiteral("cupsdisable"), {QStringLiteral("-r"), QString(), printer}));
            break;
        }

        qint64 longestGap = 0;
        const QStringList messages = pressPrintWatched(&longestGap);
        if (fault == Fault::ServerNotAnswering)
            ::kill(pid_t(cupsdPid), SIGCONT);

        QVERIFY2(longestGap < 2000, qPrintable(QString::number(longestGap)));
        if (messageParts.isEmpty()) {
            QCOMPARE(messages, QStringList());
            QVERIFY(!waitForPdf().isEmpty());
            return;
        }
        QCOMPARE(messages.size(), 1);
        for (const QString &part : messageParts)
            QVERIFY2(messages.first().contains(part), qPrintable(messages.first()));
        // Nothing reached a printer.
        if (fault == Fault::Rejecting || fault == Fault::Disabled ||
            fault == Fault::DisabledWithoutMessage)
            QCOMPARE(jobsOf(printer, CUPS_WHICHJOBS_ALL).size(), 0);
        QVERIFY(!output.exists(QStringLiteral("job.pdf")));
    }

    void brokenServerIsReported_data()
    {
        QTest::addColumn<QString>("server");
        // Questions the proxy answers before it hangs; below 0 it answers nonsense.
        QTest::addColumn<int>("answered");
        QTest::addColumn<QStringList>("messageParts");
        // The language the message is shown in, by its code: a number in it is written as that
        // language writes numbers.
        QTest::addColumn<QString>("language");

        const QStringList late{QStringLiteral("did not respond within 1.5 seconds")};
        QTest::newRow("hangs after its first answer") << QString() << 1 << late << "en";
        QTest::newRow("hangs after its first answer, in Russian")
            << QString() << 1 << QStringList{QStringLiteral("не ответила за 1,5 с")} << "ru";
        QTest::newRow("hangs after its second answer") << QString() << 2 << late << "en";
        // The fourth question hands the job over; nothing answers it, so nothing is said to be
        // misunderstood, and whether the job will print is not known.
        QTest::newRow("hangs during the hand-over")
            << QString() << 3
            << QStringList{QStringLiteral(
                               "did not respond within 1.5 seconds while taking the job"),
                           QStringLiteral("whether it will be printed is not known")}
            << "en";
        QTest::newRow("answers nonsense") << QString() << -1
                                          << QStringList{QStringLiteral("cannot be reached"),
                                                         QStringLiteral("could not be understood")}
                                          << "en";
        // Nothing listens on port 1 of this machine.
        QTest::newRow("nothing on the port")
            << QStringLiteral("localhost:1") << 0
            << QStringList{QStringLiteral("cannot be reached (localhost:1)")} << "en";
    }

    void brokenServerIsReported()
    {
        QFETCH(QString, server);
        QFETCH(int, answered);
        QFETCH(QStringList, messageParts);
        QFETCH(QString, language);
        useLanguage(*languageOfCode(language));
        auto english = qScopeGuard([] { useLanguage(Language::English); });

        std::unique_ptr<BrokenProxy> proxy;
        if (server.isEmpty()) {
            proxy = std::make_unique<BrokenProxy>(socket, answered);
            server = proxy->address();
        }
        // libcups reads the variable once a thread; this thread has read it already.
        qputenv("CUPS_SERVER", server.toLocal8Bit());
        cupsSetServer(server.toUtf8().constData());
        qint64 longestGap = 0;
        const QStringList messages = pressPrintWatched(&longestGap);
        qputenv("CUPS_SERVER", socket.toLocal8Bit());
        cupsSetServer(socket.toUtf8().constData());

        QVERIFY2(longestGap < 2000, qPrintable(QString::number(longestGap)));
        QCOMPARE(messages.size(), 1);
        for (const QString &part : messageParts)
            QVERIFY2(messages.first().contains(part), qPrintable(messages.first()));
        if (answered >= 0)
            QVERIFY2(!messages.first().contains(QStringLiteral("could not be understood")),
                     qPrintable(messages.first()));
        // The row met the fault it names: a question went unanswered.
        if (proxy && answered >= 0)
            QVERIFY2(proxy->questions() > answered, qPrintable(QString::number(answered)));
    }

    // A hand-over given up on goes on on its own thread: the file it sends is removed only once
    // that thread is done with it, and the program can wait for the thread before it ends.
    void abandonedHandOverKeepsItsFile()
    {
        BrokenProxy proxy(socket, 0);
        qputenv("CUPS_SERVER", proxy.address().toLocal8Bit());
        auto restore = qScopeGuard([&] { qputenv("CUPS_SERVER", socket.toLocal8Bit()); });

        QTemporaryFile pdf;
        QVERIFY(pdf.open());
        pdf.setAutoRemove(false);
        pdf.write("%PDF-1.4\n");
        pdf.close();
        const QString name = pdf.fileName();
        std::atomic<bool> removed{false};
        std::thread::id removedOn;
        SharedFile file(new QString(name), [&](const QString *n) {
            removedOn = std::this_thread::get_id();
            QFile::remove(*n);
            delete n;
            removed = true;
        });

        QString message;
        try {
            PrintService(300).submitPdf(printer, file, QStringLiteral("Test"), QString());
        } catch (const PlatformError &e) {
            message = QString::fromStdString(e.what());
        }
        QVERIFY2(message.contains(QStringLiteral("did not respond")), qPrintable(message));
        file.reset();

        DefaultPrinter::finish();
        QVERIFY(removed);
        QVERIFY(!QFile::exists(name));
        // The last one holding it was the hand-over's own thread, not the one that gave up.
        QVERIFY(removedOn != std::this_thread::get_id());
        QVERIFY(proxy.questions() >= 1);
    }

    // The server takes the job and then its printer's backend fails on it: the window says the
    // job went, then, without being asked, that the printer stopped with it and why.
    void stoppedJobIsReported()
    {
        // The printer now passes its jobs on to a printer that the same server does not have;
        // its backend says so and stops it.
        const QString missing = QStringLiteral("ipp://%1/printers/NoSuchPrinter")
                                    .arg(QString::fromLatin1(QUrl::toPercentEncoding(socket)));
        QVERIFY(admin(QStringLiteral("lpadmin"),
                      {QStringLiteral("-p"), printer, QStringLiteral("-v"), missing}));

        TForm2 window;
        QString sent;
        QString sentDescription;
        QString reported;
        QStringList messages;
        onNextModal([&](QWidget *) {
            messages = messageBoxesDuring([&] {
                QTest::mouseClick(window.BitBtn2, Qt::LeftButton);
                sent = window.StatusLine->text();
                sentDescription = window.BitBtn2->accessibleDescription();
                QElapsedTimer waited;
                waited.start();
                while (window.StatusLine->text() == sent && waited.elapsed() < 20000)
                    QTest::qWait(50);
                reported = window.StatusLine->text();
                QTest::qWait(200);
            });
            QTest::mouseClick(window.BitBtn4, Qt::LeftButton);
        });
        const LevelResult result =
            levelResult(30, 27, QStringLiteral("Basic Level"), numberedLines(3));
        window.ActivateMy(result);

        QCOMPARE(sent, QStringLiteral("Sent 1 page to LexorinTestPDF."));
        QVERIFY2(sentDescription.contains(sent), qPrintable(sentDescription));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(printer), qPrintable(messages.first()));
        QVERIFY2(messages.first().contains(QStringLiteral("stopped")),
                 qPrintable(messages.first()));
        // The server's own reason.
        QVERIFY2(messages.first().contains(QStringLiteral("no longer exists")),
                 qPrintable(messages.first()));
        QCOMPARE(reported, messages.first());
    }

    // The job's late problem belongs to the showing that printed it: closed before the answer,
    // the window says nothing more, and the next showing starts with an empty status line.
    void jobProblemEndsWithItsShowing()
    {
        const QString missing = QStringLiteral("ipp://%1/printers/NoSuchPrinter")
                                    .arg(QString::fromLatin1(QUrl::toPercentEncoding(socket)));
        QVERIFY(admin(QStringLiteral("lpadmin"),
                      {QStringLiteral("-p"), printer, QStringLiteral("-v"), missing}));

        TForm2 window;
        QString sent;
        onNextModal([&](QWidget *) {
            QTest::mouseClick(window.BitBtn2, Qt::LeftButton);
            sent = window.StatusLine->text();
            QTest::mouseClick(window.BitBtn4, Qt::LeftButton);
        });
        const LevelResult basic =
            levelResult(30, 27, QStringLiteral("Basic Level"), numberedLines(3));
        const QStringList messages = messageBoxesDuring([&] {
            window.ActivateMy(basic);
            // Past the time the job is asked about and answered.
            QTest::qWait(5000);
        });
        QString nextStatus = QStringLiteral("not shown");
        onNextModal([&](QWidget *) {
            nextStatus = window.StatusLine->text();
            QTest::mouseClick(window.BitBtn4, Qt::LeftButton);
        });
        const LevelResult preIntermediate =
            levelResult(30, 20, QStringLiteral("Pre-Intermediate Level"), numberedLines(2));
        window.ActivateMy(preIntermediate);

        QCOMPARE(sent, QStringLiteral("Sent 1 page to LexorinTestPDF."));
        QCOMPARE(messages, QStringList());
        QCOMPARE(nextStatus, QString());
    }

    // On paper smaller than the page was laid out for, every row is still printed, 56 to a page,
    // inside the paper's printable area, and a row wider than that area keeps all its words.
    void everyRowOnSmallPaper_data()
    {
        QTest::addColumn<QString>("pageSize");
        QTest::newRow("A5") << QStringLiteral("A5");
        QTest::newRow("A6") << QStringLiteral("A6");
    }

    void everyRowOnSmallPaper()
    {
        QFETCH(QString, pageSize);
        QVERIFY(
            admin(QStringLiteral("lpadmin"), {QStringLiteral("-p"), printer, QStringLiteral("-o"),
                                              QStringLiteral("PageSize=") + pageSize}));
        QStringList lines = numberedLines(112);
        QStringList words;
        for (int i = 1; i <= 24; ++i)
            words << QStringLiteral("word%1").arg(i);
        lines[5] = words.join(QLatin1Char(' '));
        const QString pdf = printToPdf(lines);
        QVERIFY(!pdf.isEmpty());

        // "Page size:      419.528 x 595.276 pts (A5)"
        const QStringList size = pdfInfo(pdf, QStringLiteral("Page size")).split(QLatin1Char(' '));
        QVERIFY(size.size() >= 3);
        const double width = size[0].toDouble();
        const double height = size[2].toDouble();
        const QList<QList<Word>> pages = pdfWords(pdf);
        QCOMPARE(pages.size(), 2);
        QStringList printed;
        for (const QList<Word> &page : pages) {
            const QList<QList<Word>> rows = linesOf(page);
            QCOMPARE(rows.size(), 56);
            for (const QList<Word> &row : rows) {
                printed << textsOf(row).join(QLatin1Char(' '));
                for (const Word &word : row) {
                    QVERIFY2(word.xMin >= 0 && word.xMax <= width && word.yMin >= 0 &&
                                 word.yMax <= height,
                             qPrintable(word.text));
                }
            }
        }
        QCOMPARE(printed, lines);
    }

    // A print job whose file the temporary folder could not take whole is never sent, and the
    // message says that the folder had no space.
    void fullTemporaryFolderSendsNothing()
    {
        QTemporaryDir mountPoint;
        QVERIFY(mountPoint.isValid());
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=8k"), QStringLiteral("lexorin-test"), mountPoint.path()});
        if (!mount.waitForFinished(30000) || mount.exitCode() != 0) {
            QSKIP(qPrintable(
                QStringLiteral("An 8 KB file system could not be mounted here (%1), "
                               "so a full temporary folder was not tested.")
                    .arg(QString::fromLocal8Bit(mount.readAllStandardError()).trimmed())));
        }
        auto unmount =
            qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mountPoint.path()}); });
        const QByteArray oldTemporary = qgetenv("TMPDIR");
        qputenv("TMPDIR", mountPoint.path().toLocal8Bit());
        auto restore = qScopeGuard([&] { qputenv("TMPDIR", oldTemporary); });

        const QStringList messages = pressPrint(numberedLines(112));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("there is no space left on the disk")),
                 qPrintable(messages.first()));
        QVERIFY2(messages.first().contains(mountPoint.path()), qPrintable(messages.first()));
        QCOMPARE(jobsOf(printer, CUPS_WHICHJOBS_ALL).size(), 0);
        QCOMPARE(QDir(mountPoint.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A signal that ends the program while its print job waits on the server removes the job's
    // file before the program ends as the signal would have it.
    void endingSignalRemovesTheJobsFile()
    {
        // Answers the questions before the hand-over, then never answers again.
        BrokenProxy proxy(socket, 3);
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        QProcess printing;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), proxy.address());
        env.insert(QStringLiteral("TMPDIR"), temporary.path());
        printing.setProcessEnvironment(env);
        printing.start(QStringLiteral(LEXORIN_PRINT_REPORT));
        QVERIFY(printing.waitForStarted());
        // The job's file is there once the job has begun; the hand-over then waits.
        QDir folder(temporary.path());
        const QStringList jobFiles{QStringLiteral("lexorin-print-*.pdf")};
        QElapsedTimer waited;
        waited.start();
        while (folder.entryList(jobFiles, QDir::Files).isEmpty() && waited.elapsed() < 20000 &&
               printing.state() == QProcess::Running)
            QThread::msleep(5);
        QCOMPARE(folder.entryList(jobFiles, QDir::Files).size(), 1);
        QCOMPARE(::kill(pid_t(printing.processId()), SIGTERM), 0);
        QVERIFY(printing.waitForFinished(10000));

        QCOMPARE(printing.exitStatus(), QProcess::CrashExit);
        QCOMPARE(folder.entryList(jobFiles, QDir::Files), QStringList());
    }

    // A server that keeps sending a byte now and then is given up on at the deadline like one
    // that sends nothing, and the question asked of it ends with it: it cannot hold the
    // program's end.
    void tricklingServerIsGivenUpOn()
    {
        TricklingServer trickler;
        qputenv("CUPS_SERVER", trickler.address().toLocal8Bit());
        cupsSetServer(trickler.address().toUtf8().constData());
        qint64 longestGap = 0;
        const QStringList messages = pressPrintWatched(&longestGap);
        qputenv("CUPS_SERVER", socket.toLocal8Bit());
        cupsSetServer(socket.toUtf8().constData());

        QVERIFY2(longestGap < 2000, qPrintable(QString::number(longestGap)));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("did not respond within 1.5 seconds")),
                 qPrintable(messages.first()));
        // Should it not end, the server's own end at the close of this test lets it end.
        auto finished = std::make_shared<std::atomic<bool>>(false);
        std::thread([finished] {
            DefaultPrinter::finish();
            *finished = true;
        }).detach();
        QElapsedTimer waited;
        waited.start();
        while (!*finished && waited.elapsed() < 3000)
            QThread::msleep(10);
        QVERIFY2(*finished, "a question to a trickling server held the program's end");
    }
};

QTEST_MAIN(TestCupsPrinting)
#include "tst_cupsprinting.moc"
