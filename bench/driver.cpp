// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

// Drives the real windows in-process on a real X display and prints what it measured, one
// "key=value" a line, for scripts/bench.sh to tabulate.
//
// A click is timed from the input event until the window it changed has been repainted: Qt Test
// delivers the press and release through the window, as the platform would; the watch below
// notices the first widget of that window being painted, and a zero-time timer then fires only
// once the paint and the flush to the server have returned to the event loop. A round trip to the
// X server ends the interval, so the frame has reached the server, not just left the program.
//
// Usage: lexorin_driver [--clicks N] [--scorings N] [--print]

#include "forms/PracticeWindow.h"
#include "forms/ProgramWindows.h"
#include "forms/Unit1.h"
#include "printing/DefaultPrinter.h"
#include "report/ReportOutput.h"
#include "widgets/TabStrip.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <vector>

namespace {

void syncWithServer()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t *connection = x11->connection();
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Until the display has nothing more to say: every reply and event it owes has arrived and has
// been handled, so none is held in a queue while the heap is read.
void settle()
{
    for (int round = 0; round < 3; ++round) {
        syncWithServer();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key(field);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Notices the first paint of any widget of one top-level window and reports when it is over.
class PaintWatch : public QObject
{
public:
    void arm(QWidget *window)
    {
        arm([window](QWidget *w) { return w == window; });
    }
    // For a window that does not exist yet: the first that `isTarget` accepts.
    void arm(std::function<bool(QWidget *)> isTarget)
    {
        target = std::move(isTarget);
        seen = false;
        finished = false;
    }
    bool done() const { return finished; }
    std::function<void()> onPainted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && target && !seen && watched->isWidgetType() &&
            target(static_cast<QWidget *>(watched)->window())) {
            seen = true;
            QTimer::singleShot(0, this, [this] {
                syncWithServer();
                finished = true;
                // A copy: the call may arm the watch again with a new callback.
                if (const std::function<void()> call = onPainted)
                    call();
            });
        }
        return false;
    }

private:
    std::function<bool(QWidget *)> target;
    bool seen = false;
    bool finished = false;
};

PaintWatch *watch = nullptr;

void waitPainted(const char *what)
{
    QElapsedTimer guard;
    guard.start();
    while (!watch->done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        if (guard.elapsed() > 10000) {
            std::fprintf(stderr, "lexorin_driver: %s was never repainted\n", what);
            std::exit(1);
        }
    }
}

double msSince(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Clicks a widget and returns the milliseconds until its window was repainted.
double timedClick(QWidget *widget, QPoint pos, const char *what)
{
    watch->arm(widget->window());
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    waitPainted(what);
    return msSince(timer);
}

void click(QWidget *widget, QPoint pos = {})
{
    timedClick(widget, pos.isNull() ? widget->rect().center() : pos, "a window");
}

QPoint tabCentre(int index)
{
    return Form1->TabControl1->tabBar()->tabRect(index).center();
}

// "Rezult" with the results window closed again as soon as it has been painted; returns the
// milliseconds from the click until that first frame of the results window.
double timedRezult()
{
    double painted = 0;
    QElapsedTimer timer;
    watch->arm(Form2);
    watch->onPainted = [&] {
        painted = msSince(timer);
        Form2->close();
    };
    timer.start();
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    watch->onPainted = nullptr;
    if (painted <= 0) {
        std::fprintf(stderr, "lexorin_driver: the results window was never painted\n");
        std::exit(1);
    }
    return painted;
}

// "Review mistakes" pressed in the results window of a scored level, with the review closed again
// as soon as it has been painted; returns the milliseconds from the press until its first frame.
double timedReview()
{
    double painted = 0;
    QElapsedTimer timer;
    watch->arm(Form2);
    watch->onPainted = [&] {
        watch->arm([](QWidget *w) { return w->objectName() == QLatin1String("ReviewWindow"); });
        watch->onPainted = [&] {
            painted = msSince(timer);
            QApplication::activeModalWidget()->close();
        };
        timer.start();
        QTest::mouseClick(Form2->ReviewMistakesButton, Qt::LeftButton);
        Form2->close();
    };
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    watch->onPainted = nullptr;
    if (painted <= 0) {
        std::fprintf(stderr, "lexorin_driver: the review was never painted\n");
        std::exit(1);
    }
    return painted;
}

// Selects a level, starts it, ticks the first option of every question and steps past the end.
void takeLevel(int level)
{
    if (Form1->TabControl1->TabIndex() != level)
        click(Form1->TabControl1->tabBar(), tabCentre(level));
    click(Form1->BitBtn2);
    while (Asking == 1) {
        click(OptionBoxes[0], {5, OptionBoxes[0]->height() / 2});
        click(Form1->BitBtn1);
    }
}

// A practice of every question of `level` as missed, answered right throughout, so that each is
// followed by a new question on its point: "Next" is timed from the click until the window shows
// the next question, `count` times, over as many rounds and practices as that takes.
std::vector<double> timedPracticeNext(int level, int count)
{
    std::vector<double> samples;
    samples.reserve(count);
    const AnswerTable none{};
    const LevelResult missed = scoreLevel(Questions, none, firstQuestionOf(LevelCounts, level),
                                          LevelCounts[level], QStringLiteral("Level"));
    while (int(samples.size()) < count) {
        PracticeWindow practice(Form1);
        QTimer::singleShot(0, &practice, [&] {
            while (int(samples.size()) < count) {
                if (practice.session().over()) {
                    if (!practice.againButton->isVisible())
                        break;
                    click(practice.againButton);
                    continue;
                }
                const TVopros &q = *practice.session().current().question;
                for (int k = 0; k < q.Count; ++k) {
                    if (q.Correct[k])
                        click(practice.optionBoxes[k], {5, practice.optionBoxes[k]->height() / 2});
                }
                click(practice.checkButton);
                samples.push_back(timedClick(
                    practice.nextButton, practice.nextButton->rect().center(), "practice Next"));
            }
            practice.close();
        });
        practice.practise(missed.questions);
    }
    return samples;
}

struct Figures
{
    double median;
    double p99;
};

Figures figuresOf(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) {
        return samples[std::min(samples.size() - 1, static_cast<size_t>(q * samples.size()))];
    };
    return {at(0.5), at(0.99)};
}

void report(const char *key, const std::vector<double> &samples)
{
    const Figures f = figuresOf(samples);
    std::printf("%s_median_ms=%.3f\n%s_p99_ms=%.3f\n", key, f.median, key, f.p99);
}

struct Growth
{
    long long bytes;
    long long spread;
};

// How much more heap is in use at the end of a run of scorings than at its start, next to how much
// the readings vary by themselves. Some memory is always on its way between threads (the display's
// events are read on one of their own), so a single reading may be off by a few blocks either
// way: the growth compares the medians of the first and the last fifth of the readings, and the
// spread is the distance between the readings' quartiles. A leak of one block a scoring, 100 of
// them, stands far above that spread.
Growth heapGrowth(std::vector<long long> readings)
{
    const auto fifth = static_cast<std::ptrdiff_t>(std::max<size_t>(1, readings.size() / 5));
    const auto medianOf = [](std::vector<long long> part) {
        std::sort(part.begin(), part.end());
        return part[part.size() / 2];
    };
    const long long growth = medianOf({readings.end() - fifth, readings.end()}) -
                             medianOf({readings.begin(), readings.begin() + fifth});
    std::sort(readings.begin(), readings.end());
    const size_t n = readings.size();
    return {growth, readings[(3 * n) / 4] - readings[n / 4]};
}

QStringList listOf120Lines()
{
    QStringList lines;
    while (lines.size() < 120)
        lines += LastResult->mistakes;
    return lines.mid(0, 120);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    int clicks = 1000;
    int scorings = 100;
    bool print = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--clicks" && i + 1 < argc)
            clicks = std::atoi(argv[++i]);
        else if (arg == "--scorings" && i + 1 < argc)
            scorings = std::atoi(argv[++i]);
        else if (arg == "--print")
            print = true;
    }

    PaintWatch paintWatch;
    watch = &paintWatch;
    application.installEventFilter(&paintWatch);

    // As the program's entry builds them.
    const ProgramWindows windows;
    watch->arm(windows.testWindow());
    windows.testWindow()->show();
    waitPainted("the test window");
    std::printf("hwm_startup_kb=%ld\n", statusKb("VmHWM:"));

    // All four levels taken and scored.
    for (int level = 0; level < 4; ++level) {
        takeLevel(level);
        timedRezult();
    }
    std::printf("hwm_levels_kb=%ld\n", statusKb("VmHWM:"));

    // Back at the first question of the last level: Next and Back alternate, so that neither
    // reaches the end of the level.
    click(Form1->BitBtn2);
    std::vector<double> next, back, tab, tick;
    for (int i = 0; i < clicks; ++i) {
        next.push_back(timedClick(Form1->BitBtn1, Form1->BitBtn1->rect().center(), "Next"));
        back.push_back(timedClick(Form1->BitBtn4, Form1->BitBtn4->rect().center(), "Back"));
    }
    for (int i = 0; i < clicks; ++i) {
        QCheckBox *box = OptionBoxes[0];
        tick.push_back(timedClick(box, {5, box->height() / 2}, "a tick"));
    }
    for (int i = 0; i < clicks; ++i) {
        const int other = Form1->TabControl1->TabIndex() == 2 ? 3 : 2;
        tab.push_back(timedClick(Form1->TabControl1->tabBar(), tabCentre(other), "a tab change"));
    }
    report("click_next", next);
    report("click_back", back);
    report("click_tab", tab);
    report("click_tick", tick);

    // One level scored over and over, each time opening and closing the results window. The
    // first few showings settle caches; growth is counted over the ones after them.
    while (Asking == 1)
        click(Form1->BitBtn1);
    std::vector<double> rezult;
    constexpr int warmUp = 5;
    // Room for every figure first, so that the driver's own list does not grow during the count.
    rezult.reserve(warmUp + scorings);
    for (int i = 0; i < warmUp; ++i)
        rezult.push_back(timedRezult());
    settle();
    malloc_trim(0);
    const long rssBefore = statusKb("VmRSS:");
    std::vector<long long> heap;
    heap.reserve(scorings);
    for (int i = 0; i < scorings; ++i) {
        rezult.push_back(timedRezult());
        settle();
        heap.push_back(static_cast<long long>(mallinfo2().uordblks));
    }
    malloc_trim(0);
    const long rssAfter = statusKb("VmRSS:");
    report("rezult", rezult);
    std::printf("rezult_first_ms=%.3f\n", rezult.front());
    const Growth growth = heapGrowth(heap);
    std::printf("scorings=%d\nscorings_rss_growth_kb=%ld\nscorings_heap_growth_bytes=%lld\n"
                "scorings_heap_spread_bytes=%lld\n",
                scorings, rssAfter - rssBefore, growth.bytes, growth.spread);

    // A level stepped through with nothing ticked has all 30 questions wrong, the most the
    // review ever shows.
    click(Form1->BitBtn2);
    while (Asking == 1)
        click(Form1->BitBtn1);
    std::vector<double> review;
    for (int i = 0; i < 51; ++i)
        review.push_back(timedReview());
    report("review", review);
    std::printf("review_first_ms=%.3f\n", review.front());

    report("practice_next", timedPracticeNext(0, std::max(clicks / 4, 100)));

    const QStringList lines = listOf120Lines();
    QTemporaryDir folder;
    std::vector<double> save;
    for (int i = 0; i < 51; ++i) {
        QElapsedTimer timer;
        timer.start();
        saveReportFile(lines, folder.filePath(QStringLiteral("mistakes.txt")));
        save.push_back(msSince(timer));
    }
    report("save", save);

    if (print) {
        // On the default printer of whatever server CUPS_SERVER names: the job is in its queue
        // once the job has ended, since ending it hands the document to the server.
        std::vector<double> printed;
        for (int i = 0; i < 11; ++i) {
            QElapsedTimer timer;
            timer.start();
            const std::unique_ptr<PrintJob> job =
                DefaultPrinter::openJob(ReportPage::DotsPerInch, ReportPage::LinePitch);
            printReport(lines, *job);
            printed.push_back(msSince(timer));
        }
        report("print", printed);
    }
    return 0;
}
