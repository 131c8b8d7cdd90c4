#pragma once

#include <QtGlobal>

// Helix's request budget: a number of requests per minute. The minute starts with the
// first request after the previous one ended; a request over the budget is refused.
class RateLimit
{
public:
    explicit RateLimit(int perMinute) : m_perMinute(perMinute) {}

    bool isActive() const { return m_perMinute > 0; }
    // Counts a request made at the given time; false when it is over the budget.
    bool admit(qint64 nowMs);
    int limit() const { return m_perMinute; }
    int remaining() const { return m_perMinute - m_used; }
    // When the budget is renewed, in whole seconds since the epoch, rounded up.
    qint64 resetEpochSeconds() const { return (m_windowStartMs + windowMs + 999) / 1000; }

private:
    static constexpr qint64 windowMs = 60000;

    int m_perMinute;
    int m_used = 0;
    qint64 m_windowStartMs = 0;
};
