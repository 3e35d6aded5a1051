#pragma once

// When the meter stands aside for a program that is full screen on its screen. The user's own
// hide and show win: a window the user hid stays hidden, and one the user brings back while a
// program is full screen stays until that program leaves full screen, so it is never lost.
class FullScreenRule {
public:
    // The user showed or hid the window (the tray icon, a right press, Start Minimized).
    void userShows(bool shown);
    // What the last look found; false while the option is off.
    void fullScreen(bool on);
    // Whether the window is to be seen now.
    bool shown() const;

private:
    bool m_wanted = true;
    bool m_fullScreen = false;
    bool m_userOverrides = false; // shown by the user during this full-screen spell
};
