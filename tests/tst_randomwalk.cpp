// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "ExpectedReport.h"
#include "RecordingPrintJob.h"
#include "StandInOpener.h"
#include "WindowFixture.h"
#include "forms/PracticeWindow.h"
#include "forms/ProgramWindows.h"
#include "forms/ReviewWindow.h"
#include "widgets/BarChart.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStringEncoder>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <optional>
#include <random>

// A random walk through the test window: seeded random clicks and keys on its buttons, boxes,
// tabs and link, and "Rezult" whenever the button reads it, with the results window closed again
// in one of its three ways, after Print or Save, or after a review and a practice of the
// mistakes; "Exit" at the end. After every click what a person
// sees is compared with a reference model of the window's states, and after every "Rezult" the list
// of mistakes and the two bars too.
//
// LEXORIN_RANDOM_EVENTS sets the number of clicks of each walk, LEXORIN_RANDOM_SEEDS how many
// walks, LEXORIN_RANDOM_SEED the first seed; a divergence names the seed and the shortest run of
// clicks found that still shows it.

namespace {

enum class Kind
{
    Start,
    Next,
    Back,
    Tab,
    Tick,
    Link
};

// How a click is made: with the mouse, or with the keyboard (Space on a focused button, a digit
// for a box); and, in a results window that a "Rezult" opens, Print or Save before it closes.
enum How
{
    Mouse = 0,
    ThenPrint = 1,
    ThenSave = 2,
    ByKey = 3
};

struct Event
{
    Kind kind;
    // Tab: the level; Tick: the option row; Next: how a results window that it opens is closed
    // (0 "Back", 1 "Close", 2 the window manager), or, from 3 on, "Close" after a review and a
    // practice of the mistakes whose clicks are drawn from arg as a seed.
    int arg;
    int how = Mouse;
};

QString describe(const Event &e)
{
    static const char *const closes[] = {"Back", "Close", "window manager"};
    switch (e.kind) {
    case Kind::Start:
        return QStringLiteral("Start") + (e.how == ByKey ? " by key" : "");
    case Kind::Next:
        if (e.how != Mouse)
            return QStringLiteral("Next/Rezult, %1")
                .arg(e.how == ByKey       ? "by key"
                     : e.how == ThenPrint ? "then Print"
                                          : "then Save");
        if (e.arg >= 3)
            return QStringLiteral("Next/Rezult (review, practice %1, Close)").arg(e.arg);
        return QStringLiteral("Next/Rezult (results closed by %1)").arg(closes[e.arg]);
    case Kind::Back:
        return QStringLiteral("Back") + (e.how == ByKey ? " by key" : "");
    case Kind::Tab:
        return QStringLiteral("tab %1").arg(e.arg);
    case Kind::Tick:
        return QStringLiteral("box %1").arg(e.arg) + (e.how == ByKey ? " by key" : "");
    case Kind::Link:
        return QStringLiteral("the link");
    }
    return {};
}

// What a person sees of the test window, in one line: the walk compares these.
QString screenLine(const QString &state, int level, const QString &caption, bool picture,
                   bool instructions, const QString &stem, const QStringList &options,
                   const QList<bool> &ticks)
{
    QString t;
    for (bool b : ticks)
        t += b ? QLatin1Char('x') : QLatin1Char('.');
    return QStringLiteral("%1, level %2, caption \"%3\", picture %4, instructions %5, stem \"%6\", "
                          "options [%7], ticks [%8]")
        .arg(state)
        .arg(level)
        .arg(caption)
        .arg(picture)
        .arg(instructions)
        .arg(stem, options.join(QStringLiteral(" | ")), t);
}

QString screenLine(const SeenTestWindow &seen)
{
    QString state = QStringLiteral("unclear");
    if (seen.state == SeenTestWindow::State::Intro)
        state = QStringLiteral("intro");
    else if (seen.state == SeenTestWindow::State::Question)
        state = QStringLiteral("question %1").arg(seen.question);
    else if (seen.state == SeenTestWindow::State::Result)
        state = QStringLiteral("result");
    return screenLine(state, seen.level, seen.caption,
                      seen.pictureVisible && seen.pictureHeight > 0, seen.instructions,
                      seen.stemOnStrip && seen.stemVisible ? seen.stem : QStringLiteral("<none>"),
                      seen.optionTexts(), seen.ticks());
}

// What one showing of the results window showed.
struct Results
{
    QStringList title;
    QList<double> bars;
    QStringList lines;

    bool operator==(const Results &o) const
    {
        return title == o.title && bars == o.bars && lines == o.lines;
    }
};

// The reference model: the test window's state table as plain data, built from the bank's
// questions and nothing of the window. Ticks are kept per question as soon as they are made.
struct Model
{
    static constexpr int Size = 30;
    const QuestionTable &bank;
    bool intro = true;
    bool asking = true;
    int level = 0;
    std::array<int, kLevelCount> pos{};
    AnswerTable ticks{};

    explicit Model(const QuestionTable &bank) : bank(bank) {}

    static int first(int level) { return Size * level; }
    int shown() const { return first(level) + pos[level]; }
    bool questionShown() const { return !intro && asking; }
    bool rezult() const { return !intro && !asking; }

    // Whether a person could make this click now: a box only while it is on screen.
    bool possible(const Event &e) const
    {
        return e.kind != Kind::Tick || (questionShown() && e.arg < bank[shown()]->Count);
    }

    void apply(const Event &e)
    {
        switch (e.kind) {
        case Kind::Start:
            for (int q = first(level); q < first(level) + Size; ++q)
                ticks[q].fill(0);
            pos[level] = 0;
            intro = false;
            asking = true;
            break;
        case Kind::Next:
            if (intro)
                intro = false;
            else if (asking && ++pos[level] == Size)
                asking = false;
            break;
        case Kind::Back:
            if (!intro && pos[level] > 0) {
                --pos[level];
                asking = true;
            }
            break;
        case Kind::Tab:
            level = e.arg;
            if (!intro)
                asking = pos[level] < Size;
            break;
        case Kind::Tick:
            ticks[shown()][e.arg] ^= 1;
            break;
        case Kind::Link:
            break;
        }
    }

    QString seen() const
    {
        if (intro)
            return screenLine(QStringLiteral("intro"), level, QStringLiteral("Next >"), true, false,
                              QString(), {}, {});
        if (!asking)
            return screenLine(QStringLiteral("result"), level, QStringLiteral("Rezult"), false,
                              true, QStringLiteral("<none>"), {}, {});
        const TVopros &q = *bank[shown()];
        QStringList options;
        QList<bool> ticked;
        for (int k = 0; k < q.Count; ++k) {
            options << q.Options[k];
            ticked << (ticks[shown()][k] == 1);
        }
        return screenLine(QStringLiteral("question %1").arg(shown()), level,
                          QStringLiteral("Next >"), false, true, q.Text, options, ticked);
    }

    bool answeredRight(int q) const
    {
        for (int k = 0; k < bank[q]->Count; ++k) {
            if (ticks[q][k] != bank[q]->Correct[k])
                return false;
        }
        return true;
    }

    // The list of mistakes of the level, written here from the model's own ticks: for each
    // question answered wrongly, its stem once for every correct option with that option put into
    // the stem's first gap, then the options ticked.
    QStringList mistakes() const
    {
        QStringList lines = expectedHeader();
        for (int q = first(level); q < first(level) + Size; ++q) {
            if (answeredRight(q))
                continue;
            const TVopros &question = *bank[q];
            // Numbers up to 10 take the shorter indents.
            const bool shortNumber = q + 1 <= 10;
            for (int k = 0; k < question.Count; ++k) {
                if (question.Correct[k] != 1)
                    continue;
                const QString answer = "   /" + question.Options[k] + "/   ";
                QString line = QString::number(q + 1) + ".  C.A.:  " + question.Text;
                const int gap = int(line.indexOf(QLatin1String("...")));
                if (gap >= 0)
                    line.replace(gap, 3, answer);
                else
                    line.insert(shortNumber ? 10 : 11, answer);
                lines << line;
            }
            QString given = QString(shortNumber ? 5 : 6, QLatin1Char(' ')) + "G.A.:  ";
            for (int k = 0; k < question.Count; ++k) {
                if (ticks[q][k] == 1)
                    given += "/" + question.Options[k] + "/   ";
            }
            lines << given << QStringLiteral(" ");
        }
        return lines + expectedFooter();
    }

    // What "Rezult" shows: the level's name, its size and its right answers as bars, and the
    // list of mistakes.
    Results results() const
    {
        static const char *const names[] = {"Basic Level", "Pre-Intermediate Level",
                                            "Intermediate Level", "Advanced Level"};
        int right = 0;
        for (int q = first(level); q < first(level) + Size; ++q)
            right += answeredRight(q) ? 1 : 0;
        Results r;
        r.title = QStringList{QString::fromLatin1(names[level])};
        r.bars = {double(Size), double(right)};
        r.lines = mistakes();
        return r;
    }
};

struct Divergence
{
    int index; // of the event after which it showed
    QString what;
};

// In the results window: "Review mistakes", then "Try these again" when there are mistakes, then
// practice clicks drawn from `seed` (digit keys, Check, Next, another round, Done or Esc), and the
// review closed again. None of it may change the test.
void reviewAndPractise(TForm2 *results, int seed)
{
    std::mt19937 random{quint32(seed)};
    const auto below = [&](int n) {
        return int(random() % quint32(n));
    };
    onNextModal(
        [&](QWidget *reviewModal) {
            auto *review = qobject_cast<ReviewWindow *>(reviewModal);
            if (review && review->tryAgainButton->isVisible()) {
                onNextModal(
                    [&](QWidget *modal) {
                        auto *practice = qobject_cast<PracticeWindow *>(modal);
                        for (int step = 0; practice && practice->isVisible() && step < 40; ++step) {
                            const int roll = below(10);
                            if (roll < 4)
                                QTest::keyClick(practice, Qt::Key(Qt::Key_1 + below(kMaxOptions)));
                            else if (roll < 6 && practice->checkButton->isVisible())
                                QTest::mouseClick(practice->checkButton, Qt::LeftButton);
                            else if (roll < 8 && practice->nextButton->isVisible())
                                QTest::mouseClick(practice->nextButton, Qt::LeftButton);
                            else if (roll < 9 && practice->againButton->isVisible())
                                QTest::mouseClick(practice->againButton, Qt::LeftButton);
                            else if (practice->doneButton->isVisible())
                                QTest::mouseClick(practice->doneButton, Qt::LeftButton);
                            else if (roll == 9)
                                QTest::keyClick(practice, Qt::Key_Escape);
                        }
                        if (modal->isVisible())
                            modal->close();
                    },
                    reviewModal);
                QTest::mouseClick(review->tryAgainButton, Qt::LeftButton);
            }
            if (reviewModal->isVisible())
                reviewModal->close();
        },
        results);
    QTest::mouseClick(results->ReviewMistakesButton, Qt::LeftButton);
}

// Stands in for the desktop's opener, whatever this machine has: the pages the link asked to open.
class PageRecorder
{
public:
    PageRecorder() { opener.use(); }

    // The names of the pages opened so far. The opener records a page once it has started, so
    // until there are `expected` of them it is waited for, long enough to be sure.
    QStringList opened(int expected = 0) const
    {
        QStringList names = opener.openedNames();
        QElapsedTimer waited;
        waited.start();
        while (names.size() < expected && waited.elapsed() < 10000) {
            QTest::qWait(5);
            names = opener.openedNames();
        }
        return names;
    }

private:
    StandInOpener opener;
};

// What Print, Save and the link gave, against what they should have: the printed lines and the
// saved bytes are the list of mistakes the model wrote, the page is index.html. Empty when right.
QString outputsDiffer(const Event &e, bool rezult, const QStringList &lines,
                      const RecordingResultsWindow &results, size_t jobsBefore,
                      const QString &savedPath, const PageRecorder &pages, int openedBefore)
{
    const bool printed = rezult && e.kind == Kind::Next && e.how == ThenPrint;
    if (results.jobs.size() != jobsBefore + (printed ? 1 : 0))
        return QStringLiteral("%1 print jobs where %2 were expected")
            .arg(results.jobs.size() - jobsBefore)
            .arg(printed ? 1 : 0);
    if (printed) {
        QStringList drawn;
        for (const auto &page : results.jobs.back().pages) {
            for (const DrawnText &text : page)
                drawn << text.text;
        }
        if (drawn != lines)
            return QStringLiteral("Print drew %1 lines, not the %2 of the list")
                .arg(drawn.size())
                .arg(lines.size());
    }
    const bool saved = rezult && e.kind == Kind::Next && e.how == ThenSave;
    if (saved) {
        QFile file(savedPath);
        QStringEncoder cp1251("windows-1251");
        QByteArray want;
        for (const QString &line : lines)
            want += QByteArray(cp1251.encode(line)) + '\n';
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != want)
            return QStringLiteral("Save did not write the list of mistakes as its bytes");
    } else if (QFile::exists(savedPath)) {
        return QStringLiteral("a file was saved without Save");
    }
    const QStringList names = pages.opened(openedBefore + (e.kind == Kind::Link ? 1 : 0));
    const int opened = int(names.size()) - openedBefore;
    if (opened != (e.kind == Kind::Link ? 1 : 0))
        return QStringLiteral("%1 pages opened").arg(opened);
    if (e.kind == Kind::Link && names.last() != QLatin1String("index.html"))
        return QStringLiteral("the link opened %1").arg(names.last());
    return {};
}

// Plays `events` on a fresh test window and results window, comparing after each one.
std::optional<Divergence> replay(const QList<Event> &events, const QuestionTable &bank)
{
    auto windows =
        std::make_unique<ProgramWindows>([] { return std::make_unique<RecordingResultsWindow>(); });
    TForm1 *form = windows->testWindow();
    auto *results = static_cast<RecordingResultsWindow *>(windows->resultsWindow());
    form->show();
    QApplication::setActiveWindow(form);
    PageRecorder pages;
    QTemporaryDir saveFolder;
    const QString savedPath = saveFolder.filePath(QStringLiteral("mistakes.txt"));
    Model model(bank);
    QTabBar *tabs = form->TabControl1->tabBar();

    std::optional<Divergence> found;
    for (int i = 0; i < events.size() && !found; ++i) {
        const Event &e = events[i];
        if (!model.possible(e))
            continue;
        const bool rezult = model.rezult() && e.kind == Kind::Next;
        const Results expected = rezult ? model.results() : Results{};
        std::optional<Results> shown;
        int shownBars = -1;
        QTimer closer;
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() != results)
                return;
            Results r;
            r.title = results->Chart1->titleLines();
            for (int k = 0; k < results->Series1->count(); ++k)
                r.bars << results->Series1->yValue(k);
            r.lines = results->shownResult() ? results->shownResult()->mistakes
                                             : QStringList{QStringLiteral("<no list>")};
            shown = r;
            if (e.how == ThenPrint) {
                QTest::mouseClick(results->BitBtn2, Qt::LeftButton);
            } else if (e.how == ThenSave) {
                onNextModal(
                    [&](QWidget *modal) {
                        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                                ->setText(savedPath);
                            static_cast<QDialog *>(dialog)->accept();
                        } else {
                            modal->close();
                        }
                    },
                    results);
                QTest::mouseClick(results->BitBtn3, Qt::LeftButton);
            }
            if (e.arg >= 3) {
                reviewAndPractise(results, e.arg);
                QTest::mouseClick(results->BitBtn4, Qt::LeftButton);
            } else if (e.arg == 0)
                QTest::mouseClick(results->BitBtn1, Qt::LeftButton);
            else if (e.arg == 1)
                QTest::mouseClick(results->BitBtn4, Qt::LeftButton);
            else
                results->windowHandle()->close();
        });
        if (e.kind == Kind::Next)
            closer.start(0);

        const size_t jobsBefore = results->jobs.size();
        QFile::remove(savedPath);
        const int opened = int(pages.opened().size());
        const auto press = [&](QPushButton *button) {
            if (e.how == ByKey) {
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Space);
            } else {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        };
        switch (e.kind) {
        case Kind::Start:
            press(form->BitBtn2);
            break;
        case Kind::Next:
            press(form->BitBtn1);
            break;
        case Kind::Back:
            press(form->BitBtn4);
            break;
        case Kind::Tab:
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(e.arg).center());
            break;
        case Kind::Tick:
            if (e.how == ByKey) {
                // A digit is a shortcut of the active window, as the window manager makes it.
                QApplication::setActiveWindow(form);
                QTest::keyClick(form, Qt::Key(Qt::Key_1 + e.arg));
            } else {
                QTest::mouseClick(OptionBoxes[e.arg], Qt::LeftButton);
            }
            break;
        case Kind::Link:
            QTest::mouseClick(form->Label1, Qt::LeftButton);
            break;
        }
        shownBars = results->Series1->count();
        model.apply(e);

        const QString want = model.seen();
        const QString got = screenLine(seenOn(*form));
        if (got != want) {
            found = Divergence{i, QStringLiteral("the test window shows\n    %1\n  the model says\n"
                                                 "    %2")
                                      .arg(got, want)};
        } else if (rezult != shown.has_value()) {
            found = Divergence{i, rezult ? QStringLiteral("no results window opened")
                                         : QStringLiteral("a results window opened")};
        } else if (rezult && !(*shown == expected)) {
            found = Divergence{
                i, QStringLiteral("the results window showed %1 / bars %2,%3 / %4 lines:\n%5\n"
                                  "  the model says %6 / bars %7,%8 / %9 lines:\n%10")
                       .arg(shown->title.join(' '))
                       .arg(shown->bars.value(0))
                       .arg(shown->bars.value(1))
                       .arg(shown->lines.size())
                       .arg(shown->lines.join('\n'), expected.title.join(' '))
                       .arg(expected.bars.value(0))
                       .arg(expected.bars.value(1))
                       .arg(expected.lines.size())
                       .arg(expected.lines.join('\n'))};
        } else if (results->isVisible() || shownBars != 0) {
            found =
                Divergence{i, QStringLiteral("the results window stayed open or kept its bars")};
        } else if (const QString wrong = outputsDiffer(e, rezult, expected.lines, *results,
                                                       jobsBefore, savedPath, pages, opened);
                   !wrong.isEmpty()) {
            found = Divergence{i, wrong};
        }
    }
    // "Exit" ends the walk: the test window closes and lets go of what it held.
    if (!found) {
        QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
        if (form->isVisible() || LastResult)
            found = Divergence{int(events.size()) - 1,
                               QStringLiteral("Exit left the test window open")};
    }
    windows.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return found;
}

// A box of the question on screen. Mostly one whose tick differs from the key, so that the
// walk's levels score anything from none to all right; otherwise any.
template <typename Below> int boxToTick(const Model &model, Below &below)
{
    const TVopros &q = *model.bank[model.shown()];
    QList<int> wrong;
    for (int k = 0; k < q.Count; ++k) {
        if (model.ticks[model.shown()][k] != q.Correct[k])
            wrong << k;
    }
    if (!wrong.isEmpty() && below(4) != 0)
        return wrong[below(int(wrong.size()))];
    return below(q.Count);
}

// A walk of `count` clicks that a person could make, drawn from `seed`. Buttons and boxes are
// pressed more often than the tabs, and "Start" rarely, so that walks reach every level's end.
QList<Event> walk(quint32 seed, int count, const QuestionTable &bank)
{
    std::mt19937 random(seed);
    const auto below = [&](int n) {
        return int(random() % quint32(n));
    };
    Model model(bank);
    QList<Event> events;
    events.reserve(count);
    while (events.size() < count) {
        const int roll = below(100);
        Event e{Kind::Next, below(4)};
        if (e.arg == 3)
            e.arg += below(1000);
        else
            e.how = below(6) % 4; // mostly the mouse; by key, or Print or Save in the results
        if (roll < 1)
            e = {Kind::Link, 0};
        else if (roll < 3)
            e = {Kind::Start, 0, below(2) ? ByKey : Mouse};
        else if (roll < 15)
            e = {Kind::Back, 0, below(2) ? ByKey : Mouse};
        else if (roll < 25)
            e = {Kind::Tab, below(kLevelCount)};
        else if (roll < 65 && model.questionShown())
            e = {Kind::Tick, boxToTick(model, below), below(3) ? Mouse : ByKey};
        events << e;
        model.apply(e);
    }
    return events;
}

// The shortest run of clicks found, by leaving out ever smaller stretches of `events` while the
// walk still diverges, within about `seconds`.
QList<Event> shrink(QList<Event> events, const QuestionTable &bank, int seconds)
{
    QElapsedTimer clock;
    clock.start();
    for (int chunk = int(events.size()) / 2; chunk >= 1; chunk /= 2) {
        for (int start = 0; start < events.size() && clock.elapsed() < seconds * 1000;) {
            QList<Event> shorter = events;
            shorter.remove(start, qMin<qsizetype>(chunk, events.size() - start));
            if (const auto d = replay(shorter, bank))
                events = shorter.mid(0, d->index + 1);
            else
                start += chunk;
        }
    }
    return events;
}

int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

class TestRandomWalk : public QObject
{
    Q_OBJECT

private:
    QuestionTable bank;

private slots:
    void initTestCase() { BuildQuestionBank(bank, LevelCounts); }

    void walkMatchesTheModel_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("count");
        const int seeds = fromEnvironment("LEXORIN_RANDOM_SEEDS", 4);
        const int count = fromEnvironment("LEXORIN_RANDOM_EVENTS", 5000);
        const quint32 first = quint32(fromEnvironment("LEXORIN_RANDOM_SEED", 1));
        for (quint32 seed = first; seed < first + quint32(seeds); ++seed)
            QTest::addRow("seed %u", seed) << seed << count;
    }

    void walkMatchesTheModel()
    {
        QFETCH(quint32, seed);
        QFETCH(int, count);
        const QList<Event> events = walk(seed, count, bank);
        QElapsedTimer clock;
        clock.start();
        const std::optional<Divergence> d = replay(events, bank);
        if (!d) {
            qInfo("seed %u: %d clicks, no divergence, %lld ms", seed, count, clock.elapsed());
            return;
        }

        const QList<Event> shortest = shrink(events.mid(0, d->index + 1), bank, 60);
        const std::optional<Divergence> again = replay(shortest, bank);
        QStringList steps;
        for (const Event &e : shortest)
            steps << describe(e);
        QFAIL(qPrintable(
            QStringLiteral("seed %1 diverges after click %2 of the walk; the "
                           "shortest run found (%3 clicks):\n  %4\nthere %5")
                .arg(seed)
                .arg(d->index + 1)
                .arg(shortest.size())
                .arg(steps.join(QStringLiteral("\n  ")), again ? again->what : d->what)));
    }
};

QTEST_MAIN(TestRandomWalk)
#include "tst_randomwalk.moc"
