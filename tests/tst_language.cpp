// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "FileDialogHelpers.h"
#include "ModalHelpers.h"
#include "PseudoLanguage.h"
#include "RecordingPrintJob.h"
#include "WindowFixture.h"
#include "bank/Explanations.h"
#include "bank/GrammarPoints.h"
#include "bank/OptionNotes.h"
#include "bank/PracticeQuestions.h"
#include "desktop/Language.h"
#include "forms/PracticeWindow.h"
#include "forms/ReviewCard.h"
#include "forms/ReviewWindow.h"
#include "report/Maker.h"
#include "report/Spoken.h"
#include "widgets/BakedPictures.h"
#include "widgets/BarChart.h"
#include "widgets/PictureBox.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QMimeType>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QtMath>

#include <algorithm>
#include <map>

#include <sys/stat.h>

namespace {

void collectAccessible(QAccessibleInterface *object, QStringList &texts, int depth)
{
    if (!object || !object->isValid() || depth > 16 || object->state().invisible)
        return;
    texts << object->text(QAccessible::Name) << object->text(QAccessible::Description);
    for (int i = 0; i < object->childCount(); ++i)
        collectAccessible(object->child(i), texts, depth + 1);
}

// Every text a person sees or hears of `window`: its title; what its visible controls show, the
// rows and headings of its lists included; the chart's texts; and the name and description that
// a screen reader is given of the window, of each control and of each part of one.
QStringList textsOf(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    collectAccessible(QAccessible::queryAccessibleInterface(window), texts, 0);
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->window() != window)
            continue;
        texts << w->accessibleName() << w->accessibleDescription();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            texts << label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            texts << button->text();
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            texts << edit->text() << edit->placeholderText();
        } else if (auto *header = qobject_cast<QHeaderView *>(w)) {
            for (int i = 0; i < header->count(); ++i) {
                if (!header->isSectionHidden(i))
                    texts << header->model()->headerData(i, header->orientation()).toString();
            }
        } else if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                texts << model->index(row, 0, view->rootIndex()).data().toString();
        }
    }
    if (auto *chart = window->findChild<BarChart *>()) {
        for (QGraphicsItem *item : chart->view()->scene()->items()) {
            if (!item->isVisible())
                continue;
            if (auto *t = dynamic_cast<QGraphicsTextItem *>(item))
                texts << t->toPlainText();
            else if (auto *s = dynamic_cast<QGraphicsSimpleTextItem *>(item))
                texts << s->text();
        }
    }
    texts.removeAll(QString());
    return texts;
}

// Runs `action` on the next message box, whichever window it is modal over.
void onNextMessageBox(const std::function<void(QMessageBox *)> &action)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action, tries = 0]() mutable {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            timer->deleteLater();
            timer->stop();
            action(box);
            box->close();
        } else if (++tries > 1000) {
            timer->deleteLater();
            timer->stop();
            qWarning("onNextMessageBox: no message box appeared");
        }
    });
    timer->start();
}

// `text` without every whole occurrence of `part`: one that no Latin letter joins on either side.
QString without(QString text, const QString &part)
{
    const auto latin = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    };
    for (qsizetype at = text.indexOf(part); at >= 0 && !part.isEmpty();
         at = text.indexOf(part, at)) {
        const qsizetype end = at + part.size();
        const bool alone = (at == 0 || !latin(text[at - 1]) || !latin(part.front())) &&
                           (end == text.size() || !latin(text[end]) || !latin(part.back()));
        if (alone)
            text.remove(at, part.size());
        else
            ++at;
    }
    return text;
}

} // namespace

// The program in each of its languages: how the language is chosen, that each is whole wherever a
// language matters, that everything a person sees or hears is in it but the test itself, that the
// windows keep the designed places, and that the list of mistakes, which others read, stays
// English byte for byte.
class TestLanguage : public QObject
{
    Q_OBJECT

private:
    TestWindows windows;
    QTemporaryDir folder;

    static std::unique_ptr<TForm2> recordingResults()
    {
        return std::make_unique<RecordingResultsWindow>();
    }

    // What may be English under another language: the test itself (the questions and their options,
    // as shown and as read out), the reasons and notes as the catalogue words them (whose examples
    // are English), the names of the program and its maker with their contacts, the CEFR's
    // names of levels, Qt's own "OK", the recording printer of the tests, the names of
    // files and folders, and dates and sizes in the system's regional format. The reasons and
    // notes count only where they are translated: one left in English is found like any other
    // text.
    QStringList allowedEnglish(const QStringList &fileNames) const
    {
        QStringList allowed{Maker::Name,
                            Maker::WebAddress,
                            Maker::Phone,
                            Maker::Email,
                            QStringLiteral("Lexorin"),
                            QStringLiteral("lexorin"),
                            QStringLiteral("Pre-A1"),
                            QStringLiteral("OK"),
                            QStringLiteral("Recorder"),
                            QStringLiteral("*.txt")};
        for (const char *level : {"A1", "A2", "B1", "B2", "C1", "C2"})
            allowed << QString::fromLatin1(level);
        for (const auto &question : referenceBank()) {
            allowed << question->Text << spokenStem(*question) << question->Text.simplified();
            for (int k = 0; k < question->Count; ++k)
                allowed << question->Options[k] << spokenOption(question->Options[k]);
        }
        for (int i = 0; i < kBankSize; ++i) {
            const QString why = explanationOf(i);
            if (why != QString::fromLatin1(kExplanations[i].source))
                allowed << why << spokenText(why);
            for (int k = 0; k < kMaxOptions; ++k) {
                const QString note = optionNoteOf(i, k);
                if (!note.isEmpty() && note != QString::fromLatin1(englishNote(i, k)))
                    allowed << note << spokenText(note);
            }
        }
        // The grammar points' names quote the English they teach ("Present Simple: -s, do,
        // does"), as the new practice questions and their reasons and notes do; each counts
        // where it is translated, as above.
        for (int p = 0; p < kGrammarPointCount; ++p) {
            const QString name = grammarPointName(p);
            if (name != QString::fromUtf8(kGrammarPoints[p].name.source))
                allowed << name << spokenText(name);
        }
        for (int n = 0; n < kPracticeQuestionCount; ++n) {
            const TVopros &question = practiceQuestion(n);
            allowed << question.Text << spokenStem(question);
            const QString why = practiceReasonOf(n);
            if (why != QString::fromUtf8(kPracticeQuestions[n].reason.source))
                allowed << why << spokenText(why);
            for (int k = 0; k < question.Count; ++k) {
                allowed << question.Options[k] << spokenOption(question.Options[k]);
                const QString note = practiceNoteOf(n, k);
                if (!note.isEmpty() &&
                    note != QString::fromUtf8(kPracticeQuestions[n].options[k].note.source))
                    allowed << note << spokenText(note);
            }
        }
        allowed += fileNames;
        // The file dialog names a file's type as the system's MIME database does, which no
        // catalogue of ours or Qt's holds.
        allowed << QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment();
        // The file dialog writes dates and sizes in the system's regional format, which is the
        // user's choice apart from the language (LC_TIME, LC_NUMERIC; Windows' regional format).
        const QLocale regional = QLocale::system();
        for (int month = 1; month <= 12; ++month) {
            for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat}) {
                allowed << regional.monthName(month, format)
                        << regional.standaloneMonthName(month, format);
            }
        }
        for (int day = 1; day <= 7; ++day) {
            for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat})
                allowed << regional.dayName(day, format) << regional.standaloneDayName(day, format);
        }
        allowed << regional.amText() << regional.pmText();
        for (const qint64 size : {qint64(1), qint64(2), qint64(3) << 10, qint64(3) << 20,
                                  qint64(3) << 30, qint64(3) << 40})
            allowed << regional.formattedDataSize(size).section(QLatin1Char(' '), 1);
        // The longest first, so that a stem goes whole before an option inside it.
        std::sort(allowed.begin(), allowed.end(),
                  [](const QString &a, const QString &b) { return a.size() > b.size(); });
        return allowed;
    }

    static const char *englishNote(int bankIndex, int option)
    {
        const TVopros &question = *referenceBank()[bankIndex];
        for (int n = 0; n < kOptionNoteCount; ++n) {
            if (kOptionNotes[n].number == bankIndex + 1 &&
                QString::fromLatin1(kOptionNotes[n].option) == question.Options[option])
                return kOptionNotes[n].note.source;
        }
        return "";
    }

    // The names of the files and folders that the save dialog and a message may show.
    QStringList fileNames() const
    {
        QStringList names;
        for (const QString &path : {folder.path(), QDir::homePath(), QDir::currentPath()}) {
            names += path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            names += QDir(path).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot |
                                          QDir::Hidden);
        }
        names << QDir::toNativeSeparators(folder.path());
        return names;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // As the program names itself: the message boxes' title.
        QApplication::setApplicationName(QStringLiteral("lexorin"));
    }

    void cleanup()
    {
        windows.close();
        useLanguage(Language::English);
    }

    // The first of English and Russian named by the environment wins: each entry of LANGUAGE,
    // then LC_ALL, LC_MESSAGES, LANG; nothing of ours named gives none, which is English.
    void environmentChoosesTheLanguage_data()
    {
        // The values of LANGUAGE, LC_ALL, LC_MESSAGES and LANG; an empty one is unset.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("chosen"); // "en", "ru", "uk", or "" for none
        // A language the program does not speak is named by a code that ISO 639 keeps for local
        // use (qaa to qtz), so no catalogue will ever be added for it.

        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "";
        QTest::newRow("LANG Russian") << ""
                                      << ""
                                      << ""
                                      << "ru_RU.UTF-8"
                                      << "ru";
        QTest::newRow("LANG English") << ""
                                      << ""
                                      << ""
                                      << "en_US.UTF-8"
                                      << "en";
        QTest::newRow("LANG of another language") << ""
                                                  << ""
                                                  << ""
                                                  << "qaa_QA.UTF-8"
                                                  << "";
        QTest::newRow("LANGUAGE British first") << "en_GB:ru"
                                                << ""
                                                << ""
                                                << "ru_RU.UTF-8"
                                                << "en";
        QTest::newRow("LANGUAGE another first") << "qaa:ru"
                                                << ""
                                                << ""
                                                << "en_US.UTF-8"
                                                << "ru";
        QTest::newRow("LANGUAGE none of ours") << "qaa:qab"
                                               << ""
                                               << ""
                                               << "ru_RU.UTF-8"
                                               << "ru";
        QTest::newRow("LANGUAGE with modifier") << "sr@latin:ru_UA"
                                                << ""
                                                << ""
                                                << ""
                                                << "ru";
        QTest::newRow("LANGUAGE empty entries") << ":qaa::ru:"
                                                << ""
                                                << ""
                                                << ""
                                                << "ru";
        QTest::newRow("LANGUAGE before LC_ALL") << "ru"
                                                << "en_US.UTF-8"
                                                << ""
                                                << ""
                                                << "ru";
        QTest::newRow("LC_ALL before LC_MESSAGES") << ""
                                                   << "ru_RU"
                                                   << "en_US"
                                                   << ""
                                                   << "ru";
        QTest::newRow("LC_MESSAGES before LANG") << ""
                                                 << ""
                                                 << "en_GB.UTF-8"
                                                 << "ru_RU"
                                                 << "en";
        QTest::newRow("LC_ALL another, then LANG") << ""
                                                   << "qaa_QA"
                                                   << ""
                                                   << "ru_RU.UTF-8"
                                                   << "ru";
        QTest::newRow("C is English") << ""
                                      << "C"
                                      << ""
                                      << "ru_RU.UTF-8"
                                      << "en";
        QTest::newRow("C.UTF-8 is English") << ""
                                            << ""
                                            << ""
                                            << "C.UTF-8"
                                            << "en";
        QTest::newRow("POSIX is English") << ""
                                          << ""
                                          << "POSIX"
                                          << "ru_RU"
                                          << "en";
        QTest::newRow("a name that only begins alike") << "rus:english"
                                                       << ""
                                                       << ""
                                                       << ""
                                                       << "";
        QTest::newRow("LANG Ukrainian") << ""
                                        << ""
                                        << ""
                                        << "uk_UA.UTF-8"
                                        << "uk";
        QTest::newRow("LANGUAGE Ukrainian, then Russian") << "uk:ru"
                                                          << ""
                                                          << ""
                                                          << "ru_RU.UTF-8"
                                                          << "uk";
        QTest::newRow("LANGUAGE Russian, then Ukrainian") << "ru_UA:uk"
                                                          << ""
                                                          << ""
                                                          << "uk_UA.UTF-8"
                                                          << "ru";
        QTest::newRow("upper case") << "RU"
                                    << ""
                                    << ""
                                    << ""
                                    << "ru";
    }

    void environmentChoosesTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, chosen);
        QProcessEnvironment environment;
        const std::pair<const char *, QString> values[] = {
            {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
        for (const auto &[name, value] : values) {
            if (!value.isEmpty())
                environment.insert(QString::fromLatin1(name), value);
        }
        const std::optional<Language> found = languageOfEnvironment(environment);
        QCOMPARE(found ? languageCode(*found) : QString(), chosen);
    }

    // --language takes the codes of the table and nothing else.
    void languageCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        for (const LanguageInfo &row : languages())
            QTest::newRow(row.code)
                << QString::fromLatin1(row.code) << QString::fromLatin1(row.code);
        for (const char *other : {"", "qaa", "EN", "ru_RU", "russian", " ru", "ua"})
            QTest::newRow(other) << QString::fromLatin1(other) << "";
    }

    void languageCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        const std::optional<Language> named = languageOfCode(code);
        QCOMPARE(named ? languageCode(*named) : QString(), language);
    }

    // Every language of the table is whole wherever the program, the desktop or the setup
    // program needs one: its catalogue built into the program, its name in every catalogue (for
    // --help), Qt's own catalogue for the dialogs, and its lines in the menu entry, the AppStream
    // data, the setup program and the manual page. A language added to the table and to one place
    // only is named here with what it lacks; so is a catalogue in translations/ that the table
    // lacks.
    void everyLanguageIsWholeEverywhere()
    {
        const QDir root(QStringLiteral(LEXORIN_SOURCE_ROOT));
        auto read = [&](const char *path) {
            QFile file(root.filePath(QString::fromLatin1(path)));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        const QString entry = read("assets/example.quillmere.Lexorin.desktop");
        const QString metainfo = read("assets/example.quillmere.Lexorin.metainfo.xml");
        const QString setup = read("scripts/windows-setup.nsi");
        const QString manual = read("assets/lexorin.1");
        QVERIFY(!entry.isEmpty() && !metainfo.isEmpty() && !setup.isEmpty() && !manual.isEmpty());

        QStringList lacking;
        for (const LanguageInfo &row : languages()) {
            const QString code = QString::fromLatin1(row.code);
            const QString name = QString::fromLatin1(row.name);
            auto lacks = [&](const QString &what) {
                lacking << code + QStringLiteral(": ") + what;
            };
            QTranslator ours;
            if (!ours.load(catalogueOf(row.language)))
                lacks(QStringLiteral("its catalogue is not built into the program"));
            if (!root.exists(QStringLiteral("translations/lexorin_%1.ts").arg(code)))
                lacks(QStringLiteral("translations/lexorin_%1.ts").arg(code));
            if (!manual.contains(QStringLiteral("\\fI%1\\fR").arg(code)))
                lacks(QStringLiteral("the manual page's --language"));
            if (row.language == Language::English)
                continue;
            for (const LanguageInfo &other : languages()) {
                if (other.language != Language::English &&
                    textIn(other.language, "Language", row.name) == name)
                    lacks(QStringLiteral("its name in the catalogue of ") +
                          QString::fromLatin1(other.code));
            }
            // A language whose row names no catalogue of Qt has Qt's dialogs in English.
            QTranslator qt;
            if (row.qtCatalogue && !qt.load(QString::fromLatin1(row.qtCatalogue),
                                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                lacks(QString::fromLatin1(row.qtCatalogue) + QStringLiteral(".qm of Qt"));
            for (const char *key : {"Name", "GenericName", "Comment", "Keywords"}) {
                if (!entry.contains(QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), code)))
                    lacks(QStringLiteral("the menu entry's %1[%2]").arg(QLatin1String(key), code));
            }
            for (const QString &element :
                 {QStringLiteral("<name xml:lang=\"%1\">"),
                  QStringLiteral("<summary xml:lang=\"%1\">"),
                  QStringLiteral("<keyword xml:lang=\"%1\">"), QStringLiteral("\">%1</lang>")}) {
                if (!metainfo.contains(element.arg(code)))
                    lacks(QStringLiteral("AppStream's ") + element.arg(code));
            }
            // NSIS names its languages as the table does in English.
            const QString nsis = name.toUpper();
            if (!setup.contains(QStringLiteral("!insertmacro MUI_LANGUAGE \"%1\"").arg(name)))
                lacks(QStringLiteral("the setup program's MUI_LANGUAGE \"%1\"").arg(name));
            for (const char *text : {"LicenceTop", "LicenceBottom", "ShortcutDescription"}) {
                if (!setup.contains(
                        QStringLiteral("LangString %1 ${LANG_%2} ").arg(QLatin1String(text), nsis)))
                    lacks(QStringLiteral("the setup program's %1").arg(QLatin1String(text)));
            }
        }
        const QStringList catalogues = QDir(root.filePath(QStringLiteral("translations")))
                                           .entryList({QStringLiteral("lexorin_*.ts")});
        for (const QString &file : catalogues) {
            const QString code = file.mid(8).chopped(3);
            if (!languageOfCode(code))
                lacking << QStringLiteral("translations/%1: a catalogue of a language the table "
                                          "lacks")
                               .arg(file);
        }
        QVERIFY2(lacking.isEmpty(), qPrintable(lacking.join(QLatin1Char('\n'))));
    }

    // The intro picture's words are set in its drawing (assets/intro*.svg), where nothing lays
    // them out: each line, centred, must stay clear of the picture's edges in every language.
    void introPictureWordsFitInIt()
    {
        const QDir assets(QStringLiteral(LEXORIN_SOURCE_ROOT "/assets"));
        static const QRegularExpression width(QStringLiteral("<svg [^>]*width=\"([0-9.]+)\""));
        static const QRegularExpression text(QStringLiteral("<text ([^>]*)>([^<]+)</text>"));
        static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]+)\""));
        static const QRegularExpression size(QStringLiteral("font-size=\"([0-9.]+)\""));
        const qreal margin = 12;
        QStringList over;
        int lines = 0;
        for (const LanguageInfo &row : languages()) {
            const QString name = row.language == Language::English
                                     ? QStringLiteral("intro.svg")
                                     : QStringLiteral("intro-%1.svg").arg(QLatin1String(row.code));
            QFile file(assets.filePath(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            const QString drawing = QString::fromUtf8(file.readAll());
            const qreal room = width.match(drawing).captured(1).toDouble() - 2 * margin;
            QVERIFY2(room > 0, qPrintable(name));
            for (const QRegularExpressionMatch &line : text.globalMatch(drawing)) {
                const QString attributes = line.captured(1);
                QFont font(family.match(attributes).captured(1));
                font.setPixelSize(qCeil(size.match(attributes).captured(1).toDouble()));
                font.setBold(attributes.contains(QLatin1String("font-weight=\"bold\"")));
                const QString words = line.captured(2)
                                          .replace(QLatin1String("&lt;"), QLatin1String("<"))
                                          .replace(QLatin1String("&gt;"), QLatin1String(">"))
                                          .replace(QLatin1String("&amp;"), QLatin1String("&"));
                const qreal wide = QFontMetricsF(font).horizontalAdvance(words);
                ++lines;
                if (wide > room)
                    over << QStringLiteral("%1: \"%2\" is %3 px wide, the picture has room for %4")
                                .arg(name, words)
                                .arg(qRound(wide))
                                .arg(qRound(room));
            }
        }
        QVERIFY2(lines >= 4 * int(languages().size()), "the pictures' lines were not found");
        QVERIFY2(over.isEmpty(), qPrintable(over.join(QLatin1Char('\n'))));
    }

    // The windows keep the layout's size and every designed control its place and size in either
    // language: a longer Russian word never moves or stretches what the layout placed. A label
    // whose text is longer than the layout drew it grows about its centre in any language
    // (widgets/DesignFont's widenToFit), so a label keeps its centre and its height.
    void designedControlsKeepTheirPlaces()
    {
        std::map<QString, QRect> english;
        for (const LanguageInfo &row : languages()) {
            const Language language = row.language;
            useLanguage(language);
            QVERIFY(windows.open());
            std::map<QString, QRect> places;
            for (QWidget *window :
                 {static_cast<QWidget *>(windows.form), static_cast<QWidget *>(windows.results)}) {
                const QString name = window->objectName();
                places[name] = QRect(QPoint(), window->size());
                for (QWidget *control : window->findChildren<QWidget *>()) {
                    // The layout's controls, which it names; Qt's own parts are named qt_...
                    if (control->objectName().isEmpty() ||
                        control->objectName().startsWith(QLatin1String("qt_")))
                        continue;
                    const QRect place(control->mapTo(window, QPoint()), control->size());
                    places[name + QLatin1Char('/') + control->objectName()] =
                        qobject_cast<QLabel *>(control)
                            ? QRect(place.center(), QSize(1, place.height()))
                            : place;
                }
            }
            if (language == Language::English) {
                english = places;
                continue;
            }
            QStringList moved;
            for (const auto &[control, place] : english) {
                if (places[control] != place)
                    moved << QStringLiteral("%1: (%2, %3, %4 x %5) in English, (%6, %7, %8 x %9)")
                                 .arg(control)
                                 .arg(place.x())
                                 .arg(place.y())
                                 .arg(place.width())
                                 .arg(place.height())
                                 .arg(places[control].x())
                                 .arg(places[control].y())
                                 .arg(places[control].width())
                                 .arg(places[control].height());
            }
            QVERIFY2(english.size() > 20, "the designed controls were not found");
            QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QLatin1Char('\n'))));
        }
    }

    // The intro picture holds words of its own: under another language they are in that language
    // too, so the picture the test window shows is one of its own; under English it is the
    // designed picture.
    void introPictureSpeaksTheLanguage()
    {
        QMap<Language, QImage> shown;
        for (const LanguageInfo &row : languages()) {
            useLanguage(row.language);
            QVERIFY(windows.open());
            shown[row.language] =
                windows.form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY(!shown[row.language].isNull());
            for (const Language other : shown.keys()) {
                if (other != row.language)
                    QVERIFY2(shown[row.language] != shown[other],
                             qPrintable(languageCode(row.language) + " shows the picture of " +
                                        languageCode(other)));
            }
        }
        PictureBox designed;
        designed.resize(shown[Language::English].size());
        designed.setPicture(kIntroPicture.image(), kIntroPicture2x.image());
        QCOMPARE(shown[Language::English],
                 designed.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    // What a screen reader hears with the first option is said as words in Russian too: the
    // catalogue quotes the level's name, and the quotation marks are not read out.
    void placeOfTheQuestionIsHeardAsWords()
    {
        useLanguage(Language::Russian);
        QVERIFY(windows.open());
        QTest::mouseClick(windows.form->BitBtn2, Qt::LeftButton);
        const QString heard = OptionBoxes[0]->accessibleDescription();
        QVERIFY2(heard.startsWith(QStringLiteral("Вопрос 1 из 30, уровень Начальный.")),
                 qPrintable(heard));
        for (const QChar mark : {QChar(0x00AB), QChar(0x00BB)})
            QVERIFY2(!heard.contains(mark), qPrintable(heard));
    }

    // The chart of the results, which a screen reader reads first, is said as words too.
    void chartIsHeardAsWords()
    {
        useLanguage(Language::Russian);
        QVERIFY(windows.open(recordingResults));
        QStringList heard;
        onNextModal([&](QWidget *results) {
            heard << windows.results->Chart1->accessibleName()
                  << windows.results->Chart1->accessibleDescription();
            results->close();
        });
        const LevelResult result =
            levelResult(30, 27, QStringLiteral("Начальный"), {QStringLiteral("line")});
        windows.results->ActivateMy(result);
        QCOMPARE(heard.size(), 2);
        QVERIFY2(heard.first().startsWith(QStringLiteral("Уровень Начальный")),
                 qPrintable(heard.first()));
        for (const QString &text : heard) {
            for (const QChar mark : {QChar(0x00AB), QChar(0x00BB)})
                QVERIFY2(!text.contains(mark), qPrintable(text));
        }
    }

    // The list of mistakes is read by others, so it leaves the program in English whatever the
    // language: under Russian, the file saved and the lines printed are those of English, byte for
    // byte, for the same ticks.
    void listOfMistakesStaysEnglish()
    {
        std::map<Language, QByteArray> saved;
        std::map<Language, QStringList> printed;
        for (const LanguageInfo &row : languages()) {
            const Language language = row.language;
            useLanguage(language);
            QVERIFY(windows.open(recordingResults));
            // Pre-Intermediate: its first question with one tick, its second with another, the
            // rest left without.
            play(*windows.form, QStringLiteral("1SaNb") + QString(kQuestionsPerLevel - 1, 'N'));
            auto &results = static_cast<RecordingResultsWindow &>(*windows.results);
            const QString file = folder.filePath(languageCode(language) + QStringLiteral(".txt"));
            onNextModal([&](QWidget *) {
                QTest::mouseClick(results.BitBtn2, Qt::LeftButton);
                onNextModal(
                    [&](QWidget *modal) {
                        auto *dialog = qobject_cast<QFileDialog *>(modal);
                        QVERIFY(dialog);
                        saveAs(dialog, file);
                    },
                    &results);
                QTest::mouseClick(results.BitBtn3, Qt::LeftButton);
                QTest::mouseClick(results.BitBtn4, Qt::LeftButton);
            });
            QTest::mouseClick(windows.form->BitBtn1, Qt::LeftButton);

            QFile written(file);
            QVERIFY(written.open(QIODevice::ReadOnly));
            saved[language] = written.readAll();
            QCOMPARE(results.jobs.size(), size_t(1));
            printed[language] << results.jobs[0].calls;
            for (const QList<DrawnText> &page : std::as_const(results.jobs[0].pages)) {
                for (const DrawnText &drawn : page)
                    printed[language]
                        << QStringLiteral("%1 %2 %3").arg(drawn.x).arg(drawn.y).arg(drawn.text);
            }
            windows.close();
        }
        QVERIFY(saved[Language::English].contains("The list of mistakes !!!"));
        QVERIFY(saved[Language::English].contains("G.A.:"));
        QVERIFY(printed[Language::English].contains(QStringLiteral("name Test")));
        for (const LanguageInfo &row : languages()) {
            QCOMPARE(saved[row.language], saved[Language::English]);
            QCOMPARE(printed[row.language], printed[Language::English]);
        }
    }

    // A whole level walked under each language but English, and under the pseudo-language,
    // through every window the program opens: the test window at its intro, at a question and
    // past the last one; the results with a print and a save (Qt's file dialog, and the message
    // box of a save refused); the review with its head; a round of practice, checked, to its
    // summary. Whatever is English there and is not the test itself is named: under a language,
    // a text its catalogue lacks; under the pseudo-language, whose every text is in accented
    // letters, a text that no catalogue can translate.
    void everythingShownIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const LanguageInfo &row : languages()) {
            if (row.language != Language::English)
                QTest::newRow(row.code) << QString::fromLatin1(row.code);
        }
        QTest::newRow(PseudoLanguage::kCode) << QString::fromLatin1(PseudoLanguage::kCode);
    }

    void everythingShownIsTranslated()
    {
        QFETCH(QString, language);
        const std::optional<Language> real = languageOfCode(language);
        if (real && QLocale(infoOf(*real).qtLocale).script() == QLocale::LatinScript)
            QSKIP("A language in Latin letters cannot be told from English by its letters; the "
                  "pseudo-language's walk finds a text that passes through no catalogue, and "
                  "tst_catalogues one that is not translated");
        std::optional<PseudoLanguage> pseudo;
        PseudoLanguage::use(language, pseudo);
        QVERIFY(windows.open(recordingResults));
        TForm1 &form = *windows.form;
        std::map<QString, QStringList> seen;

        seen["intro"] = textsOf(&form);
        play(form, QStringLiteral("10"));
        seen["intro, a level chosen"] = textsOf(&form);
        play(form, QStringLiteral("Sb"));
        seen["a question"] = textsOf(&form);
        play(form, QString(kQuestionsPerLevel, QLatin1Char('N')));
        seen["past the last question"] = textsOf(&form);

        // A save refused: the name is a named pipe's.
        const QString pipe = folder.filePath(language + QStringLiteral("-pipe.txt"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        auto &results = *windows.results;
        onNextModal([&](QWidget *) {
            seen["results"] = textsOf(&results);
            QTest::mouseClick(results.BitBtn2, Qt::LeftButton);
            seen["results, printed"] = textsOf(&results);
            onNextModal(
                [&](QWidget *modal) {
                    seen["save dialog"] = textsOf(modal);
                    auto *dialog = qobject_cast<QFileDialog *>(modal);
                    QVERIFY(dialog);
                    dialog->setDirectory(folder.path());
                    QTest::qWait(100);
                    seen["save dialog, in its folder"] = textsOf(modal);
                    saveAs(dialog, pipe);
                },
                &results);
            onNextMessageBox([&](QMessageBox *box) { seen["message box"] = textsOf(box); });
            QTest::mouseClick(results.BitBtn3, Qt::LeftButton);
            seen["results, save refused"] = textsOf(&results);

            onNextModal(
                [&](QWidget *modal) {
                    auto *review = qobject_cast<ReviewWindow *>(modal);
                    QVERIFY(review);
                    review->visibleCards();
                    seen["review"] = textsOf(review);
                    QTest::mouseClick(review->showRightToo, Qt::LeftButton);
                    seen["review, all questions"] = textsOf(review);
                    onNextModal(
                        [&](QWidget *practiceWindow) {
                            auto *practice = qobject_cast<PracticeWindow *>(practiceWindow);
                            QVERIFY(practice);
                            seen["practice"] = textsOf(practice);
                            QTest::mouseClick(practice->optionBoxes[1], Qt::LeftButton, {},
                                              QPoint(5, 5));
                            QTest::mouseClick(practice->checkButton, Qt::LeftButton);
                            seen["practice, checked"] = textsOf(practice);
                            while (!practice->session().over()) {
                                if (practice->checkButton->isEnabled())
                                    QTest::mouseClick(practice->checkButton, Qt::LeftButton);
                                QTest::mouseClick(practice->nextButton, Qt::LeftButton);
                            }
                            seen["practice, summary"] = textsOf(practice);
                            QTest::mouseClick(practice->doneButton, Qt::LeftButton);
                        },
                        review);
                    QTest::mouseClick(review->tryAgainButton, Qt::LeftButton);
                    review->close();
                },
                &results);
            QTest::mouseClick(results.ReviewMistakesButton, Qt::LeftButton);
            QTest::mouseClick(results.BitBtn4, Qt::LeftButton);
        });
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);

        const QStringList where = {"intro",
                                   "intro, a level chosen",
                                   "a question",
                                   "past the last question",
                                   "results",
                                   "results, printed",
                                   "save dialog",
                                   "save dialog, in its folder",
                                   "message box",
                                   "results, save refused",
                                   "review",
                                   "review, all questions",
                                   "practice",
                                   "practice, checked",
                                   "practice, summary"};
        const QStringList allowed = allowedEnglish(fileNames());
        static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
        QStringList english;
        for (const QString &place : where) {
            QVERIFY2(seen.count(place) && !seen[place].isEmpty(),
                     qPrintable(place + QStringLiteral(" was not reached")));
            for (const QString &text : std::as_const(seen[place])) {
                QString rest = text;
                rest.remove(QChar(0x200B)); // where a long path may break
                for (const QString &part : allowed)
                    rest = without(rest, part);
                QStringList words;
                for (const QRegularExpressionMatch &word : latinWord.globalMatch(rest))
                    words << word.captured();
                if (!words.isEmpty())
                    english << QStringLiteral("%1: %2 [%3]").arg(place, text, words.join(' '));
            }
        }
        english.removeDuplicates();
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
