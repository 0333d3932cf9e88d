#pragma once

#include "framework/collections/LRUCache.h"

#include <condition_variable>
#include <thread>

namespace game {

// An LRU cache whose entries also expire by the age of their insertion (reads and value updates do not renew
// it). A worker thread purges after the time-to-live and then every 5 s; the clock can be injected for tests,
// which call Purge() themselves.
template <class TKey, class TValue>
class TTLRUCache : public LRUCache<TKey, TValue> {
    using Base = LRUCache<TKey, TValue>;

public:
    using TimePoint = typename Base::TimePoint;
    using Clock = std::function<TimePoint()>;

    TTLRUCache(int capacity, int hours, int minutes, int seconds, bool refreshEntries, Clock clock = {})
        : Base(capacity, refreshEntries),
          _ttl(std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds)),
          _clock(std::move(clock)) {
        if (_ttl > std::chrono::seconds(0)) _timer = std::jthread([this](std::stop_token stop) { TimerLoop(stop); });
    }
    ~TTLRUCache() override {
        if (_timer.joinable()) {
            _timer.request_stop();
            _timer.join();
        }
    }

    void Purge() {
        if (_ttl <= std::chrono::seconds(0) || Base::NodeCount() == 0) return;
        TimePoint now = Now();
        this->RemoveFromTailWhile([&](const typename Base::CacheNode& n) { return now - n.LastAccessed > _ttl; });
    }

protected:
    TimePoint Now() const override { return _clock ? _clock() : std::chrono::system_clock::now(); }

private:
    void TimerLoop(std::stop_token stop) {
        std::mutex m;
        std::unique_lock lock(m);
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(_ttl);
        while (!_wake.wait_for(lock, stop, wait, [] { return false; })) {
            if (stop.stop_requested()) return;
            Purge();
            wait = std::chrono::milliseconds(5000);
        }
    }

    const std::chrono::seconds _ttl;
    Clock _clock;
    std::condition_variable_any _wake;
    std::jthread _timer;  // last: stopped and joined before the other members go
};

}  // namespace game
