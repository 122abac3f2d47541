// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "report/SafeFile.h"

#include <QScopeGuard>
#include <QTest>

#include <csignal>
#include <optional>

// The guard that a save and a print job's file share: which ending signals it takes over, and
// what it leaves as it is. That a taken signal waits for a save, or removes a job's file, and then
// ends the program is shown where a real process is ended part way (tst_saving, tst_cupsprinting).
namespace {
volatile std::sig_atomic_t guardSaw = 0;
volatile std::sig_atomic_t programSaw = 0;

extern "C" void guardAction(int signal)
{
    guardSaw = signal;
}

extern "C" void programsOwn(int signal)
{
    programSaw = signal;
}

// What the signal's handler is before the guard.
enum class Before
{
    Default,
    Ignored,
    ProgramsOwn,
    AnotherGuard
};

using Handler = void (*)(int);

Handler handlerOf(int signal)
{
    struct sigaction now = {};
    ::sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

void setHandler(int signal, Handler handler)
{
    struct sigaction set = {};
    set.sa_handler = handler;
    sigemptyset(&set.sa_mask);
    ::sigaction(signal, &set, nullptr);
}
} // namespace

Q_DECLARE_METATYPE(Before)

class TestSafeFile : public QObject
{
    Q_OBJECT

private slots:
    // A signal is taken over only where it would end the program; one that the program ignores
    // or handles itself, another guard included, still goes where it went. Once the guard ends,
    // the handler is the one that was there before.
    void guardTakesOnlySignalsThatWouldEnd_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<Before>("before");
        QTest::addColumn<bool>("taken");
        for (const auto &[signal, name] : {std::pair{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}}) {
            QTest::addRow("%s, default", name) << signal << Before::Default << true;
            QTest::addRow("%s, ignored", name) << signal << Before::Ignored << false;
            QTest::addRow("%s, the program's own", name) << signal << Before::ProgramsOwn << false;
            QTest::addRow("%s, another guard's", name) << signal << Before::AnotherGuard << false;
        }
    }

    void guardTakesOnlySignalsThatWouldEnd()
    {
        QFETCH(int, signal);
        QFETCH(Before, before);
        QFETCH(bool, taken);
        // The test's own handler (Qt Test's) comes back whatever happens.
        struct sigaction suites = {};
        QCOMPARE(::sigaction(signal, nullptr, &suites), 0);
        auto restore = qScopeGuard([&] { ::sigaction(signal, &suites, nullptr); });

        std::optional<EndingSignalGuard> another;
        switch (before) {
        case Before::Default:
            setHandler(signal, SIG_DFL);
            break;
        case Before::Ignored:
            setHandler(signal, SIG_IGN);
            break;
        case Before::ProgramsOwn:
            setHandler(signal, programsOwn);
            break;
        case Before::AnotherGuard:
            setHandler(signal, SIG_DFL);
            another.emplace(programsOwn);
            break;
        }
        const Handler handlerBefore = handlerOf(signal);
        guardSaw = 0;
        programSaw = 0;
        {
            const EndingSignalGuard guard(guardAction);
            // Taken over, a signal that would end the test runs the guard's action instead.
            QCOMPARE(::raise(signal), 0);
            QCOMPARE(int(guardSaw), taken ? signal : 0);
            const bool toProgram = before == Before::ProgramsOwn || before == Before::AnotherGuard;
            QCOMPARE(int(programSaw), toProgram ? signal : 0);
        }
        QVERIFY(handlerOf(signal) == handlerBefore);
        another.reset();
        if (before == Before::AnotherGuard)
            QVERIFY(handlerOf(signal) == SIG_DFL);
    }
};

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
