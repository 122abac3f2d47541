#include "ModalHelpers.h"

#include "forms/Unit2.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

// Prints through the real results window on a real CUPS server, whose default printer writes PDF
// files, and reads those files back. scripts/test.sh sets the printer up and names it and its
// output folder in the environment.

namespace {

// One word of a printed page, in points from the page's top-left corner.
struct Word
{
    QString text;
    double xMin;
    double yMin;
    double yMax;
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
                       "xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (const QRegularExpressionMatch &m : tag.globalMatch(html)) {
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            pages.append(QList<Word>());
        } else if (!pages.isEmpty()) {
            pages.last().append({m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(),
                                 m.captured(3).toDouble()});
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

// Presses "Print" on a shown results window holding `lines`; returns the message boxes it opened.
QStringList pressPrint(const QStringList &lines)
{
    TForm2 window;
    QStringList messages;
    onNextModal([&](QWidget *) {
        messages = messageBoxesDuring([&] { QTest::mouseClick(window.BitBtn2, Qt::LeftButton); });
        QTest::mouseClick(window.BitBtn4, Qt::LeftButton);
    });
    window.ActivateMy(30, 0, QStringLiteral("Advanced Level"),
                      std::make_shared<const QStringList>(lines));
    return messages;
}

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("line %1 of the list").arg(i);
    return lines;
}

} // namespace

class TestCupsPrinting : public QObject
{
    Q_OBJECT

private:
    QDir output;
    QString printer;

    // Empties the printer's output folder, prints `lines` and waits until CUPS has finished the
    // job; returns the PDF that it wrote, or an empty string.
    QString printToPdf(const QStringList &lines)
    {
        for (const QString &old : output.entryList(QDir::Files))
            output.remove(old);
        const QStringList messages = pressPrint(lines);
        if (!messages.isEmpty()) {
            qWarning() << "printing failed:" << messages;
            return QString();
        }
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000) {
            const QStringList pdfs = output.entryList({QStringLiteral("*.pdf")}, QDir::Files);
            const bool queueEmpty =
                run(QStringLiteral("lpstat"), {QStringLiteral("-o"), printer}).trimmed().isEmpty();
            if (queueEmpty && pdfs.size() == 1)
                return output.filePath(pdfs.first());
            QTest::qWait(100);
        }
        qWarning() << "no PDF appeared in" << output.path();
        return QString();
    }

private slots:
    void initTestCase()
    {
        const QByteArray unavailable = qgetenv("LEXORIN_CUPS_UNAVAILABLE");
        if (!unavailable.isEmpty())
            QSKIP(unavailable.constData());
        const QString folder = qEnvironmentVariable("LEXORIN_PDF_DIR");
        printer = qEnvironmentVariable("LEXORIN_PRINTER");
        if (folder.isEmpty() || printer.isEmpty()) {
            QSKIP("No CUPS PDF printer was set up for this run: scripts/test.sh sets one up "
                  "and names it in LEXORIN_PRINTER and its output folder in LEXORIN_PDF_DIR.");
        }
        output.setPath(folder);
        QVERIFY2(output.exists(), qPrintable(folder));
        QCOMPARE(QPrinterInfo::defaultPrinterName(), printer);
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty());
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    }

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
        // cups-pdf names the file after the job and writes the job's name as the title. It puts
        // every document-info string in parentheses (its Author reads "(root)" for root).
        QCOMPARE(QFileInfo(pdf).fileName(), QStringLiteral("Test.pdf"));
        QString title = pdfInfo(pdf, QStringLiteral("Title"));
        if (title.startsWith(QLatin1Char('(')) && title.endsWith(QLatin1Char(')')))
            title = title.mid(1, title.size() - 2);
        QCOMPARE(title, QStringLiteral("Test"));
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

    void stoppedPrinterIsReported()
    {
        QVERIFY(QProcess::execute(QStringLiteral("cupsdisable"), {printer}) == 0);
        const QStringList messages = pressPrint(numberedLines(3));
        QProcess::execute(QStringLiteral("cupsenable"), {printer});
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(printer) && messages.first().contains("stopped"),
                 qPrintable(messages.first()));
    }
};

QTEST_MAIN(TestCupsPrinting)
#include "tst_cupsprinting.moc"
