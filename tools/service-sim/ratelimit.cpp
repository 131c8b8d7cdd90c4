/*
 * Counts requests in fixed one-minute windows and refuses those over the budget.
 */
#include "ratelimit.h"

bool RateLimit::admit(qint64 nowMs)
{
    if (nowMs >= m_windowStartMs + windowMs) {
        m_windowStartMs = nowMs;
        m_used = 0;
    }
    if (m_used >= m_perMinute)
        return false;
    ++m_used;
    return true;
}
