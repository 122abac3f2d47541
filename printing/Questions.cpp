// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#include "printing/Questions.h"

#include "printing/DefaultPrinter.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace {
// Every thread that asks the print system, kept so that the program can wait for them before it
// ends: a thread still inside the print system's library while the program is taken down would
// use what is gone.
class Running
{
public:
    ~Running() { finish(); }

    void start(std::function<void()> work)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // Those that are done are joined here, so the list never grows with the jobs printed.
        for (auto it = running.begin(); it != running.end();) {
            if (it->done->load()) {
                it->thread.join();
                it = running.erase(it);
            } else {
                ++it;
            }
        }
        auto done = std::make_shared<std::atomic<bool>>(false);
        running.push_back({std::thread([work = std::move(work), done] {
                               work();
                               done->store(true);
                           }),
                           done});
    }

    void finish()
    {
        std::list<Question> all;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            all.swap(running);
        }
        // Each question gives up at its deadline, so this wait is bounded too.
        for (Question &question : all)
            question.thread.join();
    }

private:
    struct Question
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex mutex;
    std::list<Question> running;
};

Running &running()
{
    static Running all;
    return all;
}
} // namespace

void Questions::start(std::function<void()> work)
{
    running().start(std::move(work));
}

void Questions::finish()
{
    running().finish();
}

void DefaultPrinter::finish()
{
    Questions::finish();
}
