#include "forms/FullScreenRule.h"

void FullScreenRule::userShows(bool shown) {
    m_wanted = shown;
    m_userOverrides = shown && m_fullScreen;
}

void FullScreenRule::fullScreen(bool on) {
    // The next spell starts afresh: a show in the last one was for that one.
    if (!on)
        m_userOverrides = false;
    m_fullScreen = on;
}

bool FullScreenRule::shown() const {
    return m_wanted && (!m_fullScreen || m_userOverrides);
}
